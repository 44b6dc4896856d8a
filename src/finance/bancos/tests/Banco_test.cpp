/*
 * Drives the bank screens through a simulated user and checks both what the controls show and what
 * reaches the tables. A test usually selects a bank in the list, opens its detail, acts on it and
 * then reads the database directly. Dialogs and messages must be announced before the action that
 * raises them: the function given to ExpectModal runs inside the later click, so its checks take
 * place before the lines that follow that click.
 */
#include "finance/bancos/U_Banco.h"
#include "finance/bancos/U_Banco_Detalhe.h"
#include "finance/bancos/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/bancos/U_Detalhe_Banco_Cheque.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.h"

#include "testing/Screen.h"

namespace {

using Detalhe = TF_Banco_Detalhe;

// GoogleTest builds a new fixture for each test, so the list is opened afresh every time.
// ScreenTest, as the base, is constructed before the list opens.
struct Banco : ScreenTest {
    TF_Banco& lista = Open(F_Banco);

    // ASSERT_TRUE needs a function that returns void, and its failure ends Select itself, not the
    // test that called it.
    void Select(int codigo) { ASSERT_TRUE(lista.Q_Banco.Locate({{"CODIGO_BANCO", codigo}})); }
    // Reads by SQL rather than from the form's dataset, so a value still waiting in an edit does
    // not pass for a stored one.
    Variant Stored(int codigo, const QString& coluna)
    {
        return Scalar("SELECT " + coluna + " FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = " + QString::number(codigo));
    }
};

} // namespace

TEST_F(Banco, ANewBankIsStoredWithItsDefaultsAndItsRoutinesInLowerCase)
{
    // The bank must be absent, or leaving the code field would bring in the data of the stored
    // one.
    Sql("DELETE FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = 422");
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        EXPECT_TRUE(detalhe.Q_TipoCodBar.IsEmpty());
        EXPECT_TRUE(detalhe.Q_ProdutoFinanceiro.IsEmpty());
        EXPECT_TRUE(detalhe.Q_HistConcBanco.IsEmpty());
        EXPECT_FALSE(detalhe.DBE_Banco.ReadOnly());
        EXPECT_TRUE(detalhe.DBCK_Correspondente.Enabled());
        user.TypeAndLeave(detalhe.DBE_Banco, "422");
        user.Type(detalhe.DBE_Nome, "Banco Safra");
        user.Type(detalhe.DBE_GeraRemessa, "EX_GERA_PAGAMENTO_ELETRONICO_SAFRA");
        user.Type(detalhe.DBE_ProcessaRetorno, "Ex_Processar_Retorno_Safra");
        // Digits of another script are not digits of the code.
        user.Type(detalhe.DBE_CodigoIspb, QString::fromUtf8("58a16.0-\u0663789x\uFF14"));
        // The field is emptied on purpose, to see what is stored in place of a missing number.
        user.Type(detalhe.DBE_NumeroInicial, "");
        user.Screenshot(detalhe);
        user.Click(detalhe.B_Grava);
    });
    user.Click(lista.B_Novo);

    EXPECT_EQ(Stored(422, "NOME"), "Banco Safra");
    // The two routine names were typed in capitals and in mixed case; both must come out in lower
    // case.
    EXPECT_EQ(Stored(422, "REMESSA_PAGAMENTO_ELETRONICO"), "ex_gera_pagamento_eletronico_safra");
    EXPECT_EQ(Stored(422, "RETORNO_PAGAMENTO_ELETRONICO"), "ex_processar_retorno_safra");
    // From the typed text the digits 5, 8, 1, 6, 0, 7, 8 and 9 remain. The letters, the point, the
    // hyphen, the Arabic-Indic three and the full-width four are dropped.
    EXPECT_EQ(Stored(422, "CODIGO_ISPB"), "58160789");
    EXPECT_EQ(Stored(422, "NUMERO_INICIAL_REMESSA_PAGFOR"), 1);
    // None of the values from here on was typed; they are the defaults of a new bank.
    EXPECT_EQ(Stored(422, "LEIAUTE_PAGFOR"), "CNAB 240");
    EXPECT_EQ(Stored(422, "DESCRICAO_VENCIMENTO"), "BOM PARA ");
    EXPECT_EQ(Stored(422, "ANO_QUANTIDADE_CASAS"), 4);
    EXPECT_EQ(Stored(422, "BANCO_CORRESPONDENTE"), 0);
    EXPECT_EQ(Stored(422, "TIPO_NUMERACAO_BOLETO"), "B");
    EXPECT_EQ(Stored(422, "NUMERO_DOCUMENTO_BOLETO"), "T");
    // In SQL a sum with a null term is null, so the result 0 also shows that none of these five
    // columns was left null.
    EXPECT_EQ(Scalar("SELECT LINHA_VALOR + COLUNA_ANO + COLUNA_NOMINAL_CHEQUE3 + IMPRESSAO_OITAVOS + LARGURA "
                     "FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = 422"),
              0);
    // The due-date line differs from the other positions: it starts as null, not as 0.
    EXPECT_TRUE(Stored(422, "LINHA_VENCIMENTO").IsNull());
}

