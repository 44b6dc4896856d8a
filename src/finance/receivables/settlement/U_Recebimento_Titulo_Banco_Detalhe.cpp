/*
 * Edits one proposed settlement row: its gross and net amounts, two additions, two discounts and
 * the ledger account of each. The radio buttons choose whether gross or net is typed, and the
 * other is derived whenever an amount field is left. Saving brings the amounts up to date, totals
 * additions and discounts and demands an account for each one used, then writes the row directly
 * during a return or through the base class otherwise. Tag tells the outcome: 1 after a save, 0
 * after any other exit.
 */
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.sql.h"

using sql = U_Recebimento_Titulo_Banco_Detalhe_sql;

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe()
    : TF_DetailGrid2("Detalhes Recebimento Título")
{
    Arrange();
    Radio_Bruto.SetChecked(true);
    Radio_Bruto.OnClick = {this, &TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao};
    Radio_Liquido.OnClick = {this, &TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao};
    // Additions and discounts take part as well as gross and net, because a change in any of the
    // six moves the derived amount.
    for (TDBCurrencyEdit* valor : {&DBEdit1, &DBEdit6, &DBEdit7, &DBEdit8, &DBEdit9, &DBEdit10})
        valor->OnExit = [this] { Atualiza_Valor(); };
    const std::pair<TDBEdit*, std::pair<TSpeedButton*, TLabel*>> contas[] = {{&DBEdit11, {&b_ca1, &L_CA1}},
                                                                             {&DBEdit12, {&b_ca2, &L_CA2}},
                                                                             {&DBEdit13, {&b_cd1, &L_CD1}},
                                                                             {&DBEdit14, {&b_cd2, &L_CD2}}};
    for (const auto& [edit, botaoNome] : contas) {
        // The handlers outlive this constructor while the array of pairs does not, so they capture
        // copies of the pointers and not the loop's references.
        TDBEdit* conta = edit;
        TLabel* nome = botaoNome.second;
        conta->OnExit = [this, conta, nome] { MostraConta(*conta, *nome); };
        LigaPesquisa(*conta, *botaoNome.first, [] {
            return Pesquisar({.Sql = sql::PesquisaConta,
                              .Values = {{"empresa", F_Recebimento_Titulo->EmpresaLocal()}},
                              .ResultField = 2});
        });
    }
}

// Sets the locks for this showing. Verifica_Opcao has to run before the somente_contas block,
// since it always leaves either gross or net open to typing and would undo that block's locks.
void TF_Recebimento_Titulo_Banco_Detalhe::FormShow()
{
    Tag = 0;
    B_Novo.SetEnabled(false);
    Verifica_Opcao();
    const auto p = CriaQuery(sql::Permissoes, {{"EMPRESA", F_Recebimento_Titulo->EmpresaLocal()}});
    // Only a 1 grants the permission. A company without a parameter row gets none, so its addition
    // and discount fields and their accounts all stay locked.
    auto permite = [&](const char* coluna) { return !p.IsEmpty() && p[coluna].AsInteger() == 1; };
    const std::tuple<const char*, TDBEdit*, TSpeedButton*> contas[] = {
        {"REC_ACRESCIMO1_PERMITE_CONTA", &DBEdit11, &b_ca1},
        {"REC_ACRESCIMO2_PERMITE_CONTA", &DBEdit12, &b_ca2},
        {"REC_DESCONTO1_PERMITE_CONTA", &DBEdit13, &b_cd1},
        {"REC_DESCONTO2_PERMITE_CONTA", &DBEdit14, &b_cd2}};
    for (const auto& [coluna, edit, botao] : contas) {
        edit->SetReadOnly(!permite(coluna));
        botao->SetEnabled(permite(coluna));
    }
    const std::pair<const char*, TDBCurrencyEdit*> valores[] = {{"REC_ACRESCIMO1_PERMITE_VALOR", &DBEdit7},
                                                                {"REC_ACRESCIMO2_PERMITE_VALOR", &DBEdit8},
                                                                {"REC_DESCONTO1_PERMITE_VALOR", &DBEdit9},
                                                                {"REC_DESCONTO2_PERMITE_VALOR", &DBEdit10}};
    // With somente_contas the amounts are locked whatever the company allows, while the accounts
    // above still follow its permissions.
    for (const auto& [coluna, edit] : valores)
        edit->SetReadOnly(!permite(coluna) || somente_contas);
    if (somente_contas) {
        for (TDBCurrencyEdit* valor : {&DBEdit1, &DBEdit6})
            valor->SetReadOnly(true);
        Radio_Bruto.SetEnabled(false);
        Radio_Liquido.SetEnabled(false);
        DBMemo1.SetReadOnly(true);
    }
    // The names are otherwise looked up only on leaving a field, so the accounts the row already
    // has are named here.
    MostraConta(DBEdit11, L_CA1);
    MostraConta(DBEdit12, L_CA2);
    MostraConta(DBEdit13, L_CD1);
    MostraConta(DBEdit14, L_CD2);
    // The focus starts on the first field the user can work on: the date if it is enabled, then
    // the first addition's account when only accounts may change, and otherwise whichever of gross
    // and net is being typed.
    if (AdrockDBDateTimeEdit1.Enabled())
        FirstTabField = &AdrockDBDateTimeEdit1;
    else if (somente_contas)
        FirstTabField = &DBEdit11;
    else
        FirstTabField = Radio_Bruto.Checked() ? static_cast<TControl*>(&DBEdit1) : &DBEdit6;
    TF_DetailGrid2::FormShow();
}

