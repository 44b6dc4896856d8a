// The host's return screen, as the return wizard and the replacement order read it and write back into it.
//
// The host prepares the return on it and then calls the wizard's entry point with the screen itself:
//
//     void AssistenteDevolucao(TF_DevolucaoMercadoria& devolucao);
#pragma once

#include "platform/data/Query.h"
#include "platform/ui/Choices.h"
#include "platform/ui/Form.h"

#include <functional>

/// All inline, so that the host, the library and their tests share the type.
class TF_DevolucaoMercadoria : public TForm {
public:
    TF_DevolucaoMercadoria() : TForm("Devolução de Produtos") {}
    ~TF_DevolucaoMercadoria() override = default;

    /// The kind of return, by position: the wizard branches on ItemIndex().
    TRadioGroup AdrockRadioGroup1{this,
                                  "Tipo",
                                  {{"Devolução", 0},
                                   {"Refaturamento", 1},
                                   {"Instruções", 2},
                                   {"Bonificação", 3},
                                   {"Retorno de Bonificação", 4},
                                   {"Devolução Rejeitada", 5},
                                   {"Classificação", 6},
                                   {"Devolução com Título a Pagar", 7},
                                   {"Devolução com Abatimento Outra Venda", 8}},
                                  {.columns = 3}};
    /// 0 "Parcial", 1 "Integral".
    TRadioGroup RG_Abrangencia{this, "Abrangência", {{"Parcial", 0}, {"Integral", 1}}};
    TCheckBox CB_QuebraPeso{this, "Quebra de Peso"};

    /// One row: SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA, PEDIDO_AGRUPADO (1 when the invoice belongs to a
    /// distribution order), CODIGO_EMPRESA (the company chosen), CODIGO_CLIENTE, CODIGO_FORNECEDOR (the customer as
    /// a supplier, to whom a payable title for the return is owed), and the returned shipment's PLACA_VEICULO,
    /// NUMERO_LACRE and SEQUENCIAL_TRANSPORTADORA.
    TQuery Q_Devolucao{this};
    /// A row for each returned product: SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_CAIXAS,
    /// DESCONTO, VALOR_UNITARIO, VALOR_UNITARIO_TABELA and the billing UNIDADE_MEDIDA_FATURAMENTO,
    /// QUANTIDADE_FATURAMENTO and VALOR_UNITARIO_FATURAMENTO.
    TQuery Q_WorkItemPedido{this};
    /// Removes the current returned product.
    std::function<void()> ExcluiItem;

    /// The return's totals, which the screen keeps as its products are returned: the discounts granted, the same
    /// after the second discount, their tax substitution, the returned value, and the overprice of an abatement in
    /// another sale. The collection instructions take their complements from them.
    double TOTAL_DESCONTO = 0, TOTAL_DESCONTO_2 = 0, TOTAL_VALOR_ICMS_ST = 0, TOTAL_GERAL = 0, DESCONTO_SOBREPRECO = 0;

    /// Written by the wizard.
    Variant ID_DEVOLUCAO_PEDIDO;
    bool Concluido = false;
    int AssistenteAtivo = 0;

    int Tipo() const { return AdrockRadioGroup1.ItemIndex(); }
    bool Integral() const { return RG_Abrangencia.ItemIndex() == 1; }
    bool QuebraPeso() const { return CB_QuebraPeso.Checked(); }
    Variant Devolucao(const QString& campo) const { return Q_Devolucao[campo].Value(); }
};
