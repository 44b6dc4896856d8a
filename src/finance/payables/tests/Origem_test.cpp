/*
 * Drives the payable-title editor as a user would and compares its controls, its grids and the
 * stored rows with what a given origin, payee, currency or payment should give. A test arranges
 * its rows with Sql, then opens the editor on the list's MainTable, through Altera for a stored
 * title or OpenNew for a new one. Messages and modal windows are announced with Expect or
 * ExpectModal before the action that raises them, because the action runs straight into the
 * dialog. An edit that changed something ends in the save question, and answering No leaves the
 * stored title as it was.
 */
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"

#include "testing/GridTexts.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

namespace {

// Kept in one place because one test expects this question three times, answered No once and Yes
// twice. The line break is part of the expected text.
const QString PerguntaNotas = "As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?";

// The list stays open for the whole test, and its MainTable is the dataset that the editor works
// on. A pending value can therefore be read from the list as well as from the editor's controls.
struct Origem : ScreenTest {
    TF_Titulo_Pagar& lista = Open(F_Titulo_Pagar);

    /// Title 61 as another screen opens it, with the list out of sight.
    TF_Titulo_Pagar_Detalhe& Altera(int chave = 61)
    {
        // A test may call this more than once, and the previous call left the list hidden, so it
        // has to be shown again before the user can search and pick a row in it.
        lista.Show();
        user.Check(lista.CheckBox3);
        user.Click(lista.B_Pesquisa);
        // The row is picked by key after the search has filled the grid. OpenEdit then takes
        // MainTable at that row, so opening before the pick would edit whichever title happened to
        // be current.
        user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", chave});
        lista.Hide();
        return OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
    }

    /// Title 61 pays note 1803 directly and note 1805 through one of that note's due dates.
    void ComNotas()
    {
        // This is the direct link. The column holds the note's key, 103, while the screens show
        // the note's number, 1803; likewise key 105 below is note 1805.
        Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 103 "
            "WHERE SEQUENCIAL_TITULO_PAGAR = 61");
        // This is the indirect link: the due date belongs to note 105 and names title 61 as its
        // payer. Of the 1.870 due, 800 is the part paid, and that part is what the notes grid
        // shows.
        Sql("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, DATA_VENCIMENTO, "
            "VALOR, VALOR_PAGO) VALUES (61, 105, TRUNC(SYSDATE), 1870, 800)");
    }

    // Sums up both kinds of link in one string, the direct note key and then the number of due
    // dates naming the title. After ComNotas it gives "103|1"; with both links gone it gives
    // "-|0".
    QString Links()
    {
        // TO_CHAR comes before NVL so that a dash can stand in for a missing numeric key. Without
        // the NVL a null would leave nothing before the bar.
        return Scalar("SELECT NVL(TO_CHAR(SEQUENCIAL_NOTA_ENTRADA), '-') || '|' || "
                      "(SELECT COUNT(*) FROM TALVO_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = 61) "
                      "FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 61")
            .AsString();
    }
};

} // namespace

TEST_F(Origem, TheNotesTabListsTheNotesPaidDirectlyAndThroughTheirDueDates)
{
    ComNotas();
    auto& detalhe = Altera();
    EXPECT_TRUE(detalhe.TabSheet6.TabVisible());
    EXPECT_EQ(ColumnTexts(detalhe.grdNotaEntrada, "NOTA_ENTRADA"), QStringList({"1803", "1805"}));
    // The second amount is the due date's VALOR_PAGO of 800, not its VALOR of 1.870. The first
    // belongs to the note linked directly, whose amounts ComNotas does not set.
    EXPECT_EQ(ColumnTexts(detalhe.grdNotaEntrada, "VALOR_PAGO"), QStringList({"3.180,00", "800,00"}));
    EXPECT_TRUE(detalhe.B_AnexosNotaEntrada.Enabled());
    user.Screenshot(detalhe, "TF_Titulo_Pagar_Detalhe_notas");
}