TEST_F(Banco, TheFirstRemittanceNumberIsNeverBelowOne)
{
    // An empty text, 0 and -3 all end up as 1, the lowest number allowed, while 7 is kept. The
    // typed text is added to the failure message to tell which case broke.
    for (const char* typed : {"", "0", "-3", "7"}) {
        Select(341);
        auto& detalhe = OpenEdit(F_Banco_Detalhe, lista.Q_Banco);
        user.Type(detalhe.DBE_NumeroInicial, typed);
        user.Click(detalhe.B_Grava);
        EXPECT_EQ(Stored(341, "NUMERO_INICIAL_REMESSA_PAGFOR"), QString(typed) == "7" ? 7 : 1) << typed;
    }
}

TEST_F(Banco, LeavingTheCodeTakesTheNameAndHomePageOfTheStoredBank)
{
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBE_Banco, "341");
        EXPECT_EQ(detalhe.DBE_Nome.Text(), "Itaú");
        EXPECT_EQ(detalhe.DBE_HomePage.Text(), "www.itau.com.br");
        // There is no bank 998, so the name and page taken from 341 must be cleared rather than
        // left under the new code.
        user.TypeAndLeave(detalhe.DBE_Banco, "998");
        EXPECT_EQ(detalhe.DBE_Nome.Text(), "");
        EXPECT_EQ(detalhe.DBE_HomePage.Text(), "");
        // The question is announced before Escape, the key that raises it; the answer No discards
        // the row.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Press(Qt::Key_Escape);
    });
    user.Click(lista.B_Novo);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = 998"), 0);
}

TEST_F(Banco, ABankWithApprovedBoletoSettingsKeepsItsIdentity)
{
    // Account 3 is Itaú's; Unibanco's account 41 stands for Banco do Brasil's account 1 as its correspondent.
    Sql("DELETE FROM TALVO_FIN.HOMOLOGACAO_BOLETO");
    // This row has HOMOLOGADO 0, yet bank 341 is expected to be locked below, so the row locks the
    // bank whatever its flag says.
    Sql("INSERT INTO TALVO_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) "
        "VALUES (901, 3, 0)");
    Sql("INSERT INTO TALVO_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) "
        "VALUES (902, 1, 1)");
    // With this link, bank 409 is reached through account 41, although no settings row names that
    // account.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET SEQ_CONTA_CORRESPONDENTE = 41 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");

    const struct {
        int banco;
        bool bloqueado;
    } casos[] = {{341, true}, {409, true}, {1, true}, {237, false}, {756, false}};
    // Bank 341 is locked through account 3, bank 1 through account 1 and bank 409 as the
    // correspondent of account 1. Banks 237 and 756 stay open.
    for (const auto& caso : casos) {
        Select(caso.banco);
        auto& detalhe = OpenEdit(F_Banco_Detalhe, lista.Q_Banco);
        EXPECT_EQ(detalhe.DBE_Banco.ReadOnly(), caso.bloqueado) << caso.banco;
        EXPECT_EQ(detalhe.DBE_Nome.ReadOnly(), caso.bloqueado) << caso.banco;
        EXPECT_EQ(detalhe.DBCK_Correspondente.Enabled(), !caso.bloqueado) << caso.banco;
        // The lock covers the code, the name and the correspondent mark; the home page can be
        // changed in each case.
        EXPECT_FALSE(detalhe.DBE_HomePage.ReadOnly());
        if (caso.banco == 341)
            user.Screenshot(detalhe);
        user.Close(detalhe);
    }
}

