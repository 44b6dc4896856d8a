// A new title that a conversion gives the customer in place of the titles it settles. It is stored as soon as it is
// saved; the conversion dialog links it, or deletes it when the conversion is given up.
#pragma once

#include "frame/Frame.h"

class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
public:
    TF_Recebimento_Titulo_Conversao_Detalhe();

    void FormShow() override;

    /// Not 0: the commitment is an account of the unified chart of accounts.
    int plano_contas_unificado = 0;

    TCampoCodigo Local{this, "CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_EMPRESA_ORIGEM"};
    TCampoCodigo Empresa{this, "CODIGO_EMPRESA"};
    TDBEdit E_Numero{this, "NUMERO_TITULO", {.chars = 20}};
    TDBText T_Cliente{this, "CODIGO_CLIENTE", {.chars = 8}};
    TDBText T_NomeCliente{this, "RAZAO_SOCIAL_CLIENTE", {.stretch = true}};
    TLabel L_Empenho{this, "Empenho"};
    TCampoCodigo Empenho{this, "CODIGO_EMPENHO", "DESCRICAO_EMPENHO"};
    TCampoCodigo Banco{this, "CODIGO_BANCO"};
    TCampoCodigo Especie{this, "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO"};
    TCampoCodigo Agente{this, "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE"};
    TCampoCodigo EspecieCobranca{this, "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA"};
    TCampoCodigo Moeda{this, "CODIGO_INDICE", "DESCRICAO_INDICE"};
    TDBDateEdit E_DataEmissao{this, "DATA_EMISSAO"};
    TDBDateEdit E_VencimentoOriginal{this, "DATA_VENCIMENTO_ORIGINAL"};
    TDBDateEdit E_Vencimento{this, "DATA_VENCIMENTO"};
    TDBCurrencyEdit E_Valor{this, "VALOR"};
    TDBCurrencyEdit E_Multa{this, "MULTA"};
    TDBCurrencyEdit E_Mora{this, "MORA_DIARIA", {.decimals = 4}};
    TDBCurrencyEdit E_Desconto{this, "DESCONTO"};
    TDBDateEdit E_DataDesconto{this, "DATA_DESCONTO"};
    TDBCurrencyEdit E_Despesas{this, "DESPESAS"};
    TDBEdit E_NumeroBanco{this, "NUMERO_TITULO_BANCO", {.chars = 20}};
    TDBMemo M_Observacao{this, "OBSERVACAO", {.lines = 3}};
    TDBRadioGroup R_Origem{this,
                           "ORIGEM",
                           "Origem",
                           {{"Diversos", "D"},
                            {"Previsões", "P"},
                            {"Faturamento", "F"},
                            {"Contrato", "T"},
                            {"Adiantamento", "A"},
                            {"Conversão", "O"}},
                           {.columns = 6, .enabled = false}};

    /// The checks and the derived columns of a title about to be stored.
    void AntesDeGravar(TDataSet& titulo);

private:
    void Arrange();
    void LigaCampos();
    void VencimentoOriginalExit();
    void DataDescontoEnter();
};

inline FormVar<TF_Recebimento_Titulo_Conversao_Detalhe> F_Recebimento_Titulo_Conversao_Detalhe;
