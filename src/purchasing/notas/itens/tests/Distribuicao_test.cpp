/*
 * Drives the item editor's distribution tab through a simulated user and checks the dialogs, the
 * locks and the lines stored in the database. Distribuicao sets the category and supplies the
 * shared steps: Digita fills a new item worth 50,00, NovaLinha works the line dialog,
 * GravaIncompleto saves against the expected warning and Linhas reads the table back.
 * DespesasViagem builds on it with a carrier's note whose trip expenses are turned into lines.
 * Messages and modal handlers are registered before the click or key that raises them, so the
 * order of statements within a test matters.
 */
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "purchasing/notas/itens/tests/Itens.h"
#include "testing/Teclado.h"

namespace {

using Linha = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
using Despesas = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;

/// An item of material 901 worth 50,00 (ten at 5,00), bought from another state, on its distribution tab. The
/// purchases category distributes each item, so the tab is there from the start and the item's lines must add up.
struct Distribuicao : Itens {
    /// Supplier 401 is of another state.
    QString cfop = "2101";

    void SetUp() override
    {
        Itens::SetUp();
        Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1 "
            "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    }
    // aba says whether the typed material should turn the editor to the distribution tab; false is
    // for a category that does not distribute each item, where the tab is hidden and must not be
    // opened. The base's Digita is called by its qualified name because this one hides it.
    void Digita(Item& item, bool aba = true)
    {
        Tributa(item, "12", cfop);
        Itens::Digita(item, "10", "5,00");
        // The material of a new item that is distributed turns to the distribution.
        EXPECT_EQ(item.Distribuicao.TabSheet2.IsCurrent(), aba);
        if (aba)
            user.OpenTab(item.Distribuicao.TabSheet2);
    }
    /// Saves an item whose lines do not add up to its 50,00: the save warns and goes on.
    void GravaIncompleto(Item& item, const QString& distribuido)
    {
        // distribuido is the sum of the lines as the message prints it, 0,00 with none. The
        // expectation must stand before the click that raises the message.
        user.Expect("O total do rateio custo ( " + distribuido + " ) não confere com o \r\nvalor da nota ( 50,00 ) !");
        user.Click(item.B_Grava);
    }
    /// A line typed in its dialog: value, account and cost object, saved.
    void NovaLinha(Item& item, const QString& valor, const QString& mensagem = {})
    {
        // The handler is only registered here and runs inside the click at the end, while the
        // dialog is open. An empty valor keeps the amount the dialog proposes; a mensagem means
        // that the save must be refused.
        user.ExpectModal<Linha>([&](Linha& linha) {
            if (!valor.isEmpty())
                user.TypeAndLeave(linha.DBEdit3, valor);
            user.TypeAndLeave(linha.DBEdit2, "4201");
            user.TypeAndLeave(linha.DBEdit1, "1");
            if (mensagem.isEmpty()) {
                user.Click(linha.B_Grava);
                return;
            }
            user.Expect(mensagem);
            user.Click(linha.B_Grava);
            EXPECT_TRUE(linha.Visible());
            // The refused line is still unsaved, so closing asks; answering No leaves the line
            // unwritten and the balance as it was.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(linha);
        });
        user.Click(item.Distribuicao.b_add_obj_custo_empenho);
    }
    // Each row reads account, cost object and value, in the order of the lines' keys. Oracle joins
    // a null as an empty text, so a line without a cost object shows two spaces, and a number
    // drops its trailing zeros: 50,00 reads 50.
    static QStringList Linhas()
    {
        QStringList linhas;
        for (const Variant& linha : SelectColumn("SELECT CODIGO_EMPENHO || ' ' || CODIGO_OBJETO_CUSTO || ' ' || VALOR "
                                                 "FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE "
                                                 "SEQUENCIAL_NOTA_ENTRADA = 101 ORDER BY ID_OBJETO_CUSTO_ITEM_ENTRADA"))
            linhas << linha.AsString();
        return linhas;
    }
};

TEST_F(Distribuicao, TheDirectApplicationOfAMaterialStaysWhileItHasLinesAndItsTabGoesWithIt)
{
    // A category that does not distribute each item shows the tab only to an item applied directly.
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 0");
    Sql("UPDATE TALVO_MAT.MATERIAL SET TIPO_MATERIAL = 'M' WHERE CODIGO_MATERIAL = 901");
    NovoItem([&](Item& item) {
        EXPECT_FALSE(item.Distribuicao.TabSheet2.TabVisible());
        Digita(item, false);
        EXPECT_FALSE(item.Distribuicao.TabSheet2.TabVisible());
        // Direct application is what brings up the tab and the memo here, as the category's own
        // flag is off.
        user.Check(item.cbTipoAplicacao);
        EXPECT_EQ(item.MainTable["APLICACAO_DIRETA"].AsInteger(), 1);
        EXPECT_TRUE(item.Distribuicao.TabSheet2.TabVisible());
        EXPECT_TRUE(item.DBMemo1.Enabled());

        Sql("INSERT INTO TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR) VALUES (7901, 101, 901, 1, 1, 4201, "
            "20)");
        // The line was inserted directly into the table; Abre reloads the tab so that the check
        // box has it to reckon with.
        item.Distribuicao.Abre();
        user.Expect("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras "
                    "relacionadas !");
        user.Check(item.cbTipoAplicacao, false);
        EXPECT_EQ(item.MainTable["APLICACAO_DIRETA"].AsInteger(), 1);

        // Without lines, ending the direct application of a category without distribution hides the tab.
        Sql("DELETE FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = 7901");
        item.Distribuicao.Abre();
        user.Check(item.cbTipoAplicacao, false);
        EXPECT_EQ(item.MainTable["APLICACAO_DIRETA"].AsInteger(), 0);
        EXPECT_FALSE(item.Distribuicao.TabSheet2.TabVisible());
        EXPECT_FALSE(item.DBMemo1.Enabled());
        // Cancelled so that the close does not ask to save, which would be an unexpected message.
        item.MainTable->Cancel();
        user.Close(item);
    });
}

TEST_F(Distribuicao, ANoteOfOriginRShowsTheDistributionButItCannotBeChanged)
{
    // Note 103, of the purchases category, has item 1031; a note of origin R takes no new items, its own are looked
    // into.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ORIGEM = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 103});
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        EXPECT_FALSE(editor.Abas.b_add_item.Enabled());
        Reabre(editor, [&](Item& item) {
            EXPECT_TRUE(item.Distribuicao.TabSheet2.TabVisible());
            // The tab is visible yet disabled, so the lines can be seen but not changed; the lots
            // keep their modify button while adding is barred.
            EXPECT_FALSE(item.Distribuicao.TabSheet2.Enabled());
            EXPECT_FALSE(item.Lotes.b_AdicionaLote.Enabled());
            EXPECT_TRUE(item.Lotes.b_ModificaLote.Enabled());
            // The item's own code and values are closed with it.
            EXPECT_FALSE(item.pnlCodigo.Enabled());
            EXPECT_FALSE(item.pnlValores.Enabled());
            user.Screenshot(item, "item_nota_origem_r");
            item.MainTable->Cancel();
            user.Close(item);
        });
        user.Close(editor);
    });
    // The click that opens the editor comes last, since the modal handlers above must be in place
    // when it opens.
    user.Click(Lista().B_Altera);
}

