// The Mirbach and TillerNorte editions' return invoices: one page a return, confirmed in the returns screen's print
// dialog, with the return's own observation and the entry note's entries of other ICMS taxation in the footer. A
// return whose entry note is not printed takes, when the form is not controlled, the company's next number under the
// sequence's lock, held until the return is marked. The form holds so many products and taxation entries: a return
// with more stops the run before it takes a number.
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaDevolucao.sql.h"

namespace nota_saida::devolucao {
namespace {

using sql = NotaDevolucao_sql;

/// What the two forms place differently.
struct Forma {
    // Both numbers print in expandido, numero with the header block and segundoNumero after the
    // taxation entries. They have their own places here because ComTributacao adds the header one
    // with NumeroNota("0"); both forms leave numero out of their Cabecalho.
    Lugar numero, segundoNumero;
    Cabecalho cabecalho;
    Bloco produto;
    // linhasItens counts from primeiroItem on, so the last row can reach primeiroItem +
    // linhasItens - 1, which has to stay above observacao. On Mirbach's form that is 28 + 13 - 1 =
    // 40, with the observation on 41. Move the three values together.
    int primeiroItem, linhasItens;
    Lugar observacao;
    Rodape rodape;
    // Kept beside rodape, not in it: both forms leave the volumes and weight places of their
    // Rodape unset, and ComTributacao adds these three to the transport block itself.
    Lugar quantidadeVolumes, bruto, liquido;
    Lugar tributacao; ///< the heading; the entries follow a line each
    int linhasTributacao;
};

// Opens a new query at each call, so the count in CabeNaFolha does not use up the rows that
// Tributacoes prints later. Because both go through here, what is counted and what is printed come
// from the same filter.
TOpenQuery Tributacao(const Impressao& i)
{
    return CriaQuery(sql::TributacaoOutras, {{"SEQUENCIAL_NOTA_ENTRADA", i.N("SEQUENCIAL_NOTA_ENTRADA").AsFloat()}});
}

// Counts by walking the query to its end, so the query passed in is spent afterwards. A result
// without rows gives 0.
qint64 Linhas(TOpenQuery consulta)
{
    qint64 linhas = 0;
    for (auto& linha [[maybe_unused]] : consulta)
        ++linhas;
    return linhas;
}

// Runs as the edition's antesDoNumero step, so a return that does not fit leaves before a number
// is taken for it. The products are counted through a separate query on the edition's sqlItens,
// not through i.origem.itens, which Itens walks later.
void CabeNaFolha(Impressao& i, const Forma& f)
{
    // The limits are inclusive: with linhasItens at 13, 13 rows pass and 14 stop the run. The
    // taxation query is opened only when the products fit, since || skips its right side
    // otherwise.
    if (Linhas(CriaQuery(i.edicao.sqlItens, {{"ID_DEVOLUCAO_CLIENTE", i.N("ID_DEVOLUCAO_CLIENTE").AsFloat()}})) >
            f.linhasItens ||
        Linhas(Tributacao(i)) > f.linhasTributacao) {
        Inform(i.edicao.paginacao.mensagem);
        Abort();
    }
}

void Itens(Impressao& i, const Forma& f)
{
    i.linha = f.primeiroItem;
    TQuery& itens = i.origem.itens;
    for (itens.First(); !itens.Eof(); itens.Next(), ++i.linha)
        i.Imprime(f.produto);

    // Up to 120 characters on one line; a longer one in 150 and at most 300 more.
    const QString observacao = TextoEmUmaLinha(i.N("OBSERVACAO").AsString());
    // The observation has a fixed place and does not follow the last row, so it prints on the same
    // line for a return with one product or with the full number.
    const auto [linha, coluna] = f.observacao;
    if (observacao.size() <= 120) {
        i.Imp(linha, coluna, observacao);
    } else {
        // The second piece starts at index 150, where the first ended. With 200 characters, 150 go
        // on the first line and 50 on the next; with 130, the first line takes the whole text and
        // the second is empty. Text past character 450 is not printed. Both forms need the line
        // below observacao free.
        i.Imp(linha, coluna, observacao.left(150));
        i.Imp(linha + 1, coluna, observacao.mid(150, 300));
    }
}

// Works as the edition's rodape step. Columns are offsets from the heading's own column, so the
// table moves as one when f.tributacao changes. The offsets match the heading text: "Base Calculo"
// starts at its character 9 and "ICMS" at 22, so a changed heading needs changed offsets.
void Tributacoes(Impressao& i, const Forma& f)
{
    const auto [linha, c] = f.tributacao;
    i.Imp(linha, c, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    int l = linha + 1;
    for (TDataSet& entrada : Tributacao(i)) {
        i.Imp(l, c, AlinhaDireita(entrada["CODIGO_NATUREZA_OPERACAO"].AsString(), 7));
        i.Imp(l, c + 9, AlinhaDireita(NumeroImpresso("#,###,##0.00", entrada["BASE_CALCULO"].AsFloat()), 12));
        i.Imp(l, c + 22, AlinhaEsquerda(entrada["OBSERVACAO"].AsString(), 22));
        i.Imp(l, c + 47, AlinhaDireita(NumeroImpresso("#,###,##0.00", entrada["IMPOSTO_CREDITADO"].AsFloat()), 12));
        i.Imp(l, c + 64, NumeroImpresso("##0.00", entrada["ALIQUOTA"].AsFloat()));
        ++l;
    }
    // Printed at a fixed place even when there are no entries. The limit checked in CabeNaFolha is
    // what keeps the last entry above this line.
    i.ImpF(f.segundoNumero.linha, f.segundoNumero.coluna, NumeroNota("0")(i), expandido);
}

// Builds what the two forms share. Lines and columns stay 0 here, and the caller must set both
// before handing the edition out.
Edicao ComTributacao(const Forma& f, bool previa)
{
    Bloco transporte = BlocoTransporte(f.rodape);
    // The form's volumes box is not kept: it always shows 0.
    transporte.push_back({f.quantidadeVolumes.linha, f.quantidadeVolumes.coluna, Texto("0")});
    transporte.push_back({f.bruto.linha, f.bruto.coluna, Nota("PESO_BRUTO", Mascara("###.000"))});
    transporte.push_back({f.liquido.linha, f.liquido.coluna, Nota("PESO_LIQUIDO", Mascara("###.000"))});
    // The number joins the header block as a further entry, in expandido, because the Cabecalho of
    // these forms carries no place for it.
    Bloco cabecalho = BlocoCabecalho(f.cabecalho);
    cabecalho.push_back({f.numero.linha, f.numero.coluna, NumeroNota("0"), expandido});
    // The three lambdas capture f by value on purpose: the callers pass a temporary Forma that is
    // gone once this function returns, while the edition lives on in a static. Capturing by
    // reference would leave them reading a dead object.
    return Devolucoes({
                          .geometria = {.linhas = 0, .colunas = 0, .lpp = Seis, .fonte = S20cpp, .previa = previa},
                          .trabalho = Trabalho::PorExecucao,
                          .confirmacao = Confirmacao::DialogoImpressao,
                          .sqlItens = ProdutosDevolvidos("ID_DEVOLUCAO_CLIENTE_ITEM, DESCRICAO_PRODUTO"),
                          .numeraCom = 0,
                          .numeracao = Numeracao::Sequencia,
                          .antesDoNumero = [f](Impressao& i) { CabeNaFolha(i, f); },
                          .cabecalho = cabecalho,
                          .itens = [f](Impressao& i) { Itens(i, f); },
                          .totais = BlocoTotais(f.rodape),
                          .transporte = transporte,
                          .rodape = [f](Impressao& i) { Tributacoes(i, f); },
                      },
                      Situacao::DaNotaEntrada);
}

const Edicao& Mirbach()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lambda lets the edition be completed while still mutable, before it becomes
    // const.
    static const Edicao edicao = [] {
        Edicao e = ComTributacao(
            {
                .numero = {7, 144},
                .segundoNumero = {68, 107},
                .cabecalho = {.marca = {8, 119},
                              .natureza = {14, 8},
                              .codigoNatureza = {14, 52},
                              .cliente = {17, 9},
                              .documento = {17, 115},
                              .emissao = {17, 150},
                              .endereco = {19, 9},
                              .bairro = {19, 89},
                              .cep = {19, 128},
                              .entrada = {19, 150},
                              .cidade = {21, 9},
                              .fone = {21, 70},
                              .uf = {21, 98},
                              .inscricao = {21, 120}},
                .produto = {{0, 18, Item("DESCRICAO_PRODUTO", Primeiros(53))},
                            {0, 70, Item("PESO", MascaraDireita("#,###,###.000", 12))},
                            {0, 91, Item("CODIGO_SITUACAO_TRIBUTARIA")},
                            {0, 97, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
                            {0, 100, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
                            {0, 108, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
                            {0, 135, Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 10))},
                            {0, 156, Item("ALIQUOTA_ICMS", Mascara("##0.00"))}},
                .primeiroItem = 28,
                .linhasItens = 13,
                .observacao = {41, 9},
                .rodape = {.base = {45, 26},
                           .icms = {45, 60},
                           .baseSubstituicao = {45, 90},
                           .icmsSubstituicao = {45, 120},
                           .produtos = {45, 148},
                           .frete = {47, 26},
                           .seguro = {47, 60},
                           .despesas = {47, 90},
                           .ipi = {47, 120},
                           .total = {47, 148},
                           .transportadora = {50, 9},
                           .tipoFrete = {50, 92},
                           .placa = {50, 103},
                           .documento = {50, 138},
                           .endereco = {52, 9},
                           .cidade = {52, 79},
                           .uf = {52, 122},
                           .inscricao = {52, 138},
                           .especie = {54, 34}},
                .quantidadeVolumes = {54, 20},
                .bruto = {54, 130},
                .liquido = {54, 152},
                .tributacao = {57, 10},
                .linhasTributacao = 10,
            },
            true);
        e.geometria.linhas = 72;
        e.geometria.colunas = 170;
        return e;
    }();
    return edicao;
}

// Rows fit on lines 22 to 35 and taxation entries on lines 53 to 60, before the observation and the foot number.
const Edicao& TillerNorte()
{
    static const Edicao edicao = [] {
        Edicao e = ComTributacao(
            {
                .numero = {2, 145},
                .segundoNumero = {61, 142},
                .cabecalho = {.marca = {2, 101},
                              .natureza = {7, 2},
                              .codigoNatureza = {7, 51},
                              .cliente = {10, 2},
                              .documento = {10, 110},
                              .emissao = {10, 145},
                              .endereco = {12, 2},
                              .bairro = {12, 90},
                              .cep = {12, 123},
                              .entrada = {12, 145},
                              .cidade = {14, 2},
                              .fone = {14, 64},
                              .uf = {14, 94},
                              .inscricao = {14, 110},
                              .fonteNatureza = comp17},
                .produto = {{0, 2, Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
                            {0, 11, Item("DESCRICAO_PRODUTO", Primeiros(53))},
                            {0, 86, Item("CODIGO_SITUACAO_TRIBUTARIA")},
                            {0, 91, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
                            {0, 97, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
                            {0, 105, Item("PESO", MascaraDireita("#,###,###.000", 12))},
                            {0, 117, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
                            {0, 138, Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 10))},
                            {0, 157, Item("ALIQUOTA_ICMS", Mascara("#0.0"))}},
                .primeiroItem = 22,
                .linhasItens = 14,
                .observacao = {36, 11},
                .rodape = {.base = {40, 12},
                           .icms = {40, 44},
                           .baseSubstituicao = {40, 80},
                           .icmsSubstituicao = {40, 110},
                           .produtos = {40, 138},
                           .frete = {42, 12},
                           .seguro = {42, 44},
                           .despesas = {42, 80},
                           .ipi = {42, 110},
                           .total = {42, 138},
                           .transportadora = {45, 4},
                           .tipoFrete = {45, 94},
                           .placa = {45, 103},
                           .documento = {45, 128},
                           .endereco = {47, 4},
                           .cidade = {47, 82},
                           .uf = {47, 120},
                           .inscricao = {47, 128},
                           .especie = {49, 34},
                           .substituicao = false},
                .quantidadeVolumes = {49, 15},
                .bruto = {49, 116},
                .liquido = {49, 142},
                .tributacao = {52, 4},
                .linhasTributacao = 8,
            },
            false);
        e.geometria.linhas = 66;
        e.geometria.colunas = 166;
        return e;
    }();
    return edicao;
}

} // namespace
} // namespace nota_saida::devolucao

void ImprimeNotaDevolucaoMirbach(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Mirbach());
}

void ImprimeNotaDevolucaoTillerNorte(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::TillerNorte());
}
