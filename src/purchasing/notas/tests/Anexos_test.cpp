/*
 * Drives the attachments tab of the note editor through simulated clicks and typing, then checks
 * the stored row and the files handed to the desktop. The fixture seeds the data and a source
 * file, and its helper opens the editor on note 103, runs the test's script inside it and closes
 * it. Each message, dialog or file choice is announced to user before the click that brings it up,
 * because that same click runs into it. A recorder takes the desktop's place, so the opened files
 * can be read back once the editor has closed.
 */
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "testing/GridTexts.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

#include <QCryptographicHash>

namespace {

using Editor = TF_Nota_Entrada_Detalhe_Novo;
using Dialogo = TF_Nota_Entrada_Detalhe_Anexos_Novo;

/// Note 1803/1 is open with warnings; payable title 7410-1/1 pays it and has a boleto attached.
struct Anexos : ScreenTest {
    TF_Nota_Entrada_Novo& lista = Open(F_Nota_Entrada_Novo);
    RecordingDesktop desktop;
    // Holds the address of desktop and so is declared after it: members are destroyed in reverse
    // order, which keeps the recorder alive longer than the swap.
    const Temporarily<Desktop*> troca{Desktop::Current, &desktop};
    // Kept apart from TempFolder() itself, where the opened copies are expected; in one folder the
    // source and the copy would share a path and could not be told apart.
    const QString origem = TempFolder() + "origem/";
    QByteArray pdf = "%PDF-1.4\n";

    Anexos()
    {
        Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 103 WHERE SEQUENCIAL_TITULO_PAGAR = 61");
        Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
            "NOME_ARQUIVO, ARQUIVO) VALUES (1, 61, 'Boleto', 'boleto.pdf', :A)",
            {{"A", QByteArray("%PDF-boleto")}});
        // Adds 6890 digits and 2000 zero bytes to the 9-byte header, 8899 bytes in all. Content
        // handled as zero-terminated text would stop after 10 bytes and fail the comparisons.
        for (int i = 0; i < 2000; ++i)
            pdf += QByteArray::number(i) + '\0';
        ForceDirectories(origem);
        WriteFile(origem + "DANFE 1803.pdf", pdf);
    }

    void Altera(std::function<void(Editor&)> script)
    {
        user.PickRow(lista.grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 103});
        user.ExpectModal<Editor>([&](Editor& editor) {
            user.OpenTab(editor.Abas.tabAnexos);
            script(editor);
            user.Close(editor);
        });
        user.Click(lista.B_Altera);
    }

    QByteArray Guardado()
    {
        // The query has no WHERE, so it relies on the table holding just the one attachment that
        // the test has added.
        return QCryptographicHash::hash(Scalar("SELECT ARQUIVO FROM TALVO_MAT.NOTA_ENTRADA_ANEXOS").AsBytes(),
                                        QCryptographicHash::Sha256);
    }
};

} // namespace

