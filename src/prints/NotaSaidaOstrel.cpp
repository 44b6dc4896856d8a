// The Ostrel edition and its Feldis twin: a 100-line, 165-column form at 8 lines per inch, one job and one sheet per
// invoice, at most 20 lines of items, four instalments side by side, and under the carrier either the customer's
// SUFRAMA registration or an ICMS summary with the fiscal list prices; the classification list closes the sheet.
// The two forms differ only in where things stand.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaidaOstrel.sql.h"

#include "frame/Consultas.h"

using sql = NotaSaidaOstrel_sql;

namespace nota_saida {
namespace {

/// The lines and columns that differ between the two forms.
struct Forma {
    bool marca; ///< the "XX" of the exit box at (6, 108)
    int linhaNumero;
    int colunaNumero;
    int natureza;
    // The customer's name, tax number and issue date share this line.
    int cliente;
    int endereco;
    int saida;
    int cidade;
    /// The instalment lines: title number, due date and value.
    int titulo;
    int vencimento;
    int valor;
    // Itens sets i.linha to this value before it hands over to the shared item print.
    int antesDosItens;
    int totais;
    int totais2;
    int transportadora;
    int colunaTipoFrete;
    int colunaPlaca;
    int enderecoTransportadora;
    int volumes;
    int linhaPedido;
    int colunaPedido;
    // This may lie inside the area of the summary and the price list (79 against 78 on Ostrel),
    // since Rodape prints either the registration or those two, not both.
    int suframa;
    /// The summary's heading, and the line before its first row.
    int resumo;
    /// "Pauta Fiscal:"; the column header goes on the next line, the first entry on the one after.
    int pauta;
    /// A list-price entry prints only above this line.
    int limitePauta;
    /// The line before the two lines of the classification list.
    int classificacao;
};

// Left edges of the four instalments. Every value is right-aligned in 20 characters, so the first
// block covers columns 59 to 78 and the next starts at 85. Parcelas stops at four to match the
// length of this array, so the two change together.
const int ColunasParcelas[] = {59, 85, 113, 139};
// Left edges of the classification entries, 16 columns apart: an entry longer than 16 characters
// reaches into the place of the next. Classificacoes counts to four to match.
const int ColunasClassificacao[] = {97, 113, 129, 145};

// Sets a point after the first character of the operation code, so "5101" prints as "5.101". The
// code is trimmed first, as a leading blank would otherwise end up alone before the point. A blank
// code gives just ".".
QString OperacaoComPonto(const Impressao& i)
{
    QString codigo = i.N("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
    return codigo.left(1) + "." + codigo.mid(1, 15);
}

// Prints the invoice's first four titles side by side, in the order in which Q_Fatura returns
// them; further titles are left out. The query stays open afterwards and Itens closes it.
void Parcelas(Impressao& i, const Forma& forma)
{
    TQuery& fatura = i.Form().Q_Fatura;
    fatura.Close();
    fatura.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    fatura.Open();
    int parcela = 0;
    for (TDataSet& titulo : fatura) {
        // This test comes before the array is indexed, so a fifth title ends the loop instead of
        // reading past ColunasParcelas.
        if (parcela == 4)
            break;
        int coluna = ColunasParcelas[parcela++];
        i.Imp(forma.titulo, coluna, AlinhaDireita(titulo["NUMERO_TITULO"].AsString(), 20));
        i.Imp(forma.vencimento, coluna, AlinhaDireita(titulo["DATA_VENCIMENTO"].AsString(), 20));
        i.Imp(forma.valor, coluna, AlinhaDireita(NumeroImpresso(Moeda, titulo["VALOR"].AsFloat()), 20));
    }
}

// The line of every entry is 0 because an item's place is known only while printing, from i.linha.
// A quantity of zero leaves its column blank, and the ICMS rate is left out when i.suframa is set.
const Bloco Produto{
    {0, 11, Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
    {0, 20, Item("DESCRICAO", Primeiros(45))},
    {0, 79,
     Se([](const Impressao& i) { return i.I("QUANTIDADE").AsFloat() != 0; },
        Item("QUANTIDADE", MascaraDireita("00#.###", 7)))},
    {0, 91, Item("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 99, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
    {0, 109, Item("PESO_LIQUIDO", MascaraDireita("#####.00", 7))},
    {0, 124, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
    {0, 145, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))},
    {0, 157, Se([](const Impressao& i) { return !i.suframa; }, Item("ALIQUOTA_ICMS", Mascara("#0.0")))},
};

// The second block given to the item print, with just a text and an amount. A description of "."
// prints nothing, and an amount of zero or below is left blank.
const Bloco Descricao{
    {0, 20,
     Se([](const Impressao& i) { return i.I("DESCRICAO").AsString() != "."; }, Item("DESCRICAO", Primeiros(40)))},
    {0, 145,
     Se([](const Impressao& i) { return i.I("TOTAL_ITEM").AsFloat() > 0; },
        Item("TOTAL_ITEM", MascaraDireita(Moeda, 10)))},
};

// Prints the items from Q_Item_Nota_Frig. Observacoes carries on from the i.linha that this
// leaves, so nothing that moves the line may come between the two.
void Itens(Impressao& i, const Forma& forma)
{
    i.Form().Q_Fatura.Close();
    i.AbreItens(i.Form().Q_Item_Nota_Frig);

    i.linha = forma.antesDosItens;
    i.ImprimeItens(Produto, Descricao, 20, 145);
}

// There is no fixed start line here: the texts follow the last item, so they stand higher on an
// invoice with few items. The increment moves off the line on which the items ended.
void Observacoes(Impressao& i)
{
    ++i.linha;
    i.AbreObservacoes();
    for (TDataSet& observacao : i.Form().Q_Observacao)
        i.ImprimeTextoBlocos(observacao["OBSERVACAO"].AsString(), 20, 133, 3);
}

// Prints one row for each record of Q_Resumo under a heading, on the right half of the sheet.
// Pauta can use the same lines because its last block ends at column 80 and this one starts at 97.
void Resumo(Impressao& i, const Forma& forma)
{
    TQuery& resumo = i.Form().Q_Resumo;
    resumo.Close();
    resumo.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    resumo.Open();
    // Leaving before the heading is printed keeps the area blank when the invoice has no summary.
    if (resumo.IsEmpty())
        return;
    i.linha = forma.resumo;
    i.Imp(forma.resumo, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    for (TDataSet& linha : resumo) {
        // Advancing first puts the first row right under the heading. Six rows fit before the
        // classification list, which uses the same columns: on Ostrel the heading is on 78, the
        // rows on 79 to 84 and the list starts on 85.
        ++i.linha;
        i.Imp(i.linha, 98, AlinhaDireita(linha["CODIGO_NATUREZA_OPERACAO"].AsString(), 7));
        i.Imp(i.linha, 104, AlinhaDireita(NumeroImpresso("#,###,##0.00", linha["BASE_CALCULO"].AsFloat()), 12));
        i.Imp(i.linha, 117, AlinhaEsquerda(linha["OBSERVACAO"].AsString(), 22));
        i.Imp(i.linha, 135, AlinhaDireita(NumeroImpresso("#,###,##0.00", linha["IMPOSTO_DEBITADO"].AsFloat()), 12));
        i.Imp(i.linha, 152, NumeroImpresso("##0.00", linha["ALIQUOTA"].AsFloat()));
    }
}

/// The products sold below the fiscal list price, at most 12: each block is filled downwards from its first line and
/// the next one stands 24 columns to the right.
void Pauta(Impressao& i, const Forma& forma)
{
    // The price table is looked up once and passed on for every item, which saves a query in each
    // round of the loop.
    Variant tabela = SelectValue(sql::TabelaPauta);
    TQuery& itens = i.Form().Q_Item_Nota;
    int entradas = 0;
    int linha = forma.pauta + 2;
    int coluna = 12;
    // The limit of 12 counts printed entries, not items examined, so an invoice with many items is
    // searched until 12 have been found or the items end. First() rewinds the query, whose cursor
    // may stand anywhere by now.
    for (itens.First(); !itens.Eof() && entradas < 12; itens.Next()) {
        // A price of 0 means that there is nothing to list for this item; it is skipped without
        // using up a position.
        const double preco = i.PrecoPauta(tabela);
        if (preco == 0)
            continue;
        // The two heading lines go out with the first entry, so an invoice without entries shows
        // no empty heading.
        if (entradas++ == 0) {
            i.Imp(forma.pauta, 12, "Pauta Fiscal:");
            i.Imp(forma.pauta + 1, 12, "Produto   Valor Pauta");
        }
        if (linha >= forma.limitePauta) {
            linha = forma.pauta + 2;
            coluna += 24;
        }
        i.Imp(linha, coluna, AlinhaDireita(itens["CODIGO_PRODUTO"].AsString(), 7));
        i.Imp(linha, coluna + 9, AlinhaDireita(NumeroImpresso("#,###,##0.00", preco), 12));
        ++linha;
    }
}

// Fills two lines of four entries from left to right, on 85 and 86 for Ostrel and on 82 and 83 for
// Feldis. Entries after the eighth are not printed.
void Classificacoes(Impressao& i, const Forma& forma)
{
    auto lista = CriaQuery(sql::Classificacoes, {{"SEQ_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
    int linha = forma.classificacao + 1;
    int coluna = 0;
    for (TDataSet& classificacao : lista) {
        if (coluna == 4) {
            // Reached when a line is full and another entry waits. The fifth entry finds the first
            // line in use and moves to the second; the ninth finds the second and ends the list.
            if (linha == forma.classificacao + 2)
                break;
            ++linha;
            coluna = 0;
        }
        i.Imp(linha, ColunasClassificacao[coluna++],
              classificacao["CODIGO_CLASSIFICACAO"].AsString() + "-" +
                  classificacao["CLASSIFICACAO_FISCAL"].AsString());
    }
}

// Chooses what stands under the carrier. A SUFRAMA invoice gets its registration; any other gets
// the price list, provided that the customer's state is filled in. The classification list prints
// in every case.
void Rodape(Impressao& i, const Forma& forma)
{
    if (i.suframa) {
        i.Imp(forma.suframa, 12, "CADASTRO SUFRAMA Nº " + i.N("SUFRAMA").AsString());
    } else if (!IsBlank(i.N("UF_CLIENTE").AsString())) {
        // The summary has a further condition: with a PERCENTUAL_BASE other than zero it is left
        // out, while the price list still prints.
        if (i.Form().Q_Parametros["PERCENTUAL_BASE"].AsFloat() == 0)
            Resumo(i, forma);
        Pauta(i, forma);
    }
    Classificacoes(i, forma);
}

// Builds an edition from one set of positions. The lambdas capture f by value on purpose: the
// argument is a temporary that is gone once the constant has been initialised, and a captured
// reference would dangle when the invoice prints.
Edicao Ostrel(const Forma& f)
{
    // A named block instead of an inline one, so that the exit mark can be appended below for the
    // form that has it.
    Bloco cabecalho{
        {f.linhaNumero, f.colunaNumero, NumeroNota(), expandido},
        {f.natureza, 12, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40))},
        {f.natureza, 58, OperacaoComPonto},
        {f.cliente, 12, Nota("NOME_CLIENTE")},
        // The digits of the number in the CNPJ or CPF mask, so that one stored short of a zero or with its marks
        // still prints whole.
        {f.cliente, 110, DocumentoCliente("00.000.000/0000-00")},
        {f.cliente, 149, Nota("DATA_EMISSAO")},
        {f.endereco, 12, Nota("ENDERECO_CLIENTE")},
        {f.endereco, 86, Nota("BAIRRO_CLIENTE")},
        {f.endereco, 120, Nota("CEP_CLIENTE")},
        {f.saida, 149, Nota("DATA_SAIDA")},
        {f.cidade, 12, Nota("CIDADE_CLIENTE")},
        {f.cidade, 66, Nota("FONE_CLIENTE")},
        {f.cidade, 97, Nota("UF_CLIENTE")},
        {f.cidade, 104,
         Se([](const Impressao& i) { return i.N("TIPO_PESSOA").AsString() == "E"; }, Texto("ISENTO"),
            Nota("INSCRICAO_ESTADUAL_CLIENTE"))},
    };
    if (f.marca)
        cabecalho.push_back({6, 108, Texto("XX")});

    return {
        .geometria = {100, 165, Oito, S20cpp},
        .paginacao = {.tipo = Paginacao::Limite, .linhas = 20},
        .cabecalho = cabecalho,
        .parcelas = [f](Impressao& i) { Parcelas(i, f); },
        .itens = [f](Impressao& i) { Itens(i, f); },
        .observacoes = Observacoes,
        .totais =
            {
                {f.totais, 23, Nota("BASE_ICMS", Mascara(Moeda))},
                {f.totais, 52, Nota("IMPOSTO_ICMS", Mascara(Moeda))},
                {f.totais, 83, Texto("0,00")},
                {f.totais, 111, Texto("0,00")},
                {f.totais, 141, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
                {f.totais2, 23, [](const Impressao& i) { return i.FreteNota(); }},
                {f.totais2, 52, Texto("0,00")},
                {f.totais2, 83, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
                {f.totais2, 111, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
                {f.totais2, 141, Nota("VALOR_TOTAL", Mascara(Moeda))},
            },
        .transporte =
            {
                {f.transportadora, 12, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
                {f.transportadora, f.colunaTipoFrete, Nota("TIPO_FRETE")},
                {f.transportadora, f.colunaPlaca, Nota("PLACA_VEICULO"), comp12},
                {f.transportadora, 133, Nota("CGC_TRANSPORTADORA")},
                {f.enderecoTransportadora, 12, Nota("ENDERECO_TRANSPORTADORA")},
                {f.enderecoTransportadora, 87, Nota("CIDADE_TRANSPORTADORA")},
                {f.enderecoTransportadora, 127, Nota("UF_TRANSPORTADORA")},
                {f.enderecoTransportadora, 133, Nota("INSCRICAO_ESTADUAL_TRANSP")},
                {f.volumes, 15,
                 Se([](const Impressao& i) { return i.N("QUANTIDADE_VOLUMES").AsFloat() != 0; },
                    Nota("QUANTIDADE_VOLUMES"))},
                {f.volumes, 28, Nota("ESPECIE_VOLUMES")},
                {f.volumes, 59, Nota("MARCA")},
                {f.volumes, 120, Nota("PESO_BRUTO", Mascara("###.00"))},
                {f.volumes, 141, Nota("PESO_LIQUIDO", Mascara("###.00"))},
                {f.linhaPedido, f.colunaPedido,
                 [](const Impressao& i) { return "Pedido No. - " + i.N("NUMERO_PEDIDO").AsString(); }},
            },
        .rodape = [f](Impressao& i) { Rodape(i, f); },
    };
}

// Fields that depend on each other must move together: limitePauta is classificacao + 1, so the
// price list stops on the line before the first classification, and the summary and the price list
// both start on 78.
const Edicao EdicaoOstrel = Ostrel({
    .marca = true,
    .linhaNumero = 4,
    .colunaNumero = 106,
    .natureza = 14,
    .cliente = 18,
    .endereco = 21,
    .saida = 20,
    .cidade = 23,
    .titulo = 26,
    .vencimento = 28,
    .valor = 29,
    .antesDosItens = 34,
    .totais = 61,
    .totais2 = 64,
    .transportadora = 68,
    .colunaTipoFrete = 99,
    .colunaPlaca = 104,
    .enderecoTransportadora = 71,
    .volumes = 73,
    .linhaPedido = 75,
    .colunaPedido = 23,
    .suframa = 79,
    .resumo = 78,
    .pauta = 78,
    .limitePauta = 85,
    .classificacao = 84,
});

// This is not the other form shifted by a constant. Most lines stand three higher, but saida
// stands two higher, and vencimento, enderecoTransportadora and linhaPedido four, so each value
// has to be kept by itself.
const Edicao EdicaoFeldis = Ostrel({
    .marca = false,
    .linhaNumero = 1,
    .colunaNumero = 127,
    .natureza = 11,
    .cliente = 15,
    .endereco = 18,
    .saida = 18,
    .cidade = 20,
    .titulo = 23,
    .vencimento = 24,
    .valor = 26,
    .antesDosItens = 31,
    .totais = 58,
    .totais2 = 61,
    .transportadora = 65,
    .colunaTipoFrete = 102,
    .colunaPlaca = 107,
    .enderecoTransportadora = 67,
    .volumes = 70,
    .linhaPedido = 71,
    .colunaPedido = 43,
    .suframa = 76,
    .resumo = 75,
    .pauta = 75,
    .limitePauta = 82,
    .classificacao = 81,
});

} // namespace
} // namespace nota_saida

void ImprimeNotaSaidaOstrel(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::EdicaoOstrel);
}

void ImprimeNotaSaidaFeldis(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::EdicaoFeldis);
}