// Takes the question through its three outcomes in order: refused, accepted but then discarded,
// and accepted and saved. Only the last may touch the stored links.
TEST_F(Origem, LeavingTheNotesAsksAndTheLinksGoOnlyWithTheSave)
{
    ComNotas();
    auto& detalhe = Altera();
    user.Expect(PerguntaNotas, Answer::No);
    user.Pick(detalhe.RG_Origem, "Outras Despesas");
    // A refusal has to undo the click in both places. If the radio group went back to notes while
    // the dataset kept the new origin, a later save would store an origin the user had turned
    // down.
    EXPECT_EQ(detalhe.RG_Origem.Value(), "M");
    EXPECT_EQ(lista.MainTable["ORIGEM"].AsString(), "M");
    EXPECT_EQ(detalhe.grdNotaEntrada.RowCount(), 2);

    // Dropped and then discarded, the edit leaves the links stored.
    user.Expect(PerguntaNotas, Answer::Yes);
    user.Pick(detalhe.RG_Origem, "Outras Despesas");
    // Accepting empties the grid at once, and with no note left the attachments button has nothing
    // to work on. At this point the change exists in the edit alone.
    EXPECT_EQ(detalhe.grdNotaEntrada.RowCount(), 0);
    EXPECT_FALSE(detalhe.B_AnexosNotaEntrada.Enabled());
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Close(detalhe);
    // Reads the database rather than the screen: direct key 103 and one due date are still there,
    // so accepting the question deleted nothing by itself.
    EXPECT_EQ(Links(), "103|1");

    // Starts again from the stored title, which still has both notes, so the same question has to
    // come up once more.
    auto& outra = Altera();
    user.Expect(PerguntaNotas, Answer::Yes);
    user.Pick(outra.RG_Origem, "Outras Despesas");
    user.Click(outra.B_Grava);
    // Saving clears both links together: the title's own key is null, hence the dash, and no due
    // date names the title any more.
    EXPECT_EQ(Links(), "-|0");
    EXPECT_EQ(Scalar("SELECT ORIGEM FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 61").AsString(), "D");
}

TEST_F(Origem, WithoutNotesAnOriginAsksNothingAndShowsItsOwnControls)
{
    // The exchange contract is given to title 5 alone, so that the same choice of "Contratos" can
    // be compared with title 61, which shows the contract controls.
    Sql("INSERT INTO TALVO_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, SEQUENCIAL_TITULO_PAGAR, VALOR_CAMBIO) VALUES (1, 5, 5.1)");
    struct Caso {
        int chave;
        const char* origem;
        bool notas, contrato;
    };
    // Title 5 has an exchange contract, so picking "Contratos" shows no contract to choose.
    for (const Caso& caso :
         {Caso{61, "Previsões", false, false}, Caso{61, "Contratos", true, true}, Caso{5, "Contratos", true, false}}) {
        auto& detalhe = Altera(caso.chave);
        user.Pick(detalhe.RG_Origem, caso.origem);
        EXPECT_EQ(detalhe.TabSheet6.TabVisible(), caso.notas) << caso.chave << caso.origem;
        // The caption counts only while the label is visible; a hidden label is read as an empty
        // text. One comparison thus checks both that the label shows with the notes tab and that
        // it then reads "Emissão".
        EXPECT_EQ(detalhe.Label32.Visible() ? detalhe.Label32.Caption() : "", caso.notas ? "Emissão" : "");
        EXPECT_EQ(detalhe.DBEdit18.Visible(), caso.contrato) << caso.chave << caso.origem;
        EXPECT_EQ(detalhe.B_Contrato.Visible(), caso.contrato) << caso.chave << caso.origem;
        // Leaving the radio group by keyboard must land on the contract field when it is shown.
        // When it is hidden, the focus has to go elsewhere.
        user.Press(Qt::Key_Tab);
        EXPECT_EQ(detalhe.DBEdit18.Focused(), caso.contrato) << caso.chave << caso.origem;
        // Picking the origin changed the title, so closing asks. Discarding matters here because
        // title 61 serves two cases, and the second must start from its stored origin.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(detalhe);
    }
}

