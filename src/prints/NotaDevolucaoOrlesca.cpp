// The Orlesca edition's return invoices, on its form and on its newer one with the IPI of the items: printed without
// asking, in order of the entry notes' numbers, with the address of the entry note's rural property. A return not
// printed takes the company's next number in a transaction that records it before its page is composed. A long
// return goes on over pages of 19 body lines (18 after a "DE TRANSPORTE" line), with the footer voided.
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaDevolucao.sql.h"

namespace nota_saida::devolucao {
namespace {

using sql = NotaDevolucao_sql;

constexpr int LinhasPorPagina = 19;
/// The first line of the footer's observation, which the body of the last page must not reach.
constexpr int LinhaObservacao = 36;

QString Numero(const Impressao& i)
{
    return QString::number(static_cast<qint64>(i.numero)).right(6);
}

QString PostoFiscal()
{
    return "CODIGO DO POSTO FISCAL: " + TextoEdicao("PostoFiscalNota");
}

Formato Direita(const QString& mascara, int largura)
{
    return [mascara, largura](const TField& f) { return AlinhaDireita(NumeroImpresso(mascara, f.AsFloat()), largura); };
}

/// A rate as a whole number and "%"; none prints "%" alone.
Formato Percentual(int largura)
{
    return [largura](const TField& f) {
        return AlinhaDireita(NumeroImpresso(f.IsNull() ? "##%" : "0%", f.AsFloat()), largura);
    };
}

Bloco Cabecalho(bool continuacao)
{
    Bloco b{
        {3, 130, Numero},
        {3, 112, Texto("X")},
        {8, 24, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(25))},
        {8, 50, Nota("CODIGO_NATUREZA_OPERACAO")},
        {11, 24,
         [](const Impressao& i) {
             return i.N("CODIGO_CLIENTE").AsString() + "- " + i.N("RAZAO_SOCIAL_CLIENTE").AsString();
         }},
        {11, 101, Nota("CGC_CLIENTE")},
        {11, 126, Nota("DATA_EMISSAO")},
        {13, 24, Nota("ENDERECO_CLIENTE")},
        {13, 81, Nota("BAIRRO_CLIENTE")},
        {13, 126, Nota("DATA_ENTRADA", Primeiros(10))},
        {15, 24, Nota("CIDADE_CLIENTE")},
        {15, 75, Nota("FONE_CLIENTE")},
        {15, 92, Nota("UF_CLIENTE")},
        {15, 102, Nota("INSCRICAO_ESTADUAL_CLIENTE")},
        {15, 126, Nota("DATA_ENTRADA", [](const TField& f) { return f.AsString().mid(10, 20); })},
    };
    if (continuacao)
        b.push_back({13, 109, [](const Impressao& i) {
                         const QString cep = i.N("CEP_CLIENTE").AsString();
                         return cep.left(5) + "-" + cep.mid(5, 3);
                     }});
    else
        b.push_back({13, 109, Nota("CEP_CLIENTE")});
    return b;
}

void Anula(Impressao& i)
{
    const std::tuple<int, int, QString> marcas[] = {
        {41, 24, "******"},         {41, 52, "******"},         {41, 72, "******"},     {41, 94, "******"},
        {41, 114, "******"},        {43, 24, "******"},         {43, 52, "******"},     {43, 94, "******"},
        {43, 114, "******"},        {46, 24, QString(16, '*')}, {46, 109, "***"},       {46, 114, "********"},
        {48, 24, QString(16, '*')}, {48, 81, "*******"},        {48, 114, "*********"}, {50, 30, "***"},
        {50, 46, "*****"},          {50, 64, "DIVERSAS"},       {50, 102, "*******"},   {50, 119, "*******"}};
    for (const auto& [linha, coluna, texto] : marcas)
        i.Imp(linha, coluna, texto);
    i.Imp(53, 78, PostoFiscal());
    i.Imp(64, 124, Numero(i));
}

/// The rows a page of 19 body lines each, with the total carried; a last page whose body would reach the footer's
/// observation breaks as a full one does.
void Corpo(Impressao& i, const Bloco& produto)
{
    static const Bloco continuacao = Cabecalho(true);
    TQuery& itens = i.origem.itens;
    int linhasDevolucao = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhasDevolucao += i.I("OBSERVACAO").IsNull() ? 1 : 2;
    const int paginas = (linhasDevolucao + 19) / 20;
    int restantes = linhasDevolucao, transportada = 0;
    i.linha = 18;
    i.linhasPagina = 0;
    i.acumulado = 0;
    i.pendente = false;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linha;
        if (i.pendente && i.acumulado != 0) {
            i.Imp(i.linha, 32, "DE TRANSPORTE .....  " + NumeroImpresso("###,###,##0.00", i.acumulado));
            transportada = 1;
            i.pendente = false;
            ++i.linha;
        }
        ++i.linhasPagina;
        --restantes;
        i.Imprime(produto);
        if (!i.I("OBSERVACAO").IsNull()) {
            ++i.linhasPagina;
            --restantes;
            ++i.linha;
            i.Imp(i.linha, 33, TextoEmUmaLinha(i.I("OBSERVACAO").AsString()).left(80));
        }
        i.acumulado += i.I("VALOR_TOTAL_PRODUTO").AsFloat();
        // A full page always breaks: the page count, at 20 lines a page where a carried page holds 18, allows too
        // few breaks for a long return, whose last lines would run on below the page's carried total.
        const bool cheia = i.linhasPagina >= LinhasPorPagina - transportada && paginas > 1;
        const bool ultima = i.linhasPagina + restantes <= LinhasPorPagina - transportada;
        if (cheia || (restantes > 0 && ultima && i.linha + 1 >= LinhaObservacao)) {
            i.pendente = true;
            ++i.linha;
            i.Imp(i.linha, 32, "A TRANSPORTAR....    " + NumeroImpresso("##,###,##0.00", i.acumulado));
            Anula(i);
            i.rd.Novapagina();
            ++i.pagina;
            i.Imprime(continuacao);
            i.linha = 18;
            i.linhasPagina = 0;
        }
    }
}

