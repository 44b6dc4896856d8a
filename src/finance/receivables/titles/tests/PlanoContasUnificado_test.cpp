// A company that keeps one chart of accounts books each title to a ledger account, whose cost objects it must follow.
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/dialogs/U_PesquisaGlobal.h"

#include "testing/Screen.h"

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

// Repeats the text of the save rule letter by letter, trailing space included; the two must change
// together.
const QString ObjetoNaoPermitido =
    "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
const QString ContaInvalida = "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                              "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ";

// Every test starts with the unified chart on and the cost object required; those that need the
// budget chart switch it off themselves.
struct Unificado : ScreenTest {
    // Members are initialised in the order declared, so both settings are in the database before
    // `lista` opens below. The comma expression runs the two updates and yields the true that is
    // stored.
    bool ligado = (Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1"),
                   Sql("UPDATE TALVO_FIN.PARAMETROS SET OBRIGATORIO_OBJETO_CUSTO = 1"), true);
    TF_Titulo_Receber_Novo& lista = Open(F_Titulo_Receber_Novo);

    /// A new title of customer 104 booked to `conta`, as far as its account.
    Detalhe& NovoTitulo(const QString& conta)
    {
        // The account is typed last, so its check runs on a title that is otherwise filled.
        // Nothing is saved: the caller adds what its case needs and clicks B_Grava.
        auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
        user.TypeAndLeave(detalhe.E_Numero, "5200-01");
        user.TypeAndLeave(detalhe.Cliente.Edit, "104");
        user.TypeAndLeave(detalhe.E_VencimentoOriginal, DateToStr(Today() + 10));
        user.TypeAndLeave(detalhe.E_Valor, "800,00");
        user.TypeAndLeave(detalhe.Empenho.Edit, conta);
        return detalhe;
    }
    /// The title's cost object as saved, "-" when it has none, or "" when it was not saved.
    QString ObjetoSalvo()
    {
        // A null cost object becomes "-", so it can be told from a title that is not there, whose
        // empty list of rows joins to "".
        return SqlRows("SELECT NVL(TO_CHAR(CODIGO_OBJETO_CUSTO), '-') FROM TALVO_FIN.TITULO_RECEBER "
                       "WHERE NUMERO_TITULO = '5200-01'")
            .join("");
    }
    /// A revenue budget item `codigo` with a ledger account of the same number of `empresa`.
    void ContaDeReceita(int codigo, int empresa)
    {
        // Group 1 is one the save accepts for receivables, so a title booked here gets past the
        // group check and reaches the ledger check. No cost object is linked to the account.
        Sql(QString("INSERT INTO TALVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) "
                    "VALUES (%1, 'Receita %1', 1)")
                .arg(codigo));
        // The first arg replaces each %1 with the code, the second fills %2 with the company.
        Sql(QString("INSERT INTO TALVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA, DESCRICAO) "
                    "VALUES (%1, %1, %2, 'Receita %1')")
                .arg(codigo)
                .arg(empresa));
    }
};

} // namespace

// The unified chart renames the field in both places it appears, the list's column and the
// editor's label.
TEST_F(Unificado, TheBudgetCodeIsCalledTheLedgerAccount)
{
    EXPECT_EQ(lista.grd_TituloReceber["CODIGO_EMPENHO"].Caption(), "Conta Contábil");
    auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_EQ(detalhe.L_Empenho.Caption(), "Conta Contábil");
    user.Screenshot(detalhe);
}

