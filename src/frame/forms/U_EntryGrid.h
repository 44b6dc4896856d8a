// The base of the lists: new, alter, delete, filter, print and exit over MainTable.
#pragma once

#include "frame/Filtro.h"
#include "frame/U_TALVO.h"
#include "frame/forms/U_Global_Form.h"
#include "platform/data/DataSource.h"

class TDBGrid;
class TF_DetailGrid;

class TF_EntryGrid : public TF_Single_Form, public TRestricoes {
public:
    /// The grid that "Imprime" lists and whose columns the filter offers. A double click in it presses "Altera".
    void SetGrid(TDBGrid& grid);
    /// The editor that "Novo", "Altera" and "Exclui" use, unless they are overridden.
    void SetEditor(TF_DetailGrid& form);

    /// Reads the user's restrictions, opens MainTable and sets the buttons.
    void FormShow() override;

    virtual void B_NovoClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    /// Ends the pending edit; an override then reopens the list.
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void Ativa_Desativa_Botoes() = 0;

    /// The list's statement as it was when first shown.
    const QString& GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

    /// Has cached updates. The form's bound controls follow it.
    TQuery MainTable;
    TDataSource DS_MainTable{this, &MainTable};
    TQuery* MainTableFiltro = &MainTable;
    QString SQL_INICIAL_Filtro;
    TEstadoFiltro Filtro;
    QString Log_Talvo;
    TDBGrid* Grid = nullptr;

    TSpeedButton B_Novo{this, "&Novo", Icon::New, {.changes = true, .hint = "Inserir um registro"}};
    TSpeedButton B_Altera{this, "&Altera", Icon::Edit, {.hint = "Abrir o registro selecionado"}};
    TSpeedButton B_Exclui{this, "&Exclui", Icon::Delete, {.changes = true, .hint = "Excluir o registro selecionado"}};
    TSpeedButton B_Localiza{this, "&Localiza", Icon::Search, {.hint = "Localizar os registros"}};
    TSpeedButton B_Filtro{this, "&Filtro", Icon::Filter, {.hint = "Filtrar os registros"}};
    TSpeedButton B_Print{this, "&Imprime", Icon::Print, {.hint = "Imprimir a listagem"}};
    TMenuItem Novo1{this, B_Novo, "Ins"};
    TMenuItem Altera1{this, B_Altera};
    TMenuItem Exclui1{this, B_Exclui};
    TMenuItem Filtro1{this, B_Filtro};
    TMenuItem Imprime1{this, B_Print};

protected:
    TF_EntryGrid(const QString& caption, const QString& sql);

private:
    Watched<TComponent> editor;
};

/// The older list: the buttons follow the user's restrictions only, and "Localiza" starts out hidden.
class TF_EntryGrid2 : public TF_EntryGrid {
public:
    explicit TF_EntryGrid2(const QString& caption = {}, const QString& sql = {});

    void Ativa_Desativa_Botoes() override;
};

/// The newer list: the buttons also follow whether it has rows.
class TF_EntryGrid5 : public TF_EntryGrid {
public:
    explicit TF_EntryGrid5(const QString& caption = {}, const QString& sql = {});

    void Ativa_Desativa_Botoes() override;

    /// Override these, in place of taking MainTable's events.
    virtual void MainTableAfterOpen() { Ativa_Desativa_Botoes(); }
    virtual void MainTableAfterPost() { Ativa_Desativa_Botoes(); }
    virtual void MainTableAfterDelete() { Ativa_Desativa_Botoes(); }
};
