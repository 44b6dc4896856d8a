/*
 * Runs the import tabs of the item editor: declaration, values, intermediary and the item's
 * additions, with the small dialog that edits one addition. Most fields sit directly on the
 * editor's item row; leaving a code field looks the code up and writes the name and id beside it,
 * and does nothing unless the row is in edit. The additions have their own query, tied to the item
 * by SEQUENCIAL_ITEM_ENTRADA, so an item in edit is stored before one is added. The transport and
 * intermediary choices decide which fields show, and clear those that no longer apply.
 */
#include "purchasing/notas/itens/ImportacaoItem.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/itens/ImportacaoItem.sql.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

using sql = ImportacaoItem_sql;

namespace {

constexpr ControlOptions Lupa{.hint = "Pesquisar (F3)"};
constexpr ControlOptions Valor{.chars = 12, .format = "###,###,##0.00"};

} // namespace

// Shared by the manufacturer field of the addition dialog and the exporter field of the item, so a
// change to this search reaches both.
TParametrosPesquisa PesquisaFornecedoresAtivos()
{
    return {.Sql = sql::PesquisaFornecedor};
}

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo() : TF_DetailGrid5("Adição")
{
    SetBody(Form{
        {"Número Adição", Row{DBEdit1, Stretch}},
        {"Código Fabricante", Row{DBEdtCodFabricante, B_CodFabricante, DBTxtEsportador}},
        {"Desconto", Row{DBEdit3, Stretch}},
    });
    FirstTabField = &DBEdit1;
    DBEdtCodFabricante.OnExit = [this] { DBEdtCodFabricanteExit(); };
    LigaPesquisa(DBEdtCodFabricante, B_CodFabricante, PesquisaFornecedoresAtivos());
}

// Turns the typed supplier code into a name and an entity id. An unknown or inactive supplier
// empties both but leaves the typed code in place, and Q_AdicaoBeforePost then refuses the row
// because CODIGO_FABRICANTE is empty.
void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit()
{
    TDataSet& adicao = *MainTable;
    // Leaving the field while merely looking at a row must not write to it, and a field can be set
    // only in edit.
    if (!adicao.Editing())
        return;
    const auto fornecedor = CriaQuery(sql::FornecedorAtivo, {{"CODIGO_FORNECEDOR", adicao["CODIGO_FORNECEDOR"]}});
    adicao["RAZAO_SOCIAL_FABRICANTE"] = fornecedor.IsEmpty() ? Variant() : fornecedor["RAZAO_SOCIAL"].Value();
    adicao["CODIGO_FABRICANTE"] = fornecedor.IsEmpty() ? Variant() : fornecedor["ID_ENTIDADE"].Value();
}

