// The summary of one incoming invoice, with the materials it brought in and their average cost, for a destination
// company that the user types.
#pragma once

#include "frame/Frame.h"
#include "frame/Relatorios.h"

class TF_Nota_Entrada_Novo;

class TF_Relatorio_Nota_Entrada_Unica : public TF_Relatorio_Default {
public:
    /// The invoice is the current row of `nota`.
    explicit TF_Relatorio_Nota_Entrada_Unica(TDataSet& nota);

    const QString& EmpresaDestino() const { return FEmpresaDestinoID; }
    void SetEmpresaDestino(const QString& valor);

    TQuery Query1;
    TQuery Q_Item_Entrada;
    ReportItem& TituloRelatorio;

private:
    void F_Relatorio_Nota_Entrada_UnicaBeforePrint();

    TDataSet& nota;
    QString FEmpresaDestinoID;
};

class TF_Rel_Nota_Entrada_Unica : public TF_Print_Form {
public:
    explicit TF_Rel_Nota_Entrada_Unica(TF_Nota_Entrada_Novo& tela);

    void FormShow() override;
    void B_ImprimeClick() override;

    TEdit NotaEntradaID{this, {.chars = 10, .enabled = false, .readOnly = true}};
    TEdit EmpresaOrigemID{this, {.chars = 6, .enabled = false, .readOnly = true}};
    TEdit EmpresaOrigemRazaoSocial{this, {.chars = 40, .enabled = false, .readOnly = true}};
    TEdit EmpresaDestinoID{this, {.chars = 6}};
    TSpeedButton BtnPesquisaEmpresaDestino{this, Icon::Search, {.hint = "Pesquisa Empresa"}};
    TEdit EmpresaDestinoRazaoSocial{this, {.chars = 40, .enabled = false, .readOnly = true}};
    TQuery BuscaEmpresa{this};

private:
    void BtnPesquisaEmpresaDestinoClick();
    void EmpresaDestinoIDExit();

    TF_Nota_Entrada_Novo& tela;
    bool EmpresaDestinoOK = false;
};
