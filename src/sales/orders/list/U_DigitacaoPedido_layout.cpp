/*
 * Lays out the order list form and ties its grid to the data. Arrange places the buttons, the
 * search fields and the two grids, then declares the columns by the dataset field names they show.
 * After that it hangs the drawing and footer handlers on the main grid, and last it joins the item
 * grid to the order grid by SEQUENCIAL_PEDIDO. Nothing is searched here: the controls placed in
 * the body are read and toggled by the search methods of the same class.
 */
#include "sales/orders/list/U_DigitacaoPedido.h"

#include "platform/ui/Layout.h"

namespace {

/// The colour of each situation's rows: that of its box among the search's situations.
Color CorSituacao(const QString& situacao)
{
    // Static, so the table is built on the first call and reused by the later ones, which matters
    // because the lookup runs for every cell drawn. The keys must match the text of SITUACAO_PED
    // exactly, accents included.
    static const QHash<QString, Color> cores{
        {"Incompleto", Color::Red},         {"Pendente", Rgb(30, 144, 255)}, {"Aprovado", Color::Blue},
        {"Em Expedição", Rgb(0, 255, 128)}, {"Faturado", Color::Gray},       {"Cancelado", Rgb(140, 0, 140)},
        {"Reprovado", Rgb(255, 111, 40)},   {"Expedido", Color::Green},
    };
    // A situation missing from the table, or an empty one, is drawn in the default colour instead
    // of failing.
    return cores.value(situacao, Color::Default);
}

} // namespace

