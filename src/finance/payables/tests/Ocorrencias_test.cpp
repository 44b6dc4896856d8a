/*
 * Plays a user at the payable title screens and checks the outcome in the database, in the list's
 * dataset and in the grids. The fixture opens the list, then title 1 in the detail screen, and the
 * screen tests work on that pair. Dialogs, questions and file choices are queued on `user` before
 * the click, key or field exit that raises them, so the order of statements matters. Some rows and
 * triggers are written straight by SQL to reach states the screens don't produce, and a query
 * already open has to be reopened before its grid shows such rows.
 */
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "testing/Columns.h"
#include "testing/GridTexts.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

namespace {

// Member order matters: `detalhe` is initialised by AbreTitulo, which reads `lista`, so `lista`
// has to be declared first.
struct Ocorrencias : ScreenTest {
    TF_Titulo_Pagar& lista = Open(F_Titulo_Pagar);
    TF_Titulo_Pagar_Detalhe& detalhe = AbreTitulo(1);

    // The row is picked in the list's grid before the detail opens, because the detail edits the
    // current record of the list's own dataset. That shared dataset is why the tests can check
    // `lista.MainTable` after acting in the detail.
    TF_Titulo_Pagar_Detalhe& AbreTitulo(int chave)
    {
        user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", chave});
        return OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
    }

    // Adds one occurrence as the user would. The type is left before the complement is typed,
    // since the type decides what the complement accepts: 1 takes a date, 5 takes free text.
    void Adiciona(int tipo, const QString& complemento)
    {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& ocorrencia) {
            user.TypeAndLeave(ocorrencia.DBEdit1, QString::number(tipo));
            user.TypeAndLeave(ocorrencia.E_Complemento, complemento);
            user.Screenshot(ocorrencia);
            user.Click(ocorrencia.B_Grava);
        });
        // The click comes last because the dialog is modal: the steps above run while it is open,
        // and control returns here once it closes.
        user.Click(detalhe.b_add_ocorrencia);
    }

    // Reads the due date from the database, not from the screen, as day/month/year text so that it
    // compares directly with DateToStr. The key is fixed at 1, the title the fixture opens.
    QString Vencimento()
    {
        return SelectValue("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM "
                           "TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1")
            .AsString();
    }
};

} // namespace

TEST_F(Ocorrencias, ADueDateOccurrenceMovesTheTitleAndIsUndoneLastFirst)
{
    const QString original = Vencimento();
    const QString primeira = DateToStr(Today() + 10), segunda = DateToStr(Today() + 25);
    Adiciona(1, primeira);
    EXPECT_EQ(Vencimento(), primeira);
    // The list must show the new date with nothing pending: the value was reread from the
    // database, not edited in the dataset, so a later save has no due date of its own to write.
    EXPECT_EQ(DateToStr(lista.MainTable["DATA_VENCIMENTO"].AsDateTime()), primeira);
    EXPECT_FALSE(lista.MainTable.UpdatesPending());
    EXPECT_FALSE(detalhe.DBDateEdit3.Enabled());
    Adiciona(1, segunda);
    EXPECT_EQ(DateToStr(lista.MainTable["DATA_VENCIMENTO"].AsDateTime()), segunda);

    // Row 0 is the older of the two occurrences. The confirmation is asked first and the refusal
    // follows the Yes, so both are queued in that order.
    user.PickRow(detalhe.grdOcorrencias, 0);
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Expect("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
                "excluída.");
    user.Click(detalhe.b_del_ocorrencia);
    EXPECT_EQ(Vencimento(), segunda);

    // Deletes from the newest back. With two rows the first pass picks row 1, the second date; one
    // row is left, so the next pass picks row 0, and the due date is the original again.
    for (int i = 0; i < 2; ++i) {
        user.PickRow(detalhe.grdOcorrencias, detalhe.Q_HistoricoOcorrencia.RecordCount() - 1);
        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Click(detalhe.b_del_ocorrencia);
    }
    EXPECT_EQ(Vencimento(), original);
    EXPECT_EQ(DateToStr(lista.MainTable["DATA_VENCIMENTO"].AsDateTime()), original);
}

