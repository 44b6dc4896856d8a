/*
 * Links a purchase order to a note by checking a number and copying the key of the order found
 * into the current line. A typed number and a picked one both go through DBEdit1Exit, which fills
 * the labels and the key fields that Gera later hands to the database. Supplier, issue date and
 * company come from the header of the open note editor, so that form must exist while this one is
 * used. After items are generated, the editor's item list is reopened and its totals are
 * refreshed, in that order.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Ordem_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Ordem_Novo_sql;

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo() : TF_DetailGrid2("Detalhes Ordem Compra")
{
    Arrange();
    FirstTabField = &DBEdit1;
    DBEdit1.SetLookupButton(b_pesquisa);
    b_pesquisa.OnClick = [this] { b_pesquisaClick(); };
    DBEdit1.OnExit = [this] { DBEdit1Exit(); };
    Enter1.SetVisible(false);
    Enter1.OnClick = [this] { DBEdit1Exit(); };
    // Return checks the number without leaving the field, and is then swallowed so that it has no
    // further effect.
    DBEdit1.OnKeyDown = [this](KeyEvent& tecla) {
        if (tecla.key == Qt::Key_Return) {
            DBEdit1Exit();
            tecla.Swallow();
        }
    };
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::Arrange()
{
    SetSize(70, 9);
    SetBody(Form{
        {"Ordem Compra", Row{DBEdit1, b_pesquisa, Stretch}},
        {"Data", Row{Edit1, Stretch}},
        {"Processo Compra", Row{Edit2, Stretch}},
        {"Valor", Row{Edit4, Stretch}},
    });
}

// The labels are filled by hand from the order found, not bound to the line, so they would go on
// showing the previous order if they were not blanked.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::LimpaRotulos()
{
    for (TLabel* rotulo : {&Edit1, &Edit2, &Edit4})
        rotulo->SetCaption("");
}

// The head office's number is trimmed before the test, so one made only of spaces counts as
// missing and the supplier's own number is used.
QString TF_Nota_Entrada_Detalhe_Ordem_Novo::Fornecedor() const
{
    TQuery& nota = *F_Nota_Entrada_Detalhe_Novo->MainTable;
    const QString matriz = nota["CGC_MATRIZ"].AsString().trimmed();
    return matriz.isEmpty() ? nota["CGC_FORNECEDOR"].AsString() : matriz;
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow()
{
    FirstTabField = &DBEdit1;
    TF_DetailGrid2::FormShow();
    LimpaRotulos();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick()
{
    DBEdit1.SetFocus();
    TQuery& nota = *F_Nota_Entrada_Detalhe_Novo->MainTable;
    const Variant documento = Pesquisar({.Sql = sql::OrdensFornecedor,
                                         .Values = {{"FORNECEDOR", Fornecedor()},
                                                    {"DATA_EMISSAO", nota["DATA_EMISSAO"]},
                                                    {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}},
                                         .ResultField = 2,
                                         .Style = pgSingle});
    if (documento.IsNull())
        return;
    // The line must be in edit state before the number is assigned, and DBEdit1Exit would return
    // at once without it.
    if (!MainTable->Editing())
        MainTable->Edit();
    MainTable["NUMERO_ORDEM"] = documento.AsString();
    DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit()
{
    TQuery& linha = *MainTable;
    if (!linha.Editing())
        return;
    // The text is copied into the field because Return runs this check while the cursor is still
    // in the control. A blank text leaves the field's number as it was, and the search goes on
    // with that number.
    const QString texto = DBEdit1.Text();
    if (!texto.trimmed().isEmpty())
        linha["NUMERO_ORDEM"] = texto;
    const auto ordem =
        CriaQuery(sql::OrdemPorNumero, {{"NUMERO_ORDEM", linha["NUMERO_ORDEM"].AsString().trimmed()},
                                        {"FORNECEDOR", Fornecedor()},
                                        {"DATA_EMISSAO", F_Nota_Entrada_Detalhe_Novo->MainTable["DATA_EMISSAO"]}});
    if (ordem.IsEmpty()) {
        MessageDlg("Ordem de Compra não cadastrada ou já baixada!", Msg::Warning);
        // The null number is what B_GravaClick and Grava test to refuse the line.
        linha["NUMERO_ORDEM"] = Variant();
        return;
    }
    Edit1.SetCaption(ordem["Data"].DisplayText());
    Edit2.SetCaption(ordem["Processo Compra"].AsString());
    Edit4.SetCaption(ordem["Valor"].AsString().trimmed());
    // Year and number identify the order when items are generated; the document number that the
    // user typed serves only to find it.
    linha["ANO_ORDEM_COMPRA"] = ordem["ANO_ORDEM_COMPRA"].Value();
    linha["NUMERO_ORDEM_COMPRA"] = ordem["NUMERO_ORDEM_COMPRA"].Value();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick()
{
    LimpaRotulos();
    if (MainTable["NUMERO_ORDEM"].IsNull()) {
        MessageDlg("Ordem de Compra inválida!", Msg::Information);
        return;
    }
    GeraItemEntrada();
    Close();
}

// A failure rolls back the whole open transaction, not just this statement. The rethrow then keeps
// the caller from refreshing lists and totals as if the items had been generated.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::Gera(const Variant& nota, const Variant& ano, const Variant& ordem)
{
    TDatabase& banco = DefaultDatabase();
    try {
        ExecSQL(sql::GeraItemEntrada, {{"sequencial_nota", nota}, {"ano", ano}, {"ordem", ordem}});
    } catch (...) {
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    }
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::Grava()
{
    // A number refused on leaving its field empties it but keeps the key of an order found before.
    if (MainTable["NUMERO_ORDEM"].IsNull())
        Refuse("Ordem de Compra inválida!", DBEdit1, Msg::Information);
    TF_DetailGrid2::Grava();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada()
{
    auto& editor = *F_Nota_Entrada_Detalhe_Novo;
    if (editor.Sessao.GERAR_ITEM_ENTRADA != 1 || !editor.Abas.TabSheetItens.TabVisible())
        return;
    TQuery& linha = *MainTable;
    // A line still being edited is saved before the generating statement runs, so the database
    // already has it, and is then put back in edit state.
    if (linha.Editing()) {
        Grava();
        linha.Edit();
    }
    // A transaction that is already open is joined; a new one starts only when there is none.
    if (!DefaultDatabase().InTransaction())
        DefaultDatabase().StartTransaction();
    const Variant nota = linha["SEQUENCIAL_NOTA_ENTRADA"].Value();
    Gera(nota, linha["ANO_ORDEM_COMPRA"].Value(), linha["NUMERO_ORDEM_COMPRA"].Value());
    // The editor's items are read again to show the generated ones, and the header's totals
    // follow.
    editor.Q_Item_Entrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    atualizaDados();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick()
{
    LimpaRotulos();
    TQuery& linhas = *MainTable;
    // Note and order are read before the inherited step, since that step can leave the cursor on a
    // new line whose fields are empty.
    const Variant nota = linhas["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const Variant ano = linhas["ANO_ORDEM_COMPRA"].Value();
    const Variant ordem = linhas["NUMERO_ORDEM_COMPRA"].Value();
    TF_DetailGrid2::B_NovoClick();
    if (linhas.Editing() && linhas["NUMERO_ORDEM"].IsNull())
        Gera(nota, ano, ordem);
    // Closing the set drops the blank line begun by the inherited step. The new line is inserted
    // last, because reopening the set after it would discard it too.
    linhas.Close();
    linhas.Open();
    atualizaDados();
    linhas.Insert();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados()
{
    F_Nota_Entrada_Detalhe_Novo->atualizaDadosOrdens();
}
