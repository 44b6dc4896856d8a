// The item's IPI, PIS/COFINS, ISS and IVA fields and the stock-credit boxes: each base, rate and situation frees the
// value it feeds when it changes, and hands the recomputation the flags of its tax.
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/itens/RotinasEntrada.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;

namespace {

// An empty column reads as 0, so going from empty to 0 does not count as a change of value.
double Numero(const TField& campo)
{
    return campo.IsNull() ? 0 : campo.AsFloat();
}

// Single bits, so that a field can feed several taxes at once: Pis | Cofins is 6, which answers to
// 2 and 4 but not to 1 or 8.
enum Imposto { Ipi = 1, Pis = 2, Cofins = 4, Iss = 8 };

/// A base or rate that feeds a tax value: the boxes its change frees, the values recomputed (each unless its box is
/// ticked), and whether the unit cost follows.
struct SaidaTributo {
    // A reference, like par below: copies of this struct still reach the form's own control and
    // the session's own pair, which have to outlive the handlers that hold them.
    TCustomEdit& campo;
    Par& par;
    std::vector<TDBCheckBox*> libera;
    int impostos;
    bool valorUnitario = false;
};

} // namespace

// Attaches the handlers for typing and searching. EscreveRegra calls the same OnEnter and OnExit,
// so a change made here also alters what happens when an automatic rule fills a field.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaTributos()
{
    ItemSession& s = Sessao;
    // The two bases differ: DBEdit52 frees both the PIS and the COFINS value, while
    // Edt_BaseCalculoCofins frees only COFINS, though it asks for both to be recomputed. The unit
    // cost follows the IPI, PIS and COFINS rates, not the bases.
    const std::vector<SaidaTributo> saidas{
        {DBEdit5, s.aliq_IPI, {&chkLiberadoIPI}, Ipi, true},
        {DBEdit47, s.base_ipi, {&chkLiberadoIPI}, Ipi},
        {DBEdit52, s.base_pis_cofins, {&chkLiberadoPIS, &chkLiberadoCOFINS}, Pis | Cofins},
        {Edt_BaseCalculoCofins, s.Base_Calculo_Cofins, {&chkLiberadoCOFINS}, Pis | Cofins},
        {DBEdit53, s.aliq_pis, {&chkLiberadoPIS}, Pis, true},
        {DBEdit54, s.aliq_cofins, {&chkLiberadoCOFINS}, Cofins, true},
        {DBEdit58, s.base_iss, {&chkLiberadoISS}, Iss},
        {DBEdit59, s.aliq_iss, {&chkLiberadoISS}, Iss},
    };
    for (const SaidaTributo& saida : saidas) {
        // saida is captured by value because the table is local and gone by the time a handler
        // runs.
        saida.campo.OnEnter = [this, saida] { saida.par.Old = Numero(MainTable[saida.campo.DataField()]); };
        saida.campo.OnExit = [this, saida] {
            saida.par.New = Numero(MainTable[saida.campo.DataField()]);
            if (saida.par.Mudou())
                for (TDBCheckBox* box : saida.libera)
                    Libera(*box);
            // The recomputation runs on every exit, changed or not; the boxes are read after they were freed.
            const int i = saida.impostos;
            // If DBEdit52 is left unchanged with chkLiberadoPIS ticked and chkLiberadoCOFINS not,
            // only the COFINS flag is true, and the PIS value stays as typed.
            RecalculaImpostos({.atualiza_valor_ipi = (i & Ipi) && !chkLiberadoIPI.Checked(),
                               .atualiza_valor_pis = (i & Pis) && !chkLiberadoPIS.Checked(),
                               .atualiza_valor_cofins = (i & Cofins) && !chkLiberadoCOFINS.Checked(),
                               .atualiza_valor_iss = (i & Iss) && !chkLiberadoISS.Checked()});
            if (saida.valorUnitario)
                Valor_Unitario();
        };
    }

    // The situations and the credit
    DBEdit38.OnEnter = [this] { Sessao.sitTribIPI.Old = MainTable["SITUACAO_TRIBUTARIA_IPI"].AsString(); };
    DBEdit38.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit};
    LigaPesquisa(DBEdit38, SpeedButton11, {.Sql = sql::PesquisaSituacaoIpi, .ResultField = 2});
    // Codes are compared as text, unlike the numeric rates. Watching the PIS column is enough,
    // since DBEdit51Exit copies it to the COFINS one.
    DBEdit51.OnEnter = [this] { Sessao.sit_trib_pis_cofins.Old = MainTable["SITUACAO_TRIBUTARIA_PIS"].AsString(); };
    DBEdit51.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit};
    LigaPesquisa(DBEdit51, b_sit_pis_cofins, {.Sql = sql::PesquisaSituacaoPisCofins, .DefaultField = 2});
    // Shared exit check of the credit base and credit type. An empty code is accepted and just
    // clears its description.
    const auto credito = [this](TCustomEdit& edit, TDBText& descricao, auto valida) {
        edit.OnExit = [this, &edit, &descricao, valida] {
            if (edit.Text().trimmed().isEmpty()) {
                MainTable[descricao.DataField()].Clear();
                return;
            }
            // The code is valid only for a given CFOP, which is read on each exit so that a CFOP
            // changed meanwhile counts.
            if (!valida(descricao, MainTable["CODIGO_NATUREZA_OPERACAO"].Value(),
                        MainTable[edit.DataField()].Value())) {
                // The focus is set first, as nothing after Abort runs.
                if (edit.CanFocus())
                    edit.SetFocus();
                Abort();
            }
        };
    };
    credito(DBEdit49, txtBaseCredito, ValidaBaseCreditoPisCofins);
    credito(DBEdit50, txtTipoCredito, ValidaTipoCreditoPisCofins);
    // Returns a search to be run later: the CFOP is read when the user searches, not when the
    // button is wired.
    const auto pesquisaCredito = [this](const QString& statement) {
        return [this, statement] {
            return Pesquisar({.Sql = statement,
                              .Values = {{"CFOP", MainTable["CODIGO_NATUREZA_OPERACAO"].AsString()}},
                              .DefaultField = 2});
        };
    };
    LigaPesquisa(DBEdit49, b_base_credito, pesquisaCredito(sql::PesquisaBaseCredito));
    LigaPesquisa(DBEdit50, b_tipo_credito, pesquisaCredito(sql::PesquisaTipoCredito));

    // IVA, for a company of country 5860: the ICMS columns under other names
    DBEditRubro.OnEnter = [this] { Sessao.sit_trib.Old = MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString(); };
    DBEditRubro.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit};
    LigaPesquisa(DBEditRubro, B_Rubro, {.Sql = sql::PesquisaSituacaoIcms, .ResultField = 2});
    // Sessao.aliq keeps the rate found on entry; the exit below compares with it.
    DBEditAliquotaIVA.OnEnter = [this] { Sessao.aliq.Old = Numero(MainTable["ICMS"]); };
    DBEditAliquotaIVA.OnExit = [this] {
        Valor_Unitario();
        Sessao.aliq.New = Numero(MainTable["ICMS"]);
        const bool mudou = Sessao.aliq.Mudou();
        // A new rate recomputes base and value, whereas a new base, further down, recomputes only
        // the value. Without a change the call is still made, with both flags off.
        RecalculaImpostos({.atualiza_base = mudou, .atualiza_valor_imposto = mudou});
    };
    DBEditBaseIVA.OnEnter = [this] { Sessao.base.Old = Numero(MainTable["BASE_CALCULO_ICMS"]); };
    DBEditBaseIVA.OnExit = [this] {
        Sessao.base.New = Numero(MainTable["BASE_CALCULO_ICMS"]);
        const bool mudou = Sessao.base.Mudou();
        // Recomputes the value from the typed base before the item is marked as altered by hand.
        // Merely passing through the field sets no mark.
        RecalculaImpostos({.atualiza_valor_imposto = mudou});
        if (mudou)
            MainTable["TRIBUTACAO_ALTERADA_MANUAL"] = 1;
    };
    DBEditImpostoIVA.OnEnter = [this] { Sessao.valor_icms.Old = Numero(MainTable["VALOR_ICMS_NFE"]); };
    // A typed tax amount is final: it is marked as manual and nothing is recomputed over it.
    DBEditImpostoIVA.OnExit = [this] {
        Sessao.valor_icms.New = Numero(MainTable["VALOR_ICMS_NFE"]);
        if (Sessao.valor_icms.Mudou())
            MainTable["TRIBUTACAO_ALTERADA_MANUAL"] = 1;
    };

    // A credited tax leaves the stock cost.
    for (TDBCheckBox* box : {&cbIcms, &cbIpi, &cbPis, &cbCofins})
        box->OnClick = [this, box] {
            // A click can also arrive while the item is only being browsed, when its columns
            // cannot be written.
            if (!MainTable->Editing())
                return;
            // Stored before Valor_Unitario, so that the cost is worked out with the box's new
            // state.
            MainTable[box->DataField()] = box->Checked() ? 1 : 0;
            Valor_Unitario();
        };
}

