/*
 * Drives the closing and reopening of an incoming invoice through its editor and checks the
 * outcome in the database, in the editor's controls and in what reaches a peer. Where a test needs
 * special data it writes the rows with Sql, then opens the note through Altera, whose script runs
 * while the modal editor is up. Questions, errors and child dialogs are announced to user before
 * the click that raises them. Gravado reads the stored row and editor.MainTable the editor's copy.
 * The situations met are letters: A open, F closed, V with warnings, D with divergences, C
 * cancelled, R denied.
 */
#include "frame/dialogs/U_Texto.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Baixar.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "platform/net/Json.h"
#include "testing/GridTexts.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

namespace {

// Holds the steps the tests share. Lista and Altera can be called again within a test, while the
// texts gathered in vistas pile up until the test ends.
struct Fechamento : ScreenTest {
    // Opens the list on first use and hands back the same window afterwards, so one test can open
    // several notes in turn.
    TF_Nota_Entrada_Novo& Lista()
    {
        if (!F_Nota_Entrada_Novo)
            Open(F_Nota_Entrada_Novo);
        return *F_Nota_Entrada_Novo;
    }
    // Goes to the table by the note's key and not through the editor, so a value that is still
    // unsaved on the screen does not count as recorded.
    static Variant Gravado(int nota, const QString& coluna)
    {
        return BuscaCampo("TALVO_MAT.NOTA_ENTRADA", coluna, "SEQUENCIAL_NOTA_ENTRADA", nota);
    }
    /// Opens the editor on a note, which the list shows in any situation, and runs the script in it.
    void Altera(int nota, std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script)
    {
        // Closed, cancelled and denied notes have boxes of their own; they are checked before the
        // search so that PickRow can find, for instance, note 106, which starts out closed.
        for (TCheckBox* caixa : {&Lista().CkbFechadas, &Lista().CkbCanceladas, &Lista().CkbDenegadas})
            user.Check(*caixa);
        user.Click(Lista().btnLocaliza);
        user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
        // The script runs inside the click on B_Altera below. Nothing here closes the editor, so
        // each script has to end it: by Sai, by user.Close or, for the cancelled note, by the save
        // button.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(std::move(script));
        user.Click(Lista().B_Altera);
    }
    // Texts of the divergences shown so far, in the order of the dialog's rows. Nothing clears it,
    // so a test that compares it must count every earlier showing.
    QStringList vistas;
    // Announces a single showing of the divergence dialog, so it is called again before each click
    // that brings the dialog up. The dialog's rows are copied to vistas before it is closed.
    void EsperaDivergencias()
    {
        user.ExpectModal<TF_Consulta_Divergencia_Detalhe_Novo>([this](TF_Consulta_Divergencia_Detalhe_Novo& d) {
            for (const Variant& texto : ValoresDe(d.Q_Compra, "OCORRENCIA"))
                vistas << texto.AsString();
            user.Screenshot(d, "Fechamento_divergencias");
            user.Close(d);
        });
    }
    // Leaves the editor, answering the question that only a note in situation D raises. The letter
    // is read from the editor at the moment of leaving, so the helper fits whatever the script did
    // before. A test that expects another question, such as the one about unsaved changes,
    // announces it before calling this.
    void Sai(TF_Nota_Entrada_Detalhe_Novo& editor)
    {
        if (editor.MainTable["SITUACAO"].AsString() == "D")
            user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Close(editor);
    }
};

} // namespace

// Takes note 103 through a full round: the close stops at V, the write-off brings it to F, and the
// reopen returns it to A with the write-off's user and justification emptied.
TEST_F(Fechamento, WarningsAreShownWrittenOffWithAJustificationAndTheNoteReopens)
{
    Lista();
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_EQ(editor.b_conferir_nota.Caption(), "&Fechar Nota");
        EsperaDivergencias();
        user.Click(editor.b_conferir_nota);
        // The comparison covers the whole list, so a second divergence or another wording fails
        // too. A price difference alone is a warning, hence V and not D in the next check.
        EXPECT_EQ(vistas, QStringList{"Preço unitário do material 902 difere da ordem de compra 71."});
        EXPECT_EQ(Gravado(103, "SITUACAO"), "V");
        EXPECT_EQ(editor.MainTable["DESCRICAO_SITUACAO"].AsString(), "ADVERTÊNCIAS");
        EXPECT_EQ(editor.Sessao.EnviaWebHooks, "N") << "no push for a note that did not close";

        user.OpenTab(editor.Abas.TabSheetConferencia);
        EXPECT_EQ(editor.Q_Compra.RecordCount(), 1);
        user.Screenshot(editor, "Fechamento_conferencia");

        // An empty justification is refused; blanks are one.
        user.ExpectModal<TF_Consulta_Divergencia_Baixar>([&](TF_Consulta_Divergencia_Baixar& baixa) {
            // Both clicks on B_OK happen in one showing of the dialog: the first, with an empty
            // memo, is refused and must leave it open so that the second can go through with the
            // text.
            user.Expect("Justificativa inválida !");
            user.Click(baixa.B_OK);
            EXPECT_TRUE(baixa.Visible());
            user.Type(baixa.Memo1, "Preço acordado com o fornecedor.");
            user.Screenshot(baixa, "Fechamento_justificativa");
            user.Click(baixa.B_OK);
        });
        user.Click(editor.b_baixar);
        // Writing off the last divergence also closes the note; no further click on the close
        // button is needed.
        EXPECT_EQ(Gravado(103, "SITUACAO"), "F");
        EXPECT_EQ(editor.MainTable["DESCRICAO_SITUACAO"].AsString(), "FECHADA");
        EXPECT_EQ(Gravado(103, "USUARIO_BAIXA_DIVERGENCIA"), UsuarioBanco());
        // The time of day is dropped from the stored value, so the comparison is by date alone.
        EXPECT_EQ(Gravado(103, "DATA_BAIXA_DIVERGENCIA").AsDateTime().DateOnly(), Today());
        EXPECT_EQ(Gravado(103, "JUSTIFICATIVA_BAIXA_DIVERGEN"), "Preço acordado com o fornecedor.");
        EXPECT_EQ(editor.Sessao.Tipo_Operacao, "I");
        EXPECT_EQ(editor.b_conferir_nota.Caption(), "&Reabrir Nota");
        EXPECT_TRUE(editor.btnProtocolo.Enabled());
        // Locked means disabled or read-only. Either way of locking the field satisfies this
        // check.
        EXPECT_FALSE(editor.Totais.DBEdit7.Enabled() && !editor.Totais.DBEdit7.ReadOnly());

        // The same button closes and reopens, depending on the note's situation, which is why its
        // caption is checked before and after.
        user.Click(editor.b_conferir_nota);
        EXPECT_EQ(Gravado(103, "SITUACAO"), "A");
        EXPECT_EQ(editor.MainTable["DESCRICAO_SITUACAO"].AsString(), "Aberta");
        EXPECT_TRUE(Gravado(103, "USUARIO_BAIXA_DIVERGENCIA").IsNull());
        EXPECT_TRUE(Gravado(103, "JUSTIFICATIVA_BAIXA_DIVERGEN").IsNull());
        EXPECT_EQ(editor.b_conferir_nota.Caption(), "&Fechar Nota");
        EXPECT_EQ(editor.Sessao.Tipo_Operacao, "D");

        Sai(editor);
    });
}

