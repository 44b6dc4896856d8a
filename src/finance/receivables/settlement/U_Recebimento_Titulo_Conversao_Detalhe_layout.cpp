#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "platform/ui/Layout.h"

void TF_Recebimento_Titulo_Conversao_Detalhe::Arrange()
{
    SetBody(Column{
        Form{
            {"Local", Local},
            {"Empresa", Empresa},
            {"Número Título", E_Numero},
            {"Cliente", Row{T_Cliente, T_NomeCliente}},
            {L_Empenho, Empenho},
            {"Banco", Banco},
            {"Espécie", Especie},
            {"Agente", Agente},
            {"Espécie Cobrança", EspecieCobranca},
            {"Moeda", Moeda},
            {"Emissão",
             Row{E_DataEmissao, "Vencimento Original", E_VencimentoOriginal, "Vencimento", E_Vencimento, Stretch}},
            {"Valor", Row{E_Valor, "Multa", E_Multa, "Mora Diária", E_Mora, Stretch}},
            {"Desconto", Row{E_Desconto, "%  até", E_DataDesconto, "Despesas", E_Despesas, Stretch}},
            {"Nº Título Banco", E_NumeroBanco},
            {"Observação", M_Observacao},
        },
        R_Origem,
    });
}
