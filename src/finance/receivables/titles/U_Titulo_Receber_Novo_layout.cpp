/*
 * Builds the receivables list: its search criteria, the main grid with the boleto marks, and a
 * second set of columns with totals. Arrange places the controls and names the query fields each
 * grid shows, and installs a draw handler that works row by row from those fields. Some columns
 * are hidden because code reads them from the grid's rows: the boleto batch takes the charge type
 * and boleto count from there, and the handler the count of recorded problems.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"

#include "frame/Controles.h"
#include "platform/ui/Layout.h"

void TF_Titulo_Receber_Novo::Arrange()
{
    SetSize(170, 32);
    AddButtons({b_reabertura, b_exportar, b_Boleto});
    PopupMenu1.Add({&Exportar1});

    SetBody(Column{
        Row{"Em&presa", DBLookupComboBox1, Stretch},
        Group{"Critérios",
              Row{"&Campo", ComboBox1, "&Operador", ComboBox2, "Con&teúdo", Word_Search,
                  Panel{pnlPeriodo, Row{edtDataInicial, "e", edtDataFinal}}, Stretch},
              Row{rbMaiusculas, rbMinusculas, rbIdentico, cbAbertos, cbLiquidados, cbVencidos, B_Pesquisa, Stretch}},
        grd_TituloReceber,
        Row{b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, Stretch},
    });

    // The grid always holds every row of the result, so its own filtering and sorting, the marks and the boleto batch
    // work on the whole result: there is no window of rows for a filtering switch to widen, and the screen has none.
    grd_TituloReceber.SetMultiSelect(true);
    // The field names are a contract with the boleto batch, which reads "check", "QTDE_BOLETOS",
    // "TIPO_COBRANCA" and others by name from these rows. Removing a column because it is hidden
    // would take its value away from that code. A mark counts as set when "check" is "1".
    grd_TituloReceber.SetColumns({
        Col::Band{"", Col::Band::FixedLeft},
        {"CODIGO_EMPRESA", "Empresa"},
        {"CHAVE", "Chave"},
        {"CODIGO_ESPECIE", "Esp."},
        {"NUMERO_TITULO", "Número"},
        {"CODIGO_CLIENTE", "Cliente"},
        {"DESCRICAO_TITULO", "Favorecido", Col::Width{30}},
        {"CIDADE_CLIENTE", "Cidade"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"CIFRA", "Moeda"},
        {"VALOR", "Valor", ",0.00;-R$ ,0.00"},
        Col::Band{"Boleto"},
        {"check", "Gerar", Col::Mark, Col::NoSort},
        {"GERADO", "Gerado", Col::Center},
        {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança"},
        Col::Band{""},
        {"VALOR_CANCELADO", "Valor Cancelado", ",0.00;-R$ ,0.00"},
        {"VALOR_RECEBIDO_GRID", "Valor Recebido", ",0.00;-R$ ,0.00"},
        {"VALOR_ATUALIZADO", "Valor Atualizado", ",0.00;-R$ ,0.00"},
        {"DATA_EMISSAO", "Emissão"},
        {"CODIGO_TIPO_BAIXA", "Tipo Baixa"},
        {"CODIGO_EMPENHO", "Empenho"},
        {"DATA_BAIXA", "Liquidacao"},
        {"SEQUENCIAL_BORDERO", "Borderô"},
        Col::Band{"Ordem Venda"},
        {"NUMERO_ORDEM_VENDA", "No. Ordem Venda"},
        {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"},
        {"NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente"},
        {"TIPO_COBRANCA", "", Col::Hidden},
        {"QTDE_INCONSISTENCIAS", "", Col::Hidden},
        {"QTDE_BOLETOS", "", Col::Hidden},
    });

    // The three value columns are summed; they use a plain mask, without the currency sign the
    // main grid gives to negative values.
    grd_Listagem.SetColumns({
        {"CODIGO_EMPRESA", "Emp."},
        {"CHAVE", "Chave"},
        {"CODIGO_ESPECIE", "Esp."},
        {"NUMERO_TITULO", "Número"},
        {"DESCRICAO_TITULO", "Favorecido"},
        {"DATA_EMISSAO", "Emissão"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Vr. Original", ",0.00", Col::Sum},
        {"VALOR_RECEBIDO_GRID", "Vr. Recebido", ",0.00", Col::Sum},
        {"VALOR_ATUALIZADO", "Vr. Atualizado", ",0.00", Col::Sum},
    });

    // Open titles: red once due, blue before.
    grd_TituloReceber.OnDrawCell = [this](GridCell& cell) {
        // A title due today is still blue, as only dates before today turn red. A settled title is
        // given no colour here.
        if (cell["DATA_BAIXA"].IsNull())
            cell.color = cell["DATA_VENCIMENTO"].AsDateTime() < Today() ? Color::Red : Color::Blue;
        MarcaLinhaAtual(cell, MainTable, "CHAVE");
        // A title that got no boleto shows why.
        if (cell.column.FieldName() == "GERADO" && cell["GERADO"].AsString() == "Não" &&
            cell["QTDE_INCONSISTENCIAS"].AsInteger() > 0)
            cell.button = true;
    };
}
