// The settlement values of one title: gross and net, the additions and discounts with their ledger accounts, the
// date and a remark. It edits the current row of the settlement screen's work query.
#pragma once

#include "frame/Frame.h"

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
public:
    TF_Recebimento_Titulo_Banco_Detalhe();

    void FormShow() override;
    void B_GravaClick() override;
    /// Every way to save, the button and "Yes" on closing, sums the additions and discounts and refuses an amount
    /// without its account first: saved by the base alone, the row would keep the totals of before the change, and
    /// an addition or discount would be booked to no account.
    void Grava() override;
    void B_SairClick() override;
    /// In return mode nothing is asked: the opener drops what was not saved.
    void FormClose(CloseAction& action) override;
    /// The amount that is not typed follows the others.
    void Atualiza_Valor();

    TDBText T_Especie{this, "CODIGO_ESPECIE"};
    TDBText T_Titulo{this, "NUMERO_TITULO"};
    TDBText T_Vencimento{this, "DATA_VENCIMENTO"};
    TDBText T_Valor{this, "VALOR"};
    TDBText T_Aberto{this, "VALOR_ABERTO"};
    TRadioButton Radio_Bruto{this, "&Bruto"};
    TRadioButton Radio_Liquido{this, "&Líquido"};
    TDBCurrencyEdit DBEdit1{this, "VALOR_BRUTO"};
    TDBCurrencyEdit DBEdit6{this, "VALOR_LIQUIDO"};
    TDBCurrencyEdit DBEdit7{this, "ACRESCIMO1"};
    TDBCurrencyEdit DBEdit8{this, "ACRESCIMO2"};
    TDBCurrencyEdit DBEdit9{this, "DESCONTO1"};
    TDBCurrencyEdit DBEdit10{this, "DESCONTO2"};
    TDBEdit DBEdit11{this, "CONTA_CA1", {.chars = 10}};
    TDBEdit DBEdit12{this, "CONTA_CA2", {.chars = 10}};
    TDBEdit DBEdit13{this, "CONTA_CD1", {.chars = 10}};
    TDBEdit DBEdit14{this, "CONTA_CD2", {.chars = 10}};
    TSpeedButton b_ca1{this, Icon::Search};
    TSpeedButton b_ca2{this, Icon::Search};
    TSpeedButton b_cd1{this, Icon::Search};
    TSpeedButton b_cd2{this, Icon::Search};
    TLabel L_CA1{this};
    TLabel L_CA2{this};
    TLabel L_CD1{this};
    TLabel L_CD2{this};
    /// Set by the opener: a recorded settlement whose ledger accounts alone may change.
    bool somente_contas = false;

    TDBDateEdit AdrockDBDateTimeEdit1{this, "DATA", {.enabled = false}};
    TDBMemo DBMemo1{this, "OBSERVACAO", {.lines = 3}};

private:
    /// Sums the additions and the discounts and refuses an amount greater than 0 without its account.
    void PreparaGravacao();
    void Arrange();
    void Verifica_Opcao();
    void MostraConta(TDBEdit& conta, TLabel& nome);
};

inline FormVar<TF_Recebimento_Titulo_Banco_Detalhe> F_Recebimento_Titulo_Banco_Detalhe;
