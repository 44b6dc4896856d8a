// The Lowmoor edition: a 66-line, 160-column form, one job per invoice, numbered from the company's sequence, with at
// most 13 body rows.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

namespace nota_saida {
namespace {

// Only an exact "E" counts as foreign; a lowercase or padded value takes the domestic branch. The
// header uses this to print ISENTO in place of the customer's state registration.
bool Estrangeiro(const Impressao& i)
{
    return i.N("TIPO_PESSOA").AsString() == "E";
}

void Itens(Impressao& i)
{
    i.AbreItens(i.Form().Q_Item_Nota_Frig);

    // Static blocks are built on the first call and reused for later invoices, so nothing from the
    // current invoice may be captured here. Conditions take the printing state as their own
    // parameter, which hides the outer i: the ICMS rate, for instance, is left blank whenever that
    // invoice has suframa set.
    static const Bloco produto{
        {0, 1, Item("CODIGO_PRODUTO", MascaraDireita("#####", 5))},
        {0, 9, Item("DESCRICAO", Primeiros(40))},
        {0, 76, Item("CODIGO_CLASSIFICACAO", Primeiros(5))},
        {0, 84, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, 93, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {0, 97, Item("PESO_LIQUIDO", MascaraDireita("#####.00", 7))},
        {0, 108, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
        {0, 127, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))},
        {0, 145, Se([](const Impressao& i) { return !i.suframa; }, Item("ALIQUOTA_ICMS", Mascara("#0.0")))},
    };
    // A discount row keeps its description even when its total is zero or negative; only the
    // amount is dropped. The amount sits at column 135, apart from the product totals at 127.
    static const Bloco desconto{
        {0, 9, Item("DESCRICAO", Primeiros(40))},
        {0, 135,
         Se([](const Impressao& i) { return i.I("TOTAL_ITEM").AsFloat() > 0; },
            Item("TOTAL_ITEM", MascaraDireita(Moeda, 10)))},
    };

    i.linha = 21;
    i.ImprimeItens(produto, desconto, 11, 135);
    ++i.linha;
}

// Continues from the line where Itens left i.linha, so it has to run after it.
void Observacoes(Impressao& i)
{
    i.AbreObservacoes();
    for (TDataSet& observacao : i.Form().Q_Observacao)
        i.ImprimeTextoBlocos(observacao["OBSERVACAO"].AsString(), 11, 143, 3);

    // The spacing line is given up once the body is nearly full: with 11 rows counted a blank line
    // precedes the freight clause, with 12 the clause follows directly. The step moves linha but
    // leaves the linhas count alone.
    if (i.linhas < 12)
        ++i.linha;
    if (i.N("FRETE").AsFloat() > 0) {
        i.ContaLinha();
        i.Imp(i.linha, 11,
              "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
                  NumeroImpresso("#,###,##0.00", i.N("FRETE").AsFloat()));
    }
}

const Edicao Lowmoor{
    .geometria = {66, 160, Seis, S20cpp},
    .paginacao = {.tipo = Paginacao::Limite, .linhas = 13},
    .cabecalho =
        {
            {4, 96, Texto("XX")},
            {4, 128, NumeroNota(), expandido},
            {9, 1, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
            {9, 52,
             [](const Impressao& i) {
                 // Puts a dot after the first character, so "5102" prints as "5.102". Trimming
                 // comes first because a leading blank would otherwise become the part before the
                 // dot. An empty code prints a lone ".".
                 QString codigo = i.N("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
                 return codigo.left(1) + "." + codigo.mid(1, 15);
             }},
            {12, 1, Nota("NOME_CLIENTE")},
            {12, 96, DocumentoCliente("00.000.000/0000-00")},
            {12, 138, Nota("DATA_EMISSAO")},
            {14, 1, Nota("ENDERECO_CLIENTE")},
            {14, 83, Nota("BAIRRO_CLIENTE")},
            {14, 111, Nota("CEP_CLIENTE")},
            {14, 138, Nota("DATA_SAIDA")},
            {16, 1, Nota("CIDADE_CLIENTE")},
            {16, 68, Nota("FONE_CLIENTE")},
            {16, 90, Nota("UF_CLIENTE")},
            {16, 96, Se(Estrangeiro, Texto("ISENTO"), Nota("INSCRICAO_ESTADUAL_CLIENTE"))},
        },
    .parcelas = [](Impressao& i) { i.ParcelasCorridas(18, 146, 10); },
    .itens = Itens,
    .observacoes = Observacoes,
    .totais =
        {
            {41, 19, Nota("BASE_ICMS", Mascara(Moeda))},
            {41, 50, Nota("IMPOSTO_ICMS", Mascara(Moeda))},
            {41, 85, Texto("0,00")},
            {41, 115, Texto("0,00")},
            {41, 140, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
            {43, 19, [](const Impressao& i) { return i.FreteNota(); }},
            {43, 50, Texto("0,00")},
            {43, 85, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
            {43, 115, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
            {43, 140, Nota("VALOR_TOTAL", Mascara(Moeda))},
        },
    .transporte = TransportadoraLowmoor({
        {50, 11,
         Se([](const Impressao& i) { return i.N("QUANTIDADE_VOLUMES").AsFloat() != 0; }, Nota("QUANTIDADE_VOLUMES"))},
        {50, 20, Nota("ESPECIE_VOLUMES")},
        {50, 51, Nota("MARCA")},
        {50, 105, Nota("PESO_BRUTO", Mascara("###.00"))},
        {50, 138, Nota("PESO_LIQUIDO", Mascara("###.00"))},
        {51, 23, [](const Impressao& i) { return "Pedido No. - " + i.N("NUMERO_PEDIDO").AsString(); }},
    }),
};

} // namespace

Bloco TransportadoraLowmoor(Bloco volumes)
{
    Bloco linhas = {
        {46, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA")}, {46, 73, Nota("TIPO_FRETE")},
        {46, 79, Nota("PLACA_VEICULO"), comp12},      {46, 105, Nota("CGC_TRANSPORTADORA")},
        {48, 2, Nota("ENDERECO_TRANSPORTADORA")},     {48, 70, Nota("CIDADE_TRANSPORTADORA")},
        {48, 97, Nota("UF_TRANSPORTADORA")},          {48, 105, Nota("INSCRICAO_ESTADUAL_TRANSP")},
    };
    linhas.insert(linhas.end(), volumes.begin(), volumes.end());
    return linhas;
}

} // namespace nota_saida

// The form is dereferenced straight away, so it must already exist when this is called.
void ImprimeNotaSaidaLowmoor(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::Lowmoor);
}