TEST_F(Distribuicao, WithThePurchaseGridAStoredItemKeepsItsMaterialWhenItsDistributionOpens)
{
    // Note 103 holds item 1031, with no distribution line: only the purchase grid keeps its material field. A stored
    // item opened again holds its material read-only, so the material's search, whose choice it would not take, stays
    // off either way.
    for (const int grade : {1, 0}) {
        // Changed before the editor opens, and the item is reopened for each value, so that the
        // locks are built afresh under 1 and then under 0.
        Sql("UPDATE TALVO.CONFIG_TALVO SET COMPRA_GRADE = :G", {{"G", grade}});
        user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 103});
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.OpenTab(editor.Abas.TabSheetItens);
            Reabre(editor, [&](Item& item) {
                EXPECT_EQ(item.DBEdit1.Enabled(), grade == 0) << grade;
                EXPECT_FALSE(item.b_fornecedor.Enabled()) << grade;
                // With the purchase grid on, the field is disabled and must not hold the focus;
                // with it off the condition is false and nothing is asked of the focus.
                EXPECT_FALSE(grade == 1 && item.DBEdit1.Focused());
                user.OpenTab(item.Distribuicao.TabSheet2);
                item.Distribuicao.Abre();
                // Repeated after Abre: an item without lines otherwise has its material field
                // free, and loading the empty tab must not undo the lock of the purchase grid.
                EXPECT_EQ(item.DBEdit1.Enabled(), grade == 0) << grade;
                EXPECT_FALSE(item.b_fornecedor.Enabled()) << grade;
                item.MainTable->Cancel();
                user.Close(item);
            });
            user.Close(editor);
        });
        user.Click(Lista().B_Altera);
    }
}

