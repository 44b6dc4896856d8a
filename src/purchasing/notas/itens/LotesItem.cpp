/*
 * Keeps an item's lots in a cached query whose post and delete handlers write them out. AbaAtivada
 * loads the rows and has the database make them when there are none, while "Adiciona" stores the
 * item and then appends a row at quantity zero. Leaving certain grid columns posts the row, which
 * runs the checks, the write and the comparison with the item's QUANTIDADE_UND, in that order.
 * ConfereTotal demands equal totals at the end. The item row and the ClickAdiciona flag, which
 * suspends most of the checks, are shared with the editor.
 */
#include "purchasing/notas/itens/LotesItem.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/itens/LotesItem.sql.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

using sql = LotesItem_sql;

namespace {

// Text made of spaces alone counts as blank; a quantity of 0 does not.
bool Branco(const TField& campo)
{
    return Trim(campo.AsString()).isEmpty();
}

} // namespace

// Members are built in the order the header declares them, so the queries must stay declared
// before the grid and the total text that are bound to them.
TLotesItem::TLotesItem(TF_Nota_Entrada_Detalhe_Item_Novo& editor)
    : Q_LoteValidade{&editor, sql::Q_LoteValidade},
      Q_TotalLote{&editor, sql::Q_TotalLote},
      DBGrid2{&editor, Q_LoteValidade, {.lines = 4}},
      b_AdicionaLote{&editor, "Adiciona", Icon::Add, {.hint = "Adiciona um novo registro"}},
      b_ModificaLote{&editor, "Modifica", Icon::Edit, {.hint = "Edita o registro corrente", .shortcut = "Alt+Return"}},
      b_ExcluiLote{&editor, "Exclui   ", Icon::Remove, {.hint = "Exclui o registro corrente"}},
      txtTotalLote{&editor, {Q_TotalLote, "QUANTIDADE"}, {.bold = true}},
      txtUnidade{&editor, "DESC_UNIDADE_ENTRADA", {.chars = 12}},
      Adiciona2{&editor, "Adiciona", "Ins"},
      Exclui2{&editor, "Exclui", "Ctrl+Del"},
      PopupLote{&editor, {&Adiciona2, &Exclui2}},
      editor(editor)
{
    TQuery& lotes = Q_LoteValidade;
    // A post or delete stays in the cache until ApplyUpdates, which the AfterPost and AfterDelete
    // handlers below call; without them nothing would reach the database.
    lotes.CachedUpdates = true;
    lotes.UpdateObject = {sql::InsereLote, sql::AlteraLote, sql::ExcluiLote};
    DBGrid2.SetColumns({
        {"ID_LOTE_VALIDADE", "Nº Lote"},
        {"CODIGO_PRODUTO", "Código"},
        {"DESCRICAO", "Produto", Col::Width{30}},
        {"DESCRICAO_UNIDADE_MEDIDA", "Unidade"},
        {"QUANTIDADE", "Qtde", Col::Editable},
        {"DATA_VALIDADE", "Validade", Col::Editable},
        {"NUMERO_LOTE_FABRICA", "N° Lote Fábrica", Col::Editable},
        {"DOCUMENTO", "At./Cert.", Col::Editable},
        {"REFERENCIA", "Pureza", Col::Editable},
        {"REFERENCIA2", "Germinação", Col::Editable},
    });
    DBGrid2.AllowInsert = true;
    DBGrid2.SetPopupMenu(&PopupLote);
    DBGrid2.OnColExit = [this] { DBGrid2ColExit(); };

    b_AdicionaLote.OnClick = [this] { b_AdicionaLoteClick(); };
    b_ModificaLote.OnClick = [this] { b_ModificaLoteClick(); };
    b_ExcluiLote.OnClick = [this] { b_ExcluiLoteClick(); };
    Adiciona2.StandFor(b_AdicionaLote);
    Exclui2.StandFor(b_ExcluiLote);

    lotes.AfterOpen = [this](TDataSet&) { Formata(); };
    lotes.AfterInsert = [this](TDataSet&) { Formata(); };
    // Rows come from "Adiciona", or from the grid once it allowed them.
    lotes.BeforeInsert = [this](TDataSet&) {
        // The tag becomes 1 at the first "Adiciona" that finds the item in edit, and nothing here
        // sets it back, so from then on the grid may insert rows too.
        if (Q_LoteValidade.Tag != 1)
            Abort();
    };
    lotes.BeforePost = [this](TDataSet&) { Q_LoteValidadeBeforePost(); };
    lotes.AfterPost = [this](TDataSet&) { Q_LoteValidadeAfterPost(); };
    lotes.AfterDelete = [this](TDataSet&) {
        Q_LoteValidade.ApplyUpdates();
        Q_LoteValidade.CommitUpdates();
    };
    Q_TotalLote.AfterOpen = [this](TDataSet&) { Q_TotalLote["QUANTIDADE"].DisplayFormat = "###,###,##0.000"; };
}

