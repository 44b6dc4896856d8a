// The Trevane edition's return invoices: confirmed in the returns screen's print dialog, with the entry note's number,
// 17 rows a page (16 after a "DE TRANSPORTE" line), continued pages whose footer voids the totals and says which page
// of how many it is, and the referenced invoices on the last page.
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

namespace nota_saida::devolucao {
namespace {

constexpr int LinhasPorPagina = 17;

Bloco Cabecalho(int colunaEmissao)
{
    Bloco b = BlocoCabecalho({.marca = {3, 119},
                              .natureza = {8, 1},
                              .codigoNatureza = {8, 56},
                              .cliente = {11, 1},
                              .documento = {11, 104},
                              .emissao = {11, colunaEmissao},
                              .endereco = {13, 1},
                              .bairro = {13, 80},
                              .cep = {13, 124},
                              .entrada = {13, 146},
                              .cidade = {15, 1},
                              .fone = {15, 66},
                              .uf = {15, 97},
                              .inscricao = {15, 106},
                              .fonteNatureza = comp17});
    b.push_back({3, 144, NumeroNota(), expandido});
    return b;
}

bool EmQuilos(const Impressao& i)
{
    return i.I("CODIGO_UNIDADE_MEDIDA").AsString() == "KG";
}

const Bloco Produto{
    {0, 2, Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
    {0, 14,
     [](const Impressao& i) {
         const QString descricao = i.I("DESCRICAO_PRODUTO").AsString().left(40);
         return EmQuilos(i) ? descricao + " - " + NumeroImpresso("00#.###", i.I("QUANTIDADE").AsFloat()) : descricao;
     }},
    {0, 55, Item("PESO", MascaraDireita("#,###,###.000", 12))},
    {0, 77, Item("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 85, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
    {0, 94,
     Se([](const Impressao& i) { return !EmQuilos(i) && i.I("QUANTIDADE").AsFloat() != 0; },
        Item("QUANTIDADE", MascaraDireita("00#.###", 7)))},
    {0, 91, Se(EmQuilos, Item("PESO", MascaraDireita("#,###,###.000", 12)))},
    {0, 106, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
    {0, 126, Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 10))},
    {0, 140, Item("ALIQUOTA_ICMS", Mascara("#0.0"))},
};

const Bloco Desconto{
    {0, 14, Item("DESCRICAO_PRODUTO", Primeiros(40))},
    {0, 126,
     Se([](const Impressao& i) { return i.I("VALOR_DESCONTO").AsFloat() > 0; },
        Item("VALOR_DESCONTO", MascaraDireita("#,0.00;0", 10)))},
};

QString Folha(int pagina, int paginas)
{
    return "Folha " + NumeroImpresso("00", pagina) + " / " + NumeroImpresso("00", paginas);
}

void Identificacao(Impressao& i)
{
    i.Imp(63, 40, ("Cliente: " + i.N("RAZAO_SOCIAL_CLIENTE").AsString()).left(60));
    i.Imp(63, 105, "Valor Total: " + NumeroImpresso(Moeda, i.N("VALOR_TOTAL").AsFloat()));
    i.ImpF(63, 144, NumeroNota()(i), expandido);
}

void Continua(Impressao& i)
{
    i.Imp(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    for (int linha : {42, 44})
        for (int coluna : {12, 44, 80, 110, 138})
            i.Imp(linha, coluna, "******");
    const std::tuple<int, int, int> anulados[] = {{47, 2, 16}, {47, 94, 2},  {47, 102, 8}, {47, 128, 8},
                                                  {49, 2, 16}, {49, 82, 16}, {49, 120, 3}, {49, 128, 9},
                                                  {51, 5, 3},  {51, 20, 5},  {51, 116, 7}, {51, 142, 7}};
    for (const auto& [linha, coluna, asteriscos] : anulados)
        i.Imp(linha, coluna, QString(asteriscos, '*'));
    i.Imp(59, 2, Folha(i.pagina, i.paginas) + " - Continua...");
    Identificacao(i);
}

/// The rows at their lines with the pages they break into; `imprime` false only counts the pages. The page breaks
/// before a row once the page holds its rows, whatever the count of rows said in advance.
int Linhas(Impressao& i, bool imprime)
{
    static const Bloco continuacao = Cabecalho(148);
    TQuery& itens = i.origem.itens;
    int total = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        ++total;
    int pagina = 1, naPagina = 0, deslocamento = 0;
    bool transporta = false;
    double acumulado = 0;
    i.linha = 18;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (naPagina >= LinhasPorPagina - deslocamento && total > LinhasPorPagina) {
            transporta = true;
            ++i.linha;
            ++pagina;
            if (imprime) {
                i.Imp(i.linha, 28, "A TRANSPORTAR....    " + NumeroImpresso("##,###,##0.00", acumulado));
                i.pagina = pagina - 1;
                Continua(i);
                i.rd.Novapagina();
                i.Imprime(continuacao);
            }
            i.linha = 18;
            naPagina = 0;
        }
        ++i.linha;
        if (transporta && acumulado > 0) {
            if (imprime)
                i.Imp(i.linha, 10, "DE TRANSPORTE .....  " + NumeroImpresso("###,##0.00", acumulado));
            deslocamento = 1;
            transporta = false;
            ++i.linha;
        }
        ++naPagina;
        if (imprime)
            i.Imprime(i.I("CODIGO_PRODUTO").IsNull() ? Desconto : Produto);
        acumulado += i.I("VALOR_TOTAL_PRODUTO").AsFloat();
    }
    i.pagina = pagina;
    return pagina;
}

void Itens(Impressao& i)
{
    // The sheet count is that of the sheets the rows take, not the rows over 17: a carried sheet holds 16, and a
    // return of 34 rows would show "02 / 02" on its second sheet and again on a third.
    i.paginas = Linhas(i, false);
    Linhas(i, true);
    const QString observacao = TextoEmUmaLinha(i.N("OBSERVACAO").AsString());
    for (int k = 0; k < 3; ++k)
        if (!observacao.mid(k * 152, 152).isEmpty())
            i.Imp(37 + k, 1, observacao.mid(k * 152, 152));
}

void Fim(Impressao& i)
{
    if (i.paginas > 1)
        i.Imp(59, 2, Folha(i.paginas, i.paginas));
    ImprimeReferenciadas(i, 54, 58, 23);
    Identificacao(i);
}

const Edicao& Trevane()
{
    static const Rodape rodape{.base = {42, 12},
                               .icms = {42, 44},
                               .baseSubstituicao = {42, 80},
                               .icmsSubstituicao = {42, 110},
                               .produtos = {42, 138},
                               .frete = {44, 12},
                               .seguro = {44, 44},
                               .despesas = {44, 80},
                               .ipi = {44, 110},
                               .total = {44, 138},
                               .transportadora = {47, 1},
                               .tipoFrete = {47, 94},
                               .placa = {47, 102},
                               .endereco = {49, 1},
                               .cidade = {49, 82},
                               .uf = {49, 120},
                               .inscricao = {49, 128},
                               .volumes = {51, 5},
                               .especie = {51, 20},
                               .substituicao = false};
    static const Edicao edicao = [] {
        Bloco transporte = BlocoTransporte(rodape);
        transporte.push_back({47, 128, DocumentoTransportadora()});
        transporte.push_back({51, 116, Nota("PESO_BRUTO", Mascara("###.00"))});
        transporte.push_back({51, 142, Nota("PESO_LIQUIDO", Mascara("###.00"))});
        return Devolucoes(
            {
                .geometria = {66, 96, Seis, S20cpp},
                .trabalho = Trabalho::PorExecucao,
                .confirmacao = Confirmacao::DialogoImpressao,
                .etiqueta = "/*PRG#7595*/",
                .numeracao = Numeracao::Armazenada,
                .cabecalho = Cabecalho(146),
                .itens = Itens,
                .totais = BlocoTotais(rodape),
                .transporte = transporte,
                .rodape = Fim,
            },
            Situacao::DaNotaEntrada);
    }();
    return edicao;
}

} // namespace
} // namespace nota_saida::devolucao

void ImprimeNotaDevolucaoTrevane(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Trevane());
}