TEST_F(Distribuicao, AnItemLeftUnchangedAfterItsLinesWereDeletedIsCheckedOnClose)
{
    // Item 1031 of note 103, worth 3.180,00, is distributed whole; its line is deleted and the item closed unchanged.
    Sql("INSERT INTO TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR) SELECT 7902, 103, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, 1, 4201, 3180 FROM TALVO_MAT.ITEM_ENTRADA "
        "WHERE SEQUENCIAL_ITEM_ENTRADA = 1031");
    user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 103});
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        Reabre(editor, [&](Item& item) {
            user.OpenTab(item.Distribuicao.TabSheet2);
            user.Expect("Deseja excluir registro?", Answer::Yes);
            user.Click(item.Distribuicao.b_exc_obj_custo_empenho);
            // The row is gone as soon as the deletion is confirmed, before the item is saved,
            // which is why an unchanged item can still be out of balance.
            EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA "
                                  "WHERE SEQUENCIAL_NOTA_ENTRADA = 103")
                          .AsInteger(),
                      0);
            // Lines of 0,00 stand against 3.180,00: the mismatch is reported on leaving, and yet
            // the item closes.
            user.Expect("O total do rateio custo ( 0,00 ) não confere com o \r\nvalor da nota ( 3.180,00 ) !");
            user.Press(Qt::Key_Escape);
            EXPECT_FALSE(item.Visible());
        });
        user.Close(editor);
    });
    user.Click(Lista().B_Altera);
}

TEST_F(Distribuicao, AddProposesTheWholeBalanceAndThenNothingIsLeft)
{
    NovoItem([&](Item& item) {
        Digita(item);
        user.ExpectModal<Linha>([&](Linha& linha) {
            // With no lines the whole 50,00 is available, and it is both the proposed value and
            // the amount shown as left to distribute.
            EXPECT_EQ(linha.MainTable["VALOR"].AsCurrency(), Currency(50));
            EXPECT_EQ(linha.txtADistribuir.Text(), "50,00");
            user.TypeAndLeave(linha.DBEdit2, "4201");
            EXPECT_EQ(linha.txtEmpenho.Text(), "Fretes");
            user.TypeAndLeave(linha.DBEdit1, "1");
            user.Screenshot(linha, "DistribuicaoItem_linha");
            user.Click(linha.B_Grava);
        });
        user.Click(item.Distribuicao.b_add_obj_custo_empenho);
        // While lines exist the material stays.
        EXPECT_FALSE(item.DBEdit1.Enabled());
        // Each line is stored with the item's material code, so the material is locked from the
        // first line on and freed again when the last one is deleted.
        EXPECT_FALSE(item.b_fornecedor.Enabled());
        // 50 − 50 leaves 0, so the button gives this message instead of opening a dialog; no modal
        // is registered for it.
        user.Expect("Não há mais Saldo a ser Distribuído!!!");
        user.Click(item.Distribuicao.b_add_obj_custo_empenho);
        user.Screenshot(item, "DistribuicaoItem_aba");

        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Click(item.Distribuicao.b_exc_obj_custo_empenho);
        EXPECT_TRUE(item.DBEdit1.Enabled());
        EXPECT_TRUE(item.b_fornecedor.Enabled());
        GravaIncompleto(item, "0,00");
    });
    EXPECT_TRUE(Linhas().isEmpty());
}