Layout TLotesItem::Arranjo()
{
    return Column{
        Row{b_AdicionaLote, b_ModificaLote, b_ExcluiLote, Stretch},
        DBGrid2,
        Row{Stretch, "Total do Lote", txtTotalLote, txtUnidade},
    };
}

void TLotesItem::Formata()
{
    TQuery& lotes = Q_LoteValidade;
    lotes["DATA_VALIDADE"].EditMask = "!99/99/0000;1;_";
    lotes["QUANTIDADE"].DisplayFormat = "###,###,##0.000";
}

void TLotesItem::AbreTotal()
{
    Q_TotalLote.Reopen({{"SEQUENCIAL_ITEM_ENTRADA", editor.MainTable["SEQUENCIAL_ITEM_ENTRADA"]}});
}

void TLotesItem::Abre()
{
    Q_LoteValidade.Reopen({{"SEQUENCIAL_ITEM_ENTRADA", editor.MainTable["SEQUENCIAL_ITEM_ENTRADA"]}});
    AbreTotal();
}

void TLotesItem::ConfiguraOrigem(bool devolucao)
{
    b_AdicionaLote.SetEnabled(!devolucao);
    b_ExcluiLote.SetEnabled(!devolucao);
    b_ModificaLote.SetEnabled(true);
    // For a returned note the statement changes together with the columns, so that what is written
    // matches what can be typed.
    Q_LoteValidade.UpdateObject.ModifySQL = devolucao ? sql::AlteraValidadeLote : sql::AlteraLote;
    // bloqueiaColunasLote: only the validity of a returned lot is open.
    for (GridColumn* coluna : DBGrid2.Columns())
        if (coluna->FieldName() != "DATA_VALIDADE" && coluna->FieldName() != "ID_LOTE_VALIDADE" &&
            coluna->FieldName() != "CODIGO_PRODUTO" && coluna->FieldName() != "DESCRICAO" &&
            coluna->FieldName() != "DESCRICAO_UNIDADE_MEDIDA")
            coluna->SetReadOnly(devolucao);
}

// A count above 1 makes "Adiciona" search with ProdutosOutraUnidade instead of ProdutosMaterial.
int TLotesItem::contaProdutosUnidadeMaterial()
{
    return static_cast<int>(
        SelectValue(sql::contaProdutosUnidadeMaterial, {{"CODIGO_MATERIAL", editor.MainTable["CODIGO_MATERIAL"]}})
            .AsInteger());
}

