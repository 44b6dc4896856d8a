#include "frame/forms/U_EntryGrid.h"

#include "frame/Relatorios.h"
#include "frame/dialogs/U_FiltroGlobal.h"
#include "frame/forms/U_DetailGrid.h"
#include "platform/ui/Grid.h"

namespace {

TF_DetailGrid* AsEditor(TComponent* form)
{
    return static_cast<TF_DetailGrid*>(form);
}

} // namespace

TF_EntryGrid::TF_EntryGrid(const QString& caption, const QString& sql) : TF_Single_Form(caption), MainTable(this)
{
    MainTable.Name = "MainTable";
    MainTable.SetSQL(sql);
    MainTable.CachedUpdates = true;
    SetDataSource(&DS_MainTable);

    AddButtons({B_Novo, B_Altera, B_Exclui, B_Localiza, B_Filtro, B_Print});
    AddMenuItems({&Novo1, &Altera1, &Exclui1, &Filtro1, &Imprime1});
    B_Novo.OnClick = {this, &TF_EntryGrid::B_NovoClick};
    B_Altera.OnClick = {this, &TF_EntryGrid::B_AlteraClick};
    B_Exclui.OnClick = {this, &TF_EntryGrid::B_ExcluiClick};
    B_Localiza.OnClick = {this, &TF_EntryGrid::B_LocalizaClick};
    B_Filtro.OnClick = {this, &TF_EntryGrid::B_FiltroClick};
    B_Print.OnClick = {this, &TF_EntryGrid::B_PrintClick};
}

void TF_EntryGrid::SetGrid(TDBGrid& grid)
{
    Grid = &grid;
    grid.OnDblClick = [this] {
        if (B_Altera.Usable())
            B_Altera.Click();
    };
}

void TF_EntryGrid::SetEditor(TF_DetailGrid& form)
{
    editor = &form;
}

void TF_EntryGrid::FormShow()
{
    TF_Single_Form::FormShow();
    if (SQL_INICIAL_Filtro.isEmpty())
        SQL_INICIAL_Filtro = MainTableFiltro->SQL();
    static_cast<TRestricoes&>(*this) = RestricoesUsuario();
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid::B_NovoClick()
{
    if (editor)
        AsEditor(editor)->NovoRegistro(MainTable);
}

void TF_EntryGrid::B_AlteraClick()
{
    if (editor && !MainTable.IsEmpty())
        AsEditor(editor)->AlteraRegistro(MainTable);
}

void TF_EntryGrid::B_ExcluiClick()
{
    if (editor)
        AsEditor(editor)->ExcluiRegistro(MainTable);
}

// The control being typed in is left, so that its exit rules run before the search, and then has the focus again:
// the search, or the editor that it follows, must not leave the list with no control that keys reach.
void TF_EntryGrid::B_LocalizaClick()
{
    const Watched atual = ActiveControl();
    SetActiveControl(nullptr);
    if (atual && !ActiveControl() && atual->CanFocus())
        atual->SetFocus();
}

void TF_EntryGrid::B_FiltroClick()
{
    TF_FiltroGlobal().Filtro(*MainTableFiltro, Filtro, Grid);
}

void TF_EntryGrid::B_PrintClick()
{
    if (Grid)
        ImprimeListagem(*Grid, "Listagem " + Caption());
}

TF_EntryGrid2::TF_EntryGrid2(const QString& caption, const QString& sql) : TF_EntryGrid(caption, sql)
{
    B_Localiza.SetVisible(false);
}

void TF_EntryGrid2::Ativa_Desativa_Botoes()
{
    B_Novo.SetEnabled(!NO_Insert);
    B_Altera.SetCaption(NO_Update ? "&Visualiza" : "&Altera");
    Altera1.SetCaption(B_Altera.Caption());
    B_Exclui.SetEnabled(!NO_Delete);
}

TF_EntryGrid5::TF_EntryGrid5(const QString& caption, const QString& sql) : TF_EntryGrid(caption, sql)
{
    MainTable.AfterOpen = {this, &TF_EntryGrid5::MainTableAfterOpen};
    MainTable.AfterPost = {this, &TF_EntryGrid5::MainTableAfterPost};
    MainTable.AfterDelete = {this, &TF_EntryGrid5::MainTableAfterDelete};
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    const bool hasRows = !MainTable.IsEmpty();
    B_Novo.SetEnabled(!NO_Insert);
    B_Altera.SetEnabled(hasRows);
    B_Exclui.SetEnabled(hasRows && !NO_Delete);
    B_Print.SetEnabled(hasRows);
}