// Sales go to two cost objects, of which the title must name one; other revenue has one, which the title is given.
TEST_F(Unificado, ATitleTakesACostObjectOfItsAccount)
{
    struct Caso {
        QString conta, objeto, recusa, salvo;
        bool aberto;
    };
    // An empty `recusa` means the save goes through, and `aberto` says whether the user may choose
    // the object. Account 3101 accepts 2 but not 3, and insists on one; 5101 closes the field and
    // is saved with 3 though nothing was typed.
    for (const Caso& caso : std::vector<Caso>{
             {"3101", "", "Objeto de Custo Obrigatório", "", true},
             {"3101", "3", ObjetoNaoPermitido, "", true},
             {"3101", "2", "", "2", true},
             {"5101", "", "", "3", false},
         }) {
        SCOPED_TRACE(caso.conta + " " + caso.objeto);
        // Each turn uses the same title number. Without this the last case would read the title
        // saved by the one before it as well, and get "23" in place of "3".
        Sql("DELETE FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5200-01'");
        auto& detalhe = NovoTitulo(caso.conta);
        // Looked at before anything is typed in the cost object, so it shows what leaving the
        // account did.
        EXPECT_EQ(!detalhe.ObjetoCusto.Edit.ReadOnly(), caso.aberto);
        EXPECT_EQ(detalhe.ObjetoCusto.Button.Enabled(), caso.aberto);
        if (!caso.objeto.isEmpty())
            user.TypeAndLeave(detalhe.ObjetoCusto.Edit, caso.objeto);
        // Announced before the click, since the message appears while the click is being handled.
        if (!caso.recusa.isEmpty())
            user.Expect(caso.recusa);
        user.Click(detalhe.B_Grava);
        EXPECT_EQ(ObjetoSalvo(), caso.salvo);
        // A refused title is still being inserted; it is cancelled so that the next turn opens a
        // fresh one.
        if (!caso.recusa.isEmpty())
            lista.MainTable.Cancel();
    }
    // The row left is that of the last case, whose object 3 came from the account, description
    // included.
    EXPECT_EQ(lista.MainTable["DESCRICAO_OBJETO_CUSTO"].AsString(), "Administração");
}

// The cost object is typed first and the account last, so that there is a 1 to be cleared when the
// account is left.
TEST_F(Unificado, AnAccountWithoutCostCentreClearsTheCostObject)
{
    Sql("UPDATE TALVO_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 0 WHERE CONTA = 3101");
    Sql("DELETE FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO WHERE CODIGO_CONTA_CONTABIL = 1");
    auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    user.TypeAndLeave(detalhe.ObjetoCusto.Edit, "1");
    user.TypeAndLeave(detalhe.E_Numero, "5200-01");
    user.TypeAndLeave(detalhe.Cliente.Edit, "104");
    user.TypeAndLeave(detalhe.E_VencimentoOriginal, DateToStr(Today() + 10));
    user.TypeAndLeave(detalhe.E_Valor, "800,00");
    user.TypeAndLeave(detalhe.Empenho.Edit, "3101");
    EXPECT_TRUE(detalhe.ObjetoCusto.Edit.ReadOnly());
    EXPECT_TRUE(lista.MainTable["CODIGO_OBJETO_CUSTO"].IsNull());
    // Saved without a cost object although the setting requires one: the requirement is applied
    // only to accounts that have cost objects.
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(ObjetoSalvo(), "-");
}

// The title is edited, not new, so it escapes the "Obrigatório" rule and falls to the next one: a
// null object is not one of its account's.
TEST_F(Unificado, AnExistingTitleWithoutACostObjectOfItsAccountIsRefused)
{
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_OBJETO_CUSTO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    lista.Pesquisa();
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    user.TypeAndLeave(detalhe.M_Observacao, "Cobrar na sexta");
    user.Expect(ObjetoNaoPermitido);
    user.Click(detalhe.B_Grava);
    // The remark typed in the editor did not reach the table, so the whole save was stopped and
    // not just the cost object.
    EXPECT_EQ(Scalar("SELECT NVL(OBSERVACAO, '-') FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3"),
              "-");
}