TEST_F(Anexos, AFileIsStoredWithItsRowKeptWhenOnlyTheDescriptionChangesAndOpenedUnderItsBareName)
{
    Altera([&](Editor& editor) {
        TAnexosNota& anexos = editor.Anexos;
        // The title's files are listed, and cannot be changed here.
        EXPECT_EQ(ColumnTexts(anexos.view_Anexos, "ORIGEM"), QStringList{"Título - 7410-1/1"});
        EXPECT_FALSE(anexos.B_ModificaAnexos.Enabled());
        EXPECT_FALSE(anexos.B_ExcluiAnexos.Enabled());

        user.ExpectModal<Dialogo>([&](Dialogo& dialogo) {
            EXPECT_EQ(dialogo.Caption(), "Detalhes Anexos");
            // File and description are both missing at this point, yet only this message is
            // expected: the file is checked first.
            user.Expect("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
            user.Click(dialogo.B_Grava);
            user.ExpectFile(origem + "DANFE 1803.pdf");
            user.Click(dialogo.B_Anexo);
            EXPECT_EQ(dialogo.MainTable["NOME_ARQUIVO"].AsString(), "DANFE 1803.pdf");
            EXPECT_TRUE(dialogo.edtDescricao.Focused());
            user.Expect("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
            user.Click(dialogo.B_Grava);
            // A description of blanks is refused as an empty one is.
            user.Type(dialogo.edtDescricao, QString("  ") + QChar(0xA0));
            // The text typed ends in a no-break space (0xA0), so trimming plain spaces alone would
            // let it pass as a description.
            user.Expect("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
            user.Click(dialogo.B_Grava);
            user.Type(dialogo.edtDescricao, "DANFE do fornecedor");
            user.Screenshot(dialogo);
            user.Click(dialogo.B_Grava);
        });
        user.Click(anexos.B_AdicionaAnexos);
        EXPECT_EQ(Guardado(), QCryptographicHash::hash(pdf, QCryptographicHash::Sha256));

        // A new description keeps the stored bytes.
        user.PickRow(anexos.view_Anexos, {"TIPO", "N"});
        EXPECT_TRUE(anexos.B_ModificaAnexos.Enabled());
        user.ExpectModal<Dialogo>([&](Dialogo& dialogo) {
            user.Type(dialogo.edtDescricao, "DANFE conferido");
            user.Click(dialogo.B_Grava);
        });
        user.Choose(anexos.MenuItem19); // the grid's menu does what the buttons do
        EXPECT_EQ(Scalar("SELECT DESCRICAO FROM TALVO_MAT.NOTA_ENTRADA_ANEXOS").AsString(), "DANFE conferido");
        EXPECT_EQ(Guardado(), QCryptographicHash::hash(pdf, QCryptographicHash::Sha256));

        // The order of these two clicks fixes the order of desktop.abertos, which is read by index
        // below.
        user.ClickCell(anexos.view_Anexos, {"TIPO", "N"}, "NOME_ARQUIVO");
        user.ClickCell(anexos.view_Anexos, {"TIPO", "T"}, "NOME_ARQUIVO");
        user.Screenshot(editor, "TF_Nota_Entrada_Detalhe_Novo_anexos");
    });
    // ASSERT, because the lines below index both entries. The parentheses keep the comma of the
    // braced list from splitting the macro's arguments.
    ASSERT_EQ(desktop.abertos, (QStringList{TempFolder() + "DANFE 1803.pdf", TempFolder() + "boleto.pdf"}));
    EXPECT_EQ(ReadFile(desktop.abertos[0]), pdf);
    EXPECT_EQ(ReadFile(desktop.abertos[1]), "%PDF-boleto");
}

TEST_F(Anexos, AFileThatCannotBeReadStoresNothingOfTheAttachment)
{
    Altera([&](Editor& editor) {
        user.ExpectModal<Dialogo>([&](Dialogo& dialogo) {
            user.ExpectFile(origem + "DANFE 1803.pdf");
            user.Click(dialogo.B_Anexo);
            user.Type(dialogo.edtDescricao, "DANFE do fornecedor");
            // Deleted after it was picked: the choice has already succeeded, and the failure comes
            // only when saving reads the bytes.
            DeleteFile(origem + "DANFE 1803.pdf");
            user.ExpectError("Não foi possível abrir o arquivo \"" + origem + "DANFE 1803.pdf\".");
            user.Click(dialogo.B_Grava);
            EXPECT_TRUE(dialogo.Visible());
            EXPECT_EQ(dialogo.MainTable->State(), DataSetState::Insert);
            // The typed description is still the user's work after a failed save: closing asks, and No drops it.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(dialogo);
        });
        user.Click(editor.Anexos.B_AdicionaAnexos);
    });
    // Counted after the editor has closed, so a row inserted without its file would show up here
    // too.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA_ANEXOS").AsInteger(), 0);
}