// Covers the date check at the start of a close: with entry on the 10th and issue on the 11th the
// user gets a refusal, and the note stays as it was.
TEST_F(Fechamento, ANoteEnteredBeforeItWasIssuedDoesNotClose)
{
    Lista();
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET DATA_EMISSAO = DATA_ENTRADA + 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    // Kept from before the attempt, so the check below says that the refusal changes nothing,
    // whatever situation the note starts in.
    const Variant situacao = Gravado(103, "SITUACAO");
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Expect("Operação não realizada! Data Entrada não pode ser anterior a Data Emissão.");
        user.Click(editor.b_conferir_nota);
        EXPECT_EQ(Gravado(103, "SITUACAO"), situacao);
        EXPECT_EQ(editor.b_conferir_nota.Caption(), "&Fechar Nota");
        user.Close(editor);
    });
}

// Tries to close note 101 four times in one editor: with the key cancelled, with the key unknown,
// and twice with it authorised. Only the answer stored for the key changes between the attempts,
// so the different outcomes come from it.
TEST_F(Fechamento, AKeyTheAuthorityReportsCancelledRefusesTheCloseAndAnAuthorisedOneIsConfirmedOnce)
{
    // Turns on the check of the key's situation at the close, the source of both refusals below.
    Sql("UPDATE TALVO.CONFIG_TALVO SET VALIDA_SITUACAO_NE_FECHAMENTO = 1");
    Sql("UPDATE TALVO_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = 'CANCELADA' WHERE NNF = 1801");
    const QString chave = IncomingInvoiceKey(1801);
    // Counts the confirmation events of this key afresh on each call, so that a second
    // confirmation would show up as 2.
    const auto confirmacoes = [&] {
        return SelectValue("SELECT COUNT(*) FROM TALVO_NFE.HISTORICO_MANIFESTO WHERE EVENTO = 1 AND CHAVE_ACESSO = :C",
                           {{"C", chave}})
            .AsInteger();
    };
    Lista();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Expect("Nota de Entrada 1801, Chave de Acesso " + chave +
                    " não pode ser fechada, pois encontra-se com a situação na sefaz de: CANCELADA!");
        user.Click(editor.b_conferir_nota);
        EXPECT_EQ(Gravado(101, "SITUACAO"), "A");

        // A key the authority never reported: its whole text.
        Sql("DELETE FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE NNF = 1801");
        user.Expect("situação na sefaz de: Chave de acesso não localizada na base da SEFAZ!");
        user.Click(editor.b_conferir_nota);

        // This row carries the key but no NNF, while the statements above pick theirs by number.
        // The close can therefore find it only through CHAVE.
        Sql("INSERT INTO TALVO_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, "
            "SITUACAO_NFE) VALUES (9, 1, '" +
            chave + "', 'NFE', 'AUTORIZADA')");
        EsperaDivergencias();
        user.Click(editor.b_conferir_nota);
        // The confirmation is recorded although the note does not reach F: passing the authority's
        // check and closing without divergences are separate outcomes.
        EXPECT_EQ(confirmacoes(), 1);
        EXPECT_EQ(Gravado(101, "SITUACAO"), "D") << "the note has no items";
        // The second attempt passes the same check again and shows the divergences again, but must
        // not confirm a second time.
        EsperaDivergencias();
        user.Click(editor.b_conferir_nota);
        EXPECT_EQ(confirmacoes(), 1);
        Sai(editor);
    });
}

