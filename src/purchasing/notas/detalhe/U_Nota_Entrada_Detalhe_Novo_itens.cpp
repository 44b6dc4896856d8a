// The items tab: the item dataset and its grid, the buttons that open the item editor, and the rules that run when an
// item is saved or deleted: the item checks, the apply that follows, the note's totals and the automatic tax lines.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_itens.sql.h"
#include "purchasing/notas/itens/PrevidenciaItem.h"
#include "purchasing/notas/itens/RegistroItem.h"
#include "purchasing/notas/itens/RotinasEntrada.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

using sql = U_Nota_Entrada_Detalhe_Novo_itens_sql;

namespace {

/// The message of a check that an unattended Multi CT-e import turns into an error of its own.
[[noreturn]] void RecusaItem(const QString& texto, TControl* foco = nullptr, Msg tipo = Msg::Error,
                             const QString& titulo = {})
{
    // RecusaItem does not return on any path, so callers write nothing after it to leave. The
    // import test comes first: an unattended run then touches no control and meets no dialog, and
    // texto, tipo and titulo are dropped in favour of the one fixed message.
    if (ImportacaoAutomatica)
        Raise("Multi CTe importado com inconsistências.");
    // The edit is brought forward, its tab first, as far as it can take the focus at all.
    if (foco)
        Refuse(texto, *foco, tipo, titulo);
    Refuse(texto, tipo, titulo);
}

/// Only the mark column differs from what the row held when read. A row whose mark was ticked and that is then changed
/// in the item editor is checked and applied like any saved item: skipped for its mark alone, the change would go
/// unchecked and unapplied, and never reach the note's totals and taxes.
bool SoMarcaMudou(const TDataSet& item)
{
    // A dataset without the mark column, or a mark equal to the one read, answers false. A post
    // that changes nothing at all therefore counts as a full save and goes through the checks.
    const TField* marca = item.FindField("SELECIONADO");
    if (!marca || marca->AsString() == marca->OldValue().AsString())
        return false;
    // Values are compared as text, and read-only fields are passed over, among them
    // CODIGO_MATERIAL while b_modifica_itemClick has it locked. A mark going from 0 to 1 alone
    // gives true; the same tick together with VALOR_UNITARIO_ITEM going from 10 to 12 gives false.
    return std::ranges::none_of(item.Fields(), [&](const TField* campo) {
        return campo != marca && !campo->ReadOnly && campo->AsString() != campo->OldValue().AsString();
    });
}

// Shared by the money columns of the list; the differential, set near the end of
// Q_Item_EntradaAfterOpen, uses it as well.
const char* const FormatoValor = "###,###,##0.00";

} // namespace

// Ties the dataset's events to the methods below, so that the rules run for every insert, edit,
// post and delete, whether it starts in the item editor, in the grid or in a loop of this tab.
// Code that posts or deletes on Q_Item_Entrada must expect the checks, messages and SQL that hang
// on these events.
void TF_Nota_Entrada_Detalhe_Novo::LigaItens()
{
    TQuery& q = Q_Item_Entrada;
    Q_ItemPedidoBO.SetSQL(sql::Q_ItemPedidoBO);
    q.SetSQL(sql::Q_Item_Entrada);
    // With cached updates a Post or Delete changes only the rows in memory. They reach the
    // database when the updates are applied, through the update object set on the next line: after
    // a checked post in Q_Item_EntradaAfterPost, and inside the transaction of b_exclui_itemClick
    // for a delete.
    q.CachedUpdates = true;
    q.UpdateObject = GravacaoItemEntrada();
    // These totals have no value of their own in the row; the OnCalcFields handler below fills
    // them, so nothing should assign them elsewhere or expect them to be saved.
    for (const char* total : {"PREV_TOTAL_PRINCIPAL", "PREV_TOTAL_ADICIONAL", "PREV_TOTAL_GERAL"})
        q.AddCalculatedField(total, FieldType::Float);
    q.OnCalcFields = [](TDataSet& item) { TPrevidenciaItem::atualizaTotaisPrevidencia(item); };
    q.AfterOpen = [this](TDataSet&) { Q_Item_EntradaAfterOpen(); };
    q.AfterInsert = [this](TDataSet&) { Q_Item_EntradaAfterInsert(); };
    q.AfterEdit = [this](TDataSet&) { Q_Item_EntradaAfterEdit(); };
    // Each edit or insert starts with the flag down. Whoever wants a post to count as marking only
    // must raise vSelecao after Edit has been called, since raising it before would be undone
    // here.
    q.BeforeEdit = [this](TDataSet&) { Sessao.vSelecao = false; };
    q.BeforeInsert = [this](TDataSet&) { Sessao.vSelecao = false; };
    q.BeforePost = [this](TDataSet&) { Q_Item_EntradaBeforePost(); };
    q.AfterPost = [this](TDataSet&) { Q_Item_EntradaAfterPost(); };
    q.BeforeDelete = [this](TDataSet&) { Q_Item_EntradaBeforeDelete(); };
    Abas.b_add_item.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_add_itemClick};
    Abas.b_modifica_item.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_modifica_itemClick};
    Abas.b_exclui_item.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_exclui_itemClick};
    // A double click goes through the button, so it passes the same handler and the same test of
    // the enabled state as a click on it.
    Abas.view_ItensEntrada.OnDblClick = [this] { Abas.b_modifica_item.Click(); };
    Abas.view_ItensEntrada.SetPopupMenu(&Abas.PopupItens);
    Abas.AdicionaItem.StandFor(Abas.b_add_item);
    Abas.ModificaItem.StandFor(Abas.b_modifica_item);
    Abas.ExcluiItem.StandFor(Abas.b_exclui_item);
    Abas.b_MarcarTodos.OnClick = [this] { marcaDesmarcaItens(1); };
    Abas.b_DesmarcarTodos.OnClick = [this] { marcaDesmarcaItens(0); };
    // The tick raises the flag that makes Q_Item_EntradaBeforePost return before its checks; the
    // BeforeEdit handler lowers it again at the next edit.
    Abas.view_ItensEntrada["SELECIONADO"].OnChange = [this] { Sessao.vSelecao = true; };
    // The mark is not ticked while the item editor has the row.
    DS_Item_Entrada.OnStateChange = [this] {
        Abas.view_ItensEntrada["SELECIONADO"].SetReadOnly(Q_Item_Entrada.Editing());
    };

    // Each item unfolds the order items of its material; moving on folds them again.
    Abas.view_ItensEntrada.SetDetail(Abas.view_ItensOrdemCompra, "CODIGO_MATERIAL", "CODIGO_MATERIAL");
    q.BeforeScroll = [this](TDataSet&) { Abas.view_ItensEntrada.CollapseAll(); };
    Abas.view_ItensEntrada.OnCollapsed = [this] { Abas.b_Historico_OC.SetVisible(false); };

    Abas.cbCampoPesq.SetItemIndex(0);
    Abas.cbCampoPesq.OnClick = [this] {
        // Emptying the box starts no search, because edtPesqChange returns at once on an empty
        // text. The text goes since a code typed for one field means nothing for the other.
        Abas.edtPesq.SetText("");
        if (Abas.edtPesq.CanFocus())
            Abas.edtPesq.SetFocus();
    };
    // The field is only chosen: typing picks nothing.
    Abas.cbCampoPesq.OnKeyPress = [](QChar& key) { key = {}; };
    Abas.edtPesq.OnChange = [this] { edtPesqChange(); };
}

// Runs on each change of the search box and moves the list's cursor to a matching item. Both
// searches carry the note's key beside the typed value, so a match is one of the open note's
// items.
void TF_Nota_Entrada_Detalhe_Novo::edtPesqChange()
{
    const QString texto = Abas.edtPesq.Text();
    // This also stops the nested call that happens when the code below empties the box, which
    // fires the same change event again.
    if (texto.isEmpty())
        return;
    TQuery& q = Q_Item_Entrada;
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // Case is ignored and the beginning of a value is enough: "paraf" finds a material named
    // "PARAFUSO M8".
    const LocateOptions parcial{.caseInsensitive = true, .partialKey = true};
    // A list that cannot be searched now (closed, or an item being edited) gives up the text.
    if (!q.Active() || q.Editing()) {
        Abas.edtPesq.SetText("");
        return;
    }
    // Index 0 searches by material code, any other choice by name. LigaItens selects index 0, so
    // the code search is the one in force at the start.
    if (Abas.cbCampoPesq.ItemIndex() != 0) {
        q.Locate({{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"NOME_MATERIAL", texto}}, parcial);
        return;
    }
    bool numero = false;
    // The whole text, less the blanks around it, must be a number: " 120 " gives 120, while "12a"
    // or a number too large for 64 bits leaves numero false.
    qint64 codigo = texto.trimmed().toLongLong(&numero);
    if (!numero) {
        ShowMessage("O valor inserido não é válido. Por favor, insira um número ou escolha a opção \"DESCRIÇÃO\" no "
                    "campo de Pesquisa");
        // After the message the search still runs, with code 0, and the typed text stays in the
        // box for the user to correct.
        codigo = 0;
    }
    q.Locate({{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"CODIGO_MATERIAL", codigo}}, parcial);
}

// Queries again at each call, so the answer follows the note now in MainTable. The query stays
// open on that note's rows afterwards.
bool TF_Nota_Entrada_Detalhe_Novo::PossuiItensPedidoBO()
{
    Q_ItemPedidoBO.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    return !Q_ItemPedidoBO.IsEmpty();
}

