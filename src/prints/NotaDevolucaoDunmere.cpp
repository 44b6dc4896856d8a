// The Dunmere edition's return invoices on its three forms: the edition's own, which hands a run whose current return
// is of company 6 to that plant's form, and the CP form, which numbers in series 6 when the form is not controlled.
// All three print after the returns screen's print dialog, 14 rows on the first page and 13 on the next ones with the
// total carried, the invoices' body observations among the rows.
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaDevolucao.sql.h"
#include "prints/NotaSaida.sql.h"

namespace nota_saida::devolucao {
namespace {

using sql = NotaDevolucao_sql;

// Works together with `transportada` in Corpo: a page breaks after the row that takes `naPagina`
// past 13, the 14th, and past 12 once a carried line has been printed, the 13th. The page count
// divides by the same number. With a total to carry, 27 rows break after rows 14 and 27, and (27 +
// 12) / 13 gives the same 3 pages. Change one of these and the "Folha" numbers no longer agree
// with the pages printed.
constexpr int LinhasPorPagina = 13;

/// What the three forms place differently; the lines of the closing blocks are the Dunmere form's plus `abaixo`.
struct Forma {
    Cabecalho cabecalho;
    Bloco produto;
    int inicio, reinicio;
    // Lines added to the totals and transport blocks and to their asterisks. `autorizacao`,
    // `folha` and `numeroRodape` are printed where they stand, so a form that sets `abaixo` gives
    // those three their final lines itself.
    int abaixo;
    Lugar autorizacao, folha, numeroRodape;
    /// Transport line 1: name, freight, plate; line 2: address, city, state; volumes: kind, "DUNMERE".
    std::array<int, 3> transporte1, transporte2;
    std::array<int, 2> volumes;
    bool pesos;
    /// The voided fields of lines 44, 46 and 48 (before `abaixo`): columns and asterisks.
    std::vector<std::tuple<int, int, int>> anulados;
};

void Continua(Impressao& i, const Forma& f, int pagina, int paginas)
{
    i.Imp(f.autorizacao.linha, f.autorizacao.coluna, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    for (int linha : {39, 41})
        for (int coluna : {12, 44, 80, 110, 138})
            i.Imp(linha + f.abaixo, coluna, "******");
    for (const auto& [linha, coluna, asteriscos] : f.anulados)
        i.Imp(linha + f.abaixo, coluna, QString(asteriscos, '*'));
    i.Imp(f.folha.linha, f.folha.coluna,
          "Folha " + NumeroImpresso("00", pagina) + " / " + NumeroImpresso("00", paginas) + " - Continua...");
    i.ImpF(f.numeroRodape.linha, f.numeroRodape.coluna, NumeroNota()(i), expandido);
}

// Prints the rows of one return and breaks its pages. It walks the items twice, since "Folha 01 /
// 03" on the first page needs the number of pages before the rows are printed. It leaves that
// number in `i.paginas`, which Fim reads, so it has to run before the footer.
void Corpo(Impressao& i, const Forma& f)
{
    static const Bloco desconto{
        {0, 12, Item("DESCRICAO_PRODUTO", Primeiros(40))},
        {0, 120,
         Se([](const Impressao& i) { return i.I("VALOR_DESCONTO").AsFloat() > 0; },
            Item("VALOR_DESCONTO", MascaraDireita("#,0.00;0", 10)))},
    };
    TQuery& itens = i.origem.itens;
    int linhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        ++linhas;
    // Division rounded up: 13 rows give 1 page, 14 give 2, and no rows give 0, which Fim treats
    // like a single page.
    i.paginas = (linhas + LinhasPorPagina - 1) / LinhasPorPagina;
    int pagina = 0, naPagina = 0, transportada = 0;
    i.linha = f.inicio;
    // The running total and the pending carry are kept in the Impressao and not in this function,
    // so they are cleared here before the rows of a return.
    i.acumulado = 0;
    i.pendente = false;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linha;
        // The carried line waits until there is a total above zero, so `pendente` can stay set
        // over several rows. Once printed it takes a line of its own, and `transportada` lowers
        // the page's limit by one row from then on.
        if (i.pendente && i.acumulado > 0) {
            i.Imp(i.linha, 10, "DE TRANSPORTE .....  " + NumeroImpresso("###,##0.00", i.acumulado));
            transportada = 1;
            i.pendente = false;
            ++i.linha;
        }
        ++naPagina;
        // The order of the tests decides the kind of row: with a product code it is a product,
        // even if it has an observation too; without either it is a discount; the rest are
        // observations.
        if (!i.I("CODIGO_PRODUTO").IsNull())
            i.Imprime(f.produto);
        else if (i.I("OBSERVACAO").IsNull())
            i.Imprime(desconto);
        else {
            const QStringList pedacos = PedacosPorLinha(i.I("OBSERVACAO").AsString());
            for (qsizetype p = 0; p < pedacos.size(); ++p) {
                i.Imp(i.linha, 2, pedacos[p]);
                // Steps down between the pieces but not after the last one, as the top of the loop
                // already moves to the next row's line.
                if (p + 1 < pedacos.size())
                    ++i.linha;
            }
        }
        // Added before the break is tested, so the total carried includes the row just printed. It
        // runs over the whole return: 300.00 on the first page and 200.00 on the second carry
        // 500.00 to the third.
        i.acumulado += i.I("VALOR_TOTAL_PRODUTO").AsFloat();
        if (naPagina > LinhasPorPagina - transportada && linhas > LinhasPorPagina) {
            i.pendente = true;
            ++i.linha;
            i.Imp(i.linha, 28, "A TRANSPORTAR....    " + NumeroImpresso("##,###,##0.00", i.acumulado));
            // The closing fields belong to the page being left, so they print before Novapagina,
            // and the new page gets its header before its rows. `pagina` counts the pages closed,
            // so the first break prints "Folha 01".
            Continua(i, f, ++pagina, i.paginas);
            i.rd.Novapagina();
            i.Imprime(i.edicao.cabecalho);
            i.linha = f.reinicio;
            naPagina = 0;
        }
    }
}

// Closes the return's last page, where the sheet number equals the number of pages. A return of
// one page prints no "Folha".
void Fim(Impressao& i, const Forma& f)
{
    if (i.paginas > 1)
        i.Imp(f.folha.linha, f.folha.coluna,
              "Folha " + NumeroImpresso("00", i.paginas) + " / " + NumeroImpresso("00", i.paginas));
    ImprimeReferenciadas(i, 53, 57, 23);
    i.ImpF(f.numeroRodape.linha, f.numeroRodape.coluna, NumeroNota()(i), expandido);
}

/// DunmereCP's number: when the form is not controlled and the return takes a number that its marking records, one
/// more than the company's highest of series 6, read under the sequence's lock, which the return's transaction holds
/// until the marking commits.
double NumeroSerie6(const Impressao& i)
{
    // A setting without a value is no 0: the form counts as controlled.
    const Variant controla = LeConfiguracao("CONTROLA_FORMULARIO");
    // A return already printed or marked "I" keeps the number it has, so printing it again takes
    // no new one. The null test stands before AsInteger so that a missing setting is not read as a
    // number.
    if (i.impressa || i.N("SITUACAO_DEVOLUCAO").AsString() == "I" || controla.IsNull() || controla.AsInteger() != 0)
        return i.N("NOTA_ENTRADA").AsFloat();
    // The lock comes before the query: two stations reading the highest number at the same moment
    // would otherwise both get the same next one.
    ExecSQL(NotaSaida_sql::TravaSequencia);
    const Variant numero = SelectValue(sql::NumeroSerie6, {{"CODIGO_EMPRESA", i.N("CODIGO_EMPRESA").AsFloat()}});
    // A company without notes of the series starts it.
    return numero.IsNull() ? 1 : numero.AsFloat();
}

// Builds an edition from a form's positions; what the three forms share, such as the queries, the
// confirmation and the order of the blocks, is set here once. The lambdas copy `f`, because the
// editions are static and outlive the local Forma that two of the callers pass.
Edicao Dunmere(const Forma& f, bool numeraSerie6)
{
    const int a = f.abaixo;
    Bloco cabecalho = BlocoCabecalho(f.cabecalho);
    cabecalho.push_back({4, 144, NumeroNota(), expandido});
    Bloco totais = BlocoTotais({.base = {39 + a, 12},
                                .icms = {39 + a, 44},
                                .baseSubstituicao = {39 + a, 80},
                                .icmsSubstituicao = {39 + a, 110},
                                .produtos = {39 + a, 138},
                                .frete = {41 + a, 12},
                                .seguro = {41 + a, 44},
                                .despesas = {41 + a, 80},
                                .ipi = {41 + a, 110},
                                .total = {41 + a, 138},
                                .substituicao = false});
    Bloco transporte{
        {44 + a, f.transporte1[0], Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
        {44 + a, f.transporte1[1], Nota("TIPO_FRETE")},
        {44 + a, f.transporte1[2], Nota("PLACA_VEICULO"), comp12},
        {44 + a, 128, Nota("CGC_TRANSPORTADORA")},
        {46 + a, f.transporte2[0], Nota("ENDERECO_TRANSPORTADORA")},
        {46 + a, f.transporte2[1], Nota("CIDADE_TRANSPORTADORA")},
        {46 + a, f.transporte2[2], Nota("UF_TRANSPORTADORA")},
        {46 + a, 128, Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {48 + a, 12, Nota("QUANTIDADE_VOLUMES")},
        {48 + a, f.volumes[0], Nota("ESPECIE_VOLUMES")},
        {48 + a, f.volumes[1], Texto("DUNMERE")},
    };
    if (f.pesos) {
        const Formato peso = [](const TField& c) { return AlinhaDireita(NumeroImpresso("#,##0.000", c.AsFloat()), 9); };
        transporte.push_back({48 + a, 96, Nota("PESO_BRUTO", peso)});
        transporte.push_back({48 + a, 118, Nota("PESO_LIQUIDO", peso)});
    }
    // The three item queries are joined into one set, and ORDER BY goes by column position over
    // the whole union. They must keep the same columns in the same order: a column inserted before
    // the 24th in all three would change the sorting without an error.
    return Devolucoes({
                          .geometria = {66, 96, Seis, S20cpp},
                          .trabalho = Trabalho::PorExecucao,
                          .confirmacao = Confirmacao::DialogoImpressao,
                          .sqlItens = QString(sql::ProdutosDevolvidos) + "\nUNION ALL\n" + sql::DescontosDevolvidos +
                                      "\nUNION ALL\n" + sql::ObservacoesDevolvidas + "\n ORDER BY 11, 1, 24",
                          .numeracao = numeraSerie6 ? Numeracao::Propria : Numeracao::Armazenada,
                          .numeroProprio = NumeroSerie6,
                          .cabecalho = cabecalho,
                          .itens = [f](Impressao& i) { Corpo(i, f); },
                          .totais = totais,
                          .transporte = transporte,
                          .rodape = [f](Impressao& i) { Fim(i, f); },
                      },
                      Situacao::DaNotaEntrada);
}

// The product row, with its columns in `c` in the order of the fields below, except that `c[2]` is
// the weight's; a 0 there leaves the weight out. `aliquota` is the mask of the ICMS rate.
Bloco Produto(std::array<int, 9> c, const QString& aliquota)
{
    Bloco b{
        {0, c[0], Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
        {0, c[1], Item("DESCRICAO_PRODUTO", Primeiros(40))},
        {0, c[3], Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, c[4], Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {0, c[5], Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
        {0, c[6], Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
        {0, c[7], Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 10))},
        {0, c[8], Item("ALIQUOTA_ICMS", Mascara(aliquota))},
    };
    if (c[2] > 0)
        b.push_back({0, c[2], Item("PESO", MascaraDireita("#,###,###.000", 12))});
    return b;
}

// The other two forms start as copies of this one and replace what differs, so a position changed
// here also moves theirs unless they set it. The CP form, for one, keeps these `anulados` and
// prints them 3 lines lower.
const Forma FormaDunmere{
    .cabecalho = {.marca = {4, 123},
                  .natureza = {9, 2},
                  .codigoNatureza = {9, 49},
                  .cliente = {12, 2},
                  .documento = {12, 104},
                  .emissao = {12, 148},
                  .endereco = {14, 4},
                  .bairro = {14, 90},
                  .cep = {14, 124},
                  .entrada = {14, 148},
                  .cidade = {16, 4},
                  .fone = {16, 66},
                  .uf = {16, 95},
                  .inscricao = {16, 106},
                  .fonteNatureza = comp17},
    .produto = Produto({2, 12, 55, 75, 81, 87, 100, 120, 136}, "#0.0"),
    .inicio = 19,
    .reinicio = 20,
    .abaixo = 0,
    .autorizacao = {36, 12},
    .folha = {56, 2},
    .numeroRodape = {62, 144},
    .transporte1 = {2, 98, 102},
    .transporte2 = {2, 82, 120},
    .volumes = {20, 50},
    .pesos = true,
    .anulados = {{44, 2, 16},
                 {44, 98, 2},
                 {44, 102, 8},
                 {44, 128, 8},
                 {46, 2, 16},
                 {46, 82, 16},
                 {46, 120, 3},
                 {46, 128, 9},
                 {48, 12, 3},
                 {48, 20, 5},
                 {48, 116, 7},
                 {48, 142, 7}},
};

const Edicao& EdicaoDunmere()
{
    static const Edicao edicao = [] {
        Edicao e = Dunmere(FormaDunmere, false);
        // Set here and not in Dunmere(), which also builds company 6's form: there the plant's
        // form would hand its own run to itself again.
        e.despachoEmpresa = {{6, ImprimeNotaDevolucaoDunmereEmpresa6}};
        e.empresaDespacho = [](TComponent& dono) { return Variant(EmpresaDaDevolucaoAtual(dono)); };
        e.etiqueta = "/*PRG#6214*/";
        return e;
    }();
    return edicao;
}

const Edicao& EdicaoEmpresa6()
{
    static const Edicao edicao = [] {
        Forma f = FormaDunmere;
        f.cabecalho.marca = {4, 108};
        f.cabecalho.natureza = {9, 5};
        f.cabecalho.codigoNatureza = {9, 50};
        f.cabecalho.cliente = {12, 5};
        f.cabecalho.documento = {12, 105};
        f.cabecalho.endereco = {14, 5};
        f.cabecalho.cidade = {16, 5};
        f.cabecalho.uf = {16, 96};
        // The 0 drops the weight column. The two IPI columns have to be added after this
        // assignment, which replaces the whole block.
        f.produto = Produto({6, 22, 0, 67, 75, 82, 97, 112, 135}, "#0");
        f.produto.push_back({0, 142, Item("ALIQUOTA_IPI", Mascara("#0"))});
        f.produto.push_back({0, 150, Item("VALOR_IPI", Mascara(Moeda))});
        f.reinicio = 19;
        f.autorizacao = {37, 12};
        f.folha = {56, 3};
        f.numeroRodape = {62, 142};
        f.transporte1 = {4, 100, 104};
        f.transporte2 = {4, 84, 122};
        f.volumes = {21, 52};
        f.pesos = false;
        f.anulados = {{44, 4, 16},  {44, 100, 2}, {44, 104, 8}, {44, 128, 8}, {46, 4, 16},  {46, 84, 16},
                      {46, 122, 3}, {46, 128, 9}, {48, 12, 3},  {48, 22, 5},  {48, 118, 7}, {48, 144, 7}};
        return Dunmere(f, false);
    }();
    return edicao;
}

const Edicao& EdicaoDunmereCP()
{
    static const Edicao edicao = [] {
        Forma f = FormaDunmere;
        f.cabecalho.marca = {8, 102};
        f.cabecalho.natureza = {14, 2};
        f.cabecalho.codigoNatureza = {14, 49};
        f.cabecalho.cliente = {17, 2};
        f.cabecalho.documento = {17, 104};
        f.cabecalho.emissao = {17, 148};
        f.cabecalho.endereco = {19, 4};
        f.cabecalho.bairro = {19, 79};
        f.cabecalho.cep = {19, 124};
        f.cabecalho.entrada = {19, 148};
        f.cabecalho.cidade = {21, 4};
        f.cabecalho.fone = {21, 66};
        f.cabecalho.uf = {21, 95};
        f.cabecalho.inscricao = {21, 106};
        f.produto = Produto({2, 12, 72, 88, 94, 99, 119, 145, 156}, "#0.0");
        f.inicio = 24;
        f.reinicio = 21;
        f.abaixo = 3;
        f.autorizacao = {39, 12};
        f.folha = {52, 2};
        f.numeroRodape = {63, 144};
        f.pesos = false;
        Edicao e = Dunmere(f, true);
        // Dunmere() gives the three forms one geometry, so the CP form's width is replaced
        // afterwards; its ICMS rate starts as far right as column 156.
        e.geometria.colunas = 166;
        return e;
    }();
    return edicao;
}

} // namespace
} // namespace nota_saida::devolucao

void ImprimeNotaDevolucaoDunmere(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::EdicaoDunmere());
}

// Also the target of the Dunmere edition's dispatch for company 6, so its signature has to stay
// the one `despachoEmpresa` takes.
void ImprimeNotaDevolucaoDunmereEmpresa6(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::EdicaoEmpresa6());
}

void ImprimeNotaDevolucaoDunmereCP(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::EdicaoDunmereCP());
}
