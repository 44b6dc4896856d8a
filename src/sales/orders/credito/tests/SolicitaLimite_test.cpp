/*
 * Drives the request list and its editor as a user would, then reads the table LIMITE_SOLICITACAO
 * to see what was really stored. The sample data holds one pending request, number 1, of customer
 * 105; customer 104 has none, so tests that create a request do it for 104 and find it by that
 * code. What a modal form or message should meet is registered before the action that brings it
 * up. Several tests also change the table by plain SQL, to show that the rules hold outside the
 * screens.
 */
#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "frame/dialogs/U_Erro.h"
#include "platform/core/Guard.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"

#include <rapidcheck.h>

namespace {

using Detalhe = TF_Solicita_Alteracao_Limite_Credito_Detalhe;

struct SolicitaLimite : ScreenTest {
    // Reads one value straight from the table, past the forms and their datasets. The texts go
    // into the statement as they are, so an aggregate such as COUNT(*) works as a column too.
    static Variant Coluna(const QString& coluna, const QString& condicao)
    {
        return SelectValue("SELECT " + coluna + " FROM TALVO_FIN.LIMITE_SOLICITACAO WHERE " + condicao);
    }
};

} // namespace

TEST_F(SolicitaLimite, ARequestFromAnOrderIsPendingAndComesFromTheOrder)
{
    // Registered first because ShowModal does not return until the form closes: this body runs
    // while DadosCliente is waiting inside it.
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        EXPECT_FALSE(detalhe.edtCodigoCliente.Enabled());
        EXPECT_FALSE(detalhe.B_Novo.Enabled());
        EXPECT_EQ(detalhe.edtRazaoSocial.Text(), "Casa de Carnes Três Irmãos Ltda");
        user.TypeAndLeave(detalhe.edtValorSolicitado, "120000");
        user.Type(detalhe.mmMotivo, "Nova loja");
        user.Screenshot(detalhe);
        user.Click(detalhe.B_Grava);
    });
    // DadosCliente takes the table and the dates from the list form, which therefore has to exist
    // although it is never shown here.
    const auto lista = F_Solicita_Alteracao_Limite_Credito.Scoped();
    F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente("PD", 104);

    // Customer 104 has no request in the sample data, so this condition finds the new one alone.
    const QString nova = "CODIGO_CLIENTE = 104";
    EXPECT_EQ(Coluna("ORIGEM", nova), "PD");
    EXPECT_EQ(Coluna("SITUACAO", nova), "P");
    EXPECT_EQ(Coluna("VALOR_SOLICITADO", nova), 120000);
    EXPECT_EQ(Coluna("MOTIVO", nova), "Nova loja");
    EXPECT_EQ(Coluna("USUARIO", nova), "ADMIN");
}

TEST_F(SolicitaLimite, ListsTheWholeFinalDayAndFiltersByCustomer)
{
    auto& lista = Open(F_Solicita_Alteracao_Limite_Credito);
    user.Screenshot(lista);
    // No search was clicked: the list is filled on opening, for today and all customers.
    EXPECT_EQ(ValoresDe(lista.MainTable, "ID_LIMITE_SOLICITACAO"), std::vector<Variant>{1});
    EXPECT_EQ(lista.MainTable["INFO_SITUACAO"].Value(), "Pendente");

    user.TypeAndLeave(lista.edtCliente, "104");
    EXPECT_EQ(lista.lbCliente.Caption(), "Casa de Carnes Três Irmãos Ltda");
    user.Click(lista.B_Localiza);
    // The only request belongs to another customer, so the filter leaves nothing.
    EXPECT_TRUE(lista.MainTable.IsEmpty());

    user.Expect("Cliente não Cadastrado no Sistema!");
    user.TypeAndLeave(lista.edtCliente, "999");
    // An unknown code is dropped, and the filter is back to all customers.
    EXPECT_EQ(lista.lbCliente.Caption(), "< Todos >");
}