TEST_F(Origem, AClickOnTheOriginNeverUnlocksTheCompanyOfATitleBeingChanged)
{
    // The expectations are the same for both settings of the replication flag: the lock on the
    // company comes from the title already existing, not from the configuration.
    for (int replicacao : {0, 1}) {
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET UTILIZA_REPLICACAO_DADOS = %1").arg(replicacao));
        auto& detalhe = Altera();
        user.Pick(detalhe.RG_Origem, "Previsões");
        // The lock has three parts: the field is disabled, it is read-only, and its search button
        // is disabled. Checking one alone would miss a click that reopened another way in.
        EXPECT_FALSE(detalhe.DBEdit20.Enabled()) << replicacao;
        EXPECT_TRUE(detalhe.DBEdit20.ReadOnly()) << replicacao;
        EXPECT_FALSE(detalhe.b_Empresa.Enabled()) << replicacao;
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(detalhe);
    }
}

// Enters three payees one after another in the same editor. Each entry starts with the previous
// account on screen, which is what allows the last one to show that a refused code clears it.
TEST_F(Origem, APayeeTakesTheAccountThatTheSupplierRegisteredForIt)
{
    auto& detalhe = Altera();
    user.TypeAndLeave(detalhe.edtFavorecido, "403");
    EXPECT_EQ(detalhe.T_RazaoFavorecido.Text(), "Benedito Faria Toledo");
    EXPECT_EQ(detalhe.T_BancoFavorecido.Text(), "1-Banco do Brasil");
    EXPECT_EQ(detalhe.T_AgenciaFavorecido.Text(), "3150-7");
    EXPECT_EQ(detalhe.T_ContaFavorecido.Text(), "18822-4");
    // The label follows the kind of document the payee has: 403 is registered with a CPF of 11
    // digits, 401 below with a CNPJ of 14. DisplayText is compared so that the punctuation of each
    // format is covered too.
    EXPECT_EQ(detalhe.lblCNPJ.Caption(), "CPF");
    EXPECT_EQ(detalhe.edtCGCFavorecido.DisplayText(), "053.816.492-15");
    user.Screenshot(detalhe, "TF_Titulo_Pagar_Detalhe_favorecido");

    user.TypeAndLeave(detalhe.edtFavorecido, "401");
    EXPECT_EQ(detalhe.lblCNPJ.Caption(), "CNPJ");
    EXPECT_EQ(detalhe.edtCGCFavorecido.DisplayText(), "57.913.026/0001-48");

    // Supplier 301 is no payee of this supplier: nothing of the last account stays.
    user.Expect("Favorecido inválido, ou não ativo no Sistema!");
    user.TypeAndLeave(detalhe.edtFavorecido, "301");
    // The refused code keeps the focus in the field, so the user has to deal with it before moving
    // on.
    EXPECT_TRUE(detalhe.edtFavorecido.Focused());
    EXPECT_EQ(detalhe.T_RazaoFavorecido.Text(), "");
    EXPECT_EQ(detalhe.T_ContaFavorecido.Text(), "");
}

TEST_F(Origem, ThePayeeIsLookedUpOnlyForASupplierAndOnlyWithoutModalityRows)
{
    auto& nova = OpenNew(F_Titulo_Pagar_Detalhe, lista.MainTable);
    // Without a supplier there is no set of payees to choose from, so the button answers with a
    // message instead of the lookup.
    user.Expect("Informe o Fornecedor!");
    user.Click(nova.btnFavorecido);
    user.TypeAndLeave(nova.DBEdit2, "402");
    // Once supplier 402 is entered, the lookup offers that supplier's payees 403 and 401. Taking
    // 401 fills in the name checked below.
    ExpectLookupAmong({403, 401}, 401);
    user.Click(nova.btnFavorecido);
    EXPECT_EQ(nova.T_RazaoFavorecido.Text(), "Agropecuária Campo Sereno Ltda");
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Close(nova);

    // Title 1 is the case with modality rows. Both ways of choosing a payee, typing the code and
    // using the button, are closed for it.
    auto& comModalidade = Altera(1);
    EXPECT_FALSE(comModalidade.edtFavorecido.Enabled());
    EXPECT_FALSE(comModalidade.btnFavorecido.Enabled());
}