// A new item is stored before its first line; stored so, it is the note's as a saved item is, its ICMS in the note's
// automatic taxes, also when the user then leaves it without saving it again.
TEST_F(Distribuicao, AnItemStoredForItsFirstLineIsInTheNotesTaxes)
{
    NovoItem([&](Item& item) {
        Digita(item);
        // The empty value takes the proposed 50,00, so Escape finds item and lines in balance and
        // no message is expected.
        NovaLinha(item, "");
        user.Press(Qt::Key_Escape);
        EXPECT_FALSE(item.Visible());
    });
    // The sum is 50 only if the item is counted exactly once: left out it would be missing here,
    // and entered twice it would give 100.
    EXPECT_DOUBLE_EQ(SelectValue("SELECT SUM(BASE_CALCULO) FROM TALVO_MAT.TRIBUTACAO_ENTRADA "
                                 "WHERE SEQUENCIAL_NOTA_ENTRADA = 101 AND CODIGO_TIPO_IMPOSTO = 1 AND ORIGEM = 'A'")
                         .AsFloat(),
                     50);
}

// Under the unified chart an account with a cost centre and a single cost object of its own gives the line that cost
// object, and keeps it: opening the line again leaves it locked.
TEST_F(Distribuicao, AnAccountsOnlyCostObjectStaysLockedWhenTheLineIsOpenedAgain)
{
    // Three settings make the case: the unified chart, a cost centre on account 3, and object 1 as
    // that account's only cost object.
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    Sql("UPDATE TALVO_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 1 WHERE CODIGO_CONTA_CONTABIL = 3");
    Sql("INSERT INTO TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (3, 1)");
    NovoItem([&](Item& item) {
        Digita(item);
        user.ExpectModal<Linha>([&](Linha& linha) {
            user.TypeAndLeave(linha.DBEdit2, "4201");
            // Typing the account alone fills the cost object; the field then goes read-only
            // because there is no other to choose.
            EXPECT_EQ(linha.MainTable["CODIGO_OBJETO_CUSTO"].AsInteger(), 1);
            EXPECT_TRUE(linha.DBEdit1.ReadOnly());
            user.Click(linha.B_Grava);
        });
        user.Click(item.Distribuicao.b_add_obj_custo_empenho);
        // The first modal handler was used by the add; this one serves the stored line, where the
        // lock must be worked out again although no account is typed.
        user.ExpectModal<Linha>([&](Linha& linha) {
            EXPECT_TRUE(linha.DBEdit1.ReadOnly());
            EXPECT_FALSE(linha.b_objeto_custo.Enabled());
            user.Close(linha);
        });
        user.Click(item.Distribuicao.b_modify_obj_custo_empenho);
        user.Click(item.B_Grava);
    });
    EXPECT_EQ(Linhas(), QStringList{"4201 1 50"});
}

TEST_F(Distribuicao, ALineMayTakeTheAvailableAmountToTheCentAndNoMore)
{
    NovoItem([&](Item& item) {
        Digita(item);
        // Against 50,00 a line of 50,01 is one cent over and is refused; 30,00 leaves 20,00, so
        // 20,01 fails and 20,00 fits. The refused lines must not count against the balance.
        NovaLinha(item, "50,01", "Valor maior que saldo a ser Distribuído!!!");
        NovaLinha(item, "30,00");
        NovaLinha(item, "20,01", "Valor maior que saldo a ser Distribuído!!!");
        NovaLinha(item, "20,00");
        user.Click(item.B_Grava);
    });
    EXPECT_EQ(Linhas(), (QStringList{"4201 1 30", "4201 1 20"}));
}

