/*
 * Drives the incoming-note editor through simulated clicks and typing and checks, on screen and in
 * the database, how a note's value is split over accounts and cost objects. Each fixture first
 * shapes note 101 with SQL; a test then adds its own rows and settings and opens the editor on a
 * tab with a script that works on it. Messages, questions and modal dialogs are announced to
 * `user` before the action that raises them, so an expectation stands above its click. What a
 * script must leave behind is mostly read back with SQL once the editor is done. The last fixture
 * does the same for the equipment history of a note.
 */
#include "frame/dialogs/U_PesquisaGlobal.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/tests/EditorNaAba.h"

#include "testing/GridTexts.h"

namespace {

/// Note 101 (48.250,00 from supplier 401) as a paper note on its financial tab, with the cost system started a year
/// ago.
struct Distribuicao : EditorNaAba {
    void SetUp() override
    {
        // The base prepares its data first, so the updates below land on top of it.
        EditorNaAba::SetUp();
        // The key, the species and the document model change together: the editor demands an
        // access key for some models, so clearing the key alone could get the note refused on
        // save.
        ExecSQL(
            "UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ESPECIE = 'NF', ID_MODELO_DOCUMENTO_EFD = 1 "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        // Counted from the database's own day, so the start stays a year back whenever the tests
        // run. TRUNC drops the time of day. Tests that need another start overwrite this value
        // before they open the editor.
        ExecSQL("UPDATE TALVO.CONFIG_TALVO SET DATA_SISTEMA_CUSTO_NE = ADD_MONTHS(TRUNC(SYSDATE), -12)");
    }
    // Runs the script with the editor of note 101 open on TabSheetCusto. Rows and settings the
    // editor should find have to be written before this call.
    void NaAbaFinanceira(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& script)
    {
        NaAba(101, &TAbasView::TabSheetCusto, script);
    }
    /// A row typed in the line dialog: the account and the cost object, saved with "Grava".
    void Digita(TF_Nota_Entrada_Detalhe_Custo_Novo& linha, const QString& empenho, const QString& objeto)
    {
        // The account goes first because leaving its field can fill the ledger account and, in the
        // unified chart, the cost object too. Nothing is stored here: the caller goes on to click
        // B_Grava or to close the dialog.
        user.TypeAndLeave(linha.DBEdit2, empenho);
        user.TypeAndLeave(linha.DBEdit1, objeto);
    }
    // Puts a distribution row straight into the table, past the checks of the line dialog, always
    // for note 101 and with origin 'M'. Call it before the editor opens, so that the row is loaded
    // with the note.
    static void Linha(int id, int empenho, int objeto, double valor)
    {
        ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
                "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (:ID, 101, :EMPENHO, :OBJETO, :VALOR, 'M')",
                {{"ID", id}, {"EMPENHO", empenho}, {"OBJETO", objeto}, {"VALOR", valor}});
    }
    // SUM over no rows gives NULL and not 0, so IsNull() on the result tells that the note has no
    // distributed value, while a number is the total stored.
    static Variant Distribuido()
    {
        return SelectValue("SELECT SUM(VALOR) FROM TALVO_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }
};

// Follows the balance through a full cycle: 48.250,00 open, all of it distributed, then open again
// after the delete. The due-date button follows it, disabled at first and enabled once nothing is
// left.
TEST_F(Distribuicao, AddProposesTheBalanceAndRefusesOnceAllIsDistributed)
{
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_TRUE(editor.Abas.GrCusto.Visible());
        // Titles wait for the whole value to be distributed.
        EXPECT_FALSE(editor.Abas.b_add_vencimento.Enabled());
        // Queued for the click further down: the script runs inside that click, while the dialog
        // is open, and the click returns when the dialog has closed.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& linha) {
            // The proposed value is the whole note, as no row exists yet. The field and the "to
            // distribute" text are checked apart because one holds the number and the other its
            // formatted form.
            EXPECT_EQ(linha.MainTable["VALOR"].AsCurrency(), Currency(48250));
            EXPECT_EQ(linha.txtADistribuir.Text(), "48.250,00");
            Digita(linha, "4201", "1");
            EXPECT_EQ(linha.MainTable["CONTA"].AsInteger(), 4201);
            EXPECT_EQ(linha.DBText2.Text(), "Fretes");
            user.Screenshot(linha, "Distribuicao_linha");
            user.Click(linha.B_Grava);
        });
        user.Click(editor.Distribuicao.b_AdicionaCusto);
        EXPECT_EQ(FooterText(editor.Distribuicao.view_DistribuicaoCusto, "VALOR"), "48.250,00");
        EXPECT_TRUE(editor.Abas.b_add_vencimento.Enabled());
        user.Screenshot(editor, "Distribuicao_aba");