TEST_F(Origem, TheCurrencyRuleShowsTheQuotationAndTheForeignPanels)
{
    auto& detalhe = OpenNew(F_Titulo_Pagar_Detalhe, lista.MainTable);
    user.Expect("Moeda Inválida");
    // An empty currency is refused on leaving the field, and the focus stays there, just as for an
    // invalid payee.
    user.TypeAndLeave(detalhe.DBEdit4, "");
    EXPECT_TRUE(detalhe.DBEdit4.Focused());

    user.TypeAndLeave(detalhe.DBEdit4, "2");
    EXPECT_EQ(detalhe.T_Indice.Text(), "Dólar");
    EXPECT_TRUE(detalhe.pnlFechamentoCambio.Visible());
    EXPECT_TRUE(detalhe.pCotacao.Visible());
    EXPECT_TRUE(detalhe.pMoedaEstrangeira.Visible());
    EXPECT_EQ(detalhe.lbMoedaEstrangeira.Caption(), "US$");
    EXPECT_FALSE(detalhe.Label45.Visible()); // the first foreign currency has no day's quotation line

    user.TypeAndLeave(detalhe.DBEdit4, "3");
    EXPECT_TRUE(detalhe.Label45.Visible());
    // A missing quotation is shown as zero with three decimals after today's date, instead of
    // leaving the line blank.
    EXPECT_EQ(detalhe.DBText28.Text(), DateToStr(Today()) + " - 0,000"); // the euro has no quotation today

    // Going back to reais comes last on purpose: the panels have been shown by then, so the checks
    // prove that they are hidden again and not merely that they start hidden.
    user.TypeAndLeave(detalhe.DBEdit4, "1");
    EXPECT_FALSE(detalhe.pCotacao.Visible());
    EXPECT_FALSE(detalhe.pMoedaEstrangeira.Visible());
    EXPECT_FALSE(detalhe.Label45.Visible());
    EXPECT_FALSE(detalhe.pnlFechamentoCambio.Visible());
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Close(detalhe);
}

TEST_F(Origem, ThePaymentHistorySummaryFollowsTheCurrenciesPaid)
{
    // Title 61, in reais, is part paid by an invoice payment; title 5 gets a payment in dollars.
    auto& nacional = Altera();
    user.OpenTab(nacional.TabSheet3);
    EXPECT_EQ(nacional.lbMoedaNacional.Caption(), "Moeda Nacional (R$) ");
    EXPECT_FALSE(nacional.pMoedaEstrangeira.Visible());
    EXPECT_TRUE(nacional.LbEstrangeira1.Visible());
    EXPECT_EQ(nacional.LbEstrangeira1.Caption(), "Liquidado (US$) ");
    EXPECT_FALSE(nacional.LbEstrangeira2.Visible());
    // Title 61 is worth 2.800,00. With 1.000,00 paid, the other total reads 2.800,00 - 1.000,00 =
    // 1.800,00.
    EXPECT_EQ(nacional.DBText_Nacional.Text(), "1.000,00");
    EXPECT_EQ(nacional.DBText11.Text(), "1.800,00");
    user.Screenshot(nacional, "TF_Titulo_Pagar_Detalhe_historico");
    // Nothing was changed in this edit, so it closes without the save question and none is
    // announced.
    user.Close(nacional);

    // The title and its payment are both put in currency 2. The row must be changed before the
    // editor opens, since the panels are checked as they stand on opening.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_TITULO_PAGAR = 5");
    Sql("INSERT INTO TALVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, "
        "VALOR_LIQUIDO, MOEDA_PAGAMENTO) VALUES (900, 5, 100, 100, 2)");
    auto& dolar = Altera(5);
    user.OpenTab(dolar.TabSheet3);
    EXPECT_TRUE(dolar.pCotacao.Visible());
    EXPECT_TRUE(dolar.pMoedaEstrangeira.Visible());
    EXPECT_EQ(dolar.lbMoedaEstrangeira.Caption(), "US$ (US$) ");
    EXPECT_EQ(dolar.LbEstrangeira1.Caption(), "Liquidado (US$) ");
    // Gross and net are both 100 in the inserted payment, so this checks the amount shown without
    // telling which of the two it is.
    EXPECT_EQ(dolar.DBText27.Text(), "100,00");
    EXPECT_FALSE(dolar.LbEstrangeira2.Visible());
    user.Screenshot(dolar, "TF_Titulo_Pagar_Detalhe_historico_dolar");
}

