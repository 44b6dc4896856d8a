/*
 * Lays out the list of payable titles: the company and the search criteria above, the grid of
 * results below. Arrange also gives the grid its draw handler, which reads DATA_BAIXA,
 * DATA_VENCIMENTO and RETORNO from the row being drawn, so the list's query has to keep returning
 * those three fields.
 */
#include "finance/payables/U_Titulo_Pagar.h"

#include "platform/ui/Layout.h"

void TF_Titulo_Pagar::Arrange()
{
    SetSize(170, 32);
    AddButtons({B_Recibo});

    SetBody(Column{
        Row{"E&mpresa", Combo_Empresa, Stretch},
        Group{"Critérios", Row{"&Campo", ComboBox1, "&Operador", ComboBox2, "Con&teúdo", Word_Search, Stretch},
              Row{RadioMaiuscula, RadioMinuscula, RadioIdentico, CheckBox1, CheckBox2, CheckBox3, CheckBox4, B_Pesquisa,
                  Stretch}},
        DBGrid1,
    });

    DBGrid1.SetMultiSelect(true);
    DBGrid1.SetColumns({
        {"CODIGO_EMPRESA", "Empresa"},
        {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
        {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Número"},
        {"CODIGO_FORNECEDOR", "Fornecedor"},
        {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido", Col::Width{30}},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"CIFRA", "Moeda"},
        {"VALOR", "Valor", ",0.00"},
        {"SITUACAO", "Situação"},
        {"RETORNO", "PagFor", Col::Center, Col::Width{5}, Col::FixedWidth},
        {"VALOR_ATUALIZADO", "Valor Atualizado", ",0.00"},
        {"VALOR_PAGO", "Valor Pago", ",0.00"},
        {"NUMERO_TITULO_BANCO", "Nº Título Banco"},
        {"DATA_VENCIMENTO_ORIGINAL", "Vencto Original"},
        {"DATA_BAIXA", "Liquidação"},
        {"CODIGO_TIPO_BAIXA", "Tipo Baixa"},
        {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento"},
        {"CODIGO_BANCO_PAGAMENTO", "Banco Pagamento"},
        {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento"},
        {"NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento"},
        {"DOCUMENTO_PAGAMENTO", "Documento Pagamento"},
        {"NUMERO_ORDEM_VENDA", "No. Ordem Venda"},
        {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"},
        {"NUMERO_REFERENCIA_CLIENTE", "No. Frigorífico Cliente"},
    });

    // Open titles: red once due, blue before; a title that an electronic payment still waits on is marked.
    DBGrid1.OnDrawCell = [](GridCell& cell) {
        // Only the date part is compared, and strictly: on the 10th, an open title due on the 9th
        // is red and one due on the 10th is still blue. A settled title keeps the cell's own
        // colour.
        if (cell["DATA_BAIXA"].IsNull())
            cell.color = cell["DATA_VENCIMENTO"].AsDateTime().DateOnly() < Today() ? Color::Red : Color::Blue;
        // The colour above applies to the cells of the whole row, the icon to this column alone.
        if (cell.column.FieldName() == "RETORNO") {
            // Without this the raw number would be drawn next to the icon.
            cell.text.clear();
            cell.icon = cell["RETORNO"].AsInteger() != 0 ? Icon::Send : Icon::None;
            cell.hint = cell["RETORNO"].AsInteger() != 0 ? "Pagamento eletrônico pendente" : "";
        }
    };
}
