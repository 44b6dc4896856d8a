// The one recomputation of an item's taxes: the three situations decide which fields may be edited, then the ICMS with
// the note's discount and expenses shared out, the IPI, PIS/COFINS and ISS as far as the caller asks, and the stock
// credits.
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "frame/Controles.h"
#include "purchasing/notas/itens/CalculoItem.h"
#include "purchasing/notas/itens/RotinasEntrada.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;
namespace calc = item_entrada;

namespace {

// The colour follows the state, so a locked field also looks locked. Going through here keeps the
// two from drifting apart.
void Habilita(TControl& campo, bool livre)
{
    campo.SetEnabled(livre);
    campo.SetColor(livre ? Color::Window : Color::Locked);
}

} // namespace

// For a caller with no new situation in hand: the three codes are read from the current row and
// passed on, and `recalcula` decides which bases and values may be overwritten.
void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaImpostos(const Recalculo& recalcula)
{
    TQuery& item = MainTable;
    verifica_situacao(item["CODIGO_SITUACAO_TRIBUTARIA"].AsString(), item["SITUACAO_TRIBUTARIA_IPI"].AsString(),
                      item["SITUACAO_TRIBUTARIA_PIS"].AsString(), recalcula);
}

// False for an import or a complementary note. There verifica_situacao keeps the ICMS base already
// in the row and fills it only when it is zero.
bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS()
{
    const auto c = CriaQuery(sql::CategoriaDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    return !(c["IMPORTACAO"].AsInteger() == 1 || c["NOTA_COMPLEMENTO"].AsInteger() == 1);
}

// Both shares are passed in and out, and an early return leaves them as they came. With a note
// discount of 10.00 and 6.66 already on the other items, this item gets 10.00 - 6.66 = 3.34, even
// if its own rounded share was 3.33.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaResiduoRateio(double& desconto, double& despesas)
{
    // The shares are cents of each item's part; what the rounding leaves over falls to the largest item.
    TQuery& item = MainTable;
    TQuery& nota = Nota;
    const auto outros =
        CriaQuery(sql::RateiosOutrosItens, {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]},
                                            {"SEQUENCIAL_ITEM_ENTRADA", item["SEQUENCIAL_ITEM_ENTRADA"]},
                                            {"VALOR_MERCADORIA", item["VALOR_MERCADORIA"]}});
    // Another item is the one to take the residue, so this one keeps its plain share.
    if (outros["HA_MAIOR"].AsInteger() == 1)
        return;
    // Services count in the total here just as they do in the totalProdutos given to the ICMS
    // calculation, so the shares and this check rest on the same amount.
    const double produtos = nota["TOTAL_PRODUTOS"].AsFloat() + nota["VALOR_SERVICO"].AsFloat();
    // The other items come from the query, but this one comes from the row being edited. The sum
    // is compared in cents, because sums of doubles can differ in the last digits though the
    // amounts are equal.
    const double vendidos = outros["MERCADORIA"].AsFloat() + item["VALOR_MERCADORIA"].AsFloat();
    // Only once every item of the note is there does the residue close the note's amount.
    if (calc::RedondaValores(2, vendidos) != calc::RedondaValores(2, produtos))
        return;
    // A share of zero stays zero. Without this test an item that was given no discount would pick
    // up whatever the others leave of the note's.
    if (desconto != 0)
        desconto = calc::RedondaValores(2, Nota["DESCONTOS"].AsFloat() - outros["DESCONTO"].AsFloat());
    if (despesas != 0)
        despesas = calc::RedondaValores(2, Nota["DESPESAS_ACESSORIAS"].AsFloat() - outros["DESPESAS"].AsFloat());
}

