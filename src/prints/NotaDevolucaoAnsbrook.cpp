// The Ansbrook and Corvale editions' return invoices: their own item rows (the order item's description and billing
// unit, the reverse CFOP, the discounts with their value and the SUFRAMA code), no item limit but pages of 11 (15)
// rows with the running value carried over, and the page count on every page. Ansbrook asks the returns screen's
// print dialog, prints the ICMS observations and a receipt stub; Corvale is the wide form, shown in the preview.
#include "prints/NotaDevolucao.h"
#include "prints/NotaDevolucaoAnsbrook.sql.h"
#include "prints/NotaSaidaLayouts.h"

#include "frame/Consultas.h"
#include "frame/rotinas/Rotinas.h"

namespace nota_saida::devolucao {
namespace {

using sql = NotaDevolucaoAnsbrook_sql;

/// What the two forms differ in.
struct Forma {
    // Rows to a page, not counting the carry-over lines. Linhas divides by it, so it must be above
    // 0.
    int porPagina;
    int inicio;      ///< the line above a page's first row
    Bloco cabecalho; ///< on every page
    Bloco produto;   ///< a row with a product code
    Bloco texto;     ///< a discount or SUFRAMA row
    // Prints what belongs on a page that is followed by another. Linhas calls it before the page
    // is changed, with i.pagina already holding the number of the page that ends.
    std::function<void(Impressao&)> continuacao;
};

bool EmQuilos(const Impressao& i)
{
    return i.I("CODIGO_UNIDADE_MEDIDA").AsString() == "KG";
}

// A code of blanks counts as none. Both forms print the ICMS rate only when the note has no code,
// so the rate is there or missing on all its product rows together.
bool SemSuframa(const Impressao& i)
{
    return i.N("SUFRAMA").AsString().trimmed().isEmpty();
}

// Two digits each, so page 2 of 3 gives 02 / 03.
QString Folha(int pagina, int paginas)
{
    return NumeroImpresso("00", pagina) + " / " + NumeroImpresso("00", paginas);
}

// Type E gets a fixed row of zeros in the CNPJ's pattern instead of the stored number; the others
// go through the shared grouping. The test runs on the note being printed, so one static form
// serves all customers.
Valor DocumentoCliente()
{
    return Se([](const Impressao& i) { return i.N("TIPO_PESSOA").AsString() == "E"; }, Texto("00.000.000/0000-00"),
              DocumentoDevolucao());
}

Valor InscricaoCliente()
{
    return Se([](const Impressao& i) { return i.N("TIPO_PESSOA").AsString() == "E"; }, Texto("ISENTO"),
              Nota("INSCRICAO_ESTADUAL_CLIENTE"));
}

// Product and text rows share this value; a row whose total is null prints no amount.
Valor TotalDaLinha()
{
    return Se([](const Impressao& i) { return !i.I("VALOR_TOTAL_PRODUTO").IsNull(); },
              Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 10)));
}

/// The rows at their lines, 11 (or 15) a page whatever a page holds otherwise, the running value carried from page
/// to page; the page count is taken in advance and printed on every page.
void Linhas(Impressao& i, const Forma& f)
{
    TQuery& itens = i.origem.itens;
    // A pass of its own counts the rows, because the number of pages is needed at the first page
    // break, before the rest has been read.
    int total = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        ++total;
    // Rounds up: with 11 to a page, 22 rows give 32 / 11 = 2 pages and 23 give 33 / 11 = 3. No
    // rows give 0, which the closing functions treat like a single page.
    i.paginas = (total + f.porPagina - 1) / f.porPagina;
    i.pagina = 0;
    i.linha = f.inicio;
    i.acumulado = 0;
    bool transporta = false;
    int naPagina = 0, linha = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++linha;
        ++i.linha;
        // The carried value takes a line of its own above the page's first row. On Ansbrook's
        // second page it stands on 25 and the first row on 26.
        if (transporta && i.acumulado > 0) {
            i.Imp(i.linha, 8, "DE TRANSPORTE" + RepeteCaractere('.', 43));
            i.Imp(i.linha, 65, CompletaEspacosEsquerda(NumeroImpresso(Moeda, i.acumulado), 10));
            transporta = false;
            ++i.linha;
        }
        ++naPagina;
        i.Imprime(i.I("CODIGO_PRODUTO").IsNull() ? f.texto : f.produto);
        // Added before the break is tested, so the value carried over includes the row just
        // printed. A null total adds 0.
        i.acumulado += i.I("VALOR_TOTAL_PRODUTO").AsFloat();
        // The comparison of linha with total keeps a last page that is exactly full from opening
        // an empty one: 22 rows at 11 a page break after row 11 and not after row 22.
        if (naPagina == f.porPagina && total > f.porPagina && linha < total) {
            transporta = true;
            ++i.linha;
            i.Imp(i.linha, 8, "A TRANSPORTAR" + RepeteCaractere('.', 43));
            i.Imp(i.linha, 66, CompletaEspacosEsquerda(NumeroImpresso("##,###,##0.00", i.acumulado), 9));
            // The order matters: the page number goes up first because continuacao prints it,
            // continuacao still writes on the old page, and the header comes once the new one is
            // open.
            ++i.pagina;
            f.continuacao(i);
            i.rd.Novapagina();
            i.Imprime(f.cabecalho);
            i.linha = f.inicio;
            naPagina = 0;
        }
    }
    // FimAnsbrook reads this to tell a return with rows from an empty one.
    i.linhas = total;
}

