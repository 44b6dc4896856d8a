/*
 * Ties one text of the bank's statements to a credit history code and a debit one. The constructor
 * wires both code fields through one lambda, so they share the search and the check on exit and
 * differ only in the kind, 'C' or 'D', and in the description column they fill. On exit,
 * ConfereHistorico either writes that description into the row being edited or refuses the code.
 */
#include "finance/bancos/U_Banco_Detalhe_Extrato_Bancario.h"

#include "finance/bancos/U_Banco.sql.h"
#include "finance/bancos/U_Banco_Detalhe.h"
#include "platform/ui/Layout.h"

using sql = U_Banco_sql;

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario() : TF_DetailGrid2("Banco Extrato Bancário")
{
    Arrange();
    FirstTabField = &DBE_Descricao;
    const auto liga = [this](TDBEdit& edit, TSpeedButton& botao, const char* descricao, const char* tipo) {
        LigaPesquisa(edit, botao,
                     {.Sql = sql::PesquisaHistoricoBancario, .Values = {{"TIPO", tipo}}, .ResultField = 2});
        edit.OnExit = [this, &edit, descricao, tipo] { ConfereHistorico(edit, descricao, tipo); };
    };
    liga(DBE_HistoricoCredito, B_HistoricoCredito, "DESC_HIST_CRE", "C");
    liga(DBE_HistoricoDebito, B_HistoricoDebito, "DESC_HIST_DEB", "D");
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow()
{
    TF_DetailGrid2::FormShow();
    DBE_Descricao.SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
    DBE_Descricao.SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::ConfereHistorico(TDBEdit& edit, const QString& descricao, const QString& tipo)
{
    // Outside an edit the row must not be written to, so the check is skipped as well.
    if (!MainTable->Editing())
        return;
    const Variant codigo = MainTable[edit.DataField()].Value();
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty()) {
        // A null or blank code is allowed, but the description of the earlier code has to go with
        // it.
        MainTable[descricao] = Variant();
        return;
    }
    // This lookup goes by code alone, so an unknown code gets a different message from a known one
    // of the other kind.
    if (BuscaCampo("TALVO_FIN.HISTORICO_BANCARIO", "DESCRICAO", "CODIGO_HISTORICO_BANCARIO", codigo).IsNull())
        Refuse("Histórico Bancário Inexistente.", edit, Msg::Information);
    const auto historico = CriaQuery(sql::HistoricoBancarioDoTipo, {{"CODIGO", codigo}, {"TIPO", tipo}});
    if (historico.IsEmpty())
        Refuse(tipo == "C" ? "Histórico Bancário não é do tipo 'Crédito'."
                           : "Histórico Bancário não é do tipo 'Débito'.",
               edit, Msg::Information);
    // Reached only with a row found: both checks above count on Refuse not returning.
    MainTable[descricao] = historico["DESCRICAO"].Value();
}

void TF_Banco_Detalhe_Extrato_Bancario::Arrange()
{
    SetBody(Form{
        {"Descrição", DBE_Descricao},
        {"Histórico Bancário Crédito", Row{DBE_HistoricoCredito, B_HistoricoCredito, T_HistoricoCredito}},
        {"Histórico Bancário Débito", Row{DBE_HistoricoDebito, B_HistoricoDebito, T_HistoricoDebito}},
        {"", DBCK_AtualizaExtrato},
        {"", DBRG_FormaBusca},
    });
}