bool TF_Nota_Entrada_Detalhe_Novo::existemItensCompostos()
{
    return Existe(sql::ExistemItensCompostos, {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
}

TF_Nota_Entrada_Detalhe_Item_Novo& TF_Nota_Entrada_Detalhe_Novo::EditorItem()
{
    // The editor is created at its first use and kept for the later ones. Dataset events such as
    // the insert and the post also come through here, so a post made from a loop can be what
    // creates it.
    if (!F_Nota_Entrada_Detalhe_Item_Novo) {
        F_Nota_Entrada_Detalhe_Item_Novo.Create(*this);
        // Until now MostraCodigoFabricante had no editor to write to and returned early, so the
        // code of the row under the cursor has to be shown once right after the creation.
        MostraCodigoFabricante();
    }
    return *F_Nota_Entrada_Detalhe_Item_Novo;
}

void TF_Nota_Entrada_Detalhe_Novo::MostraCodigoFabricante()
{
    // The item editor's supplier-code field is not bound to the row: it follows the items list's cursor.
    if (!F_Nota_Entrada_Detalhe_Item_Novo || Sessao.vSelecao)
        return;
    TQuery& q = Q_Item_Entrada;
    // A closed or empty list has no row to read, so the field is blanked and does not keep the
    // code of the item shown before.
    F_Nota_Entrada_Detalhe_Item_Novo->Edit1.SetText(
        q.Active() && !q.IsEmpty() ? q["CODIGO_MATERIAL_FORNECEDOR"].AsString() : QString());
}

void TF_Nota_Entrada_Detalhe_Novo::ArrangeItens()
{
    // Several titles repeat, such as "Base Cálculo", "Alíquota" and "CST"; only the band a column
    // is listed under tells which tax it belongs to. Moving a column past a band entry therefore
    // changes what the user takes it for. The first band is fixed at the left, so the mark, code
    // and name stay in sight while the taxes scroll.
    Abas.view_ItensEntrada.SetColumns({
        Col::Band{"Produto", Col::Band::FixedLeft},
        {"SELECIONADO", "", Col::Mark},
        {"CODIGO_MATERIAL", "Código"},
        {"NOME_MATERIAL", "Nome", Col::Width{40}},
        Col::Band{""},
        {"CODIGO_MATERIAL_FORNECEDOR", "Cód. Fabricante"},
        {"NOTA_REMESSA", "Nota Remessa"},
        {"CODIGO_ALMOXARIFADO", "Almox."},
        {"QUANTIDADE_CONVERSAO", "Quantidade"},
        {"CODIGO_UNIDADE_MEDIDA", "Und"},
        {"VALOR_UNITARIO_ITEM", "Unitário"},
        {"VALOR_TOTAL", "Valor Total"},
        {"PERCENTUAL_DESCONTO", "% Desconto"},
        {"VALOR_DESCONTO", "Desconto"},
        {"PERCENTUAL_ACRESCIMO", "% Acréscimo"},
        {"VALOR_ACRESCIMO", "Acréscimo"},
        {"VALOR_UNITARIO", "Custo Médio"},
        {"CODIGO_NATUREZA_OPERACAO", "CFOP"},
        {"CODIGO_CONTA_CONTABIL", "Conta Contábil"},
        Col::Band{"ICMS"},
        {"CODIGO_SITUACAO_TRIBUTARIA", "CST"},
        {"BASE_CALCULO_ICMS", "Base Cálculo"},
        {"ICMS", "Alíquota"},
        {"REDUCAO_ICMS", "Redução"},
        {"VALOR_ICMS_NFE", "Valor Imposto"},
        {"VALOR_ICMS_ISENTAS", "Isentas"},
        {"VALOR_ICMS_OUTRAS", "Outras"},
        Col::Band{"ST"},
        {"BASE_CALCULO_ICMS_ST", "Base Cálculo"},
        {"ALIQUOTA_ICMS_ST", "Alíquota Interna"},
        {"ALIQUOTA_REDUCAO_ICMS_ST", "Redução"},
        {"VALOR_ICMS_ST", "Valor Imposto"},
        Col::Band{"IPI"},
        {"SITUACAO_TRIBUTARIA_IPI", "CST"},
        {"BASE_CALCULO_IPI", "Base Cálculo"},
        {"IPI", "Alíquota"},
        {"VALOR_IPI_NFE", "Valor Imposto"},
        {"VALOR_IPI_ISENTAS", "Isentas"},
        {"VALOR_IPI_OUTRAS", "Outras"},
        Col::Band{"DIFAL"},
        {"DIFAL_BASE_ICMS_DESTINO", "Base Cálculo"},
        {"DIFAL_ALIQUOTA_ICMS_DESTINO", "Alíquota Interna"},
        {"DIFAL_ALIQUOTA_REDUCAO_DESTINO", "Redução"},
        {"DIFAL_ALIQUOTA_INTERESTADUAL", "Alíquota ICMS"},
        {"DIFAL_VALOR_ICMS_INICIO", "Valor Remetente"},
        {"DIFAL_VALOR_ICMS_DESTINO", "Valor Destinatário"},
        {"DIFAL_VALOR_COMBATE_POBREZA", "Fundo Combate Pobreza"},
        Col::Band{"PIS/PASEP"},
        {"SITUACAO_TRIBUTARIA_PIS", "CST"},
        {"BASE_CALCULO_PIS", "Base Cálculo"},
        {"ALIQUOTA_PERCENTUAL_PIS", "Alíquota"},
        {"BASE_PIS_MI", "MI"},
        {"BASE_PIS_NT", "NT"},
        {"BASE_PIS_EX", "EX"},
        {"BASE_CREDITO_PIS", "Base Crédito"},
        {"VALOR_CREDITO_PIS", "Valor Crédito"},
        Col::Band{"COFINS"},
        {"SITUACAO_TRIBUTARIA_COFINS", "CST"},
        {"BASE_CALCULO_COFINS", "Base Cálculo"},
        {"ALIQUOTA_PERCENTUAL_COFINS", "Alíquota"},
        {"BASE_COFINS_MI", "MI"},
        {"BASE_COFINS_NT", "NT"},
        {"BASE_COFINS_EX", "EX"},
        {"BASE_CREDITO_COFINS", "Base Crédito"},
        {"VALOR_CREDITO_COFINS", "Valor Crédito"},
    });
    const char* const quantidade = "#,###,###,##0.0000";
    // Held in a vector, and not passed directly as the list above is, because further columns are
    // appended before it is handed to the grid.
    std::vector<ColumnDef> ordens{
        {"ANO_NUMERO_ORDEM_COMPRA", "Ano/OC"},
        {"ID_ITEM_COMPRA", "Ítem OC"},
        {"CODIGO_MATERIAL", "Material"},
        {"NOME", "Nome", Col::Width{30}},
        {"QUANTIDADE", "Qtd. Solicitada", quantidade},
        {"QUANTIDADE_RECEBIDA", "Qtd. Recebida", quantidade},
        {"CODIGO_UNIDADE_MEDIDA", "Und."},
    };
    // The value columns are taken from the order form's own list, so a column added there appears
    // here too, after the quantities.
    for (ColumnDef& coluna : TF_Nota_Entrada_Detalhe_OC_Novo::ColunasDeValores())
        ordens.push_back(std::move(coluna));
    Abas.view_ItensOrdemCompra.SetColumns(ordens);
}

// ---- Opening the item editor

void TF_Nota_Entrada_Detalhe_Novo::b_add_itemClick()
{
    // The state is tested here as well as on the button, so a call that arrives by another way
    // while adding is disabled does nothing.
    if (!Abas.b_add_item.Enabled())
        return;
    // The note is saved before the item is started, because the new row takes its key and several
    // defaults from MainTable. It also stands before the guard: if saving the note fails, neither
    // the fields nor the list are touched.
    Sessao.saveHeaderAndReedit();
    // Runs however the editor ends, also by an exception. Reading the list again drops a row that
    // was begun and not saved, and shows the saved ones as the database holds them.
    Finally depois{[this] {
        habilitaDesabilitaCampos();
        Q_Item_Entrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    }};
    EditorItem().NovoRegistro(Q_Item_Entrada);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_itemClick()
{
    if (!Abas.b_modifica_item.Enabled())
        return;
    // Abort leaves without a message. It comes before any control or flag is changed, so there is
    // nothing to put back.
    if (Q_Item_Entrada.IsEmpty())
        Abort();
    auto& editor = EditorItem();
    // The same editor serves inserts and edits, so each entry sets the states it needs and does
    // not rely on what the last use left behind.
    editor.b_almoxarifado.SetEnabled(true);
    editor.DBEdit11.SetEnabled(true);
    // The material of an existing item cannot be changed: the field is locked and, just below, the
    // button that goes with it is disabled. The guard must release the field, as the dataset is
    // shared with inserts, which have to write it.
    Q_Item_Entrada["CODIGO_MATERIAL"].ReadOnly = true;
    editor.b_fornecedor.SetEnabled(false);
    NotaGeradaPorImportacao = false;
    // The lock is released before the list is read again, so the field becomes writable even when
    // the reopening fails.
    Finally depois{[this] {
        Q_Item_Entrada["CODIGO_MATERIAL"].ReadOnly = false;
        Q_Item_Entrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    }};
    editor.AlteraRegistro(Q_Item_Entrada);
}

// Counts the rows shown in the grid and not the dataset's records, so the dataset's cursor stays
// where it is. A row counts only when its mark is exactly 1.
int TF_Nota_Entrada_Detalhe_Novo::contaItensSelecionados()
{
    int marcados = 0;
    for (const GridRow& row : Abas.view_ItensEntrada.Rows())
        if (row["SELECIONADO"].AsInteger() == 1)
            ++marcados;
    return marcados;
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_itemClick()
{
    TQuery& q = Q_Item_Entrada;
    if (q.IsEmpty() || !Abas.b_exclui_item.Enabled())
        return;
    // Counted once, before anything is deleted; both refusals below work from this number.
    const int marcados = contaItensSelecionados();
    // An imported note loses all its items or none: with 5 items and 4 marked the deletion is
    // refused. With none marked an imported note gets this warning too, because the test comes
    // before the one for an empty selection.
    if (MainTable["IMPORTADA"].AsInteger() == 1 && marcados != q.RecordCount())
        Refuse("Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é permitido excluir itens "
               "individuais quando a Nota Fiscal for importada por XML",
               Msg::Warning);
    if (marcados == 0)
        Refuse("Não há ítens selecionados!", Msg::Information);
    // Declining leaves the method here, while the controls are still attached and the cursor has
    // not moved.
    ConfirmOrAbort("Deseja excluir todos os registros selecionados?");
    // The grid does not follow the loop from row to row; the controls are attached again when the
    // method ends, also by an exception.
    DisabledControls suspensa{q};
    q.First();
    // Next is called only for a row that stays. A deleted row leaves the dataset and the cursor
    // falls on the one after it, so a Next there would skip an item. With A and C marked and B
    // not: A is deleted, B is passed, C is deleted, and the end is reached.
    while (!q.Eof()) {
        if (q["SELECIONADO"].AsInteger() != 1) {
            q.Next();
            continue;
        }
        // The dependants go with the item, in its transaction, or none of them does; an item that stays in the
        // database comes back into the list, so that no later save deletes it unasked.
        try {
            // Each item has a transaction of its own. If the third one fails or its question is
            // declined, the loop stops there, and the first two stay deleted.
            EmTransacao(
                [&] {
                    // Fires Q_Item_EntradaBeforeDelete, which asks its questions and deletes the
                    // dependants. Calling it inside this block is what puts those statements in
                    // the item's transaction.
                    q.Delete();
                    q.ApplyUpdates();
                },
                q.Database());
        } catch (...) {
            q.CancelUpdates();
            throw;
        }
        // The cache is told that its changes are stored only after the transaction has gone
        // through. Done earlier, a failed commit would leave no pending change for CancelUpdates
        // to take back.
        q.CommitUpdates();
    }
    // The DIFAL titles are tied to the note and not to a single item, so they go only when its
    // last item has gone.
    if (q.IsEmpty())
        ExcluiTitulosDifal(MainTable["CODIGO_EMPRESA"].Value(), MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value());
}

void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosDifal(const Variant& empresa, const Variant& nota)
{
    // The company's setting decides: unless it is 1, the titles are left alone. The deletion has
    // its own transaction, apart from those of the items, so a failure here does not bring the
    // items back.
    if (SelectValue(sql::GeraTitulosDifal, {{"CODIGO_EMPRESA", empresa}}).AsInteger() == 1)
        EmTransacao([&] { ExecSQL(sql::ExcluiTitulosDifal, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}); });
}

// ---- The item dataset's events

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterOpen()
{
    TQuery& q = Q_Item_Entrada;
    // The order items that unfold under an item are those of the orders of this note.
    Q_ItensOrdemCompra.Param("SEQUENCIAL_NOTA_ENTRADA") = q.Param("SEQUENCIAL_NOTA_ENTRADA");
    // The formats are set through one helper, and for a field named in two calls the later call
    // wins, so the order of the calls matters.
    const auto formata = [&](const char* formato, std::initializer_list<const char*> campos) {
        for (const char* campo : campos)
            q[campo].DisplayFormat = formato;
    };
    // Only the displayed text is rounded. A value of 10.456 shows two decimals here while the row
    // keeps all three, and the calculations go on using the stored value.
    formata(FormatoValor, {"VALOR_TOTAL",
                           "I.VALOR_TOTAL",
                           "VALOR_IPI",
                           "VALOR_MERCADORIA",
                           "IPI",
                           "PERCENTUAL_DESCONTO",
                           "PERCENTUAL_ACRESCIMO",
                           "VALOR_DESCONTO",
                           "VALOR_ACRESCIMO",
                           "VALOR_BASE_DEPRECIACAO_BEM",
                           "VALOR_DEPRECIACAO_ACUMULADA",
                           "BASE_CALCULO_ICMS_ST",
                           "VALOR_ICMS_ST",
                           "VALOR_ICMS_NFE",
                           "BASE_CALCULO_ICMS",
                           "VALOR_FRETE",
                           "VALOR_IPI_NFE",
                           "BASE_CALCULO_IPI",
                           "BASE_CALCULO_COFINS",
                           "VALOR_PIS_NFE",
                           "VALOR_COFINS_NFE",
                           "BASE_CALCULO_PIS",
                           "BASE_CALCULO_ISS",
                           "VALOR_ISS",
                           "DESPESAS_ACESSORIAS",
                           "DESPESAS_ADUANEIRAS",
                           "IOF",
                           "BASE_CALCULO_IMPORTACAO",
                           "VALOR_IMPOSTO_IMPORTACAO",
                           "BASE_CALCULO_ICMS_ST_RETIDO",
                           "DESCONTO_NOTA",
                           "VALOR_ICMS_ST_RETIDO",
                           "IMPRIME_OBS_VALOR_ICMS",
                           "IMPRIME_OBS_BASE_CALCULO_ICMS",
                           "DIFAL_BASE_ICMS_DESTINO",
                           "DIFAL_VALOR_ICMS_INICIO",
                           "DIFAL_VALOR_ICMS_DESTINO",
                           "DIFAL_VALOR_COMBATE_POBREZA",
                           "BASE_DIFERENCIAL_ALIQUOTA",
                           "VALOR_DESONERACAO",
                           "VALOR_ICMS_DESTACADO_NFE",
                           "VALOR_DIFERENCIAL_ALIQUOTA"});
    formata("###,###,##0.0000", {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ICMS", "ALIQUOTA_REDUCAO_ICMS_ST"});
    formata(",0.0000", {"QUANTIDADE_UND", "ICMS_DIFERIDO", "ADREMICMSRETEN", "ADREMICMSRET", "PERCENTUAL_DESTINO"});
    // The unit values need more decimals than the totals: 1 divided by 3 shows as 0.3333333, where
    // two decimals would make quantity times price look wrong against the total.
    formata("###,##0.0000000", {"VALOR_UNITARIO"});
    formata(",0.0000000", {"VALOR_UNITARIO_ITEM"});
    formata("###,##0.000000", {"CUSTO_MEDIO"});
    formata(",0.00", {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "TAXA_DEPRECIACAO_BEM",
                      "VALOR_ORIGINAL_CIAP_BEM", "QBCMONORETEN", "VICMSMONORETEN", "QBCMONORET", "VICMSMONORET"});
    formata(",0.000", {"VALOR_BASE_CIAP_BEM"});
    formata("#0.00", {"ALIQUOTA_ICMS_ST", "CREDITO_PRESUMIDO_PIS_COFINS", "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_ISS",
                      "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "IMPRIME_OBS_ALIQUOTA_ICMS",
                      "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPORT_VALOR_ADICIONAL_RENOV", "DIFAL_ALIQUOTA_ICMS_DESTINO",
                      "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_ALIQUOTA_INTERESTADUAL",
                      "DIFAL_PERCENTUAL_POBREZA", "ALIQUOTA_DESONERACAO", "ALIQUOTA_ESTADO_ORIGEM"});
    // Set last: the differential shows as money.
    formata(FormatoValor, {"DIFERENCIAL_ALIQUOTA"});
    formata("#0.0000", {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"});
    // Decided once per opening, from the row the cursor is on, and valid for the whole column: two
    // decimals if that item has a composition, whole numbers otherwise. The test for an empty list
    // comes first, so no field is read without a row.
    q["QUANTIDADE_CAIXA"].DisplayFormat = !q.IsEmpty() && q["POSSUI_COMPOSICAO"].AsInteger() != 0 ? ",0.00" : ",0";
}

// Fills a new row before the user sees it. Nothing is stored by this: the values stay in the
// pending row until it is posted. The order counts, since values taken from the note's last item
// and those that depend on the country are written after the general defaults.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterInsert()
{
    TQuery& q = Q_Item_Entrada;
    TQuery& nota = MainTable;
    auto& editor = EditorItem();
    // 1-3
    q.Param("SEQUENCIAL_NOTA_ENTRADA") = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // Lifts the lock b_modifica_itemClick may have placed on the field, without which a new item
    // could not be given its material.
    q["CODIGO_MATERIAL"].ReadOnly = false;
    for (TControl* c : std::initializer_list<TControl*>{&editor.b_fornecedor, &editor.DBEdit11, &editor.b_almoxarifado})
        c->SetEnabled(true);
    const auto categoria =
        CriaQuery(sql::CategoriaItem, {{"SEQUENCIAL_CATEGORIA_ENTRADA", nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    // A category that does not say it credits the taxes gives its items no credit.
    q["CREDITA_ICMS"] = categoria.IsEmpty() ? Variant(1) : categoria["CREDITA_ICMS"].Value();
    // Without a category row IPI starts at 0, while ICMS, just above, starts at 1. When the row
    // exists its own value is copied, whatever it is.
    q["CREDITA_IPI"] = categoria.IsEmpty() ? Variant(0) : categoria["CREDITA_IPI"].Value();
    // PIS and COFINS start without credit whatever the category holds; unlike the two taxes above,
    // they are not read from it.
    q["CREDITA_PIS"] = 0;
    q["CREDITA_COFINS"] = 0;
    q["SEQUENCIAL_NOTA_ENTRADA"] = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // The item has its key from the insert on and not from the save, so whatever refers to the
    // item, such as its lots, assets and series, can be found by the same number before and after
    // the post.
    q["SEQUENCIAL_ITEM_ENTRADA"] = ProximoSequencial("TALVO_MAT.SQ_ITEM_ENTRADA");

    // 4
    for (const char* campo : {"CALCULAR_DEPRECIACAO", "TPVIA_TRANSPORTE_INTERMEDIARIO", "IMPORT_TIPO_INTERMEDIADOR"})
        q[campo] = 1;
    q["MOTREDADREM"] = 9;
    // Zero and not null, and the checks tell them apart. For an import, validaDadosImportacao
    // refuses a null IOF or DESPESAS_ADUANEIRAS, so a new item passes those two with its 0, yet it
    // is stopped on BASE_CALCULO_IMPORTACAO, where 0 itself counts as missing. Taking a field off
    // this list can make a later check refuse the item.
    for (const char* campo : {"VALOR_UNITARIO_ITEM",
                              "PERCENTUAL_DESCONTO_ITEM",
                              "VALOR_DESCONTO_ITEM",
                              "VALOR_MERCADORIA",
                              "APLICACAO_DIRETA",
                              "VALOR_BASE_DEPRECIACAO_BEM",
                              "VIDA_UTIL_BEM",
                              "TAXA_DEPRECIACAO_BEM",
                              "VALOR_DEPRECIACAO_ACUMULADA",
                              "VALOR_BASE_CIAP_BEM",
                              "VALOR_ORIGINAL_CIAP_BEM",
                              "GERAR_CIAP_BEM",
                              "CREDITA_ICMS_ST",
                              "BASE_CALCULO_ICMS_ST",
                              "ALIQUOTA_ICMS_ST",
                              "ALIQUOTA_REDUCAO_ICMS_ST",
                              "VALOR_ICMS_ST",
                              "DESPESAS_ACESSORIAS",
                              "TRIBUTACAO_ALTERADA_MANUAL",
                              "ALIQUOTA_PERCENTUAL_PIS",
                              "ALIQUOTA_PERCENTUAL_COFINS",
                              "CREDITO_PRESUMIDO_PIS_COFINS",
                              "VALOR_PIS_NFE",
                              "VALOR_COFINS_NFE",
                              "BASE_CALCULO_PIS",
                              "BASE_CALCULO_COFINS",
                              "VALOR_ISS",
                              "ALIQUOTA_ISS",
                              "BASE_CALCULO_ISS",
                              "BASE_CALCULO_IMPORTACAO",
                              "VALOR_IMPOSTO_IMPORTACAO",
                              "DESPESAS_ADUANEIRAS",
                              "IOF",
                              "DESTACA_IPI_BASE_CALCULO_ICMS",
                              "DESCONTO_NOTA",
                              "VALOR_ICMS_ST_RETIDO",
                              "IMPRIME_OBS_LIVROS",
                              "IMPORT_VALOR_ADICIONAL_RENOV",
                              "NAO_CONSIDERA_DESCONTO",
                              "LIBERADO_VALOR_ICMS_NFE1",
                              "LIBERADO_VALOR_IPI_NFE1",
                              "LIBERADO_VALOR_PIS_NFE1",
                              "LIBERADO_VALOR_COFINS_NFE1",
                              "LIBERADO_VALOR_ISS1",
                              "LIBERA_RETENCAO_PRINCIPAL",
                              "LIBERA_RETENCAO_ADICIONAL",
                              "BASE_DIFERENCIAL_ALIQUOTA",
                              "LIBERA_BASE_DIF_ALIQUOTA",
                              "ICMS_DIFERIDO",
                              "ALIQUOTA_DESONERACAO",
                              "VALOR_DESONERACAO",
                              "LIBERA_VALOR_DESONERACAO1",
                              "VALOR_ICMS_DESTACADO_NFE",
                              "ALIQUOTA_ESTADO_ORIGEM",
                              "VALOR_DIFERENCIAL_ALIQUOTA",
                              "QBCMONORETEN",
                              "ADREMICMSRETEN",
                              "VICMSMONORETEN",
                              "QBCMONORET",
                              "ADREMICMSRET",
                              "VICMSMONORET",
                              "PERCENTUAL_DESTINO"})
        q[campo] = 0;

    // 5-9
    q["CREDITA_DIFERENCIAL_ALIQUOTA"] = categoria["CREDITA_DIFERENCIAL_ALIQUOTA"].Value();
    // Together with the test further down, this flag settles the IPI situation. If the company's
    // country is 5860 the item gets "003"; otherwise it gets "003" only when the note's country is
    // not 55. For a note of country 55 in another company the field is left for the user or the
    // CFOP to fill.
    const bool iva = Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() == 5860;
    if (nota["CODIGO_PAIS"].AsInteger() != 55 && !iva)
        q["SITUACAO_TRIBUTARIA_IPI"] = "003";
    // An import item starts with a type, so the first test of validaDadosImportacao, which looks
    // for null, passes. Items of other categories keep the field null.
    if (categoria["IMPORTACAO"].AsInteger() == 1)
        q["TIPO_DI"] = 0;
    // The next item of a note usually shares its tax data with the one before, so the CFOP and the
    // ICMS situation are carried over, each only if that item has one. The first item of a note
    // finds no row and starts without them.
    const auto ultimo = CriaQuery(sql::UltimoItem, {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    if (!ultimo.IsEmpty()) {
        // The CFOP taken over brings what it gives a typed one: its credit base and type.
        if (!ultimo["CODIGO_NATUREZA_OPERACAO"].IsNull()) {
            q["CODIGO_NATUREZA_OPERACAO"] = ultimo["CODIGO_NATUREZA_OPERACAO"].Value();
            editor.DBEdit18Exit();
        }
        if (!ultimo["CODIGO_SITUACAO_TRIBUTARIA"].IsNull())
            q["CODIGO_SITUACAO_TRIBUTARIA"] = ultimo["CODIGO_SITUACAO_TRIBUTARIA"].Value();
    }
    // Both start alike, as they have to end: BeforePostItemEntrada copies the PIS situation over
    // the COFINS one at each checked post.
    q["SITUACAO_TRIBUTARIA_PIS"] = "70";
    q["SITUACAO_TRIBUTARIA_COFINS"] = "70";
    // Written after the CFOP has been taken over, so for such a company this value stands whatever
    // DBEdit18Exit may have put there.
    if (iva)
        q["SITUACAO_TRIBUTARIA_IPI"] = "003";
    q["PREV_POSSUI_CONTRIBUICAO"] = 0;

    // 10
    editor.DBEdit1.SetEnabled(true);
    editor.DBEdit1.SetColor(Color::Window);
    editor.b_fornecedor.SetEnabled(true);
}

// Gives an existing foreign item the IPI situation a new one would get, but only where the field
// is null. A situation already chosen is kept, whereas the insert handler writes its default
// without looking.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterEdit()
{
    TQuery& q = Q_Item_Entrada;
    const bool iva = Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() == 5860;
    if (MainTable["CODIGO_PAIS"].AsInteger() != 55 && !iva && q["SITUACAO_TRIBUTARIA_IPI"].IsNull())
        q["SITUACAO_TRIBUTARIA_IPI"] = "003";
}

// ---- Saving an item

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost()
{
    // An exception raised here, by RecusaItem, Refuse or Abort, cancels the post: the row stays in
    // edit with what was typed, and Q_Item_EntradaAfterPost does not run. Fields assigned before
    // the refusal keep their new values in that row, so each step has to give the same result when
    // the user corrects the item and posts again.
    TQuery& item = Q_Item_Entrada;
    TQuery& nota = MainTable;
    auto& editor = EditorItem();
    // The editor's calculations work on the dataset it is given. It must be this one before
    // Valor_Unitario, RecalculaImpostos and the asset steps are called.
    editor.MainTable = item;

    // 1-4: a post that only marks the row, or a row without material, is not checked
    if (item["UTILIZACAO"].AsString().isEmpty())
        item["UTILIZACAO"] = "C";
    // Each condition alone is enough to leave. Leaving skips the recalculation and the derived
    // columns as well as the checks, so none of the steps below may be counted on for such a row.
    // The default for UTILIZACAO stands above this line and is given to these rows too.
    if (SoMarcaMudou(item) || Sessao.vSelecao || item["CODIGO_MATERIAL"].IsNull())
        return;

    // 5
    const bool complemento =
        !editor.Q_Categoria.IsEmpty() && (editor.Q_Categoria["NOTA_COMPLEMENTO"].AsInteger() != 0 ||
                                          editor.Q_Categoria["NOTA_TRANSFERENCIA_ICMS"].AsInteger() != 0);
    // A quantity is demanded only when something depends on it: stock, a compulsory purchase order
    // or an expense contract.
    const bool movimenta = Sessao.Estoque != 0 || Sessao.obriga_ordem_compra != 0 || Sessao.contrato_despesa != 0;
    // A zero or negative quantity is refused unless the category is a complement or an ICMS
    // transfer, which add value without goods. So 0 passes on a complement note and is refused on
    // an ordinary purchase that moves stock.
    if (item["QUANTIDADE_UND"].AsFloat() <= 0 && movimenta && !complemento)
        RecusaItem("Quantidade de estoque deve ser maior que ZERO!\nVerifique a quantidade de compra ou o fator de "
                   "conversão(Cadastro do Material) da unidade de medida informada!",
                   &editor.DBEdit13);

    // 6: the Brazilian checks
    if (nota["CODIGO_PAIS"].AsInteger() == 55) {
        // An unattended import skips the CFOP check altogether; the test of the flag comes first,
        // so the function is not even called.
        if (!ImportacaoAutomatica && !ValidaCFOPEntrada(item["CODIGO_NATUREZA_OPERACAO"].Value()))
            Abort();
        // The deferral is a percentage from 0 to 100, both ends allowed: 100 passes and 100.01 is
        // refused. The null control only makes room for the type and title that follow it.
        if (item["ICMS_DIFERIDO"].AsFloat() > 100)
            RecusaItem("Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", nullptr,
                       Msg::Error, "Atenção");
        if (item["ICMS_DIFERIDO"].AsFloat() < 0)
            RecusaItem("Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
                       nullptr, Msg::Error, "Atenção");
        // The credit the CFOP allows, then each tax's situation with its rate and value (the save gives the ICMS
        // check no special regime); a check that fails has said why.
        const Variant cfop = item["CODIGO_NATUREZA_OPERACAO"].Value();
        // The chain stops at the first check that fails, so the user gets one message at a time
        // and the checks after it do not run. Their order is thus the order in which problems are
        // reported.
        if (!ValidaBaseCreditoPisCofins(editor.txtBaseCredito, cfop, item["CODIGO_BASE_CREDITO"].Value()) ||
            !ValidaTipoCreditoPisCofins(editor.txtTipoCredito, cfop, item["CODIGO_TIPO_CREDITO"].Value()) ||
            !ValidaSituacaoTributariaICMS(item["CODIGO_SITUACAO_TRIBUTARIA"].AsString(), true,
                                          {&editor.DBEdit4, &editor.DBEdit44, &editor.chkLiberadoICMS},
                                          int(Sessao.NFE_transferenciaICMS), nota["SEQUENCIAL_CATEGORIA_ENTRADA"], 0) ||
            !ValidaSituacaoTributariaIPI(item["SITUACAO_TRIBUTARIA_IPI"].AsString(), true,
                                         {&editor.DBEdit5, &editor.DBEdit48, &editor.chkLiberadoIPI}) ||
            !ValidaSituacaoTributariaPisCofins(item["SITUACAO_TRIBUTARIA_PIS"].AsString(), true,
                                               {&editor.DBEdit53, &editor.DBEdit56, &editor.chkLiberadoPIS},
                                               {&editor.DBEdit54, &editor.DBEdit57, &editor.chkLiberadoCOFINS}) ||
            !ValidaSituacaoPisCofinsPessoaFisica(item["SITUACAO_TRIBUTARIA_PIS"].AsString(),
                                                 nota["CODIGO_FORNECEDOR"].Value()))
            Abort();
    }

    // 7-8: the CIAP instalments agree with the item, and its assets follow it
    if (!editor.Patrimonio.validaSomaParcelaCIAPBem())
        Abort();
    // An existing item updates the assets it already has, a new one generates them. Swapping the
    // two would create assets again at each edit.
    if (item.State() == DataSetState::Edit)
        editor.Patrimonio.atualizaDadosBemPatrimonio();
    else if (item.State() == DataSetState::Insert)
        editor.Patrimonio.GerarBem();

    // 9: the customs clearance is in a state of the country
    if (item["UF_DESEMBARACO"].AsString() == "EX") {
        // The page is brought up first, because a control on a hidden page cannot take the focus
        // the refusal wants to give it.
        MostraImportacao(editor.Importacao.tsDeclaracao);
        RecusaItem("UF do desembaraço deve ser diferente de EX!", &editor.Importacao.DBEdit66, Msg::Warning);
    }

    // 10-11
    editor.Valor_Unitario();
    editor.RecalculaImpostos({});

    // 12: a distributed item must add up
    const auto categoria =
        CriaQuery(sql::CategoriaItem, {{"SEQUENCIAL_CATEGORIA_ENTRADA", nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    // The distribution is checked when either the category or the item itself asks for it.
    // Verifica_RateioItem answers false only for service orders whose quantity differs; a
    // difference in value is told to the user and the save goes on.
    if ((categoria["OBJETO_CUSTO_ITEM_NOTA_ENTRADA"].AsInteger() == 1 || item["APLICACAO_DIRETA"].AsInteger() == 1) &&
        !Verifica_RateioItem())
        Abort();

    // 13: the asset the item is aggregated to, by its code
    if (item["CODIGO_AGREGADO"].IsNull()) {
        // Description and internal id are derived from the code, so both are emptied with it;
        // otherwise the item would stay tied to an asset that is no longer named.
        item["DESC_AGREGADO"].Clear();
        item["ID_AGREGADO"].Clear();
    } else {
        TQuery& bem = editor.Patrimonio.Q_Bem;
        bem.Reopen({{"CODIGO_BEM", item["CODIGO_AGREGADO"].Value()}});
        if (!bem.IsEmpty()) {
            item["DESC_AGREGADO"] = bem["DESCRICAO"].Value();
            item["ID_AGREGADO"] = bem["ID_BEM"].Value();
        }
    }

    // 14: an import item carries its declaration
    if (categoria["IMPORTACAO"].AsInteger() == 1)
        validaDadosImportacao();

    // 15-16
    if (item["VALOR_UNITARIO"].AsFloat() < 0)
        RecusaItem("O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do "
                   "item não está maior que o Total de Produtos/Serviços!",
                   nullptr, Msg::Warning);
    // Runs after the recalculation and before the steps below on purpose: it may set VALOR_ICMS_ST
    // to zero, and step 24 reads that value to find the ST operation.
    BeforePostItemEntrada();

    // 17: an item of a return report must be one of its products, whose reason may excuse the boxes
    Sessao.quebraPeso = 0;
    // The excuse was reset just above for each item, so the reason found for one does not carry
    // over to the next. Outside a return report it stays 0. atualizaDadosCustoMedioUnitario
    // switches this block off for its own run.
    if (Sessao.solicita_boletim_ocorrencia == 1) {
        const auto motivo = CriaQuery(sql::QuebraPeso, {{"CODIGO_MATERIAL", item["CODIGO_MATERIAL"]},
                                                        {"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
        if (motivo.IsEmpty())
            RecusaItem("O Material deverá pertencer ao Boletim de Ocorrência selecionado! ");
        // Any value other than 0 lets the item through step 20 without boxes.
        Sessao.quebraPeso = motivo["QUEBRA_PESO"].AsInteger();
    }

    // 18: the CIAP's original value; a transfer names it, and with fewer than 48 instalments it exceeds the base
    if (item["GERAR_CIAP_BEM"].AsInteger() != 1)
        item["VALOR_ORIGINAL_CIAP_BEM"] = 0;
    else if (editor.Sessao.controle_patrimonial == 1) {
        // "A" and "R" take the original value from the base, so nothing has to be typed. "T" needs
        // a typed value and goes on to the two tests below.
        const QString operacao = editor.Sessao.vOperacaoControlePatrimonial;
        if (operacao == "A" || operacao == "R")
            item["VALOR_ORIGINAL_CIAP_BEM"] = item["VALOR_BASE_CIAP_BEM"].Value();
        else if (operacao == "T") {
            if (item["VALOR_ORIGINAL_CIAP_BEM"].AsFloat() == 0)
                RecusaItem("Por Favor Informe o Valor Original do CIAP!");
            // Example for a transfer: with 36 instalments and a base of 900, an original value of
            // 900 is refused and one of 1200 passes. From 48 instalments on the two values are not
            // compared.
            if (item["NUMERO_PARCELA_CIAP_BEM"].AsInteger() < 48 &&
                item["VALOR_BASE_CIAP_BEM"].AsFloat() >= item["VALOR_ORIGINAL_CIAP_BEM"].AsFloat()) {
                // Emptied before the refusal, so the rejected figure does not stay on the screen.
                // If the user posts again without typing another, the test above asks for the
                // value.
                item["VALOR_ORIGINAL_CIAP_BEM"] = 0;
                RecusaItem("O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de "
                           "Parcelas é menor que 48. Por Favor Verifique!");
            }
        }
    }

    // 19
    if (item["IMPRIME_OBS_LIVROS"].AsInteger() == 1)
        for (const char* campo :
             {"IMPRIME_OBS_CST_ICMS_NOTA", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
              "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
            if (item[campo].IsNull())
                Refuse("Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente "
                       "ao ICMS da nota do fornecedor!",
                       Msg::Error);

    // 20: the boxes, where the category counts them
    if (Sessao.quebraPeso == 0 && Sessao.utilizaQuantidadeCaixa == 1 && item["QUANTIDADE_CAIXA"].AsFloat() <= 0) {
        // When the setting is not 1 the boxes are demanded outright. When it is 1 they are
        // demanded only if the note has items found by PossuiItensPedidoBO, and the query runs
        // only in that case.
        const bool exige = Sessao.vInformarQtdeAuxMovEstoque != 1 || PossuiItensPedidoBO();
        if (exige)
            Refuse(Sessao.solicita_boletim_ocorrencia == 1
                       ? "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução "
                         "informado neste Item do B.O. não estiver configurado como Quebra de Peso! "
                       : "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!",
                   Msg::Error);
    }

    // 21: the warehouse
    const QString almoxarifado = ValidaAlmoxarifado(item["CODIGO_MATERIAL"].AsFloat(), nota["CODIGO_EMPRESA"].AsFloat(),
                                                    item["CODIGO_ALMOXARIFADO"].AsFloat());
    // ValidaAlmoxarifado has already told the user what is wrong, so an empty name ends the save
    // without a second message.
    if (almoxarifado.isEmpty())
        Abort();
    item["NOME_ALMOXARIFADO"] = almoxarifado;

    // 22: an import on someone else's behalf names the intermediary
    TImportacaoItem& importacao = editor.Importacao;
    // Only options 1 and 2 require the intermediary; with another option, or none chosen, the
    // field may stay empty.
    if (IsOneOf(importacao.rgTipoIntermediador.ItemIndex(), {1, 2}) && item["IMPORT_ID_ENTIDADE_INTER"].IsNull()) {
        const QString texto =
            "Campo Intermediador não informado.(Aba Importação / Intermediador) \nPor favor, verifique!";
        // The focus is tried only if the field can take it, since it may sit on a page that is not
        // showing. Either way the item is refused.
        if (importacao.DBIntermediador.CanFocus())
            Refuse(texto, importacao.DBIntermediador, Msg::Warning);
        Refuse(texto, Msg::Warning);
    }

    // 23: the remittance note
    if (Sessao.vRealizaApontamentoRetornoNotaRemessa == 1) {
        // A null reads as 0, so a remittance note that was not filled in and one holding zero are
        // refused alike. When the category does not use this follow-up, the link is cleared
        // instead.
        if (item["SEQUENCIAL_NOTA_SAIDA"].AsFloat() == 0) {
            const QString texto =
                "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de "
                "Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!";
            if (editor.edtNotaRemessa.CanFocus())
                Refuse(texto, editor.edtNotaRemessa, Msg::Error);
            Refuse(texto, Msg::Error);
        }
    } else
        item["SEQUENCIAL_NOTA_SAIDA"].Clear();

    // 24: a new CFOP gives its ST operation, unless that was typed too
    const auto numero = [](const Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); };
    // A null old CFOP counts as 0, so a new item with CFOP 1102 is seen as changed (0 against
    // 1102) and gets its operation. If the operation differs from what was read, the user has set
    // it and it is kept; if the CFOP is the same as before, nothing is looked up.
    if (numero(item["CODIGO_NATUREZA_OPERACAO"].OldValue()) != item["CODIGO_NATUREZA_OPERACAO"].AsFloat() &&
        item["OPERACAO_ST_DIEF"].AsString() == item["OPERACAO_ST_DIEF"].OldValue().AsString())
        item["OPERACAO_ST_DIEF"] =
            BuscaOperacaoStDief(item["VALOR_ICMS_ST"].AsFloat() + item["VALOR_ICMS_ST_RETIDO"].AsFloat(),
                                item["CODIGO_NATUREZA_OPERACAO"].Value());

    // 25: a reduced situation needs its reduction
    if (!item["CODIGO_SITUACAO_TRIBUTARIA"].IsNull()) {
        const auto situacao =
            CriaQuery(sql::SituacaoIcms, {{"CODIGO_SITUACAO_TRIBUTARIA", item["CODIGO_SITUACAO_TRIBUTARIA"]}});
        // The code must exist in the table; without this test the reduction below would be read
        // from an empty result and the wrong code would be saved.
        if (situacao.IsEmpty())
            RecusaItem("Código Situação Tributária ICMS inválido!");
        // A reduction type above 0 means the situation works on a reduced base, so a rate of
        // exactly 0 contradicts it. Situations without such a type accept 0.
        if (situacao["CODIGO_TIPO_REDUCAO"].AsInteger() > 0 && item["REDUCAO_ICMS"].AsFloat() == 0)
            RecusaItem("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a "
                       "Aliquota de Redução.",
                       &editor.DBEdit16);
    }

    // 26: the double base of the DIFAL needs the internal rate
    if (nota["FORMA_CALCULO_DIFAL"].AsString() == "D" && item["DIFERENCIAL_ALIQUOTA"].AsFloat() > 0 &&
        item["ALIQUOTA_ICMS_INTERNO"].AsFloat() <= 0)
        RecusaItem("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao "
                   "Diferencial de Alíquota.",
                   &editor.DBEdit37);
}

// The second half of the save, called by Q_Item_EntradaBeforePost once prices and taxes are
// recalculated. It fills the columns derived from others and settles which of the two forms of tax
// substitution the row holds. Its refusals use Refuse directly, so their own texts are kept also
// in an unattended import.
void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada()
{
    TQuery& item = Q_Item_Entrada;
    auto& editor = EditorItem();

    // 1: the stock quantity in the material's unit
    const double convertida = SelectValue(sql::QuantidadeConvertida, {{"MATERIAL", item["CODIGO_MATERIAL"]},
                                                                      {"QUANTIDADE", item["QUANTIDADE_UND"]},
                                                                      {"UNIDADE", item["UNIDADE_ENTRADA"]}})
                                  .AsFloat();
    // The stock quantity is the converted one when the conversion gives something above zero. If 2
    // boxes convert to 24 units, 24 is stored; if the conversion gives 0, the quantity in
    // QUANTIDADE_CONVERSAO is used, so the item is not stored without stock for want of a factor.
    item["QUANTIDADE"] = convertida > 0 ? Variant(convertida) : item["QUANTIDADE_CONVERSAO"].Value();

    // 2: an item kept by lot, once it has lots, has them add up to its stock quantity
    if (item["UTILIZA_LOTE_VALIDADE"].AsString() == "S" && item.State() == DataSetState::Edit &&
        !editor.Sessao.ClickAdiciona) {
        TQuery& total = editor.Lotes.Q_TotalLote;
        total.Reopen({{"SEQUENCIAL_ITEM_ENTRADA", item["SEQUENCIAL_ITEM_ENTRADA"]}});
        // Lots of 40 and 60 agree with an item of 100 and not with one of 90. The comparison is
        // exact, with no tolerance. A new item is not tested, since its lots can only be entered
        // once it exists.
        if (total["QUANTIDADE"].AsFloat() != item["QUANTIDADE_UND"].AsFloat()) {
            // An unattended Multi CT-e import goes on, and leaves the difference in the row it imports.
            if (!ImportacaoAutomatica)
                Refuse("Quantidade da Nota divergente da Quantidade do Lote!", Msg::Error);
            if (Lista.Q_MultiCTE.Active() && !Lista.Q_MultiCTE.IsEmpty())
                Lista.GravaLogErroMultiCTE(Lista.Q_MultiCTE["PROTOCOLO_INTEGRACAO"].Value(),
                                           "Multi CTe importado com inconsistências.");
        }
    }

    // 3: the asset's brand and model by their codes
    if (!item["CODIGO_MARCA_BEM"].IsNull())
        item["ID_MARCA_BEM"] =
            BuscaCampo("TALVO_FIS.MARCA_BEM", "ID_MARCA_BEM", "CODIGO_MARCA_BEM", item["CODIGO_MARCA_BEM"].Value());
    // A model is one of the brand's: without a brand there is none.
    if (!item["CODIGO_MODELO_BEM"].IsNull())
        item["ID_MODELO_BEM"] = item["ID_MARCA_BEM"].IsNull()
                                    ? Variant()
                                    : BuscaCampo("TALVO_FIS.MODELO_BEM", "ID_MODELO_BEM", "CODIGO_MODELO_BEM",
                                                 item["CODIGO_MODELO_BEM"].Value(),
                                                 "ID_MARCA_BEM = " + QString::number(item["ID_MARCA_BEM"].AsInteger()));

    // 4: under asset control, an item names a new asset only while it has none, and its category says whether it
    // depreciates
    if (editor.Sessao.controle_patrimonial == 1) {
        // One test drives the field, its colour and its button together, so an item that already
        // has an asset shows all three as locked.
        const bool semBem = item["CODIGO_BEM"].IsNull();
        editor.Patrimonio.DBEdit29.SetEnabled(semBem);
        editor.Patrimonio.DBEdit29.SetColor(semBem ? Color::Window : Color::Locked);
        editor.Patrimonio.SpeedButton8.SetEnabled(semBem);
        if (!item["ID_CATEGORIA_BEM"].IsNull())
            item["CALCULAR_DEPRECIACAO"] = BuscaCampo("TALVO_FIS.CATEGORIA", "CALCULAR_DEPRECIACAO", "ID_CATEGORIA",
                                                      item["ID_CATEGORIA_BEM"].Value());
        // An item that generates no CIAP keeps no base for it. Step 18 of Q_Item_EntradaBeforePost
        // does the same with the original value.
        if (item["GERAR_CIAP_BEM"].AsInteger() == 0)
            item["VALOR_BASE_CIAP_BEM"] = 0;
    }

    // 5: the tax substitution, unless the category refunds it
    const auto categoria =
        CriaQuery(sql::CategoriaItem, {{"SEQUENCIAL_CATEGORIA_ENTRADA", MainTable["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    // A category that refunds the substitution skips this whole block: its ST fields are neither
    // checked nor emptied.
    if (categoria["RESSARCIMENTO_ST"].AsInteger() == 0) {
        // Brings up the ST page before refusing, so that the field named in the message is visible
        // and can take the focus.
        const auto refuse = [&](const QString& texto, TControl& foco) {
            editor.PageControl4.SetActivePage(editor.TSICMSST);
            Refuse(texto, foco, Msg::Error);
        };
        // 1 means the ICMS situation carries substitution with credit, which leads to the first
        // branch. Every other result leads to the second, where the substitution may only be the
        // retained one.
        const qint64 st =
            SelectValue(sql::SubstituicaoTributaria, {{"SITUACAO_ICMS", item["CODIGO_SITUACAO_TRIBUTARIA"].AsString()}})
                .AsInteger();
        const qint64 formato = item["FORMATO_ICMS_ST_RETIDO"].AsInteger();
        // The format counts as given only when it is 1 or 2. A null reads as 0 in formato and so
        // falls outside, like any other number.
        const bool comFormato = !item["FORMATO_ICMS_ST_RETIDO"].IsNull() && (formato == 1 || formato == 2);
        if (st == 1) {
            // Base, rate and value are asked for in this order, one per attempt, as each refusal
            // ends the save.
            if (item["BASE_CALCULO_ICMS_ST"].AsFloat() == 0)
                refuse("Informe Base Calculo ICMS ST ", editor.DbEdtBaseCalculoAproveitamentoICMSST);
            if (item["ALIQUOTA_ICMS_ST"].AsFloat() == 0)
                refuse("Informe Aliquota ICMS ST ", editor.DbEdtAliquotaAproveitamentoICMSST);
            if (item["VALOR_ICMS_ST"].AsFloat() == 0)
                refuse("Informe Valor ICMS ST ", editor.DbEdtValorAproveitamentoICMSST);
            // The substitution with credit is complete at this point, so the format, base and
            // rates of the retained form are emptied and do not stand beside it.
            item["FORMATO_ICMS_ST_RETIDO"].Clear();
            for (const char* campo :
                 {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
                item[campo] = 0;
        } else {
            // The opposite case: base and rates of the substitution with credit go to zero.
            // VALOR_ICMS_ST is treated apart below, because with format 1 it may still hold a
            // value.
            for (const char* campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
                item[campo] = 0;
            // Must come before the next test, which reads the value. With format 2 the tax is
            // worked out in the retained fields, and a null is turned into a plain 0.
            if (formato == 2 || item["VALOR_ICMS_ST"].IsNull())
                item["VALOR_ICMS_ST"] = 0;
            // A value of 50 without a format is refused, as nothing would say how it was withheld;
            // a value of 0 without a format passes.
            if (item["VALOR_ICMS_ST"].AsFloat() > 0 && !comFormato)
                refuse("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório "
                       "Informar o Formato!",
                       editor.DBLCBFormatoICMSST);
            // Format 2 needs base and rate, besides the value that the next test asks of both
            // formats. An item with format 1 has only that value to give.
            if (formato == 2 &&
                (item["BASE_CALCULO_ICMS_ST_RETIDO"].AsFloat() == 0 || item["ALIQUOTA_ICMS_ST_RETIDO"].AsFloat() == 0))
                refuse(
                    "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
                    "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
                    editor.DBLCBFormatoICMSST);
            if (comFormato && item["VALOR_ICMS_ST_RETIDO"].AsFloat() == 0)
                refuse(
                    "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o "
                    "valor de ICMS ST!",
                    editor.DBLCBFormatoICMSST);
        }
    }

    // 6: COFINS follows PIS; the older rate columns follow the rates typed
    item["SITUACAO_TRIBUTARIA_COFINS"] = item["SITUACAO_TRIBUTARIA_PIS"].Value();
    item["ALIQUOTA_PIS"] = item["ALIQUOTA_PERCENTUAL_PIS"].Value();
    item["ALIQUOTA_COFINS"] = item["ALIQUOTA_PERCENTUAL_COFINS"].Value();
    // The COFINS base follows the PIS one only while no highlighted ICMS is informed. With such a
    // value the two bases may differ, and the COFINS base is left as it is.
    if (item["VALOR_ICMS_DESTACADO_NFE"].AsFloat() == 0)
        item["BASE_CALCULO_COFINS"] = item["BASE_CALCULO_PIS"].Value();
}

// Turns a checked post into stored data and brings the note up to date. A priced item is applied,
// then the note's value and its automatic taxes follow. An item with price 0 has only the taxes
// generated again, and one without material and with a price does nothing here.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterPost()
{
    TQuery& item = Q_Item_Entrada;
    // Ticking a row must not write it or recalculate the note. The comparison still works after
    // the post because the cached row keeps the values it was read with until its changes are
    // applied.
    if (SoMarcaMudou(item))
        return;
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // The note's automatic lines are deleted before they are generated again; generating alone
    // would add a second set beside the first. Both statements cover the whole note and not only
    // this item.
    const auto regeneraImpostos = [&] {
        ExecSQL(sql::ExcluiTributacaoAutomatica, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
        ExecSQL(sql::GeraTributacaoItem, {{"sequencial_nota", nota}});
    };
    if (!item["CODIGO_MATERIAL"].IsNull() && item["VALOR_UNITARIO_ITEM"].AsFloat() > 0 &&
        item["VALOR_MERCADORIA"].AsFloat() > 0) {
        // Comes first because the statements below work in the database by the note's number:
        // before the item is applied they would calculate from its former values.
        AplicaAlteracoes(item);
        auto& editor = EditorItem();
        if (!Totais.DBEdit8.Enabled())
            editor.configurarCampoDesconto(0, 0, "S");
        AtualizaValorNota();
        Valor_Total();
        const bool grade = LeConfiguracao("compra_grade").AsInteger() == 1;
        // One setting drives both controls: with purchases by grid the field turns read-only and
        // its button is disabled, otherwise both are released.
        editor.DBEdit1.SetReadOnly(grade);
        editor.b_fornecedor.SetEnabled(!grade);
        const Variant custo = LeConfiguracao("Data_Sistema_Custo_NE");
        // The date control stays open when there is no cost date, when the note has no entry date,
        // or when the entry falls on or after the cost date. An entry one day earlier locks it.
        // Dates are compared as day numbers.
        Cabecalho.DBDateEdit1.SetEnabled(custo.IsNull() || MainTable["DATA_ENTRADA"].IsNull() ||
                                         MainTable["DATA_ENTRADA"].AsFloat() >= custo.AsFloat());
        regeneraImpostos();
        editor.Patrimonio.Q_SeriePlaca.Reopen({{"SEQUENCIAL_ITEM_ENTRADA", item["SEQUENCIAL_ITEM_ENTRADA"].Value()}});
        // Called a second time because the tax lines have just been replaced; the first call
        // worked with the old ones.
        AtualizaValorNota();
    }
    // Cannot add to the block above, which needs a price greater than zero, so the taxes are
    // generated at most once per post.
    if (item["VALOR_UNITARIO_ITEM"].AsFloat() == 0)
        regeneraImpostos();
}

// Fires from the Delete in b_exclui_itemClick, inside the item's transaction. Declining a question
// leaves by an exception, which undoes that transaction and stops the loop, so the item and the
// marked ones after it remain.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeDelete()
{
    TQuery& item = Q_Item_Entrada;
    Sessao.vSelecao = false;
    const NamedValues chave{{"SEQUENCIAL_ITEM_ENTRADA", item["SEQUENCIAL_ITEM_ENTRADA"]}};
    // Both questions come before the first deletion, so nothing has been touched while the user
    // may still decline.
    if (Existe(sql::Q_VerificaLoteValidade, chave))
        ConfirmOrAbort(
            "Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas "
            "deverão ser substituídas!Deseja continuar?");
    if (Existe(sql::AjusteRecepcao, {{"codigo_material", item["CODIGO_MATERIAL"]},
                                     {"SEQUENCIAL_NOTA_ENTRADA", item["SEQUENCIAL_NOTA_ENTRADA"]}}))
        ConfirmOrAbort("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será "
                       "excluído também. Deseja Continuar?");
    // Inside the transaction that applies the item's delete, so that they go with it or stay with it.
    for (const SqlText& exclui :
         {sql::ExcluiAdicoesItem, sql::ExcluiBensItem, sql::ExcluiLocalizacaoBensItem, sql::ExcluiCiapItem})
        ExecSQL(exclui, chave);
    // Takes the item's stored discount back out by passing it with its sign turned: 15 becomes
    // -15. It is read now, while the item is still in the database, as it could not be found once
    // the delete is applied.
    if (!Totais.DBEdit8.Enabled())
        EditorItem().configurarCampoDesconto(0, -SelectValue(sql::DescontoOriginal, chave).AsFloat(), "S");
}

// Sets the mark of every item to valor, 1 or 0, through ordinary edits and posts, and leaves the
// cursor on the row where it was.
void TF_Nota_Entrada_Detalhe_Novo::marcaDesmarcaItens(int valor)
{
    TQuery& q = Q_Item_Entrada;
    DisabledControls suspensa{q};
    const int registro = q.RecNo();
    // Also runs when a post fails halfway. The record number is restored only on an open list that
    // has rows, and the flag is lowered so that the next real save is checked.
    Finally fim{[&] {
        if (q.Active() && !q.IsEmpty())
            q.SetRecNo(registro);
        Sessao.vSelecao = false;
    }};
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q["SELECIONADO"] = valor;
        // Has to stand between Edit and Post in every turn: Edit lowers the flag through the
        // BeforeEdit handler, and Post reads it to skip the item checks.
        Sessao.vSelecao = true;
        q.Post();
    }
}

// ---- The average cost of every item

bool TF_Nota_Entrada_Detalhe_Novo::PrecisaCustoMedio()
{
    // The first item's situations decide for the whole note.
    TQuery& item = Q_Item_Entrada;
    // The taxes are tried in turn, IPI, ICMS, then PIS, and the first that calls for the average
    // cost ends the search without further queries. A situation missing from its table also
    // answers yes, so doubt leads to a recalculation and not to a stale cost.
    const auto ipi = CriaQuery(sql::TributacaoIpi, {{"CODIGO_SITUACAO_IPI", item["SITUACAO_TRIBUTARIA_IPI"]}});
    if (ipi.IsEmpty() || ipi["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1)
        return true;
    const auto icms =
        CriaQuery(sql::TributacaoIcms, {{"CODIGO_SITUACAO_TRIBUTARIA", item["CODIGO_SITUACAO_TRIBUTARIA"]}});
    if (icms.IsEmpty() || icms["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1 ||
        icms["SUBSTITUICAO_TRIBUTARIA"].AsInteger() == 1)
        return true;
    const auto pis =
        CriaQuery(sql::TributacaoPisCofins, {{"SITUACAO_TRIBUTARIA_PIS", item["SITUACAO_TRIBUTARIA_PIS"]}});
    // A type 1 situation counts unless it is marked as zero-rated. COFINS needs no query of its
    // own, because each checked save makes its situation equal to the PIS one.
    return pis.IsEmpty() ||
           (pis["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1 && pis["TRIBUTADO_ALIQUOTA_ZERO"].AsInteger() != 1);
}

// Recalculates the unit cost of each item by editing and posting it, so the checks, the apply and
// the tax generation of a normal save run for each one. A refusal ends the loop, and items already
// posted stay applied.
void TF_Nota_Entrada_Detalhe_Novo::atualizaDadosCustoMedioUnitario()
{
    TQuery& q = Q_Item_Entrada;
    const NamedValues nota{{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}};
    q.Reopen(nota);
    // The empty test must come first: PrecisaCustoMedio reads the fields of the current row.
    if (q.IsEmpty() || !PrecisaCustoMedio())
        return;
    q.Reopen(nota);
    // The item checks of a return report stand again after the refresh, also when it fails.
    const qint64 boletim = Sessao.solicita_boletim_ocorrencia;
    Finally restaura{[&] { Sessao.solicita_boletim_ocorrencia = boletim; }};
    // Switches off step 17 of Q_Item_EntradaBeforePost during the loop, so a cost refresh is not
    // refused over the return report. The guard is set up before the value is changed.
    Sessao.solicita_boletim_ocorrencia = 0;
    auto& editor = EditorItem();
    for (q.First(); !q.Eof(); q.Next()) {
        // The editor calculates on the dataset it holds, so it is pointed at this one before
        // Valor_Unitario is called.
        editor.MainTable = q;
        q.Edit();
        editor.Valor_Unitario();
        q.Post();
    }
}

// ---- Checks the item editor also runs

QString TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(double material, double empresa, double almoxarifado)
{
    const auto a =
        CriaQuery(sql::Q_Almoxarifado,
                  {{"codigo_empresa", empresa}, {"codigo_material", material}, {"codigo_almoxarifado", almoxarifado}});
    // The codes arrive as floating-point numbers and are turned into text once, for use in either
    // message.
    const QString codigo = FloatToStr(almoxarifado), produto = FloatToStr(material);
    if (a.IsEmpty()) {
        MessageDlg("ATENÇÃO: O almoxarifado " + codigo + " não pertence a empresa " + FloatToStr(empresa) +
                       ", ou não pertence ao material " + produto + "! Por favor, verifique! ",
                   Msg::Error);
        return {};
    }
    // The row exists, so warehouse, company and material belong together, but the warehouse is
    // switched off for that material; this gets a message of its own.
    if (a["ATIVO"].AsInteger() == 0) {
        MessageDlg("Operação não permitida! Almoxarifado " + codigo + " desativado para o Material " + produto +
                       "! Verifique o cadastro de Materiais!",
                   Msg::Error);
        return {};
    }
    // The name is also the sign of success: callers take an empty text as a refusal, so a
    // warehouse must have a name to be accepted.
    return a["NOME"].AsString();
}

// Compares what was distributed for the item with what it costs. Differences in value are shown as
// warnings and still give true; only a mismatch in service-order quantity gives false, which makes
// the caller abort the save.
bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem()
{
    TQuery& item = Q_Item_Entrada;
    TQuery& nota = MainTable;
    // Both sides are compared in this form, rounded to two decimals, so tiny floating-point
    // remainders do not count: 100.004 and 100 both read as one hundred with two zeros.
    const auto formata = [](double valor) { return FormatFloat("##,###,###,##0.00", valor); };
    const auto rateio = CriaQuery(sql::RateioItem, {{"SEQUENCIAL_NOTA_ENTRADA", item["SEQUENCIAL_NOTA_ENTRADA"]},
                                                    {"CODIGO_MATERIAL", item["CODIGO_MATERIAL"]},
                                                    {"CODIGO_ALMOXARIFADO", item["CODIGO_ALMOXARIFADO"]}});
    const QString distribuido = formata(rateio["TOTAL"].AsFloat());
    if (item["VALOR_MERCADORIA"].AsFloat() == 0) {
        // Told only when something is distributed: distribution lines that add up to nothing agree with a free item,
        // and "0,00 does not match 0,00" would be a false alarm.
        if (rateio["TOTAL"].AsFloat() != 0)
            MessageDlg("O total do rateio custo ( " + distribuido + " ) não confere com o \r\nvalor da nota ( 0,00 ) !",
                       Msg::Warning);
        return true;
    }
    // Example: a total of 1000 with 50 of the note's discount, 30 of freight, 20 of other expenses
    // and 12 of retained ST, and no VALOR_ICMS_ST, gives 1000 - 50 + 30 + 20 + 12 = 1012 as the
    // amount to be distributed.
    double base = item["VALOR_TOTAL"].AsFloat();
    // The item's share of the discount is taken off only when the note has a discount and a value
    // of products or services to spread it over.
    if (nota["DESCONTOS"].AsFloat() > 0 && nota["TOTAL_PRODUTOS"].AsFloat() + nota["VALOR_SERVICO"].AsFloat() > 0)
        base -= item["DESCONTO_NOTA"].AsFloat();
    double esperado = base + item["VALOR_FRETE"].AsFloat() + item["DESPESAS_ACESSORIAS"].AsFloat();
    // The retained ST joins the cost only when the item has no positive VALOR_ICMS_ST.
    if (item["VALOR_ICMS_ST"].AsFloat() <= 0)
        esperado += item["VALOR_ICMS_ST_RETIDO"].AsFloat();
    // The expected value is shown in every case, also for an item whose total is 0: left empty, it would match no
    // distribution at all, and an item whose distribution agrees would still be reported as differing.
    const QString textoEsperado = formata(esperado);
    if (distribuido != textoEsperado) {
        MessageDlg("O total do rateio custo ( " + distribuido + " ) não confere com o \r\nvalor da nota ( " +
                       textoEsperado + " ) !",
                   Msg::Warning);
        return true;
    }
    const double ordens = rateio["QUANTIDADE_OS_MANUTENCAO"].AsFloat();
    // The order quantity is not questioned when it agrees, when the note does not demand service
    // orders, or when its situation is "F".
    if (item["QUANTIDADE_CONVERSAO"].AsFloat() == ordens || nota["EXIGE_OS_MNT_APLICACAO_DIRETA"].AsInteger() != 1 ||
        nota["SITUACAO"].AsString() == "F")
        return true;
    MessageDlg("A quantidade ( " + FloatToStr(ordens) +
                   " ) da ordem de serviço na distribuição não confere com a "
                   "\r\nquantidade do item ( " +
                   item["QUANTIDADE_CONVERSAO"].AsString() + " ) ! Por Favor verifique!",
               Msg::Error);
    return false;
}

void TF_Nota_Entrada_Detalhe_Novo::MostraImportacao(TTabSheet& pagina)
{
    // The outer tab is chosen before the page inside it, so that the page asked for is really the
    // one in view.
    auto& editor = EditorItem();
    editor.PageControl4.SetActivePage(editor.TSImportacao);
    editor.Importacao.pcImportacao.SetActivePage(pagina);
}

// Checks the declaration in the order of the table below and stops at the first gap, so the user
// fills one field per attempt. The entries of the declaration page come before those of the values
// page.
void TF_Nota_Entrada_Detalhe_Novo::validaDadosImportacao()
{
    const TQuery& item = Q_Item_Entrada;
    TImportacaoItem& i = EditorItem().Importacao;
    // A field that is null, empty or made only of blanks counts as missing.
    const auto branco = [&](const char* campo) { return Trim(item[campo].AsString()).isEmpty(); };
    // Holds references to the editor's own pages and controls, so an entry must not outlive this
    // call.
    struct Exigido {
        bool falta;
        const char* mensagem;
        TTabSheet& pagina;
        TControl& campo;
    };
    // Each missing flag is worked out while the table is built, before the loop starts. The value
    // fields differ on purpose: a base of 0 is missing, while for the customs expenses and the IOF
    // 0 is an answer and only null is refused.
    const Exigido exigidos[] = {
        {item["TIPO_DI"].IsNull(), "Para nota de importação é necessário informar o Tipo DI!", i.tsDeclaracao,
         i.rgTipoDI},
        {branco("NUMERO_DI"), "Para nota de importação é necessário informar o Número DI!", i.tsDeclaracao,
         i.DBEditNumeroDI},
        {branco("DATA_REGISTRO_DI"), "Para nota de importação é necessário informar a Data Registro DI!",
         i.tsDeclaracao, i.DBDateRegistroDI},
        {branco("ID_ENTIDADE_EXPORTADOR"), "Código do exportador incorreto ou não informado!", i.tsDeclaracao,
         i.DBEdtExportador},
        {branco("UF_DESEMBARACO"), "Para nota de importação é necessário informar a UF Desembaraço!", i.tsDeclaracao,
         i.DBEdit66},
        {branco("LOCAL_DESEMBARACO"), "Para nota de importação é necessário informar o Local Desembaraço!",
         i.tsDeclaracao, i.DBEditLocalDesembaraco},
        {branco("DATA_DESEMBARACO"), "Para nota de importação é necessário informar a Data Desembaraco!",
         i.tsDeclaracao, i.DBDateDesembaraco},
        {item["BASE_CALCULO_IMPORTACAO"].AsFloat() == 0,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!", i.tsValores,
         i.DBEditBaseImportacao},
        {item["DESPESAS_ADUANEIRAS"].IsNull(),
         "Para nota de importação é necessário informar o valor de despesas aduaneiras!", i.tsValores,
         i.DBEditDespesasAduaneiras},
        {item["IOF"].IsNull(),
         "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!", i.tsValores,
         i.DBEditIOF},
    };
    // Told as they stand also in an unattended import: the declaration is not among the checks it reports as its own.
    for (const Exigido& exigido : exigidos)
        if (exigido.falta) {
            // The page goes up before the refusal, which then puts the focus on a field the user
            // can see.
            MostraImportacao(exigido.pagina);
            Refuse(exigido.mensagem, exigido.campo, Msg::Warning);
        }
}