void Fim(Impressao& i)
{
    const QString observacao = TextoEmUmaLinha(i.N("OBSERVACAO").AsString());
    for (int k = 0; k < 3; ++k)
        if (!observacao.mid(k * 80, 80).isEmpty())
            i.Imp(36 + k, 33, observacao.mid(k * 80, 80));
    i.Imp(53, 78, PostoFiscal());
    i.Imp(64, 124, Numero(i));
}

Edicao EdicaoOrlesca(Bloco produto)
{
    const Formato peso = Direita("#,##0.000", 9);
    Edicao e = Devolucoes(
        {
            .geometria = {68, 80, Oito, S17cpp},
            .trabalho = Trabalho::PorExecucao,
            .confirmacao = Confirmacao::Nenhuma,
            .sqlNotas = sql::DevolucoesOrlesca,
            .sqlItens = QString(sql::ProdutosPorQuantidade) +
                        "\n ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO",
            .parametrosNotas = [](TComponent&) { return NamedValues{}; },
            .numeraSempre = true,
            .numeracao = Numeracao::SequenciaPulaZero,
            .registraAntes = true,
            .cabecalho = Cabecalho(false),
            .itens = [produto](Impressao& i) { Corpo(i, produto); },
            .totais = {{41, 24, Nota("BASE_ICMS", Direita(Moeda, 15))},
                       {41, 41, Nota("IMPOSTO_ICMS", Direita(Moeda, 15))},
                       {41, 72, Texto("0,00")},
                       {41, 94, Texto("0,00")},
                       {41, 105, Nota("TOTAL_PRODUTOS", Direita(Moeda, 21))},
                       {43, 24, Nota("FRETE", Direita(Moeda, 15))},
                       {43, 52, Texto("0,00")},
                       {43, 94, Texto("0,00")},
                       {43, 105, Nota("VALOR_TOTAL", Direita(Moeda, 21))}},
            .transporte = {{46, 24, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
                           {46, 91, Nota("TIPO_FRETE")},
                           {46, 109, Nota("UF_TRANSPORTADORA")},
                           {46, 114, Nota("CGC_TRANSPORTADORA")},
                           {48, 24, Nota("ENDERECO_TRANSPORTADORA")},
                           {48, 81, Nota("CIDADE_TRANSPORTADORA")},
                           {50, 30, Nota("QUANTIDADE_VOLUMES")},
                           {50, 46, Nota("ESPECIE_VOLUMES")},
                           {50, 102, Nota("PESO_BRUTO", peso)},
                           {50, 119, Nota("PESO_LIQUIDO", peso)}},
            .rodape = Fim,
        },
        Situacao::DaDevolucao);
    e.colunaSituacao = "SITUACAO_NUMERACAO";
    e.leitura = Leitura::AntesDoTrabalho; // the returns are read before the job opens
    return e;
}

const Edicao& Orlesca()
{
    static const Edicao edicao = EdicaoOrlesca({
        {0, 24, Item("CODIGO_PRODUTO", Direita("######", 7))},
        {0, 33, Item("DESCRICAO_PRODUTO", Primeiros(25))},
        {0, 89, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, 95, Item("QUANTIDADE", Direita("##0.000#", 10))},
        {0, 107, Item("VALOR_UNITARIO", Direita(Moeda, 10))},
        {0, 122, Item("VALOR_TOTAL_PRODUTO", Direita(Moeda, 11))},
        {0, 133, Item("ALIQUOTA_ICMS", Percentual(5))},
    });
    return edicao;
}

const Edicao& OrlescaNovo()
{
    static const Edicao edicao = EdicaoOrlesca({
        {0, 24, Item("CODIGO_PRODUTO", Direita("######", 7))},
        {0, 33, Item("DESCRICAO_PRODUTO", Primeiros(25))},
        {0, 80, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, 88, Item("QUANTIDADE", Direita("##0.000#", 10))},
        {0, 96, Item("VALOR_UNITARIO", Direita(Moeda, 10))},
        {0, 111, Item("VALOR_TOTAL_PRODUTO", Direita(Moeda, 11))},
        {0, 123, Item("ALIQUOTA_ICMS", Percentual(3))},
        {0, 127, Item("ALIQUOTA_IPI", Percentual(3))},
        {0, 129, Item("VALOR_IPI", Direita("###,##0.00", 9))},
    });
    return edicao;
}

} // namespace
} // namespace nota_saida::devolucao

void ImprimeNotaDevolucaoOrlesca(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Orlesca());
}

void ImprimeNotaDevolucaoOrlescaNovo(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::OrlescaNovo());
}