// Runs each refusal against closed note 106 and then shows that, with the obstacles lifted, the
// same click reopens it.
TEST_F(Fechamento, AReopenIsRefusedBeforeItTouchesLotsReceptionsOrTitles)
{
    // Gives the reception the note's number and an end date. A reopen that got as far as the
    // receptions before being refused would empty that date, which the loop checks after each
    // case.
    Sql("UPDATE TALVO_VEN.RECEPCAO_PRODUTO SET NUMERO_NOTA_ENTRADA = 1790, DATA_FIM_PROCESSO = SYSDATE - 1");
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, "
        "VALOR_TOTAL) VALUES (1061, 106, 901, 10, 25300)");
    // prepara is the statement that creates the obstacle, recusa the message the reopen must then
    // give.
    struct Caso {
        const char* prepara;
        const char* recusa;
    };
    // The obstacles pile up, since none is removed between rounds. In the second round the
    // approved title is still there, yet the message must be about the tax period; in the third
    // both remain and the inventory must answer. The order of the rows thus also fixes the order
    // of the checks: inventory, period, title. Changing it changes which message appears.
    const Caso casos[] = {
        {"INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, "
         "VALOR, SEQUENCIAL_NOTA_ENTRADA, SITUACAO_APROVACAO, ORIGEM) VALUES (981, 1, 401, '1790-1', 25300, 106, 'V', "
         "'M')",
         "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da "
         "aprovação para depois reabrir a nota!"},
        {"INSERT INTO TALVO_FIS.APURACAO_ICMS (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, "
         "DATA_FECHAMENTO) VALUES (1, 1, TRUNC(SYSDATE) - 60, TRUNC(SYSDATE), SYSDATE)",
         "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a "
         "apuração para prosseguir com a reabertura da Nota!"},
        {"BEGIN UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'N' "
         "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1; "
         "INSERT INTO TALVO_PCP.INVENTARIO (ID_INVENTARIO, CODIGO_ALMOXARIFADO, SITUACAO, DATA_FIM_CONTAGEM) "
         "VALUES (5, 1, 2, SYSDATE); INSERT INTO TALVO_PCP.INVENTARIO_PRODUTO VALUES (5, 1); END;",
         "Atenção! Não é possível Reabrir a Nota pois existe o Inventário 5 finalizado com data posterior a data de "
         "Entrada da Nota."},
    };
    // With approval at the close switched off, an approved title blocks the reopen. The end of the
    // test sets the same parameter to 1 and expects the opposite.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET APROVA_TITULO_FECHAMENTO_NOTA = 0, PERMITE_APROVACAO_CRIADOR = 0");
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    Lista();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.recusa);
        Sql(caso.prepara);
        Altera(106, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            EXPECT_EQ(editor.b_conferir_nota.Caption(), "&Reabrir Nota");
            user.Expect(caso.recusa);
            user.Click(editor.b_conferir_nota);
            user.Close(editor);
        });
        // The editor was closed after the refusal, so the stored situation is what remains of the
        // attempt.
        EXPECT_EQ(Gravado(106, "SITUACAO"), "F");
        EXPECT_FALSE(SelectValue("SELECT DATA_FIM_PROCESSO FROM TALVO_VEN.RECEPCAO_PRODUTO").IsNull());
    }

    // With the titles' approval taken at the close, the title no longer refuses.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET APROVA_TITULO_FECHAMENTO_NOTA = 1");
    // Only the period and the inventory are removed. The title stays in its table, so the reopen
    // that follows succeeds because of the parameter and not because the title is gone.
    Sql("DELETE FROM TALVO_FIS.APURACAO_ICMS");
    Sql("DELETE FROM TALVO_PCP.INVENTARIO");
    Altera(106, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Click(editor.b_conferir_nota);
        Sai(editor);
    });
    EXPECT_EQ(Gravado(106, "SITUACAO"), "A");
}

// Types a series after the reopen and expects the format of the note's model: with '000', a typed
// 2 becomes 002.
TEST_F(Fechamento, AReopenedNoteFormatsItsSeriesByItsOwnModel)
{
    // Closed paper note 1790, whose model now writes the series in three digits.
    Sql("UPDATE TALVO_FIS.MODELO_DOCUMENTO_EFD SET FORMATO_SERIE = '000' WHERE CODIGO = '01'");
    Lista();
    Altera(106, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Click(editor.b_conferir_nota);
        // The field is left as well as filled, because the formatted text is expected once the
        // user moves on.
        user.TypeAndLeave(editor.Cabecalho.DBEdit3, "2");
        EXPECT_EQ(editor.MainTable["SERIE"].AsString(), "002");
        // The typed series is still unsaved, so leaving raises this question. It has to be
        // announced before Sai, which only knows the one about divergences.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        Sai(editor);
    });
}

// Checks that the reopen looks for the reception by issuer too, and not just by the note's number
// and series, which different suppliers may share.
TEST_F(Fechamento, AReopenClearsOnlyTheReceptionOfTheNotesOwnIssuer)
{
    // Note 1790/1 of supplier 401 (entity 5401), and another supplier's note of the same number and series.
    Sql("UPDATE TALVO_VEN.RECEPCAO_PRODUTO SET NUMERO_NOTA_ENTRADA = 1790, DATA_FIM_PROCESSO = SYSDATE - 1, "
        "USUARIO_FIM_PROCESSO = 'BALANCA'");
    // Reception 12 agrees with the note in company, number and series and differs in the entity,
    // 5402 in place of 5401. A search without the issuer would clear it along with reception 11.
    Sql("INSERT INTO TALVO_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE, "
        "DATA_FIM_PROCESSO, USUARIO_FIM_PROCESSO) VALUES (12, 1, 1790, '1', 5402, SYSDATE - 1, 'BALANCA')");
    Lista();
    Altera(106, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Click(editor.b_conferir_nota);
        Sai(editor);
    });
    // Comes first because a refused reopen would also leave reception 12 untouched and make the
    // last check say nothing.
    EXPECT_EQ(Gravado(106, "SITUACAO"), "A");
    // Reads the user who ended the reception: null once the reopen has cleared it, BALANCA while
    // it stands as prepared.
    const auto fim = [](int recepcao) {
        return BuscaCampo("TALVO_VEN.RECEPCAO_PRODUTO", "USUARIO_FIM_PROCESSO", "ID_RECEPCAO_PRODUTO", recepcao);
    };
    EXPECT_TRUE(fim(11).IsNull());
    EXPECT_EQ(fim(12), "BALANCA");
}

// Saves a note in situation C and checks that the save runs no part of the close: the letter stays
// and no divergence is looked for.
TEST_F(Fechamento, SavingACancelledNoteOnlySavesIt)
{
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    // Emptied beforehand so that the count at the end is telling: any row found then was written
    // by the save.
    Sql("DELETE FROM TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    Lista();
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Click(editor.B_Grava); });
    EXPECT_EQ(Gravado(103, "SITUACAO"), "C");
    EXPECT_EQ(
        SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = 103"), 0);
}