TEST_F(Banco, AProductAddedToANewBankFirstStoresTheBank)
{
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBE_Banco, "637");
        // The row is deleted with the dialog already open, so the bank found further down can only
        // have been stored by adding the product.
        Sql("DELETE FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = 637");
        user.Type(detalhe.DBE_Nome, "Banco Sofisa");
        user.OpenTab(detalhe.TabProdutos);
        // The set lists the products the lookup must offer, and the second argument is the one
        // picked.
        ExpectLookupAmong({1, 2, 3, 4, 5}, 2);
        user.Click(detalhe.B_AdicionaProduto);
        // B_Grava has not been clicked yet: the bank had to be stored first for the product to
        // refer to it.
        EXPECT_EQ(Scalar("SELECT NOME FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = 637"), "Banco Sofisa");
        EXPECT_EQ(ValoresDe(detalhe.Q_ProdutoFinanceiro, "DESCRICAO"), (std::vector<Variant>{"Conta Garantida"}));

        // Product 2 is now taken and no longer offered. The null choice leaves the lookup without
        // picking, so no second product is added.
        ExpectLookupAmong({1, 3, 4, 5}, Variant());
        user.Click(detalhe.B_AdicionaProduto);
        user.Screenshot(detalhe);
        user.Click(detalhe.B_Grava);
    });
    user.Click(lista.B_Novo);
    EXPECT_EQ(SqlRows("SELECT ID_PRODUTO_FINANCEIRO FROM TALVO_FIN.BANCO_PRODUTO_FINANCEIRO WHERE CODIGO_BANCO = 637"),
              QStringList{"2"});
}

TEST_F(Banco, AProductIsRemovedAtOnceAfterTheQuestion)
{
    Select(1);
    auto& detalhe = OpenEdit(F_Banco_Detalhe, lista.Q_Banco);
    user.OpenTab(detalhe.TabProdutos);
    // The offer of 2, 4 and 5 shows that bank 1 already has products 1 and 3. Nothing is picked.
    ExpectLookupAmong({2, 4, 5}, Variant());
    user.Click(detalhe.B_AdicionaProduto);

    // After No both products must remain. If that click had removed one, the next would have taken
    // the other, and product 3 would not be found below.
    user.Expect("Deseja excluir o registro ?", Answer::No);
    user.Click(detalhe.B_ExcluiProduto);
    user.Expect("Deseja excluir o registro ?", Answer::Yes);
    user.Click(detalhe.B_ExcluiProduto);
    // Read without any click on B_Grava: the removal reaches the table by itself.
    EXPECT_EQ(SqlRows("SELECT ID_PRODUTO_FINANCEIRO FROM TALVO_FIN.BANCO_PRODUTO_FINANCEIRO WHERE CODIGO_BANCO = 1"),
              QStringList{"3"});

    // A removal that the database refuses leaves the product listed, and nothing of it waits for a later save.
    Sql("CREATE OR REPLACE TRIGGER TALVO_FIN.TG_FALHA_PRODUTO BEFORE DELETE ON TALVO_FIN.BANCO_PRODUTO_FINANCEIRO "
        "FOR EACH ROW BEGIN RAISE_APPLICATION_ERROR(-20001, 'Produto em uso'); END;");
    // The user confirms and the trigger then raises its error, so the question and the error are
    // both expected from one click.
    user.Expect("Deseja excluir o registro ?", Answer::Yes);
    user.ExpectError("Produto em uso");
    user.Click(detalhe.B_ExcluiProduto);
    EXPECT_FALSE(detalhe.Q_ProdutoFinanceiro.UpdatesPending());
    EXPECT_EQ(ValoresDe(detalhe.Q_ProdutoFinanceiro, "ID_PRODUTO_FINANCEIRO"), (std::vector<Variant>{3}));
}