// Leaving the account checks that it takes bookings; without the unified chart the budget item's words are used.
TEST_F(Unificado, LeavingTheAccountRefusesOneThatTakesNoBookings)
{
    ContaDeReceita(31, 1); // 3101 extends it
    struct Caso {
        int unificado;
        QString conta, mudanca, recusa;
    };
    // `mudanca` is the SET clause applied to the item before it is typed. The same change is tried
    // with the chart on and off, as only the words of the refusal should differ.
    for (const Caso& caso : std::vector<Caso>{
             {1, "31", "", "Não pode haver lançamentos para conta 31 porque ela não é do Ultimo Nível"},
             {1, "5101", "ATIVO = 0", "Conta Contábil Desativada!!"},
             {1, "5101", "TIPO_EMPENHO_FINANCEIRO = 0", "Conta Contábil não ativada para Financeiro!!"},
             {0, "5101", "ATIVO = 0", "Empenho Desativado!!"},
             {0, "5101", "TIPO_EMPENHO_FINANCEIRO = 0", "Empenho não ativado para Financeiro!!"},
             // An item that does not say that it is active is not.
             {1, "5101", "ATIVO = NULL", "Conta Contábil Desativada!!"},
             {0, "5101", "ATIVO = NULL", "Empenho Desativado!!"},
         }) {
        SCOPED_TRACE(caso.recusa);
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = %1").arg(caso.unificado));
        // Undoes the change of the turn before, so each item fails for its own reason alone.
        Sql("UPDATE TALVO_GER.EMPENHO SET ATIVO = 1, TIPO_EMPENHO_FINANCEIRO = 1");
        if (!caso.mudanca.isEmpty())
            Sql("UPDATE TALVO_GER.EMPENHO SET " + caso.mudanca + " WHERE CODIGO_EMPENHO = " + caso.conta);
        auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
        user.Expect(caso.recusa);
        user.TypeAndLeave(detalhe.Empenho.Edit, caso.conta);
        // The refusal keeps the user in the field until the account is corrected.
        EXPECT_TRUE(detalhe.Empenho.Edit.Focused());
        lista.MainTable.Cancel();
        user.Click(detalhe.B_Sair);
    }
}

// A branch books to its head office's accounts; the head office does not book to its branch's.
TEST_F(Unificado, SavingRefusesAnAccountOutsideTheCompanysLedger)
{
    // One account for each relation to the company: 5102 belongs to company 2, 5103 to company 9
    // and 5104 to company 1, while 5105 is a budget item with no ledger account at all.
    ContaDeReceita(5102, 2);
    ContaDeReceita(5103, 9);
    ContaDeReceita(5104, 1);
    Sql("INSERT INTO TALVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (5105, 'Sem conta', 1)");
    struct Caso {
        QString empresa, conta, recusa;
    };
    // 4101 is stopped by its group before the ledger is looked at, hence its different message.
    // The last case is the one that saves, company 2 using an account of company 1.
    for (const Caso& caso : std::vector<Caso>{
             {"1", "5102", ContaInvalida},
             {"1", "5103", ContaInvalida},
             {"1", "5105", ContaInvalida},
             {"1", "4101", "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"},
             {"2", "5104", ""},
         }) {
        SCOPED_TRACE(caso.empresa + " " + caso.conta);
        Sql("DELETE FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5200-01'");
        auto& detalhe = NovoTitulo(caso.conta);
        // The company is changed after the account was left, so it is the check at saving that has
        // to judge the pair.
        user.TypeAndLeave(detalhe.Empresa.Edit, caso.empresa);
        if (!caso.recusa.isEmpty())
            user.Expect(caso.recusa);
        user.Click(detalhe.B_Grava);
        // "-" and not a number, because accounts made by ContaDeReceita have no cost objects for
        // the save to require.
        EXPECT_EQ(ObjetoSalvo(), caso.recusa.isEmpty() ? "-" : "");
        if (!caso.recusa.isEmpty())
            lista.MainTable.Cancel();
    }
}