        // With a balance of zero the same button gives this message in place of the dialog, so no
        // modal is announced for the click.
        user.Expect("Não há mais Saldo a ser Distribuído!!!");
        user.Click(editor.Distribuicao.b_AdicionaCusto);

        // Deleting frees the value again.
        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Click(editor.Distribuicao.b_ExcluiCusto);
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& linha) {
            EXPECT_EQ(linha.MainTable["VALOR"].AsCurrency(), Currency(48250));
            // The proposed balance is the dialog's, not the user's: closing it asks nothing.
            user.Close(linha);
        });
        user.Click(editor.Distribuicao.b_AdicionaCusto);
    });
    // Covers both ends of the script: the delete reached the database, and the row proposed
    // afterwards was dropped when its dialog closed.
    EXPECT_TRUE(Distribuido().IsNull());
}

TEST_F(Distribuicao, OpeningTheFinancialTabSavesTheNoteAndOnlyANoteWithAnEntryDateIsCovered)
{
    // Starts on the items tab, since the save under test is set off by moving from there to the
    // financial tab.
    NaAba(101, &TAbasView::TabSheetItens, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.TypeAndLeave(editor.Totais.memoObservacoes, "Conferida na portaria");
        user.OpenTab(editor.Abas.TabSheetCusto);
        // Read from the table while the editor is still open, so the remark can only have come
        // from the save on the tab change.
        EXPECT_EQ(SelectValue("SELECT OBSERVACOES FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101")
                      .AsString(),
                  "Conferida na portaria");
        EXPECT_TRUE(editor.Abas.GrCusto.Visible());

        // Without its entry date the note is not yet the cost system's.
        editor.MainTable["DATA_ENTRADA"].Clear();
        // Going away and coming back makes the tab decide anew whether to show the distribution;
        // clearing the field alone is not what is tested.
        user.OpenTab(editor.Abas.TabSheetItens);
        user.OpenTab(editor.Abas.TabSheetCusto);
        EXPECT_FALSE(editor.Abas.GrCusto.Visible());
        // Drops the cleared date, so the editor does not end the script with a pending change.
        editor.MainTable->Cancel();
    });
}

TEST_F(Distribuicao, ANewNoteUnderTheCostSystemShowsTheDistributionAndWaitsForItsDueDates)
{
    // The cost system starts next month, yet a new note is distributed before it takes due dates. Opening the
    // financial tab saves the note, which is refused while it lacks its access key: the tab shows what the editor
    // prepared for it.
    ExecSQL("UPDATE TALVO.CONFIG_TALVO SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) + 30");
    Open(F_Nota_Entrada_Novo);
    // Opens a new note, looks at its financial tab and leaves without storing it. `custo` says
    // whether the cost system is expected to take the note: if so the distribution shows and due
    // dates are locked, if not the two are the other way round.
    const auto novo = [&](bool custo) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.TypeAndLeave(editor.Cabecalho.DBEdit28, "1");
            user.TypeAndLeave(editor.Cabecalho.DBEdit1, "401");
            // Has to be announced before the tab is opened, as the refused save happens during
            // that change of tab.
            user.Expect("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!");
            user.OpenTab(editor.Abas.TabSheetCusto);
            EXPECT_EQ(editor.Abas.GrCusto.Visible(), custo);
            EXPECT_EQ(editor.Abas.b_add_vencimento.Enabled(), !custo);
            // The grid of titles stays enabled in both cases; it is the actions on it that are
            // held back.
            EXPECT_TRUE(editor.Financeiro.view_Titulo_Pagar.Enabled());
            if (custo) {
                // Changing, deleting and the menu entry for adding are held back as well, so there
                // is no second way around the disabled add button.
                EXPECT_FALSE(editor.Abas.b_modifica_vencimento.Enabled());
                EXPECT_FALSE(editor.Abas.b_exclui_vencimento.Enabled());
                EXPECT_FALSE(editor.Financeiro.Adiciona2.Enabled());
                user.Screenshot(editor, "Distribuicao_nova_nota");
            }
            // The answer No discards the note, so the second run begins with a new note just like
            // the first.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(editor);
        });
        user.Click(F_Nota_Entrada_Novo->B_Novo);
    };
    // First with a start date 30 days ahead, which still covers a new note, then with no start
    // date at all, which switches the distribution off. The setting is changed between two
    // editors, not under an open one.
    novo(true);
    ExecSQL("UPDATE TALVO.CONFIG_TALVO SET DATA_SISTEMA_CUSTO_NE = NULL");
    novo(false);
}

