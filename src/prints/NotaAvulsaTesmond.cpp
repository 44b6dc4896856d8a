// The Tesmond edition's standalone invoices of goods and services: asked for in the screen's print dialog and shown in
// the preview, each with its stored number; products and their discounts, and services and theirs, in two item areas
// that carry their totals from form to form; the payment condition with six instalments, the ISS and the fiscal texts.
#include "prints/DuasAreas.h"
#include "prints/NotaAvulsaVespra.h"

#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaAnsbrook.sql.h"
#include "prints/NotaAvulsaGastrum.sql.h"
#include "prints/NotaAvulsaPendry.sql.h"
#include "prints/NotaAvulsaTesmond.sql.h"

namespace nota_saida::avulsa {
namespace {

using sql = NotaAvulsaTesmond_sql;

/// The text with blanks up to n characters: in front for side "D", behind for any other; nothing is trimmed.
QString CompletaTexto(const QString& texto, int n, const QString& lado)
{
    if (texto.size() >= n)
        return texto;
    const QString brancos(n - texto.size(), ' ');
    return lado == "D" ? brancos + texto : texto + brancos;
}

Formato Direita(const QString& mask, int n)
{
    return [mask, n](const TField& f) { return CompletaTexto(NumeroImpresso(mask, f.AsFloat()), n, "D"); };
}

/// A piece of a description as the form prints it: plain letters, and at least 38 characters.
QString Pedaco38(const QString& texto)
{
    return CompletaTexto(TiraAcentos(texto), 38, "E");
}

bool TemServicos(const Impressao& i)
{
    return Existe("SELECT 1 FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ AND TIPO = 'S'",
                  {{"SEQ", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

bool TemProdutos(const Impressao& i)
{
    return Existe("SELECT 1 FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ AND TIPO = 'P'",
                  {{"SEQ", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

/// The body observation in its part of the form: the part's line moves on by 4 for a text longer than 90, else by 1,
/// and the text prints from there in pieces of 90.
void Corpo(Impressao& i, int& linha)
{
    const QString texto = TextoEmUmaLinha(i.N("OBSERVACOES_CORPO").AsString());
    linha += texto.size() > 90 ? 4 : 1;
    for (int k = 0; k < 4; ++k)
        if (const QString pedaco = Pedaco(texto, k, 90); !pedaco.isEmpty())
            i.Imp(linha + k, 7, pedaco);
}

/// A discount row: its kind, its percentage and its value.
void Desconto(Impressao& i, const TQuery& q, int linha, const QString& descricao, int colunaPercentual, int colunaValor)
{
    i.Imp(linha, 8, descricao);
    i.Imp(linha, colunaPercentual, Direita("##0.00%", 10)(q["VALOR_UNITARIO"]));
    i.Imp(linha, colunaValor, Direita(Moeda, 10)(q["VALOR_TOTAL"]));
}

DuasAreas Areas()
{
    DuasAreas d;
    d.primeiroProduto = 26;
    d.produtoContinuacao = 26;
    d.primeiroServico = 42;
    d.produtosPorPagina = 12;
    d.servicosPorPagina = 13;
    d.colunaDeTransporteProduto = 2;
    d.produto = {
        {0, 1,
         Item("CODIGO_PRODUTO", [](const TField& f) { return f.IsNull() ? QString() : Direita("######", 6)(f); })},
        {0, 57, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, 62, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {0, 65, Item("QUANTIDADE", Direita("00#.###", 7))},
        {0, 74, Item("VALOR_UNITARIO", Direita("###,##0.0000", 10))},
        {0, 84, Item("VALOR_TOTAL", Direita(Moeda, 10))},
        {0, 95, Item("ICMS", Direita("#0", 2))},
    };
    d.colunaDescricaoProduto = 8;
    d.pedacosImpressos = 5;
    d.servico = {
        {50, "QUANTIDADE", Direita("00#.###", 7)},
        {65, "VALOR_UNITARIO", Direita("###,##0.0000", 10)},
        {74, "VALOR_TOTAL", Direita(Moeda, 10)},
    };
    d.colunaDescricaoServico = 5;
    d.larguraServico = 45;
    d.cortaServico = false;
    d.retencao = {};
    d.pedaco = Pedaco38;
    // A discount of the products prints only without services; it takes its line either way.
    d.descontoProduto = [](Impressao& i, const TQuery& q, int linha) {
        if (!TemServicos(i))
            Desconto(i, q, linha, TiraAcentos(TextoEmUmaLinha(q["DESCRICAO"].AsString())), 74, 84);
    };
    d.descontoServico = [](Impressao& i, const TQuery& q, int linha) {
        Desconto(i, q, linha + 1, Pedaco38(TextoEmUmaLinha(q["DESCRICAO"].AsString()).left(36)), 65, 74);
    };
    // An invoice of services alone shows its body observation under the services of every form, below the line where
    // their carried total goes.
    d.aposServicos = [](Impressao& i, int linha) {
        if (!TemProdutos(i))
            Corpo(i, linha);
    };
    for (int linha : {53, 48})
        d.anulados.push_back({linha, 86, Se(TemServicos, Texto("******"))});
    for (int linha : {58, 60})
        for (int coluna : {8, 24, 50, 70, 82})
            d.anulados.push_back({linha, coluna, Texto("******")});
    for (auto [linha, coluna, quantos] : {std::tuple{63, 4, 16},
                                          {63, 56, 1},
                                          {63, 60, 8},
                                          {63, 75, 8},
                                          {65, 4, 16},
                                          {65, 48, 16},
                                          {65, 70, 2},
                                          {65, 75, 9},
                                          {67, 10, 3},
                                          {67, 20, 5},
                                          {67, 72, 7},
                                          {67, 85, 7}})
        d.anulados.push_back({linha, coluna, Texto(RepeteCaractere('*', quantos))});
    d.rodapeFolha = {
        {84, 87, [](const Impressao& i) { return QString::number(static_cast<qint64>(i.numero)).right(6); }}};
    return d;
}

void Itens(Impressao& i, const DuasAreas& areas)
{
    TQuery servicos(i.origem.dono);
    servicos.SetSQL(sql::Servicos);
    servicos.Param("SEQ_NOTA") = i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    servicos.Open();
    ItensDuasAreas itens(i, areas, i.origem.itens, servicos);
    itens.Imprime();
    if (TemProdutos(i)) {
        int linha = itens.linhaProduto;
        Corpo(i, linha);
    }
}

/// "Condicao.:" and the payment condition, then up to six instalments, two to a column.
void Parcelas(Impressao& i)
{
    auto titulos =
        CriaQuery(NotaAvulsaGastrum_sql::Titulos, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
    if (titulos.IsEmpty())
        return;
    auto pagamento = CriaQuery(sql::Pagamento, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
    i.Imp(21, 1, "Condicao.:" + pagamento["DESCRICAO_PAGAMENTO"].AsString());
    int k = 0;
    for (TDataSet& titulo : titulos) {
        if (k == 6)
            break;
        const int linha = 21 + k % 2;
        const int coluna = std::array{28, 51, 74}[k / 2];
        i.Imp(linha, coluna, titulo["DATA_VENCIMENTO"].AsString());
        i.Imp(linha, coluna + 8, Direita(Moeda, 13)(titulo["VALOR"]));
        ++k;
    }
}

void Servicos(Impressao& i)
{
    if (!TemServicos(i))
        return;
    const NamedValues chave{{"SEQUENCIAL", i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat()}};
    i.Imp(53, 84, Direita(Moeda, 10)(CriaQuery(NotaAvulsaPendry_sql::TotaisIss, chave)["VALOR_TOTAL_SERVICO"]));
    i.Imp(48, 84, Direita(Moeda, 10)(CriaQuery(NotaAvulsaPendry_sql::ValorIss, chave)["VALOR_ISS"]));
}

/// From line 70: the ICMS groups' observations joined by "/", or else the additional observations; whole up to 48
/// characters, else in condensed pieces of 45. Then each fiscal text of the taxes in pieces of 46, where the last
/// ended; a failure there leaves the invoice as it is.
void Observacoes(Impressao& i)
{
    QStringList grupos;
    for (TDataSet& g :
         CriaQuery(sql::ObservacoesGrupo, {{"P_SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}})) {
        // An entry without an observation adds nothing, not an empty piece between slashes.
        if (const QString observacao = TextoEmUmaLinha(g["OBSERVACAO"].AsString()); !observacao.isEmpty())
            grupos << observacao;
    }
    QString texto = grupos.join("/");
    if (texto.isEmpty() && !i.N("OBSERVACOES_ADICIONAIS").IsNull())
        texto = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
    int linha = 70;
    if (texto.size() <= 48) {
        if (!texto.isEmpty())
            i.Imp(linha++, 7, texto);
    } else {
        for (auto [de, largura] : {std::pair{0, 45}, {45, 45}, {90, 45}, {135, 42}})
            if (const QString pedaco = texto.mid(de, largura); !pedaco.isEmpty())
                i.ImpF(linha++, 7, pedaco, comp12);
    }

    try {
        for (TDataSet& o :
             CriaQuery(sql::ObservacoesImposto, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}})) {
            const QString fiscal = TextoEmUmaLinha(o["OBSERVACAO"].AsString());
            for (auto [de, largura] : {std::pair{0, 46}, {46, 46}, {92, 46}, {138, 46}, {184, 25}})
                if (const QString pedaco = fiscal.mid(de, largura); !pedaco.isEmpty())
                    i.Imp(linha++, 7, pedaco);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The fiscal texts are an addition: the invoice prints without them.
    }
    i.Imp(84, 87, NumeroImpresso("000000", i.numero));
}

Edicao EdicaoTesmond()
{
    static const DuasAreas areas = Areas();
    const Formato valor = Mascara(Moeda);
    return {
        .geometria = {88, 166, Oito, S12cpp, std::nullopt, true},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = Confirmacao::DialogoImpressao,
        .leitura = Leitura::ComTrabalhoAberto,
        .sqlNotas = NotasAvulsas(true, Exterior::PelaOrigem),
        .sqlItens = sql::Produtos,
        .numeracao = Numeracao::Armazenada,
        .registro = Registro::Avulsa,
        .marcacao = {.numero = false, .sequencia = false},
        .cabecalho =
            {
                {3, 86, NumeroNota()},
                {4, 63, Texto("XX")},
                {11, 1,
                 [](const Impressao& i) {
                     return (i.N("CODIGO_NATUREZA_OPERACAO").AsString() + "-" +
                             i.N("DESCRICAO_NATUREZA_OPERACAO").AsString())
                         .left(i.pagina == 1 ? 30 : 25);
                 }},
                {11, 33, Nota("CODIGO_NATUREZA_OPERACAO")},
                {14, 2, Nota("NOME_CLIENTE")},
                {14, 63, DocumentoEmGrupos(false)},
                {14, 86, Nota("DATA_EMISSAO")},
                {16, 2, Nota("ENDERECO_CLIENTE")},
                {16, 49, Nota("BAIRRO_CLIENTE")},
                {16, 73, Nota("CEP_CLIENTE")},
                {16, 86, Nota("DATA_SAIDA")},
                {18, 2, Nota("CIDADE_CLIENTE")},
                {18, 45, Nota("FONE_CLIENTE")},
                {18, 59, Nota("UF_CLIENTE")},
                {18, 63, InscricaoFormatada()},
            },
        .parcelas = Parcelas,
        .itens = [](Impressao& i) { Itens(i, areas); },
        .observacoes = Servicos,
        .totais =
            {
                {58, 8, Nota("BASE_ICMS", valor)},
                {58, 24, Nota("IMPOSTO_ICMS", valor)},
                {58, 50, Texto("0,00")},
                {58, 70, Texto("0,00")},
                {58, 82,
                 [](const Impressao& i) {
                     return Mascara(Moeda)(
                         CriaQuery(NotaAvulsaAnsbrook_sql::TotalProdutos,
                                   {{"SEQUENCIAL", i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat()}})["VALOR_TOTAL_PRODUTO"]);
                 }},
                {60, 8, Nota("FRETE", valor)},
                {60, 24, Texto("0,00")},
                {60, 50, Nota("DESPESAS_ACESSORIAS", valor)},
                {60, 70, Nota("VALOR_TOTAL_IPI", valor)},
                {60, 82, Nota("VALOR_TOTAL", valor)},
            },
        .transporte = BlocoTransportadora({63, 4, 56, 60, 48, 70, 10, 20, 72, 85, 75, 0, {}}),
        .rodape = Observacoes,
    };
}

} // namespace
} // namespace nota_saida::avulsa

void ImprimeNotaAvulsaTesmond(TComponent& AOwner, TRDprint& RDprint)
{
    static const nota_saida::Edicao edicao = nota_saida::avulsa::EdicaoTesmond();
    nota_saida::Imprime(AOwner, RDprint, edicao);
}