TEST_F(Origem, TheConversionTabMarksTheTitlesOwnRow)
{
    // Conversion 7 turns two titles into one: 5 with 700 and 44 with 900 both go to title 61.
    Sql("INSERT INTO TALVO_FIN.CONVERSAO_TITULO_PAGAR (ID_CONVERSAO_TITULO_PAGAR, CODIGO_EMPRESA, DATA) "
        "VALUES (7, 1, TRUNC(SYSDATE) - 5)");
    Sql("INSERT INTO TALVO_FIN.ITEM_CONVERSAO_PAGAR (ID_ITEM_CONVERSAO_PAGAR, ID_CONVERSAO_TITULO_PAGAR, "
        "SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, VALOR) VALUES (1, 7, 5, 61, 700)");
    Sql("INSERT INTO TALVO_FIN.ITEM_CONVERSAO_PAGAR (ID_ITEM_CONVERSAO_PAGAR, ID_CONVERSAO_TITULO_PAGAR, "
        "SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, VALOR) VALUES (2, 7, 44, 61, 900)");
    auto& detalhe = Altera();
    ASSERT_TRUE(detalhe.tbs_Conversao.TabVisible());
    EXPECT_EQ(ColumnTexts(detalhe.dbg_Origem, "Chave"), QStringList({"5", "44"}));
    // Title 61 is the destination of both items yet is listed once, while the origin grid has a
    // row for each of the two titles.
    EXPECT_EQ(ColumnTexts(detalhe.dbg_Destino, "Chave"), QStringList({"61"}));
    const GridCell proprio = CellOf(detalhe.dbg_Destino, {"Chave", 61}, "Valor");
    EXPECT_EQ(proprio.color, Color::Navy);
    EXPECT_TRUE(proprio.bold);
    // The same cell as the grid draws it under its cursor, with the focus.
    GridCell selecionado = CellOf(detalhe.dbg_Destino, {"Chave", 61}, "Valor");
    // CellOf returned the cell already bold, so the flag is cleared before the draw handler is
    // called directly. If the handler set bold on a selected cell, it would show up here.
    selecionado.selected = true;
    selecionado.bold = false;
    detalhe.dbg_Destino.OnDrawCell(selecionado);
    EXPECT_FALSE(selecionado.bold);
    // Title 5 belongs to the same conversion but is not the title being edited, so its row keeps
    // the plain style.
    const GridCell outro = CellOf(detalhe.dbg_Origem, {"Chave", 5}, "Valor");
    EXPECT_EQ(outro.color, Color::Black);
    EXPECT_FALSE(outro.bold);
    EXPECT_EQ(detalhe.T_Conversao.Text(), "7");
}

TEST_F(Origem, AnAdvanceShowsWhatItCompensatedAndThePaidTitleShowsTheAdvance)
{
    // Advance 950 of 1.000,00 paid 300,00 of a note's due date and 200,00 of title 61.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, ORIGEM, DATA_EMISSAO, DATA_VENCIMENTO, "
        "DATA_VENCIMENTO_ORIGINAL, VALOR, CODIGO_INDICE, SITUACAO_APROVACAO) SELECT 950, 1, 1, 402, 1, 'AD-950', 'A', "
        "TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) - 20, TRUNC(SYSDATE) - 20, 1000, 1, 'N' FROM DUAL");
    // This cost line is booked to commitment 4201, unlike the line in the occurrence test further
    // down, which names no commitment.
    Sql("INSERT INTO TALVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, "
        "VALOR) VALUES (950, 950, 4201, 1000)");
    Sql("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, DATA_VENCIMENTO, "
        "VALOR, VALOR_PAGO) VALUES (950, 105, TRUNC(SYSDATE), 1870, 300)");
    Sql("INSERT INTO TALVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO_TIT_COM_ADIANT, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO) VALUES (1, 61, 950, 200)");
    auto& adiantamento = Altera(950);
    EXPECT_EQ(adiantamento.TabSheet6.Caption(), "Compensação");
    EXPECT_TRUE(adiantamento.p_Total.Visible());
    // Adds both uses of the advance: 300,00 on the due date and 200,00 on title 61 make 500,00.
    // Nothing was refunded, so the balance is 1.000,00 - 500,00 = 500,00.
    EXPECT_EQ(adiantamento.T_Compensado.Text(), "500,00");
    EXPECT_EQ(adiantamento.T_Ressarcido.Text(), "0,00");
    EXPECT_EQ(adiantamento.T_Saldo.Text(), "500,00");
    // The grid lists the title paid with the advance. The note's due date counts in the total
    // above but has no row here.
    EXPECT_EQ(ColumnTexts(adiantamento.grdTipoBaixa, "SEQUENCIAL_TITULO_PAGAR"), QStringList({"61"}));
    user.Screenshot(adiantamento, "TF_Titulo_Pagar_Detalhe_compensacao");
    user.Close(adiantamento);

    auto& pago = Altera(61);
    EXPECT_FALSE(pago.p_Total.Visible());
    ASSERT_TRUE(pago.tabTitulosAdiantamento.TabVisible());
    EXPECT_EQ(ColumnTexts(pago.grdTitulosAdiantamento, "NUMERO_TITULO"), QStringList({"AD-950"}));
    // Seen from title 61, the amount is the 200,00 taken from the advance, not the advance's full
    // 1.000,00.
    EXPECT_EQ(ColumnTexts(pago.grdTitulosAdiantamento, "VALOR_PAGO"), QStringList({"200,00"}));
}