TEST_F(Distribuicao, ATransferNoteOfNoValueDistributesTheIcmsItCredits)
{
    // With both totals at zero the value of the note offers nothing to distribute, so a balance
    // above zero has to come from the ICMS.
    ExecSQL(
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 0, VALOR_TOTAL = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    // The transfer flag sits on the category and not on the note.
    ExecSQL(
        "UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_TRANSFERENCIA_ICMS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    // Only the ICMS credited counts: not another tax, nor an ICMS line of taxation type 2.
    ExecSQL("INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, IMPOSTO_CREDITADO, ORIGEM) "
            "SELECT 9101, 101, 1, 1, 120, 'A' FROM DUAL UNION ALL SELECT 9102, 101, 1, 2, 30, 'A' FROM DUAL UNION ALL "
            "SELECT 9103, 101, 2, 1, 15, 'A' FROM DUAL");
    // Of the three lines just the first counts: 120 of tax 1 with taxation type 1. Adding the 30
    // of type 2 would give 150 and the 15 of tax 2 would bring it to 165. The balance query and
    // the method are both checked, as each yields the figure on its own.
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_EQ(editor.Q_Total_Custo["A_DISTRIBUIR"].AsCurrency(), Currency(120));
        EXPECT_EQ(editor.ValorNotaTransferenciaICMS(101), 120);
    });
}

TEST_F(Distribuicao, ARowStoresItsLedgerAccountAndMayExceedTheBalance)
{
    // A related note that references nothing narrows no account.
    ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, "
            "NOTA_ENTRADA_RELACIONADA, TIPO) VALUES (9101, 101, 102, 'E')");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The tab is shown and its data opened by hand so that the related note is loaded; the
        // question put to the editor next depends on it.
        editor.Abas.tsDocumentosRelacionados.SetTabVisible(true);
        editor.Relacionados.Abre();
        // Without a related note loaded, the look-up below would not be the case under test, so a
        // failure here leaves the script at once.
        ASSERT_TRUE(editor.PossuiDocumentosRelacionados());
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& linha) {
            // Typed over the proposed 48.250,00, to go beyond the balance on purpose.
            user.TypeAndLeave(linha.DBEdit4, "50000,00");
            // The look-up is answered with the account's number, 4101, while the row keeps the
            // account's internal code, 2. The two are different keys.
            ExpectLookup(4101);
            user.Click(linha.b_ContaContabil);
            EXPECT_EQ(linha.MainTable["CODIGO_CONTA_CONTABIL"].AsInteger(), 2);
            // The account code brings its own ledger account.
            Digita(linha, "4201", "3");
            user.Click(linha.B_Grava);
        });
        user.Click(editor.Distribuicao.b_AdicionaCusto);
        // 48.250,00 less the 50.000,00 typed leaves -1.750,00. The row is accepted, but a negative
        // balance is not a distributed note, so due dates stay closed just as with an open
        // remainder.
        EXPECT_EQ(editor.Q_Total_Custo["A_DISTRIBUIR"].AsCurrency(), Currency(-1750));
        EXPECT_FALSE(editor.Abas.b_add_vencimento.Enabled());
    });
    // Code 3 came with account 4201 and replaced the code 2 picked by hand earlier, so the account
    // typed last decides what is stored.
    EXPECT_EQ(SelectValue("SELECT CODIGO_CONTA_CONTABIL FROM TALVO_MAT.NOTA_ENTRADA_CUSTO WHERE "
                          "SEQUENCIAL_NOTA_ENTRADA = 101 AND CODIGO_OBJETO_CUSTO = 3")
                  .AsInteger(),
              3);
}

TEST_F(Distribuicao, ABudgetItemWithoutItsOwnAccountTakesTheOneThatItsLinkToTheCostObjectBooksTo)
{
    // Here the chart's numbers are not the budget items': the database books the freight of the administration to
    // the ledger account 42010.
    SqlScript(R"(
UPDATE TALVO_GER.EMPENHO SET CODIGO_CONTA_CONTABIL = NULL WHERE CODIGO_EMPENHO = 4201;
UPDATE TALVO_FIS.CONTA_CONTABIL SET CONTA = 42010 WHERE CODIGO_CONTA_CONTABIL = 3;
CREATE OR REPLACE FUNCTION TALVO_FIN.PROCURA_CONTA_EMPENHO(P_EMPENHO NUMBER, P_EMPRESA NUMBER, P_OBJETO NUMBER)
    RETURN NUMBER IS
BEGIN
    RETURN P_EMPENHO * 10;
END;
/
)");
    // The path under test: budget item 4201 has no account of its own, the database function
    // answers 4201 * 10 = 42010, and the ledger account with that number has the code 3.
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& linha) {
            Digita(linha, "4201", "3");
            // The field shows the account's number and the record holds its code. Both are checked
            // because here they differ from each other and from the budget item's number.
            EXPECT_EQ(linha.DBEdit3.Text(), "42010");
            EXPECT_EQ(linha.DBText3.Text(), "Fretes");
            EXPECT_EQ(linha.MainTable["CODIGO_CONTA_CONTABIL"].AsInteger(), 3);
            // The typed values make the record a changed one, so closing asks; No keeps the row
            // out of the table.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(linha);
        });
        user.Click(editor.Distribuicao.b_AdicionaCusto);
    });
}

