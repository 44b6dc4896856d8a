/*
 * Runs the entry dialog of one instruction and a read-only viewer for its observation. On showing,
 * the entry dialog opens or locks its fields from two states: that of its own row and that of the
 * title in the list form, which must therefore exist. Leaving the code field looks the code up,
 * refuses an unknown or forbidden one, and sets how the complement may be typed before the
 * description goes into the row. The viewer shares the caller's query and writes nothing.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.sql.h"
#include "platform/ui/Layout.h"

using sql = U_Titulo_Receber_Novo_Detalhe_sql;

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao()
    : TF_DetailGrid2("Detalhes Instrução")
{
    Arrange();
    LigaPesquisa(DBEdit1, b_instrucao, [] { return Pesquisar({.Sql = sql::PesquisaInstrucoes, .ResultField = 2}); });
    DBEdit1.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit};
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Arrange()
{
    SetBody(Form{
        {"Data", AdrockDBDateTimeEdit1},
        {"Instrução", Row{DBEdit1, b_instrucao, DBText3}},
        {"Complemento", DBEdit2},
        {"Observação", DBMemo1},
    });
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow()
{
    FirstTabField = &AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow();
    // Code, complement and date open only for a row being inserted. On a stored instruction the
    // observation is the one field left out of this lock.
    const bool nova = MainTable->State() == DataSetState::Insert;
    for (TControl* controle :
         std::initializer_list<TControl*>{&AdrockDBDateTimeEdit1, &DBEdit1, &DBEdit2, &DBText3, &b_instrucao})
        controle->SetEnabled(nova);
    // The title's state narrows the date further: while the title itself is being inserted or
    // edited the date is locked, even on a new instruction. It stays open only for a new
    // instruction on a title in neither state.
    const TQuery& titulo = F_Titulo_Receber_Novo->Q_Titulo_Receber;
    if (titulo.State() == DataSetState::Insert) {
        // The date comes from the server, without its time, so a wrong workstation clock does not
        // reach the row.
        MainTable["DATA"] = DataHoraServidor().DateOnly();
        AdrockDBDateTimeEdit1.SetEnabled(false);
    } else if (titulo.State() == DataSetState::Edit)
        AdrockDBDateTimeEdit1.SetEnabled(false);
    // On a stored instruction the code was disabled above, so focus is tested first.
    if (DBEdit1.CanFocus())
        DBEdit1.SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick()
{
    DBEdit1.SetFocus();
    TF_DetailGrid2::B_NovoClick();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit()
{
    // Merely passing through the field on a row that is not being edited must write nothing.
    if (!MainTable->Editing())
        return;
    // An empty code is accepted here: it clears the complement and skips the lookup, so the user
    // can leave the field without a refusal.
    if (MainTable["CODIGO_INSTRUCAO_COBRANCA"].IsNull()) {
        MainTable["COMPLEMENTO"] = Null;
        return;
    }
    auto instrucao = CriaQuery(sql::Q_InstrucaoCobranca, {{"CODIGO", MainTable["CODIGO_INSTRUCAO_COBRANCA"].Value()}});
    // The lines below read the found record, so they rely on a refusal ending the handler.
    if (instrucao.IsEmpty())
        Refuse("A instrução de cobrança informada não é válida.", DBEdit1, Msg::Error);
    if (instrucao["PERMISSAO"].AsInteger() == 0)
        Refuse("Operação não permitida! Usuário: \"" + UsuarioBanco() +
                   "\", não tem permissão na instrução de cobrança: \"" + instrucao["DESCRICAO"].AsString() +
                   "\".  Por favor, verifique",
               Msg::Information);
    // The mask may remain from a code typed earlier, so it goes before the new type is applied.
    DBEdit2.SetEditMask("");
    // The type decides the entry: "D" gets a date mask, "V" is filled with "." and made read-only,
    // and another type is free text. A code without a complement also gets ".", but with the field
    // disabled.
    if (instrucao["COMPLEMENTO"].AsInteger() == 1) {
        DBEdit2.SetEnabled(true);
        DBEdit2.SetReadOnly(false);
        const QString tipo = instrucao["TIPO_COMPLEMENTO"].AsString();
        if (tipo == "D")
            DBEdit2.SetEditMask("99/99/0000");
        else if (tipo == "V") {
            MainTable["COMPLEMENTO"] = ".";
            DBEdit2.SetReadOnly(true);
        }
    } else {
        MainTable["COMPLEMENTO"] = ".";
        DBEdit2.SetEnabled(false);
    }
    // Reached only for an accepted code. DBText3 is bound to this field, so the name appears
    // without rereading the row.
    MainTable["DESCRICAO"] = instrucao["DESCRICAO"].Value();
}

// The memo is bound to the caller's query by reference, so that query must outlive the dialog.
TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(TQuery& instrucoes)
    : TFilter("Observação Instrução"), DBMemo1(this, {instrucoes, "OBSERVACAO"}, {.lines = 12, .readOnly = true})
{
    // There is nothing to discard in a read-only dialog, so the OK button serves as the exit and
    // Cancel is hidden.
    B_OK.SetCaption("&Sair");
    B_Cancela.SetVisible(false);
    SetBody(DBMemo1);
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow()
{
    TFilter::FormShow();
    const TField* observacao = DBMemo1.Field();
    // A text of exactly 500 characters still shows no scroll bar; one of 501 does. A missing field
    // counts as short.
    const bool longa = observacao && observacao->AsString().size() > 500;
    DBMemo1.SetScrollBars(longa ? TMemo::ScrollBars::Vertical : TMemo::ScrollBars::None);
}
