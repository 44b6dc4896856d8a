// One invoice layout: its code, its description and the editor of its report model.
#pragma once

#include "frame/Frame.h"

class Report;

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
public:
    TF_LayoutNotaFiscalDetalhe();
    ~TF_LayoutNotaFiscalDetalhe() override;

    /// Loads the layout's model into a new report and shows the editor.
    void DesignReport();
    void LoadReport();
    void NewReport();
    /// The invoice statements of the consoles, offered to the model under their sources' names.
    void AtualizaQuerysReport();
    void DestroiFonteDados();

    TDBText DBText1{this, "ID_LAYOUT_NOTA_FISCAL", {.bold = true, .fontColor = Color::Navy}};
    TDBEdit DBEditDescricao{this, "DESCRICAO", {.chars = 40, .upperCase = true}};
    TButton B_AbrirArquivo{this, "A&brir Arquivo", Icon::Open};

    TQuery Q_NotaFiscal{this};
    TQuery Q_ItemNota{this};
    TQuery Q_Imprime_Comprovante_Retencao{this};
    /// The layout's stored model, found by the layout's key.
    TQuery ppQ_Reports{this};

    std::unique_ptr<Report> CurrentReport;
    /// The model's text as it was loaded.
    QString Modelo;

private:
    void Arrange();
    void B_AbrirArquivoClick();
};

inline FormVar<TF_LayoutNotaFiscalDetalhe> F_LayoutNotaFiscalDetalhe;

/// The editor of a layout's report model ("Gerador de Relatórios"): its text, a preview over the layout's sources
/// and, on closing with changes, the question whether to save them into the layout.
class TF_GeradorRelatorios : public TF_Single_Form5 {
public:
    TF_GeradorRelatorios(TF_LayoutNotaFiscalDetalhe& detalhe);

    void FormClose(CloseAction& action) override;

    TMemo mmModelo{this, {.chars = 100, .lines = 30}};
    TSpeedButton B_Visualizar{this, "&Visualizar", Icon::Preview, {.hint = "Visualizar o layout com o modelo editado"}};
    TMenuItem Visualizar1{this, B_Visualizar, "F9"};

private:
    void Arrange();
    void B_VisualizarClick();

    TF_LayoutNotaFiscalDetalhe& detalhe;
    QString carregado;
};