TEST_F(Distribuicao, TheLookupsOfTheLineCanBeSearched)
{
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& linha) {
            // Account, cost object and ledger account are each searched by their description.
            for (TSpeedButton* botao : {&linha.b_empenho, &linha.b_ObjetoCusto, &linha.b_ContaContabil}) {
                // One expectation for each button, queued just before its click. The search must
                // start on the description with "contains", not on a code.
                user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
                    EXPECT_TRUE(lookup.P_Pesquisa.Visible());
                    EXPECT_EQ(lookup.CB_Campo.Text() + "/" + lookup.CB_Operador.Text(), "Descrição/Contendo");
                    // Cancelling leaves the row as it was, which is why closing the line dialog
                    // afterwards brings up no question.
                    user.Click(lookup.B_Cancela);
                });
                user.Click(*botao);
            }
            user.Close(linha);
        });
        user.Click(editor.Distribuicao.b_AdicionaCusto);
    });
}

TEST_F(Distribuicao, AStockNoteOfABranchOffersTheExpenseAccountThatItsHeadCompanySetsForTheItemsGroup)
{
    // The branch's note of a material whose group has its accounts set by the head company only.
    SqlScript(R"(
UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_NOTA_ENTRADA = 101;
UPDATE TALVO_MAT.MATERIAL SET CODIGO_FAMILIA = 1, CODIGO_GRUPO = 1 WHERE CODIGO_MATERIAL = 902;
INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,
                                   CODIGO_ALMOXARIFADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL)
VALUES (9101, 9101, 101, 902, 2, 100, 482.5, 48250);
INSERT INTO TALVO_MAT.GRUPO_CONTA_CONTABIL (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPRESA, CONTA_DESPESA_ESTOQUE)
VALUES (1, 1, 1, 3);
-- The database says that the note's items give its accounts.
CREATE OR REPLACE PACKAGE BODY TALVO_MAT.PKG_NOTA_ENTRADA AS
    FUNCTION VERIFICANOTAREFERENCIADA(P_SEQUENCIAL_NOTA_ENTRADA NUMBER) RETURN NUMBER IS
    BEGIN
        RETURN 2;
    END;
END;
/
)");
    // The note now belongs to company 2, so the list is opened beforehand and widened to all
    // companies for the note to be found in it.
    Open(F_Nota_Entrada_Novo);
    user.Pick(F_Nota_Entrada_Novo->Combo_Empresa, "<Todas>");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& linha) {
            // Account 4201 has the code 3, the one that GRUPO_CONTA_CONTABIL holds for company 1.
            // Company 2 has no row of its own in this set-up, so the offer has to come from the
            // head company. The item behind it carries the whole note: 100 units at 482,50 make
            // 48.250,00.
            ExpectLookupAmong({4201}, 4201);
            user.Click(linha.b_ContaContabil);
            EXPECT_EQ(linha.MainTable["CODIGO_CONTA_CONTABIL"].AsInteger(), 3);
            EXPECT_EQ(linha.DBText3.Text(), "Fretes");
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(linha);
        });
        user.Click(editor.Distribuicao.b_AdicionaCusto);
    });
}

TEST_F(Distribuicao, TheChecksBeforeARowIsStored)
{
    // One refused row: the account, the cost object, which may be left out, and the message that
    // the save must give.
    struct Caso {
        const char* empenho;
        const char* objeto;
        const char* mensagem;
    };
    // 4101 is booked to the plant only, 3101 is a revenue.
    const Caso casos[] = {
        {"4101", "3", "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"},
        {"3101", "", "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
    };
    // Each case gets a fresh editor and a fresh line dialog, so nothing set by the first one can
    // lead to the refusal of the second.
    for (const Caso& caso : casos)
        NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.ExpectModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& linha) {
                // The look-ups of the classic chart would refuse these first; the save checks them again.
                linha.MainTable["CODIGO_EMPENHO"] = QString(caso.empenho).toInt();
                // Looks at the first character: a case without a cost object leaves the field
                // null, whereas converting an empty text would put 0 in it.
                if (*caso.objeto)
                    linha.MainTable["CODIGO_OBJETO_CUSTO"] = QString(caso.objeto).toInt();
                user.Expect(caso.mensagem);
                user.Click(linha.B_Grava);
                // A refused save keeps the dialog open with its values, so the user can correct
                // them. The message is added to the failure text to tell the cases apart.
                EXPECT_TRUE(linha.Visible()) << caso.mensagem;
                user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
                user.Close(linha);
            });
            user.Click(editor.Distribuicao.b_AdicionaCusto);
        });
    // Neither the refused saves nor the answers No have left a row.
    EXPECT_TRUE(Distribuido().IsNull());
}

