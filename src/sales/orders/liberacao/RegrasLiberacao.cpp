/*
 * Decides whether a user may release a price and looks up what that decision needs.
 * AvaliaFaixaLiberacao measures the discount against the user's bands and turns to
 * PermiteForaDaFaixa only when they do not allow it. The other functions read the table price,
 * check the payment condition and adapt a query to one company.
 */
#include "sales/orders/liberacao/RegrasLiberacao.h"

#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "sales/orders/liberacao/U_LiberacaoPreco.sql.h"

using sql = U_LiberacaoPreco_sql;

bool PermiteForaDaFaixa()
{
    return SelectValue(sql::Q_PermissaoUsuario).AsInteger() != 0;
}

TFaixaLiberacao AvaliaFaixaLiberacao(double anterior, double liberado, bool agrupadas)
{
    // From 100 to 90 both figures are 10,00: 10 % and R$ 10. The previous price is the divisor, so
    // it must not be zero.
    const double percentual = Arredonda(2, (anterior - liberado) / anterior * 100);
    const double valor = Arredonda(2, anterior - liberado);
    // With the permission the release goes through marked foraAlcada; without it the result
    // carries the refusal text.
    const auto foraDaFaixa = [](const QString& recusa) {
        return PermiteForaDaFaixa() ? TFaixaLiberacao{.foraAlcada = true} : TFaixaLiberacao{false, false, recusa};
    };

    auto faixas = CriaQuery(agrupadas ? sql::FaixasAgrupadasDoUsuario : sql::FaixasDoUsuario);
    if (faixas.IsEmpty())
        return foraDaFaixa("Usuário não tem permissão para liberação de preço.");

    for (faixas.First(); !faixas.Eof(); faixas.Next()) {
        // V bands limit the amount taken off, other bands the percentage. Both ends are inclusive.
        const bool porValor = faixas["TIPO_FAIXA"].AsString() == "V";
        const double desconto = porValor ? valor : percentual;
        const bool cobre =
            faixas["PERCENTUAL_MINIMO"].AsFloat() <= desconto && desconto <= faixas["PERCENTUAL_MAXIMO"].AsFloat();
        // Ungrouped, one covering band is enough, so a refusal has to wait for the last row.
        const bool ultima = faixas.RecNo() == faixas.RecordCount();
        // Grouped, each row spans a kind of band, and only the last one decides.
        if (cobre && (!agrupadas || ultima))
            return {};
        if (ultima)
            return foraDaFaixa("Usuário não tem permissão de liberação de preço de " +
                               (porValor ? FormatFloat("R$ ##,###,##0.0000", liberado) : FloatToStr(percentual) + "%"));
    }
    return {};
}

std::optional<TPrecoTabela> PrecoAnteriorTabela(const Variant& tabela, const Variant& produto, const Variant& condicao,
                                                double unidade)
{
    auto preco = CriaQuery(sql::PrecoAnterior, {{"SEQUENCIAL_TABELA_PRECO", tabela},
                                                {"SEQUENCIAL_PRODUTO", produto},
                                                {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao},
                                                {"UNIDADE", unidade}});
    // No row gives nullopt, which is distinct from a row whose columns are null.
    if (preco.IsEmpty())
        return std::nullopt;
    return TPrecoTabela{preco["PRECO"].Value(), preco["PRECO_CUSTO"].Value(), preco["VENDA_LIBERADA"].Value()};
}

bool CondicaoPermitidaNaTabela(const Variant& cliente, const Variant& tabela, const Variant& condicao)
{
    return Existe(sql::CondicaoDaTabela, {{"CODIGO_CLIENTE", cliente},
                                          {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao},
                                          {"SEQUENCIAL_TABELA_PRECO", tabela}});
}

TConsultaEmpresa NaEmpresa(const QString& sql, NamedValues valores, const Variant& empresa, bool descentralizada)
{
    // The company parameter is added only when the EMPRESA section is enabled, so query and values
    // stay matched.
    if (descentralizada)
        valores.push_back({"CODIGO_EMPRESA", empresa});
    return {HabilitaTrechoSQL(sql, {"EMPRESA"}, descentralizada), std::move(valores)};
}

QString PrecoLiberadoNaoPositivo(const QString& produto)
{
    return "O Preço Liberado do produto " + produto + " deve ser maior que zero. Por favor, verifique!";
}