// The order matters: the situations first settle the rate and reduction in the row, the ICMS step
// then works out the shares of discount and expenses, and the IPI, PIS/COFINS and ISS bases are
// built from those shares.
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                          const QString& situacao_pis_cofins,
                                                          const Recalculo& recalcula)
{
    ItemSession& s = Sessao;
    TQuery& item = MainTable;
    TQuery& nota = Nota;
    // With the session flag off, or the note in situation "F", nothing is touched: neither the
    // amounts nor which fields can be edited.
    if (!s.executaVerificaSituacao || nota["SITUACAO"].AsString() == "F")
        return;
    const bool automatico = s.vImpostoEntradaAutomatico;

    // 1: a special category's CST "090" keeps the rate last typed
    const bool especial = !Q_Categoria.IsEmpty() && (Q_Categoria["NOTA_TRANSFERENCIA_ICMS"].AsInteger() == 1 ||
                                                     Q_Categoria["POSSUI_REGIME_ESPECIAL"].AsInteger() == 1);
    const bool mantemAliquota = especial && situacao_icms == "090";
    // Zero in every other case, so step 6 can write it straight into the row as the rate of an
    // item whose type is not 1.
    const double aliquotaEspecial = mantemAliquota ? s.aliq.New : 0;

    // 2-4
    const auto icms = CriaQuery(sql::SituacaoIcms, {{"SITUACAO", situacao_icms}});
    const qint64 tipoIcms = icms["CODIGO_TIPO_TRIBUTACAO"].AsInteger();
    const qint64 st = icms["SUBSTITUICAO_TRIBUTARIA"].AsInteger();
    const qint64 tipoIpi = SelectValue(sql::SituacaoIpi, {{"SITUACAO", situacao_ipi}}).AsInteger();
    const auto pis = CriaQuery(sql::SituacaoPisCofins, {{"SITUACAO", situacao_pis_cofins}});
    const qint64 tipoPis = pis["CODIGO_TIPO_TRIBUTACAO"].AsInteger();
    // The results go into the session as well as being used here: the deferral in step 8 and the
    // single-phase test in steps 5, 9 and at the end read them from there.
    s.V_CodigoTipoTributacao = tipoIcms;
    s.V_Diferimento = icms["DIFERIMENTO"].AsInteger();
    s.V_CodigoTipoReducao = icms["CODIGO_TIPO_REDUCAO"].AsInteger();
    s.V_CodigoSituacaoTributaria = situacao_icms;
    // The match is on the whole three-digit code, so "15" would not count as "015".
    s.V_TributacaoMonofasica = QStringList{"002", "015", "053", "061"}.contains(situacao_icms);

    // 5: the rate differential applies to an entry from another state, or to a freight bill with DIFAL
    const bool difal =
        (SelectValue(sql::TipoNaturezaCfop, {{"CODIGO_NATUREZA_OPERACAO", item["CODIGO_NATUREZA_OPERACAO"]}})
                 .AsString() == "FE" &&
         !s.V_TributacaoMonofasica) ||
        s.V_CteDifal;
    // In automatic mode these fields keep the state they have. DBEdit45 is locked whether or not
    // the differential applies.
    if (!automatico) {
        for (TControl* campo : std::initializer_list<TControl*>{&DBEdit37, &Edt_AliquotaEstadoOrigem})
            Habilita(*campo, difal);
        DBEdit45.SetEnabled(false);
        DBEdit45.SetColor(Color::Locked);
    }
    // Unlike the fields above, the differential's base and its release box follow the situation in
    // both modes.
    Habilita(DBEditBASEDIFERENCIAL, difal);
    CKLIBERABASEDIF.SetEnabled(difal);

    // 6: the reduction, unless the entry-tax rules set it
    if (!automatico) {
        // These writes must come before step 9, which reads rate and reduction back from the row.
        // With type 2, say, the rate becomes 0, but a special category with "090" and a last typed
        // rate of 12 gets 12.
        if (tipoIcms != 1) {
            Habilita(DBEdit16, false);
            item["ICMS"] = aliquotaEspecial;
            item["REDUCAO_ICMS"] = 0;
        } else if (s.V_CodigoTipoReducao != 0)
            Habilita(DBEdit16, true);
        else {
            Habilita(DBEdit16, false);
            if (item.Editing())
                item["REDUCAO_ICMS"] = 0;
        }
    }

    // 7: tax substitution with credit, or retained without it
    gbComCredito.SetEnabled(st == 1);
    gbSemCredito.SetEnabled(st != 1);
    // Only one of the two groups is in use at a time, and the fields of the other are emptied so
    // that no figures from the former situation stay in the row.
    if (st == 1) {
        item["FORMATO_ICMS_ST_RETIDO"].Clear();
        for (const char* campo :
             {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
            item[campo] = 0;
    } else {
        for (const char* campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
            item[campo] = 0;
        const qint64 formato = item["FORMATO_ICMS_ST_RETIDO"].AsInteger();
        // Any format other than 1 or 2 counts as none.
        const bool comFormato = formato == 1 || formato == 2;
        // Without a format the retained ST is not typed at all: only the format can be chosen.
        for (TControl* c : std::initializer_list<TControl*>{&DbEdtBaseRetido, &DbEdtAliquotaRetido, &DbEdtReducaoRetido,
                                                            &DbEdtValorSAproveitamentoICMSST})
            Habilita(*c, comFormato);
        // A format with no retained amount clears the ST value. Without a format, or with a
        // retained amount, the value stays as it is.
        if (comFormato && item["VALOR_ICMS_ST_RETIDO"].AsFloat() == 0)
            item["VALOR_ICMS_ST"] = 0;
    }

    // 8: the deferral is typed only for a situation that defers
    HabilitaCampoDiferimento(situacao_icms, edtIcmsDiferido, s.V_Diferimento);

    // 9: the ICMS, with the note's discount and expenses shared out
    double despesas = 0, desconto = 0;
    // For a CIAP credit the whole step is skipped: the row keeps its ICMS figures, and both shares
    // stay 0 in the bases further down.
    if (nota["CREDITO_CIAP"].AsInteger() == 0) {
        // A quantity of 10 at a listed price of 2.50 gives 25.00. Without a positive price it is
        // 0.
        const double pauta =
            item["VALOR_UNITARIO_PAUTA"].AsFloat() > 0
                ? Redonda(2, item["QUANTIDADE_CONVERSAO"].AsFloat() * item["VALOR_UNITARIO_PAUTA"].AsFloat())
                : 0;
        // The note's discount counts only while its field in the totals can be edited; otherwise
        // the calculation is given 0.
        const bool descontoNota = Detalhe.Totais.DBEdit8.Enabled() && nota["DESCONTOS"].AsFloat() != 0;
        auto r = calc::CalculaICMSItemEntrada({
            .aliquota = item["ICMS"].AsFloat(),
            .reducao = item["REDUCAO_ICMS"].AsFloat(),
            .base = item["BASE_CALCULO_ICMS"].AsFloat(),
            .valorIcms = item["VALOR_ICMS_NFE"].AsFloat(),
            .descontoNota = descontoNota ? nota["DESCONTOS"].AsFloat() : 0,
            .valorMercadoria = item["VALOR_MERCADORIA"].AsFloat(),
            .totalProdutos = nota["TOTAL_PRODUTOS"].AsFloat() + nota["VALOR_SERVICO"].AsFloat(),
            .despesasNota = nota["DESPESAS_ACESSORIAS"].AsFloat(),
            .frete = item["VALOR_FRETE"].AsFloat(),
            .ipiNaBase = item["DESTACA_IPI_BASE_CALCULO_ICMS"].AsInteger() == 1 ? item["VALOR_IPI"].AsFloat() : 0,
            // The taxation of the situation just chosen: the row's own takes it only below, and the first
            // recomputation after a change of situation would work the tax out under the old one.
            .tipoTributacao = int(tipoIcms),
            .atualizaBase = recalcula.atualiza_base,
            .naoConsideraDesconto = cbNaoConsideraDesconto.Checked(),
            .mantemAliquota = mantemAliquota,
            .basePauta = item["MODALIDADE_ICMS"].AsInteger() == 1,
            .valorPauta = pauta,
        });
        // Must run before the shares are written to the row, since the later bases take them from
        // there.
        AplicaResiduoRateio(r.descontoRateado, r.despesasRateadas);
        // Single-phase situations skip the rate, base and value here and leave them to
        // calculaIcmsMonofasico at the end, but they still receive their shares of discount and
        // expenses.
        if (!s.V_TributacaoMonofasica) {
            item["ICMS"] = r.aliquota;
            item["REDUCAO_ICMS"] = r.reducao;
            // On an import note with a base of 500.00 in the row, the 500.00 stays whatever was
            // calculated. With a base of 0 the calculated one goes in.
            if (BuscaBaseICMS() || item["BASE_CALCULO_ICMS"].AsFloat() == 0)
                item["BASE_CALCULO_ICMS"] = r.base;
            if (recalcula.atualiza_valor_imposto)
                item["VALOR_ICMS_NFE"] = r.valor;
        }
        item["DESPESAS_ACESSORIAS"] = r.despesasRateadas;
        item["DESCONTO_NOTA"] = r.descontoRateado;
        item["CODIGO_TIPO_TRIBUTACAO"] = tipoIcms;
        despesas = item["DESPESAS_ACESSORIAS"].AsFloat();
        desconto = item["DESCONTO_NOTA"].AsFloat();
        recalculaDifal();
    }

    // One set of figures serves the IPI, PIS/COFINS and ISS bases. It is taken before step 10,
    // which writes VALOR_IPI_NFE and not the VALOR_IPI used here.
    const calc::BasesItem bases{.valorMercadoria = item["VALOR_MERCADORIA"].AsFloat(),
                                .despesas = despesas,
                                .desconto = desconto,
                                .frete = item["VALOR_FRETE"].AsFloat(),
                                .valorIpi = item["VALOR_IPI"].AsFloat(),
                                .naoConsideraDesconto = cbNaoConsideraDesconto.Checked()};

    // 10: IPI
    if (recalcula.atualiza_base_ipi)
        item["BASE_CALCULO_IPI"] = calc::BaseIPI(bases, tipoIpi == 1);
    // A rate of 10 on a base of 250.00 gives 25.00. For any other type the rate is cleared in
    // every case, but the value only when the caller asked for it.
    if (tipoIpi == 1) {
        if (recalcula.atualiza_valor_ipi)
            item["VALOR_IPI_NFE"] = item["IPI"].AsFloat() * item["BASE_CALCULO_IPI"].AsFloat() / 100;
    } else {
        item["IPI"] = 0;
        if (recalcula.atualiza_valor_ipi)
            item["VALOR_IPI_NFE"] = 0;
    }

    // 11-13: PIS/COFINS
    if (recalcula.atualiza_base_pis_cofins && nota["CATEGORIA_NOTA_COMPLEMENTO"].AsInteger() == 0) {
        // Both taxes start from the same base. A complementary note keeps the bases it has.
        item["BASE_CALCULO_PIS"] = calc::BasePisCofins(bases);
        item["BASE_CALCULO_COFINS"] = calc::BasePisCofins(bases);
    }
    // This hangs on the highlighted ICMS and not on the base flag, so it can replace the bases set
    // just above. It has to come before the values, which are worked out from them.
    if (item["VALOR_ICMS_DESTACADO_NFE"].AsFloat() > 0)
        calculaBasePisCofinsSemIcms(bases.valorMercadoria, despesas, desconto, bases.frete);
    // Types 1 and 3 both charge the tax. Any other type clears rates and values but leaves the
    // bases.
    if (tipoPis == 1 || tipoPis == 3) {
        if (recalcula.atualiza_valor_pis)
            item["VALOR_PIS_NFE"] =
                item["ALIQUOTA_PERCENTUAL_PIS"].AsFloat() * item["BASE_CALCULO_PIS"].AsFloat() / 100;
        if (recalcula.atualiza_valor_cofins) {
            // Without highlighted ICMS the COFINS follows the PIS base, including one that was not
            // recalculated now. With it the two may differ, as each has its own deductions, so
            // nothing is copied.
            if (item["VALOR_ICMS_DESTACADO_NFE"].AsFloat() == 0)
                item["BASE_CALCULO_COFINS"] = item["BASE_CALCULO_PIS"].Value();
            item["VALOR_COFINS_NFE"] =
                item["ALIQUOTA_PERCENTUAL_COFINS"].AsFloat() * item["BASE_CALCULO_COFINS"].AsFloat() / 100;
        }
    } else
        for (const char* campo :
             {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
            item[campo] = 0;

    // 14: ISS
    if (recalcula.atualiza_base_iss)
        item["BASE_CALCULO_ISS"] = calc::BaseISS(bases);
    if (recalcula.atualiza_valor_iss)
        item["VALOR_ISS"] = item["ALIQUOTA_ISS"].AsFloat() * item["BASE_CALCULO_ISS"].AsFloat() / 100;

    // 16: the stock credits follow a change of situation
    s.sit_trib.New = situacao_icms;
    s.sitTribIPI.New = situacao_ipi;
    s.sit_trib_pis_cofins.New = situacao_pis_cofins;
    // Marking only on a change lets credits ticked by hand survive a plain recomputation.
    if (s.sit_trib.Mudou() || s.sitTribIPI.Mudou() || s.sit_trib_pis_cofins.Mudou())
        marcaCreditosEstoque(tipoIcms, st, tipoIpi, tipoPis, pis["INCIDE_CUSTO_MEDIO"].AsInteger());
    // Old is brought level only after the comparison. Left behind, it would make every later
    // recomputation look like a change and mark the credits again.
    s.sit_trib.Old = s.sit_trib.New;
    s.sitTribIPI.Old = s.sitTribIPI.New;
    s.sit_trib_pis_cofins.Old = s.sit_trib_pis_cofins.New;

    // 17: a special regime splits the ICMS from its desonerated part
    if (recalcula.atualiza_valor_desoneracao && especial && Q_Categoria["POSSUI_REGIME_ESPECIAL"].AsInteger() == 1 &&
        item.Editing()) {
        s.V_Valor_ICMS = s.V_Valor_Desonerado = 0;
        // Comes after step 9 because it replaces the ICMS value written there with the part left
        // by the split. Without a rate, only a leftover desonerated value is cleared.
        if (item["ALIQUOTA_DESONERACAO"].AsFloat() > 0) {
            CalculaICMSDesonerado(s.V_Valor_ICMS, s.V_Valor_Desonerado, item["BASE_CALCULO_ICMS"].AsFloat(),
                                  item["ICMS"].AsFloat(), item["ALIQUOTA_DESONERACAO"].AsFloat());
            item["VALOR_ICMS_NFE"] = s.V_Valor_ICMS;
            item["VALOR_DESONERACAO"] = s.V_Valor_Desonerado;
        } else if (item["VALOR_DESONERACAO"].AsFloat() > 0)
            item["VALOR_DESONERACAO"] = 0;
    }
    // Runs last, so none of the steps above can overwrite its results.
    if (s.V_TributacaoMonofasica)
        calculaIcmsMonofasico();
}

// In automatic mode the marks and the unit value are both left alone.
void TF_Nota_Entrada_Detalhe_Item_Novo::marcaCreditosEstoque(qint64 tipoIcms, qint64 st, qint64 tipoIpi, qint64 tipoPis,
                                                             qint64 incideCusto)
{
    if (Sessao.vImpostoEntradaAutomatico)
        return;
    TQuery& item = MainTable;
    // The box is changed only when it differs, but the field behind it is written in either case,
    // so the row matches the screen.
    const auto marca = [&](TDBCheckBox& box, bool credita) {
        if (box.Checked() != credita)
            box.SetChecked(credita);
        item[box.DataField()] = credita ? 1 : 0;
    };
    // ICMS and IPI need both a category that credits them and a situation of type 1; the ST
    // depends on the situation alone.
    marca(cbIcms, Sessao.V_Categoria_CreditaICMS == 1 && tipoIcms == 1);
    marca(CBICMSST, st == 1);
    marca(cbIpi, Sessao.V_Categoria_CreditaIPI == 1 && tipoIpi == 1);
    // PIS and COFINS share one condition. Type 3 charges the tax in verifica_situacao but gives no
    // stock credit here.
    marca(cbPis, tipoPis == 1 && incideCusto == 1);
    marca(cbCofins, tipoPis == 1 && incideCusto == 1);
    // Called once all five marks are in the row, not after each one.
    Valor_Unitario();
}

// The number is returned as found; the caller takes only 1 as a yes.
int TF_Nota_Entrada_Detalhe_Item_Novo::possuiLiminarExclusaoIcms(const Variant& fornecedor)
{
    return SelectValue(sql::LiminarExclusaoIcms, {{"CODIGO_FORNECEDOR", fornecedor}}).AsInteger();
}

// Replaces both bases for a supplier with the injunction. Merchandise 1000, expenses 50, discount
// 30 and freight 20 make 1040; with ICMS of 180 and FECP of 20 the base is 840 if both are
// deducted, 860 if only the ICMS is.
void TF_Nota_Entrada_Detalhe_Item_Novo::calculaBasePisCofinsSemIcms(double mercadoria, double despesas, double desconto,
                                                                    double frete)
{
    TQuery& item = MainTable;
    // For any other supplier the bases stay as the previous step left them.
    if (possuiLiminarExclusaoIcms(Nota["CODIGO_FORNECEDOR"].Value()) != 1)
        return;
    // The item's own exception of the base, else the company's deductions.
    const bool proprio = item["POSSUI_EXCECAO_BASE_PIS_COFINS"].AsInteger() == 1;
    const auto empresa = CriaQuery(sql::DeducoesEmpresa, {{"CODIGO_EMPRESA", Nota["CODIGO_EMPRESA"]}});
    // The item's exception replaces the company's rules as a whole: a flag of 0 on the item means
    // no deduction, even where the company deducts.
    const auto flag = [&](const char* doItem, const char* daEmpresa) {
        return (proprio ? item[doItem].AsInteger() : empresa[daEmpresa].AsInteger()) == 1;
    };
    const double bruto = mercadoria + despesas - desconto + frete;
    const double icms = item["VALOR_ICMS_DESTACADO_NFE"].AsFloat();
    const double fecp = item["DIFAL_VALOR_COMBATE_POBREZA"].AsFloat();
    const auto base = [&](bool deduzIcms, bool deduzFecp) {
        // Deductions larger than the gross amount give a base of 0, never a negative one.
        return std::max(0.0, bruto - (deduzIcms ? icms : 0) - (deduzFecp ? fecp : 0));
    };
    item["BASE_CALCULO_PIS"] =
        base(flag("DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_PIS"), flag("DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_PIS"));
    item["BASE_CALCULO_COFINS"] = base(flag("DEDUZ_ICMS_BASE_COFINS", "DEDUZ_ICMS_COFINS"),
                                       flag("DEDUZ_FECP_BASE_COFINS", "DEDUZ_FECP_BASE_COFINS"));
}