TEST_F(Distribuicao, TheAvailableAmountIsTakenInCentsWithTiesToTheEvenCent)
{
    NovoItem([&](Item& item) {
        Digita(item);
        // An IPI of 1,635 leaves 51,635, which is 51,64 in cents.
        user.TypeAndLeave(item.DBEdit15, "1,635");
        // Guards the premise: were the IPI rounded to cents, the available amount would no longer
        // be a tie. A failed ASSERT in a lambda leaves only the lambda.
        ASSERT_DOUBLE_EQ(item.MainTable["VALOR_IPI"].AsFloat(), 1.635);
        // 51,635 lies halfway between 63 and 64 cents, and 64 is even, so 51,64 is the most a line
        // may take and 51,65 is refused.
        NovaLinha(item, "51,65", "Valor maior que saldo a ser Distribuído!!!");
        NovaLinha(item, "51,64");
        // The line was written when its own dialog saved it, so cancelling the item's changes does
        // not remove it and Linhas still finds 51,64.
        item.MainTable->Cancel();
        user.Close(item);
    });
    EXPECT_EQ(Linhas(), QStringList{"4201 1 51,64"});
}

TEST_F(Distribuicao, TheLineLooksTheAccountUpByWordsOfItsDescription)
{
    NovoItem([&](Item& item) {
        Digita(item);
        user.ExpectModal<Linha>([&](Linha& linha) {
            ExpectLookup(4201, "Fre");
            user.Press(linha.DBEdit2, Qt::Key_F3);
            EXPECT_EQ(linha.MainTable["CODIGO_EMPENHO"].AsInteger(), 4201);
            EXPECT_EQ(linha.txtEmpenho.Text(), "Fretes");
            user.TypeAndLeave(linha.DBEdit1, "1");
            user.Click(linha.B_Grava);
        });
        user.Click(item.Distribuicao.b_add_obj_custo_empenho);
        user.Click(item.B_Grava);
    });
    EXPECT_EQ(Linhas(), QStringList{"4201 1 50"});
}

TEST_F(Distribuicao, TheItemMustBeInTheWarehouseThatTheReceptionStoredItIn)
{
    // The scale received the picanha of note 1801 into the branch's warehouse.
    Sql("INSERT INTO TALVO_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, "
        "CODIGO_ALMOXARIFADO, QUANTIDADE) VALUES (7351, 11, 1, 2, 10)");
    NovoItem([&](Item& item) {
        Digita(item);
        // The reception has the goods in warehouse 2 while the item is in warehouse 1. The date is
        // built from today because the sample note's date moves with the day of the run.
        user.Expect("O Almoxarifado: 1 - Produtos Acabados está Divergente do Almoxarifado 2 - Produtos Acabados MS "
                    "Informado nos Itens da Nota: 1801 Série: 1 Emitida Dia: " +
                    FormatDateTime("dd/mm/yyyy", Today() - 3) + " Por Favor, Verifique o Almoxarifado!");
        // No line dialog is expected: the message stops the add before one opens, so no line is
        // stored.
        user.Click(item.Distribuicao.b_add_obj_custo_empenho);
        GravaIncompleto(item, "0,00");
    });
    EXPECT_TRUE(Linhas().isEmpty());
}

TEST_F(Distribuicao, ANoteThatOthersReferenceTakesOnlyTheAccountsOfTheirDistribution)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    // Note 102 complements note 101, and 101's related note 103 booked freight to the plant's account only.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_COMPLEMENTO = 1801, SERIE_COMPLEMENTO = '1' "
        "WHERE SEQUENCIAL_NOTA_ENTRADA = 102");
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, "
        "NOTA_ENTRADA_RELACIONADA, TIPO) VALUES (7371, 101, 103, 'E')");
    // Note 103 has its cost only under 4101, which makes that the account the line may take; 4201,
    // accepted in the other tests, is refused.
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, "
        "CODIGO_CONTA_CONTABIL, VALOR, ORIGEM) VALUES (7371, 103, 4101, 2, 3180, 'M')");
    NovoItem([&](Item& item) {
        Digita(item);
        user.ExpectModal<Linha>([&](Linha& linha) {
            user.Expect("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                        "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!");
            user.TypeAndLeave(linha.DBEdit2, "4201");
            // The refused account keeps the focus in its field, so the next one can be typed at
            // once.
            EXPECT_TRUE(linha.DBEdit2.Focused());
            user.TypeAndLeave(linha.DBEdit2, "4101");
            user.Click(linha.B_Grava);
        });
        user.Click(item.Distribuicao.b_add_obj_custo_empenho);
        user.Click(item.B_Grava);
    });
    // Two spaces stand between account and value, as no cost object was given.
    EXPECT_EQ(Linhas(), QStringList{"4101  50"});
}

