// The financial distribution of an incoming item: its lines over accounts, cost objects, assets, fuel and maintenance
// orders, the balance still to distribute, the checks of a line before it is stored, and the two ways of making lines
// at once (an apportionment table, the trip expenses of the supplier). A line is stored as soon as its dialog saves it.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TDistribuicaoItem {
public:
    explicit TDistribuicaoItem(TF_Nota_Entrada_Detalhe_Item_Novo& editor);

    Layout Arranjo();
    /// The item's lines, their trip expenses and the balance, when the item editor shows.
    void Abre();
    void AbreTotal();
    /// The fuel and order columns, by the category and the material.
    void ConfiguraColunas();

    void b_add_obj_custo_empenhoClick();
    void b_modify_obj_custo_empenhoClick();
    void b_exc_obj_custo_empenhoClick();
    void btnDespesaClick();
    Variant SpeedButton1Click();
    void Edit2Exit();
    void SpeedButton2Click();

    TTabSheet TabSheet2;
    TQuery Q_Objeto_Custo_Empenho;
    TQuery Q_Viagem_Despesa;
    TQuery Q_Total_Custo;
    /// The maintenance orders of the purchase orders that the note delivered.
    TQuery Q_VerificaOrdemServicoIndustrial;
    /// False, after saying so, when the item's warehouse is not the one its material was received in.
    bool ValidaNotaAlmoxarifado();
    /// Opens it for the note and `ordem` (0: any order).
    void VerificaOrdemServicoIndustrial(const Variant& ordem);
    TPanel Panel5;
    TEdit Edit2;
    TSpeedButton SpeedButton1;
    TLabel Label29;
    TSpeedButton SpeedButton2;
    TSpeedButton b_add_obj_custo_empenho, b_modify_obj_custo_empenho, b_exc_obj_custo_empenho, btnDespesa;
    TDBGrid cxGridDistribuicaoDBTableView1;
    TMenuItem Adiciona1, Modifica1, Exclui1, Despesa1;
    TPopupMenu PopupDistribuicao;

private:
    /// Stores the item without its full check, so that its lines have it to refer to; the item stays in edit.
    void GravaItem();
    /// The material cannot change while the item has lines.
    void TravaMaterial();
    void Q_Objeto_Custo_EmpenhoAfterInsert();
    /// The checks of a line, in the order that the dialog's state gives them.
    void Q_Objeto_Custo_EmpenhoBeforePost();
    void Q_Objeto_Custo_EmpenhoBeforeDelete();
    void AbreLinhas();

    TF_Nota_Entrada_Detalhe_Item_Novo& editor;
};
