// The amounts of an item's social-security retention that suspended administrative or judicial processes of the
// company free from withholding: one row for each suspension, written as soon as it is posted or deleted.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5 {
public:
    /// `pTipo` is "P" for the main retention, "A" for the additional one.
    TF_Nota_Entrada_Detalhe_Item_Processos(double pSequencialItemEntrada, const QString& pTipo, double pCodigoEmpresa);

    void FormShow() override;
    void B_SairClick() override;
    /// The amounts of all the rows, read after the dialog closes.
    double valorTotalDosProcessos();

    void b_add_obj_custo_empenhoClick();
    void b_exc_obj_custo_empenhoClick();
    /// The suspension of the current row, chosen among the processes; a choice not made drops an appended row.
    void grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick();

    double FSequencialItemEntrada;
    double FCodigoEmpresa;
    QString FTipo;

    TQuery qryItemProcesso{this};
    TDBGrid grdProcessosItemEntrada{this, qryItemProcesso, {.lines = 6}};
    TSpeedButton b_add_obj_custo_empenho{
        this, "Adiciona", Icon::Add, {.hint = "Adiciona um novo registro", .shortcut = "Ctrl+Ins"}};
    TSpeedButton b_exc_obj_custo_empenho{
        this, "Exclui   ", Icon::Remove, {.hint = "Exclui o registro corrente", .shortcut = "Ctrl+Del"}};

private:
    void Arrange();
    void qryItemProcessoBeforePost();
    void Aplica();
};

inline FormVar<TF_Nota_Entrada_Detalhe_Item_Processos> F_Nota_Entrada_Detalhe_Item_Processos;
