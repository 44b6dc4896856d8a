// The item's ICMS fields: the rate, reduction, base and value with the boxes that free a typed base or value, and the
// desonerated ICMS by the installation's calculation method.
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/itens/Desoneracao.h"
#include "purchasing/notas/itens/RotinasEntrada.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;

namespace {

// A null column reads as 0, so going from empty to 0 doesn't count as a change when the entry and
// exit values are compared.
double Numero(const TField& campo)
{
    return campo.IsNull() ? 0 : campo.AsFloat();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaIcms()
{
    // Keeps the row's value on entry, for the edit's OnExit to compare with. The handler outlives
    // this method, so it refers to the form's control and session member, not to anything local.
    const auto guarda = [this](TCustomEdit& campo, Par& par) {
        campo.OnEnter = [this, &campo, &par] { par.Old = Numero(MainTable[campo.DataField()]); };
    };
    guarda(DBEdit4, Sessao.aliq);
    guarda(DBEdit16, Sessao.aliq_red);
    guarda(DBEdit43, Sessao.base);
    guarda(Edt_AliquotaDesoneracao, Sessao.aliq_Desoneracao);
    guarda(Edt_ValorIcmsDestacadoNfe, Sessao.Valor_Icms_Destacado_Nfe);
    // The ICMS shown by the supplier enters into the PIS and COFINS bases, so a change rebuilds
    // both; a value whose box is ticked stays as typed.
    Edt_ValorIcmsDestacadoNfe.OnExit = [this] {
        Sessao.Valor_Icms_Destacado_Nfe.New = Numero(MainTable["VALOR_ICMS_DESTACADO_NFE"]);
        if (Sessao.Valor_Icms_Destacado_Nfe.Mudou())
            RecalculaImpostos({.atualiza_base_pis_cofins = true,
                               .atualiza_valor_pis = !chkLiberadoPIS.Checked(),
                               .atualiza_valor_cofins = !chkLiberadoCOFINS.Checked()});
    };
    // DBEdit18Exit compares against this value to decide whether the credit codes of the CFOP
    // replace those in the row.
    DBEdit18.OnEnter = [this] { Sessao.Cfop.Old = MainTable["CODIGO_NATUREZA_OPERACAO"].AsString(); };
    DBEdit18.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit};
    DBEdit20.OnEnter = [this] { Sessao.sit_trib.Old = MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString(); };
    DBEdit20.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit};
    DBEdit20.OnKeyPress = AceitaSoDigitos;
    LigaPesquisa(DBEdit20, b_STributaria, {.Sql = sql::PesquisaSituacaoIcms, .ResultField = 2});
    LigaPesquisa(DBEdit18, b_cfop, [this] {
        TQuery& nota = Nota;
        // The search offers the kind of CFOP that DBEdit18Exit will accept: a company in SP gets
        // "DE" for a partner in SP, "EI" for one in "EX" and "FE" for one in MG. A freight note is
        // given no kind, as its CFOP isn't checked against the states.
        const QString tipo = nota["EH_FRETE"].AsInteger() == 1                                           ? QString()
                             : nota["UF_EMPRESA"].AsString() == nota["UF_CLIENTE_FORNECEDOR"].AsString() ? "DE"
                             : nota["UF_CLIENTE_FORNECEDOR"].AsString() == "EX"                          ? "EI"
                                                                                                         : "FE";
        return Pesquisar({.Sql = sql::PesquisaCfop, .Values = {{"TIPO", tipo}}, .ResultField = 2});
    });
    DBEditCSTOBS.OnExit = [this] {
        // A blank code takes its description with it, and Abort ends the exit before a lookup is
        // made with nothing to look for.
        if (DBEditCSTOBS.Text().trimmed().isEmpty()) {
            MainTable["DESC_CST_OBS_ICMS"].Clear();
            Abort();
        }
        MainTable["DESC_CST_OBS_ICMS"] = BuscaCampo("TALVO_FIS.Situacao_tributaria", "DESCRICAO",
                                                    "CODIGO_SITUACAO_TRIBUTARIA", DBEditCSTOBS.Text().trimmed())
                                             .AsString();
    };
    LigaPesquisa(DBEditCSTOBS, b_cst_obsicms, {.Sql = sql::PesquisaSituacaoIcms, .ResultField = 2});
    // The price-list boxes, which are never typed, share the handler.
    for (TDBCheckBox* box : {&dbCheckImprimeObsLivros, &ckbBaseICMSPauta, &ckbBaseICMSSTPauta})
        box->OnClick = [this] {
            // Switching the observations off clears their columns, so a click that comes while the
            // form is not visible must not get through. Whichever box was clicked, the state that
            // counts is that of dbCheckImprimeObsLivros.
            if (Visible())
                habilitaObservacaoLivros(dbCheckImprimeObsLivros.Checked());
        };
    btnVisualizaRegrasImpostos.OnClick = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick};
    CBICMSST.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        MainTable["CREDITA_ICMS_ST"] = CBICMSST.Checked() ? 1 : 0;
        Valor_Unitario();
    };
    // A retained ST of a known format is the item's ST.
    const auto valorSt = [this] {
        // Any other format leaves VALOR_ICMS_ST as it is; the total and the unit value are worked
        // out again in either case.
        const qint64 formato = MainTable["FORMATO_ICMS_ST_RETIDO"].AsInteger();
        if (formato == 1 || formato == 2)
            MainTable["VALOR_ICMS_ST"] = MainTable["VALOR_ICMS_ST_RETIDO"].Value();
        Valor_Total();
        Valor_Unitario();
    };
    DbEdtValorAproveitamentoICMSST.OnExit = valorSt;
    DbEdtValorSAproveitamentoICMSST.OnExit = valorSt;
    DBLCBFormatoICMSST.OnCloseUp = [this, valorSt] {
        // The taxes are recalculated before the retained value is copied, so that the copy is the
        // last word on VALOR_ICMS_ST.
        RecalculaImpostos({});
        valorSt();
    };

    DBEdit4.OnExit = [this] {
        Valor_Unitario();
        Sessao.aliq.New = Numero(MainTable["ICMS"]);
        // Libera has to run before the box is read for the recalculation. A new rate unticks it
        // and the ICMS value is computed again; with the same rate a ticked box stays ticked and
        // the typed value survives.
        if (Sessao.aliq.Mudou())
            Libera(chkLiberadoICMS);
        RecalculaImpostos({.atualiza_valor_imposto = !chkLiberadoICMS.Checked()});
        // In a special category "090" is typed freely, so the rate and base are opened again after
        // the recalculation. With the automatic entry tax on, the rate is not enabled here, though
        // the base and the release box are.
        if (CategoriaEspecial() && MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString() == "090") {
            if (!Sessao.vImpostoEntradaAutomatico)
                DBEdit4.SetEnabled(true);
            DBEdit4.SetColor(Color::Window);
            DBEdit43.SetEnabled(true);
            DBEdit43.SetColor(Color::Window);
            chkLiberadoICMS.SetEnabled(true);
        }
        habilitaCamposDesoneracao();
    };
    DBEdit16.OnExit = [this] {
        Sessao.aliq_red.New = Numero(MainTable["REDUCAO_ICMS"]);
        const bool mudou = Sessao.aliq_red.Mudou();
        if (mudou)
            Libera(chkLiberadoICMS);
        // The reduction acts on the base and through it on the value, so both are recomputed, each
        // only while its own box is unticked.
        RecalculaImpostos(
            {.atualiza_base = !chkLiberadaBaseICMS.Checked(), .atualiza_valor_imposto = !chkLiberadoICMS.Checked()});
        // These follow only a real change, so that passing through the field doesn't overwrite
        // desoneration or monophasic values already in the row.
        if (mudou) {
            calculaDesoneracao();
            if (Sessao.V_TributacaoMonofasica) {
                carregaParametrosMonofasico();
                calculaIcmsMonofasico();
            }
        }
    };
    DBEdit43.OnExit = [this] {
        Sessao.base.New = Numero(MainTable["BASE_CALCULO_ICMS"]);
        const bool mudou = Sessao.base.Mudou();
        // A new base makes the typed ICMS, PIS and COFINS values out of date, so all three boxes
        // are released before the flags below are set.
        if (mudou)
            for (TDBCheckBox* box : {&chkLiberadoICMS, &chkLiberadoPIS, &chkLiberadoCOFINS})
                Libera(*box);
        // The ICMS value is recomputed on any exit while its box is unticked; the PIS and COFINS
        // bases and values only when the base changed.
        RecalculaImpostos({.atualiza_valor_imposto = !chkLiberadoICMS.Checked(),
                           .atualiza_base_pis_cofins = mudou,
                           .atualiza_valor_pis = mudou,
                           .atualiza_valor_cofins = mudou});
        // The DIFAL starts from the item's figures, so it is worked out after the recalculation,
        // on any exit from an edited row.
        if (MainTable->Editing())
            atualizaDifal();
    };
    DBEdit44.OnEnter = [this] { Sessao.valor_icms.Old = Numero(MainTable["VALOR_ICMS_NFE"]); };
    DBEdit44.OnExit = [this] {
        Sessao.valor_icms.New = Numero(MainTable["VALOR_ICMS_NFE"]);
        if (Sessao.valor_icms.Mudou())
            atualizaIcmsDestacado();
    };
    // The supplier's ICMS follows the value on every change of the edit, not just on exit;
    // atualizaIcmsDestacado itself ignores changes while the row isn't being edited.
    DBEdit44.OnChange = [this] { atualizaIcmsDestacado(); };
    edtIcmsDiferido.OnExit = [this] { RecalculaImpostos({.atualiza_valor_imposto = !chkLiberadoICMS.Checked()}); };
    Edt_AliquotaDesoneracao.OnExit = [this] {
        Sessao.aliq_Desoneracao.New = Numero(MainTable["ALIQUOTA_DESONERACAO"]);
        const bool mudou = Sessao.aliq_Desoneracao.Mudou();
        // As with the ICMS rate, the box is released before it is read below, so a new rate brings
        // the computed desoneration back.
        if (mudou)
            Libera(chkLiberadaValorDesoneracao);
        RecalculaImpostos({.atualiza_valor_desoneracao = !chkLiberadaValorDesoneracao.Checked()});
        if (mudou)
            calculaDesoneracao();
    };

    // The release boxes: each frees its value for typing, and the computed one comes back when it is unticked by hand.
    chkLiberadaBaseICMS.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        const bool livre = chkLiberadaBaseICMS.Checked();
        // The row records that its base was released. This is written for any change of the box,
        // whether by hand or by code.
        MainTable["TRIBUTACAO_ALTERADA_MANUAL"] = livre ? 1 : 0;
        HabilitaEditPorCheckBox(DBEdit43, &chkLiberadaBaseICMS);
        if (livre && DBEdit43.CanFocus())
            DBEdit43.SetFocus();
        // Focus tells a click by hand from a change made by code, whose caller does its own
        // recalculation. When ticked, the typed base stays and only the ICMS value is computed
        // from it; when unticked, the base, the ICMS value and the PIS and COFINS figures all come
        // back.
        if (chkLiberadaBaseICMS.Focused()) {
            // A typed ICMS value would no longer match the base, so its box is unticked before the
            // recalculation.
            if (chkLiberadoICMS.Checked())
                chkLiberadoICMS.SetChecked(false);
            RecalculaImpostos({.atualiza_base = !livre,
                               .atualiza_valor_imposto = true,
                               .atualiza_base_pis_cofins = !livre,
                               .atualiza_valor_pis = !livre,
                               .atualiza_valor_cofins = !livre});
        }
        verificaImpostoEntradaAutomatico();
    };
    chkLiberadoICMS.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        // Without an ICMS situation there is no rule to say whether the value may be typed, so the
        // tick is taken back and the value is shown as locked.
        if (MainTable["CODIGO_SITUACAO_TRIBUTARIA"].IsNull()) {
            if (chkLiberadoICMS.Checked())
                chkLiberadoICMS.SetChecked(false);
            PintaValor(DBEdit44, false);
            return;
        }
        // The edit is opened first, so that what the situation's check decides about it afterwards
        // prevails.
        DBEdit44.SetReadOnly(false);
        ValidaSituacaoTributariaICMS(MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString(), false,
                                     {&DBEdit4, &DBEdit44, &chkLiberadoICMS}, Categoria("NOTA_TRANSFERENCIA_ICMS"),
                                     Nota["SEQUENCIAL_CATEGORIA_ENTRADA"].AsString(),
                                     Categoria("POSSUI_REGIME_ESPECIAL"));
        // Ticked, the user goes straight to the value. Unticked by hand, the value is computed
        // again; unticked by code, as Libera does, nothing is computed here and the caller must do
        // it.
        if (chkLiberadoICMS.Checked() && DBEdit44.CanFocus())
            DBEdit44.SetFocus();
        else if (!chkLiberadoICMS.Checked() && chkLiberadoICMS.Focused())
            RecalculaImpostos({.atualiza_valor_imposto = true});
        verificaImpostoEntradaAutomatico();
    };
    chkLiberadoIPI.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        // The IPI box follows the same steps as the ICMS one, but depends on the IPI situation and
        // recomputes the IPI value alone.
        if (MainTable["SITUACAO_TRIBUTARIA_IPI"].IsNull()) {
            if (chkLiberadoIPI.Checked())
                chkLiberadoIPI.SetChecked(false);
            PintaValor(DBEdit5, false);
            return;
        }
        DBEdit5.SetReadOnly(false);
        ValidaSituacaoTributariaIPI(MainTable["SITUACAO_TRIBUTARIA_IPI"].AsString(), false,
                                    {&DBEdit5, &DBEdit48, &chkLiberadoIPI});
        if (chkLiberadoIPI.Checked() && DBEdit48.CanFocus())
            DBEdit48.SetFocus();
        else if (!chkLiberadoIPI.Checked() && chkLiberadoIPI.Focused())
            RecalculaImpostos({.atualiza_valor_ipi = true});
        verificaImpostoEntradaAutomatico();
    };
    chkLiberadoISS.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        // ISS is judged by its base and rate instead of a situation: with a base of 100 and a rate
        // of 0 the tick is taken back, since there is no tax to type.
        if (Numero(MainTable["BASE_CALCULO_ISS"]) <= 0 || Numero(MainTable["ALIQUOTA_ISS"]) <= 0) {
            if (chkLiberadoISS.Checked())
                chkLiberadoISS.SetChecked(false);
            PintaValor(DBEdit60, false);
            return;
        }
        DBEdit60.SetReadOnly(false);
        HabilitaValorPorBaseAliquota(DBEdit58, DBEdit59, DBEdit60, &chkLiberadoISS);
        if (chkLiberadoISS.Checked() && DBEdit60.CanFocus())
            DBEdit60.SetFocus();
        else if (!chkLiberadoISS.Checked() && chkLiberadoISS.Focused())
            RecalculaImpostos({.atualiza_valor_iss = true});
        verificaImpostoEntradaAutomatico();
    };
    for (TDBCheckBox* box : {&chkLiberadoPIS, &chkLiberadoCOFINS})
        box->OnClick = [this, box] {
            if (!MainTable->Editing())
                return;
            // Both columns are written whichever box was clicked, so the row agrees with the two
            // boxes even if the other one was changed by code.
            MainTable["LIBERADO_VALOR_PIS_NFE1"] = chkLiberadoPIS.Checked() ? 1 : 0;
            MainTable["LIBERADO_VALOR_COFINS_NFE1"] = chkLiberadoCOFINS.Checked() ? 1 : 0;
            // The PIS situation decides for both taxes: while it is null neither value can be
            // released, and both boxes are unticked.
            if (MainTable["SITUACAO_TRIBUTARIA_PIS"].IsNull()) {
                for (TDBCheckBox* b : {&chkLiberadoPIS, &chkLiberadoCOFINS})
                    if (b->Checked())
                        b->SetChecked(false);
                PintaValor(DBEdit56, false);
                PintaValor(DBEdit57, false);
                return;
            }
            DBEdit56.SetReadOnly(false);
            DBEdit57.SetReadOnly(false);
            ValidaSituacaoTributariaPisCofins(MainTable["SITUACAO_TRIBUTARIA_PIS"].AsString(), false,
                                              {&DBEdit53, &DBEdit56, &chkLiberadoPIS},
                                              {&DBEdit54, &DBEdit57, &chkLiberadoCOFINS});
            // From here on only the clicked box counts: its own value gets the focus or is
            // recomputed, and the other tax keeps its figure.
            TCustomEdit& valor = box == &chkLiberadoPIS ? static_cast<TCustomEdit&>(DBEdit56) : DBEdit57;
            if (box->Checked() && valor.CanFocus())
                valor.SetFocus();
            else if (!box->Checked() && box->Focused())
                RecalculaImpostos(
                    {.atualiza_valor_pis = box == &chkLiberadoPIS, .atualiza_valor_cofins = box == &chkLiberadoCOFINS});
            verificaImpostoEntradaAutomatico();
        };
    chkLiberadaValorDesoneracao.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        HabilitaEditPorCheckBox(Edt_ValorDesoneracao, &chkLiberadaValorDesoneracao);
        // As for the ICMS value, a row without a situation can't have its desoneration released.
        if (MainTable["CODIGO_SITUACAO_TRIBUTARIA"].IsNull()) {
            if (chkLiberadaValorDesoneracao.Checked())
                chkLiberadaValorDesoneracao.SetChecked(false);
            PintaValor(Edt_ValorDesoneracao, false);
            return;
        }
        Edt_ValorDesoneracao.SetReadOnly(false);
        const bool livre = chkLiberadaValorDesoneracao.Checked();
        if (livre && Edt_ValorDesoneracao.CanFocus())
            Edt_ValorDesoneracao.SetFocus();
        else if (!livre && chkLiberadaValorDesoneracao.Focused())
            RecalculaImpostos({.atualiza_valor_desoneracao = true});
        // The edit's final state is set from the box after the recalculation, so whatever happened
        // to it in between, it is open only while the box is ticked.
        Edt_ValorDesoneracao.SetEnabled(livre);
        PintaValor(Edt_ValorDesoneracao, livre);
        verificaImpostoEntradaAutomatico();
    };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Libera(TDBCheckBox& box)
{
    // Takes back a typed value. A box that is already unticked would not change, so its handler is
    // called directly to apply the enabling rules again. Neither way recomputes the tax unless the
    // box has the focus, so callers follow up with RecalculaImpostos.
    if (box.Checked())
        box.SetChecked(false);
    else
        box.OnClick();
}

