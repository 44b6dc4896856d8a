// The Orlesca edition: a 68-line form at 8 lines per inch in one job for the run, for the companies outside
// refrigeration. The customer's address is that of the invoice's rural property when it has one; each invoice is
// numbered and recorded before it prints, and a long item list goes on over pages of 20 counted rows with its running
// total carried over. OrlescaNovo is the same print on the newer form with the IPI columns.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaidaOrlesca.sql.h"

using sql = NotaSaidaOrlesca_sql;

namespace nota_saida {
namespace {

const QString Dinheiro = "###,###,##0.00";

/// The number as text, its last six characters when it is longer.
Valor Numero()
{
    return [](const Impressao& i) { return QString::number(static_cast<qint64>(i.numero)).right(6); };
}

/// The amount right-aligned in `largura`.
Valor Direita(const QString& coluna, int largura, const QString& mask = Dinheiro)
{
    return [=](const Impressao& i) { return AlinhaDireita(NumeroImpresso(mask, i.N(coluna).AsFloat()), largura); };
}

/// A rate as "12%", or only "%" without one, right-aligned in `largura`.
QString Taxa(const TField& taxa, const QString& semTaxa, int largura)
{
    return AlinhaDireita(taxa.IsNull() ? NumeroImpresso(semTaxa, 0) : NumeroImpresso("0%", taxa.AsFloat()), largura);
}

bool Juridica(const Impressao& i)
{
    return i.N("TIPO_PESSOA").AsString() == "J";
}

bool CargaPropria(const Impressao& i)
{
    return i.N("TIPO_TRANSPORTE").AsString() == "PR";
}

/// Where a form puts the product columns from the tax situation on.
struct ColunasProduto {
    int situacao, unidade, peso, unitario, total;
    int icms, larguraIcms;
    /// The mask of a rate that is missing, which prints only its "%".
    QString semTaxa;
    /// The IPI rate, its width and the IPI amount; 0 on a form without them.
    int ipi = 0, larguraIpi = 0, valorIpi = 0;
};

struct Formulario {
    /// The customer's tax number with its mask.
    Valor documento;
    ColunasProduto produto;
};

void ImprimeProduto(Impressao& i, const ColunasProduto& c)
{
    TQuery& itens = i.Form().Q_Item_Nota_Orlesca;
    auto direita = [&](const QString& coluna, const QString& mask, int largura) {
        return AlinhaDireita(NumeroImpresso(mask, itens[coluna].AsFloat()), largura);
    };
    i.Imp(i.linha, c.situacao, itens["CODIGO_SITUACAO_TRIBUTARIA"].AsString());
    i.Imp(i.linha, c.unidade, itens["CODIGO_UNIDADE_MEDIDA"].AsString());
    i.Imp(i.linha, c.peso, direita("PESO_LIQUIDO", "##0.000#", 10));
    i.Imp(i.linha, c.unitario, direita("VALOR_UNITARIO", Dinheiro, 10));
    i.Imp(i.linha, c.total, direita("VALOR_TOTAL_PRODUTO", Dinheiro, 11));
    i.Imp(i.linha, c.icms, Taxa(itens["ALIQUOTA_ICMS"], c.semTaxa, c.larguraIcms));
    if (c.ipi > 0) {
        i.Imp(i.linha, c.ipi, Taxa(itens["ALIQUOTA_IPI"], c.semTaxa, c.larguraIpi));
        i.Imp(i.linha, c.valorIpi, direita("VALOR_IPI", "###,##0.00", 9));
    }
}

void ImprimeParcela(Impressao& i)
{
    auto titulo = CriaQuery(sql::PrimeiroTitulo, {{"SEQUENCIAL_PEDIDO", i.N("SEQUENCIAL_PEDIDO").Value()}});
    if (titulo.IsEmpty())
        return;
    QString numero = titulo["NUMERO_TITULO"].AsString();
    QString parcela = numero.contains('-') ? numero.section('-', 1) : QString();
    i.Imp(16, 45,
          "Titulo : " + QString::number(static_cast<qint64>(i.numero)) + "-" + parcela +
              "  VENC : " + titulo["DATA_VENCIMENTO"].AsString() + " Valor : " + titulo["VALOR"].AsString());
}

/// The rows of a page: 20 counted, a discount and an observation counting two; a new page starts when the page is
/// full and another row follows. An invoice of 20 rows or fewer is one page whatever its rows count: its discount or
/// observation still fits above the totals. The page count (the rows by 20) is no limit to the breaks: where the
/// discounts and observations fill more pages than it counts, a further "A TRANSPORTAR" on the same page would put
/// the rows that follow over the totals, so such a page breaks like the others.
void ImprimeItens(Impressao& i, const Formulario& f)
{
    TQuery& itens = i.Form().Q_Item_Nota_Orlesca;
    itens.Close();
    itens.Param("SEQ_NOTA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    itens.Open();
    const int total = itens.RecordCount();
    i.linha = 18;
    i.linhas = 0;
    i.acumulado = 0;
    int k = 0;
    for (itens.First(); !itens.Eof(); itens.Next(), ++k) {
        ++i.linha;
        int peso = 1;
        if (itens["ID_ITEM_SAIDA_PRODUTO"].AsInteger() != 0) {
            i.Imp(i.linha, 20, itens["CODIGO_GRUPO"].AsString());
            i.Imp(i.linha, 24, AlinhaDireita(NumeroImpresso("######", itens["CODIGO_PRODUTO"].AsFloat()), 7));
            i.Imp(i.linha, 33, itens["NOME_PRODUTO"].AsString().left(25));
            i.Imp(i.linha, 60, AlinhaDireita(NumeroImpresso("###", itens["QUANTIDADE"].AsFloat()), 3));
            i.Imp(i.linha, 65, "PC");
            ImprimeProduto(i, f.produto);
            i.acumulado += itens["VALOR_TOTAL_PRODUTO"].AsFloat();
        } else if (itens["OBSERVACAO"].IsNull()) {
            i.Imp(i.linha, 33, itens["NOME_PRODUTO"].AsString().left(35));
            i.Imp(i.linha, 101, AlinhaDireita(NumeroImpresso(Dinheiro, itens["VALOR_TOTAL_PRODUTO"].AsFloat()), 11));
            peso = 2;
        } else {
            i.Imp(i.linha, 24, TextoEmUmaLinha(itens["OBSERVACAO"].AsString()));
            ++i.linha;
            peso = 2;
        }
        i.linhas += peso - 1;
        i.ContaLinha(k + 1 < total && total > 20);
    }

    if (!i.N("OBSERVACAO_NOTA").IsNull()) {
        ++i.linha;
        i.Imp(i.linha, 24, TextoEmUmaLinha(i.N("OBSERVACAO_NOTA").AsString()));
        ++i.linha;
    }
    if (!i.N("OBSERVACOES").IsNull())
        i.Imp(39, 45, i.N("OBSERVACOES").AsString());
}

/// What the foot of every page holds: the order, the fiscal post, the representative and the stub's number.
const Bloco Rodape{
    {50, 64, Texto("DIVERSAS")},
    {50, 83, Nota("NUMERO_PEDIDO")},
    {51, 55,
     Se(
         [](const Impressao& i) {
             QString pedido = i.N("PEDIDO_CLIENTE").AsString();
             return pedido != "S/N" && pedido != "-";
         },
         [](const Impressao& i) { return "Ref. Pedido Nº " + i.N("PEDIDO_CLIENTE").AsString(); })},
    {53, 78, [](const Impressao&) { return "CODIGO DO POSTO FISCAL: " + TextoEdicao("PostoFiscalNota"); }},
    {59, 78, Nota("REPRESENTANTE_FANTASIA")},
    {64, 124, Numero()},
};

const Bloco Anulados{
    {41, 24, Texto("******")},
    {41, 52, Texto("******")},
    {41, 72, Texto("******")},
    {41, 94, Texto("******")},
    {41, 115, Texto("******")},
    {43, 24, Texto("******")},
    {43, 52, Texto("******")},
    {43, 94, Texto("******")},
    {43, 115, Texto("******")},
    {46, 24, Texto("****************")},
    {46, 95, Texto("*******")},
    {46, 114, Texto("********")},
    {48, 24, Texto("****************")},
    {48, 81, Texto("*******")},
    {48, 114, Texto("*********")},
    {50, 30, Texto("***")},
    {50, 46, Texto("*****")},
    {50, 102, Texto("*******")},
    {50, 119, Texto("*******")},
};

void Transporta(Impressao& i)
{
    ++i.linha;
    i.Imp(i.linha, 32, "A TRANSPORTAR....    " + NumeroImpresso("##,###,##0.00", i.acumulado));
    i.Imprime(Anulados);
    i.Imprime(Rodape);
}

void Continua(Impressao& i)
{
    i.linha = 18;
    // The carried total opens the page and takes one of its rows.
    if (i.acumulado != 0) {
        ++i.linha;
        i.Imp(i.linha, 32, "DE TRANSPORTE .....  " + NumeroImpresso(Dinheiro, i.acumulado));
        i.linhas = 1;
    }
}

void Registra(Impressao& i)
{
    // With typed numbers this form records nothing. The typed number still counts on from one invoice to the next, as
    // on every other form: printing the run's invoices all under the one number would put a fiscal number on several
    // invoices.
    if (i.Form().controla_formulario > 0)
        return;
    TQuery& q = i.Form().Q_Atualiza_Nota;
    q.Close();
    q.ExecSQL({{"NOTA", static_cast<qint64>(i.numero)},
               {"EMPRESA", i.N("CODIGO_EMPRESA").Value()},
               {"SEQUENCIAL_PEDIDO", i.N("SEQUENCIAL_PEDIDO").Value()},
               {"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

Edicao Orlesca(const Formulario& f, std::optional<bool> gerenciador)
{
    return {
        .impressora = &TF_Nota_Faturada::RDprint1,
        .geometria = {68, 80, Oito, S17cpp, gerenciador},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = Confirmacao::Nenhuma,
        .selecao = Selecao::ListaCampo,
        .sqlSelecao = sql::NotasOrlesca,
        .numeracao = Numeracao::SequenciaPulaZero,
        .registro = Registro::Proprio,
        .renumeraTitulos = false,
        .registraRenumera = true,
        .registraAntes = true,
        .paginacao = {.tipo = Paginacao::Transporte, .linhas = 20},
        .cabecalho =
            {
                {3, 104, Texto("X")},
                {3, 130, Numero()},
                {8, 24, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(25))},
                {8, 50, Nota("CODIGO_NATUREZA_OPERACAO")},
                {11, 24,
                 [](const Impressao& i) {
                     return i.N("CODIGO_CLIENTE").AsString() + "- " + i.N("RAZAO_SOCIAL_CLIENTE").AsString();
                 }},
                {11, 101, f.documento},
                {11, 126, Nota("DATA_EMISSAO")},
                {13, 24, Nota("ENDERECO_CLIENTE")},
                {13, 81, Nota("BAIRRO_CLIENTE")},
                {13, 109, Nota("CEP_CLIENTE")},
                {13, 126, Nota("DATA_SAIDA", Trecho(1, 10))},
                {15, 24, Nota("CIDADE_CLIENTE")},
                {15, 75, Nota("FONE_CLIENTE")},
                {15, 92, Nota("UF_CLIENTE")},
                {15, 102, Nota("INSCRICAO_ESTADUAL_CLIENTE")},
                {15, 126, Nota("DATA_SAIDA", Trecho(11, 30))},
            },
        .parcelas = ImprimeParcela,
        .itens = [f](Impressao& i) { ImprimeItens(i, f); },
        .totais =
            {
                {41, 24, Direita("BASE_ICMS", 15)},
                {41, 41, Direita("IMPOSTO_ICMS", 15)},
                {41, 72, Direita("BASE_ICMS_SUBSTITUICAO", 15)},
                {41, 94, Direita("IMPOSTO_ICMS_SUBSTITUICAO", 15)},
                {41, 105, Direita("TOTAL_PRODUTOS", 21)},
                {43, 24, Direita("FRETE", 15)},
                {43, 52, Texto("0,00")},
                {43, 94, Texto("0,00")},
                {43, 105, Direita("VALOR_TOTAL", 21)},
            },
        .transporte =
            {
                {44, 65, Se(CargaPropria, Texto("CARGA PROPRIA"))},
                {46, 24, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
                {46, 91, Se([](const Impressao& i) { return !CargaPropria(i); }, Nota("TIPO_FRETE"))},
                {46, 95, Nota("PLACA_VEICULO")},
                {46, 109, Nota("UF_TRANSPORTADORA")},
                {46, 114, Nota("CGC_TRANSPORTADORA")},
                {48, 24, Nota("ENDERECO_TRANSPORTADORA")},
                {48, 81, Nota("CIDADE_TRANSPORTADORA")},
                {48, 114, Nota("INSCRICAO_ESTADUAL_TRANSP")},
                {50, 30, Nota("QUANTIDADE_VOLUMES")},
                {50, 46, Nota("ESPECIE_VOLUMES")},
                {50, 102, Direita("PESO_BRUTO", 9, "#,##0.000")},
                {50, 119, Direita("PESO_LIQUIDO", 9, "#,##0.000")},
            },
        .rodape =
            [](Impressao& i) {
                i.Imprime(Rodape);
                double icms = i.N("VALOR_ICMS_FRETE").AsFloat();
                if (icms != 0) {
                    i.Imp(58, 24, "ICMS do Frete R$ " + NumeroImpresso(Dinheiro, icms) + " , a ser recolhido em conta");
                    i.Imp(59, 24, " grafica.");
                }
            },
        .aoTransportar = Transporta,
        .aoContinuar = Continua,
        .registra = Registra,
    };
}

// The older form leaves the print manager as the component has it; the newer one always goes through it.
const Edicao OrlescaEdicao = Orlesca({DocumentoCliente(), {89, 93, 95, 107, 122, 133, 5, "###%"}}, std::nullopt);

/// The newer form: the property's CNPJ for a person invoiced on a farm, and the IPI columns.
const Edicao OrlescaNovoEdicao = Orlesca(
    {
        // A person invoiced on a farm that has a CNPJ: the tax number is the farm's.
        Se([](const Impressao& i) { return !Juridica(i) && !i.N("CNPJ_PR").AsString().isEmpty(); },
           Nota("CGC_CLIENTE", [](const TField& cnpj) { return FormataCNPJ(cnpj.AsString()); }), DocumentoCliente()),
        {80, 88, 89, 96, 111, 123, 3, "##%", 127, 3, 129},
    },
    true);

} // namespace
} // namespace nota_saida

void ImprimeNotaSaidaOrlesca(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::OrlescaEdicao);
}

void ImprimeNotaSaidaOrlescaNovo(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::OrlescaNovoEdicao);
}