// Only an item that says that it is active and financial is offered and booked to: one that says nothing of finance
// may be left, but the title is not saved with it.
TEST_F(Unificado, ABudgetItemThatDoesNotSayItIsActiveAndFinancialIsNotBookedTo)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 0");
    Sql("UPDATE TALVO_GER.EMPENHO SET ATIVO = NULL WHERE CODIGO_EMPENHO = 3101");
    Sql("UPDATE TALVO_GER.OBJETO_CUSTO SET ATIVO = NULL WHERE CODIGO_OBJETO_CUSTO = 1");
    auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    // Opens a field's look-up, collects the codes offered and cancels, so that asking does not
    // change the title. The handler is set before the click because the dialog is modal and holds
    // the click until it closes.
    const auto oferecidos = [this](TCampoCodigo& campo) {
        QStringList codigos;
        user.ExpectModal<TF_Pesquisa>([&](TF_Pesquisa& pesquisa) {
            for (TDataSet& linha : pesquisa.Query)
                codigos << linha["Código"].AsString();
            user.Click(pesquisa.B_Cancela);
        });
        user.Click(campo.Button);
        return codigos;
    };
    // 3101 is missing because its ATIVO is null, and cost object 1 is missing from the next list
    // for the same reason.
    EXPECT_EQ(oferecidos(detalhe.Empenho), QStringList{"5101"});
    EXPECT_EQ(oferecidos(detalhe.ObjetoCusto), (QStringList{"2", "3"}));
    lista.MainTable.Cancel();
    user.Click(detalhe.B_Sair);

    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    Sql("UPDATE TALVO_GER.EMPENHO SET TIPO_EMPENHO_FINANCEIRO = NULL WHERE CODIGO_EMPENHO = 5101");
    // A null financial flag lets the user leave the field, unlike the 0 refused in
    // LeavingTheAccountRefusesOneThatTakesNoBookings. The save's ledger lookup is what stops it.
    auto& titulo = NovoTitulo("5101");
    user.Expect(ContaInvalida);
    user.Click(titulo.B_Grava);
    EXPECT_EQ(ObjetoSalvo(), "");
}

// The same group rule applies with the chart off; only the label and the wording change. Item 4101
// is refused in both modes.
TEST_F(Unificado, WithoutTheUnifiedChartTheGroupIsABudgetGroup)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 0");
    auto& detalhe = NovoTitulo("4101");
    EXPECT_EQ(detalhe.L_Empenho.Caption(), "Empenho");
    user.Expect("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
    user.Click(detalhe.B_Grava);
}

// Opening a title runs the account check without the user touching the account, so a stored title
// is brought in line with it.
TEST_F(Unificado, ShowingATitleChecksItsAccount)
{
    // A contract title, which a user with the right may otherwise change whole: the account still fixes the cost
    // object.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_EMPENHO = 5101, ORIGEM = 'T' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    // The row was changed directly in the database, so the list is read again before the title is
    // located.
    lista.Pesquisa();
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    // Showing the title has already put the row in edit, with the account's cost object 3 filled
    // in before any typing.
    EXPECT_TRUE(lista.MainTable.Editing());
    EXPECT_EQ(lista.MainTable["CODIGO_OBJETO_CUSTO"].AsInteger(), 3);
    EXPECT_FALSE(detalhe.E_Valor.ReadOnly());
    EXPECT_TRUE(detalhe.ObjetoCusto.Edit.ReadOnly());
    EXPECT_FALSE(detalhe.ObjetoCusto.Button.Enabled());
    user.Screenshot(detalhe);
    user.Click(detalhe.B_Grava);
    // Read from the table, to show that the object set on opening is also what the save writes.
    EXPECT_EQ(Scalar("SELECT CODIGO_OBJETO_CUSTO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                  .AsInteger(),
              3);
}

// The look-ups offer only accounts that take bookings, and an account's own cost objects.
TEST_F(Unificado, TheLookupsOfferTheLedgersAccountsAndTheirCostObjects)
{
    // Two accounts that must not be offered: 31 is extended by 3101 and so takes no bookings, and
    // 5102 is in company 2's ledger.
    ContaDeReceita(31, 1);
    ContaDeReceita(5102, 2);
    auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    ExpectLookupAmong({3101, 5101}, 3101);
    user.Press(detalhe.Empenho.Edit, Qt::Key_F3);
    EXPECT_EQ(lista.MainTable["CODIGO_EMPENHO"].AsInteger(), 3101);

    // Of the three cost objects only the two of account 3101 are listed; 3 belongs to 5101.
    ExpectLookupAmong({1, 2}, 2);
    user.Click(detalhe.ObjetoCusto.Button);
    EXPECT_EQ(lista.MainTable["DESCRICAO_OBJETO_CUSTO"].AsString(), "Indústria");

    lista.MainTable.Cancel();
    user.Click(detalhe.B_Sair);
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 0");
    auto& outro = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    // With the chart off the ledger no longer limits the choice, so 31 and 5102 appear as ordinary
    // budget items.
    ExpectLookupAmong({31, 3101, 5101, 5102}, 5101);
    user.Press(outro.Empenho.Edit, Qt::Key_F3);
}