TImportacaoItem::TImportacaoItem(TF_Nota_Entrada_Detalhe_Item_Novo& editor)
    : pcImportacao{&editor},
      tsDeclaracao{&editor, "Declaração de Importação"},
      tsValores{&editor, "Valores"},
      tsIntermediador{&editor, "Intermediador"},
      tsAdicao{&editor, "Adição"},
      rgTipoDI{&editor,
               "TIPO_DI",
               "Tipo DI",
               {{"Declaração de Importação", 0}, {"Declaração Simplificada de Importação", 1}}},
      DBEditNumeroDI{&editor, "NUMERO_DI", {.chars = 15}},
      DBEditAtoDrawback{&editor, "NUMERO_ACDRAW", {.chars = 15}},
      DBDateRegistroDI{&editor, "DATA_REGISTRO_DI"},
      DBEdit66{&editor, "UF_DESEMBARACO", {.chars = 3, .upperCase = true}},
      B_UF_Desembaracao{&editor, Icon::Search, Lupa},
      txtUFDesembaraco{&editor, "UF_DESEMBARACO_DESCRICAO", {.bold = true, .stretch = true}},
      DBEditLocalDesembaraco{&editor, "LOCAL_DESEMBARACO", {.chars = 30}},
      DBDateDesembaraco{&editor, "DATA_DESEMBARACO"},
      DBEdtExportador{&editor, "CODIGO_FORNECEDOR_EXPORTADOR", {.chars = 8}},
      B_exportador{&editor, Icon::Search, Lupa},
      DBTxtEsportador{&editor, "RAZAO_FORNECEDOR_EXPORTADOR", {.bold = true, .stretch = true}},
      DBEditBaseImportacao{&editor, "BASE_CALCULO_IMPORTACAO", Valor},
      DBEditDespesasAduaneiras{&editor, "DESPESAS_ADUANEIRAS", Valor},
      DBEditImpostoImportacao{&editor, "VALOR_IMPOSTO_IMPORTACAO", Valor},
      DBEditIOF{&editor, "IOF", Valor},
      rgViaTransporteIntermediador{&editor,
                                   "TPVIA_TRANSPORTE_INTERMEDIARIO",
                                   "Via Transporte Intermediador",
                                   {{"Marítima", 1},
                                    {"Fluvial", 2},
                                    {"Lacustre", 3},
                                    {"Aérea", 4},
                                    {"Postar", 5},
                                    {"Ferroviária", 6},
                                    {"Rodoviária", 7},
                                    {"Conduto / Rede Transmissão", 8},
                                    {"Meios Próprios", 9},
                                    {"Entrada / Saída Ficta", 10},
                                    {"Courier", 11},
                                    {"Em mãos", 12},
                                    {"Por reboque", 13}},
                                   {.columns = 2}},
      lbValorAdicional{&editor, "Valor Adicional Renovação M. Mercante", {.visible = false}},
      DBEditValorAdicional{&editor, "IMPORT_VALOR_ADICIONAL_RENOV", {.chars = 12, .format = "#0.00", .visible = false}},
      rgTipoIntermediador{
          &editor,
          "IMPORT_TIPO_INTERMEDIADOR",
          "Tipo Intermediador",
          {{"Importação por conta própria", 1}, {"Importação por conta e ordem", 2}, {"Importação por encomenda", 3}}},
      lbIntermediador{&editor, "Intermediador"},
      DBIntermediador{&editor, "IMPORT_ID_ENTIDADE_INTER", {.chars = 8}},
      b_Intermediador{&editor, Icon::Search, Lupa},
      DBTxtIntermediador{&editor, "NOME_INTERMEDIADOR", {.bold = true, .stretch = true}},
      Q_Adicao{&editor, sql::Q_Adicao},
      cxGrid2DBTableView1{&editor, Q_Adicao, {.lines = 3}},
      SpeedButton12{&editor, "Adiciona", Icon::Add, {.hint = "Adiciona"}},
      SpeedButton13{&editor, "Modifica", Icon::Edit, {.hint = "Modifica"}},
      SpeedButton14{&editor, "Exclui   ", Icon::Remove, {.hint = "Exclui"}},
      Adiciona4{&editor, "Adiciona", "Ins"},
      Modifica4{&editor, "Modifica", "Return"},
      Exclui4{&editor, "Exclui", "Ctrl+Del"},
      PopupAdicao{&editor, {&Adiciona4, &Modifica4, &Exclui4}},
      editor(editor)
{
    // The addition dialog is created with the editor, before any of the handlers wired below can
    // call it.
    F_NotaEntradaDetalheItemAdicao_Novo.Create(editor);

    DBEdit66.OnExit = [this] { DBEdit66Exit(); };
    LigaPesquisa(DBEdit66, B_UF_Desembaracao, TParametrosPesquisa{.Sql = sql::PesquisaUF, .DefaultField = 2});
    DBEdtExportador.OnExit = [this] { DBEdtExportadorExit(); };
    LigaPesquisa(DBEdtExportador, B_exportador, PesquisaFornecedoresAtivos());
    DBIntermediador.OnExit = [this] { DBIntermediadorExit(); };
    LigaPesquisa(DBIntermediador, b_Intermediador, TParametrosPesquisa{.Sql = sql::PesquisaEntidade});
    // These two handlers clear data as well as hide controls, so they are tied to the user's
    // click. Abre sets the same visibility for itself when an item is loaded.
    rgTipoIntermediador.OnClick = [this] { rgTipoIntermediadorClick(); };
    rgViaTransporteIntermediador.OnClick = [this] { rgViaTransporteIntermediadorClick(); };

    cxGrid2DBTableView1.SetColumns({
        {"NUMERO_ADICAO", "Número Adição"},
        {"CODIGO_FORNECEDOR", "Código Fabricante"},
        {"DESCONTO", "Desconto", "###,###,##0.00"},
    });
    cxGrid2DBTableView1.SetPopupMenu(&PopupAdicao);
    cxGrid2DBTableView1.OnDblClick = [this] { SpeedButton13Click(); };
    SpeedButton12.OnClick = [this] { SpeedButton12Click(); };
    SpeedButton13.OnClick = [this] { SpeedButton13Click(); };
    SpeedButton14.OnClick = [this] { SpeedButton14Click(); };
    Adiciona4.StandFor(SpeedButton12);
    Modifica4.StandFor(SpeedButton13);
    Exclui4.StandFor(SpeedButton14);

    TQuery& adicoes = Q_Adicao;
    // Additions are held by the dataset and written through these three statements. A new column
    // has to be in the insert and update statements as well as in the select.
    adicoes.CachedUpdates = true;
    adicoes.UpdateObject = {sql::InsereAdicao, sql::AlteraAdicao, sql::ExcluiAdicao};
    adicoes.AfterOpen = [this](TDataSet&) { Q_Adicao["DESCONTO"].DisplayFormat = "###,###,##0.00"; };
    adicoes.AfterInsert = [this](TDataSet&) {
        Q_Adicao["ID_ITEM_ENTRADA_ADICAO"] = ProximoSequencial("TALVO_MAT.SQ_ITEM_ENTRADA_ADICAO");
        // The constructor's parameter hides the member of the same name, and the lambda captures
        // only this, so the member has to be reached through this->editor. The key tying the
        // addition to its item is set at insertion, from the item's current row.
        Q_Adicao["SEQUENCIAL_ITEM_ENTRADA"] = this->editor.MainTable["SEQUENCIAL_ITEM_ENTRADA"].Value();
    };
    adicoes.BeforePost = [this](TDataSet&) { Q_AdicaoBeforePost(); };
}