// The company's advance occurrence on the title compensates what its notes' due dates left, whatever its cost line
// is booked to.
TEST_F(Origem, AnAdvanceClosedByItsOccurrenceIsCompensatedWithACostLineOfNoCommitment)
{
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, ORIGEM, DATA_EMISSAO, DATA_VENCIMENTO, "
        "DATA_VENCIMENTO_ORIGINAL, VALOR, CODIGO_INDICE, SITUACAO_APROVACAO) SELECT 952, 1, 1, 402, 1, 'AD-952', 'A', "
        "TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) - 20, TRUNC(SYSDATE) - 20, 1000, 1, 'N' FROM DUAL");
    Sql("INSERT INTO TALVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR) "
        "VALUES (952, 952, 1000)");
    Sql("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, DATA_VENCIMENTO, "
        "VALOR, VALOR_PAGO) VALUES (952, 105, TRUNC(SYSDATE), 1870, 300)");
    // The company's parameter and the history row below must name the same occurrence, 5. That
    // match is what makes the occurrence on title 952 count as the advance one.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET OCORRENCIA_ADIANTAMENTO = 5 WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO TALVO_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
        "SEQUENCIAL_TITULO_PAGAR, DATA) VALUES (952, 5, 952, TRUNC(SYSDATE))");
    auto& adiantamento = Altera(952);
    EXPECT_EQ(adiantamento.T_Compensado.Text(), "700,00"); // the occurrence's 1.000,00 less the due date's 300,00
    // The balance is the title's value less the compensated amount: 1.000,00 - 700,00 = 300,00.
    EXPECT_EQ(adiantamento.T_Saldo.Text(), "300,00");
    user.Close(adiantamento);
}

TEST_F(Origem, TheDueDatesOfANoteListEveryTitleThatPaysIt)
{
    ComNotas();
    // Title 44 points to note 105 by its own column, while title 61 reaches the same note through
    // the due date from ComNotas. The window has to find both.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 105 WHERE SEQUENCIAL_TITULO_PAGAR = 44");
    // Title 44 is paid by a cheque dated three days ahead: paid, though not yet settled today.
    Sql("INSERT INTO TALVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_EMPRESA, "
        "SEQUENCIAL_CONTA_CORRENTE, CODIGO_ESPECIE_MOVIMENTO, DATA, DOCUMENTO, VALOR, USUARIO, DATA_CRIACAO) "
        "VALUES (803, 1, 1, 'CHQ', TRUNC(SYSDATE) + 3, '5503', 200, 'FINANCEIRO', TRUNC(SYSDATE))");
    Sql("INSERT INTO TALVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (905, 44, 803, 200, 200)");
    auto& detalhe = Altera();
    user.PickRow(detalhe.grdNotaEntrada, {"NOTA_ENTRADA", 1805});
    // The function runs while the modal window is open, so it must close the window itself;
    // otherwise the menu choice further down would not come to an end.
    user.ExpectModal<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>([&](TF_Titulo_Pagar_Vencimentos_Notas_Entrada& v) {
        QStringList chaves = ColumnTexts(v.DBGrid1, "SEQUENCIAL_TITULO_PAGAR");
        // The row order is not under test, so the keys are sorted before the comparison.
        chaves.sort();
        EXPECT_EQ(chaves, QStringList({"44", "61"})); // by its own link and by a due date of the note
        EXPECT_EQ(CellOf(v.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 61}, "VALOR_LIQUIDADO").text, "1.000,00");
        // The whole 200,00 counts as paid although the bank movement is dated three days ahead.
        EXPECT_EQ(CellOf(v.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 44}, "VALOR_LIQUIDADO").text, "200,00");
        // The list shows each title's amounts and adds none of them up.
        for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            EXPECT_EQ(FooterText(v.DBGrid1, campo), "") << campo;
        user.Screenshot(v);
        user.Close(v);
    });
    user.Choose(detalhe.Vencimentos1);
}

