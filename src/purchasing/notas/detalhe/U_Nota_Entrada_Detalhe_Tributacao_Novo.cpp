/*
 * Runs the dialog for one tax line of an incoming note: it works out from the note and the row's
 * state which fields are open, fills in defaults and saves once the focus leaves the panel.
 * HabilitaDesabilita holds the locking rule and runs on showing and on a click in the tax group.
 * The gravando flag ties the two buttons to the panel's exit handler, so that a focus change made
 * by a save does not start another.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo()
    : TF_DetailGrid2("Nota Entrada Tributação Detalhe ")
{
    Arrange();
    FirstTabField = &DBEdit1;
    rtipoimposto.OnClick = [this] { rtipoimpostoClick(); };
    cx.OnExit = [this] { cxExit(); };
    // Every field lies in the panel: leaving it is done with the line.
    PnlTributacao.OnExit = [this] {
        if (!gravando && Visible() && MainTable && MainTable->Editing())
            B_GravaClick();
    };
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::Arrange()
{
    SetSize(80, 14);
    SetBody(Panel{PnlTributacao, rtipoimposto, cx,
                  Form{{"Base Cálculo", Row{DBEdit1, "Alíquota (%)", DBEdit2, Stretch}},
                       {"Valor Imposto", Row{DBEdit3, "Alíquota Correspondente (%)", DBEdit4, Stretch}},
                       {"Observações", DBEdit5}}});
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow()
{
    FirstTabField = &DBEdit1;
    TF_DetailGrid2::FormShow();
    TQuery& linha = *MainTable;
    const qint64 tipo = linha["CODIGO_TIPO_IMPOSTO"].AsInteger();
    // The tax group offers only codes 1 and 2, so an editing row with another one, say 0, becomes
    // 1 with taxation 1. If it is a manual new line, HabilitaDesabilita then turns that taxation
    // into 2.
    if (linha.Editing() && tipo != 1 && tipo != 2) {
        linha["CODIGO_TIPO_IMPOSTO"] = 1;
        linha["CODIGO_TIPO_TRIBUTACAO"] = 1;
    }
    HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::rtipoimpostoClick()
{
    HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita()
{
    TQuery& linha = *MainTable;
    const bool frete = F_Nota_Entrada_Novo->MainTable["EH_FRETE"].AsInteger() != 0;
    const bool inserindo = linha.State() == DataSetState::Insert;
    // A stored row counts as manual only in Edit state with origin "M"; a browsed row is locked
    // whatever its origin.
    const bool manual =
        !frete && (inserindo || (linha.State() == DataSetState::Edit && linha["ORIGEM"].AsString() == "M"));
    const auto libera = [](TControl& campo, bool livre) {
        campo.SetEnabled(livre);
        campo.SetColor(livre ? Color::Window : Color::Locked);
    };
    libera(DBEdit1, manual);
    rtipoimposto.SetEnabled(manual);
    cx.SetEnabled(manual);
    cx.SetReadOnly(false);
    // A manual line records only an exempt or an "other" base.
    for (int item = 0; item < cx.Count(); ++item)
        cx.SetItemEnabled(item, !manual || item == 1 || item == 2);
    libera(DBEdit2, false);
    libera(DBEdit3, false);
    libera(DBEdit4, manual);
    libera(DBEdit5, true);
    // Taxation 1 is a disabled item on a manual line, so a new one is put on 2. As a click in the
    // tax group comes through here too, it also brings the taxation back to 2.
    if (manual && inserindo)
        linha["CODIGO_TIPO_TRIBUTACAO"] = 2;
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit()
{
    TQuery& linha = *MainTable;
    // A stored line keeps its observation; on a new one, each exit from the group composes the
    // text again over the current one.
    if (linha.State() != DataSetState::Insert)
        return;
    auto& editor = *F_Nota_Entrada_Detalhe_Novo;
    linha["OBSERVACOES"] = editor.Observacao_Imposto(editor.MainTable["CODIGO_EMPRESA"].Value(), cx.Value(),
                                                     rtipoimposto.Value(), editor.Abas.Edit1.Text().trimmed());
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick()
{
    const Temporarily marca(gravando, true);
    TF_DetailGrid2::B_NovoClick();
    rtipoimposto.SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_GravaClick()
{
    // The line may already have been saved by the focus leaving its panel.
    if (!MainTable->Editing()) {
        Close();
        return;
    }
    const Temporarily marca(gravando, true);
    TF_DetailGrid2::B_GravaClick();
}