Layout TImportacaoItem::Arranjo()
{
    return Tabs{
        pcImportacao,
        Page{tsDeclaracao, Row{rgTipoDI, Stretch},
             Form{
                 {"Número DI", Row{DBEditNumeroDI, "Ato Concessório Drawback", DBEditAtoDrawback, "Data Registro DI",
                                   DBDateRegistroDI, Stretch}},
                 {"UF Desembaraço", Row{DBEdit66, B_UF_Desembaracao, txtUFDesembaraco}},
                 {"Local Desembaraço", Row{DBEditLocalDesembaraco, "Data Desembaraço", DBDateDesembaraco, Stretch}},
                 {"Exportador", Row{DBEdtExportador, B_exportador, DBTxtEsportador}},
             }},
        Page{tsValores,
             Form{
                 {"Base Cálculo Imposto",
                  Row{DBEditBaseImportacao, "Despesas Aduaneiras", DBEditDespesasAduaneiras, Stretch}},
                 {"Valor Imposto Importação", Row{DBEditImpostoImportacao, "Valor IOF", DBEditIOF, Stretch}},
             }},
        Page{tsIntermediador,
             Row{rgViaTransporteIntermediador,
                 Column{rgTipoIntermediador, Row{lbIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador},
                        Row{lbValorAdicional, DBEditValorAdicional, Stretch}}}},
        Page{tsAdicao, Row{SpeedButton12, SpeedButton13, SpeedButton14, Stretch}, cxGrid2DBTableView1},
    };
}

// Repeats the visibility rules of the two click handlers from the stored values, without their
// clearing, so that opening an item changes nothing in it. A rule changed in one place has to
// change in the other. An item with neither choice made shows neither group.
void TImportacaoItem::Abre()
{
    Q_Adicao.Reopen({{"SEQUENCIAL_ITEM_ENTRADA", editor.MainTable["SEQUENCIAL_ITEM_ENTRADA"]}});
    const QString tipo = editor.MainTable["IMPORT_TIPO_INTERMEDIADOR"].AsString();
    for (TControl* controle :
         std::initializer_list<TControl*>{&lbIntermediador, &DBIntermediador, &b_Intermediador, &DBTxtIntermediador})
        controle->SetVisible(tipo == "2" || tipo == "3");
    const bool maritima = editor.MainTable["TPVIA_TRANSPORTE_INTERMEDIARIO"].AsString() == "1";
    lbValorAdicional.SetVisible(maritima);
    DBEditValorAdicional.SetVisible(maritima);
}

void TImportacaoItem::DBEdit66Exit()
{
    TDataSet& item = *editor.MainTable;
    if (!item.Editing())
        return;
    // A blank state gives an empty description without a query. The extra condition keeps EX out
    // of the lookup, so that code gets no state name here.
    item["UF_DESEMBARACO_DESCRICAO"] =
        item["UF_DESEMBARACO"].IsNull()
            ? Variant("")
            : BuscaCampo("TALVO_MAT.ESTADO", "NOME", "UF", item["UF_DESEMBARACO"].Value(), "UF <> 'EX'");
}

// The typed supplier code stays as it is, even when no active supplier has it; what is emptied
// then is the name and ID_ENTIDADE_EXPORTADOR. Those two are written together, so the name shown
// always belongs to the id beside it.
void TImportacaoItem::DBEdtExportadorExit()
{
    TDataSet& item = *editor.MainTable;
    if (!item.Editing())
        return;
    const auto fornecedor =
        CriaQuery(sql::FornecedorAtivo, {{"CODIGO_FORNECEDOR", item["CODIGO_FORNECEDOR_EXPORTADOR"]}});
    item["RAZAO_FORNECEDOR_EXPORTADOR"] = fornecedor.IsEmpty() ? Variant() : fornecedor["RAZAO_SOCIAL"].Value();
    item["ID_ENTIDADE_EXPORTADOR"] = fornecedor.IsEmpty() ? Variant() : fornecedor["ID_ENTIDADE"].Value();
}