// Calls the cost distribution check directly, first with an item of value 0 and then with one of
// 150. Neither has anything distributed, so only the second shows a difference.
TEST_F(Fechamento, AFreeItemDistributesNothingAndIsNotDivergent)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1");
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, VALOR_TOTAL, "
        "CODIGO_ALMOXARIFADO) VALUES (1, 101, 901, 0, 1)");
    Lista();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // With 0 to distribute and 0 distributed the check returns without a message, and no
        // question is announced for it.
        editor.verificaDivergenciaRateioItem();
        Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
            "VALOR_TOTAL, CODIGO_ALMOXARIFADO) VALUES (2, 101, 902, 150, 1)");
        // The second item was inserted straight into the table, so the editor's item query is run
        // again before the check can see it.
        editor.Q_Item_Entrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", 101}});
        // The message lists 902 alone; 901, the free item, is still on the note and must not be
        // named.
        user.Expect("Existem os itens (902) com divergência de rateio de custo. Necessário ajustar antes de adicionar "
                    "os títulos a pagar!");
        // After the message the check throws EAbort, so that the caller stops as well and does not
        // go on to the titles.
        EXPECT_THROW(editor.verificaDivergenciaRateioItem(), EAbort);
        user.Close(editor);
    });
}

// Reopens note 106 twice with a local peer on the other end. The peer first refuses and everything
// must stay closed; then it accepts and the note opens.
TEST_F(Fechamento, ReopeningANoteWithComposedItemsPushesItsDeletionAndARefusalKeepsTheNoteClosed)
{
    // Note 1790/1 brought product 2 (material 902), received as its part, product 1.
    HttpPeer peer;
    // Sends the integration's calls to the peer, which keeps each request for the checks below.
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + peer.Url() + "' WHERE ID_INTEGRACAO_API = 1");
    // Fills in the write-off data that a successful reopen empties, so that the refused attempt
    // can be seen to leave them alone.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_ENTIDADE_FORNECEDOR = 5401, USUARIO_BAIXA_DIVERGENCIA = 'GERENTE', "
        "DATA_BAIXA_DIVERGENCIA = TRUNC(SYSDATE) - 18, JUSTIFICATIVA_BAIXA_DIVERGEN = 'Conferida na balança.' "
        "WHERE SEQUENCIAL_NOTA_ENTRADA = 106");
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) VALUES (1061, 1061, 106, 902, 2, 25300)");
    // The item entered stock as its part, a finished product.
    Sql("INSERT INTO TALVO_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (4, '04', 'Acabado')");
    Sql("UPDATE TALVO_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 4 WHERE CODIGO_MATERIAL = 901");
    Sql("INSERT INTO TALVO_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_MATERIAL, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) "
        "VALUES (9011, 901, 1)");
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA_COMPOSTO (ID_ITEM_ENTRADA_COMPOSTO, SEQUENCIAL_ITEM_ENTRADA, "
        "SEQUENCIAL_ESTOQUE, QUANTIDADE, PESO) VALUES (1, 1061, 9011, 2, 20)");
    Sql("INSERT INTO TALVO_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_COMPONENTE, QUANTIDADE) VALUES (2, 1, 2)");
    Sql("UPDATE TALVO_VEN.RECEPCAO_PRODUTO SET NUMERO_NOTA_ENTRADA = 1790");
    Sql("INSERT INTO TALVO_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
        "SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, QUANTIDADE, PESO) VALUES (1, 11, 1, 1, 3, 20)");
    Lista();

    // The refusal lies in the status field of the JSON body. Its message, Estoque fechado, must
    // reach the user behind the editor's own prefix.
    peer.On("POST", "/api/reclassificacao", PeerReply{R"({"status":"ERRO","message":"Estoque fechado"})"});
    Altera(106, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectError("Erro ao comunicar com o WebHooks Estoque fechado");
        user.Click(editor.b_conferir_nota);
        // The stored note still has its situation and its write-off data, so a refusal by the peer
        // leaves no half-done reopen behind.
        EXPECT_EQ(Gravado(106, "SITUACAO"), "F");
        EXPECT_EQ(Gravado(106, "USUARIO_BAIXA_DIVERGENCIA"), "GERENTE");
        EXPECT_EQ(Gravado(106, "JUSTIFICATIVA_BAIXA_DIVERGEN"), "Conferida na balança.");
        user.Close(editor);
    });
    // One request for one attempt. The total must be 2 after the second, which shows that neither
    // is sent twice nor skipped.
    ASSERT_EQ(peer.Requests().size(), 1u);

    peer.On("POST", "/api/reclassificacao", PeerReply{R"({"status":"OK","message":"ok"})"});
    Altera(106, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Click(editor.b_conferir_nota);
        Sai(editor);
    });
    EXPECT_EQ(Gravado(106, "SITUACAO"), "A");
    // Stops the test if the count is wrong, since the last request is read next.
    ASSERT_EQ(peer.Requests().size(), 2u);
    const Json envio = Json::Parse(peer.Requests().back().Text());
    EXPECT_EQ(envio["operacao"].AsString(), "delete");
    // The document is NE followed by the note's sequential number, 106, and not its printed
    // number, 1790.
    EXPECT_EQ(envio["dados"]["documento"].AsString(), "NE106");
}