Bloco Totais(int linha1, std::array<int, 3> colunas1, int linha2, std::array<int, 4> colunas2)
{
    const auto valor = [](const char* coluna) { return Nota(coluna, MascaraDireita(Moeda, 10)); };
    return {{linha1, colunas1[0], valor("BASE_ICMS")},           {linha1, colunas1[1], valor("IMPOSTO_ICMS")},
            {linha1, colunas1[2], valor("TOTAL_PRODUTOS")},      {linha2, colunas2[0], valor("FRETE")},
            {linha2, colunas2[1], valor("DESPESAS_ACESSORIAS")}, {linha2, colunas2[2], valor("VALOR_TOTAL_IPI")},
            {linha2, colunas2[3], valor("VALOR_TOTAL")}};
}

/// The carrier, on two lines, and the volumes with the gross weight of a foreign customer only.
Bloco Transporte(int linha1, std::array<int, 4> colunas1, int linha2, std::array<int, 4> colunas2, int linha3,
                 std::array<int, 4> colunas3, TFonte fontePlaca)
{
    const Formato peso = MascaraDireita("###.00", 10);
    return {
        {linha1, colunas1[0], Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
        {linha1, colunas1[1], Nota("TIPO_FRETE")},
        {linha1, colunas1[2], Nota("PLACA_VEICULO"), fontePlaca},
        {linha1, colunas1[3], Nota("CGC_TRANSPORTADORA", ComoCnpj())},
        {linha2, colunas2[0], Nota("ENDERECO_TRANSPORTADORA")},
        {linha2, colunas2[1], Nota("CIDADE_TRANSPORTADORA")},
        {linha2, colunas2[2], Nota("UF_TRANSPORTADORA")},
        {linha2, colunas2[3], Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {linha3, colunas3[0], Nota("QUANTIDADE_VOLUMES")},
        {linha3, colunas3[1], Nota("ESPECIE_VOLUMES")},
        {linha3, colunas3[2],
         Se([](const Impressao& i) { return i.N("TIPO_PESSOA").AsString() == "E"; }, Nota("PESO_BRUTO", peso))},
        {linha3, colunas3[3], Nota("PESO_LIQUIDO", peso)},
    };
}

// Each tuple is line, column and number of asterisks. The continued pages use it to fill the boxes
// of the totals, the carrier and the volumes.
void Asteriscos(Impressao& i, const std::vector<std::tuple<int, int, int>>& lugares)
{
    for (const auto& [linha, coluna, quantos] : lugares)
        i.Imp(linha, coluna, RepeteCaractere('*', quantos));
}

// ---- Ansbrook

void Canhoto(Impressao& i)
{
    i.ImpF(69, 24, i.N("RAZAO_SOCIAL_CLIENTE").AsString().left(60), comp17);
    i.Imp(69, 57, CompletaEspacosEsquerda(NumeroImpresso("#0.00", i.N("VALOR_TOTAL").AsFloat()), 10));
    i.ImpF(69, 71, NumeroNota()(i), expandido);
}

const Forma& Ansbrook()
{
    // Built at the first call and kept until the program ends. Edicao_ keeps a reference to it, so
    // it must not become a local or temporary object.
    static const Forma forma{
        .porPagina = 11,
        .inicio = 24,
        .cabecalho =
            {
                {6, 61, Texto("XX")},
                {6, 70, NumeroNota(), expandido},
                {11, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
                {11, 28, NaturezaComPonto(), comp20},
                {14, 2, Nota("RAZAO_SOCIAL_CLIENTE", Primeiros(94)), comp17},
                {14, 53, DocumentoCliente()},
                {14, 73, Nota("DATA_EMISSAO")},
                {16, 2, Nota("ENDERECO_CLIENTE", Primeiros(77)), comp17},
                {16, 49, Nota("BAIRRO_CLIENTE", Primeiros(23)), comp17},
                {16, 62, Nota("CEP_CLIENTE")},
                {16, 73, Nota("DATA_ENTRADA")},
                {18, 2, Nota("CIDADE_CLIENTE")},
                {18, 38, Nota("FONE_CLIENTE"), comp17},
                {18, 49, Nota("UF_CLIENTE")},
                {18, 53, InscricaoCliente()},
            },
        .produto =
            {
                {0, 2, Item("CODIGO_PRODUTO", MascaraDireita("#####", 5)), comp12},
                {0, 8,
                 [](const Impressao& i) {
                     // A row in KG shows its quantity behind a description cut to 20 characters,
                     // because the quantity column then holds the weight; other rows get 27
                     // characters of description.
                     const QString descricao = i.I("DESCRICAO_PRODUTO").AsString();
                     return EmQuilos(i)
                                ? descricao.left(20) + " - " + NumeroImpresso("00#.###", i.I("QUANTIDADE").AsFloat())
                                : descricao.left(27);
                 },
                 comp12},
                {0, 31, Item("CODIGO_NATUREZA_OPERACAO", Primeiros(25)), comp12},
                {0, 36, Item("CLASSIFICACAO_FISCAL", Primeiros(4)), comp12},
                {0, 40, Item("CODIGO_SITUACAO_TRIBUTARIA"), comp12},
                {0, 44, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(2)), comp12},
                {0, 45,
                 [](const Impressao& i) {
                     // The counterpart of the description: PESO for a row in KG, QUANTIDADE
                     // otherwise, so a KG row shows both measures and any other row the quantity
                     // alone.
                     return CompletaEspacosEsquerda(
                         NumeroImpresso("##,###.000", i.I(EmQuilos(i) ? "PESO" : "QUANTIDADE").AsFloat()), 12);
                 },
                 comp12},
                {0, 55, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 9)), comp12},
                {0, 65, TotalDaLinha(), comp12},
                {0, 76, Se(SemSuframa, Item("ALIQUOTA_ICMS", Mascara("#0"))), comp12},
            },
        .texto =
            {
                {0, 8, Item("DESCRICAO_PRODUTO", Primeiros(50)), comp12},
                {0, 65, TotalDaLinha(), comp12},
            },
        .continuacao =
            [](Impressao& i) {
                i.Imp(37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
                std::vector<std::tuple<int, int, int>> lugares;
                for (int linha : {47, 49})
                    for (int coluna : {2, 20, 36, 50, 67})
                        lugares.emplace_back(linha, coluna, 10);
                // The remaining fourteen places lie on 52, 54 and 56, the lines that this form
                // gives to Transporte; their widths differ, so they are listed one by one.
                for (const auto& lugar : std::initializer_list<std::tuple<int, int, int>>{{52, 2, 20},
                                                                                          {52, 53, 10},
                                                                                          {52, 63, 2},
                                                                                          {52, 67, 10},
                                                                                          {54, 2, 20},
                                                                                          {54, 44, 20},
                                                                                          {54, 63, 2},
                                                                                          {54, 67, 10},
                                                                                          {56, 2, 2},
                                                                                          {56, 15, 10},
                                                                                          {56, 33, 10},
                                                                                          {56, 44, 10},
                                                                                          {56, 57, 10},
                                                                                          {56, 71, 10}})
                    lugares.push_back(lugar);
                Asteriscos(i, lugares);
                i.Imp(65, 13, "Folha " + Folha(i.pagina, i.paginas) + " - Continua...");
                Canhoto(i);
            },
    };
    return forma;
}

void FimAnsbrook(Impressao& i)
{
    // i.pagina counts only the pages that were broken off, so it is 2 at the end of three; the
    // last page is therefore numbered from i.paginas. A return on one page prints no count.
    if (i.paginas > 1)
        i.Imp(65, 13, "Folha " + Folha(i.paginas, i.paginas));
    // The observations follow the lines just used: four lines from 59 put i.linha on 63, and the
    // step further down on 64; with no invoices they start on 60.
    i.linha = 59 + ImprimeReferenciadas(i, 59, 62, 2);
    // The observations of the first invoice's products, where the base differs from the products' total.
    i.origem.itens.First();
    // Linhas left the rows at their end, hence the step back to the first. An empty return, or one
    // whose first row has no product code, gives 0 as the invoice key.
    const double primeira =
        i.linhas > 0 && !i.I("CODIGO_PRODUTO").IsNull() ? i.I("SEQUENCIAL_NOTA_SAIDA").AsFloat() : 0;
    ++i.linha;
    if (i.N("BASE_ICMS").AsFloat() != i.N("TOTAL_PRODUTOS").AsFloat())
        for (TDataSet& observacao : CriaQuery(Etiquetada(sql::ObservacoesAnsbrook, i.edicao.etiqueta),
                                              {{"SEQUENCIAL_NOTA_SAIDA", primeira}})) {
            const QString texto = TextoEmUmaLinha(observacao["OBSERVACAO"].AsString());
            // At most three pieces of 70, so text beyond 210 characters is not printed; 160
            // characters give 70, 70 and 20. The line steps on after each piece, so the next
            // observation follows with no gap.
            for (int pedaco = 0; pedaco < 3; ++pedaco)
                if (!texto.mid(pedaco * 70, 70).isEmpty())
                    i.ImpF(i.linha++, 2, texto.mid(pedaco * 70, 70), comp17);
        }
    Canhoto(i);
}

// ---- Corvale

const Forma& Corvale()
{
    static const Forma forma{
        .porPagina = 15,
        .inicio = 31,
        .cabecalho =
            {
                {4, 125, Texto("XX")},
                {4, 155, NumeroNota()},
                {11, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40))},
                {11, 62, NaturezaComPonto()},
                {15, 2, Nota("RAZAO_SOCIAL_CLIENTE")},
                {15, 110, DocumentoCliente()},
                {15, 151, Nota("DATA_EMISSAO")},
                {17, 2, Nota("ENDERECO_CLIENTE")},
                {17, 90, Nota("BAIRRO_CLIENTE")},
                {17, 130, Nota("CEP_CLIENTE")},
                {17, 151, Nota("DATA_ENTRADA")},
                {20, 2, Nota("CIDADE_CLIENTE")},
                {20, 75, Nota("FONE_CLIENTE")},
                {20, 103, Nota("UF_CLIENTE")},
                {20, 115, InscricaoCliente()},
            },
        .produto =
            {
                {0, 1, Item("CODIGO_PRODUTO", MascaraDireita("#####", 5))},
                {0, 11, Item("DESCRICAO_PRODUTO", Primeiros(27))},
                {0, 69, Item("PESO", MascaraDireita("##,###.000", 12))},
                {0, 87, Item("CLASSIFICACAO_FISCAL", Primeiros(4))},
                {0, 93, Item("CODIGO_SITUACAO_TRIBUTARIA")},
                {0, 100, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(2))},
                {0, 103, Item("QUANTIDADE", MascaraDireita("##,###.000", 12))},
                {0, 122, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 9))},
                {0, 145, TotalDaLinha()},
                {0, 160, Se(SemSuframa, Item("ALIQUOTA_ICMS", Mascara("#0")))},
            },
        .texto =
            {
                {0, 11, Item("DESCRICAO_PRODUTO", Primeiros(50))},
                {0, 145, TotalDaLinha()},
            },
        .continuacao =
            [](Impressao& i) {
                std::vector<std::tuple<int, int, int>> lugares;
                for (int linha : {60, 63})
                    for (int coluna : {3, 40, 77, 115, 145})
                        lugares.emplace_back(linha, coluna, 10);
                for (const auto& lugar : std::initializer_list<std::tuple<int, int, int>>{{67, 3, 20},
                                                                                          {67, 89, 2},
                                                                                          {67, 105, 10},
                                                                                          {67, 124, 2},
                                                                                          {67, 135, 10},
                                                                                          {69, 3, 20},
                                                                                          {69, 75, 20},
                                                                                          {69, 124, 2},
                                                                                          {69, 135, 10},
                                                                                          {72, 3, 2},
                                                                                          {72, 30, 10},
                                                                                          {72, 45, 10},
                                                                                          {72, 75, 10},
                                                                                          {72, 105, 10},
                                                                                          {72, 150, 10}})
                    lugares.push_back(lugar);
                Asteriscos(i, lugares);
                i.Imp(89, 153, Folha(i.pagina, i.paginas));
                i.Imp(90, 151, NumeroNota()(i));
            },
    };
    return forma;
}

