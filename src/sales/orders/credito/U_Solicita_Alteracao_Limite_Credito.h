// The requests for a new credit limit of a customer, by period and customer. The decision on them is taken elsewhere.
#pragma once

#include "frame/Frame.h"

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
public:
    TF_Solicita_Alteracao_Limite_Credito();

    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void B_NovoClick() override;
    void B_LocalizaClick() override;
    void MainTableAfterOpen() override;

    TDateEdit edtDataInicio{this};
    TDateEdit edtDataFinal{this};
    TNumEdit edtCliente{this, {.chars = 8}};
    TSpeedButton btnCliente{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TLabel lbCliente{this, "< Todos >", {.stretch = true}};
    TDBGrid cxGrid{this, MainTable};
    TMenuItem Localiza1{this, B_Localiza, "F9"};

private:
    void Arrange();
    void edtClienteExit();
    void MainTableAfterInsert();
    void MainTableBeforePost();
};

inline FormVar<TF_Solicita_Alteracao_Limite_Credito> F_Solicita_Alteracao_Limite_Credito;

/// The customer look-up of the requests.
Variant PesquisaClienteSolicitacao();
