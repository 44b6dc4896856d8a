#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

#include "platform/ui/Layout.h"

void TF_Nota_Faturada::Arrange()
{
    SetSize(130, 22);
    AddButtons({b_imprime_nota, b_imprime_duplicata, b_imprime_boleto, b_Exportacao_Frete});
    AddMenuItems({&NotaFiscal1, &Duplicata1, &Boleto1});
    SetBody(Column{DBGrid1, Row{Stretch, Form{{"Notas", T_Quantidade}}, Form{{"Valor total", T_Total}}}});
    DBGrid1.SetColumns({
        {"NOTA_SAIDA", "Nota"},
        {"SERIE", "Série"},
        {"DESCRICAO_SITUACAO", "Situação"},
        {"DATA_EMISSAO", "Emissão"},
        {"NUMERO_PEDIDO", "Pedido"},
        {"CODIGO_CLIENTE", "Cliente"},
        {"NOME_CLIENTE", "Nome", Col::Width{40}},
        {"VALOR_TOTAL", "Valor", ",0.00", Col::Sum},
        {"RAZAO_SOCIAL_EMPRESA", "Empresa", Col::Width{30}},
    });
    // A cancelled or denied note stays in the list but is no part of its value: the footer says what the line below
    // says.
    DBGrid1["VALOR_TOTAL"].OnFooterText = [this](const Variant&, QString& texto) {
        texto = Q_Total.Active() && !Q_Total.IsEmpty() ? Q_Total["VALOR_TOTAL"].DisplayText() : "";
    };
}