// The chosen request is white on dark blue, also while the filters have the focus.
TEST_F(SolicitaLimite, PendingRequestsAreRedAndTheChosenOneStaysMarked)
{
    // Both rows fall on today, at 11:00 and 12:00, so the default period takes them in. Request 2
    // is pending and request 3 approved, which gives one row of each colour beside the chosen one.
    Sql("INSERT INTO TALVO_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, "
        "VALOR_SOLICITADO, SITUACAO, ORIGEM) SELECT 2, 104, TRUNC(SYSDATE) + 11 / 24, 'VENDAS', 9000, 'P', 'MA' "
        "FROM DUAL UNION ALL SELECT 3, 104, TRUNC(SYSDATE) + 12 / 24, 'VENDAS', 9000, 'A', 'MA' FROM DUAL");
    auto& lista = Open(F_Solicita_Alteracao_Limite_Credito);
    user.Click(lista.edtDataInicio);
    EXPECT_FALSE(lista.cxGrid.Focused());
    // Row 0 is pending as well, so this shows that the mark wins over the red.
    const GridCell chosen = CellOf(lista.cxGrid, 0, "RAZAO_SOCIAL");
    EXPECT_EQ(chosen.background, Rgb(10, 36, 106));
    EXPECT_EQ(chosen.color, Color::White);
    EXPECT_EQ(CellOf(lista.cxGrid, 1, "RAZAO_SOCIAL").color, Color::Red);
    EXPECT_EQ(CellOf(lista.cxGrid, 2, "RAZAO_SOCIAL").color, Color::Default);
    user.Screenshot(lista, "TF_Solicita_Alteracao_Limite_Credito_cores");
}

TEST_F(SolicitaLimite, AnApprovedRequestCanBeSeenButNotChanged)
{
    // Without a condition this decides every request in the table, here just the sample one.
    Sql("UPDATE TALVO_FIN.LIMITE_SOLICITACAO SET SITUACAO = 'A', VALOR_APROVADO = 12000");
    auto& lista = Open(F_Solicita_Alteracao_Limite_Credito);
    auto& detalhe = OpenEdit(F_Solicita_Alteracao_Limite_Credito_Detalhe, lista.MainTable);
    EXPECT_FALSE(detalhe.B_Grava.Enabled());
    EXPECT_FALSE(detalhe.mmMotivo.Enabled());
    EXPECT_EQ(detalhe.txtSituacao.Caption(), "Aprovada");
    // Customer 105 belongs to no network.
    EXPECT_FALSE(detalhe.txtLimitePedidoRede.Visible());
}

TEST_F(SolicitaLimite, RefusesUsersWithoutTheRight)
{
    struct Caso {
        QString preparo, usuario, mensagem;
    };
    // The cases run in turn on the same data, so the last one has to set the parameter back to 1
    // to get past the first check and reach the second.
    const Caso casos[] = {
        {"UPDATE TALVO_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 0", "ADMIN",
         "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de "
         "Crédito\" estiver marcado. Por favor, verifique!"},
        // Without a permission row the parameter cannot be read either.
        {"DELETE FROM TALVO_VEN.PERMISSAO_ANALISE_CREDITO WHERE USUARIO = 'CONSULTA'", "CONSULTA",
         "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de "
         "Crédito\" estiver marcado. Por favor, verifique!"},
        {"UPDATE TALVO_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1", "AGENTE",
         "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em Parâmetros "
         "de Vendas, abas Crédito e Cobrança, Análise de Crédito."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.usuario);
        Sql(caso.preparo);
        LoginAs(caso.usuario);
        user.Expect(caso.mensagem);
        auto& lista = Open(F_Solicita_Alteracao_Limite_Credito);
        // FormShow closes the form itself after the message, so it is already gone from the screen
        // when Open returns.
        EXPECT_FALSE(lista.Visible());
        // Freed so that the next user gets a newly created form.
        F_Solicita_Alteracao_Limite_Credito.Free();
    }
}

// The database's refusal of an empty required column names the field as the screen does.
TEST_F(SolicitaLimite, AnEmptyRequestNamesTheFieldThatItLacks)
{
    auto& lista = Open(F_Solicita_Alteracao_Limite_Credito);
    // Sends database errors to F_Erro, whose translation turns the column's name into the label on
    // the screen.
    const ErrorHandler traduzido{[](const std::exception& erro) { F_Erro->Translate(erro); }};
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        user.ExpectModal<TF_Erro>([&](TF_Erro& erro) {
            EXPECT_EQ(erro.Mensagem.Text(), "O campo \"Cliente\" é obrigatório. Informe-o e grave novamente.");
            user.Click(erro.B_OK);
        });
        // The limit is empty too, yet only the customer is named: MainTableBeforePost leaves the
        // limit unchecked while there is no customer, so the database's refusal comes first.
        user.Click(detalhe.B_Grava);
        EXPECT_TRUE(detalhe.Visible());
        // The refused request is still asked about before it is dropped.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Press(Qt::Key_Escape);
    });
    user.Click(lista.B_Novo);
    // Neither the refused save nor the answer No may leave a row behind.
    EXPECT_EQ(Coluna("COUNT(*)", "CODIGO_CLIENTE IS NULL"), 0);
}