// Covers the write-off that has to be approved: an unlisted user is turned away, a listed one
// leaves a pending request, and the editor stays locked until the request is answered.
TEST_F(Fechamento, UnderTheWorkflowAListedUserAsksForApprovalAndTheNoteWaitsLocked)
{
    // This parameter makes the write-off a request for approval; the two statements after it limit
    // who may ask, and GERENTE is the user added to that list.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_MAT.PARAMETRO_MATERIAIS SET PERMITE_BAIXAR_DIVERGENCIA_NE = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO TALVO_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (CODIGO_EMPRESA, USUARIO) VALUES (1, 'GERENTE')");
    Lista();
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_TRUE(editor.Conferencia.pnlWorkflow.Visible());
        EXPECT_FALSE(editor.Conferencia.Panel36.Visible());
        EXPECT_TRUE(editor.Totais.DBEdit8.Enabled());
        user.OpenTab(editor.Abas.TabSheetConferencia);

        // The login comes up when b_baixar is clicked, so it is announced first. The unlisted user
        // must be stopped before a request is written, as the count of 0 confirms.
        ExpectLogin("consulta", "consulta");
        user.Expect("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, "
                    "aba Compras, sub-aba Usuários!");
        user.Click(editor.b_baixar);
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.APROVACAO_DIVERGENCIA_WORKFLOW"), 0);

        ExpectLogin("gerente", "gerente");
        user.ExpectModal<TF_Consulta_Divergencia_Baixar>([&](TF_Consulta_Divergencia_Baixar& baixa) {
            user.Type(baixa.Memo1, "Preço novo da tabela de março.");
            user.Click(baixa.B_OK);
        });
        user.Click(editor.b_baixar);
        // Joins both columns with a slash to compare them at once: P for pending, then the
        // justification.
        EXPECT_EQ(SelectValue("SELECT SITUACAO || '/' || JUSTIFICATIVA FROM TALVO_MAT.APROVACAO_DIVERGENCIA_WORKFLOW "
                              "WHERE SEQUENCIAL_NOTA_ENTRADA = 103"),
                  "P/Preço novo da tabela de março.");
        // Asking does not write anything off. In the first test the same button took the note to
        // F; here it stays at V until there is an answer.
        EXPECT_EQ(Gravado(103, "SITUACAO"), "V");
        EXPECT_EQ(editor.Conferencia.txtSituacaoWorkflow.Caption(), "Pendente");
        // Pending, the note takes nothing but reopening its divergences, a new note, a save or leaving.
        EXPECT_FALSE(editor.Totais.DBEdit8.Enabled());
        EXPECT_FALSE(editor.Abas.b_add_item.Enabled());
        EXPECT_FALSE(editor.FecharNota1.Enabled());
        EXPECT_TRUE(editor.b_reabrir.Enabled());
        EXPECT_TRUE(editor.B_Grava.Enabled());
        user.Screenshot(editor, "Fechamento_workflow");

        // Refused, the note is free again.
        Sql("UPDATE TALVO_MAT.APROVACAO_DIVERGENCIA_WORKFLOW SET SITUACAO = 'R'");
        // The refusal was written straight into the table. After this click the editor must act on
        // it: fields free again and b_reabrir disabled, as no request is pending.
        user.Click(editor.b_reabrir);
        EXPECT_TRUE(editor.Totais.DBEdit8.Enabled());
        EXPECT_FALSE(editor.Cabecalho.DBEdit4.Enabled()) << "the note's number stays as it was typed";
        EXPECT_FALSE(editor.b_reabrir.Enabled());
        user.Close(editor);
    });
}

// Closes a return twice, first with a finished inventory in the way and then without it, and
// watches the user recorded on lot 7 to see when the lot is finished.
TEST_F(Fechamento, AReturnsLotsAreFinishedOnlyByACloseThatPassesTheInventoryCheck)
{
    // Return 111 (typed from a printed note) holds bulletin 31 of order 2, which came back in lot 7; its boxes were
    // counted by an inventory finished today, after the return's entry.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 1, ESPECIE = 'NF' WHERE SEQUENCIAL_NOTA_ENTRADA = 111");
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'N' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2");
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) "
        "VALUES (952, 5002, 2, 1)");
    Sql("INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, "
        "SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA) VALUES (31, 2, 'P', 111, 1)");
    Sql("INSERT INTO TALVO_VEN.LOTE_DEVOLUCAO (ID_LOTE_DEVOLUCAO, ID_BOLETIM_OCORRENCIA_DEV) VALUES (7, 31)");
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, "
        "VALOR_TOTAL) VALUES (1111, 111, 908, 8, 629)");
    Sql("INSERT INTO TALVO_PCP.INVENTARIO (ID_INVENTARIO, CODIGO_ALMOXARIFADO, SITUACAO, DATA_FIM_CONTAGEM) "
        "VALUES (5, 1, 2, SYSDATE)");
    Sql("INSERT INTO TALVO_PCP.INVENTARIO_PRODUTO VALUES (5, 8)");
    // Null as long as the lot is unfinished. It is read again on each call, because the test asks
    // before and after the successful close.
    const auto fimDoLote = [] {
        return BuscaCampo("TALVO_VEN.LOTE_DEVOLUCAO", "USUARIO_FIM_PROCESSO", "ID_LOTE_DEVOLUCAO", 7);
    };
    Lista();
    Altera(111, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Expect("Atenção! Não é possível Fechar a Nota pois existe o Inventário 5 finalizado com data posterior a "
                    "data de Entrada da Nota.");
        user.Click(editor.b_conferir_nota);
        // The order is the point here: had the lots been finished before the inventory check, the
        // refused close would already have left a user on lot 7.
        EXPECT_TRUE(fimDoLote().IsNull());

        Sql("DELETE FROM TALVO_PCP.INVENTARIO");
        // Same editor, same button: with the inventory gone the close goes through and finishes
        // the lot in the name of the database user.
        user.Click(editor.b_conferir_nota);
        EXPECT_EQ(Gravado(111, "SITUACAO"), "F");
        EXPECT_EQ(fimDoLote(), UsuarioBanco());
        user.Close(editor);
    });
}

// Closes the editor with the invoices short of the note's total, answering No and then Yes, and
// later with the two amounts equal.
TEST_F(Fechamento, LeavingWithInvoicesThatDoNotAddUpToTheNoteAsksOnceAndNoStays)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_INVOICE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    // The invoice carries 40.000,00 of the note's 48.250,00, so 8.250,00 is missing and leaving
    // raises the question.
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR) "
        "VALUES (1, 101, 1, 40000)");
    Lista();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_TRUE(editor.Abas.TabInvoice.TabVisible());
        user.Expect("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?",
                    Answer::No);
        user.Close(editor);
        // No cancels the close and leaves the editor open, so the second attempt can start from
        // the same window.
        EXPECT_TRUE(editor.Visible());
        EXPECT_EQ(editor.Sessao.valor_total_invoice, Currency(40000));
        user.Expect("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?",
                    Answer::Yes);
        user.Close(editor);
        EXPECT_FALSE(editor.Visible());
    });
    // Invoices that carry the whole note let it close without a question.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA_INVOICE SET VALOR = 48250");
    // 48.250,00 against 48.250,00 leaves no difference; no question is announced before this
    // close.
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Close(editor);
        EXPECT_FALSE(editor.Visible());
    });
}