TEST_F(Ocorrencias, TheGridShowsTheTypeAndItsDescriptionWhoseClickOpensTheRemark)
{
    Adiciona(1, DateToStr(Today() + 10));
    // Adiciona types no remark, so it is set by SQL. The update needs no condition because the
    // occurrence just added is the only one, and the query must be reopened to read it.
    Sql("UPDATE TALVO_FIN.HISTORICO_OCORRENCIA SET OBSERVACAO = 'Prorrogado a pedido do fornecedor.'");
    detalhe.Q_HistoricoOcorrencia.Reopen();
    EXPECT_EQ(TitleTexts(detalhe.grdOcorrencias),
              (QStringList{"Id", "Data", "Usuário", "Ocorrência", "Descrição", "Complemento", "Observação"}));
    EXPECT_EQ(detalhe.Q_HistoricoOcorrencia["ID_OCORRENCIA_PAGAR"].AsInteger(), 1);

    // Elsewhere in the row a click opens nothing; on the description, the remark.
    user.ClickCell(detalhe.grdOcorrencias, 0, "COMPLEMENTO");
    user.ExpectModal<TF_Titulo_Pagar_Ocorrencia>([&](TF_Titulo_Pagar_Ocorrencia& observacao) {
        EXPECT_EQ(observacao.mObservacao.Text(), "Prorrogado a pedido do fornecedor.");
        user.Close(observacao);
    });
    user.ClickCell(detalhe.grdOcorrencias, 0, "DESCRICAO_OCORRENCIA");
}

TEST_F(Ocorrencias, WhatTheDatabaseHoldsOfTheTitleAfterAnOccurrenceOutlivesTheNextSave)
{
    // Another column than the due date, changed by the database while the occurrence is stored.
    user.ExpectModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& ocorrencia) {
        // The steps of Adiciona are written out here because the SQL update has to fall between
        // the typing and the save.
        user.TypeAndLeave(ocorrencia.DBEdit1, "1");
        user.TypeAndLeave(ocorrencia.E_Complemento, DateToStr(Today() + 10));
        Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET FINALIDADE_DOC = '07' WHERE SEQUENCIAL_TITULO_PAGAR = 1");
        user.Click(ocorrencia.B_Grava);
    });
    user.Click(detalhe.b_add_ocorrencia);
    EXPECT_EQ(lista.MainTable["FINALIDADE_DOC"].AsString(), "07");
    EXPECT_FALSE(lista.MainTable.UpdatesPending());
    // Saving the title is the real test: had the dataset kept the value from before the
    // occurrence, this save could put it back over '07'.
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(Scalar("SELECT FINALIDADE_DOC FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1").AsString(),
              "07");
}

TEST_F(Ocorrencias, AKindThatTheUserMayNotUseIsRefusedBeforeItsComplement)
{
    // Listing GERENTE for type 5 is what shuts ADMIN out. Without such a row ADMIN may use type 5,
    // as other tests here do.
    Sql("INSERT INTO TALVO_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (5, 'GERENTE')");
    user.ExpectModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& ocorrencia) {
        user.Expect("Operação não permitida! Usuário: \"ADMIN\", não tem permissão na oocorrencia a pagar: \"Contato "
                    "com o fornecedor\".  Por favor, verifique!");
        // The permission is checked on leaving the code field, so the message is queued before the
        // typing, and focus stays on the code.
        user.TypeAndLeave(ocorrencia.DBEdit1, "5");
        EXPECT_TRUE(ocorrencia.DBEdit1.Focused());
        // The kind refused is still named beside its code, so the user sees which one it was.
        EXPECT_EQ(ocorrencia.MainTable["DESCRICAO_OCORRENCIA"].AsString(), "Contato com o fornecedor");
        // The refused code is still an unsaved change, so leaving asks about it; No leaves the
        // history empty.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(ocorrencia.B_Sair);
    });
    user.Click(detalhe.b_add_ocorrencia);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.HISTORICO_OCORRENCIA").AsInteger(), 0);
}

TEST_F(Ocorrencias, AnAttachedFileIsStoredWholeAndOpenedFromTheTemporaryFolder)
{
    // The source sits in a subfolder so that the file opened later, directly in the temporary
    // folder, can't be mistaken for it.
    const QString origem = TempFolder() + "origem/";
    ForceDirectories(origem);
    QByteArray pdf = "%PDF-1.4\n";
    // Puts a zero byte after each number, giving 8899 bytes with the first zero at offset 10.
    // Handling the content as text would cut it to ten bytes and fail the comparisons below.
    for (int i = 0; i < 2000; ++i)
        pdf += QByteArray::number(i) + '\0';
    WriteFile(origem + "Nota 7215.pdf", pdf);

    user.ExpectModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& anexo) {
        user.ExpectFile(origem + "Nota 7215.pdf");
        user.Press(anexo.edtArquivo, Qt::Key_F3); // as its button does
        EXPECT_EQ(anexo.MainTable["NOME_ARQUIVO"].AsString(), "Nota 7215.pdf");
        // A description of blanks is no description.
        user.TypeAndLeave(anexo.edtDescricao, " \t ");
        user.Expect("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
        user.Click(anexo.B_Grava);
        EXPECT_TRUE(anexo.Visible());
        user.TypeAndLeave(anexo.edtDescricao, "Nota do fornecedor");
        user.Click(anexo.B_Grava);
    });
    user.Click(detalhe.B_AdicionaAnexos);
    EXPECT_EQ(SelectValue("SELECT ARQUIVO FROM TALVO_FIN.TITULO_PAGAR_ANEXOS").AsBytes(), pdf);

    // `desktop` is declared before `troca`, which holds its address: locals are destroyed in
    // reverse order, so it outlives the swap.
    RecordingDesktop desktop;
    const Temporarily troca{Desktop::Current, &desktop};
    user.ClickCell(detalhe.grdAnexos, 0, "NOME_ARQUIVO");
    // ASSERT, not EXPECT, because the next line indexes the list and an empty one would be read
    // out of bounds.
    ASSERT_EQ(desktop.abertos, QStringList{TempFolder() + "Nota 7215.pdf"});
    EXPECT_EQ(ReadFile(desktop.abertos[0]), pdf);
}