TEST_F(Distribuicao, TheApportionmentTableSplitsTheItemByItsPercentages)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    NovoItem([&](Item& item) {
        Digita(item);
        TDistribuicaoItem& d = item.Distribuicao;
        ASSERT_TRUE(d.Panel5.Visible());
        // The search answers with table 1; the lines come only when F9 applies it.
        ExpectLookup(1);
        user.Click(d.SpeedButton1);
        user.Expect("Deseja incluir a Distribuição Financeira com base na Tabela Fretes: comercial e administração?",
                    Answer::Yes);
        // The table is applied by its key, as by its button: the focus stays in the grid.
        user.Focus(d.cxGridDistribuicaoDBTableView1);
        user.Press(Qt::Key_F9);
        EXPECT_TRUE(d.cxGridDistribuicaoDBTableView1.Focused());
        // 33,33 + 16,67 is exactly 50,00: a cent lost in rounding the parts would make the save
        // below warn of a mismatch.
        EXPECT_EQ(ColumnTexts(d.cxGridDistribuicaoDBTableView1, "VALOR"), (QStringList{"33,33", "16,67"}));
        user.Click(item.B_Grava);
    });
    EXPECT_EQ(Linhas(), (QStringList{"4201 1 33,33", "4201 3 16,67"}));
}

TEST_F(Distribuicao, AMaintenanceOrderMustBeOneThatTheDeliveredOrdersWereBoughtFor)
{
    // The category asks for the plant's maintenance orders; the note delivered an order bought for order 7331.
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_OS_MNT_APLICACAO_DIRETA = 1, TIPO_OS_APLICACAO_DIRETA = 'M' "
        "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    Sql("INSERT INTO TALVO_MAN.ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO, DESCRICAO, DATA_ABERTURA) "
        "SELECT 7331, 'Troca dos rolamentos da esteira', TRUNC(SYSDATE) - 5 FROM DUAL UNION ALL "
        "SELECT 7332, 'Pintura da câmara fria', TRUNC(SYSDATE) - 2 FROM DUAL");
    Sql("INSERT INTO TALVO_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "CODIGO_EMPRESA, CODIGO_FORNECEDOR, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (7341, 2026, 7341, 1, 401, 2026, 7341)");
    Sql("INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, "
        "SEQUENCIAL_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE) VALUES (7341, 101, 7341, 901, 10)");
    Sql("INSERT INTO TALVO_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2026, 7341)");
    // This closes the chain from the note: delivered order 7341, its purchase process 7341 of
    // 2026, and that process's request, made for service order 7331. Order 7332 has no such
    // request.
    Sql("INSERT INTO TALVO_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO, "
        "SEQUENCIAL_ORDEM_SERVICO) VALUES (7341, 2026, 7341, 7331)");
    NovoItem([&](Item& item) {
        Digita(item);
        user.ExpectModal<Linha>([&](Linha& linha) {
            ASSERT_TRUE(linha.grpManutencaoIndustrial.Visible());
            EXPECT_EQ(linha.MainTable["NUM_OS_MANUTENCAO_INDUSTRIAL"].AsInteger(), 7331);
            EXPECT_EQ(linha.txtOrdemIndustrial.Text(), "Troca dos rolamentos da esteira");
            EXPECT_EQ(linha.MainTable["QUANTIDADE_OS_MANUTENCAO"].AsFloat(), 10);
            user.TypeAndLeave(linha.DBEdit2, "4201");
            user.TypeAndLeave(linha.DBEdit1, "1");
            // Order 7332 exists but nothing was bought for it, so the save is refused with its own
            // message and the dialog stays open for the next try.
            user.TypeAndLeave(linha.DBEditNROS, "7332");
            user.Screenshot(linha, "DistribuicaoItem_ordem");
            user.Expect("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira "
                        "do item que esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!");
            user.Click(linha.B_Grava);
            // An order that does not exist is cleared without a word, and then it is missing.
            user.TypeAndLeave(linha.DBEditNROS, "9999");
            EXPECT_TRUE(linha.MainTable["NUM_OS_MANUTENCAO_INDUSTRIAL"].IsNull());
            user.Expect("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira "
                        "do item!");
            user.Click(linha.B_Grava);
            user.TypeAndLeave(linha.DBEditNROS, "7331");
            user.Click(linha.B_Grava);
        });
        user.Click(item.Distribuicao.b_add_obj_custo_empenho);
        user.Click(item.B_Grava);
    });
    EXPECT_EQ(SelectValue("SELECT NUM_OS_MANUTENCAO_INDUSTRIAL FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA").AsInteger(),
              7331);
}