TEST_F(Banco, EachChequeDialogEditsItsLineAndColumnOfTheBank)
{
    Select(237);
    auto& detalhe = OpenEdit(F_Banco_Detalhe, lista.Q_Banco);
    user.OpenTab(detalhe.TabCheque);
    const struct {
        TButton& botao;
        const char* caption;
        const char* coluna;
    } itens[] = {
        {detalhe.B_Valor, "Detalhes do Valor...", "VALOR"},
        {detalhe.B_Extenso1, "Detalhes do Extenso 1...", "EXTENSO1"},
        {detalhe.B_Extenso2, "Detalhes do Extenso 2...", "EXTENSO2"},
        {detalhe.B_Nominal, "Detalhes do Nominal...", "NOMINAL"},
        {detalhe.B_Data, "Detalhes da Cidade e Data...", "DATA"},
        {detalhe.B_Ano, "Detalhes do Ano...", "ANO"},
        {detalhe.B_Vencimento, "Detalhes Vencimento", "VENCIMENTO"},
    };
    int linha = 2;
    for (const auto& item : itens) {
        user.ExpectModal<TF_Detalhe_Banco_Cheque>([&](TF_Detalhe_Banco_Cheque& dialogo) {
            EXPECT_EQ(dialogo.Caption(), item.caption);
            EXPECT_TRUE(dialogo.E_Linha.Focused());
            // No field is named, so the text goes to the focused one; this works only because the
            // dialog opens with the focus on the line.
            user.Type(QString::number(linha));
            user.Type(dialogo.E_Coluna, QString::number(linha + 30));
            // The buttons are told apart by address. The year and the due date have one more field
            // each, which the other items do not show.
            if (&item.botao == &detalhe.B_Ano)
                user.Pick(dialogo.CB_QuantidadeCasas, "2 - AA");
            if (&item.botao == &detalhe.B_Vencimento)
                user.Type(dialogo.E_DescricaoVencimento, "PARA ");
            user.Screenshot(dialogo);
            user.Click(dialogo.B_Sair);
        });
        user.Click(item.botao);
        ++linha;
    }
    // The dialogs were left by B_Sair; it is this click that stores the whole bank row with all
    // seven positions.
    user.Click(detalhe.B_Grava);

    // The count starts again at 2 so that the second pass expects the same numbers the first one
    // typed.
    linha = 2;
    for (const auto& item : itens) {
        EXPECT_EQ(Stored(237, QString("LINHA_") + item.coluna), linha) << item.coluna;
        EXPECT_EQ(Stored(237, QString("COLUNA_") + item.coluna), linha + 30) << item.coluna;
        ++linha;
    }
    EXPECT_EQ(Stored(237, "ANO_QUANTIDADE_CASAS"), 2);
    EXPECT_EQ(Stored(237, "DESCRICAO_VENCIMENTO"), "PARA ");
}

TEST_F(Banco, TheListSortsByATitleAndPrints)
{
    user.ClickTitle(lista.DBGrid1, "NOME");
    EXPECT_EQ(lista.Q_Banco["NOME"].AsString(), "Banco do Brasil");
    // A second click on the same title reverses the order, so the last name comes first.
    user.ClickTitle(lista.DBGrid1, "NOME");
    EXPECT_EQ(lista.Q_Banco["NOME"].AsString(), "Unibanco");

    user.Click(lista.B_Print);
    EXPECT_CONTAINS(prints.Last().Text(), "Listagem Banco");
    EXPECT_CONTAINS(prints.Last().Text(), "Banrisul");
}

