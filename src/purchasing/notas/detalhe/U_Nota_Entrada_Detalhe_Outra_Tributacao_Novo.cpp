/*
 * Keeps a tax line's type, withholding code, base, rate and value consistent as the user leaves
 * each field. The type decides whether the rate is fixed and whether the withholding panel shows;
 * base and rate then give the value, unless the release box is ticked. The handlers work on the
 * current row of MainTable and read the note's state, category and freight flag from
 * F_Nota_Entrada_Novo. FormShow runs the type step first and sets the locks afterwards, because
 * both touch the rate field. The old base and rate tell a real change from a mere passage through
 * the field.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include "platform/core/Errors.h"
#include "platform/ui/Layout.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo_sql;

namespace {

/// The colour of a value that the user may type.
constexpr Color Liberado = Rgb(255, 255, 128);

// This sets only whether the control is enabled, and its colour. Whether DBEdit3 is read-only is a
// separate state, governed by the release box.
void Libera(TControl& campo, bool livre)
{
    campo.SetEnabled(livre);
    campo.SetColor(livre ? Color::Window : Color::Locked);
}

// A control that cannot take the focus is passed over, such as the type field of a stored line,
// which is disabled.
void Foca(TControl& campo)
{
    if (campo.CanFocus())
        campo.SetFocus();
}

} // namespace

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo()
    : TF_DetailGrid2("Detalhes Imposto")
{
    Arrange();
    FirstTabField = &DBEdit4;
    DBEdit4.SetLookupButton(b_imposto);
    DBEdit5.SetLookupButton(b_CodigoRetencao);
    b_imposto.OnClick = [this] { b_impostoClick(); };
    DBEdit4.OnExit = [this] { DBEdit4Exit(); };
    b_CodigoRetencao.OnClick = [this] { b_CodigoRetencaoClick(); };
    DBEdit5.OnExit = [this] { DBEdit5Exit(); };
    DBEdit1.OnExit = [this] { DBEdit1Exit(); };
    DBEdit2.OnExit = [this] { DBEdit2Exit(); };
    chkLiberadoImposto.OnClick = [this] { chkLiberadoImpostoClick(); };
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::Arrange()
{
    SetSize(70, 12);
    SetBody(Column{
        Form{{"Tipo Imposto", Row{DBEdit4, b_imposto, txtImposto}}},
        Panel{PanelCodigoRetencao, Form{{"Código Retenção", Row{DBEdit5, b_CodigoRetencao, txtRetencao}}}},
        Form{{"Base Cálculo", Row{DBEdit1, Stretch}},
             {"Alíquota (%)", Row{DBEdit2, Stretch}},
             {"Valor", Row{DBEdit3, chkLiberadoImposto, Stretch}}},
    });
}

bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::Fechada() const
{
    return IsOneOf(F_Nota_Entrada_Novo->MainTable["SITUACAO"].AsString(), {"F", "C"});
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow()
{
    TQuery& linha = *MainTable;
    FirstTabField = &DBEdit4;
    TF_DetailGrid2::FormShow();
    // A stored line whose type its note's category no longer allows is still shown as its note's state has it: the
    // warning stops only the type's own step.
    if (linha["CODIGO_TIPO_IMPOSTO"].AsInteger() > 0) {
        // This runs before the locks below because it sets the withholding panel's visibility and
        // may free or lock the rate. A new line with no type yet has nothing to look up.
        try {
            DBEdit4Exit();
        } catch (const EAbort&) {
        }
    }
    if (Fechada()) {
        for (TMenuItem* item : {&Novo1, &Grava1})
            item->SetEnabled(false);
        for (TControl* botao :
             std::initializer_list<TControl*>{&B_Novo, &B_Grava, &b_imposto, &b_CodigoRetencao, &chkLiberadoImposto})
            botao->SetEnabled(false);
        for (TControl* campo : std::initializer_list<TControl*>{&DBEdit4, &DBEdit1, &DBEdit2, &DBEdit3, &DBEdit5})
            Libera(*campo, false);
    } else {
        for (TMenuItem* item : {&Novo1, &Grava1})
            item->SetEnabled(true);
        B_Novo.SetEnabled(true);
        B_Grava.SetEnabled(true);
        for (TControl* campo : std::initializer_list<TControl*>{&DBEdit1, &DBEdit2, &DBEdit3})
            Libera(*campo, true);
        chkLiberadoImposto.SetEnabled(true);
        // The type and the withholding code of a stored line stay as they are.
        const bool inserindo = linha.State() == DataSetState::Insert;
        Libera(DBEdit4, inserindo);
        Libera(DBEdit5, inserindo);
        b_imposto.SetEnabled(inserindo);
        b_CodigoRetencao.SetEnabled(inserindo);
        // The loop above has freed the rate again after DBEdit4Exit locked it, so a stored line of
        // a fixed-rate type needs the lock once more. On a new line, DBEdit4Exit sets it when the
        // type is chosen.
        if (!inserindo && linha["TIPO_ALIQUOTA_IMP_RETENCAO"].AsString() == "F")
            Libera(DBEdit2, false);
    }
    if (DBEdit4.CanFocus())
        DBEdit4.SetFocus();
    else
        Foca(DBEdit1);
    // Starting from the stored figures means that leaving a field untouched does not untick the
    // release box.
    baseCalculo_Old = linha["BASE_CALCULO"].AsFloat();
    aliquota_Old = linha["ALIQUOTA"].AsFloat();
    baseCalculo_New = aliquota_New = 0;
    // This comes last: it overrides the colour that Libera gave DBEdit3, and with the box unticked
    // it goes through DBEdit2Exit, which compares the rate with aliquota_Old.
    chkLiberadoImpostoClick();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick()
{
    Foca(DBEdit4);
    TQuery& nota = F_Nota_Entrada_Novo->MainTable;
    const Variant tipo = Pesquisar({.Sql = sql::TiposImposto,
                                    .Values = {{"CODIGO_PAIS", MainTable->Param("CODIGO_PAIS")},
                                               {"SEQUENCIAL_CATEGORIA_ENTRADA", nota["SEQUENCIAL_CATEGORIA_ENTRADA"]},
                                               {"EH_FRETE", nota["EH_FRETE"].AsInteger()}},
                                    .ResultField = 1,
                                    .Style = pgSingle});
    if (tipo.IsNull())
        return;
    // The assignment needs the line in edit state, and so does DBEdit4Exit to write the tax's name
    // and fixed rate.
    if (!MainTable->Editing())
        MainTable->Edit();
    MainTable["CODIGO_TIPO_IMPOSTO"] = tipo;
    DBEdit4Exit();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit()
{
    TQuery& linha = *MainTable;
    TQuery& nota = F_Nota_Entrada_Novo->MainTable;
    const auto tipo =
        CriaQuery(sql::TipoImposto, {{"CODIGO_TIPO_IMPOSTO", linha["CODIGO_TIPO_IMPOSTO"]},
                                     {"SEQUENCIAL_CATEGORIA_ENTRADA", nota["SEQUENCIAL_CATEGORIA_ENTRADA"]},
                                     {"EH_FRETE", nota["EH_FRETE"].AsInteger()}});
    if (!tipo.IsEmpty()) {
        if (linha.Editing())
            linha["NOME_IMPOSTO"] = tipo["DESCRICAO"].Value();
        // A type is refused only when both flags are 0: it is neither open to all categories nor
        // linked to this note's. With either flag set it passes. The name has been written by
        // then, so the user sees which tax was refused.
        if (tipo["PERMITIR_TODAS_CATEGORIAS"].AsInteger() == 0 && tipo["POSSUI_CATEGORIA"].AsInteger() == 0)
            Refuse(
                "Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de "
                "Tipo Imposto!",
                DBEdit4);
        // A rate that is not fixed may be typed, but FormShow also calls this for closed notes,
        // whose fields must stay locked.
        if (tipo["TIPO_ALIQUOTA_IMP_RETENCAO"].AsString() != "F") {
            if (!Fechada())
                Libera(DBEdit2, true);
        } else {
            Libera(DBEdit2, false);
            // Only the rate changes here. The value follows when the base field is left, since
            // that step computes with the line's current rate.
            if (linha.Editing())
                linha["ALIQUOTA"] = tipo["ALIQUOTA_FIXA_IMP_RETENCAO"].Value();
        }
    }
    if (!tipo.IsEmpty() && tipo["INCLUIR_DIRF"].AsInteger() == 1) {
        // The panel is shown before the focus moves, as a field inside a hidden panel cannot take
        // it.
        PanelCodigoRetencao.SetVisible(true);
        Foca(DBEdit5);
        return;
    }
    // Reached when the type needs no withholding code, and also when no type was found. The code
    // is cleared so that one chosen for an earlier type is not saved with this one.
    PanelCodigoRetencao.SetVisible(false);
    if (linha.Editing())
        linha["CODIGO_RETENCAO"] = Variant();
    Foca(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick()
{
    Foca(DBEdit5);
    const Variant codigo = Pesquisar({.Sql = sql::Retencoes,
                                      .Values = {{"CODIGO_TIPO_IMPOSTO", MainTable["CODIGO_TIPO_IMPOSTO"]}},
                                      .ResultField = 1,
                                      .Style = pgSingle});
    if (codigo.IsNull())
        return;
    if (!MainTable->Editing())
        MainTable->Edit();
    MainTable["CODIGO_RETENCAO"] = codigo;
    DBEdit5Exit();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit()
{
    TQuery& linha = *MainTable;
    // A missing, zero or negative code is refused before the database is asked; a positive one
    // must still belong to the line's tax type.
    if (linha["CODIGO_RETENCAO"].IsNull() || linha["CODIGO_RETENCAO"].AsFloat() <= 0)
        Refuse("Atenção! Código Retenção não localizado. Por favor verifique.", DBEdit5);
    const auto retencao = CriaQuery(sql::Retencao, {{"CODIGO_TIPO_IMPOSTO", linha["CODIGO_TIPO_IMPOSTO"]},
                                                    {"CODIGO_RETENCAO", linha["CODIGO_RETENCAO"]}});
    if (retencao.IsEmpty())
        Refuse(
            "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
            DBEdit5);
    if (linha.Editing())
        linha["DESCRICAO_CODIGO_RETENCAO"] = retencao["DESCRICAO"].Value();
    Foca(DBEdit1);
}

// Both fields share this step. With rate 1.5 and the base changed from 1000 to 2000, the figures
// differ, so the box is unticked and the value becomes 1.5 / 100 * 2000 = 30.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::ValorAlterado(const char* campo, double& antigo, double& novo)
{
    TQuery& linha = *MainTable;
    novo = linha[campo].AsFloat();
    if (novo != antigo)
        chkLiberadoImposto.SetChecked(false);
    // A rate of zero leaves the value as it stands instead of setting it to zero.
    if (linha.Editing() && linha["ALIQUOTA"].AsFloat() != 0 && !chkLiberadoImposto.Checked())
        linha["IMPOSTO_CREDITADO"] = linha["ALIQUOTA"].AsFloat() / 100 * linha["BASE_CALCULO"].AsFloat();
    // The new figure becomes the reference, so leaving the field again without a change keeps a
    // box ticked in the meantime.
    antigo = novo;
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit()
{
    ValorAlterado("BASE_CALCULO", baseCalculo_Old, baseCalculo_New);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit()
{
    ValorAlterado("ALIQUOTA", aliquota_Old, aliquota_New);
}

// Ticking opens the value field for typing. Unticking locks it again and goes through DBEdit2Exit,
// which replaces a typed value with the computed one when the rate is not zero.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick()
{
    TQuery& linha = *MainTable;
    if (!linha.Editing())
        return;
    const bool liberado = chkLiberadoImposto.Checked();
    linha["LIBERADO_IMPOSTO_CREDITADO"] = liberado ? 1 : 0;
    DBEdit3.SetReadOnly(!liberado);
    DBEdit3.SetColor(liberado ? Liberado : Color::Locked);
    if (liberado)
        Foca(DBEdit3);
    else
        DBEdit2Exit();
}