TEST_F(Distribuicao, InTheUnifiedChartTheAccountDecidesTheCostObject)
{
    // Set before the editor opens, because the labels and panels of the line dialog are checked
    // from its first moment.
    ExecSQL("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& linha) {
            EXPECT_EQ(linha.lbEmpenho.Caption(), "Conta Contábil");
            // The ledger account needs no panel of its own here: the account field already is one,
            // as its caption says.
            EXPECT_FALSE(linha.Panel1.Visible());
            // 5101 asks for a cost object and has only the administration's: it is filled and locked.
            user.TypeAndLeave(linha.DBEdit2, "5101");
            // The order of the accounts matters: 5101 fills in cost object 3 first, so that 4201
            // has a value to clear afterwards.
            EXPECT_EQ(linha.MainTable["CODIGO_OBJETO_CUSTO"].AsInteger(), 3);
            EXPECT_TRUE(linha.DBEdit1.ReadOnly());
            EXPECT_FALSE(linha.b_ObjetoCusto.Enabled());
            // 4201 takes none: the cost object goes and stays locked.
            user.TypeAndLeave(linha.DBEdit2, "4201");
            EXPECT_TRUE(linha.MainTable["CODIGO_OBJETO_CUSTO"].IsNull());
            EXPECT_TRUE(linha.DBEdit1.ReadOnly());
            // 3101 is a revenue: finance does not book it.
            user.Expect("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                        "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!");
            user.TypeAndLeave(linha.DBEdit2, "3101");
            // The refused account keeps the focus in its field. A valid one has to be typed before
            // the row can be saved.
            EXPECT_TRUE(linha.DBEdit2.Focused());
            user.TypeAndLeave(linha.DBEdit2, "4201");
            user.Click(linha.B_Grava);
        });
        user.Click(editor.Distribuicao.b_AdicionaCusto);
    });
    // The proposed value was left alone, so the single row holds the whole note.
    EXPECT_EQ(Distribuido().AsCurrency(), Currency(48250));
}

TEST_F(Distribuicao, WithApprovedTitlesTheRightIsCheckedOverEveryTitleOfTheNote)
{
    // Seeded directly, as the test needs a row to change and delete, not the way it was made.
    Linha(9101, 4201, 1, 48250);
    // Two titles of the note: the first, by due date, is approved.
    ExecSQL(
        "INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, CODIGO_FORNECEDOR, "
        "CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, ORIGEM, SITUACAO_APROVACAO, CODIGO_INDICE) "
        "SELECT 9101, '1801-1', 401, 1, 24125, TRUNC(SYSDATE) + 10, 101, 'M', 'A', 1 FROM DUAL UNION ALL "
        "SELECT 9102, '1801-2', 401, 1, 24125, TRUNC(SYSDATE) + 40, 101, 'M', NULL, 1 FROM DUAL");
    // The approval of payments is switched on and the user's right to alter an approved
    // distribution taken away; the refusal needs both the approved title and the missing right.
    ExecSQL("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    ExecSQL("UPDATE TALVO_RH.FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 0 WHERE USERNAME = 'ADMIN'");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Puts the cursor on the title that is not approved. A check of the current title alone
        // would let the change through, so the refusal shows that 9101 was looked at too.
        user.PickRow(editor.Financeiro.view_Titulo_Pagar, {"SEQUENCIAL_TITULO_PAGAR", 9102});
        user.Expect("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou "
                    "Vistados !");
        user.Click(editor.Distribuicao.b_ModificaCusto);
        user.Expect("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou "
                    "Vistados !");
        user.Click(editor.Distribuicao.b_ExcluiCusto);
        // The check goes over the titles and must put the cursor back: the user is still on 9102,
        // not on the approved title that stopped the change.
        EXPECT_EQ(editor.Q_Titulo_Pagar["SEQUENCIAL_TITULO_PAGAR"].AsInteger(), 9102);
    });
    EXPECT_EQ(Distribuido().AsCurrency(), Currency(48250));

    // Without the right to change the distribution at all, nothing else is asked.
    ExecSQL("UPDATE TALVO_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 0 WHERE USERNAME = 'ADMIN'");
    // The titles are still approved, yet one message is expected and not two: the general right is
    // asked before the one on approved titles.
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Expect("Usuário não possui permissão para alterar a Distribuição Financeira !");
        user.Click(editor.Distribuicao.b_ModificaCusto);
    });
}

