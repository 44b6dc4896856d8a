#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.h"

#include "platform/ui/Layout.h"

void TF_Recebimento_Titulo_Conversao::Arrange()
{
    SetSize(110, 32);
    SetBody(Column{
        Row{"Cliente", lbCliente, Stretch},
        Group{"Origem", Column{DBGridOrigem, Row{b_exclui_origem, Stretch, "Valor", T_Total}}},
        Group{"Destino",
              Column{DBGridDestino, Row{b_adiciona, b_modifica, b_exclui, B_Imprime, Stretch, "Valor", lbTotalTitulo}}},
    });
    DBGridOrigem.SetColumns({
        {"CODIGO_EMPRESA", "Empresa"},
        {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
        {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Número Titulo"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR_BRUTO", "Valor", ",0.00"},
    });
    DBGridDestino.SetColumns({
        {"CODIGO_EMPRESA", "Empresa"},
        {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
        {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Número Título"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor"},
    });
}
