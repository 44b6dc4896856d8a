/*
 * Works out the average unit cost of an imported item and writes it, with the DIFAL and the
 * depreciation base, into the item row. CalculaValorUnitarioCustoMedio drives the work:
 * CustoMedioCadeia walks the linked notes and calls CustoItemNota for each row it finds, which
 * refreshes the DIFAL and hands the figures to CustoTotalItem. The item dataset is the shared
 * state: steps write fields that later steps read back, so their order matters. Nothing here posts
 * the row.
 */
#include "purchasing/notas/itens/CustoMedio.h"

#include "frame/U_TALVO.h"
#include "platform/data/Query.h"
#include "purchasing/notas/itens/CalculoItem.h"
#include "purchasing/notas/itens/RotinasEntrada.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"

#include <QSet>

namespace item_entrada {

namespace {

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;

// Takes a null field as 0, so that blank amounts drop out of the sums.
double Numero(const TField& campo)
{
    return campo.IsNull() ? 0 : campo.AsFloat();
}

} // namespace

// Walks twice: first up through the complements to the last one, then back down through the
// origins, costing each note on the way. If a note with 10 units costs 100 and its complement adds
// 20, the sum is 120 and the unit cost 12.
double CustoMedioCadeia(TDataSet& item, const TDataSet& nota, ConsultasCadeia consultas, const CustoLinha& custo)
{
    struct Elo {
        Variant nota, empresa, cliFor;
        qint64 devolucao = 0;
    };
    const Variant atual = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    Elo elo{atual, nota["CODIGO_EMPRESA"].Value(), {}, 0};
    if (atual.AsFloat() != 0)
        elo.devolucao = BuscaCampo("Talvo_Mat.Categoria_Nota_Entrada", "nvl(Devolucao,0)",
                                   "Sequencial_Categoria_Entrada", nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value())
                            .AsInteger();
    // The other party of a return is the customer, otherwise the supplier; the walk's queries
    // receive it with the return flag.
    elo.cliFor = elo.devolucao != 0 ? nota["CODIGO_CLIENTE"].Value() : nota["CODIGO_FORNECEDOR"].Value();

    // A chain that comes back to a note already walked ends there: complements that name each other as origins would
    // otherwise be walked without end.
    QSet<qint64> vistas;
    const auto segue = [&](TQuery& q) {
        q.Reopen({{"sequencial_nota_entrada", elo.nota},
                  {"empresa", elo.empresa},
                  {"devolucao", elo.devolucao},
                  {"cli_for", elo.cliFor}});
        // The test comes before the link is moved, so a failed step leaves `elo` on the last good
        // note, which is where the second walk begins.
        if (q.IsEmpty() || vistas.contains(q["SEQUENCIAL_NOTA_ENTRADA"].AsInteger()))
            return false;
        elo = {q["SEQUENCIAL_NOTA_ENTRADA"].Value(), q["CODIGO_EMPRESA"].Value(), q["COD_CLI_FOR"].Value(),
               q["DEVOLUCAO"].AsInteger()};
        vistas.insert(elo.nota.AsInteger());
        return true;
    };
    vistas.insert(elo.nota.AsInteger());
    while (segue(consultas.complementar)) {
    }

    double soma = 0, quantidade = 0;
    // The way down passes through the notes seen on the way up; without this reset it would stop
    // at its first step.
    vistas.clear();
    vistas.insert(elo.nota.AsInteger());
    do {
        if (elo.nota.AsInteger() != atual.AsInteger()) {
            consultas.itens.Reopen(
                {{"sequencial_nota_entrada", elo.nota}, {"codigo_material", item["CODIGO_MATERIAL"]}});
            // A note without the material adds nothing and leaves the quantity of the row costed
            // before it.
            if (!consultas.itens.IsEmpty())
                soma = CentavosPorTexto(soma + custo(consultas.itens, quantidade));
        } else {
            // The note's own row comes from the dataset in hand, not from the query. Its totals
            // have to be filled in before the costing, because CustoItemNota reads them from the
            // row.
            item["CODIGO_EMPRESA"] = nota["CODIGO_EMPRESA"].Value();
            item["TOTAL_PRODUTOS_NOTA"] = nota["TOTAL_PRODUTOS"].Value();
            item["DESCONTOS_NOTA"] = nota["DESCONTOS"].Value();
            item["DESPESAS_ACESSORIAS_NOTA"] = nota["DESPESAS_ACESSORIAS"].Value();
            item["FRETE_NOTA"] = nota["FRETE"].Value();
            soma = CentavosPorTexto(soma + custo(item, quantidade));
        }
    } while (segue(consultas.origem));

    // Each costing overwrites `quantidade`, so what remains is that of the last row costed, the
    // one nearest the start of the chain. Complements add cost without adding units.
    return soma / (quantidade == 0 ? 1 : quantidade);
}

ChaveDifal ChaveDifalItem(const TDataSet& item, const TDataSet& nota)
{
    return {.cst = item["CODIGO_SITUACAO_TRIBUTARIA"].AsString(),
            .ufOrigem = nota["UF_CLIENTE_FORNECEDOR"].AsString(),
            .ufDestino = nota["UF_EMPRESA"].AsString(),
            .fornecedor = nota["CODIGO_FORNECEDOR"].Value(),
            .material = item["CODIGO_MATERIAL"].Value(),
            .categoria = nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value(),
            .natureza = nota["NATUREZA_ESTABELECIMENTO"].Value(),
            .enquadramento = nota["ENQUADRAMENTO"].Value(),
            .classificacao = item["ID_CLASSIFICACAO_FISCAL"].Value(),
            .cfop = item["CODIGO_NATUREZA_OPERACAO"].Value(),
            .dataEntrada = nota["DATA_ENTRADA"].Value()};
}

void GravaDifalItem(TDataSet& item, const QString& forma, bool liberaBase)
{
    double valor = 0, base = 0;
    // The amount passed as goods is the row's ICMS base, not VALOR_MERCADORIA. All inputs are read
    // before the two fields are written, since BASE_DIFERENCIAL_ALIQUOTA is both input and output.
    CalculaDiferencialAliquotaItem({.forma = forma,
                                    .mercadoria = Numero(item["BASE_CALCULO_ICMS"]),
                                    .diferencial = Numero(item["DIFERENCIAL_ALIQUOTA"]),
                                    .aliquotaOrigem = Numero(item["ALIQUOTA_ESTADO_ORIGEM"]),
                                    .aliquotaInterna = Numero(item["ALIQUOTA_ICMS_INTERNO"]),
                                    .liberaBase = liberaBase,
                                    .baseLiberada = Numero(item["BASE_DIFERENCIAL_ALIQUOTA"])},
                                   valor, base);
    item["BASE_DIFERENCIAL_ALIQUOTA"] = base;
    item["VALOR_DIFERENCIAL_ALIQUOTA"] = valor;
}

void AtualizaDifalItem(TDataSet& item, const TDataSet& nota)
{
    const QString forma = BuscaFormaCalculoDifal(ChaveDifalItem(item, nota));
    item["FORMA_CALCULO_DIFAL"] = forma;
    // Without a goods value above 0 only the form is refreshed; the base and value already in the
    // row stay.
    if (Numero(item["VALOR_MERCADORIA"]) > 0)
        GravaDifalItem(item, forma, item["LIBERA_BASE_DIF_ALIQUOTA"].AsInteger() == 1);
}

double CustoItemNota(const TDataSet& linha, double& quantidade, TDataSet& item, const TDataSet& nota)
{
    quantidade = Numero(linha["QUANTIDADE_UND"]);
    const auto marcado = [&](const char* campo) { return linha[campo].AsInteger() == 1; };
    CustoItem c{
        .quantidadeEstoque = quantidade,
        .valorMercadoria = Numero(linha["VALOR_MERCADORIA"]),
        .valorIpi = Numero(linha["VALOR_IPI"]),
        .valorFrete = Numero(linha["VALOR_FRETE"]),
        .totalProdutosNota = Numero(linha["TOTAL_PRODUTOS_NOTA"]),
        .descontosNota = Numero(linha["DESCONTOS_NOTA"]),
        .despesasNota = Numero(linha["DESPESAS_ACESSORIAS_NOTA"]),
        .aliquotaIpi = Numero(linha["IPI"]),
        .aliquotaIcms = Numero(linha["ICMS"]),
        .reducaoIcms = Numero(linha["REDUCAO_ICMS"]),
        .valorPis = Numero(linha["VALOR_PIS_NFE"]),
        .valorCofins = Numero(linha["VALOR_COFINS_NFE"]),
        .valorIcmsSt = Numero(linha["VALOR_ICMS_ST"]),
        .valorIcmsStRetido = Numero(linha["VALOR_ICMS_ST_RETIDO"]),
        .creditaIpi = marcado("CREDITA_IPI"),
        .creditaIcms = marcado("CREDITA_ICMS"),
        .creditaPis = marcado("CREDITA_PIS"),
        .creditaCofins = marcado("CREDITA_COFINS"),
        .creditaIcmsSt = marcado("CREDITA_ICMS_ST"),
        .valorDescontoItem = Numero(linha["VALOR_DESCONTO_ITEM"]),
        .parteCortada = true,
    };
    // Must run before the next line: when `linha` is the item row itself, the DIFAL read there is
    // the one just computed. For a row of another note, the value stored with that row is used.
    AtualizaDifalItem(item, nota);
    c.valorDifal = Numero(linha["VALOR_DIFERENCIAL_ALIQUOTA"]);
    return CustoTotalItem(c);
}

void AtualizaBaseDepreciacaoItem(TDataSet& item, const TDataSet& nota, double custoAnterior, double custoNovo)
{
    if (BuscaCampo("TALVO_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(CONTROLE_PATRIMONIAL,0)", "SEQUENCIAL_CATEGORIA_ENTRADA",
                   nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value())
            .AsInteger() != 1)
        return;
    // An unset base, null or 0, is filled even when the cost did not change.
    if (Numero(item["VALOR_BASE_DEPRECIACAO_BEM"]) != 0 && custoAnterior == custoNovo)
        return;
    // Takes the unit cost from the row, so the new average must already be written there. A cost
    // of 120 with a CIAP base of 20 gives 100.
    item["VALOR_BASE_DEPRECIACAO_BEM"] = Numero(item["VALOR_UNITARIO"]) - Numero(item["VALOR_BASE_CIAP_BEM"]);
}

void CalculaValorUnitarioCustoMedio(TDataSet& item, const TDataSet& nota)
{
    if (!item.Active() || !item.Editing())
        return;
    // The chain receives these queries by reference, so they must live until the walk ends.
    TQuery complementar(sql::Q_NF_Complementar), origem(sql::Q_NF_Origem), itens(sql::Q_NF_Item);
    // Read before the assignment below overwrites it; the depreciation step needs both costs to
    // see a change.
    const double custoAnterior = Numero(item["VALOR_UNITARIO"]);
    item["VALOR_UNITARIO"] =
        CustoMedioCadeia(item, nota, {complementar, origem, itens}, [&](const TDataSet& linha, double& quantidade) {
            return CustoItemNota(linha, quantidade, item, nota);
        });
    const double custoNovo = Numero(item["VALOR_UNITARIO"]);
    // An average of 0 or less is still written to the row but does not touch the depreciation
    // base.
    if (custoNovo > 0)
        AtualizaBaseDepreciacaoItem(item, nota, custoAnterior, custoNovo);
}

QString situacaoMaterial(const QString& material)
{
    bool numero = false;
    const qint64 codigo = material.trimmed().toLongLong(&numero);
    // Text that is not a whole number, such as "12A", returns empty without a database lookup;
    // blanks around the digits are accepted.
    if (!numero)
        return {};
    return BuscaCampo("TALVO_MAT.MATERIAL", "SITUACAO", "CODIGO_MATERIAL", codigo).AsString();
}

} // namespace item_entrada