void TF_DigitacaoPedido::Arrange()
{
    SetSize(170, 30);
    AddButtons({B_Pesquisa_Principal, B_Carregamento, B_Cancela, B_MoverPedido});
    // The button and the menu item are hidden together, as hiding one would leave the other on
    // screen.
    B_Exclui.SetVisible(false);
    Exclui1.SetVisible(false);
    PopupMenu1.Add({&Localiza1, &Estoque1});

    // The code fields for client, team and region sit in panels of their own so that the button
    // and its label appear and vanish together when the searched field changes. pnData likewise
    // holds both dates of the custom period.
    SetBody(Column{
        Row{Column{
                Row{"Emp&resa", ComboEmpresa, lbPeriodo, ComboPeriodo, Panel{pnData, Row{Data, lb1, DataFinal}},
                    ComboTipoData, Stretch},
                Row{"&Pesquisa", ComboCampo, ComboOperador, Word_Search,
                    Panel{pnPesqCliente, Row{btnPesquisaCliente, lbCliente}},
                    Panel{pnPesqEquipeVendas, Row{btnPesqEquipeVendas, lbEquipeVendas}},
                    Panel{pnPesqRegiaoVenda, Row{btnPesqRegiaoVenda, lbRegiaoVenda}}},
                Row{Panel{pnl_aguardando_liberacao_preco, cb_somente_aguardando_liberacao}, Stretch},
            },
            Group{gbSituacoes, Row{cbSituacoes, cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao},
                  Row{cbFaturados, cbCancelados, cbReprovados, cbExpedidos}},
            Panel{pnlProducaoEncomenda,
                  Group{gbProducaoEncomenda, ckbProducaoSobEncomenda,
                        Row{ckbProducaoSobEncomendaPlanejamento, ckbProducaoSobEncomendaProduzindo},
                        Row{ckbProducaoSobEncomendaFinalizado, ckbProducaoSobEncomendaEstoque}}},
            cxButton1},
        Row{b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, btnExportaExcel, b_Expandir, b_Retrair, Stretch},
        grd_Pedido,
    });

    // A band heads the columns listed after it, up to the next band, so moving a column past a
    // band line also changes its group. Captions such as "Data" and "Usuário" repeat and are told
    // apart by their band.
    grd_Pedido.SetColumns({
        Col::Band{"", Col::Band::FixedLeft},
        {"CODIGO_EMPRESA", "Emp."},
        {"NUMERO_PEDIDO", "Nº Pedido", Col::Count},
        {"SITUACAO_PED", "Situação"},
        {"DESCRICAO_SITUACAO_PRODUCAO", "Encomenda", Col::Hidden},
        Col::Band{"Pedido"},
        {"DESCRICAO_CATEGORIA_GRID", "Categoria"},
        {"SEQUENCIAL_ROMANEIO", "Romaneio"},
        {"DATA_ENTREGA", "Data Entrega"},
        {"CODIGO_CLIENTE", "Cliente"},
        {"NOME_CLIENTE", "Nome Fantasia", Col::Width{30}},
        {"PESO", "Peso Total", ",0.000", Col::Sum},
        {"TOTAL_DESCONTOS", "Desconto", ",0.00", Col::Sum},
        {"VALOR_TOTAL_GRID", "Valor Total", ",0.00", Col::Sum},
        Col::Band{"Condições Comerciais"},
        {"CODIGO_REPRESENTANTE", "Agente Vendas"},
        {"NOME_FANTASIA_REPRESENTANTE", "Nome", Col::Width{20}},
        {"DESCRICAO_TABELA_PRECO", "Tabela de Preço"},
        {"DESCRICAO_CONDICAO_PAGAMENTO", "Condição Pagamento"},
        {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança"},
        Col::Band{"Cliente"},
        {"TIPO_PESSOA", "Tipo Pessoa"},
        {"CGC_CLIENTE", "CNPJ/CPF"},
        {"CLIENTE_CEP", "CEP"},
        {"CLIENTE_CIDADE", "Cidade"},
        {"CLIENTE_UF", "UF"},
        {"REGIAO_VENDA", "Região de Venda"},
        Col::Band{"Faturamento"},
        {"MODELO_NF", "Modelo"},
        {"ESPECIE", "Espécie"},
        {"NR_NF", "Nota Fiscal"},
        {"SERIE", "Série"},
        {"DATA_FATURAMENTO", "Data"},
        {"SITUACAO_NF", "Situação"},
        Col::Band{"Criação"},
        {"USUARIO_CRIACAO", "Usuário"},
        {"DATA_CRIACAO_TRATADA", "Data"},
        Col::Band{"Alteração"},
        {"USUARIO_ALTERACAO", "Usuário"},
        {"DATA_ALTERACAO", "Data"},
        Col::Band{"Cancelamento"},
        {"USUARIO_CANCELAMENTO", "Usuário"},
        {"DATA_CANCELAMENTO", "Data"},
        Col::Band{"", Col::Band::FixedRight},
        {"SELECIONA", "Imprime", Col::Mark},
    });
    // The caption labels the footer, where the count of NUMERO_PEDIDO is shown.
    grd_Pedido.SetFooterCaption("Quantidade->");
    // Each row is one order (QTD_PEDIDOS), so their sum is the rows' count.
    grd_Pedido["NUMERO_PEDIDO"].OnFooterText = [](const Variant&, QString& texto) {
        // A count of "12" becomes "12 Pedidos", while "0" or an empty text leaves the footer
        // blank.
        texto = texto == "0" || texto.isEmpty() ? QString() : texto + " Pedidos";
    };
    // The situation's colour is assigned first, so that whatever MarcaLinhaAtual sets on the cell
    // comes after it and is not overwritten.
    grd_Pedido.OnDrawCell = [this](GridCell& cell) {
        cell.color = CorSituacao(cell["SITUACAO_PED"].AsString());
        // The order under the cursor stays marked while the user works in the search fields.
        MarcaLinhaAtual(cell, MainTable, "SEQUENCIAL_PEDIDO");
        // The load lists value the same boxes at their gross weight: the value says which weight it counts.
        if (cell.column.FieldName() == "VALOR_TOTAL_GRID")
            cell.hint = "Valor dos itens, com as caixas de produto vendido por kg pelo peso pesado na expedição ou, "
                        "antes dela, pelo peso médio em estoque ou líquido; o romaneio as conta pelo peso bruto.";
    };

    // The unit price shows two to four decimals, so 12.5 appears with two and 12.3456 with four.
    // It has no sum, since adding unit prices would mean nothing.
    view_ItemPedido.SetColumns({
        {"CODIGO_PRODUTO", "Produto"},
        {"NOME", "Descrição", Col::Width{40}},
        {"TIPO_UNIDADE", "Unidade"},
        {"QUANTIDADE", "Quantidade", ",0.000", Col::Sum},
        {"PESO", "Peso", ",0.000", Col::Sum},
        {"VALOR_UNITARIO", "Unitário", ",0.00##"},
        {"VALOR_TOTAL", "Total", ",0.00", Col::Sum},
        {"QUANTIDADE_ORIGINAL", "Qtde Original", ",0.000", Col::Sum},
    });
    // The first key belongs to one grid and the second to the other; both happen to have the same
    // name, and the items shown under an order are those sharing its value.
    grd_Pedido.SetDetail(view_ItemPedido, "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO");
}
