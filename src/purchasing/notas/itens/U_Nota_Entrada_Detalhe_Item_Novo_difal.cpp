// The item's ICMS rate differential: the group's base and value by the configured form, the differential of the two
// rates and the stock box it ticks, and the tab that shares the differential between the states.
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/itens/CustoMedio.h"
#include "purchasing/notas/itens/Difal.h"
#include "purchasing/notas/itens/RotinasEntrada.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;

namespace {

// A null column counts as 0, so an empty rate, base or value can be compared and computed without
// a separate test.
double Numero(const TField& campo)
{
    return campo.IsNull() ? 0 : campo.AsFloat();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaDifal()
{
    // Each rate edit keeps the row's value on entry and compares it on exit; leaving without a
    // change touches nothing. The pointers refer to the form's own controls and session, so the
    // handlers may keep them.
    for (auto [campo, par] : std::initializer_list<std::pair<TCustomEdit*, Par*>>{
             {&Edt_AliquotaEstadoOrigem, &Sessao.aliq_estado_origem}, {&DBEdit37, &Sessao.aliq_icms_interno}}) {
        campo->OnEnter = [this, campo, par] { par->Old = Numero(MainTable[campo->DataField()]); };
        campo->OnExit = [this, campo, par] {
            par->New = Numero(MainTable[campo->DataField()]);
            if (!par->Mudou())
                return;
            // The rate differential goes first, so that the row already holds it when
            // recalculaDifal hands the row on to have the base and value worked out.
            atualizaDiferencialAliquota();
            recalculaDifal();
        };
    }
    DBEditBASEDIFERENCIAL.OnExit = [this] {
        atualizaDiferencialAliquota();
        recalculaDifal();
    };
    DBEdit45.OnExit = [this] {
        Valor_Unitario();
        marcaCreditoDifal();
    };
    cbxDifAliquota.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        MainTable["CREDITA_DIFERENCIAL_ALIQUOTA"] = cbxDifAliquota.Checked() ? 1 : 0;
        Valor_Unitario();
    };
    CKLIBERABASEDIF.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        // Released, the differential waits for the base the user types; locked again, it is worked out at once.
        if (!CKLIBERABASEDIF.Checked() && DBEditBASEDIFERENCIAL.CanFocus())
            atualizaDifal();
        // This comes after the CanFocus test above, which must still see the edit as it stood
        // while released; locked first, it could not take focus and atualizaDifal would be
        // skipped.
        HabilitaEditPorCheckBox(DBEditBASEDIFERENCIAL, &CKLIBERABASEDIF);
        if (CKLIBERABASEDIF.Checked() && DBEditBASEDIFERENCIAL.CanFocus())
            DBEditBASEDIFERENCIAL.SetFocus();
    };
    tbDifal.OnShow = [this] {
        if (edtDifaBaseCalcUFTermino.CanFocus())
            edtDifaBaseCalcUFTermino.SetFocus();
    };
    // The poverty fund may leave the PIS/COFINS bases where the supplier holds the court order.
    const auto basesSemIcms = [this] {
        // Released PIS and COFINS values keep what was typed: only the bases, and the values whose
        // box is unticked, are worked out again.
        if (possuiLiminarExclusaoIcms(Nota["CODIGO_FORNECEDOR"].Value()) == 1 &&
            Numero(MainTable["VALOR_ICMS_DESTACADO_NFE"]) > 0)
            RecalculaImpostos({.atualiza_base_pis_cofins = true,
                               .atualiza_valor_pis = !chkLiberadoPIS.Checked(),
                               .atualiza_valor_cofins = !chkLiberadoCOFINS.Checked()});
    };
    btnCalculoDifal.OnClick = [this, basesSemIcms] {
        // The share must be computed first, because it writes the poverty fund value that the
        // recalculation after it may take out of the bases.
        calculaDifalPartilha();
        basesSemIcms();
    };
    edtDifaValorCombatePobreza.OnExit = basesSemIcms;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::NotaTravadaDifal()
{
    // Only the first character counts, so a longer situation that starts with one of these letters
    // is locked too, while an empty one is not.
    return IsOneOf(Nota["SITUACAO"].AsString().left(1), {"C", "F", "O", "R"});
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::marcaAutomaticaDifal(const Variant& empresa)
{
    return SelectValue(sql::MarcaAutomaticaDifal, {{"CODIGO_EMPRESA", empresa}}).AsFloat() > 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::configuraAbaDifal()
{
    const QString cfop = MainTable["CODIGO_NATUREZA_OPERACAO"].AsString();
    // A CFOP starting with 2 is an entry from another state and one with 3 an entry from abroad:
    // "2102" enables the tab, "1102" does so only with V_CteDifal set. To be visible the tab also
    // needs Tributa().
    const bool difal = cfop.startsWith('2') || cfop.startsWith('3') || Sessao.V_CteDifal;
    tbDifal.SetEnabled(difal);
    tbDifal.SetTabVisible(difal && Tributa());
}

QString TF_Nota_Entrada_Detalhe_Item_Novo::formaCalculoDifal()
{
    TQuery& item = MainTable;
    // With this setting at 1 the form stored in the row is final; otherwise it is looked up again
    // at each call and stored if the row is being edited. The looked-up form is returned even when
    // it can't be stored.
    if (Detalhe.Sessao.solicita_boletim_ocorrencia == 1)
        return item["FORMA_CALCULO_DIFAL"].AsString();
    TQuery& nota = Nota;
    const QString forma = BuscaFormaCalculoDifal(item_entrada::ChaveDifalItem(item, nota));
    if (item.Editing())
        item["FORMA_CALCULO_DIFAL"] = forma;
    return forma;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDifal()
{
    TQuery& item = MainTable;
    // This runs before the guard below, so an edited row gets its form of calculation even when
    // the base and value are then left alone.
    const QString forma = formaCalculoDifal();
    // The row's own situation, not the one the editor last showed: the cost of a row is also worked out by callers
    // that never show it.
    const bool monofasica = IsOneOf(item["CODIGO_SITUACAO_TRIBUTARIA"].AsString(), {"002", "015", "053", "061"});
    // Leaving here keeps the differential base and value the row already has; they are not zeroed.
    if (Numero(item["VALOR_MERCADORIA"]) <= 0 || monofasica || !item.Editing())
        return;
    item_entrada::GravaDifalItem(item, forma, CKLIBERABASEDIF.Checked());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::recalculaDifal()
{
    TQuery& item = MainTable;
    // The edit handlers come through here because atualizaDifal itself doesn't look at the note's
    // situation. A direct call to it skips this test and the one on the four codes below.
    if (NotaTravadaDifal() || !item.Editing())
        return;
    // All four codes must be filled in before the calculation makes sense; one holding only blanks
    // counts as empty.
    for (const char* campo :
         {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
        if (item[campo].AsString().trimmed().isEmpty())
            return;
    atualizaDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDiferencialAliquota()
{
    TQuery& item = MainTable;
    if (NotaTravadaDifal() || !item.Editing())
        return;
    const double diferencial =
        CalculaDiferencialAliquota(Numero(item["ALIQUOTA_ICMS_INTERNO"]), Numero(item["ALIQUOTA_ESTADO_ORIGEM"]));
    // An empty differential already reads as 0: only a differential that is out of step is written.
    if (Numero(item["DIFERENCIAL_ALIQUOTA"]) != diferencial)
        item["DIFERENCIAL_ALIQUOTA"] = diferencial;
    // The credit box depends on the differential just written, so it is settled last, even when
    // the differential did not change.
    marcaCreditoDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::marcaCreditoDifal()
{
    TQuery& item = MainTable;
    if (NotaTravadaDifal() || !item.Editing())
        return;
    // Both conditions are needed: with a differential of 6 the box is ticked only for a company
    // that marks it automatically, and with 0 it is unticked for every company.
    const bool credita =
        marcaAutomaticaDifal(Nota["CODIGO_EMPRESA"].Value()) && Numero(item["DIFERENCIAL_ALIQUOTA"]) > 0;
    if (cbxDifAliquota.Checked() != credita)
        cbxDifAliquota.SetChecked(credita);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::calculaDifalPartilha()
{
    TQuery& item = MainTable;
    const QString forma = formaCalculoDifal();
    // Whatever comes of it, the item keeps the form it was worked out by.
    Finally guardaForma{[&] {
        if (item.Editing())
            item["FORMA_CALCULO_DIFAL"] = forma;
    }};
    const double d = Numero(item["DIFAL_ALIQUOTA_ICMS_DESTINO"]), i = Numero(item["DIFAL_ALIQUOTA_INTERESTADUAL"]);
    // An empty or zero share means the whole differential, 100 %. A negative one stays negative
    // and fails the test below.
    const double p = Numero(item["DIFAL_PERCENTUAL_PARTILHA"]) == 0 ? 100 : Numero(item["DIFAL_PERCENTUAL_PARTILHA"]);
    // A negative fund rate counts as 0. The fund is optional, so unlike the other three
    // percentages it doesn't stop the calculation.
    const double f = std::max(0.0, Numero(item["DIFAL_PERCENTUAL_POBREZA"]));
    if (d > 0 && i > 0 && p > 0) {
        // Without a goods value the earlier results stay in the row; only missing percentages lead
        // to the zeroing further down.
        if (Numero(item["VALOR_MERCADORIA"]) <= 0)
            return;
        const double b = Numero(item["BASE_CALCULO_ICMS"]);
        const Difal difal{.forma = forma,
                          .mercadoria = b,
                          .diferencial = CalculaDiferencialAliquota(i, d),
                          .aliquotaOrigem = i,
                          .aliquotaInterna = d};
        const double base = CalculaBaseDiferencialAliquota(difal);
        // Any form other than "U", an empty one included, is calculated with the double base.
        const auto r =
            item_entrada::CalculaDifalPartilha({.duplaBase = forma != "U",
                                                .aliquotaDestino = d,
                                                .aliquotaInterestadual = i,
                                                .partilha = p,
                                                .pobreza = f,
                                                .reducaoDestino = Numero(item["DIFAL_ALIQUOTA_REDUCAO_DESTINO"]),
                                                .base = b,
                                                .baseDifal = base,
                                                .valorDifal = CalculaValorDiferencialAliquota(difal, base)});
        // A destination rate of 100 % leaves nothing to gross the base up by.
        if (!r)
            Refuse("A Alíquota UF Término (DIFAL_ALIQUOTA_ICMS_DESTINO) deve ser menor que 100%! Por favor, "
                   "verifique!",
                   edtDifaAliquotaUFDestino, Msg::Error);
        item["DIFAL_BASE_ICMS_DESTINO"] = r->baseDestino;
        item["DIFAL_VALOR_COMBATE_POBREZA"] = r->valorPobreza;
        item["DIFAL_VALOR_ICMS_DESTINO"] = r->valorDestino;
        item["DIFAL_VALOR_ICMS_INICIO"] = r->valorInicio;
        return;
    }
    // With a percentage missing, the four results are cleared together, so that no share from
    // earlier rates stays in the row.
    for (const char* campo : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO",
                              "DIFAL_VALOR_COMBATE_POBREZA"})
        item[campo] = 0;
    // Only a missing destination rate is reported; a missing interstate rate just leaves the
    // zeros.
    if (d <= 0) {
        MessageDlg("A Alíquota UF Término não foi informada.\rPor Favor Verifique!", Msg::Warning);
        if (edtDifaAliquotaUFDestino.CanFocus())
            edtDifaAliquotaUFDestino.SetFocus();
    }
}