/// The note is carrier 301's, whose two trips left 100,00 and 50,25 of expenses.
struct DespesasViagem : Distribuicao {
    void SetUp() override
    {
        Distribuicao::SetUp();
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 301 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        // CFOP codes that begin with 1 are for purchases within the state, those with 2 for
        // purchases from another; this note's carrier takes the former. Digita reads the member
        // later, so setting it here is enough.
        cfop = "1101";
    }
    // Gives the line that an expense was charged to; null means that the expense is still free.
    static Variant LinhaDaDespesa(int despesa)
    {
        return SelectValue("SELECT ID_OBJETO_CUSTO_ITEM_ENTRADA FROM TALVO_FIS.CTE_VIAGEM_DESPESA WHERE "
                           "ID_CTE_VIAGEM_DESPESA = :D",
                           {{"D", despesa}});
    }
};

TEST_F(DespesasViagem, TheMarkedExpensesBecomeLinesAndLeaveTheList)
{
    NovoItem([&](Item& item) {
        Digita(item);
        user.ExpectModal<Despesas>([&](Despesas& despesas) {
            TDBGrid& grade = despesas.grdClientesDBBandedTableView1;
            EXPECT_EQ(ColumnTexts(grade, "DESPESA_VALOR"), (QStringList{"100,00", "50,25"}));
            // The label's starting text has more digits than the totals worked out after a mark,
            // so two forms of zero occur in this test.
            EXPECT_EQ(despesas.lblTotal.Caption(), "0.000.000.000,00");
            // The three marking buttons are reached by Tab and pressed by Space.
            Teclado teclado(user);
            // The order matters: inverting gives the full 150,25 only because the button before it
            // cleared the marks.
            const std::pair<TToolButton*, QString> marcas[] = {{&despesas.btnMarcarTodosImportar, "00.000.150,25"},
                                                               {&despesas.btnDesmarcarTodosImportar, "00.000.000,00"},
                                                               {&despesas.btnInverterTodosImportar, "00.000.150,25"}};
            for (const auto& [botao, total] : marcas) {
                teclado.TabAte(*botao);
                user.Press(Qt::Key_Space);
                EXPECT_EQ(despesas.lblTotal.Caption(), total) << botao->Caption().toStdString();
            }
            user.Screenshot(despesas, "DespesasViagem");
            user.Click(despesas.btnGravar);
        });
        user.Click(item.Distribuicao.btnDespesa);
        // The two lines add up to 150,25 on an item worth 50,00: expenses are taken whole, not
        // held to the available amount.
        EXPECT_EQ(ColumnTexts(item.Distribuicao.cxGridDistribuicaoDBTableView1, "VALOR"),
                  (QStringList{"100,00", "50,25"}));

        // A line from an expense keeps what the expense gave it; deleting it frees the expense.
        user.ExpectModal<Linha>([&](Linha& linha) {
            EXPECT_FALSE(linha.DBEdit3.Enabled());
            EXPECT_FALSE(linha.b_empenho.Enabled());
            user.Close(linha);
        });
        // The grid's menu keys, as its buttons.
        user.Focus(item.Distribuicao.cxGridDistribuicaoDBTableView1);
        // Alt+Enter opens the current line, whose handler is registered above, and Ctrl+Del
        // deletes it; that is the line of 100,00, as the list reopened below shows.
        user.Press(Qt::Key_Return, Qt::AltModifier);
        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Press(Qt::Key_Delete, Qt::ControlModifier);
        user.ExpectModal<Despesas>([&](Despesas& despesas) {
            EXPECT_EQ(ColumnTexts(despesas.grdClientesDBBandedTableView1, "DESPESA_VALOR"), QStringList{"100,00"});
            user.Close(despesas);
        });
        user.Click(item.Distribuicao.btnDespesa);
        GravaIncompleto(item, "50,25");
    });
    EXPECT_TRUE(LinhaDaDespesa(7321).IsNull());
    EXPECT_FALSE(LinhaDaDespesa(7322).IsNull());
    EXPECT_EQ(Linhas(), (QStringList{"4201 1 50,25"}));
}