TEST_F(Distribuicao, ARowFromTheItemsIsChangedThroughTheItem)
{
    // The row and the item's charge below agree in note, account, cost object and value, which
    // makes the row one that comes from the item.
    Linha(9101, 4201, 1, 48250);
    ExecSQL("INSERT INTO TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) "
            "VALUES (9101, 101, 901, 1, 4201, 1, 48250)");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Expect("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do "
                    "item. Por favor, altere a distribuição pelo item !");
        // Double-clicking a row is another way to change it and has to meet the same refusal. No
        // line dialog is announced, since the message comes in its place.
        user.DoubleClickRow(editor.Distribuicao.view_DistribuicaoCusto, {"ID_NOTA_ENTRADA_CUSTO", 9101});
    });
}

TEST_F(Distribuicao, ANoteThatIsOnlyLookedAtOffersNoDeleteOnAnyRowItMovesTo)
{
    // Two halves of 24.125,00, so the note is fully distributed and there is still a second row to
    // move to.
    Linha(9101, 4201, 1, 24125);
    Linha(9102, 4201, 1, 24125);
    ExecSQL("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, CODIGO_FORNECEDOR, "
            "CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, ORIGEM, CODIGO_INDICE) "
            "SELECT 9101, '1801-1', 401, 1, 24125, TRUNC(SYSDATE) + 10, 101, 'M', 1 FROM DUAL UNION ALL "
            "SELECT 9102, '1801-2', 401, 1, 24125, TRUNC(SYSDATE) + 40, 101, 'M', 1 FROM DUAL");
    // An ICMS line of the book and two other taxes typed by the user.
    ExecSQL("INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, IMPOSTO_CREDITADO, "
            "ORIGEM) SELECT 9901, 101, 2101, 1, 1, 50, 6, 'M' FROM DUAL UNION ALL "
            "SELECT 9902, 101, 2101, 40, 1, 50, 1, 'M' FROM DUAL UNION ALL "
            "SELECT 9903, 101, 2101, 40, 1, 60, 1, 'M' FROM DUAL");
    // The list is opened first and its boxes for closed, cancelled and denied notes are ticked, so
    // that the note can still be found under each status set below.
    Open(F_Nota_Entrada_Novo);
    for (TCheckBox* caixa :
         {&F_Nota_Entrada_Novo->CkbFechadas, &F_Nota_Entrada_Novo->CkbCanceladas, &F_Nota_Entrada_Novo->CkbDenegadas})
        user.Check(*caixa);

    // Closed, cancelled and denied: each row can be looked into, none added, changed or deleted.
    for (const char* situacao : {"F", "C", "R"}) {
        // Adds the status to every failure inside the loop, which otherwise would not tell which
        // of the three runs it came from.
        SCOPED_TRACE(situacao);
        // Written before the editor opens: the note is loaded with its status, and its buttons
        // follow from that.
        ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = :SITUACAO WHERE SEQUENCIAL_NOTA_ENTRADA = 101",
                {{"SITUACAO", situacao}});
        NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            EXPECT_FALSE(editor.Distribuicao.b_ExcluiCusto.Enabled());
            // Goes to the second title and back to the first, because moving to a row sets the
            // buttons again and could enable the delete. The change button stays enabled, as it is
            // also how a title is looked at.
            for (int titulo : {9102, 9101}) {
                user.PickRow(editor.Financeiro.view_Titulo_Pagar, {"SEQUENCIAL_TITULO_PAGAR", titulo});
                EXPECT_FALSE(editor.Abas.b_add_vencimento.Enabled());
                EXPECT_FALSE(editor.Abas.b_exclui_vencimento.Enabled());
                EXPECT_TRUE(editor.Abas.b_modifica_vencimento.Enabled());
            }
            // The line dialog still opens, but for reading: there is no saving and the account
            // cannot be typed over. Closing it therefore asks nothing.
            user.ExpectModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& linha) {
                EXPECT_FALSE(linha.B_Grava.Enabled());
                EXPECT_TRUE(linha.DBEdit2.ReadOnly());
                user.Close(linha);
            });
            user.Click(editor.Distribuicao.b_ModificaCusto);
            user.OpenTab(editor.Abas.TabSheetImpostos);
            // The tab has two delete buttons, one for the ICMS lines and one for the other taxes,
            // and both have to stay off.
            EXPECT_FALSE(editor.Abas.b_exclui_tributacao.Enabled());
            EXPECT_FALSE(editor.Impostos.b_del_tributacao.Enabled());
        });
    }

    // Open again, the same rows can be deleted.
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The counterpart of the loop: on an open note the delete is enabled on the second row of
        // each grid, so the checks above did not pass merely because the buttons are always off.
        user.PickRow(editor.Distribuicao.view_DistribuicaoCusto, {"ID_NOTA_ENTRADA_CUSTO", 9102});
        EXPECT_TRUE(editor.Distribuicao.b_ExcluiCusto.Enabled());
        user.PickRow(editor.Financeiro.view_Titulo_Pagar, {"SEQUENCIAL_TITULO_PAGAR", 9102});
        EXPECT_TRUE(editor.Abas.b_exclui_vencimento.Enabled());
        user.OpenTab(editor.Abas.TabSheetImpostos);
        user.PickRow(editor.Impostos.view_OutrosImpostos, {"SEQUENCIAL_TRIBUTACAO_ENTRADA", 9903});
        EXPECT_TRUE(editor.Impostos.b_del_tributacao.Enabled());
    });
}