void FimCorvale(Impressao& i)
{
    if (i.paginas > 1)
        i.Imp(89, 153, Folha(i.paginas, i.paginas));
    ImprimeReferenciadas(i, 50, 56, 2);
    i.Imp(90, 151, NumeroNota()(i));
}

// Joins a form with its page set-up and closing function. The item statement given here stands,
// while sqlNotas is left empty and so gets the common one from Devolucoes. itens captures forma by
// reference, so the form must outlive the edition; the blocks are held by value. DaNotaEntrada
// makes SITUACAO_MARCACAO the status column.
Edicao Edicao_(const Forma& forma, Geometria geometria, Confirmacao confirmacao, const QString& itens, Bloco totais,
               Bloco transporte, std::function<void(Impressao&)> fim)
{
    return Devolucoes(
        {
            .geometria = geometria,
            .trabalho = Trabalho::PorExecucao,
            .confirmacao = confirmacao,
            .sqlItens = itens,
            .numeracao = Numeracao::Armazenada,
            .cabecalho = forma.cabecalho,
            .itens = [&forma](Impressao& i) { Linhas(i, forma); },
            .totais = std::move(totais),
            .transporte = std::move(transporte),
            .rodape = std::move(fim),
        },
        Situacao::DaNotaEntrada);
}

} // namespace
} // namespace nota_saida::devolucao