TEST_F(DespesasViagem, TheSearchNarrowsTheListAndTheMarksGoOnlyToTheRowsShown)
{
    NovoItem([&](Item& item) {
        Digita(item);
        user.ExpectModal<Despesas>([&](Despesas& despesas) {
            TDBGrid& grade = despesas.grdClientesDBBandedTableView1;
            user.Pick(despesas.ComboCampo, "Viagem");
            // A number field takes numbers alone, also to be contained.
            for (const char* operador : {"Contendo", "="}) {
                // Both operators are tried with a word: each time the error appears and the two
                // rows stay listed. The text is emptied afterwards so that the next operator
                // starts from a blank search.
                user.Pick(despesas.ComboBox2, operador);
                user.ExpectError("Valor Inválido!");
                user.TypeAndLeave(despesas.edPesquisa, "sete");
                EXPECT_EQ(ColumnTexts(grade, "ID_CTE_VIAGEM").size(), 2);
                user.Type(despesas.edPesquisa, "");
            }
            user.Type(despesas.edPesquisa, "7312");
            // The search leaves trip 7312 alone, so marking all reaches only its 50,25 and not the
            // hidden 100,00.
            user.Click(despesas.btnLocalizar);
            EXPECT_EQ(ColumnTexts(grade, "ID_CTE_VIAGEM"), QStringList{"7312"});
            user.Click(despesas.btnMarcarTodosImportar);
            EXPECT_EQ(despesas.lblTotal.Caption(), "00.000.050,25");
            // The same search again keeps the marks.
            user.Click(despesas.btnLocalizar);
            EXPECT_EQ(despesas.lblTotal.Caption(), "00.000.050,25");
            user.Click(despesas.btnGravar);
        });
        user.Click(item.Distribuicao.btnDespesa);
        GravaIncompleto(item, "50,25");
    });
    EXPECT_TRUE(LinhaDaDespesa(7321).IsNull());
    EXPECT_FALSE(LinhaDaDespesa(7322).IsNull());
}

TEST_F(DespesasViagem, AnExpenseChargedMeanwhileRollsTheWholeSaveBack)
{
    NovoItem([&](Item& item) {
        Digita(item);
        user.ExpectModal<Despesas>([&](Despesas& despesas) {
            user.Click(despesas.btnMarcarTodosImportar);
            // Another user charges the second expense while the list is open.
            Sql("UPDATE TALVO_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = 999 "
                "WHERE ID_CTE_VIAGEM_DESPESA = 7322");
            // The charge above comes after the marks, so the open list still shows the expense as
            // free and it is the save that must notice.
            user.ExpectError("A despesa 7322 da viagem 7312 já foi distribuída por outro usuário. Nenhuma despesa foi "
                             "distribuída.");
            user.Click(despesas.btnGravar);
        });
        user.Click(item.Distribuicao.btnDespesa);
        EXPECT_TRUE(ColumnTexts(item.Distribuicao.cxGridDistribuicaoDBTableView1, "VALOR").isEmpty());
        GravaIncompleto(item, "0,00");
    });
    // Expense 7321 was still free and marked; it stays uncharged because the save is all or
    // nothing. The 999 written for the other user outlives the rollback.
    EXPECT_TRUE(LinhaDaDespesa(7321).IsNull());
    EXPECT_EQ(LinhaDaDespesa(7322).AsInteger(), 999);
    EXPECT_TRUE(Linhas().isEmpty());
}

} // namespace