TEST_F(Banco, AStatementHistoryTakesACreditHistoryAsCreditAndADebitOneAsDebit)
{
    using Historico = TF_Banco_Detalhe_Extrato_Bancario;
    Select(341);
    auto& detalhe = OpenEdit(F_Banco_Detalhe, lista.Q_Banco);
    // This change is left pending on purpose. The detail's B_Grava is never clicked in this test,
    // so finding the new page stored at the end shows that adding a history saves the bank first.
    user.Type(detalhe.DBE_HomePage, "www.itau.com.br/empresas");
    user.OpenTab(detalhe.TabExtrato);
    user.ExpectModal<Historico>([&](Historico& dialogo) {
        EXPECT_TRUE(dialogo.DBE_Descricao.Focused());
        // Typed in small letters; the field turns it into capitals, as the stored row shows.
        user.Type("ted recebida");
        user.Expect("Histórico Bancário não é do tipo 'Crédito'.");
        // History 2 exists but is a debit one, so the refusal concerns its kind. Code 99 below
        // does not exist and gets the other message.
        user.TypeAndLeave(dialogo.DBE_HistoricoCredito, "2");
        EXPECT_TRUE(dialogo.DBE_HistoricoCredito.Focused());
        user.Expect("Histórico Bancário Inexistente.");
        user.TypeAndLeave(dialogo.DBE_HistoricoCredito, "99");
        // The credit search offers history 1 alone, while the debit search further down offers 3
        // and 2: each button lists its own kind.
        ExpectLookupAmong({1}, 1);
        user.Click(dialogo.B_HistoricoCredito);
        EXPECT_EQ(dialogo.T_HistoricoCredito.Text(), "Recebimento de Títulos");

        user.Expect("Histórico Bancário não é do tipo 'Débito'.");
        user.TypeAndLeave(dialogo.DBE_HistoricoDebito, "1");
        ExpectLookupAmong({3, 2}, 3);
        user.Click(dialogo.B_HistoricoDebito);
        EXPECT_EQ(dialogo.T_HistoricoDebito.Text(), "Pagamento com Cheque");
        // Emptying the code raises no message, but must clear the description that history 3 had
        // left.
        user.TypeAndLeave(dialogo.DBE_HistoricoDebito, "");
        EXPECT_EQ(dialogo.T_HistoricoDebito.Text(), "");
        user.TypeAndLeave(dialogo.DBE_HistoricoDebito, "2");
        user.Pick(dialogo.DBRG_FormaBusca, "Texto Iniciado Por");
        user.Screenshot(dialogo);
        user.Click(dialogo.B_Grava);
    });
    user.Click(detalhe.B_AdicionaHistorico);

    EXPECT_EQ(Stored(341, "HOME_PAGE"), "www.itau.com.br/empresas");
    // The expected row reads: the text in capitals, credit history 1, debit history 2, search mode
    // 1 for "Texto Iniciado Por", and 1 for the update mark, which the test never touched.
    EXPECT_EQ(SqlRows("SELECT HISTORICO_CORRESPONDENTE || ' ' || CODIGO_HISTORICO_BANCARIO || ' ' || "
                      "CODIGO_HISTORICO_BANCARIO_DEB || ' ' || FORMA_BUSCA_HIST_BANCARIO || ' ' || ATUALIZA_EXTRATO "
                      "FROM TALVO_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE CODIGO_BANCO = 341"),
              QStringList{"TED RECEBIDA 1 2 1 1"});
    // The grid must show the description of history 2, the last code typed, and not that of
    // history 3 picked earlier.
    EXPECT_EQ(ValoresDe(detalhe.Q_HistConcBanco, "DESC_HIST_DEB"), (std::vector<Variant>{"Pagamento de Títulos"}));
}