TEST_F(Origem, AnAdvanceCountsAsRefundedWhatItsReceivableTitleReceived)
{
    // Advance 951 of 1.000,00, refunded by a receivable of 400,00 of which 150,00 came in.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, ORIGEM, DATA_EMISSAO, DATA_VENCIMENTO, "
        "DATA_VENCIMENTO_ORIGINAL, VALOR, CODIGO_INDICE, SITUACAO_APROVACAO) SELECT 951, 1, 1, 402, 1, 'AD-951', 'A', "
        "TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) - 20, TRUNC(SYSDATE) - 20, 1000, 1, 'N' FROM DUAL");
    Sql("INSERT INTO TALVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, "
        "VALOR) VALUES (951, 951, 4201, 1000)");
    Sql("INSERT INTO TALVO_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR, "
        "VALOR_ADIANTAMENTO) VALUES (1, 951, 1000)");
    // The receivable is for 400 but has received 150. The two amounts differ so that the test can
    // tell which one counts as refunded.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR, "
        "VALOR_RECEBIDO) VALUES (9510, 'RS-951', 1, 400, 150)");
    Sql("INSERT INTO TALVO_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_RECEBER) "
        "VALUES (1, 9510)");
    auto& adiantamento = Altera(951);
    EXPECT_EQ(adiantamento.T_Compensado.Text(), "0,00");
    EXPECT_EQ(adiantamento.T_Ressarcido.Text(), "150,00");
    // Nothing was compensated and 150,00 came back, so 1.000,00 - 0,00 - 150,00 leaves 850,00.
    EXPECT_EQ(adiantamento.T_Saldo.Text(), "850,00");
    user.Close(adiantamento);
}

TEST_F(Origem, TheSalesOrderShowsForATitleOffsetByAReceivableReceiptOfACompensationType)
{
    // The settlement type's code is 61, which is also the key of the title under test. The two
    // numbers are unrelated, so mind the column when reading the inserts below.
    Sql("INSERT INTO TALVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (61, 'Compensação', 'CD')");
    // Opens the title afresh on each call, so the panel reflects the rows stored by then, and
    // closes the editor so that the next call can start from the list.
    const auto painel = [&] {
        auto& detalhe = Altera();
        const bool visivel = detalhe.pnlOrdemVenda.Visible();
        user.Close(detalhe);
        return visivel;
    };
    // A payment of the title itself with that type is no compensation against a receivable.
    Sql("INSERT INTO TALVO_FIN.PAGAMENTO_FATURA (SEQUENCIAL_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR, "
        "CODIGO_TIPO_BAIXA) VALUES (6101, 61, TRUNC(SYSDATE), 100, 61)");
    EXPECT_FALSE(painel());

    // Transaction 6102 settles title 61 against receivable 9610, whose receipt it booked as a cash settlement.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR) "
        "VALUES (9610, 'RC-61', 1, 300)");
    Sql("INSERT INTO TALVO_FIN.TRANSACAO_RECEBER_PAGAR (ID_TRANSACAO_LIQUIDACAO) VALUES (6102)");
    Sql("INSERT INTO TALVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_LIQUIDACAO, SEQUENCIAL_TITULO_PAGAR) "
        "VALUES (6102, 61)");
    // The transaction is the joint between both sides: one row ties 6102 to title 61, this one
    // ties it to receipt 6103, and the receipt carries the receivable and the settlement type.
    Sql("INSERT INTO TALVO_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO_LIQUIDACAO, SEQUENCIAL_RECEBIMENTO_FATURA) "
        "VALUES (6102, 6103)");
    Sql("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (6103, 9610, 2, 300, 300, TRUNC(SYSDATE))");
    EXPECT_FALSE(painel());

    // Nothing but the receipt's type changes between the two calls, so the panel appearing is due
    // to the compensation type alone.
    Sql("UPDATE TALVO_FIN.RECEBIMENTO_FATURA SET CODIGO_TIPO_BAIXA = 61 WHERE SEQUENCIAL_RECEBIMENTO_FATURA = 6103");
    EXPECT_TRUE(painel());

    // The same compensation settled another payable title.
    Sql("UPDATE TALVO_FIN.TRANSACAO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = 62");
    EXPECT_FALSE(painel());
}

