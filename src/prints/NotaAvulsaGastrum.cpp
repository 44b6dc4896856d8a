// The Gastrum edition's standalone invoices on its continuous form, which hands a selection of plant 3 to the Corvin
// form and one of plant 7 to the Marlow form. All three confirm in the printer's set-up, number at print (Gastrum
// only where the forms are controlled) recording the customer's state, and carry their items over further forms;
// each item shows its product's observation under it.
#include "prints/NotaAvulsaVespra.h"

#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaGastrum.sql.h"

#include "platform/core/IniFile.h"

namespace nota_saida::avulsa {
namespace {

using sql = NotaAvulsaGastrum_sql;

const QString Etiqueta = "/*PRG #6418*/";

bool PaginaSeguinte(const Impressao& i)
{
    return i.pagina > 1;
}

bool PrimeiraPagina(const Impressao& i)
{
    return i.pagina == 1;
}

/// "Plain": through RemoveCaracteresEspeciais, then the first characters.
Formato Limpo(int caracteres = -1)
{
    return [caracteres](const TField& f) { return RemoveCaracteresEspeciais(f.AsString()).left(caracteres); };
}

Valor Asteriscos(int quantos)
{
    return Texto(RepeteCaractere('*', quantos));
}

/// The number at the foot of a form that the invoice leaves: its digits, the last six of a longer one.
Valor NumeroRodape()
{
    return [](const Impressao& i) { return QString::number(static_cast<qint64>(i.numero)).right(6); };
}

Valor HoraDaEstacao()
{
    return [](const Impressao&) { return TimeToStr(Now()); };
}

// ---- The item lines

/// What differs in the item lines of the three forms.
struct Forma {
    int primeiraLinha;
    Bloco produto;
    int colunaDescricao;
    int larguraDescricao;
    int colunaObservacao;
    /// The product's observation through RemoveCaracteresEspeciais, or as stored.
    bool observacaoLimpa;
    /// A line is advanced before the observation; without it, a product's observation shares its last line.
    bool avancaAntesObservacao;
};

/// The invoice's line estimate: a line for each item, two for one with a product observation longer than 55.
int Estimativa(TQuery& itens)
{
    int linhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas += itens["OBSERVACAO"].AsString().size() > 55 ? 2 : 1;
    itens.First();
    return linhas;
}

/// Some item's product has an observation and is under batch and expiry control.
bool Lote(TQuery& itens)
{
    bool lote = false;
    for (itens.First(); !itens.Eof(); itens.Next())
        lote = lote || (!itens["OBSERVACAO"].IsNull() && itens["UTILIZA_LOTE_VALIDADE"].AsString() == "S");
    return lote;
}

/// A product row: its fields, its description in five pieces, each further piece after a check.
void Produto(Impressao& i, const Forma& f, const std::function<void()>& verifica)
{
    ++i.linhasPagina;
    i.Imprime(f.produto);
    const QString descricao = Descricao(i);
    const int largura = f.larguraDescricao;
    i.Imp(i.linha, f.colunaDescricao, descricao.left(largura));
    for (int k = 1; k < 5 && descricao.size() > k * largura; ++k) {
        ++i.linha;
        ++i.linhasPagina;
        ++i.linhasNota;
        verifica();
        i.Imp(i.linha, f.colunaDescricao, Pedaco(descricao, k, largura));
    }
}

/// The product's observation under the item in up to two pieces (55, then 100), each after a check; false when the
/// product has none.
bool Observacao(Impressao& i, const Forma& f, const std::function<void()>& verifica)
{
    if (i.I("OBSERVACAO").IsNull())
        return false;
    const QString observacao =
        f.observacaoLimpa ? RemoveCaracteresEspeciais(i.I("OBSERVACAO").AsString()) : i.I("OBSERVACAO").AsString();
    if (f.avancaAntesObservacao)
        ++i.linha;
    for (auto [de, largura] : {std::pair{0, 55}, {55, 100}}) {
        if (observacao.size() <= de)
            break;
        ++i.linhasPagina;
        verifica();
        i.ImpF(i.linha++, f.colunaObservacao, observacao.mid(de, largura), comp17);
    }
    return true;
}

void Itens(Impressao& i, const Forma& f)
{
    TQuery& itens = i.origem.itens;
    i.linhasNota = Estimativa(itens);
    i.linha = f.primeiraLinha;
    const auto verifica = [&i] { i.VerificaPagina(); };
    for (itens.First(); !itens.Eof(); itens.Next()) {
        i.acumulado += i.I("VALOR_TOTAL").AsFloat();
        Produto(i, f, verifica);
        if (!Observacao(i, f, verifica))
            ++i.linha;
        verifica();
    }
}

/// The body observation in pieces of 90, one a line from `linha`.
void Corpo(Impressao& i, int linha, int coluna, bool limpo)
{
    QString texto = TextoEmUmaLinha(i.N("OBSERVACOES_CORPO").AsString());
    if (limpo)
        texto = RemoveCaracteresEspeciais(texto);
    for (int k = 0; k < 4; ++k)
        if (const QString pedaco = Pedaco(texto, k, 90); !pedaco.isEmpty())
            i.Imp(linha + k, coluna, pedaco);
}

/// The additional observations, unless a product under batch control took their place: whole up to `inteira`
/// characters, else in four condensed pieces of 42.
void Adicionais(Impressao& i, int linha, int coluna, int inteira, bool limpo)
{
    if (i.N("OBSERVACOES_ADICIONAIS").IsNull() || Lote(i.origem.itens))
        return;
    QString texto = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
    if (limpo)
        texto = RemoveCaracteresEspeciais(texto);
    if (texto.size() <= inteira) {
        i.Imp(linha, coluna, texto);
        return;
    }
    for (int k = 0; k < 4; ++k)
        if (const QString pedaco = Pedaco(texto, k, 42); !pedaco.isEmpty())
            i.ImpF(linha + k, coluna, pedaco, comp12);
}

/// Up to four titles, two to a column pair: number, due date and value.
void Parcelas(Impressao& i, int linha, const QString& etiqueta)
{
    int k = 0;
    for (TDataSet& titulo : CriaQuery(Etiquetada(sql::Titulos, etiqueta),
                                      {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}})) {
        if (k < 4) {
            const int l = linha + k % 2;
            const std::array<int, 3> colunas = k < 2 ? std::array{2, 17, 31} : std::array{50, 65, 78};
            i.Imp(l, colunas[0], titulo["NUMERO_TITULO"].AsString());
            i.Imp(l, colunas[1], titulo["DATA_VENCIMENTO"].AsString());
            i.Imp(l, colunas[2], CompletaEspacosEsquerda(NumeroImpresso(Moeda, titulo["VALOR"].AsFloat()), 15));
        }
        ++k;
    }
}

// ---- The Gastrum and Corvin forms, one line apart

/// The header from line `topo`: the first form's, or a continuation's with the number and without the registration.
Bloco Cabecalho(int topo, int colunaData, const Formato& texto, bool hora, const QString& etiqueta)
{
    Bloco b = {
        {topo, 63, Texto("XX")},
        {topo, 86, Se(PaginaSeguinte, NumeroNota())},
        {topo + 5, 1,
         Se(
             PaginaSeguinte,
             [](const Impressao& i) {
                 return (i.N("CODIGO_NATUREZA_OPERACAO").AsString() + "-" +
                         i.N("DESCRICAO_NATUREZA_OPERACAO").AsString())
                     .left(25);
             },
             [texto](const Impressao& i) { return texto(i.N("DESCRICAO_NATUREZA_OPERACAO")).left(25); })},
        {topo + 5, 33, Nota("CODIGO_NATUREZA_OPERACAO")},
        {topo + 8, 2, Nota("NOME_CLIENTE", texto)},
        {topo + 8, 63, DocumentoEmGrupos(false)},
        {topo + 8, colunaData, Nota("DATA_EMISSAO")},
        {topo + 10, 2, Nota("ENDERECO_CLIENTE", texto)},
        {topo + 10, 48, Nota("BAIRRO_CLIENTE", texto)},
        {topo + 10, 73, Nota("CEP_CLIENTE")},
        {topo + 10, colunaData, Nota("DATA_SAIDA")},
        {topo + 12, 2, Nota("CIDADE_CLIENTE", texto)},
        {topo + 12, 45, Nota("FONE_CLIENTE")},
        {topo + 12, 59, Nota("UF_CLIENTE")},
        {topo + 12, 63, Se(PrimeiraPagina, InscricaoFormatada(etiqueta))},
    };
    if (hora)
        b.push_back({topo + 12, colunaData, Se(PrimeiraPagina, HoraDaEstacao())});
    return b;
}

/// The totals' two lines from `linha`, then the carrier's three lines three below.
Bloco Totais(int linha, Valor produtos, Valor total, const Formato& texto)
{
    const Formato valor = Mascara(Moeda);
    const int t = linha + 5;
    return {
        {linha, 8, Nota("BASE_ICMS", valor)},
        {linha, 24, Nota("IMPOSTO_ICMS", valor)},
        {linha, 50, Texto("0,00")},
        {linha, 70, Texto("0,00")},
        {linha, 82, std::move(produtos)},
        {linha + 2, 8, Nota("FRETE", valor)},
        {linha + 2, 24, Texto("0,00")},
        {linha + 2, 50, Nota("DESPESAS_ACESSORIAS", valor)},
        {linha + 2, 70, Nota("VALOR_TOTAL_IPI", valor)},
        {linha + 2, 82, std::move(total)},
        {t, 4, Nota("RAZAO_SOCIAL_TRANSPORTADORA", texto)},
        {t, 58, Nota("TIPO_FRETE")},
        {t, 60, Nota("PLACA_VEICULO")},
        {t, 75, Nota("CGC_TRANSPORTADORA")},
        {t + 2, 4, Nota("ENDERECO_TRANSPORTADORA", texto)},
        {t + 2, 48, Nota("CIDADE_TRANSPORTADORA", texto)},
        {t + 2, 71, Nota("UF_TRANSPORTADORA")},
        {t + 2, 75, Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {t + 4, 10, Nota("QUANTIDADE_VOLUMES")},
        {t + 4, 20, Nota("ESPECIE_VOLUMES")},
        {t + 4, 72, Nota("PESO_BRUTO", Mascara("###.000"))},
        {t + 4, 85, Nota("PESO_LIQUIDO", Mascara("###.000"))},
    };
}

/// The same fields voided on a form that the invoice leaves.
Bloco Anulados(int linha)
{
    Bloco b;
    for (int l : {linha, linha + 2})
        for (int coluna : {8, 24, 50, 70, 82})
            b.push_back({l, coluna, Asteriscos(6)});
    const int t = linha + 5;
    for (auto [l, coluna, quantos] : {std::tuple{t, 4, 16},
                                      {t, 58, 3},
                                      {t, 60, 8},
                                      {t, 75, 3},
                                      {t + 2, 4, 16},
                                      {t + 2, 48, 16},
                                      {t + 2, 71, 3},
                                      {t + 2, 75, 9},
                                      {t + 4, 10, 3},
                                      {t + 4, 20, 5},
                                      {t + 4, 72, 7},
                                      {t + 4, 85, 7}})
        b.push_back({l, coluna, Asteriscos(quantos)});
    return b;
}

Bloco CamposProduto()
{
    return {
        {0, 1,
         Item("CODIGO_PRODUTO",
              [](const TField& f) { return f.IsNull() ? QString() : MascaraDireita("#####", 5)(f); })},
        {0, 48, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, 52, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {0, 53, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
        {0, 65, Item("VALOR_UNITARIO", MascaraDireita("###,##0.0000", 8))},
        {0, 79, Item("VALOR_TOTAL", MascaraDireita(Moeda, 10))},
        {0, 94, Item("ICMS", Mascara("#0"))},
    };
}

Edicao Base(const QString& etiqueta, const QString& endereco, Continuacao continuacao)
{
    continuacao.colunaATransportar = 28;
    continuacao.deTransporte = "DE TRANSPORTE ..... ";
    continuacao.linhaATransportar = 0;
    return {
        .geometria = {66, 166, std::nullopt, S12cpp, std::nullopt},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = Confirmacao::SetupObrigatorio,
        .leitura = Leitura::ComTrabalhoAberto,
        .sqlNotas = NotasAvulsasComInscricao(endereco),
        .sqlItens = sql::Itens,
        .etiqueta = etiqueta,
        .numeracao = Numeracao::SequenciaPulaZero,
        .etiquetaNumero = etiqueta,
        .etiquetaTrava = QString(),
        .registro = Registro::Avulsa,
        .marcacao = {.numero = true, .uf = true, .soNumerada = true, .impressaDepois = true},
        .registraAntes = true,
        .continuacao = std::move(continuacao),
    };
}

/// The packaging declaration, cut into six pieces of 60 and one of 40, each on a paper line of its own.
QString Declaracao()
{
    const QString texto = DeclaracaoEmbalagemGastrum();
    QStringList pedacos;
    for (int k = 0; k < 6; ++k)
        pedacos << Pedaco(texto, k, 60);
    pedacos << texto.mid(360, 40);
    return pedacos.join("\r\n ") + "\r\n";
}

const Forma FormaGastrum{
    .primeiraLinha = 22,
    .produto = CamposProduto(),
    .colunaDescricao = 7,
    .larguraDescricao = 36,
    .colunaObservacao = 7,
    .observacaoLimpa = false,
    .avancaAntesObservacao = true,
};

Edicao EdicaoGastrum()
{
    Edicao e = Base(Etiqueta, sql::EnderecoGastrum,
                    {.linhas = 13,
                     .reinicio = 22,
                     .colunaDeTransporte = 1,
                     .anulados = Anulados(42),
                     .rodapeFolha = {{63, 5, NumeroRodape()}}});
    e.numeraCom = 1;
    e.despachoEmpresa = {{3, ImprimeNotaAvulsaCorvin}, {7, ImprimeNotaAvulsaMarlow}};
    e.cabecalho = Cabecalho(2, 86, ComoTexto(), false, Etiqueta);
    e.parcelas = [](Impressao& i) { Parcelas(i, 17, Etiqueta); };
    e.itens = [](Impressao& i) { Itens(i, FormaGastrum); };
    e.totais = Totais(42, Nota("TOTAL_PRODUTOS", Mascara(Moeda)), Nota("VALOR_TOTAL", Mascara(Moeda)), ComoTexto());
    e.rodape = [](Impressao& i) {
        Corpo(i, 36, 7, false);
        if (Lote(i.origem.itens))
            i.ImpF(54, 2, Declaracao(), comp17);
        Adicionais(i, 54, 1, 42, false);
    };
    return e;
}

// ---- Corvin: products and services in two areas

const Forma FormaCorvin{
    .primeiraLinha = 21,
    .produto = CamposProduto(),
    .colunaDescricao = 7,
    .larguraDescricao = 36,
    .colunaObservacao = 7,
    .observacaoLimpa = true,
    .avancaAntesObservacao = false,
};

/// The sum of the item totals of one kind.
Valor TotalDoTipo(const QString& tipo)
{
    return [tipo](const Impressao& i) {
        double total = 0;
        for (TQuery& itens = i.origem.itens; TDataSet & item : itens)
            if (item["TIPO"].AsString() == tipo)
                total += item["VALOR_TOTAL"].AsFloat();
        return NumeroImpresso(Moeda, total);
    };
}

/// Products from line 21 and services from line 33, each area with its own line: the page also changes when a
/// service would print below line 37.
void ItensCorvin(Impressao& i)
{
    const Forma& f = FormaCorvin;
    TQuery& itens = i.origem.itens;
    i.linhasNota = Estimativa(itens);
    i.linha = f.primeiraLinha;
    int servico = 33;
    const auto verifica = [&i, &servico] {
        const int pagina = i.pagina;
        const bool trouxe = i.VerificaPagina(servico > 37);
        if (i.pagina != pagina)
            servico = 34;
        if (trouxe)
            ++servico;
    };
    for (itens.First(); !itens.Eof(); itens.Next()) {
        i.acumulado += i.I("VALOR_TOTAL").AsFloat();
        const QString tipo = i.I("TIPO").AsString();
        if (tipo == "P") {
            Produto(i, f, verifica);
        } else if (tipo == "S") {
            const QString descricao = TextoEmUmaLinha(i.I("DESCRICAO").AsString());
            if (descricao.size() <= 68) {
                i.Imp(servico, 2, descricao);
            } else {
                // A long description always takes its three lines, the last one empty for a text of up to 136.
                const QString limpa = RemoveCaracteresEspeciais(descricao);
                i.Imp(servico, 2, limpa.left(68));
                i.Imp(++servico, 2, limpa.mid(68, 68));
                i.Imp(++servico, 2, limpa.mid(136, 200));
            }
        }
        if (!Observacao(i, f, verifica))
            ++(tipo == "P" ? i.linha : servico);
        verifica();
    }
}

void Retencoes(Impressao& i)
{
    auto retencoes = CriaQuery(sql::Retencoes, {{"SEQUENCIAL_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat()}});
    if (retencoes.IsEmpty())
        return;
    i.Imp(53, 2, "RETENCAO CONFORME LEI 10833/2003");
    int linha = 54;
    for (TDataSet& r : retencoes) {
        i.Imp(linha, 2, r["DESCRICAO"].AsString());
        i.Imp(linha, 14, NumeroImpresso("##0.00%", r["ALIQUOTA"].AsFloat()));
        i.Imp(linha, 22, MascaraDireita(Moeda, 10)(r["IMPOSTO_DEBITADO"]));
        ++linha;
    }
}

Edicao EdicaoCorvin()
{
    Bloco anulados = Anulados(41);
    anulados.push_back({35, 82, Asteriscos(5)});
    anulados.push_back({37, 82, Asteriscos(5)});
    Edicao e = Base({}, sql::EnderecoMarlow,
                    {.linhas = 8,
                     .reinicio = 21,
                     .colunaDeTransporte = 1,
                     .anulados = std::move(anulados),
                     .rodapeFolha = {{62, 5, NumeroRodape()}}});
    e.numeraSempre = true;
    e.sqlItens = QString(sql::Itens).replace("/*ORDEM*/", "NS.TIPO,");
    e.cabecalho = Cabecalho(1, 85, Limpo(), true, {});
    e.parcelas = [](Impressao& i) { Parcelas(i, 16, {}); };
    e.itens = ItensCorvin;
    e.totais = Totais(41, TotalDoTipo("P"), Nota("TOTAL_PRODUTOS", Mascara(Moeda)), Limpo());
    e.totais.push_back(
        {36, 82, [](const Impressao& i) {
             return Mascara(Moeda)(CriaQuery(
                 sql::IssItens, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat()}})["VALOR_ISS"]);
         }});
    e.totais.push_back({38, 82, TotalDoTipo("S")});
    e.rodape = [](Impressao& i) {
        Corpo(i, 29, 7, true);
        Retencoes(i);
    };
    return e;
}

// ---- Marlow: the items alone, no number on the form

const Forma FormaMarlow{
    .primeiraLinha = 18,
    .produto =
        {
            {0, 57, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
            {0, 69, Item("VALOR_UNITARIO", MascaraDireita("###,##0.0000", 8))},
            {0, 81, Item("VALOR_TOTAL", MascaraDireita(Moeda, 10))},
        },
    .colunaDescricao = 14,
    .larguraDescricao = 40,
    .colunaObservacao = 5,
    .observacaoLimpa = true,
    .avancaAntesObservacao = true,
};

Valor Iss(const QString& coluna)
{
    return [coluna](const Impressao& i) {
        auto iss = CriaQuery(sql::Iss, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat()}});
        return NumeroImpresso(Moeda, iss.IsEmpty() ? 0.0 : iss[coluna].AsFloat());
    };
}

Edicao EdicaoMarlow()
{
    Bloco anulados;
    for (auto [l, coluna, quantos] : {std::tuple{43, 2, 10},
                                      {43, 19, 10},
                                      {43, 72, 19},
                                      {46, 2, 40},
                                      {46, 56, 1},
                                      {46, 59, 10},
                                      {46, 76, 12},
                                      {48, 2, 40},
                                      {48, 50, 21},
                                      {48, 73, 2},
                                      {48, 76, 13},
                                      {50, 2, 7},
                                      {50, 12, 7},
                                      {50, 70, 10},
                                      {50, 85, 10}})
        anulados.push_back({l, coluna, Asteriscos(quantos)});
    Edicao e = Base({}, sql::EnderecoMarlow,
                    {.linhas = 19, .reinicio = 18, .colunaDeTransporte = 28, .anulados = std::move(anulados)});
    e.numeraSempre = true;
    e.cabecalho = {
        {8, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Limpo(25))},
        {8, 30, Nota("CODIGO_NATUREZA_OPERACAO")},
        {11, 2, Nota("NOME_CLIENTE", Limpo())},
        {11, 62, DocumentoEmGrupos(false)},
        {11, 85, Nota("DATA_EMISSAO")},
        {13, 2, Nota("ENDERECO_CLIENTE", Limpo())},
        {13, 53, Nota("BAIRRO_CLIENTE", Limpo())},
        {13, 71, Nota("CEP_CLIENTE")},
        {13, 85, Nota("DATA_SAIDA")},
        {15, 2, Nota("CIDADE_CLIENTE", Limpo())},
        {15, 39, Nota("FONE_CLIENTE")},
        {15, 58, Nota("UF_CLIENTE")},
        {15, 63, InscricaoFormatada()},
        {15, 86, HoraDaEstacao()},
    };
    e.itens = [](Impressao& i) { Itens(i, FormaMarlow); };
    e.totais = {
        {43, 6, Iss("BASE_CALCULO")},
        {43, 21, Iss("IMPOSTO_DEBITADO")},
        {43, 75, Nota("VALOR_TOTAL", Mascara(Moeda))},
        {46, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA", Limpo())},
        {46, 56, Nota("TIPO_FRETE")},
        {46, 59, Nota("PLACA_VEICULO")},
        {46, 77, Nota("CGC_TRANSPORTADORA")},
        {48, 2, Nota("ENDERECO_TRANSPORTADORA", Limpo())},
        {48, 50, Nota("CIDADE_TRANSPORTADORA", Limpo())},
        {48, 73, Nota("UF_TRANSPORTADORA")},
        {48, 77, Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {50, 6, Nota("QUANTIDADE_VOLUMES")},
        {50, 15, Nota("ESPECIE_VOLUMES")},
        {50, 71, Nota("PESO_BRUTO", Mascara("###.000"))},
        {50, 86, Nota("PESO_LIQUIDO", Mascara("###.000"))},
    };
    e.rodape = [](Impressao& i) {
        Corpo(i, 38, 5, true);
        Adicionais(i, 52, 2, 41, true);
    };
    return e;
}

} // namespace
} // namespace nota_saida::avulsa

void ImprimeNotaAvulsaGastrum(TComponent& AOwner, TRDprint& RDprint)
{
    static const nota_saida::Edicao edicao = nota_saida::avulsa::EdicaoGastrum();
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

void ImprimeNotaAvulsaCorvin(TComponent& AOwner, TRDprint& RDprint)
{
    static const nota_saida::Edicao edicao = nota_saida::avulsa::EdicaoCorvin();
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

void ImprimeNotaAvulsaMarlow(TComponent& AOwner, TRDprint& RDprint)
{
    static const nota_saida::Edicao edicao = nota_saida::avulsa::EdicaoMarlow();
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

QString DeclaracaoEmbalagemGastrum()
{
    return "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
           "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
           "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:" +
           Setting("NotasDevolucao", "DevolucaoEmbalagemGastrum",
                   "Rodovia Raposo Tavares, Km 561, Distrito Industrial, Presidente Prudente - SP. "
                   "Agendar: (18) 3221-4400");
}
