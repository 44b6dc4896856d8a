/*
 * Builds the order detail screen as one nested layout tree and names the columns of its grids.
 * Arrange is the entry: it sets the size and the button, then nests the trees returned by
 * Cabecalho, SituacaoCliente, Produtos and Entrega, and finishes with DefineColunas. The four
 * builders compute nothing; they return a Layout over controls that belong to the form. The same
 * controls are shown, hidden, locked and coloured by the limit, mix and situation code, so a panel
 * here is often the unit that code switches as a whole.
 */
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "platform/ui/Layout.h"

void TF_DigitacaoPedidoDetalhe::Arrange()
{
    SetSize(170, 25);
    AddButtons({B_FecharPedido});
    // The body has three bands from top to bottom: the header, which grows, beside the customer's
    // situation; the tabs; and the four observation memos sharing the width. The memos stay
    // outside the tabs, so they remain in view whichever page is open.
    SetBody(Column{
        Row{Grow{Cabecalho()}, SituacaoCliente()},
        Tabs{
            PageControl1,
            Page{Tab_Produto, Produtos()},
            Page{TabSheet1,
                 Form{
                     {Row{Label14, Label4}, Row{DBEdit2, Label19, Label34}},
                     {Label16, Row{DBEdit8, Label22}},
                     {Label15, Row{DBEdit7, Label21}},
                 }},
            Page{Tab_LocalEntrega, Entrega()},
            Page{TabFretes,
                 Form{
                     {"Modalidade Frete", dblkModalidadeFrete},
                     {"", chkCobrarFrete},
                     {"Valor do Frete ", edtValorFrete},
                 }},
            Page{Tab_Exp, Form{{"Porto Origem", Row{DBEdit14, b_porto, DBText7}}}},
            Page{tabRemessaContaOrdem,
                 Row{"Cliente Nota Remessa", DBEdit15, SpeedButton4, DBText8,
                     Group{tabRemessaContaOrdemPanelSituacaoSEFAZ, lbRemessaNegativada}},
                 "Observação Dados Adic. Nota Remessa", DBMemo6},
            Page{tabDistribuicaoRede, Row{btnDestinos, Stretch}, cxGridDistribuicaoRede},
            Page{tabComissao, cxGridComissao},
        },
        Panel{pnObervacao, Row{Grow{Group{"Observação Pedido", DBMemo5}}, Grow{Group{"Observação Expedição", DBMemo1}},
                               Grow{Group{gbObsCorpo, DBMemo2}}, Grow{Group{gbObsFaturamento, DBMemo3}}}},
    });
    // DefineColunas covers the item, redelivery and commission grids. The columns of
    // cxGridDistribuicaoRede are looked up by name, QUANTIDADE_1 to QUANTIDADE_50, in
    // HabilitaEdicaoPedido, which skips a name it does not find.
    DefineColunas();

    Adiciona1.SetCaption("&Adiciona");
    CortarProduto1.SetCaption("Cortar Produto");
    cxGridItens.SetPopupMenu(&PopupItens);
}

// Fields that are switched together sit in a panel of their own. Panel_AgenteCliente also takes
// the focus when DBEdit4 cannot, and pnlDataEntrega is enabled by itself for an order derived from
// another, so moving a control out of its panel changes what those methods reach.
Layout TF_DigitacaoPedidoDetalhe::Cabecalho()
{
    return Column{
        Form{
            {"Pedido", Row{DBText13, txtSituacaoPedido, txtEmpresa}},
            {"Emissão", Row{txtEmissao, "Criação", txtCriacao, "Região", txtRegiao}},
        },
        Panel{Panel_EquipeVenda, Form{{"Equipe de Venda", Row{dbEquipeVenda, b_EquipeVenda, DBText31}}}},
        Panel{Panel_AgenteCliente,
              Form{
                  {"Agente", Row{DBEdit1, b_representante, txtAgente}},
                  {"Cliente", Row{DBEdit4, B_Cliente, txtCliente}},
              }},
        Panel{Panel_Secao, Form{{"Seção", Row{DBEdit9, b_secao, txtSecao}}}},
        Form{
            {"Categoria", Row{DBEdit3, B_Categoria, txtCategoria}},
            {"Tabela de Preço", Row{DBEdit5, B_TabelaPreco, txtTabelaPreco}},
            {"Condição Pagamento", Row{DBEdit6, B_CondicaoPagamento, txtCondicaoPagamento}},
            {"Espécie Cobrança", Row{DBEdit11, B_EspeciePagamento, txtEspecie}},
        },
        Panel{pnlNotaDevolucao, Form{{"Chave Nota Devolução", Row{DBNotaDevolucao, b_nota_dev, txtNotaDevolucao}}}},
        Row{Panel{pnlDataEntrega, Row{CheckBox1, AdrockDBDateTimeEdit1}}, ckbDistribuicaoRede, Stretch,
            "Parcela Mínima", txtParcelaMinima},
    };
}