void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao()
{
    DBEdit1.SetReadOnly(!Radio_Bruto.Checked());
    DBEdit6.SetReadOnly(Radio_Bruto.Checked());
}

// Keeps net = gross + additions - discounts. With gross 1000, additions 20 and 5 and discounts 10
// and 0, net becomes 1015; in net mode, typing 1015 gives back 1015 - 25 + 10 = 1000. It reads the
// row's fields and not the edit controls, so text still being typed must be committed first.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor()
{
    if (!MainTable)
        return;
    auto valor = [&](const char* coluna) { return MainTable[coluna].AsCurrency(); };
    const Currency acrescimos = valor("ACRESCIMO1") + valor("ACRESCIMO2");
    const Currency descontos = valor("DESCONTO1") + valor("DESCONTO2");
    // A field can be assigned only while the row is being edited, and leaving a control without
    // typing may find it merely browsing.
    if (!MainTable->Editing())
        MainTable->Edit();
    if (Radio_Bruto.Checked())
        MainTable["VALOR_LIQUIDO"] = valor("VALOR_BRUTO") + acrescimos - descontos;
    else
        MainTable["VALOR_BRUTO"] = valor("VALOR_LIQUIDO") - acrescimos + descontos;
}

// Names the account within the opener's company. A blank account clears the label without a query.
void TF_Recebimento_Titulo_Banco_Detalhe::MostraConta(TDBEdit& conta, TLabel& nome)
{
    nome.SetCaption(conta.Text().trimmed().isEmpty()
                        ? QString()
                        : SelectValue(sql::NomeConta, {{"CONTA", conta.Text().trimmed()},
                                                       {"EMPRESA", F_Recebimento_Titulo->EmpresaLocal()}})
                              .AsString());
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick()
{
    CommitActiveControl();
    Atualiza_Valor();
    Tag = 0;
    TF_DetailGrid2::B_SairClick();
}

// During a return the base class's closing is skipped, because it would drop an edit that the
// return still needs. The opener is tested first since it may already be gone when this window
// closes.
void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(CloseAction& action)
{
    if (!F_Recebimento_Titulo || !F_Recebimento_Titulo->devolucao)
        TF_DetailGrid2::FormClose(action);
}

void TF_Recebimento_Titulo_Banco_Detalhe::Grava()
{
    PreparaGravacao();
    TF_DetailGrid2::Grava();
}

// Fills the two totals and refuses an amount without its account: additions of 20 and 5 store 25
// in ACRESCIMOS and need both accounts, while an amount of zero needs none. The row must already
// be in edit, which Atualiza_Valor ensures in B_GravaClick. Running it twice, as a normal save
// does through Grava, gives the same totals.
void TF_Recebimento_Titulo_Banco_Detalhe::PreparaGravacao()
{
    auto valor = [&](const char* coluna) { return MainTable[coluna].AsCurrency(); };
    MainTable["ACRESCIMOS"] = valor("ACRESCIMO1") + valor("ACRESCIMO2");
    MainTable["DESCONTOS"] = valor("DESCONTO1") + valor("DESCONTO2");
    const std::tuple<const char*, TDBEdit*, const char*> exigidas[] = {
        {"ACRESCIMO1", &DBEdit11, "Falta Conta Acréscimo 1 !"},
        {"ACRESCIMO2", &DBEdit12, "Falta Conta Acréscimo 2 !"},
        {"DESCONTO1", &DBEdit13, "Falta Conta Desconto 1 !"},
        {"DESCONTO2", &DBEdit14, "Falta Conta Desconto 2 !"}};
    for (const auto& [coluna, conta, mensagem] : exigidas)
        if (valor(coluna) > Currency() && conta->Text().trimmed().isEmpty())
            Refuse(mensagem, *conta, Msg::Error);
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick()
{
    // The order matters: the text still in the focused control goes to the row, then the derived
    // amount is computed from it, and only then are the totals and accounts checked.
    CommitActiveControl();
    Atualiza_Valor();
    PreparaGravacao();
    if (F_Recebimento_Titulo->devolucao) {
        // The return commits everything at its end, and the settlement row that follows "Grava" is read from this
        // work row: dropping the edit here, as closing without a save would, would record the amounts proposed and
        // not those the user confirmed. So the edited row is written now, and the return's own commit keeps it.
        MainTable->Post();
        // Post alone leaves the change in the query's cache; applying sends it to the database,
        // and CommitUpdates then clears the cache so that it is not sent again.
        MainTable->ApplyUpdates();
        MainTable->CommitUpdates();
    } else {
        Grava();
    }
    // Reached only when no account was refused: a refusal leaves the window open with Tag still 0.
    // It is set before Close so that the opener finds it once the window is gone.
    Tag = 1;
    Close();
}