TEST_F(Banco, AStatementHistoryNeedsItsText)
{
    using Historico = TF_Banco_Detalhe_Extrato_Bancario;
    Select(341);
    auto& detalhe = OpenEdit(F_Banco_Detalhe, lista.Q_Banco);
    user.OpenTab(detalhe.TabExtrato);
    user.ExpectModal<Historico>([&](Historico& dialogo) {
        // A valid credit history is given first, so the missing text is what the save complains
        // about.
        user.TypeAndLeave(dialogo.DBE_HistoricoCredito, "1");
        user.Expect("Campo descrição precisa ser preenchido.");
        user.Click(dialogo.B_Grava);
        // The refused save must leave the dialog open, with the entries still there to correct.
        EXPECT_TRUE(dialogo.Visible());
        // Blanks are no text.
        user.TypeAndLeave(dialogo.DBE_Descricao, "  \t");
        user.Expect("Campo descrição precisa ser preenchido.");
        user.Click(dialogo.B_Grava);
        EXPECT_TRUE(dialogo.Visible());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Press(Qt::Key_Escape);
    });
    user.Click(detalhe.B_AdicionaHistorico);
    // The count has no bank filter, so it also fails if a row was stored under another bank.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.HISTORICO_CONCILIACAO_EXTRATO"), 0);
}

TEST_F(Banco, TheChequePrintPutsTheValueWhereTheDialogSays)
{
    Select(1);
    auto& detalhe = OpenEdit(F_Banco_Detalhe, lista.Q_Banco);
    user.OpenTab(detalhe.TabCheque);
    user.ExpectModal<TF_Detalhe_Banco_Cheque>([&](TF_Detalhe_Banco_Cheque& dialogo) {
        user.Type(dialogo.E_Linha, "2");
        user.Type(dialogo.E_Coluna, "40");
        user.Click(dialogo.B_Sair);
    });
    user.Click(detalhe.B_Valor);
    // The bank is saved before the print screen opens, so that the new position is in the table by
    // then.
    user.Click(detalhe.B_Grava);

    auto& cheques = Open(F_Impressao_Cheque_Pellaston);
    user.TypeAndLeave(cheques.AdrockSpinEdit1, "1");
    user.Click(cheques.b_executa);
    user.Type(cheques.AdrockSpinEdit4, "122");
    prints.Confirm();
    // The four questions come from the single click on B_Print. Only the first gets Yes, so the
    // first output is the cheque itself and not a back, a copy or the list.
    user.Expect("Deseja imprimir o(s) cheque(s) ?", Answer::Yes);
    user.Expect("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?", Answer::No);
    user.Expect("Deseja imprimir a(s) cópia(s) de cheque(s) ?", Answer::No);
    user.Expect("Deseja imprimir a relação de cheques emitidos ?", Answer::No);
    user.Click(cheques.B_Print);
    EXPECT_EQ(prints.Outputs.at(0).Job.Pages.at(0).At(2, 40), "(3.500,00)");
}

// An edit holds no more than its column: a number with more digits than the column holds is refused in the field's
// words, before the database would refuse it in its own, and nothing is stored.
TEST_F(Banco, ANumberLargerThanItsColumnIsRefusedByTheField)
{
    // The placeholder %1 is filled in the loop with the number as typed, so one text serves both
    // oversized cases.
    const QString grande = "O valor %1 é grande demais para o campo 'QUANTIDADE_LINHAS', que comporta até 10 dígitos "
                           "antes da vírgula.";
    // A number past what a whole number holds is no value of the field at all.
    const QString invalido = "'%1' não é um valor válido para o campo 'QUANTIDADE_LINHAS'.";
    // The first number has 11 digits, one more than the column holds, and the second has 13; both
    // still fit a 64-bit integer. The third, with 25 digits, does not, and gets the other message.
    for (const auto& [typed, refusal] : {std::pair{"12345678901", grande}, std::pair{"9999999999999", grande},
                                         std::pair{"1234567890123456789012345", invalido}}) {
        SCOPED_TRACE(typed);
        Select(341);
        // Read before the edit, so that the last check compares with what this bank really had.
        const Variant antes = Stored(341, "QUANTIDADE_LINHAS");
        auto& detalhe = OpenEdit(F_Banco_Detalhe, lista.Q_Banco);
        user.ExpectError(refusal.arg(typed));
        user.TypeAndLeave(detalhe.DBE_QuantidadeLinhas, typed);
        // The focus stays on the refused field, so the user can correct the number at once.
        EXPECT_TRUE(detalhe.DBE_QuantidadeLinhas.Focused());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(detalhe);
        EXPECT_EQ(Stored(341, "QUANTIDADE_LINHAS"), antes);
    }
}