TEST_F(Distribuicao, TheApportionmentTableSplitsWhatIsLeft)
{
    ExecSQL("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    // Already distributed, so the table has 48.250,00 - 250,00 = 48.000,00 to split and not the
    // whole note.
    Linha(9101, 4201, 1, 250);
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TDistribuicaoView& d = editor.Distribuicao;
        // The table stands in for the items' distribution on a note whose items tab is hidden.
        EXPECT_FALSE(d.pnDistribuicaoFinanceiraTopo.Visible());
        editor.Abas.TabSheetItens.SetTabVisible(false);
        // Lays the distribution out again; hiding the items tab has no effect on the panel until
        // this is called.
        editor.AbreDistribuicao(true);
        // The button and the label used below are on this panel, so the script stops here if it is
        // not shown.
        ASSERT_TRUE(d.pnDistribuicaoFinanceiraTopo.Visible());
        // Picks table 1, whose name then has to appear both in the label and in the question.
        ExpectLookup(1);
        user.Click(d.SpeedButton2);
        EXPECT_EQ(d.Label39.Caption(), "Fretes: comercial e administração");
        user.Expect("Deseja incluir a Distribuição Financeira com base na Tabela Fretes: comercial e administração?",
                    Answer::Yes);
        // By its key, as by its button: the focus stays in the grid.
        user.Focus(d.view_DistribuicaoCusto);
        user.Press(Qt::Key_F9);
        EXPECT_TRUE(d.view_DistribuicaoCusto.Focused());
        // The shares use up the remainder to the cent, with no rounding difference left that would
        // keep due dates closed.
        EXPECT_EQ(editor.Q_Total_Custo["A_DISTRIBUIR"].AsCurrency(), Currency(0));
    });
    // 48.000,00 left: two thirds to sales, the rest to administration.
    EXPECT_EQ(SelectValue("SELECT VALOR FROM TALVO_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 101 "
                          "AND ID_NOTA_ENTRADA_CUSTO <> 9101 AND CODIGO_OBJETO_CUSTO = 1")
                  .AsCurrency(),
              Currency(32000.02));
    // 32.000,02 + 15.999,98 = 48.000,00, so the cents that one share gains are missing from the
    // other. No row has to be left out here, as the seeded one is on cost object 1.
    EXPECT_EQ(SelectValue("SELECT VALOR FROM TALVO_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 101 "
                          "AND CODIGO_OBJETO_CUSTO = 3")
                  .AsCurrency(),
              Currency(15999.98));
}

TEST_F(Distribuicao, AFreightCategoryChosenOnANewNoteOffersTheApportionmentTable)
{
    Open(F_Nota_Entrada_Novo);
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The starting point: the panel is hidden until the category is typed, so its appearance
        // below is due to that category.
        EXPECT_FALSE(editor.Distribuicao.pnDistribuicaoFinanceiraTopo.Visible());
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "3");
        // As the financial tab lays the distribution out once the note is saved.
        editor.AbreDistribuicao(true);
        EXPECT_TRUE(editor.Distribuicao.pnDistribuicaoFinanceiraTopo.Visible());
        // The note is thrown away, so what it changed in the layout is all that could carry over
        // to the next one.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(F_Nota_Entrada_Novo->B_Novo);
    // The next note opened in the same editor is laid out by the chart alone.
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_FALSE(editor.Distribuicao.pnDistribuicaoFinanceiraTopo.Visible());
    });
}