void TLotesItem::b_AdicionaLoteClick()
{
    // Only the button's own save and its new row, stored at zero to be filled in, pass without the lot checks; what
    // the user then types into the row is checked as in any other.
    const Temporarily<bool> adicionando{editor.Sessao.ClickAdiciona, true};
    TDataSet& item = *editor.MainTable;
    if (!item.Editing())
        return;
    // The item is stored first, so that its lots have it to refer to.
    editor.Grava();
    // The row must be in edit again before the lot is added, whatever state the save left it in.
    if (!item.Editing())
        item.Edit();
    Q_LoteValidade.Tag = 1;

    const Variant material = item["CODIGO_MATERIAL"].Value();
    const Variant produto =
        Pesquisar({.Sql = contaProdutosUnidadeMaterial() > 1 ? sql::ProdutosOutraUnidade : sql::ProdutosMaterial,
                   .Values = {{"CODIGO_MATERIAL", material}}});
    // A null product means that nothing was chosen: no row is added, but the focus below still
    // goes to the existing lots.
    if (!produto.IsNull()) {
        const auto escolhido =
            CriaQuery(sql::ProdutoEscolhido, {{"CODIGO_MATERIAL", material}, {"CODIGO_PRODUTO", produto}});
        TQuery& lotes = Q_LoteValidade;
        lotes.Last();
        lotes.Append();
        lotes["SEQUENCIAL_ITEM_ENTRADA"] = item["SEQUENCIAL_ITEM_ENTRADA"].Value();
        lotes["ID_LOTE_VALIDADE"] = escolhido["ID_LOTE_VALIDADE"].Value();
        for (const char* campo : {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
            lotes[campo] = escolhido[campo].Value();
        // Zero passes Q_LoteValidadeBeforePost only because ClickAdiciona is true here; the post
        // then applies the row and compares the total.
        lotes["QUANTIDADE"] = 0;
        lotes.Post();
        // Reopening replaces the cached rows with the stored ones, so the cursor has to be placed
        // again.
        Abre();
        lotes.Last();
        DBGrid2.SetFocus();
    }
    if (!Q_LoteValidade.IsEmpty()) {
        DBGrid2.SetFocus();
        DBGrid2.FocusColumn("QUANTIDADE");
    }
}

// Clearing the flag makes sure that the edited row goes through the full lot checks.
void TLotesItem::b_ModificaLoteClick()
{
    editor.Sessao.ClickAdiciona = false;
    if (!Q_LoteValidade.IsEmpty())
        Q_LoteValidade.Edit();
}

void TLotesItem::b_ExcluiLoteClick()
{
    if (Q_LoteValidade.IsEmpty() || !Confirm("Deseja excluir registro?"))
        return;
    // The delete runs AfterDelete, which applies it, so the total reopened next is read after the
    // write.
    Q_LoteValidade.Delete();
    AbreTotal();
}

void TLotesItem::DBGrid2ColExit()
{
    // A refused post selects its column, which leaves this one again.
    if (saindoDaColuna)
        return;
    const Temporarily<bool> saindo{saindoDaColuna, true};
    TQuery& lotes = Q_LoteValidade;
    if (lotes.IsEmpty())
        Abort();
    const GridColumn* coluna = DBGrid2.FocusedColumn();
    if (!coluna)
        return;
    const QString campo = coluna->FieldName();
    // These two columns end a row's entry: a row without a product is dropped, and one being
    // edited is posted even if incomplete, leaving the before-post checks to name what is missing.
    if (campo == "NUMERO_LOTE_FABRICA" || campo == "REFERENCIA2") {
        if (Branco(lotes["CODIGO_PRODUTO"])) {
            lotes.Delete();
            Abort();
        }
        if (lotes.Editing())
            lotes.Post();
    } else if ((campo == "QUANTIDADE" || campo == "DATA_VALIDADE") && lotes.State() == DataSetState::Edit) {
        // Here the row is posted only once all three fields are filled, so that the user can go on
        // typing. With quantity 5 and no validity it stays in edit; with quantity 0 and the rest
        // filled it is posted and the zero check refuses it.
        if (!Branco(lotes["DATA_VALIDADE"]) && !Branco(lotes["QUANTIDADE"]) && !Branco(lotes["NUMERO_LOTE_FABRICA"]))
            lotes.Post();
    }
}

// Abort leaves by exception, so the first failed check ends the post and the later ones are not
// reached. Moving the focus can fire DBGrid2ColExit again, which saindoDaColuna stops.
void TLotesItem::Recusa(const QString& mensagem, const QString& coluna)
{
    MessageDlg(mensagem, Msg::Error);
    DBGrid2.FocusColumn(coluna);
    Abort();
}

void TLotesItem::Q_LoteValidadeBeforePost()
{
    TQuery& lotes = Q_LoteValidade;
    if (!editor.Sessao.ClickAdiciona) {
        if (lotes["QUANTIDADE"].AsFloat() == 0)
            Recusa("Quantidade do Lote não pode ser zero! ", "QUANTIDADE");
        if (lotes["DATA_VALIDADE"].IsNull())
            Recusa("Data de Validade não pode ser nula! ", "DATA_VALIDADE");
        if (Branco(lotes["NUMERO_LOTE_FABRICA"]))
            Recusa("Número do Lote não pode ser nulo! ", "NUMERO_LOTE_FABRICA");
        // Against the server's clock: a lot that expires today is already out.
        if (lotes["DATA_VALIDADE"].AsDateTime() <= DataHoraServidor())
            Recusa("Data de Validade tem que ser maior que a Data Atual !", "DATA_VALIDADE");
    }
    // Checked even while "Adiciona" is running, since a lot cannot be stored without the item it
    // belongs to.
    if (lotes["SEQUENCIAL_ITEM_ENTRADA"].IsNull())
        Refuse("Sequencial Item Entrada não pode ser nulo !", Msg::Error);
}

void TLotesItem::Q_LoteValidadeAfterPost()
{
    TQuery& lotes = Q_LoteValidade;
    // Abort skips the rest of this handler; the delete has its own write in AfterDelete.
    if (Branco(lotes["CODIGO_PRODUTO"])) {
        lotes.Delete();
        Abort();
    }
    // The row is applied before the total is reopened, so that the comparison takes in the
    // quantity just posted.
    lotes.ApplyUpdates();
    lotes.CommitUpdates();
    AbreTotal();
    // Only an excess is reported here, because lots are entered one at a time. For an item of 100,
    // a total of 60 passes and is left to ConfereTotal, while 110 brings up the message.
    if (Q_TotalLote["QUANTIDADE"].AsFloat() > editor.MainTable["QUANTIDADE_UND"].AsFloat())
        Refuse("Quantidade do Lote não pode ser maior que a Quantidade da Nota !", Msg::Error);
}

void TLotesItem::AbaAtivada()
{
    TDataSet& item = *editor.MainTable;
    DBGrid2.SetEnabled(true);
    // The buttons keep what the opening gave them: all of them off on a closed note, which is only looked at, and
    // only "Modifica" on a note of origin "R" (ConfiguraOrigem).
    Abre();
    if (!Q_LoteValidade.IsEmpty())
        return;
    // Reached only when the item has no lots, so opening the tab again does not generate over
    // existing ones.
    ExecSQL(sql::GeraLoteValidade,
            {{"sequencial_item", item["SEQUENCIAL_ITEM_ENTRADA"]}, {"codigo_material", item["CODIGO_MATERIAL"]}});
    Abre();
    if (!Q_LoteValidade.IsEmpty()) {
        DBGrid2.SetFocus();
        DBGrid2.FocusColumn("ID_LOTE_VALIDADE");
    }
}

bool TLotesItem::ConfereTotal()
{
    TDataSet& item = *editor.MainTable;
    AbreTotal();
    // The quantities must be exactly equal, in contrast to the after-post check, which lets a
    // lower total through. On a difference the item is put back in edit so that it can be
    // corrected.
    if (Q_TotalLote["QUANTIDADE"].AsFloat() != item["QUANTIDADE_UND"].AsFloat()) {
        MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", Msg::Error);
        if (!item.Editing())
            item.Edit();
        return false;
    }
    // This post runs the lot checks, so a refusal leaves by exception and not through a false
    // result.
    if (Q_LoteValidade.Editing())
        Q_LoteValidade.Post();
    ExecSQL(sql::ExcluiLotesVazios, {{"SEQUENCIAL_ITEM_ENTRADA", item["SEQUENCIAL_ITEM_ENTRADA"]}});
    return true;
}