// A request that the credit department decided while an editor had it open keeps the decision: the save refuses it
// and stores nothing, and no other road changes or deletes it either.
TEST_F(SolicitaLimite, ADecidedRequestIsNotChangedByAnEditorOpenedWhilePending)
{
    // Each decided state with the word that the message uses for it.
    const std::pair<QString, QString> decisoes[]{{"A", "aprovada"}, {"C", "recusada"}};
    for (const auto& [situacao, palavra] : decisoes) {
        SCOPED_TRACE(situacao);
        const QString mensagem =
            "Atenção! Esta solicitação de limite de crédito já foi " + palavra + " e não pode mais ser alterada.";
        // The first pass leaves the request decided, so each pass begins by making it pending
        // again.
        Sql("UPDATE TALVO_FIN.LIMITE_SOLICITACAO SET SITUACAO = 'P', VALOR_APROVADO = NULL");
        auto& lista = Open(F_Solicita_Alteracao_Limite_Credito);
        auto& detalhe = OpenEdit(F_Solicita_Alteracao_Limite_Credito_Detalhe, lista.MainTable);
        // The decision arrives while the editor is open, so the editor's own copy of the record
        // still says pending.
        Sql("UPDATE TALVO_FIN.LIMITE_SOLICITACAO SET SITUACAO = :S, VALOR_APROVADO = 15000", {{"S", situacao}});
        user.TypeAndLeave(detalhe.edtValorSolicitado, "90000");
        user.Expect(mensagem);
        user.Click(detalhe.B_Grava);
        // The requested amount is still the sample's 15000, not the 90000 typed.
        EXPECT_EQ(Coluna("VALOR_SOLICITADO", "ID_LIMITE_SOLICITACAO = 1"), 15000);
        EXPECT_EQ(Coluna("SITUACAO", "ID_LIMITE_SOLICITACAO = 1"), situacao);
        // Drops the refused edit first, so that closing the editor finds no altered record to ask
        // about.
        lista.MainTable.Cancel();
        detalhe.Close();
        lista.Close();

        // These statements bypass the form, so here the database itself refuses, in the same
        // words. The two texts have to be changed together.
        for (const char* alteracao :
             {"UPDATE TALVO_FIN.LIMITE_SOLICITACAO SET VALOR_SOLICITADO = 90000",
              "UPDATE TALVO_FIN.LIMITE_SOLICITACAO SET MOTIVO = 'Outro'", "DELETE FROM TALVO_FIN.LIMITE_SOLICITACAO"})
            EXPECT_ERROR(Sql(alteracao), mensagem) << alteracao;
    }
}

// What is asked is a limit above zero, typed or through any other road; an emptied one is refused, not stored empty.
TEST_F(SolicitaLimite, ARequestAsksForALimitAboveZero)
{
    const QString mensagem = "O Limite Solicitado deve ser maior que zero. Por favor, verifique!";
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        EXPECT_TRUE(rc::check("no limit of zero or less is stored", [&] {
            // The upper bound is excluded, so the values run from -10000000 to 0, with zero itself
            // among them.
            const auto reais = *rc::gen::inRange(-10000000, 1);
            // Each generated value brings up one message, so the expectation is set anew every
            // time.
            user.Expect(mensagem);
            user.TypeAndLeave(detalhe.edtValorSolicitado, QString::number(reais));
            user.Click(detalhe.B_Grava);
            RC_ASSERT(detalhe.Visible());
            RC_ASSERT(Coluna("COUNT(*)", "CODIGO_CLIENTE = 104") == 0);
        }));
        // An emptied field is null rather than zero, which MainTableBeforePost tests separately.
        user.Expect(mensagem);
        user.TypeAndLeave(detalhe.edtValorSolicitado, "");
        user.Click(detalhe.B_Grava);
        EXPECT_TRUE(detalhe.edtValorSolicitado.Focused());
        // The same editor then accepts a valid limit, which shows that the refusals left the
        // record usable. This save also closes the form and lets DadosCliente return.
        user.TypeAndLeave(detalhe.edtValorSolicitado, "120000");
        user.Click(detalhe.B_Grava);
    });
    const auto lista = F_Solicita_Alteracao_Limite_Credito.Scoped();
    F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente("PD", 104);
    EXPECT_EQ(Coluna("VALOR_SOLICITADO", "CODIGO_CLIENTE = 104"), 120000);

    // Plain updates meet the database's own rule, with the message that the form gives.
    for (const char* valor : {"NULL", "0", "-5"})
        EXPECT_ERROR(Sql(QString("UPDATE TALVO_FIN.LIMITE_SOLICITACAO SET VALOR_SOLICITADO = %1").arg(valor)), mensagem)
            << valor;
}