// Order matters here: detect the change, free the value, validate, describe, recompute. A refused
// code stops at the validation, before the description and the taxes are touched.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit()
{
    TQuery& item = MainTable;
    // The field may be left empty; only the description goes, and no tax is recomputed.
    if (DBEdit38.Text().trimmed().isEmpty()) {
        item["DESCRICAO_SITUACAO_IPI"].Clear();
        return;
    }
    Sessao.sitTribIPI.New = item["SITUACAO_TRIBUTARIA_IPI"].AsString();
    const bool mudou = Sessao.sitTribIPI.Mudou();
    if (mudou)
        Libera(chkLiberadoIPI);
    const bool brasil = Detalhe.Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() != 5860;
    // The validation comes first in the condition, so it runs for every country and gets the rate,
    // value and box controls. Only its refusal is ignored for country 5860.
    if (!ValidaSituacaoTributariaIPI(Sessao.sitTribIPI.New, false, {&DBEdit5, &DBEdit48, &chkLiberadoIPI}) && brasil) {
        // The tab is shown first because a control on a hidden page cannot take the focus, and
        // this handler may also be run from EscreveRegra while another tab is open.
        PageControl4.SetActivePage(TSIPI);
        if (DBEdit38.CanFocus())
            DBEdit38.SetFocus();
        Abort();
    }
    item["DESCRICAO_SITUACAO_IPI"] =
        BuscaCampo("TALVO_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI", Sessao.sitTribIPI.New)
            .AsString();
    // The base follows only a new situation, while the value is recomputed on each exit unless its
    // box is ticked. The box is read after Libera, so a new situation is judged by the freed box.
    RecalculaImpostos({.atualiza_base_ipi = mudou, .atualiza_valor_ipi = !chkLiberadoIPI.Checked()});
}