// ---- Desoneration

void TF_Nota_Entrada_Detalhe_Item_Novo::habilitaCamposDesoneracao()
{
    // A monophasic item keeps its desoneration fields exactly as they are, both the controls and
    // the columns.
    if (Sessao.V_TributacaoMonofasica)
        return;
    TQuery& item = MainTable;
    const bool especial = !Q_Categoria.IsEmpty() && Q_Categoria["POSSUI_REGIME_ESPECIAL"].AsInteger() == 1;
    const bool boletim = Detalhe.Sessao.solicita_boletim_ocorrencia == 1;
    const bool motivo = !item["MOTIVO_DESONERACAO_ICMS"].AsString().isEmpty();
    // A special regime is enough by itself. Otherwise the occurrence setting must be on, together
    // with a reason already in the row or a company that requires the fiscal benefit; the company
    // is queried only when the earlier conditions haven't settled it.
    const bool livre =
        especial ||
        (boletim &&
         (motivo ||
          SelectValue(sql::ExigeBeneficioFiscal, {{"codigo_empresa", Nota["CODIGO_EMPRESA"]}}).AsInteger() == 1));
    Edt_AliquotaDesoneracao.SetEnabled(livre);
    Edt_AliquotaDesoneracao.SetColor(livre ? Color::Window : Color::Locked);
    // The value edit obeys only its box, while the rate and the box itself obey the rule above. A
    // ticked box therefore keeps the value open even when the rate is locked.
    const bool valor = chkLiberadaValorDesoneracao.Checked();
    Edt_ValorDesoneracao.SetEnabled(valor);
    Edt_ValorDesoneracao.SetColor(valor ? Color::Window : Color::Locked);
    chkLiberadaValorDesoneracao.SetEnabled(livre);
    // With no setting, reason or special regime to justify it, any desoneration left in the row is
    // zeroed. Nulls become 0 as well, and a column already at 0 is not written again.
    if (!boletim && !motivo && !especial && item.Editing())
        for (const char* campo : {"VALOR_DESONERACAO", "ALIQUOTA_DESONERACAO", "LIBERA_VALOR_DESONERACAO1"})
            if (item[campo].AsFloat() != 0 || item[campo].IsNull())
                item[campo] = 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::calculaDesoneracao()
{
    TQuery& item = MainTable;
    TQuery& nota = Nota;
    const QString situacao = Sessao.V_CodigoSituacaoTributaria;
    const double aliquota = item["ALIQUOTA_DESONERACAO"].AsFloat();
    const bool exige =
        SelectValue(sql::ExigeBeneficioFiscal, {{"codigo_empresa", nota["CODIGO_EMPRESA"]}}).AsInteger() == 1;
    // The benefit table is consulted only for a company that requires it and a rate above 0; a
    // null rate reads as no benefit.
    const bool beneficio = exige && aliquota > 0 &&
                           Existe(sql::BeneficioIcms, {{"codigo_empresa", nota["CODIGO_EMPRESA"]},
                                                       {"codigo_situacao_tributaria", situacao}});
    const QString suframa = nota["SUFRAMA"].AsString().trimmed();
    // A registration is valid up to its validity date; one without a date has not been shown valid, and counts as
    // none, as one past its date does.
    const bool suframaValido = !suframa.isEmpty() && !nota["DATA_VALIDADE_SUFRAMA"].IsNull() &&
                               nota["DATA_ENTRADA"].AsFloat() <= nota["DATA_VALIDADE_SUFRAMA"].AsFloat();
    // The rules live in CalculaDesoneracao, which is handed plain values and answers with an
    // action. This method gathers the input and applies the answer, so it is the one that writes
    // to the row.
    const auto d = item_entrada::CalculaDesoneracao({
        .metodo = LeConfiguracao("calculo_faturamento").AsString(),
        .tipoTributacao = int(Sessao.V_CodigoTipoTributacao),
        .beneficio = beneficio,
        .resolucao = int(item["POSSUI_RESOLUCAO_ICMS_SEFAZ"].AsInteger()),
        .aliquota = aliquota,
        .base = item["BASE_CALCULO_ICMS"].AsFloat(),
        .mercadoria = item["VALOR_MERCADORIA"].AsFloat(),
        .reducao = item["REDUCAO_ICMS"].AsFloat(),
        .diferimento = int(Sessao.V_Diferimento),
        .tipoReducao = int(Sessao.V_CodigoTipoReducao),
        .suframa = !suframa.isEmpty(),
        .suframaValido = suframaValido,
        .orgaoPublico = nota["ORGAO_PUBLICO"].AsInteger() == 1,
    });
    switch (d.acao) {
    case item_entrada::Desoneracao::Mantem:
        return;
    case item_entrada::Desoneracao::Limpa:
        // The reason and the adjustment code go only together with a value above 0. A reason typed
        // in a row without a value therefore survives.
        if (item["VALOR_DESONERACAO"].AsFloat() > 0) {
            item["VALOR_DESONERACAO"] = 0;
            item["MOTIVO_DESONERACAO_ICMS"].Clear();
            item["COD_AJUSTE_ICMS_DESONERADO"].Clear();
        }
        return;
    case item_entrada::Desoneracao::Escreve:
        item["VALOR_DESONERACAO"] = d.valor;
        // A result of 0 is written over the old value, but the reason and the code are left as
        // they were.
        if (d.valor <= 0)
            return;
        item["MOTIVO_DESONERACAO_ICMS"] = d.motivo;
        if (d.comCodigo) {
            // A code already in the row wins; only an empty one is looked up, by the company's
            // state and the entry category.
            QString codigo = item["COD_AJUSTE_ICMS_DESONERADO"].AsString();
            if (codigo.isEmpty())
                codigo = SelectValue(sql::CodigoAjusteDesonerado,
                                     {{"uf", nota["UF_EMPRESA"]},
                                      {"sequencial_categoria_entrada", nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}})
                             .AsString();
            item["COD_AJUSTE_ICMS_DESONERADO"] = codigo;
        }
        return;
    }
}

// ---- The CFOP and the ICMS situation

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit()
{
    TQuery& item = MainTable;
    TQuery& nota = Nota;
    // Whatever way the exit ends, the DIFAL tab follows the CFOP.
    Finally difal{[this] { configuraAbaDifal(); }};
    Sessao.Cfop.New = item["CODIGO_NATUREZA_OPERACAO"].AsString();
    // Abort stops the exit with the CFOP empty; the tab is still updated on the way out, by the
    // guard above.
    if (DBEdit18.Text().trimmed().isEmpty()) {
        item["CODIGO_NATUREZA_OPERACAO"].Clear();
        Abort();
    }
    // For a company whose country code is 5860, the entry check, the credit parameters and the
    // comparison of states are skipped. The CFOP must still exist.
    const bool brasil = Detalhe.Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() != 5860;
    const Variant cfop = item["CODIGO_NATUREZA_OPERACAO"].Value();
    if (brasil) {
        if (!ValidaCFOPEntrada(cfop)) {
            if (DBEdit18.CanFocus())
                DBEdit18.SetFocus();
            Abort();
        }
        const auto credito = CriaQuery(sql::Q_BaseCreditoCFOP, {{"CODIGO_NATUREZA_OPERACAO", cfop}});
        // Both the credit base and the credit type must be set up for the CFOP. The four columns
        // are cleared before the refusal, so the credit of an earlier CFOP doesn't stay beside the
        // new one.
        if (credito.IsEmpty() || credito["CODIGO_BASE_CREDITO"].IsNull() || credito["CODIGO_TIPO_CREDITO"].IsNull()) {
            for (const char* campo :
                 {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
                item[campo].Clear();
            Refuse("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de "
                   "Operação, para o CFOP " +
                       cfop.AsString() + "! Por favor, verifique!",
                   DBEdit18, Msg::Error);
        }
        if (!item.Editing())
            item.Edit();
        const bool mudou = Sessao.Cfop.Mudou();
        for (const char* par : {"BASE", "TIPO"}) {
            const QString codigo = QString("CODIGO_%1_CREDITO").arg(par);
            // The credit of the CFOP replaces the row's only when the CFOP changed or the code is
            // missing, so one chosen by hand isn't lost by just passing through. With "BASE" the
            // pattern gives CODIGO_BASE_CREDITO.
            if (mudou || item[codigo].IsNull()) {
                item[codigo] = credito[codigo].Value();
                item[QString("DESCRICAO_%1_CREDITO").arg(par)] =
                    credito[QString("DESCRICAO_%1_CREDITO").arg(par)].Value();
            }
        }
    }
    const auto natureza = CriaQuery(sql::NaturezaCfop, {{"CODIGO_NATUREZA_OPERACAO", cfop}});
    if (natureza.IsEmpty())
        Refuse("CFOP inexistente !", DBEdit18, Msg::Error);
    // A freight note skips the comparison of states, and its description is not written here
    // either.
    if (nota["EH_FRETE"].AsInteger() == 0) {
        const QString tipo = natureza["TIPO_NATUREZA"].AsString();
        const QString empresa = nota["UF_EMPRESA"].AsString(), parceiro = nota["UF_CLIENTE_FORNECEDOR"].AsString();
        // Three cases, one kind each: the same state needs "DE", a partner in "EX" needs "EI", and
        // any other state needs "FE". The last test leaves "EX" out so that an import isn't
        // refused there.
        if (brasil && empresa == parceiro && tipo != "DE")
            Refuse("Não pode utilizar este CFOP, pois não é de Dentro do Estado!", DBEdit18, Msg::Error);
        if (brasil && parceiro == "EX" && tipo != "EI")
            Refuse("Não pode utilizar esta CFOP, pois não é Exportação/Importação !", DBEdit18, Msg::Error);
        if (brasil && empresa != parceiro && tipo != "FE" && parceiro != "EX")
            Refuse("Não pode utilizar este CFOP, pois não é Fora do Estado!", DBEdit18, Msg::Error);
        item["DESCRICAO_NATUREZA_OPERACAO"] = natureza["NOME"].Value();
    }
    // Reached only by an accepted CFOP, which becomes the one to compare with; another exit
    // without a new entry then finds no change.
    Sessao.Cfop.Old = Sessao.Cfop.New;
    Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit()
{
    TQuery& item = MainTable;
    ItemSession& s = Sessao;
    // A blank situation loses its description and ends the exit without an error; the taxes in the
    // row are not touched.
    if (DBEdit20.Text().trimmed().isEmpty()) {
        item["DESCRICAO_SITUACAO_TRIBUTARIA"].Clear();
        return;
    }
    const QString situacao = item["CODIGO_SITUACAO_TRIBUTARIA"].AsString();
    // The kind is fixed only for a row in Edit state: one being inserted may still move between
    // monophasic and other situations.
    const bool monofasica = IsOneOf(situacao, {"002", "015", "053", "061"});
    // 2: an existing item keeps the kind of its situation
    if (item.State() == DataSetState::Edit && s.V_SituacaoTributariaIcmsOrigemMonofasica != monofasica)
        Refuse(s.V_SituacaoTributariaIcmsOrigemMonofasica
                   ? "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não "
                     "pode ser modificada para outra que não seja do mesmo tipo!"
                   : "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica "
                     "e não pode ser modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para "
                     "uma situação tributária do mesmo tipo.",
               DBEdit20, Msg::Information);
    // 3-4
    s.sit_trib.New = situacao;
    // Set only once the situation has passed the refusal above, and before the calls below, since
    // habilitaCamposDesoneracao and habilitaIcmsDestacado act on it.
    s.V_TributacaoMonofasica = monofasica;
    // Decided once and used down to the end of the method, where the resets and the desoneration
    // run only for a new situation.
    const bool mudou = s.sit_trib.Mudou();
    if (mudou)
        Libera(chkLiberadoICMS);
    // 5-6: a special category's "090" is typed freely; any other situation is checked
    if (CategoriaEspecial() && situacao == "090") {
        if (!s.vImpostoEntradaAutomatico) {
            s.vHabilitaCheck = true;
            for (TCustomEdit* campo : std::initializer_list<TCustomEdit*>{&DBEdit4, &DBEdit43}) {
                campo->SetEnabled(true);
                campo->SetColor(Color::Window);
            }
        }
    } else if (!ValidaSituacaoTributariaICMS(
                   situacao, false, {&DBEdit4, &DBEdit44, &chkLiberadoICMS}, Categoria("NOTA_TRANSFERENCIA_ICMS"),
                   Nota["SEQUENCIAL_CATEGORIA_ENTRADA"].AsString(), Categoria("POSSUI_REGIME_ESPECIAL"))) {
        // Where the check fails, the user is sent back to the situation and the exit is aborted,
        // unless the country code is 5860; then the method goes on with vHabilitaCheck off.
        s.vHabilitaCheck = false;
        if (Detalhe.Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() != 5860) {
            PageControl4.SetActivePage(TSICMS);
            if (DBEdit20.CanFocus())
                DBEdit20.SetFocus();
            Abort();
        }
    }
    // 7-8
    habilitaCamposDesoneracao();
    const auto cst = CriaQuery(sql::SituacaoDescricao, {{"SITUACAO", situacao}});
    item["DESCRICAO_SITUACAO_TRIBUTARIA"] = cst["DESCRICAO"].AsString();
    // The taxation type must be known before habilitaIcmsDestacado decides whether the supplier's
    // ICMS may be typed; atualizaIcmsDestacado reads it later too.
    s.V_CodigoTipoTributacao = cst["CODIGO_TIPO_TRIBUTACAO"].AsInteger();
    // 9: the books observation follows a change between taxed and untaxed
    if (Nota["SITUACAO"].AsString() != "F") {
        // While the note isn't in "F", the box can be used just when vHabilitaCheck is off.
        dbCheckImprimeObsLivros.SetEnabled(!s.vHabilitaCheck);
        if (mudou) {
            const auto tipo = [](const QString& codigo) {
                return BuscaCampo("TALVO_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO",
                                  "CODIGO_SITUACAO_TRIBUTARIA", codigo)
                    .AsString();
            };
            // With no earlier situation there is nothing to compare, so the box's handler is
            // simply run to put the observation fields in line with it.
            if (s.sit_trib.Old.isEmpty())
                dbCheckImprimeObsLivros.OnClick();
            else if (!monofasica) {
                const QString antes = tipo(s.sit_trib.Old), agora = tipo(situacao);
                // Only crossing type "1" matters. Going from "3" to "1" sets the box from
                // vHabilitaCheck, going from "1" to "3" reruns its handler, and going from "2" to
                // "3" does nothing.
                if (antes != "1" && agora == "1")
                    dbCheckImprimeObsLivros.SetChecked(!s.vHabilitaCheck);
                else if (antes == "1" && agora != "1")
                    dbCheckImprimeObsLivros.OnClick();
            }
        }
    } else
        dbCheckImprimeObsLivros.SetEnabled(false);
    // 10: another situation shows no supplier's ICMS, and a non-monophasic one no monophasic values
    if (mudou) {
        // Zeroed before the recalculations below, so that they don't work with the ICMS of the
        // previous situation.
        item["VALOR_ICMS_DESTACADO_NFE"] = 0;
        if (monofasica) {
            // The parameters of the new situation are loaded and the four release flags taken
            // back, so no quantity or value typed for another situation counts as released.
            carregaParametrosMonofasico();
            for (const char* campo :
                 {"LIBERA_QBCMONORETEN", "LIBERA_VICMSMONORETEN", "LIBERA_QBCMONORET", "LIBERA_VICMSMONORET"})
                item[campo] = 0;
        } else {
            for (const char* campo : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
                                      "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"})
                item[campo] = 0;
            item["MOTREDADREM"] = 9;
            ajustaRotulosMonofasico(false);
        }
    }
    // 11-14
    RecalculaImpostos({.atualiza_valor_imposto = !chkLiberadoICMS.Checked()});
    Valor_Unitario();
    atualizaDifal();
    habilitaIcmsDestacado(s.V_CodigoTipoTributacao);
    // For a supplier with the court order the PIS and COFINS bases depend on the ICMS shown, which
    // a new situation has just zeroed, so they need this second pass.
    if (mudou && possuiLiminarExclusaoIcms(Nota["CODIGO_FORNECEDOR"].Value()) == 1)
        RecalculaImpostos({.atualiza_base_pis_cofins = true,
                           .atualiza_valor_pis = !chkLiberadoPIS.Checked(),
                           .atualiza_valor_cofins = !chkLiberadoCOFINS.Checked()});
    // Last, because the calculation reads the ICMS base and the taxation type that the steps above
    // have settled.
    if (mudou)
        calculaDesoneracao();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::CategoriaEspecial()
{
    // Either flag is enough. It is this that allows "090" to be typed freely in the rate and
    // situation handlers.
    return Categoria("NOTA_TRANSFERENCIA_ICMS") == 1 || Categoria("POSSUI_REGIME_ESPECIAL") == 1;
}

int TF_Nota_Entrada_Detalhe_Item_Novo::Categoria(const char* flag)
{
    // With the category query closed or empty, any flag reads as 0, so callers can ask without
    // testing for a category first.
    return Q_Categoria.Active() && !Q_Categoria.IsEmpty() ? int(Q_Categoria[flag].AsInteger()) : 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::habilitaObservacaoLivros(bool liga)
{
    const std::initializer_list<TControl*> campos{&DBEditObsAliq, &DBEditCSTOBS, &DBEditObsAliqRed, &DBEditObsBase,
                                                  &DBEditObsValor};
    for (TControl* campo : campos) {
        campo->SetEnabled(liga);
        campo->SetColor(liga ? Color::Window : Color::Locked);
    }
    b_cst_obsicms.SetEnabled(liga);
    // Switching on only opens the controls. Switching off also removes the observations from the
    // row, so nothing that can no longer be seen as active is printed in the books.
    if (liga)
        return;
    txtCstObs.SetCaption({});
    TQuery& item = MainTable;
    // Outside editing only the controls change, and the row keeps its observations.
    if (!item.Editing())
        return;
    for (const char* campo : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS",
                              "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_LIVROS"})
        item[campo] = 0;
    item["IMPRIME_OBS_CST_ICMS_NOTA"].Clear();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::habilitaIcmsDestacado(qint64 tipoTributacao)
{
    // For a monophasic item the edit keeps the state it already has, and only its colours are set
    // below.
    if (!Sessao.V_TributacaoMonofasica) {
        bool livre = false;
        // A note in one of these four situations is locked. Otherwise the edit opens for types
        // from 0 up except 1, whose ICMS atualizaIcmsDestacado copies from the computed value; a
        // negative type keeps it closed.
        if (!IsOneOf(Nota["SITUACAO"].AsString(), {"C", "F", "O", "R"}))
            livre = tipoTributacao >= 0 && tipoTributacao != 1;
        Edt_ValorIcmsDestacadoNfe.SetEnabled(livre);
        Edt_ValorIcmsDestacadoNfe.SetReadOnly(!livre);
    }
    // Read back from the control instead of the variable above, so that the colours also fit a
    // monophasic item, which skipped that block.
    const bool livre = Edt_ValorIcmsDestacadoNfe.Enabled();
    Edt_ValorIcmsDestacadoNfe.SetColor(livre ? Color::Window : Color::Locked);
    Edt_ValorIcmsDestacadoNfe.SetFontColor(livre ? Color::Black : Color::Default);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaIcmsDestacado()
{
    TQuery& item = MainTable;
    if (!item.Editing())
        return;
    // A taxed situation shows on the supplier's invoice the ICMS it computes.
    if (Sessao.V_CodigoTipoTributacao == 1 && !Sessao.V_TributacaoMonofasica)
        item["VALOR_ICMS_DESTACADO_NFE"] = item["VALOR_ICMS_NFE"].Value();
    // The copy above comes first so that the bases can take the new amount into account. They are
    // rebuilt only for a supplier with the court order, while PIS and COFINS values are recomputed
    // for any supplier as long as their boxes are unticked.
    RecalculaImpostos({.atualiza_base_pis_cofins = possuiLiminarExclusaoIcms(Nota["CODIGO_FORNECEDOR"].Value()) == 1,
                       .atualiza_valor_pis = !chkLiberadoPIS.Checked(),
                       .atualiza_valor_cofins = !chkLiberadoCOFINS.Checked()});
}