TEST_F(Ocorrencias, AStoredNameOpensOnlyAsAFileOfTheTemporaryFolder)
{
    RecordingDesktop desktop;
    const Temporarily troca{Desktop::Current, &desktop};
    // The dialog stores a bare file name, so names with folders are inserted by SQL. This one
    // mixes both separators; only `boleto.pdf` after the last one may be used.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
        "NOME_ARQUIVO, ARQUIVO) VALUES (1, 1, 'Boleto', '..\\\\..\\\\fora/boleto.pdf', :A)",
        {{"A", QByteArray("%PDF")}});
    // The last part here is `..`, which names a folder, so no file can be written and nothing is
    // opened.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
        "NOME_ARQUIVO, ARQUIVO) VALUES (2, 1, 'Pasta', 'anexos/..', :A)",
        {{"A", QByteArray("%PDF")}});
    detalhe.Q_TituloPagarAnexos.Reopen({{"SEQUENCIAL_TITULO_PAGAR", 1}});

    user.ClickCell(detalhe.grdAnexos, 0, "NOME_ARQUIVO");
    EXPECT_EQ(desktop.abertos, QStringList{TempFolder() + "boleto.pdf"});

    user.ExpectError("Não foi possível gravar o arquivo \"anexos/..\".");
    user.ClickCell(detalhe.grdAnexos, 1, "NOME_ARQUIVO");
    EXPECT_EQ(desktop.abertos.size(), 1);
}

// Both slash and backslash separate parts, whatever the platform. `a\b/..` leaves `..`, which
// gives an empty name just as `.` does, and `pasta/` has nothing after its slash. Callers must
// treat empty as no usable name.
TEST(NomeArquivoSeguro, KeepsOnlyTheLastPartOfAName)
{
    EXPECT_EQ(NomeArquivoSeguro("nota.pdf"), "nota.pdf");
    EXPECT_EQ(NomeArquivoSeguro("C:\\Notas\\nota.pdf"), "nota.pdf");
    EXPECT_EQ(NomeArquivoSeguro("../../etc/x.pdf"), "x.pdf");
    EXPECT_EQ(NomeArquivoSeguro("a\\b/.."), "");
    EXPECT_EQ(NomeArquivoSeguro("pasta/"), "");
    EXPECT_EQ(NomeArquivoSeguro("."), "");
}

TEST_F(Ocorrencias, InAReturnADeletedOccurrenceIsGoneAtOnce)
{
    Adiciona(5, "Fornecedor avisado");
    // With this flag set on the list, the detail deletes without asking, hence no question is
    // queued before the click.
    lista.utiliza_devolucao = 1;
    user.PickRow(detalhe.grdOcorrencias, 0);
    user.Click(detalhe.b_del_ocorrencia);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.HISTORICO_OCORRENCIA").AsInteger(), 0);
    EXPECT_TRUE(detalhe.Q_HistoricoOcorrencia.IsEmpty());
}