// The balance and the order limit have two controls each, ending in C and R;
// Q_Credito_ClienteAfterOpen gives both balance controls the same colour. pnlLogoAnaliseCredito
// takes the place of the row above it: when the logo is shown, the three controls of that row are
// hidden.
Layout TF_DigitacaoPedidoDetalhe::SituacaoCliente()
{
    return Column{
        Group{gbSituacaoCliente,
              Form{
                  {"Situação Cliente", Row{dbSituacaoCliente, lbTitularCredito}},
                  {"Limite Crédito", dbLimiteCredito, "Tolerância Categ.", dbTolerancia},
                  {"Débito", dbDebito, "Pedidos Pendentes", dbPedidosPendentes},
                  {lbSaldo, Row{dbSaldoC, dbSaldoR}, lbLimitePedido, Row{dbLimitePedidoC, dbLimitePedidoR}},
                  {"Vencimentos", dbVencimentos},
              },
              Panel{pnlSituacaoPagamento, Row{"Situação Pagamento", txtSituacaoPagamento, btnSituacaoPagamento}},
              Row{dbObsAtualizacaoLimiteCredito, btnAtualizaLimiteCredito, B_SolicitaCredito},
              Panel{pnlLogoAnaliseCredito, imgFoto}},
        Group{gbConsultaSefaz, Row{txtSituacaoConsultaSefaz, btnHabilitaPedido}},
    };
}

// Leaving edtQuantidadePrevista recalculates the remainder shown beside it, and btnCalcular
// settles that remainder before it reprices the lines in the grid below.
Layout TF_DigitacaoPedidoDetalhe::Produtos()
{
    return Column{
        Row{Panel{Panel2, Row{B_Adiciona, B_Altera, B_Exclui, btnListaCortesProdutos, btnCortarProdutoPedido}},
            btnLiberarPrecoVenda, Stretch,
            Group{gbQtdeNegociadaMixProduto,
                  Row{"Quantidade Prevista", edtQuantidadePrevista, "Restante", txtRestanteMix, btnCalcular}}},
        cxGridItens,
        Row{"Previsão de Embarque", edtDataEmbarque, pnlMensagemGrid, Stretch, "Peso Total", txtPesoTotal,
            "Valor Total", txtValorTotal},
    };
}

// DBLookupComboBox2 and B_Local_Entrega depend on check_outro: RestauraTravasCabecalho enables
// them only while that box is checked.
Layout TF_DigitacaoPedidoDetalhe::Entrega()
{
    return Column{
        Row{Panel{pnlOrdem, Row{"Ordem Carregamento", edtOrdemCarregamento}}, "Pedido Cliente", DBEdit12,
            "Obs. Contribuinte", edtObsCont,
            Panel{pnlNumeroReservado, Row{"Nota Fiscal Reservada", edtNumeroReservado, "Série", edtSerieReservada}}},
        Tabs{
            pcEntrega,
            Page{TbS_Local, Row{check_enderecoprincipal, check_outro, DBLookupComboBox2, B_Local_Entrega},
                 Row{lb_bairro_local_entrega, lb_cidade_local_entrega, lb_cep_local_entrega, lb_uf_local_entrega}},
            Page{TbS_HistoricoReentrega, cxGrid_HistoricoReentrega},
        },
    };
}

// Each entry gives the field name first, then the heading, then any width, alignment, format or
// visibility. The field names have to match the dataset exactly; the headings are free text.
void TF_DigitacaoPedidoDetalhe::DefineColunas()
{
    // A hidden column does not mean an unused field: QUANTIDADE_ITEM_FATOR still feeds the minimum
    // price and the release quantity, and the minimum prices are worked out while PRECO_MINIMO is
    // hidden.
    cxGridItens.SetColumns({
        {"CODIGO_PRODUTO", "Produto"},
        {"NOME", "Descrição", Col::Width{40}},
        {"DATA_VALIDADE", "Validade"},
        {"QUANTIDADE_ITEM_FATOR", "Nº Itens", Col::Hidden},
        {"QUANTIDADE_ITEM", "Quantidade"},
        {"PESO_ITEM", "Peso"},
        {"TIPO_UNIDADE_MEDIDA", "Und", Col::Center},
        {"VALOR_UNITARIO", "Unitário"},
        {"PRECO_MINIMO", "Preço Mínimo", Col::Right, Col::Hidden},
        {"VALOR_TOTAL", "Total"},
        {"QUANTIDADE_ORIGINAL", "Qtde Original"},
        {"QUANTIDADE_EXPEDIDO", "Unidade", Col::Hidden},
        {"NUMERO_TABELA", "Código"},
        {"DESCRICAO_TABELA", "Tabela de Preço"},
    });
    cxGrid_HistoricoReentrega.SetColumns({
        {"ROMANEIO", "Romaneio"},
        {"BOLETIM", "Boletim Ocorrência"},
        {"MOTIVO_OCORRENCIA", "Motivo"},
        {"OBSERVACAO", "Observação", Col::Width{40}},
        {"USUARIO", "Usuário"},
        {"DATA", "Data"},
    });
    // Only the commission value carries a sum. The rate is a percentage, so adding it over the
    // rows would give a figure without meaning.
    cxGridComissao.SetColumns({
        {"DATA_CRIACAO", "Data Criação"},
        {"DATA_LIBERACAO", "Data Liberação"},
        {"NOME", "Espécie", Col::Width{30}},
        {"OPERACAO", "Operação", Col::Center},
        {"DOCUMENTO", "Documento"},
        {"SEQUENCIAL_TITULO_LIBERACAO", "Título Liberação"},
        {"VALOR_BASE", "Valor Base", "###,###0.00"},
        {"ALIQUOTA_COMISSAO", "Aliquota (%)", "###,###0.00"},
        {"VALOR_COMISSAO", "Valor Comissão", "###,###0.00", Col::Sum},
    });
}
