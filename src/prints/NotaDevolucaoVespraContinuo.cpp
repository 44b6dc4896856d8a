// The Vespra edition's return invoices on the continuous forms of the Calder and Tuvell plants: one routine with two
// sets of places. A return's rows go on over pages, each with the header, the total of its products carried from
// one to the next, and the totals of the closing fields voided on every page but the last; the last row moves on with
// the observation when the observation would not fit below it. Runs of companies 4 and 5 go to their plants' forms.
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaDevolucao.sql.h"

namespace nota_saida::devolucao {
namespace {

using sql = NotaDevolucao_sql;

/// What the two forms place differently.
struct Forma {
    // Printed on the first page by ImprimeNota, before the body, and on every later page by
    // ImprimeCabecalhoNota.
    Cabecalho cabecalho;
    // Places where the invoice number prints in the expandido font. One number may stand in
    // several places of the same page.
    std::vector<Lugar> numeros;
    // An extra place for the number without a font of its own. Continuo adds it only when its line
    // is above 0, so a form that has no such place leaves it out, as Calder does.
    Lugar numeroSemEstilo;
    Itens itens;
    int linhasPorPagina;
    int inicio; ///< the line above the first row of every page
    Rodape rodape;
    // Line of the heading over the referenced invoices; the invoices themselves start one line
    // below it.
    int primeiraReferenciada;
    // Void marks for the closing fields. They are listed apart from rodape, so moving a closing
    // field means changing both.
    Bloco anulados;
};

/// The state of the return's carry-forward.
struct Transporte {
    // Only borrowed: the form must outlive the state, which lives for one call of Corpo.
    const Forma& forma;
    int noTotal = 0; ///< the return's rows
    // Lines that the return's closing observation will take below the last row; 0 when it is
    // blank.
    int linhasObservacao = 0;
    // Lines taken on the current page, counting the one about to be printed and, on a continued
    // page, the line that brings the total forward.
    int naPagina = 0;
    int ate = 0;
};

// Serves the continued pages only. The header has fixed lines, so the running line must be set
// back here or the rows would go on from the foot of the page before.
void ImprimeCabecalhoNota(Impressao& i, const Forma& f)
{
    i.Imprime(i.edicao.cabecalho);
    i.linha = f.inicio;
}

/// Voids the closing fields of a page that the return leaves.
void AnulaTotaisNota(Impressao& i, const Forma& f)
{
    // These marks have lines of their own and do not move the running line. The real totals come
    // from ImprimeNota after the body, and so fall on the page that is current then, the last one.
    i.Imprime(f.anulados);
}

/// Before a row and before every further line of an observation: a full page, or a last row whose observation would
/// not fit below it, carries the total over to a new page.
void ImprimeTransporteNota(Impressao& i, Transporte& t)
{
    const int capacidade = t.forma.linhasPorPagina;
    // The line about to be printed is already counted. With an observation of 3 lines on Calder's
    // 24, a last row that is the 21st line of its page stays (21 + 3 = 24), while one that would
    // be the 22nd moves (22 + 3 = 25).
    if (t.naPagina <= capacidade && (t.ate != t.noTotal || t.naPagina + t.linhasObservacao <= capacidade))
        return;
    // The caller has already advanced the line, so this takes the place of the row that moves on.
    // The total covers the rows printed so far, since a row adds its value only after it is
    // printed.
    i.Imp(i.linha, 10, "A TRANSPORTAR....           " + NumeroImpresso("##,###,##0.00", i.acumulado));
    AnulaTotaisNota(i, t.forma);
    // Whatever belongs to the page being left must be printed before this call.
    i.rd.Novapagina();
    ++i.pagina;
    ImprimeCabecalhoNota(i, t.forma);
    ++i.linha;
    i.Imp(i.linha, 10, "DE TRANSPORTE....           " + NumeroImpresso("##,###,##0.00", i.acumulado));
    // The line brought forward and the row that moved here are both counted, so a continued page
    // of Calder's form holds 23 rows instead of 24.
    t.naPagina = 2;
    // Leaves the running line where the caller prints the row that caused the change of page.
    ++i.linha;
}

// Goes through the rows twice: first to count them, since the last one must be known before it is
// printed, then to print them. The closing observation follows on the same page, in the room kept
// for it.
void Corpo(Impressao& i, const Forma& f)
{
    TQuery& itens = i.origem.itens;
    Transporte t{f};
    for (itens.First(); !itens.Eof(); itens.Next())
        ++t.noTotal;
    // Trimmed so that blanks at the end reserve no lines. The loop at the end cuts this same text,
    // so the lines reserved and the lines printed agree.
    const QString observacao = TextoEmUmaLinha(i.N("OBSERVACOES").AsString()).trimmed();
    // Division rounded up: with a width of 141, no characters give 0 lines, 141 give 1, 142 give 2
    // and 300 give 3.
    t.linhasObservacao =
        static_cast<int>((observacao.size() + f.itens.larguraObservacoes - 1) / f.itens.larguraObservacoes);
    // The total is carried within one return only; without this, a second return in the same run
    // would start from the total of the first.
    i.acumulado = 0;
    static const auto produto = [](const Itens& c) {
        return Bloco{
            {0, c.codigo, Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
            {0, c.descricao, Item("DESCRICAO_PRODUTO", Primeiros(40))},
            {0, c.quantidade, Item("QUANTIDADE", MascaraDireita("00#.###", 8))},
            {0, c.classificacao, Item("CLASSIFICACAO_FISCAL", Primeiros(5))},
            {0, c.situacao, Item("CODIGO_SITUACAO_TRIBUTARIA")},
            {0, c.unidade, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
            {0, c.peso, Item("PESO", MascaraDireita("#,###,###.000", 10))},
            {0, c.unitario, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
            {0, c.total, Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 10))},
            {0, c.aliquota, Item("ALIQUOTA_ICMS", Mascara("#0.0"))},
        };
    };
    // Built once for all rows: each field holds a function that reads the current row only when it
    // is printed.
    const Bloco linhaProduto = produto(f.itens);
    // For a row with neither product nor observation. A discount of zero or less yields an empty
    // text, which Imprime skips, so only the description appears.
    const Bloco desconto{
        {0, f.itens.descricaoDesconto, Item("DESCRICAO_PRODUTO", Primeiros(40))},
        {0, f.itens.desconto,
         Se([](const Impressao& i) { return i.I("VALOR_DESCONTO").AsFloat() > 0; },
            Item("VALOR_DESCONTO", MascaraDireita("#,0.00;0", 10)))},
    };
    // The count left the query at its end, so it must be rewound.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // Line and counters advance before the check, which relies on the row about to be printed
        // being counted already.
        ++i.linha;
        ++t.ate;
        ++t.naPagina;
        ImprimeTransporteNota(i, t);
        if (!i.I("CODIGO_PRODUTO").IsNull()) {
            i.Imprime(linhaProduto);
            // Added after printing, so that a change of page at the next row carries this one too.
            // Discount and observation rows add nothing.
            i.acumulado += i.I("VALOR_TOTAL_PRODUTO").AsFloat();
        } else if (i.I("OBSERVACAO").IsNull()) {
            i.Imprime(desconto);
        } else {
            // Cut at the carriage returns: each piece but the last keeps its own at the end, and a
            // text without any comes back as one piece.
            const QStringList pedacos = PedacosPorLinha(i.I("OBSERVACAO").AsString());
            for (qsizetype p = 0; p < pedacos.size(); ++p) {
                // The first piece uses the line already counted for its row; each further piece
                // takes one more and may itself fall on a new page.
                if (p > 0) {
                    ++t.ate;
                    ++t.naPagina;
                    ImprimeTransporteNota(i, t);
                }
                i.Imp(i.linha, f.itens.colunaTextoLinhas, pedacos[p]);
                // Advances only between pieces. After the last one the line stays, because the
                // next row advances it by itself.
                if (p + 1 < pedacos.size() && pedacos[p].endsWith('\r'))
                    ++i.linha;
            }
        }
    }
    // A return without rows prints no observation either, as no row has reserved room for it.
    if (t.noTotal == 0)
        return;
    // There is no page check here: the last row has already moved on if these lines would not fit.
    // A text of 300 characters is cut at 0, 141 and 282, and the loop ends when nothing but blanks
    // is left.
    for (qsizetype inicio = 0; !observacao.mid(inicio).trimmed().isEmpty(); inicio += f.itens.larguraObservacoes) {
        ++i.linha;
        i.Imp(i.linha, f.itens.colunaObservacoes, observacao.mid(inicio, f.itens.larguraObservacoes));
    }
}

// Lists the outgoing invoices that the return refers to. It runs as the edition's footer, after
// the totals, and so on the return's last page.
void Referenciadas(Impressao& i, const Forma& f)
{
    auto notas = CriaQuery(Etiquetada(sql::Referenciadas, i.edicao.etiqueta),
                           {{"ID_DEVOLUCAO_CLIENTE", i.N("ID_DEVOLUCAO_CLIENTE").AsFloat()}});
    // Without referenced invoices the heading is left out too.
    if (notas.IsEmpty())
        return;
    i.Imp(f.primeiraReferenciada, f.rodape.transportadora.coluna, "ENTRADA DEVOLUCAO REFERENTE A:");
    for (int linha = f.primeiraReferenciada + 1; linha <= 77 && !notas.Eof(); ++linha, notas.Next())
        i.Imp(linha, f.rodape.transportadora.coluna,
              "NOTA FISCAL Nro. " + notas["NOTA_SAIDA"].AsString() +
                  " EMITIDA EM: " + notas["DATA_EMISSAO"].AsString());
}

// Each mark brings its own text, as the fields differ in width: a single asterisk for the freight
// type, two for the state.
Bloco Anulados(std::initializer_list<std::tuple<int, int, QString>> marcas)
{
    Bloco b;
    for (const auto& [linha, coluna, texto] : marcas)
        b.push_back({linha, coluna, Texto(texto)});
    return b;
}

// Turns a form's places into an edition. The functions for rows and footer capture the form by
// value, because the argument is a temporary of Calder or Tuvell that is gone by the time anything
// is printed; a captured reference would dangle.
Edicao Continuo(const Forma& f)
{
    Bloco cabecalho = BlocoCabecalho(f.cabecalho);
    for (Lugar numero : f.numeros)
        cabecalho.push_back({numero.linha, numero.coluna, NumeroNota(), expandido});
    if (f.numeroSemEstilo.linha > 0)
        cabecalho.push_back({f.numeroSemEstilo.linha, f.numeroSemEstilo.coluna, NumeroNota()});
    // All returns of a run share one job, with a new page between them. The number printed is the
    // one stored with the return, and none is drawn from the sequence.
    return Devolucoes(
        {
            .geometria = {88, 165, Oito, S20cpp},
            .trabalho = Trabalho::PorExecucao,
            .sqlItens = ItensDevolucao("12, 2"),
            .despachoEmpresa = {{4, ImprimeNotaDevolucaoVespraQuarnby}, {5, ImprimeNotaDevolucaoVespraSelwyn}},
            .empresaDespacho = [](TComponent& dono) { return Variant(EmpresaOuAviso(dono)); },
            .etiqueta = "/*PRG #7956*/",
            .numeracao = Numeracao::Armazenada,
            .cabecalho = cabecalho,
            .itens =
                [f](Impressao& i) {
                    // The first page's header is already printed when the body starts, so only the
                    // running line is set here.
                    i.linha = f.inicio;
                    Corpo(i, f);
                },
            .totais = BlocoTotais(f.rodape),
            .transporte = BlocoTransporte(f.rodape),
            .rodape = [f](Impressao& i) { Referenciadas(i, f); },
        },
        Situacao::DaDevolucao);
}

// The totals take two lines that share their columns except for the first: the freight has its
// own, 19 on Calder's form against 18 for the base above it. The carrier takes the given line and
// the second one below it, 60 and 62 for Calder, each with its own four columns.
Rodape RodapeContinuo(std::array<int, 2> totais, std::array<int, 5> colunas, int segundaFrete, int transportadora,
                      std::array<int, 4> linha1, std::array<int, 4> linha2, int volumes, std::array<int, 4> v)
{
    return {.base = {totais[0], colunas[0]},
            .icms = {totais[0], colunas[1]},
            .baseSubstituicao = {totais[0], colunas[2]},
            .icmsSubstituicao = {totais[0], colunas[3]},
            .produtos = {totais[0], colunas[4]},
            .frete = {totais[1], segundaFrete},
            .seguro = {totais[1], colunas[1]},
            .despesas = {totais[1], colunas[2]},
            .ipi = {totais[1], colunas[3]},
            .total = {totais[1], colunas[4]},
            .transportadora = {transportadora, linha1[0]},
            .tipoFrete = {transportadora, linha1[1]},
            .placa = {transportadora, linha1[2]},
            .documento = {transportadora, linha1[3]},
            .endereco = {transportadora + 2, linha2[0]},
            .cidade = {transportadora + 2, linha2[1]},
            .uf = {transportadora + 2, linha2[2]},
            .inscricao = {transportadora + 2, linha2[3]},
            .volumes = {volumes, v[0]},
            .especie = {volumes, v[1]},
            .bruto = {volumes, v[2]},
            .liquido = {volumes, v[3]}};
}

// Built at the first call and kept until the program ends, so the reference returned stays valid
// throughout a run. The named fields must stay in the order in which Forma declares them, or the
// code does not compile.
const Edicao& Calder()
{
    static const Edicao edicao = Continuo({
        .cabecalho = {.marca = {3, 112},
                      .natureza = {9, 2},
                      .codigoNatureza = {9, 48},
                      .cliente = {13, 3},
                      .documento = {13, 104},
                      .emissao = {13, 150},
                      .endereco = {16, 3},
                      .bairro = {16, 90},
                      .cep = {16, 119},
                      .entrada = {16, 150},
                      .cidade = {19, 3},
                      .fone = {19, 66},
                      .uf = {19, 95},
                      .inscricao = {19, 103},
                      .hora = {19, 150},
                      .fonteNatureza = comp20},
        .numeros = {{1, 147}, {81, 147}},
        .itens = {.codigo = 1,
                  .descricao = 10,
                  .quantidade = 53,
                  .classificacao = 64,
                  .situacao = 70,
                  .unidade = 75,
                  .peso = 79,
                  .unitario = 88,
                  .total = 110,
                  .aliquota = 132,
                  .descricaoDesconto = 10,
                  .desconto = 135,
                  .colunaTextoLinhas = 8,
                  .inicio = 27,
                  .colunaObservacoes = 10,
                  .larguraObservacoes = 141},
        .linhasPorPagina = 24,
        .inicio = 27,
        .rodape = RodapeContinuo({53, 56}, {18, 45, 80, 110, 145}, 19, 60, {3, 92, 98, 133}, {3, 80, 119, 133}, 65,
                                 {11, 23, 117, 145}),
        .primeiraReferenciada = 68,
        .anulados = Anulados({{53, 18, "********"},  {53, 45, "********"},  {53, 80, "********"}, {53, 110, "********"},
                              {53, 145, "********"}, {56, 19, "********"},  {56, 45, "********"}, {56, 80, "********"},
                              {56, 110, "********"}, {56, 145, "********"}, {60, 2, "********"},  {60, 92, "*"},
                              {60, 98, "********"},  {60, 133, "********"}, {62, 3, "********"},  {62, 80, "********"},
                              {62, 119, "**"},       {62, 133, "********"}, {65, 5, "********"},  {65, 23, "********"},
                              {65, 117, "********"}, {65, 145, "********"}}),
    });
    return edicao;
}

const Edicao& Tuvell()
{
    static const Edicao edicao = Continuo({
        .cabecalho = {.marca = {2, 115},
                      .natureza = {9, 3},
                      .codigoNatureza = {9, 55},
                      .cliente = {12, 3},
                      .documento = {12, 104},
                      .emissao = {12, 150},
                      .endereco = {14, 3},
                      .bairro = {14, 90},
                      .cep = {14, 119},
                      .entrada = {14, 150},
                      .cidade = {16, 3},
                      .fone = {16, 64},
                      .uf = {16, 93},
                      .inscricao = {16, 103},
                      .hora = {16, 150},
                      .fonteNatureza = comp17},
        .numeros = {{3, 147}, {83, 147}},
        .numeroSemEstilo = {69, 108},
        .itens = {.codigo = 2,
                  .descricao = 14,
                  .quantidade = 61,
                  .classificacao = 71,
                  .situacao = 79,
                  .unidade = 89,
                  .peso = 100,
                  .unitario = 120,
                  .total = 140,
                  .aliquota = 153,
                  .descricaoDesconto = 14,
                  .desconto = 135,
                  .colunaTextoLinhas = 8,
                  .inicio = 26,
                  .colunaObservacoes = 11,
                  .larguraObservacoes = 141},
        .linhasPorPagina = 25,
        .inicio = 26,
        .rodape = RodapeContinuo({52, 54}, {19, 50, 85, 115, 145}, 19, 58, {3, 99, 107, 133}, {3, 96, 126, 133}, 62,
                                 {11, 23, 125, 149}),
        .primeiraReferenciada = 64,
        .anulados = Anulados({{52, 19, "********"},  {52, 50, "********"},  {52, 85, "********"}, {52, 115, "********"},
                              {52, 145, "********"}, {54, 19, "********"},  {54, 50, "********"}, {54, 85, "********"},
                              {54, 115, "********"}, {54, 145, "********"}, {58, 3, "********"},  {58, 99, "*"},
                              {58, 107, "********"}, {58, 133, "********"}, {60, 3, "********"},  {60, 96, "********"},
                              {60, 126, "**"},       {60, 133, "********"}, {62, 11, "*****"},    {62, 23, "*****"},
                              {62, 125, "********"}, {62, 149, "********"}}),
    });
    return edicao;
}

} // namespace
} // namespace nota_saida::devolucao

// When the run belongs to company 4 or 5, the other layout prints it and the call then ends in
// Abort, so control does not come back here normally.
void ImprimeNotaDevolucaoVespraCalder(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Calder());
}

// Differs from the Calder entry only in the edition it passes; the choice by company and its Abort
// apply here as well.
void ImprimeNotaDevolucaoVespraTuvell(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Tuvell());
}
