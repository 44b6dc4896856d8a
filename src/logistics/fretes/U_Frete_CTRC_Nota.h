// One invoice whose goods a freight bill carries: an own NF-e, another issuer's NF-e by its access key, or a paper
// invoice of model 1A. All the invoices of a bill share one model.
#pragma once

#include "frame/Frame.h"

class TF_Fretes_CTRC_Detalhe;

class TF_Frete_CTRC_Nota : public TF_DetailGrid2 {
public:
    explicit TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe& editor);

    void FormShow() override;
    /// Shows the area of the row's model, and in an NF-e the own-invoice or the access-key field.
    void AplicaLayout();

    TDBRadioGroup R_Modelo{this, "MODELO_NF", "  Espécie  ", {{"NFe", "55"}, {"NF Modelo 1A", "1A"}}};
    TPanel P_NFe{this};
    TDBCheckBox CK_Propria{this, "NOTA_FISCAL_PROPRIA", "Nota Fiscal Própria"};
    TPanel P_Propria{this};
    TDBNumEdit E_NotaSaida{this, "NUMERO_DOCUMENTO", {.chars = 10}};
    TSpeedButton B_NotaSaida{this, "", Icon::Search};
    TDBText T_ChaveAcesso{this, "CHAVE_ACESSO", {.bold = true}};
    TPanel P_Terceiros{this};
    TDBEdit E_ChaveAcessoNFe{this, "CHAVE_ACESSO_NFE", {.chars = 46}};
    TPanel P_Modelo1A{this};
    TDBDateEdit E_DataEmissao{this, "DATA_EMISSAO"};
    TDBEdit E_Cfop{this, "CODIGO_NATUREZA_OPERACAO", {.chars = 7}};
    TDBEdit E_Serie{this, "SERIE", {.chars = 5}};
    TDBNumEdit E_Documento{this, "NUMERO_DOCUMENTO", {.chars = 10}};
    TDBCurrencyEdit E_BaseIcms{this, "BASE_CALCULO_ICMS"};
    TDBCurrencyEdit E_Icms{this, "VALOR_ICMS"};
    TDBCurrencyEdit E_BaseIcmsSt{this, "BASE_CALCULO_ICMS_ST"};
    TDBCurrencyEdit E_IcmsSt{this, "VALOR_ICMS_ST"};
    TDBCurrencyEdit E_TotalProdutos{this, "VALOR_PRODUTOS"};
    TDBCurrencyEdit E_TotalNF{this, "VALOR_TOTAL_NF"};

private:
    void Arrange();
    void AfterInsert();
    void BeforePost();
    void ModeloClick();
    void NotaSaidaExit();

    TF_Fretes_CTRC_Detalhe& editor;
};