TEST_F(Origem, ANotesFilesAndThoseOfItsTitlesAreListedAndOpenedUnderTheirBareName)
{
    ComNotas();
    // The stored name includes a folder path. The file is expected in the temporary folder as
    // plain "danfe 1803.pdf", so the path has to be cut off.
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, "
        "NOME_ARQUIVO, ARQUIVO) VALUES (1, 103, 'DANFE do fornecedor', 'C:\\\\Notas\\\\danfe 1803.pdf', :A)",
        {{"A", QByteArray("%PDF-nota")}});
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
        "NOME_ARQUIVO, ARQUIVO) VALUES (1, 61, 'Boleto', 'boleto.pdf', :A)",
        {{"A", QByteArray("%PDF-boleto")}});
    // Declared before the object that holds its address, so it is destroyed after it.
    RecordingDesktop desktop;
    const Temporarily troca{Desktop::Current, &desktop};
    auto& detalhe = Altera();

    using Anexos = TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;
    user.ExpectModal<Anexos>([&](Anexos& anexos) {
        // The selected note is 1803: its own file comes first, then the file of the title that
        // pays it, labelled with the title's number.
        EXPECT_EQ(ColumnTexts(anexos.cxGridAnexos, "ORIGEM"), QStringList({"Nota Entrada", "Título - 7410-1/1"}));
        EXPECT_EQ(ColumnTexts(anexos.cxGridAnexos, "DESCRICAO"), QStringList({"DANFE do fornecedor", "Boleto"}));
        user.ClickCell(anexos.cxGridAnexos, 0, "NOME_ARQUIVO");
        user.ClickCell(anexos.cxGridAnexos, 1, "NOME_ARQUIVO");
        user.Screenshot(anexos);
        user.Click(anexos.B_Sair);
    });
    user.Click(detalhe.B_AnexosNotaEntrada);
    // Stops the test if the files were not opened as listed, because the next lines index into
    // this list.
    ASSERT_EQ(desktop.abertos, (QStringList{TempFolder() + "danfe 1803.pdf", TempFolder() + "boleto.pdf"}));
    // The content must equal the stored bytes, which shows that the file was written from the
    // database and not just named.
    EXPECT_EQ(ReadFile(desktop.abertos[0]), "%PDF-nota");
    EXPECT_EQ(ReadFile(desktop.abertos[1]), "%PDF-boleto");

    // The note paid through one of its due dates brings the title's files, and none of its own.
    user.PickRow(detalhe.grdNotaEntrada, {"NOTA_ENTRADA", "1805"});
    user.ExpectModal<Anexos>([&](Anexos& anexos) {
        EXPECT_EQ(ColumnTexts(anexos.cxGridAnexos, "ORIGEM"), QStringList({"Título - 7410-1/1"}));
        user.Click(anexos.B_Sair);
    });
    user.Click(detalhe.B_AnexosNotaEntrada);

    // A double click on a note edits the title's own attachment.
    user.ExpectModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& anexo) {
        EXPECT_EQ(anexo.MainTable["DESCRICAO"].AsString(), "Boleto");
        user.Click(anexo.B_Sair);
    });
    user.DoubleClickRow(detalhe.grdNotaEntrada, {"NOTA_ENTRADA", "1805"});

    // Note 1805 is still selected and has no files of its own, so deleting the title's leaves
    // nothing to list. The editor stayed open meanwhile, so the button has to look at the stored
    // rows again when clicked.
    Sql("DELETE FROM TALVO_FIN.TITULO_PAGAR_ANEXOS");
    user.Expect("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
    user.Click(detalhe.B_AnexosNotaEntrada);
}