// Closes note 101 three times in one editor and follows the refund that is left on it after each
// attempt.
TEST_F(Fechamento, AReturnRefundsWhatTheSuppliersAdvancesLeaveAfterPayingTheNote)
{
    Sql("UPDATE TALVO_MAT.PARAMETRO_MATERIAIS SET RESSARCIMENTO_AUTOMATICO = 'P' WHERE CODIGO_EMPRESA = 1");
    // An advance of 60.000,00 to supplier 401, of which note 102 took 2.000,00 and note 101 takes its 48.250,00;
    // another supplier's advance also pays note 101.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, "
        "VALOR, ORIGEM) SELECT 991, 1, 401, 'AD-991', 60000, 'A' FROM DUAL UNION ALL "
        "SELECT 992, 1, 402, 'AD-992', 5000, 'A' FROM DUAL");
    // The third row ties supplier 402's advance to note 101 with nothing taken from it, so its
    // full 5.000,00 is still to be used.
    Sql("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, VALOR, VALOR_PAGO) "
        "SELECT 991, 102, 2000, 2000 FROM DUAL UNION ALL SELECT 991, 101, 48250, 48250 FROM DUAL UNION ALL "
        "SELECT 992, 101, 0, 0 FROM DUAL");
    // Of the 60.000,00, note 102 used 2.000,00, which leaves 58.000,00; note 101 takes 48.250,00
    // of that, and 9.750,00 remains. The advance of supplier 402 is not in these figures, although
    // it is tied to the note.
    const QString pergunta = "O(s) adiantamentos(s) selecionados(s) de (R$ 58.000,00) ultrapassam o Valor do Acerto "
                             "(R$ 48.250,00), restando um Saldo a Compensar de (R$ 9.750,00).  Deseja gerar um "
                             "ressarcimento neste valor?";
    Lista();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Attempts a close and returns the refund then set on the note. Divergences are expected
        // each time and the note does not end up closed, which is what lets the test repeat the
        // attempt.
        const auto fecha = [&] {
            EsperaDivergencias();
            user.Click(editor.b_conferir_nota);
            return editor.MainTable["VALOR_RESSARCIMENTO"].AsCurrency();
        };
        // A No leaves the refund at 0, so the next attempt has to ask again.
        user.Expect(pergunta, Answer::No);
        EXPECT_EQ(fecha(), Currency(0));
        user.Expect(pergunta, Answer::Yes);
        EXPECT_EQ(fecha(), Currency(9750));

        // Supplier 402 turns out to be a branch of 401: its advance's balance is refunded too, without a second
        // question once a refund is set.
        Sql("UPDATE TALVO_MAT.FORNECEDOR SET CGC_MATRIZ = (SELECT CGC FROM TALVO_MAT.FORNECEDOR "
            "WHERE CODIGO_FORNECEDOR = 401) WHERE CODIGO_FORNECEDOR = 402");
        // 9.750,00 from supplier 401 plus the untouched 5.000,00 of its branch makes 14.750,00.
        EXPECT_EQ(fecha(), Currency(14750));
        Sai(editor);
    });
}

// The database refuses every change of the closed note, the reopen's and the one that would put the note back alike:
// closing the editor asks about the refused change, as about any, and on No nothing is written.
TEST_F(Fechamento, AReopenThatTheDatabaseRefusesLeavesNothingToSave)
{
    // The trigger looks at the old situation, so any update of a row stored as F fails, whichever
    // columns it changes.
    Sql("CREATE OR REPLACE TRIGGER TALVO_MAT.NOTA_ENTRADA_FECHADA BEFORE UPDATE ON TALVO_MAT.NOTA_ENTRADA FOR EACH ROW "
        "BEGIN IF :OLD.SITUACAO = 'F' THEN RAISE_APPLICATION_ERROR(-20001, 'Nota fechada em período apurado.'); "
        "END IF; END;");
    // The whole row is kept, so the comparison at the end also catches a change in a column no one
    // thought to name.
    const QStringList antes = SqlRows("SELECT * FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 106");
    Lista();
    Altera(106, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectError("Nota fechada em período apurado.");
        user.Click(editor.b_conferir_nota);
        // The reopen's change is still in the editor after the error. The No drops it; without
        // this answer the close could not go on.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
        EXPECT_FALSE(editor.Visible());
    });
    EXPECT_EQ(SqlRows("SELECT * FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 106"), antes);
    EXPECT_EQ(Gravado(106, "SITUACAO"), "F");
}

// Writes each situation into note 101 before opening it and compares the two buttons and their
// menu entries with the table.
TEST_F(Fechamento, TheCloseAndProtocolButtonsFollowTheSituationTheNoteOpensIn)
{
    // The close is offered to every note but a cancelled or denied one; the payment protocol only to a closed one.
    struct Caso {
        // One row per situation: whether the close button is usable, and whether the payment
        // protocol is.
        const char* situacao;
        bool fecha, protocolo;
    };
    // F has both marks because the close button is then the one that reopens the note. V still
    // offers the close but not the protocol, as the note is not closed yet.
    for (const Caso caso : {Caso{"A", true, false}, Caso{"F", true, true}, Caso{"C", false, false},
                            Caso{"R", false, false}, Caso{"V", true, false}}) {
        SCOPED_TRACE(caso.situacao);
        Sql(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = 101")
                .arg(caso.situacao));
        Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            EXPECT_EQ(editor.b_conferir_nota.Enabled(), caso.fecha);
            // Each menu entry must agree with its button, or the menu would offer an action the
            // button denies.
            EXPECT_EQ(editor.FecharNota1.Usable(), caso.fecha);
            EXPECT_EQ(editor.btnProtocolo.Enabled(), caso.protocolo);
            EXPECT_EQ(editor.Protocolo1.Usable(), caso.protocolo);
            user.Close(editor);
        });
    }
}