TEST_F(Distribuicao, ATitleTakesTheAccountOfTheRequestBehindTheDeliveredOrder)
{
    // The first link of a chain from the note to an account. Note 101 points to order 2026/7361,
    // the order's item for material 901 is found by the same year and number, and the request
    // hangs on that item by its ID and names account 4201. If one link is missing, the title has
    // no request to take the account from.
    ExecSQL(
        "INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, "
        "ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE) VALUES (7361, 101, 2026, 7361, 901, 1)");
    ExecSQL("INSERT INTO TALVO_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR) VALUES (7361, 2026, 7361, 'OC-7361', 1, 401)");
    ExecSQL("INSERT INTO TALVO_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "CODIGO_MATERIAL, QUANTIDADE, ID_ITEM_COMPRA) VALUES (7361, 2026, 7361, 901, 1, 7361)");
    ExecSQL("INSERT INTO TALVO_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO) "
            "VALUES (7361, 7361, 4201)");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Supplier 401 books to 4101; the request was for freight.
        editor.Q_Empenho.Reopen({{"CODIGO_FORNECEDOR", 401}});
        // The account is filled in while the new title is being appended, so it can be read before
        // anything is typed or posted.
        editor.Q_Titulo_Pagar.Append();
        EXPECT_EQ(editor.Q_Titulo_Pagar["CODIGO_EMPENHO"].AsInteger(), 4201);
        // Discards the appended title, so the second one starts afresh and no title is stored by
        // the test.
        editor.Q_Titulo_Pagar.Cancel();
        // Without a request that names an account, the supplier's stays.
        ExecSQL("DELETE FROM TALVO_MAT.SOLICITACAO_COMPRA WHERE ID_SOLICITACAO_COMPRA = 7361");
        // A new append looks for the request again, so the deletion counts although the editor has
        // stayed open.
        editor.Q_Titulo_Pagar.Append();
        EXPECT_EQ(editor.Q_Titulo_Pagar["CODIGO_EMPENHO"].AsInteger(), 4101);
        editor.Q_Titulo_Pagar.Cancel();
    });
}

/// The equipment history of note 101, whose item 901 is charged to the truck.
struct HistoricoEquipamento : EditorNaAba {
    void SetUp() override
    {
        EditorNaAba::SetUp();
        // Makes 101 a paper note, so that a save in the editor does not depend on an access key.
        ExecSQL(
            "UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ESPECIE = 'NF', ID_MODELO_DOCUMENTO_EFD = 1 "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        ExecSQL("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1 "
                "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
        // The line that ties asset 7301 to the note. The history dialog accepts an asset on the
        // strength of such a charge, so without it 7301 would be refused as well.
        ExecSQL("INSERT INTO TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
                "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR, ID_BEM) "
                "VALUES (9101, 101, 901, 1, 4201, 100, 7301)");
        // Gives the asset a visible code equal to its ID, so the grid, which shows the code, and
        // the table, which stores the ID, can both be checked against 7301.
        ExecSQL("UPDATE TALVO_FIS.BEM SET CODIGO_BEM = 7301 WHERE ID_BEM = 7301");
    }
};

TEST_F(HistoricoEquipamento, OnlyAnAssetChargedOnTheNoteIsRecorded)
{
    NaAba(101, &TAbasView::TabSheetEquipamento, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo& linha) {
                // Raised when the field is left, so it is announced before the typing.
                user.Expect("Bem Inválido! Não existe lançamento para o mesmo nesta nota !");
                // The cold room is an asset, but none of the note's lines charges it.
                user.TypeAndLeave(linha.DBEdit4, "1");
                // The refused code holds the focus in its field, as a wrong account does in the
                // distribution.
                EXPECT_TRUE(linha.DBEdit4.Focused());
                // The look-up is expected to offer the charged asset, and choosing it replaces the
                // code that was refused.
                ExpectLookupAmong({7301}, 7301);
                user.Click(linha.b_equipamento);
                EXPECT_EQ(linha.DBText5.Text(), "CAVALO VOLVO FH 460 FRI4A21");
                // Typed without leaving the field, because the next text goes to whatever control
                // has the focus.
                user.Type(linha.DBMemo1, "Troca do turbo e revisão do sistema de arrefecimento do motor");
                // Tab is typed into the observation; Shift+Tab leaves it.
                user.Type("\tGarantia");
                EXPECT_TRUE(linha.DBMemo1.Focused());
                user.Screenshot(linha, "HistoricoEquipamento_linha");
                // A plain Tab is taken as text here, so the memo has to be left backwards before
                // the row is saved.
                user.Press(Qt::Key_Tab, Qt::ShiftModifier);
                EXPECT_FALSE(linha.DBMemo1.Focused());
                user.Click(linha.B_Grava);
            });
        user.Click(editor.Historico.b_AdicionaHistorico);
        // Exactly one row, so the refused code has left nothing behind in the grid.
        EXPECT_EQ(ColumnTexts(editor.Historico.view_HistoricoEquip, "CODIGO_BEM"), QStringList{"7301"});
        user.Screenshot(editor, "HistoricoEquipamento_aba");
    });
    // Read after the editor is done, from the table itself and not from the grid.
    const auto historico = CriaQuery(
        "SELECT ID_BEM, OBSERVACOES FROM TALVO_MAT.HISTORICO_NOTA_EQUIPAMENTO WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    EXPECT_EQ(historico["ID_BEM"].AsInteger(), 7301);
    // The Tab typed in the memo has to come back as a character between the two parts, neither
    // lost nor turned into a blank.
    EXPECT_EQ(historico["OBSERVACOES"].AsString(),
              "Troca do turbo e revisão do sistema de arrefecimento do motor\tGarantia");
}

} // namespace