TEST_F(Ocorrencias, InAReturnADeletionThatTheDatabaseRefusesLeavesTheRowListedAndNothingQueued)
{
    Adiciona(5, "Fornecedor avisado");
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
        "NOME_ARQUIVO, ARQUIVO) VALUES (1, 1, 'Boleto', 'boleto.pdf', :A)",
        {{"A", QByteArray("%PDF")}});
    detalhe.Q_TituloPagarAnexos.Reopen({{"SEQUENCIAL_TITULO_PAGAR", 1}});
    lista.utiliza_devolucao = 1;
    // Both grids must behave alike, so each case pairs a table with its query and its delete
    // button. The single row in each is the current one, so none is picked.
    const struct {
        const char* tabela;
        TQuery& linhas;
        TSpeedButton& exclui;
    } casos[] = {
        {"HISTORICO_OCORRENCIA", detalhe.Q_HistoricoOcorrencia, detalhe.b_del_ocorrencia},
        {"TITULO_PAGAR_ANEXOS", detalhe.Q_TituloPagarAnexos, detalhe.B_ExcluiAnexos},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabela);
        // The trigger makes the database itself refuse the delete, after the screen has already
        // accepted it.
        Sql(QString("CREATE OR REPLACE TRIGGER TALVO_FIN.TG_FALHA BEFORE DELETE ON TALVO_FIN.%1 "
                    "FOR EACH ROW BEGIN RAISE_APPLICATION_ERROR(-20001, 'Registro em uso'); END;")
                .arg(caso.tabela));
        user.ExpectError("Registro em uso");
        user.Click(caso.exclui);
        // A delete left pending would be sent again with the next update, so the refusal has to
        // withdraw it and keep the row listed.
        EXPECT_FALSE(caso.linhas.UpdatesPending());
        EXPECT_FALSE(caso.linhas.IsEmpty());
        // Dropped within the pass because a trigger outlasts the test's statements and would block
        // later deletes on that table.
        Sql("DROP TRIGGER TALVO_FIN.TG_FALHA");
    }
}

TEST_F(Ocorrencias, TheOccurrenceAndAttachmentGridsAnswerTheirMenusKeys)
{
    user.OpenTab(detalhe.TabSheet5);
    user.Focus(detalhe.grdOcorrencias);
    user.ExpectModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& ocorrencia) {
        user.TypeAndLeave(ocorrencia.DBEdit1, "5");
        user.TypeAndLeave(ocorrencia.E_Complemento, "Fornecedor avisado");
        user.Click(ocorrencia.B_Grava);
    });
    user.Press(Qt::Key_Insert);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.HISTORICO_OCORRENCIA").AsInteger(), 1);

    // Keys go to the focused control, so the grid is focused again once the dialog has closed.
    user.Focus(detalhe.grdOcorrencias);
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.HISTORICO_OCORRENCIA").AsInteger(), 0);

    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
        "NOME_ARQUIVO, ARQUIVO) VALUES (1, 1, 'Boleto', 'boleto.pdf', :A)",
        {{"A", QByteArray("%PDF")}});
    detalhe.Q_TituloPagarAnexos.Reopen({{"SEQUENCIAL_TITULO_PAGAR", 1}});
    user.OpenTab(detalhe.tabAnexos);
    user.Focus(detalhe.grdAnexos);
    user.ExpectModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& anexo) {
        EXPECT_EQ(anexo.MainTable["NOME_ARQUIVO"].AsString(), "boleto.pdf");
        user.Close(anexo);
    });
    user.Press(Qt::Key_Return, Qt::AltModifier);
    user.ExpectModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& anexo) {
        // Alt+Enter opened the existing attachment; Insert must open a new record, which the
        // inserting state tells apart.
        EXPECT_TRUE(anexo.MainTable->Inserting());
        user.Close(anexo);
    });
    user.Press(Qt::Key_Insert);
}

TEST_F(Ocorrencias, ATypeWithAFreeComplementDropsTheDateMaskOfTheTypeBefore)
{
    user.ExpectModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& ocorrencia) {
        user.TypeAndLeave(ocorrencia.DBEdit1, "1");
        // Type 1 puts a date mask on the complement. Moving to type 5 in the same dialog must
        // remove it, or the words typed next would not fit.
        user.TypeAndLeave(ocorrencia.DBEdit1, "5");
        user.TypeAndLeave(ocorrencia.E_Complemento, "Fornecedor avisado");
        EXPECT_EQ(ocorrencia.E_Complemento.Text(), "Fornecedor avisado");
        user.Click(ocorrencia.B_Grava);
    });
    user.Click(detalhe.b_add_ocorrencia);
    EXPECT_EQ(SelectValue("SELECT COMPLEMENTO FROM TALVO_FIN.HISTORICO_OCORRENCIA").AsString(), "Fornecedor avisado");
}

// The complement is kept in the title's history: it takes no more than that column holds.
TEST_F(Ocorrencias, TheComplementTakesNoMoreThanItsColumnHolds)
{
    user.ExpectModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& ocorrencia) {
        user.TypeAndLeave(ocorrencia.DBEdit1, "3");
        ExpectEachTakesWhatItsColumnHolds(user, {{ocorrencia.E_Complemento, 500}});
        // The long text is typed only to measure the field, so the dialog is left without saving
        // it.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(ocorrencia.B_Sair);
    });
    user.Click(detalhe.b_add_ocorrencia);
}
