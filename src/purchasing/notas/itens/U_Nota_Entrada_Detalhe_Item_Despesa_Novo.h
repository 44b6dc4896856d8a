// The trip expenses of the note's supplier that no item charges yet: the user searches and marks them, and "Grava"
// turns each marked one into a distribution line of the item being edited, linked to it, in one transaction.
#pragma once

#include "frame/Frame.h"
#include "platform/ui/ToolButton.h"

class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public TF_EntryGrid2 {
public:
    /// Bind CODIGO_EMPRESA and CODIGO_FORNECEDOR of MainTable before showing it; the item editor must exist.
    TF_Nota_Entrada_Detalhe_Item_Despesa_Novo();

    void FormShow() override;

    /// Makes the marked expenses lines of the item and links them; all or nothing. The dialog closes in any case.
    void btnGravarClick();
    void btnLocalizarClick();
    /// `valor` is 1 (mark all), 0 (unmark all) or -1 (invert), over the rows shown.
    void Marca(int valor);
    /// The sum of the marked expenses.
    void AtualizaTotal();

    TQuery& Q_ViagemDespesa = MainTable;
    TDBGrid grdClientesDBBandedTableView1{this, Q_ViagemDespesa, {.lines = 10}};
    TLabel lblTotal{this, "", {.bold = true, .chars = 16}};
    TComboBox ComboCampo{this, {}, {.chars = 24}};
    TComboBox ComboBox2{this, {}, {.chars = 12}};
    TEdit edPesquisa{this, {.chars = 24}};
    TSpeedButton btnGravar{this, "&Grava", Icon::Save};
    TSpeedButton btnLocalizar{this, "&Localizar", Icon::Search};
    TToolButton btnMarcarTodosImportar{this, "Selecionar Todos", Icon::Ok};
    TToolButton btnDesmarcarTodosImportar{this, "Desmarcar Todos", Icon::Cancel};
    TToolButton btnInverterTodosImportar{this, "Inverter Seleção", Icon::Refresh};

private:
    void Arrange();
};

inline FormVar<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> F_Nota_Entrada_Detalhe_Item_Despesa_Novo;
