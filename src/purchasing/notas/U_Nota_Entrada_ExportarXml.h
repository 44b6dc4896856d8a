// The export of the stored XML of chosen incoming invoices into the company's base folder for XML files, one folder
// per company tax number and month of entry.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_ExportarXml : public TF_DetailGrid5 {
public:
    TF_Nota_Entrada_ExportarXml();

    void FormShow() override;
    void B_GravaClick() override;
    /// The list's company and the notes of the period.
    void AtualizaDados();

    TQuery Q_Empresa{this};
    TQuery Q_Nota_Entrada{this};

    TLookupCombo Combo_Empresa{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 40}};
    TLabel lbCaminho{this, "", {.bold = true, .fontColor = Color::Blue, .stretch = true}};
    TDateEdit DataInicialEd{this};
    TDateEdit DataFinalEd{this};
    TDBGrid grd_NotasEntrada{this, Q_Nota_Entrada};
    TDBGrid& view_NotasEntrada = grd_NotasEntrada;
    TButton b_SelecionarTodos{this, "Selecionar Todos"};
    TButton b_DesmarcarTodos{this, "Desmarcar Todos"};
    TButton b_InverterSelecao{this, "Inverter Seleção"};
    TLabel lbAbertas{this, "Abertas", {.bold = true}};
    TLabel lbDivergentes{this, "Divergentes", {.bold = true}};
    TLabel lbCanceladas{this, "Canceladas", {.bold = true}};
    TLabel lbFechadas{this, "Fechadas", {.bold = true}};
    TLabel lbAdvertencias{this, "Advertências", {.bold = true}};
    TLabel lbDenegadas{this, "Denegadas", {.bold = true}};

private:
    void Arrange();
    void AbreNotas();
    void MostraCaminho();
    /// Makes each note the current one in turn, and then returns to the one that was.
    void PercorreNotas(const std::function<void()>& acao);
    void MarcaLinhas(const std::function<int(int)>& marca);
    int QtdeSelecionadas() const;
    void view_NotasEntradaDrawCell(GridCell& cell);
};

inline FormVar<TF_Nota_Entrada_ExportarXml> F_Nota_Entrada_ExportarXml;
