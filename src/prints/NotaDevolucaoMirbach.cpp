// The Mirbach edition's return invoices: confirmed in the returns screen's print dialog and shown in the preview, one
// page a return. A return whose entry note is not printed takes, when the form is not controlled, the company's next
// number under the sequence's lock, held until the return is marked. The form holds 13 products and 10 entries of
// other ICMS taxation: a return with more stops the run before it takes a number.
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaDevolucao.sql.h"

namespace nota_saida::devolucao {
namespace {

using sql = NotaDevolucao_sql;

constexpr int LinhasItens = 13;
constexpr int LinhasTributacao = 10;

TOpenQuery Tributacao(const Impressao& i)
{
    return CriaQuery(sql::TributacaoOutras, {{"SEQUENCIAL_NOTA_ENTRADA", i.N("SEQUENCIAL_NOTA_ENTRADA").AsFloat()}});
}

void CabeNaFolha(Impressao& i)
{
    qint64 itens = 0, tributacao = 0;
    for (auto& linha [[maybe_unused]] :
         CriaQuery(i.edicao.sqlItens, {{"ID_DEVOLUCAO_CLIENTE", i.N("ID_DEVOLUCAO_CLIENTE").AsFloat()}}))
        ++itens;
    for (auto& linha [[maybe_unused]] : Tributacao(i))
        ++tributacao;
    if (itens > LinhasItens || tributacao > LinhasTributacao) {
        Inform(i.edicao.paginacao.mensagem);
        Abort();
    }
}

void Itens(Impressao& i)
{
    static const Bloco produto{
        {0, 18, Item("DESCRICAO_PRODUTO", Primeiros(53))},
        {0, 70, Item("PESO", MascaraDireita("#,###,###.000", 12))},
        {0, 91, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, 97, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {0, 100, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
        {0, 108, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
        {0, 135, Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 10))},
        {0, 156, Item("ALIQUOTA_ICMS", Mascara("##0.00"))},
    };
    i.linha = 28;
    TQuery& itens = i.origem.itens;
    for (itens.First(); !itens.Eof(); itens.Next(), ++i.linha)
        i.Imprime(produto);

    const QString observacao = TextoEmUmaLinha(i.N("OBSERVACAO").AsString());
    if (observacao.size() <= 120) {
        i.Imp(41, 9, observacao);
    } else {
        i.Imp(41, 9, observacao.left(150));
        i.Imp(42, 9, observacao.mid(150, 300));
    }
}

void Tributacoes(Impressao& i)
{
    i.Imp(57, 10, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    int linha = 58;
    for (TDataSet& entrada : Tributacao(i)) {
        i.Imp(linha, 10, AlinhaDireita(entrada["CODIGO_NATUREZA_OPERACAO"].AsString(), 7));
        i.Imp(linha, 19, AlinhaDireita(FormatFloat("#,###,##0.00", entrada["BASE_CALCULO"].AsFloat()), 12));
        i.Imp(linha, 32, AlinhaEsquerda(entrada["OBSERVACAO"].AsString(), 22));
        i.Imp(linha, 57, AlinhaDireita(FormatFloat("#,###,##0.00", entrada["IMPOSTO_CREDITADO"].AsFloat()), 12));
        i.Imp(linha, 74, FormatFloat("##0.00", entrada["ALIQUOTA"].AsFloat()));
        ++linha;
    }
    i.ImpF(68, 107, NumeroNota("0")(i), expandido);
}

const Edicao& Mirbach()
{
    static const Rodape rodape{.base = {45, 26},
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
                               .especie = {54, 34}};
    static const Edicao edicao = [] {
        Bloco transporte = BlocoTransporte(rodape);
        // The form's volumes box is not kept: it always shows 0.
        transporte.push_back({54, 20, Texto("0")});
        transporte.push_back({54, 130, Nota("PESO_BRUTO", Mascara("###.000"))});
        transporte.push_back({54, 152, Nota("PESO_LIQUIDO", Mascara("###.000"))});
        Bloco cabecalho = BlocoCabecalho({.marca = {8, 119},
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
                                          .inscricao = {21, 120}});
        cabecalho.push_back({7, 144, NumeroNota("0"), expandido});
        return Devolucoes(
            {
                .geometria = {.linhas = 72, .colunas = 170, .lpp = Seis, .fonte = S20cpp, .previa = true},
                .trabalho = Trabalho::PorExecucao,
                .confirmacao = Confirmacao::DialogoImpressao,
                .sqlItens = sql::ItensSemDescontos,
                .numeraCom = 0,
                .numeracao = Numeracao::Sequencia,
                .antesDoNumero = CabeNaFolha,
                .cabecalho = cabecalho,
                .itens = Itens,
                .totais = BlocoTotais(rodape),
                .transporte = transporte,
                .rodape = Tributacoes,
            },
            Situacao::DaNotaEntrada);
    }();
    return edicao;
}

} // namespace
} // namespace nota_saida::devolucao

void ImprimeNotaDevolucaoMirbach(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Mirbach());
}