void ImprimeNotaDevolucaoAnsbrook(TComponent& AOwner, TRDprint& RDprint)
{
    using namespace nota_saida::devolucao;
    // Built once and reused, since nothing in it depends on the owner or the printer. The rows are
    // sorted by columns 11 and 1, and FimAnsbrook takes its invoice from the first of them. The
    // page of 72 lines at six to the inch is 12 inches long.
    static const nota_saida::Edicao edicao =
        Edicao_(Ansbrook(), {.linhas = 72, .colunas = 83, .lpp = Seis, .fonte = S10cpp},
                nota_saida::Confirmacao::DialogoESetupLivre, QString(sql::ItensAnsbrook) + "\n ORDER BY 11, 1 ",
                Totais(47, {3, 20, 70}, 49, {3, 36, 50, 70}),
                Transporte(52, {2, 50, 53, 65}, 54, {2, 44, 63, 66}, 56, {6, 19, 56, 70}, comp12), FimAnsbrook);
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

void ImprimeNotaDevolucaoCorvale(TComponent& AOwner, TRDprint& RDprint)
{
    using namespace nota_saida::devolucao;
    // At eight lines to the inch, 96 lines give the same 12 inches as Ansbrook's page. The edition
    // is likewise built at the first call and kept for later runs.
    static const nota_saida::Edicao edicao =
        Edicao_(Corvale(), {.linhas = 96, .colunas = 175, .lpp = Oito, .fonte = S20cpp, .propoePrevia = true},
                nota_saida::Confirmacao::Setup, sql::ItensAnsbrook, Totais(60, {3, 40, 145}, 63, {3, 40, 110, 145}),
                Transporte(67, {2, 89, 105, 135}, 69, {2, 75, 124, 135}, 72, {6, 30, 90, 150}, {}), FimCorvale);
    nota_saida::Imprime(AOwner, RDprint, edicao);
}