TEST_F(Fechamento, TheWorkflowsFreeEditorKeepsTheLocksOfTheNotesOwnState)
{
    // Under the workflow, with no request to wait on, every tab shown asks the workflow again; its answer must leave
    // alone what the note's own state locks: a note awaiting analysis, and the weights and key of an imported note.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 102");
    Lista();
    // campo picks the control to watch from the open editor. It is a function because no editor
    // exists yet when the table is built.
    struct Caso {
        int nota;
        TControl& (*campo)(TF_Nota_Entrada_Detalhe_Novo&);
    };
    for (const Caso& caso : std::initializer_list<Caso>{
             {104, [](TF_Nota_Entrada_Detalhe_Novo& e) -> TControl& { return e.Totais.DBEdit8; }},
             {102, [](TF_Nota_Entrada_Detalhe_Novo& e) -> TControl& { return e.Totais.edtPesoLiquido; }},
         }) {
        SCOPED_TRACE(caso.nota);
        Altera(caso.nota, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            TControl& campo = caso.campo(editor);
            // Checked before the tabs are visited as well, so that a failure further down can only
            // come from the tabs.
            EXPECT_FALSE(campo.Enabled() && !campo.ReadOnly());
            for (TTabSheet* aba : {&editor.Abas.TabSheetConferencia, &editor.Abas.TabSheetItens})
                user.OpenTab(*aba);
            // The menu writes divergences off only where the button does.
            EXPECT_EQ(editor.BaixarDivergncias1.Usable(), editor.b_baixar.Enabled());
            EXPECT_FALSE(campo.Enabled() && !campo.ReadOnly());
            Sai(editor);
        });
    }
}

// Compares the editor's controls before a request exists with the same controls after the request
// was refused.
TEST_F(Fechamento, ARefusedRequestGivesTheEditorBackAsItWasBeforeTheLock)
{
    // The imported note locks its weights and key; a pending request locks the rest, tab after tab, and its refusal
    // gives back each control as the note's state had it.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 102");
    Lista();
    Altera(102, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Lists each data-bound control's field with whether it can be typed in. Two of these
        // lists can be compared because the controls are walked in the same order both times.
        const auto estados = [&editor] {
            // The note's identity and dates are not given back: a refused request leaves them as they were typed.
            const QStringList identidade{"NOTA_ENTRADA", "DOCUMENTO", "NUMERO_COMPLEMENTO", "ID_PROPRIEDADE_RURAL",
                                         "ESPECIE",      "SERIE",     "DATA_ENTRADA",       "DATA_EMISSAO"};
            std::vector<std::pair<QString, bool>> todos;
            for (TFieldControl* campo : editor.ComponentsOf<TFieldControl>())
                if (!identidade.contains(campo->DataField()))
                    todos.emplace_back(campo->DataField(), campo->Enabled() && !campo->ReadOnly());
            return todos;
        };
        const auto antes = estados();
        Sql("INSERT INTO TALVO_MAT.APROVACAO_DIVERGENCIA_WORKFLOW (ID_APROVACAO_DIVERG_WORKFLOW, "
            "SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO) VALUES (1, 102, SYSDATE, 'GERENTE', 'P')");
        // Visiting two tabs applies the lock twice. If the second pass took the locked controls
        // for the note's own state, the refusal would give them back locked.
        for (TTabSheet* aba : {&editor.Abas.TabSheetItens, &editor.Abas.TabSheetConferencia})
            user.OpenTab(*aba);
        // Shows that the lock took hold; otherwise the two lists would be equal simply because
        // nothing had happened.
        EXPECT_FALSE(editor.Totais.DBEdit7.Enabled());
        EXPECT_TRUE(editor.b_reabrir.Enabled());

        Sql("UPDATE TALVO_MAT.APROVACAO_DIVERGENCIA_WORKFLOW SET SITUACAO = 'R'");
        user.Click(editor.b_reabrir);
        EXPECT_EQ(estados(), antes);
        Sai(editor);
    });
}

// Opens note 103 as CONSULTA, without and then with a pending request, and checks on each tab that
// leaving is the one button of those checked that stays open.
TEST_F(Fechamento, AUserWhoMayNotUpdateStaysReadOnlyOnEveryTab)
{
    // The screen's state, and the lock of a pending request, open buttons again on each tab; the user's rights close
    // them after every action.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1 WHERE CODIGO_EMPRESA = 1");
    // The rights are withdrawn ahead of the login, so they are already in place when the user's
    // session begins.
    Sql("UPDATE TALVO.RESTRICAO_USUARIO SET NO_INSERT = 1, NO_UPDATE = 1 WHERE USERNAME = 'CONSULTA'");
    LoginAs("CONSULTA");
    // The round without a request must come first, since the row inserted for the second is not
    // taken out again.
    for (const bool pendente : {false, true}) {
        SCOPED_TRACE(pendente ? "pending request" : "no request");
        if (pendente)
            Sql("INSERT INTO TALVO_MAT.APROVACAO_DIVERGENCIA_WORKFLOW (ID_APROVACAO_DIVERG_WORKFLOW, "
                "SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO) VALUES (1, 103, SYSDATE, 'GERENTE', 'P')");
        Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            for (TTabSheet* aba : {&editor.Abas.TabSheetItens, &editor.Abas.TabSheetConferencia}) {
                // The checks are repeated after each change of tab, because that is when buttons
                // might be opened again.
                user.OpenTab(*aba);
                EXPECT_FALSE(editor.B_Grava.Enabled());
                EXPECT_FALSE(editor.B_Novo.Enabled());
                EXPECT_TRUE(editor.B_Sair.Enabled());
                EXPECT_FALSE(editor.b_baixar.Enabled());
                EXPECT_FALSE(editor.b_conferir_nota.Enabled());
                EXPECT_FALSE(editor.Abas.b_add_item.Enabled());
            }
            user.Close(editor);
        });
    }
}