// Follows the path of DBEdit38Exit, but one code serves two taxes, so both boxes are freed and
// both sets of controls validated.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit()
{
    TQuery& item = MainTable;
    if (DBEdit51.Text().trimmed().isEmpty()) {
        item["DESCRICAO_SITUACAO_PIS_COFINS"].Clear();
        return;
    }
    const QString situacao = item["SITUACAO_TRIBUTARIA_PIS"].AsString();
    Sessao.sit_trib_pis_cofins.New = situacao;
    const bool mudou = Sessao.sit_trib_pis_cofins.Mudou();
    if (mudou) {
        Libera(chkLiberadoPIS);
        Libera(chkLiberadoCOFINS);
    }
    const bool brasil = Detalhe.Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() != 5860;
    if (!ValidaSituacaoTributariaPisCofins(situacao, false, {&DBEdit53, &DBEdit56, &chkLiberadoPIS},
                                           {&DBEdit54, &DBEdit57, &chkLiberadoCOFINS}) &&
        brasil) {
        PageControl4.SetActivePage(TSPISCOFINS);
        if (DBEdit51.CanFocus())
            DBEdit51.SetFocus();
        Abort();
    }
    // The user types the situation once; it becomes the COFINS one only after it has passed the
    // validation.
    item["SITUACAO_TRIBUTARIA_COFINS"] = situacao;
    item["DESCRICAO_SITUACAO_PIS_COFINS"] = BuscaCampo("TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "DESCRICAO",
                                                       "CODIGO_SITUACAO_PIS_COFINS", situacao, " OPERACAO = 'E' ")
                                                .AsString();
    // An open note takes the situation's credit boxes, exceptions and, for a new situation, the company's rates.
    if (Nota.Active() && Nota["SITUACAO"].AsString() != "F") {
        const auto s = CriaQuery(sql::SituacaoPisCofinsEmpresa,
                                 {{"SITUACAO", situacao}, {"CODIGO_EMPRESA", Nota["CODIGO_EMPRESA"]}});
        // With no row for this situation and company, the item keeps its boxes, exceptions and
        // rates.
        if (!s.IsEmpty()) {
            // Both conditions are required: a taxation type of 1 with INCIDE_CUSTO_MEDIO at 0
            // gives no credit, and both boxes end up unticked.
            const bool credita =
                s["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1 && s["INCIDE_CUSTO_MEDIO"].AsInteger() == 1;
            for (TDBCheckBox* box : {&cbPis, &cbCofins}) {
                if (box->Checked() != credita)
                    box->SetChecked(credita);
                // Closed whichever way it is set, as the situation decides the credit and not the
                // user.
                box->SetEnabled(false);
            }
            // Copied on each exit, and ahead of the recomputation at the end of the method.
            for (const char* campo : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                                      "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
                item[campo] = s[campo].Value();
            // Rates typed by the user survive a mere pass through the field; only a new situation
            // replaces them.
            if (mudou) {
                item["ALIQUOTA_PERCENTUAL_PIS"] = s["ALIQUOTA_PIS"].Value();
                item["ALIQUOTA_PERCENTUAL_COFINS"] = s["ALIQUOTA_COFINS"].Value();
            }
        }
    }
    RecalculaImpostos({.atualiza_base_pis_cofins = mudou,
                       .atualiza_valor_pis = !chkLiberadoPIS.Checked(),
                       .atualiza_valor_cofins = !chkLiberadoCOFINS.Checked()});
}

// Unlike the IPI and PIS/COFINS exits, this one refuses no code: it looks up the description and
// carries on.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit()
{
    TQuery& item = MainTable;
    // An empty Rubro has nothing to look up. The focus still leaves it: the editor of such a company opens on this
    // tab, and the user goes on to the material.
    if (DBEditRubro.Text().trimmed().isEmpty()) {
        // An already empty description is not written again, so passing through an empty field
        // leaves the item untouched.
        if (!item["DESCRICAO_SITUACAO_TRIBUTARIA"].IsNull())
            item["DESCRICAO_SITUACAO_TRIBUTARIA"].Clear();
        return;
    }
    const QString rubro = item["CODIGO_SITUACAO_TRIBUTARIA"].AsString();
    Sessao.sit_trib.New = rubro;
    const bool mudou = Sessao.sit_trib.Mudou();
    item["DESCRICAO_SITUACAO_TRIBUTARIA"] =
        BuscaCampo("TALVO_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", rubro).AsString();
    if (Nota["SITUACAO"].AsString() != "F") {
        // The box is available exactly when the IVA rate field is not.
        dbCheckImprimeObsLivros.SetEnabled(!DBEditAliquotaIVA.Enabled());
        if (mudou) {
            const QString antes = Sessao.sit_trib.Old;
            // Each call is a query, and a change of code costs up to three of them.
            const auto tipo = [](const QString& cst) {
                return BuscaCampo("TALVO_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO",
                                  "CODIGO_SITUACAO_TRIBUTARIA", cst)
                    .AsString();
            };
            // What counts is crossing type 1. Entering it ticks the box if the rate field is
            // disabled, and leaving it runs the box's click handler, as does a first code. Moving
            // between two codes of type 1, or two of other types, does nothing.
            if (antes.isEmpty())
                dbCheckImprimeObsLivros.OnClick();
            else if (tipo(antes) != "1" && tipo(rubro) == "1")
                dbCheckImprimeObsLivros.SetChecked(!DBEditAliquotaIVA.Enabled());
            else if (tipo(antes) == "1" && tipo(rubro) != "1")
                dbCheckImprimeObsLivros.OnClick();
        }
    } else
        dbCheckImprimeObsLivros.SetEnabled(false);
    // An unchanged Rubro still gets the full recomputation while DBEditInciso can take the focus;
    // otherwise the call carries no flags.
    if (mudou || DBEditInciso.CanFocus())
        RecalculaImpostos({.atualiza_base = true, .atualiza_valor_imposto = true});
    else
        RecalculaImpostos({});
    Valor_Unitario();
}

// The rate comes back as a percentage, which BuscaAliquotaPisCofins divides by 100.
double TF_Nota_Entrada_Detalhe_Item_Novo::aliquotaObservacaoImposto(int tipo, const Variant& cfop,
                                                                    const Variant& empresa)
{
    try {
        return SelectValue(sql::AliquotaObservacaoImposto,
                           {{"CFOP", cfop.AsString()}, {"TIPO", tipo}, {"CODIGO_EMPRESA", empresa}})
            .AsFloat();
    } catch (const std::exception&) {
        // A rate that cannot be read gives no credit.
        return 0;
    }
}

// Returns a fraction, not a percentage. With a presumed credit of 60 and a rate of 7.6 the result
// is 0.6 * 0.076 = 0.0456; without a presumed credit it is 0.076.
double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(TDataSet& QueryItem, int Imposto)
{
    double presumido = 0;
    try {
        const auto c = CriaQuery(sql::CreditoPresumido, {{"CODIGO_MATERIAL", QueryItem["CODIGO_MATERIAL"]}});
        presumido = c.IsEmpty() ? 0 : c["CREDITO_PRESUMIDO"].AsFloat() / 100;
    } catch (const std::exception&) {
        // A presumed credit that cannot be read counts as none, so the full rate applies.
        presumido = 0;
    }
    const double aliquota = aliquotaObservacaoImposto(Imposto, QueryItem["CODIGO_NATUREZA_OPERACAO"].Value(),
                                                      QueryItem["CODIGO_EMPRESA"].Value()) /
                            100;
    // A presumed credit of 0 means "not set"; multiplying by it would wipe out the rate.
    return presumido > 0 ? presumido * aliquota : aliquota;
}

// The material is taken from the entry's item query in Detalhe, not from MainTable, and the
// company from the note.
bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFamiliaCombustivel()
{
    return Existe(sql::MaterialCombustivel, {{"CODIGO_MATERIAL", Detalhe.Q_Item_Entrada["CODIGO_MATERIAL"]},
                                             {"CODIGO_EMPRESA", Nota["CODIGO_EMPRESA"]}});
}
