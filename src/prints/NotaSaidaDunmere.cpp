// The Dunmere edition: a 96-column form, one job per invoice on the printer port of the invoice's kind of invoicing,
// under the number the invoice already bears, with the item total carried over as many pages as the items need. The
// print is recorded by marking the invoice printed under the company's series; no number is taken and no title
// renumbered.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaidaDunmere.sql.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"

using sql = NotaSaidaDunmere_sql;

namespace nota_saida {
namespace {

const QString ContaTransportada = "##,###,##0.00";
const QString Portaria = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";
const QString Valores = "#,###,##0.00";
const std::array<int, 5> ColunasTotais{12, 44, 80, 110, 138};

bool Estrangeiro(const Impressao& i)
{
    return i.N("TIPO_PESSOA").AsString() == "E";
}

bool Exportacao(const Impressao& i)
{
    return IsBlank(i.N("UF_CLIENTE").AsString());
}

/// Bonus and sample invoices carry no brand.
bool ComMarca(const Impressao& i)
{
    QString especie = i.N("ESPECIE").AsString();
    int categoria = i.N("CATEGORIA_PEDIDO_NOTA").AsInteger();
    return especie != "NS" && especie != "NA" && categoria != 99 && categoria != 150;
}

QString Selo(const Impressao& i)
{
    TQuery& parametros = i.Form().Q_Parametros;
    if (i.pagina != 1 || !parametros.Active() || parametros["UTILIZA_SELO_FISCAL"].AsInteger() != 1)
        return {};
    return "ESTA NF ACOMPANHA SELO FISCAL N. " + i.N("SELO_FISCAL").AsString();
}

Valor Cliente(int largura)
{
    return [largura](const Impressao& i) { return ("Cliente: " + i.N("NOME_CLIENTE").AsString()).left(largura); };
}

Valor Total(const QString& rotulo)
{
    return [rotulo](const Impressao& i) { return rotulo + NumeroImpresso(Moeda, i.N("VALOR_TOTAL").AsFloat()); };
}

QString LocalEntrega(const Impressao& i)
{
    if (i.N("FILIAL_LOCAL_ENTREGA").IsNull())
        return {};
    return RemoveCaracteresEspeciais(("Local de Entrega: " + i.N("FILIAL_LOCAL_ENTREGA").AsString()).left(70));
}

QString Paginas(int pagina, int paginas)
{
    return "Folha " + NumeroImpresso("00", pagina) + " / " + NumeroImpresso("00", paginas);
}

/// A piece of a long text: its width and the column it prints at.
struct Pedaco {
    int largura;
    int coluna;
};

/// What the family's forms place apart from their tables.
struct Forma {
    /// The form's program mark, which its statements carry.
    QString etiqueta;
    /// The running line at the top of each page; the first row goes on the line below.
    int topo;
    int linhasPagina;
    /// The column of the observation rows.
    int colunaTexto;
    /// A seal row without a seal number, which the form neither prints nor counts.
    bool omiteLacreVazio;
    /// The ICMS group observations: their first line, whether they print only when the base differs from the
    /// products, and the form's own statements (standard, Marchant) in place of the browser's.
    int observacoes;
    bool observacoesSoComReducao;
    const SqlText* sqlObservacao;
    const SqlText* sqlObservacaoMarchant;
    const SqlText* sqlCorpo;
    int corpoPedido;
    /// How the observations and the body note are cut, one piece a line.
    std::vector<Pedaco> pedacos;
    /// The "EMISSAO AUTORIZADA" line of an invoice of several pages; line 0 for none.
    int portaria;
    Bloco cabecalho;
    Bloco produto;
    /// What voids the totals and the carrier of a page that continues, where its page count goes, and its footer.
    Bloco anulados;
    Campo folhaContinua;
    Bloco rodapeContinua;
    Bloco rodape;
    Bloco totais;
    Bloco transporte;
    int pedido;
    /// The ICMS summary's heading line and column.
    int resumo;
    int colunaResumo;
    /// The fiscal-price zone: its heading line (one lower when the summary reached it) and last usable line.
    int pauta;
    int ultimaPauta;
    /// What a domestic invoice prints after its fiscal-price zone.
    std::function<void(Impressao&)> aposPauta;
    /// Prints in place of the fiscal-price zone, when it returns true.
    std::function<bool(Impressao&)> emLugarDaPauta;
    /// The export note's first line and its pieces of 73 characters, and the exchange rate's line.
    int notaExportacao;
    int pedacosExportacao;
    int cotacao;
    /// Where the running line stands after the additional data of a domestic and of an export invoice.
    int finalNacional;
    int finalExportacao;
    /// The page count of an invoice of several pages (line 0: the running line).
    int linhaFolha;
    int colunaFolha;
    /// Whether the running line advances before the classification legend, and the legend's first column.
    bool avancaLegenda;
    int colunaLegenda;
};

/// The statement with the form's program mark in place of the Dunmere form's, with which the statements are written.
QString DaForma(const QString& sql, const Forma& forma)
{
    return QString(sql).replace("/*PRG#6197*/", forma.etiqueta);
}

/// The rows of the invoice's fiscal classifications: code and NCM.
std::vector<std::pair<QString, QString>> Classificacoes(const Impressao& i, const Forma& forma)
{
    std::vector<std::pair<QString, QString>> lista;
    for (TDataSet& c :
         CriaQuery(DaForma(sql::Classificacoes, forma), {{"SEQ_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}}))
        lista.emplace_back(c["CODIGO_CLASSIFICACAO"].AsString(), c["CLASSIFICACAO_FISCAL"].AsString());
    return lista;
}

bool Omitida(const Impressao& i, const Forma& forma)
{
    return forma.omiteLacreVazio && i.I("DESCRICAO").AsString() == "NUMERO DO LACRE..........:  .";
}

/// The text made one line and printed in the form's pieces, one a line; an empty piece takes no line.
void ImprimeBlocos(Impressao& i, const QString& texto, const Forma& forma)
{
    QString linha = TextoEmUmaLinha(texto);
    int inicio = 0;
    for (const Pedaco& p : forma.pedacos) {
        QString pedaco = linha.mid(inicio, p.largura);
        inicio += p.largura;
        if (pedaco.isEmpty())
            continue;
        i.Imp(i.linha, p.coluna, pedaco);
        ++i.linha;
    }
}

const Bloco Descricao{
    {0, 12, Item("DESCRICAO", Primeiros(40))},
    {0, 120,
     Se([](const Impressao& i) { return i.I("TOTAL_ITEM").AsFloat() > 0; },
        Item("TOTAL_ITEM", MascaraDireita(Moeda, 10)))},
};

void Itens(Impressao& i, const Forma& forma)
{
    TQuery& itens = i.Form().Q_Item_Nota;
    i.AbreItens(i.Form().Q_Item_Nota_Frig);

    // The running total after each row that prints.
    std::vector<double> acumulados;
    for (double acumulado = 0; !itens.Eof(); itens.Next())
        if (!Omitida(i, forma))
            acumulados.push_back(acumulado += i.I("TOTAL_ITEM").AsFloat());
    i.paginas = i.PaginasPara(acumulados);
    i.linha = forma.topo;
    i.linhas = 0;
    i.acumulado = 0;
    auto passaOmitidas = [&] {
        while (!itens.Eof() && Omitida(i, forma))
            itens.Next();
    };
    itens.First();
    passaOmitidas();
    while (!itens.Eof()) {
        ++i.linha;
        if (!i.I("CODIGO_PRODUTO").IsNull()) {
            i.Imprime(forma.produto);
        } else if (i.I("OBSERVACAO_CORPO").IsNull()) {
            i.Imprime(Descricao);
        } else {
            // An observation of several lines is still one row of the page.
            int linhas = i.linhas;
            i.ImprimeTextoLinhas(i.I("OBSERVACAO_CORPO").AsString(), forma.colunaTexto);
            i.linhas = linhas;
        }
        i.acumulado += i.I("TOTAL_ITEM").AsFloat();
        itens.Next();
        passaOmitidas();
        i.ContaLinha(!itens.Eof());
    }
    // The freight rule reads the last row.
    itens.Last();
}

void Transporta(Impressao& i, const Forma& forma)
{
    ++i.linha;
    i.Imp(i.linha, 28, "A TRANSPORTAR....    " + NumeroImpresso(ContaTransportada, i.acumulado));
    i.Imprime(forma.anulados);
    i.Imp(forma.folhaContinua.linha, forma.folhaContinua.coluna, Paginas(i.pagina, i.paginas) + " - Continua...");
    i.Imprime(forma.rodapeContinua);
}

void Continua(Impressao& i, const Forma& forma)
{
    i.linha = forma.topo;
    i.DeTransporte(10, Moeda);
}

void AbreObservacoes(Impressao& i, const Forma& forma)
{
    if (!forma.sqlObservacao) {
        i.AbreObservacoes();
        return;
    }
    TQuery& observacao = i.Form().Q_Observacao;
    observacao.Close();
    bool padrao = i.Form().Q_VerificaMarchant["QUANTIDADE"].AsInteger() <= 0 &&
                  i.Form().Q_VerificaDistribuicao["QUANTIDADE"].AsInteger() <= 0;
    observacao.SetSQL(padrao ? *forma.sqlObservacao : *forma.sqlObservacaoMarchant);
    observacao.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    observacao.Open();
}

void Observacoes(Impressao& i, const Forma& forma)
{
    ++i.linha;
    QStringList ncm;
    for (const auto& classificacao : Classificacoes(i, forma))
        ncm << classificacao.second;
    i.Imp(i.linha, 2, "NCM: " + ncm.join(" / "));

    i.linha = forma.observacoes;
    AbreObservacoes(i, forma);
    if (!forma.observacoesSoComReducao || i.N("TOTAL_PRODUTOS").AsFloat() != i.N("BASE_ICMS").AsFloat())
        for (TDataSet& observacao : i.Form().Q_Observacao)
            ImprimeBlocos(i, observacao["OBSERVACAO"].AsString(), forma);

    // The order's body note is an extra: a failure to read it leaves the invoice to print without it.
    try {
        auto corpo = CriaQuery(DaForma(*forma.sqlCorpo, forma),
                               {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
        if (!corpo.IsEmpty()) {
            i.linha = forma.corpoPedido;
            for (TDataSet& nota : corpo)
                ImprimeBlocos(i, nota["OBSERVACAO"].AsString(), forma);
        }
    } catch (const Exception&) {
    }

    if (forma.portaria > 0 && i.paginas > 1)
        i.Imp(forma.portaria, 88, Portaria);
    if (!i.N("OBSERVACOES").IsNull())
        i.Imp(38, 40, i.N("OBSERVACOES").AsString());
}

void Resumo(Impressao& i, const Forma& forma)
{
    i.Imp(forma.resumo, forma.colunaResumo, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    i.linha = forma.resumo;
    TQuery& resumo = i.Form().Q_Resumo;
    resumo.Close();
    resumo.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    resumo.Open();
    for (TDataSet& linha : resumo) {
        ++i.linha;
        i.Imp(i.linha, 2, AlinhaDireita(linha["CODIGO_NATUREZA_OPERACAO"].AsString(), 7));
        i.Imp(i.linha, 11, AlinhaDireita(NumeroImpresso(Valores, linha["BASE_CALCULO"].AsFloat()), 12));
        i.Imp(i.linha, 24, AlinhaEsquerda(linha["OBSERVACAO"].AsString(), 22));
        i.Imp(i.linha, 49, AlinhaDireita(NumeroImpresso(Valores, linha["IMPOSTO_DEBITADO"].AsFloat()), 12));
        i.Imp(i.linha, 66, NumeroImpresso("##0.00", linha["ALIQUOTA"].AsFloat()));
    }
}

/// The ICMS on the difference between the fiscal list price and the price sold, for each product sold below it.
void Pauta(Impressao& i, const Forma& forma)
{
    int cabecalho = i.linha == forma.pauta ? forma.pauta + 1 : forma.pauta;
    int ultima = i.paginas <= 1 ? forma.ultimaPauta : forma.ultimaPauta - 1;
    i.linha = cabecalho;
    Variant tabela = SelectValue(DaForma(sql::TabelaPauta, forma));
    TQuery& itens = i.Form().Q_Item_Nota;
    TQuery& reducao = i.Form().Q_VerificaReducao;
    TQuery& pauta = i.Form().Q_VerificaPauta;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        reducao.Close();
        reducao.Param("SEQUENCIAL_PRODUTO") = itens["SEQUENCIAL_PRODUTO"].Value();
        reducao.Param("SEQUENCIAL_PEDIDO") = i.N("SEQUENCIAL_PEDIDO").Value();
        reducao.Open();
        pauta.Close();
        pauta.Param("SEQUENCIAL_PRODUTO") = itens["SEQUENCIAL_PRODUTO"].Value();
        pauta.Param("SEQUENCIAL_TABELA_PRECO") = tabela;
        pauta.Open();
        if (pauta.IsEmpty() || pauta["PRECO"].AsFloat() <= itens["VALOR_UNITARIO"].AsFloat() || i.linha >= ultima)
            continue;
        ++i.linha;
        double diferenca = itens["PESO_LIQUIDO"].AsFloat() * pauta["PRECO"].AsFloat() - itens["TOTAL_ITEM"].AsFloat();
        bool temReducao = !reducao.IsEmpty() && !reducao["REDUCAO"].IsNull() && !reducao["ALIQUOTA"].IsNull();
        double fatorReducao = temReducao ? reducao["REDUCAO"].AsFloat() / 100 : 0;
        double aliquota = temReducao ? reducao["ALIQUOTA"].AsFloat() / 100 : 0;
        double base = diferenca - diferenca * fatorReducao;
        if (i.linha == cabecalho + 1)
            i.Imp(cabecalho, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS");
        i.Imp(i.linha, 16, AlinhaDireita(itens["CODIGO_PRODUTO"].AsString(), 7));
        i.Imp(i.linha, 28, AlinhaDireita(NumeroImpresso(Valores, base), 12));
        i.Imp(i.linha, 35, AlinhaDireita(NumeroImpresso(Valores, base * aliquota), 12));
    }
    i.linha = forma.ultimaPauta;
}

void DadosExportacao(Impressao& i, const Forma& forma)
{
    i.Imp(forma.pedido, 60,
          SelectValue(DaForma(sql::NumeroContrato, forma), {{"SEQ_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}})
              .AsString());
    QString nota =
        SelectValue(DaForma(sql::ObservacaoNota, forma), {{"SEQUENCIAL", i.N("SEQUENCIAL_PEDIDO").Value()}}).AsString();
    for (int pedaco = 0; pedaco < forma.pedacosExportacao && nota.size() > pedaco * 73; ++pedaco)
        i.Imp(forma.notaExportacao + pedaco, 2, nota.mid(pedaco * 73, 73));
    auto cotacao = CriaQuery(DaForma(sql::Cotacao, forma), {{"SEQUENCIAL_PEDIDO", i.N("SEQUENCIAL_PEDIDO").Value()}});
    if (!cotacao.IsEmpty())
        i.Imp(forma.cotacao, 2,
              cotacao["DESC_COTACAO"].AsString() +
                  NumeroImpresso("###,###,##0.000", cotacao["VALOR_COTACAO"].AsFloat()));
    i.linha = forma.finalExportacao;
}

void Legenda(Impressao& i, const Forma& forma)
{
    const int colunas[] = {forma.colunaLegenda, 18, 34, 50};
    if (forma.avancaLegenda)
        ++i.linha;
    int n = 0;
    for (const auto& [codigo, classificacao] : Classificacoes(i, forma)) {
        if (n == 8)
            break;
        if (n == 4)
            ++i.linha;
        i.Imp(i.linha, colunas[n++ % 4], codigo + "-" + classificacao);
    }
}

void DadosAdicionais(Impressao& i, const Forma& forma)
{
    i.Imp(forma.pedido, 30, "Pedido No. - " + i.N("NUMERO_PEDIDO").AsString());
    if (Exportacao(i)) {
        DadosExportacao(i, forma);
    } else {
        if (i.Form().Q_Parametros["PERCENTUAL_BASE"].AsFloat() == 0)
            Resumo(i, forma);
        if (!forma.emLugarDaPauta || !forma.emLugarDaPauta(i))
            Pauta(i, forma);
        if (forma.aposPauta)
            forma.aposPauta(i);
        i.linha = forma.finalNacional;
    }
    if (i.paginas > 1)
        i.Imp(forma.linhaFolha > 0 ? forma.linhaFolha : i.linha, forma.colunaFolha, Paginas(i.paginas, i.paginas));
    Legenda(i, forma);
    i.Imprime(forma.rodape);
}

/// The series that the recording will need, checked before anything of the invoice reaches the printer: missing only
/// at the recording, it would leave a fiscal form printed but not marked printed, to be printed again by the next run.
void VerificaSerie(TF_Nota_Faturada& form, const Forma& forma)
{
    TQuery& nota = form.Q_Imprime_Nota;
    if (CriaQuery(DaForma(sql::SerieEmpresa, forma), {{"EMPRESA", nota["CODIGO_EMPRESA"].Value()}})["SERIE"].IsNull()) {
        Warn("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa " +
             nota["CODIGO_EMPRESA"].AsString() + ".");
        Abort();
    }
}

void RegistraImpressao(Impressao& i, const Forma& forma)
{
    auto parametros = CriaQuery(DaForma(sql::SerieEmpresa, forma), {{"EMPRESA", i.N("CODIGO_EMPRESA").Value()}});
    // Committed with the rest of the invoice's transaction.
    ExecSQL(DaForma(sql::RegistraImpressao, forma), {{"SERIE", parametros["SERIE"].Value()},
                                                     {"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()},
                                                     {"SEQUENCIAL_PEDIDO", i.N("SEQUENCIAL_PEDIDO").Value()}});
}

/// The edition of a form; `porta`: each invoice first takes the printer port of its kind of invoicing. The series is
/// checked before anything of an invoice is printed.
Edicao Familia(const Forma& f, Geometria geometria, Confirmacao confirmacao, bool porta)
{
    return {
        .geometria = geometria,
        .confirmacao = confirmacao,
        .numeracao = Numeracao::Armazenada,
        .registro = Registro::Proprio,
        .renumeraTitulos = false,
        .paginacao = {.tipo = Paginacao::Transporte, .linhas = f.linhasPagina, .linhasContinuacao = f.linhasPagina - 1},
        .antesDaNota =
            [&f, porta](TF_Nota_Faturada& form) {
                if (porta)
                    PortaDoFaturamento(form, f.etiqueta);
                VerificaSerie(form, f);
            },
        .cabecalho = f.cabecalho,
        .itens = [&f](Impressao& i) { Itens(i, f); },
        .observacoes = [&f](Impressao& i) { Observacoes(i, f); },
        .totais = f.totais,
        .transporte = f.transporte,
        .rodape = [&f](Impressao& i) { DadosAdicionais(i, f); },
        .aoTransportar = [&f](Impressao& i) { Transporta(i, f); },
        .aoContinuar = [&f](Impressao& i) { Continua(i, f); },
        .registra = [&f](Impressao& i) { RegistraImpressao(i, f); },
    };
}

/// The columns of the carrier block: name, freight type, plate, tax number; address, city, state, registration;
/// volumes, kind, brand, gross and net weight.
using Colunas = std::array<int, 13>;

Bloco Transporte(int linha, const Colunas& c)
{
    return {
        {linha, c[0], Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
        {linha, c[1], Nota("TIPO_FRETE")},
        {linha, c[2], Nota("PLACA_VEICULO"), comp12},
        {linha, c[3], Nota("CGC_TRANSPORTADORA")},
        {linha + 2, c[4], Nota("ENDERECO_TRANSPORTADORA")},
        {linha + 2, c[5], Nota("CIDADE_TRANSPORTADORA")},
        {linha + 2, c[6], Nota("UF_TRANSPORTADORA")},
        {linha + 2, c[7], Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {linha + 4, c[8],
         Se([](const Impressao& i) { return i.N("QUANTIDADE_VOLUMES").AsFloat() != 0; }, Nota("QUANTIDADE_VOLUMES"))},
        {linha + 4, c[9], Nota("ESPECIE_VOLUMES")},
        {linha + 4, c[10], Se(ComMarca, Nota("MARCA"))},
        {linha + 4, c[11], Nota("PESO_BRUTO", Mascara("###.00"))},
        {linha + 4, c[12], Nota("PESO_LIQUIDO", Mascara("###.00"))},
    };
}

/// The asterisks over the totals and the carrier fields of a page that continues; the brand stays as it is.
Bloco Anulados(int totais, int transporte, const Colunas& c)
{
    Bloco b;
    for (int linha : {totais, totais + 2})
        for (int coluna : ColunasTotais)
            b.push_back({linha, coluna, Texto("******")});
    const std::pair<int, const char*> campos[] = {
        {0, "****************"}, {1, "**"},       {2, "********"},  {3, "********"}, {4, "****************"},
        {5, "****************"}, {6, "***"},      {7, "*********"}, {8, "***"},      {9, "*****"},
        {11, "*******"},         {12, "*******"},
    };
    // Four fields a line on the first two lines; the volumes line holds the other five, the net weight last.
    for (const auto& [campo, marca] : campos)
        b.push_back({transporte + std::min(campo / 4, 2) * 2, c[campo], Texto(marca)});
    return b;
}

Valor QuantidadeNaoNula()
{
    return Se([](const Impressao& i) { return i.I("QUANTIDADE").AsFloat() != 0; },
              Item("QUANTIDADE", MascaraDireita("00#.###", 7)));
}

Valor InscricaoCliente()
{
    return Se(Estrangeiro, Texto("ISENTO"), Nota("INSCRICAO_ESTADUAL_CLIENTE"));
}

const Colunas TransporteDunmere{2, 99, 102, 128, 2, 82, 120, 128, 12, 20, 50, 116, 142};
/// The voided freight type sits a column before the printed one.
const Colunas AnuladosDunmere{2, 98, 102, 128, 2, 82, 120, 128, 12, 20, 50, 116, 142};

const Forma Dunmere{
    .etiqueta = "/*PRG#6197*/",
    .topo = 19,
    .linhasPagina = 14,
    .colunaTexto = 2,
    .omiteLacreVazio = false,
    .observacoes = 34,
    .observacoesSoComReducao = true,
    .sqlObservacao = nullptr,
    .sqlObservacaoMarchant = nullptr,
    .sqlCorpo = &sql::CorpoPedido,
    .corpoPedido = 36,
    .pedacos = {{143, 2}, {143, 2}, {143, 2}},
    .portaria = 36,
    .cabecalho =
        {
            {4, 106, Texto("XX")},
            {4, 144, NumeroNota(), expandido},
            {9, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
            {9, 49, NaturezaComPonto()},
            {12, 2, Nota("NOME_CLIENTE")},
            {12, 104, DocumentoEmGrupos()},
            {12, 148, Nota("DATA_EMISSAO")},
            {14, 4, Nota("ENDERECO_CLIENTE")},
            {14, 90, Nota("BAIRRO_CLIENTE")},
            {14, 124, Nota("CEP_CLIENTE")},
            {14, 148, Nota("DATA_SAIDA")},
            {16, 4, Nota("CIDADE_CLIENTE")},
            {16, 66, Nota("FONE_CLIENTE")},
            {16, 95, Nota("UF_CLIENTE")},
            {16, 106, InscricaoCliente()},
            {17, 10, Selo},
        },
    .produto =
        {
            {0, 2, Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
            {0, 12, Item("DESCRICAO", Primeiros(40))},
            {0, 58, Item("PESO_LIQUIDO", MascaraDireita("#####.00", 7))},
            {0, 70, Item("CODIGO_CLASSIFICACAO", Primeiros(4))},
            {0, 75, Item("CODIGO_SITUACAO_TRIBUTARIA")},
            {0, 81, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
            {0, 87, QuantidadeNaoNula()},
            {0, 100, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
            {0, 120, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))},
            {0, 136, Item("ALIQUOTA_ICMS", Mascara("#0.0"))},
        },
    .anulados =
        [] {
            Bloco b = Anulados(39, 44, AnuladosDunmere);
            b.push_back({36, 12, Texto(Portaria)});
            return b;
        }(),
    .folhaContinua = {56, 2, {}},
    .rodapeContinua =
        {
            {61, 30, Cliente(60)},
            {61, 95, Total("Valor Total: ")},
            {62, 30, LocalEntrega},
            {62, 144, NumeroNota(), expandido},
        },
    .rodape =
        {
            {61, 30, Cliente(60)},
            {61, 95, Total("Valor Total: ")},
            {62, 30, LocalEntrega},
            {62, 144, NumeroNota(), expandido},
        },
    .totais = TotaisPadrao(39, ColunasTotais),
    .transporte = Transporte(44, TransporteDunmere),
    .pedido = 49,
    .resumo = 50,
    .colunaResumo = 2,
    .pauta = 52,
    .ultimaPauta = 56,
    .aposPauta = {},
    .emLugarDaPauta = {},
    .notaExportacao = 50,
    .pedacosExportacao = 3,
    .cotacao = 53,
    .finalNacional = 56,
    .finalExportacao = 58,
    .linhaFolha = 0,
    .colunaFolha = 2,
    .avancaLegenda = true,
    .colunaLegenda = 2,
};

/// The due-date line under the fiscal prices.
void Vencimentos(Impressao& i)
{
    auto datas = CriaQuery(sql::Vencimentos, {{"CODIGO_EMPRESA", i.N("CODIGO_EMPRESA").Value()},
                                              {"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
    i.linha = 56;
    i.Imp(56, 5, TextoVencimentos(datas).left(60));
}

const Colunas TransporteEmpresa6{4, 100, 104, 128, 4, 84, 122, 128, 12, 22, 52, 118, 144};

const Bloco RodapeEmpresa6{
    {61, 31, Cliente(60)},
    {61, 96, Total("Valor Total: ")},
    {62, 31, LocalEntrega},
    {62, 142, NumeroNota(), expandido},
};

/// Company 6's form: wider, 15 rows a page, the IPI in the item line and a due-date line.
const Forma Empresa6{
    .etiqueta = "/*PRG#6811*/",
    .topo = 19,
    .linhasPagina = 15,
    .colunaTexto = 3,
    .omiteLacreVazio = true,
    .observacoes = 36,
    .observacoesSoComReducao = false,
    .sqlObservacao = &sql::ObservacaoEmpresa6,
    .sqlObservacaoMarchant = &sql::ObservacaoEmpresa6Marchant,
    .sqlCorpo = &sql::CorpoPedidoEmpresa6,
    .corpoPedido = 37,
    .pedacos = {{150, 3}, {145, 3}, {150, 6}},
    .portaria = 0,
    .cabecalho =
        {
            {4, 108, Texto("XX")},
            {4, 144, NumeroNota(), expandido},
            {9, 5, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
            {9, 50, NaturezaComPonto()},
            {12, 5, Nota("NOME_CLIENTE")},
            {12, 105, DocumentoEmGrupos()},
            {12, 148, Nota("DATA_EMISSAO")},
            {14, 5, Nota("ENDERECO_CLIENTE")},
            {14, 90, Nota("BAIRRO_CLIENTE")},
            {14, 124, Nota("CEP_CLIENTE")},
            {14, 148, Nota("DATA_SAIDA")},
            {16, 5, Nota("CIDADE_CLIENTE")},
            {16, 66, Nota("FONE_CLIENTE")},
            {16, 96, Nota("UF_CLIENTE")},
            {16, 106, InscricaoCliente()},
        },
    .produto =
        {
            {0, 6, Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
            {0, 22, Item("DESCRICAO", Primeiros(40))},
            {0, 63, Item("CODIGO_CLASSIFICACAO", Primeiros(4))},
            {0, 67, Item("CODIGO_SITUACAO_TRIBUTARIA")},
            {0, 75, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
            {0, 82, QuantidadeNaoNula()},
            {0, 97, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
            {0, 112, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))},
            {0, 135, Item("ALIQUOTA_ICMS", Mascara("#0"))},
            {0, 142, Item("ALIQUOTA_IPI", Mascara("#0"))},
            {0, 150, Item("VALOR_IPI", Mascara(Moeda))},
        },
    .anulados = Anulados(39, 44, TransporteEmpresa6),
    .folhaContinua = {56, 3, {}},
    .rodapeContinua = RodapeEmpresa6,
    .rodape = RodapeEmpresa6,
    .totais = TotaisPadrao(39, ColunasTotais),
    .transporte = Transporte(44, TransporteEmpresa6),
    .pedido = 50,
    .resumo = 51,
    .colunaResumo = 3,
    .pauta = 52,
    .ultimaPauta = 56,
    .aposPauta = Vencimentos,
    .emLugarDaPauta = {},
    .notaExportacao = 51,
    .pedacosExportacao = 2,
    .cotacao = 53,
    .finalNacional = 56,
    .finalExportacao = 56,
    .linhaFolha = 56,
    .colunaFolha = 45,
    .avancaLegenda = true,
    .colunaLegenda = 3,
};

/// On a bonus invoice the taller form gives the issuer's new registration and address in place of the fiscal prices.
bool NovoEndereco(Impressao& i)
{
    if (i.N("ESPECIE").AsString() != "NS" || i.N("CATEGORIA_PEDIDO_NOTA").AsInteger() != 99)
        return false;
    auto emitente = CriaQuery(sql::Emitente, {{"EMPRESA", i.N("CODIGO_EMPRESA").Value()}});
    i.Imp(++i.linha, 2, "NOVA INSCRIÇÃO ESTADUAL: " + emitente["INSCRICAO_ESTADUAL"].AsString());
    i.Imp(++i.linha, 2, "NOVO ENDEREÇO: " + emitente["ENDERECO"].AsString());
    i.Imp(++i.linha, 2,
          emitente["BAIRRO"].AsString() + " - " + emitente["CIDADE"].AsString() + "/" + emitente["UF"].AsString() +
              " - CEP " + emitente["CEP"].AsString());
    return true;
}

/// The Dunmere form moved down a taller sheet: 13 rows a page.
const Forma DunmereCP{
    .etiqueta = "/*PRG#6721*/",
    .topo = 24,
    .linhasPagina = 13,
    .colunaTexto = 3,
    .omiteLacreVazio = false,
    .observacoes = 37,
    .observacoesSoComReducao = false,
    .sqlObservacao = nullptr,
    .sqlObservacaoMarchant = nullptr,
    .sqlCorpo = &sql::CorpoPedido,
    .corpoPedido = 39,
    .pedacos = {{143, 3}, {143, 3}, {143, 3}},
    .portaria = 39,
    .cabecalho =
        {
            {4, 144, NumeroNota(), expandido},
            {8, 102, Texto("XX")},
            {14, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
            {14, 49, NaturezaComPonto()},
            {17, 2, Nota("NOME_CLIENTE")},
            {17, 104, DocumentoEmGrupos()},
            {17, 148, Nota("DATA_EMISSAO")},
            {19, 4, Nota("ENDERECO_CLIENTE")},
            {19, 79, Nota("BAIRRO_CLIENTE")},
            {19, 124, Nota("CEP_CLIENTE")},
            {19, 148, Nota("DATA_SAIDA")},
            {21, 4, Nota("CIDADE_CLIENTE")},
            {21, 66, Nota("FONE_CLIENTE")},
            {21, 95, Nota("UF_CLIENTE")},
            {21, 106, InscricaoCliente()},
            {22, 10, Selo},
        },
    .produto =
        {
            {0, 2, Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
            {0, 12, Item("DESCRICAO", Primeiros(40))},
            {0, 72, Item("PESO_LIQUIDO", MascaraDireita("#####.00", 7))},
            {0, 83, Item("CODIGO_CLASSIFICACAO", Primeiros(4))},
            {0, 88, Item("CODIGO_SITUACAO_TRIBUTARIA")},
            {0, 94, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
            {0, 99, QuantidadeNaoNula()},
            {0, 119, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
            {0, 145, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))},
            {0, 156, Item("ALIQUOTA_ICMS", Mascara("#0.0"))},
        },
    .anulados =
        [] {
            Bloco b = Anulados(42, 47, AnuladosDunmere);
            b.push_back({39, 12, Texto(Portaria)});
            return b;
        }(),
    .folhaContinua = {52, 2, {}},
    .rodapeContinua =
        {
            {63, 63, Cliente(50)},
            {63, 115, Total("Valor Total: ")},
            {63, 144, NumeroNota(), expandido},
            {64, 30, LocalEntrega},
        },
    .rodape =
        {
            {63, 63, Cliente(50)},
            {63, 115, Total("Total: ")},
            {63, 144, NumeroNota(), expandido},
            {64, 30, LocalEntrega},
        },
    .totais = TotaisPadrao(42, ColunasTotais),
    .transporte = Transporte(47, TransporteDunmere),
    .pedido = 52,
    .resumo = 53,
    .colunaResumo = 2,
    .pauta = 55,
    .ultimaPauta = 60,
    .aposPauta = {},
    .emLugarDaPauta = NovoEndereco,
    .notaExportacao = 53,
    .pedacosExportacao = 7,
    .cotacao = 55,
    .finalNacional = 60,
    .finalExportacao = 60,
    .linhaFolha = 52,
    .colunaFolha = 2,
    .avancaLegenda = false,
    .colunaLegenda = 2,
};

/// Company 6's invoices of the Dunmere edition, which has no export of its own.
void ImprimeNotaSaidaDunmereEmpresa6(TF_Nota_Faturada& form)
{
    static const Edicao edicao = Familia(Empresa6, {66, 166, Seis, S20cpp, true}, Confirmacao::DialogoImpressao, false);
    Imprime(form, edicao);
}

/// The browser's current invoice, not the marked ones, says whether the run goes to company 6's form.
bool DaEmpresa6(TF_Nota_Faturada& form)
{
    Variant empresa =
        SelectValue(sql::EmpresaNota, {{"NOTA_SAIDA", form.Q_Nota_Fiscal["SEQUENCIAL_NOTA_SAIDA"].Value()}});
    if (empresa.AsInteger() != 6)
        return false;
    ImprimeNotaSaidaDunmereEmpresa6(form);
    return true;
}

} // namespace
} // namespace nota_saida

void ImprimeNotaSaidaDunmere(FormVar<TF_Nota_Faturada>& form)
{
    static const nota_saida::Edicao edicao = [] {
        nota_saida::Edicao e = nota_saida::Familia(nota_saida::Dunmere, {66, 96, Seis, S20cpp, false},
                                                   nota_saida::Confirmacao::Nenhuma, true);
        e.despacho = nota_saida::DaEmpresa6;
        return e;
    }();
    nota_saida::Imprime(*form, edicao);
}

void ImprimeNotaSaidaDunmereCP(FormVar<TF_Nota_Faturada>& form)
{
    static const nota_saida::Edicao edicao =
        nota_saida::Familia(nota_saida::DunmereCP, {66, 96, Seis, S20cpp, true}, nota_saida::Confirmacao::Setup, true);
    nota_saida::Imprime(*form, edicao);
}
