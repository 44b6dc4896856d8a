// The bank-movement histories of a credit and of a debit line that carry one text of the bank's statements.
#pragma once

#include "frame/Frame.h"

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
public:
    TF_Banco_Detalhe_Extrato_Bancario();

    void FormShow() override;
    void B_NovoClick() override;

    TDBEdit DBE_Descricao{this, "HISTORICO_CORRESPONDENTE", {.chars = 40, .upperCase = true}};
    TDBEdit DBE_HistoricoCredito{this, "CODIGO_HISTORICO_BANCARIO", {.chars = 8}};
    TSpeedButton B_HistoricoCredito{this, Icon::Search};
    TDBText T_HistoricoCredito{this, "DESC_HIST_CRE", {.bold = true}};
    TDBEdit DBE_HistoricoDebito{this, "CODIGO_HISTORICO_BANCARIO_DEB", {.chars = 8}};
    TSpeedButton B_HistoricoDebito{this, Icon::Search};
    TDBText T_HistoricoDebito{this, "DESC_HIST_DEB", {.bold = true}};
    TDBCheckBox DBCK_AtualizaExtrato{this, "ATUALIZA_EXTRATO", "Atualiza Extrato"};
    TDBRadioGroup DBRG_FormaBusca{this,
                                  "FORMA_BUSCA_HIST_BANCARIO",
                                  "Forma Busca",
                                  {{"Texto Exato", 0}, {"Texto Iniciado Por", 1}},
                                  {.columns = 2}};

private:
    void Arrange();
    /// Leaving a history's code: it must be a history whose movement is of that kind ('C' or 'D').
    void ConfereHistorico(TDBEdit& edit, const QString& descricao, const QString& tipo);
};

inline FormVar<TF_Banco_Detalhe_Extrato_Bancario> F_Banco_Detalhe_Extrato_Bancario;