// Opens the divergence list by itself, without the editor, and looks at the text of its cells and
// the fill of its titles.
TEST_F(Fechamento, TheDivergencesShowTheirValuesAsComparedUnderYellowTitles)
{
    // With two decimals both values would read 1,23, and the row would report a difference that no
    // one could see.
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, "
        "DESCRICAO, VALOR_NOTA, VALOR_COMPRA) VALUES (9001, 103, 'O', 'Preço divergente', 1.2345, 1.2349)");
    auto& lista = Open(F_Consulta_Divergencia_Detalhe_Novo);
    // No editor hands the note over here, so the query is run with it by hand.
    lista.Q_Compra.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", 103}});
    const RowOf preco{"OCORRENCIA", "Preço divergente"};

    // A price divergence of the fourth decimal is told apart: the values have no display format of their own.
    EXPECT_EQ(CellOf(lista.grdDivergencias, preco, "VALOR_A").text, "1,2345");
    EXPECT_EQ(CellOf(lista.grdDivergencias, preco, "VALOR_B").text, "1,2349");
    for (const QString& coluna : {"TIPO", "OCORRENCIA", "VALOR_A", "VALOR_B"})
        EXPECT_EQ(TitleFill(lista.grdDivergencias, coluna), Rgb(255, 255, 204)) << coluna;
}

// Opens the long text from the button in its cell and expects a read-only memo with every
// character of it.
TEST_F(Fechamento, ADivergenceLongerThanItsCellIsReadInFullInTheMemoThatTheCellDrops)
{
    const QString texto = "Quantidade divergente do item 902 - COXÃO MOLE RESFRIADO: a nota fatura 1.250,0000 KG e o "
                          "pedido de compra 2024/118 entregou 1.180,5000 KG na portaria em duas cargas";
    // The text goes in as a parameter; the same constant then finds the row and is compared with
    // the memo.
    ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, "
            "TIPO, DESCRICAO, VALOR_NOTA, VALOR_COMPRA) VALUES (9001, 103, 'A', :TEXTO, 1250, 1180.5)",
            {{"TEXTO", texto}});
    auto& lista = Open(F_Consulta_Divergencia_Detalhe_Novo);
    lista.Q_Compra.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", 103}});
    user.ExpectModal<TF_Texto>([&](TF_Texto& ocorrencia) {
        EXPECT_EQ(ocorrencia.Caption(), "Ocorrência");
        EXPECT_EQ(ocorrencia.Memo1.Text(), texto);
        EXPECT_TRUE(ocorrencia.Memo1.ReadOnly());
        EXPECT_EQ(ocorrencia.Memo1.GetScrollBars(), TMemo::ScrollBars::Both);
        user.Screenshot(ocorrencia, "Divergencia_ocorrencia");
        // Escape must be enough to close the memo, as the script does nothing else to end it.
        user.Press(Qt::Key_Escape);
    });
    user.ClickCellButton(lista.grdDivergencias, {"OCORRENCIA", texto}, "OCORRENCIA");
    // Reading the text must not alter it: the list still holds the full sentence after the memo
    // has closed.
    EXPECT_EQ(lista.Q_Compra["OCORRENCIA"].AsString(), texto);
}

// The user reads the divergence chosen in the grid while typing in the header: it stays white on dark blue, a
// mandatory one too, and the others keep their red or black.
TEST_F(Fechamento, TheChosenDivergenceStaysWhiteOnDarkBlueWhileTheUserWorksElsewhere)
{
    // Type O is the mandatory one, expected in red when it is not chosen; the type A row that
    // follows is expected in black.
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, "
        "DESCRICAO, VALOR_NOTA, VALOR_COMPRA) VALUES (9001, 103, 'O', 'Preço divergente', 1, 2)");
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, "
        "DESCRICAO, VALOR_NOTA, VALOR_COMPRA) VALUES (9002, 103, 'A', 'Peso divergente', 3, 4)");
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetConferencia);
        auto& grid = editor.Conferencia.view_Conferencia;
        const RowOf preco{"OCORRENCIA", "Preço divergente"}, peso{"OCORRENCIA", "Peso divergente"};
        // Each round chooses one row and looks at the other. With the price chosen the weight must
        // be black, and with the weight chosen the price must be red, so both colours are seen and
        // each row is chosen once.
        for (const auto& [escolhida, outra, corDaOutra] :
             {std::tuple{preco, peso, Color::Black}, {peso, preco, Color::Red}}) {
            SCOPED_TRACE(escolhida.value.AsString());
            user.ClickCell(grid, escolhida, "OCORRENCIA");
            // Moves the focus to the header before reading the colours; a highlight drawn only
            // while the grid has the focus would fail here.
            user.Focus(editor.Cabecalho.DBEdtModeloDocumento);
            const GridCell marcada = CellOf(grid, escolhida, "OCORRENCIA");
            EXPECT_EQ(marcada.color, Color::White);
            EXPECT_EQ(marcada.background, Rgb(10, 36, 106));
            EXPECT_EQ(CellOf(grid, outra, "OCORRENCIA").color, corDaOutra);
        }
        Sai(editor);
    });
}

// Repeats the check of the fourth decimal on the editor's own grid, which is a different one from
// the list's: 1,2345 and 1,2349 must stay distinct there too.
TEST_F(Fechamento, TheConferenceTabShowsTheDivergencesValuesAsCompared)
{
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, "
        "DESCRICAO, VALOR_NOTA, VALOR_COMPRA) VALUES (9001, 103, 'A', 'Preço divergente', 1.2345, 1.2349)");
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetConferencia);
        const RowOf preco{"OCORRENCIA", "Preço divergente"};
        EXPECT_EQ(CellOf(editor.Conferencia.view_Conferencia, preco, "VALOR_A").text, "1,2345");
        EXPECT_EQ(CellOf(editor.Conferencia.view_Conferencia, preco, "VALOR_B").text, "1,2349");
        user.Screenshot(editor, "Fechamento_conferencia_valores");
        Sai(editor);
    });
}