void TImportacaoItem::DBIntermediadorExit()
{
    TDataSet& item = *editor.MainTable;
    if (!item.Editing())
        return;
    const auto entidade = CriaQuery(sql::Entidade, {{"ID_ENTIDADE", item["IMPORT_ID_ENTIDADE_INTER"]}});
    item["NOME_INTERMEDIADOR"] = entidade.IsEmpty() ? Variant() : entidade["NOME"].Value();
    // Here the typed field is itself the id, unlike the exporter's, so an unknown entry is wiped
    // out and the user has to type it again.
    item["IMPORT_ID_ENTIDADE_INTER"] = entidade.IsEmpty() ? Variant() : entidade["ID_ENTIDADE"].Value();
}

void TImportacaoItem::rgTipoIntermediadorClick()
{
    // Only an import on behalf of someone else names who it is on behalf of.
    const QString tipo = rgTipoIntermediador.Value();
    const bool terceiro = tipo == "2" || tipo == "3";
    for (TControl* controle :
         std::initializer_list<TControl*>{&lbIntermediador, &DBIntermediador, &b_Intermediador, &DBTxtIntermediador})
        controle->SetVisible(terceiro);
    TDataSet& item = *editor.MainTable;
    // Going from type 2 to type 1 hides the intermediary and empties its name and id, so that no
    // hidden value is stored with the item. Going from 2 to 3 keeps them. Out of edit, the
    // controls change but the data stays.
    if (!terceiro && item.Editing()) {
        item["NOME_INTERMEDIADOR"].Clear();
        item["IMPORT_ID_ENTIDADE_INTER"].Clear();
    }
}

void TImportacaoItem::rgViaTransporteIntermediadorClick()
{
    // The merchant-navy renewal surcharge is paid by sea alone.
    const bool maritima = rgViaTransporteIntermediador.Value() == "1";
    lbValorAdicional.SetVisible(maritima);
    DBEditValorAdicional.SetVisible(maritima);
    TDataSet& item = *editor.MainTable;
    // The hidden surcharge is set to 0, not to null. With 50.00 entered for sea transport, a
    // change to air stores 0, and going back to sea does not bring the 50.00 back.
    if (!maritima && item.Editing())
        item["IMPORT_VALOR_ADICIONAL_RENOV"] = 0;
}

// An item that is not in edit has no pending changes, so it is not stored again and the dialog
// opens straight away.
void TImportacaoItem::SpeedButton12Click()
{
    TDataSet& item = *editor.MainTable;
    // The item is stored first, so that the addition has it to refer to.
    if (item.Editing()) {
        editor.Grava();
        // Storing can take the item out of edit. It is put back so that the user can go on with
        // the other fields, and so that the handlers here, which do nothing out of edit, keep
        // working.
        if (!item.Editing())
            item.Edit();
    }
    // Tested after the save, so that the state the save left the button in is the one that counts.
    if (SpeedButton12.Enabled())
        F_NotaEntradaDetalheItemAdicao_Novo->NovoRegistro(Q_Adicao);
}

void TImportacaoItem::SpeedButton13Click()
{
    // A double click on the grid and the menu's Return key lead here too, so the empty list is
    // checked here and not left to the button.
    if (SpeedButton13.Enabled() && !Q_Adicao.IsEmpty())
        F_NotaEntradaDetalheItemAdicao_Novo->AlteraRegistro(Q_Adicao);
}

void TImportacaoItem::SpeedButton14Click()
{
    if (SpeedButton14.Enabled() && !Q_Adicao.IsEmpty())
        F_NotaEntradaDetalheItemAdicao_Novo->ExcluiRegistro(Q_Adicao);
}

// Each refusal stops the post, so the addition stays unsaved until it is corrected. Trimming makes
// a number of blanks count as missing.
void TImportacaoItem::Q_AdicaoBeforePost()
{
    // The dialog that posts stays open over the row.
    TQuery& adicao = Q_Adicao;
    if (Trim(adicao["NUMERO_ADICAO"].AsString()).isEmpty())
        Refuse("O campo número adição deve ser informado!");
    // CODIGO_FABRICANTE is the entity id that DBEdtCodFabricanteExit fills in, not the code the
    // user types. This one test therefore covers both a code left empty and one that matched no
    // active supplier.
    if (Trim(adicao["CODIGO_FABRICANTE"].AsString()).isEmpty())
        Refuse("Código do Fabricante inválido ou não informado!");
}
