// The export page of the item form: the line's export data and the purchase invoices that an indirect export points
// to, whose quantities must add up to the line's.
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProdutoExportacao.h"

#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.sql.h"

#include "platform/ui/Layout.h"

using sql = U_DigitacaoPedidoDetalheProduto_sql;

namespace {

QString Geral(double valor)
{
    return FloatToStr(valor);
}

} // namespace

// Prepares the links between the line and its purchase invoices. The invoice details shown beside
// a link, such as supplier and date, are not in the update list and so are not written back.
void TF_DigitacaoPedidoDetalheProduto::LigaExportacao()
{
    Q_ItemPedidoExportacao.SetSQL(sql::Q_ItemPedidoExportacao);
    Q_ItemPedidoExportacao.CachedUpdates = true;
    Q_ItemPedidoExportacao.UpdateObject = UpdateTable(
        "TALVO_VEN.ITEM_PEDIDO_EXPORTACAO", {"ID_ITEM_PEDIDO_EXPORTACAO"},
        {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_MATERIAL", "QUANTIDADE_EXPORTADA", "NUMERO_RE"});
    // Set at each open, so the format is in place again after the reopen that ends
    // EditaExportacao.
    Q_ItemPedidoExportacao.AfterOpen = [](TDataSet& links) {
        for (const char* campo : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"})
            links[campo].DisplayFormat = "###,###0.000";
    };
    // The material code is taken from the line's product at this point, because the invoice search
    // in the dialog filters by it.
    Q_ItemPedidoExportacao.AfterInsert = [this](TDataSet& link) {
        link["ID_ITEM_PEDIDO_EXPORTACAO"] = ProximoSequencial("talvo_Ven.sq_item_pedido_exportacao");
        link["SEQUENCIAL_ITEM_PEDIDO"] = MainTable["SEQUENCIAL_ITEM_PEDIDO"];
        link["CODIGO_MATERIAL"] =
            BuscaCampo("TALVO_VEN.PRODUTO", "CODIGO_MATERIAL", "SEQUENCIAL_PRODUTO", MainTable["SEQUENCIAL_PRODUTO"]);
    };
    // A link needs an export registration number and a quantity above zero. The dialog pointer may
    // be null, in which case no field gets the focus, but Abort stops the post either way.
    Q_ItemPedidoExportacao.BeforePost = [](TDataSet& link) {
        TF_DigitacaoPedidoDetalheProdutoExportacao* dialogo = F_DigitacaoPedidoDetalheProdutoExportacao.Get();
        if (link["NUMERO_RE"].AsString().trimmed().isEmpty()) {
            MessageDlg("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!",
                       Msg::Error);
            if (dialogo && dialogo->DBEditRE.CanFocus())
                dialogo->DBEditRE.SetFocus();
            Abort();
        }
        if (link["QUANTIDADE_EXPORTADA"].AsFloat() <= 0) {
            MessageDlg("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!", Msg::Error);
            if (dialogo && dialogo->DBEditqtd.CanFocus())
                dialogo->DBEditqtd.SetFocus();
            Abort();
        }
    };
    PageControl1.OnChange = [this] { MostraQuantidadeExportacao(); };
    btnincluiNEEXP.OnClick = [this] { EditaExportacao(true, false); };
    btnAlteraItemExp.OnClick = [this] { EditaExportacao(false, false); };
    btnexcluiItemExp.OnClick = [this] { EditaExportacao(false, true); };
    // Created once here and reused by EditaExportacao, which therefore needs this method to have
    // run.
    F_DigitacaoPedidoDetalheProdutoExportacao.Create(*this);
}

// Starts with the tab and the invoice group hidden and reveals them step by step, so each early
// return leaves the rest out of sight. That visibility is more than looks:
// validaQuantidadeExpIndireta reads it to decide whether the check applies.
void TF_DigitacaoPedidoDetalheProduto::ConfiguraExportacao()
{
    GroupBoxExp.SetVisible(false);
    TabSheetExport.SetTabVisible(false);
    if (LeConfiguracao("UTILIZA_EXPORTACAO").AsInteger() != 0)
        return;
    const auto categoria =
        CriaQuery(sql::ConfiguraExportacao, {{"SEQUENCIAL_CATEGORIA_PEDIDO", Pedido["SEQUENCIAL_CATEGORIA_PEDIDO"]}});
    if (categoria["SUB_OPERACAO"].AsString() != "EXP")
        return;
    TabSheetExport.SetTabVisible(true);
    // Other export categories show the tab without the invoice group. An indirect export also
    // loads its links, fixes MODO_EMBARQUE at B if the line is under edit, and locks the radio
    // group.
    if (categoria["VENDA_EXPORTACAO_INDIRETA"].AsInteger() != 1)
        return;
    GroupBoxExp.SetVisible(true);
    Q_ItemPedidoExportacao.Reopen({{"SEQUENCIAL_ITEM_PEDIDO", MainTable["SEQUENCIAL_ITEM_PEDIDO"]}});
    if (MainTable->Editing())
        MainTable["MODO_EMBARQUE"] = "B";
    AdrockDBRadioGroup2.SetEnabled(false);
}

/// The average weight of a unit of the line: its own, or else what the stored line or its product says.
static double PesoMedioDaLinha(TQuery& linha)
{
    if (linha["PESO_MEDIO"].AsFloat() != 0)
        return linha["PESO_MEDIO"].AsFloat();
    return SelectValue(sql::PesoMedioExportacao, {{"SEQUENCIAL_ITEM_PEDIDO", linha["SEQUENCIAL_ITEM_PEDIDO"]}})
        .AsFloat();
}

void TF_DigitacaoPedidoDetalheProduto::MostraQuantidadeExportacao()
{
    TQuery& linha = MainTable;
    // With this choice the quantity is already in kilograms and is shown as it stands.
    if (dbRgTipoUnidadeMedida.ItemIndex() == 1) {
        lblpesoexpr.SetCaption("Quilos");
        lblQuantExpt.SetCaption(Geral(linha["QUANTIDADE"].AsFloat()));
        return;
    }
    const QString unidade = linha["TIPO_UNIDADE_MEDIDA"].AsString();
    // The average weight is looked up by the key of the stored line, so a line without one is
    // saved first and then put back into edit. Opening a page can therefore store the line.
    if ((unidade == "UN" || unidade == "U") && linha["PESO_MEDIO"].AsFloat() == 0 && linha.Editing()) {
        Grava();
        linha.Edit();
        linha["TIPO_UNIDADE_MEDIDA"] = "U";
    }
    lblpesoexpr.SetCaption("Unidade");
    // Units become weight here: 10 units averaging 2.5 show 25.
    lblQuantExpt.SetCaption(Geral(linha["QUANTIDADE_ITEM"].AsFloat() * PesoMedioDaLinha(linha)));
}

// Compares the line's quantity with the sum of its links and aborts the caller when they differ.
// The check is skipped when the export tab or the invoice group is hidden, or when the order is
// closed.
void TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta()
{
    if (!TabSheetExport.TabVisible() || !GroupBoxExp.Visible() || Pedido["FECHADO"].AsInteger() != 0)
        return;
    TQuery& linha = MainTable;
    // Must convert in the same way as MostraQuantidadeExportacao, or the user would be held to a
    // figure other than the one displayed.
    const double quantidade = dbRgTipoUnidadeMedida.ItemIndex() == 1
                                  ? linha["QUANTIDADE"].AsFloat()
                                  : linha["QUANTIDADE_ITEM"].AsFloat() * PesoMedioDaLinha(linha);
    const double exportada =
        SelectValue(sql::QuantidadeExportada, {{"SEQUENCIAL_ITEM_PEDIDO", linha["SEQUENCIAL_ITEM_PEDIDO"]}}).AsFloat();
    // Both sides to three decimals: a product of weights has more, and equal amounts must compare equal.
    const double pedido = Arredonda(3, quantidade);
    // For example, 7 units of 0.3333 make 2.3331, which rounds to 2.333 and matches links that add
    // up to 2.333.
    if (Arredonda(3, exportada) == pedido)
        return;
    const QString comparacao = exportada > pedido ? "está maior que" : "está menor que";
    MessageDlg("Atenção! Na aba exportação, a quantidade informada que será exportada " + comparacao +
                   " a quantidade do item do Pedido! Quantidade exportada:" + Geral(exportada) +
                   ", Quantidade do pedido:" + Geral(pedido) + ".  Por Favor verifique!",
               Msg::Error);
    FocaEditAposMensagem();
    Abort();
}

// Adds, deletes or changes a link, with exclui tested before nova. A line under edit is stored
// first, so that a link refers to an existing row, and then returns to edit.
void TF_DigitacaoPedidoDetalheProduto::EditaExportacao(bool nova, bool exclui)
{
    if (MainTable->Editing()) {
        Grava();
        MainTable->Edit();
    }
    // Reads the links again however the dialog ends, so the grid shows what the database holds
    // even after an exception.
    Finally reabre{[this] {
        Q_ItemPedidoExportacao.Reopen({{"SEQUENCIAL_ITEM_PEDIDO", MainTable["SEQUENCIAL_ITEM_PEDIDO"]}});
    }};
    auto& dialogo = *F_DigitacaoPedidoDetalheProdutoExportacao;
    if (exclui)
        dialogo.ExcluiRegistro(Q_ItemPedidoExportacao);
    else if (nova)
        dialogo.NovoRegistro(Q_ItemPedidoExportacao);
    else if (!Q_ItemPedidoExportacao.IsEmpty())
        dialogo.AlteraRegistro(Q_ItemPedidoExportacao);
}

// ---- The link dialog

TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao()
    : TF_DetailGrid5("Detalhe Itens Exportação")
{
    Arrange();
    FirstTabField = &DBEditRE;
    // The search is narrowed to the link's material and line, both filled in when the link was
    // inserted.
    LigaPesquisa(DBEditnota, btnNE, [this] {
        TQuery& link = MainTable;
        return Pesquisar({.Sql = sql::PesquisaNotasExportacao,
                          .Values = {{"CODIGO_MATERIAL", link["CODIGO_MATERIAL"]},
                                     {"SEQUENCIAL_ITEM_PEDIDO", link["SEQUENCIAL_ITEM_PEDIDO"]}},
                          .Style = pgSingle});
    });
    DBEditnota.OnExit = [this] { DBEditnotaExit(); };
}

// Fills in the invoice details after a key is entered. Nothing happens on a record that is not
// being edited or has no key; a key the query does not return is refused before any detail is
// copied.
void TF_DigitacaoPedidoDetalheProdutoExportacao::DBEditnotaExit()
{
    TQuery& link = MainTable;
    if (!link.Editing() || link["SEQUENCIAL_NOTA_ENTRADA"].IsNull())
        return;
    const auto nota =
        CriaQuery(sql::NotaEntradaExportacao, {{"SEQUENCIAL_NOTA_ENTRADA", link["SEQUENCIAL_NOTA_ENTRADA"]}});
    if (nota.IsEmpty())
        Refuse("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor "
               "verifique!");
    for (const char* campo : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
        link[campo] = nota[campo];
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::Arrange()
{
    SetBody(Form{
        {"Número R.E.", DBEditRE},
        {"Chave Nota de Entrada", Row{DBEditnota, btnNE}},
        {"Nota de Entrada", Row{DBTextnfe, "Série", DBTextSerie}},
        {"Data de Entrada", DBTextDataEntrada},
        {"Fornecedor", DBTextForn},
        {"Quantidade Exportada", DBEditqtd},
    });
}
