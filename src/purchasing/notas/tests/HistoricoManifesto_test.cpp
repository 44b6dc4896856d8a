/*
 * Opens the event history of a note's key from the notes grid and checks it against rows written
 * straight to the table. The fixture gives note 101 a key and stores two events under it; the test
 * then adds to that table while the dialog is open and refreshes. Scripts for modal dialogs are
 * registered before the click that opens them, so the code inside a script runs during a click
 * that stands further down. The justification dialog is nested in the same way inside the history
 * dialog's script.
 */
#include "frame/dialogs/U_Texto.h"
#include "purchasing/notas/U_HistoricoManifesto.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

using Historico = TF_HistoricoManifesto;

/// Note 101 was imported; the authority answered two events of its key.
struct HistoricoManifesto : ScreenTest {
    // The note, the inserted events and the check on the dialog share this key; with another key
    // on either side the events would not belong to note 101.
    const QString chave = IncomingInvoiceKey(1801);

    void SetUp() override
    {
        ScreenTest::SetUp();
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET IMPORTADA = 1, CHAVE_ACESSO_NFE = :C WHERE SEQUENCIAL_NOTA_ENTRADA = 101",
            {{"C", chave}});
        // The ages set the order: event 1 is two days old and event 2 one day, so newest first
        // gives "Confirmação da Operação" before "Ciência da Operação".
        Evento(1, "2", "AUTORIZADA|Evento registrado e vinculado a NF-e", 2);
        Evento(2, "1", "AUTORIZADA|Confirmação registrada", 1);
    }
    void Evento(int id, const char* evento, const char* retorno, int dias)
    {
        // The age in days is subtracted from the database clock: 0 means now, and a larger number
        // is older.
        Sql("INSERT INTO TALVO_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, DATA_EVENTO, "
            "USUARIO, WEBSERVICE_RETORNO, CODIGO_EMPRESA) VALUES (:I, :C, :E, SYSDATE - :D, 'FISCAL', :R, 1)",
            {{"I", id}, {"C", chave}, {"E", evento}, {"D", dias}, {"R", retorno}});
    }
};

} // namespace

TEST_F(HistoricoManifesto, FromTheNotesTheHistoryOfTheKeyIsListedNewestFirstAndSynchronisedAgain)
{
    auto& lista = Open(F_Nota_Entrada_Novo);
    user.Click(lista.btnLocaliza);
    user.PickRow(lista.grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 101});
    user.ExpectModal<Historico>([&](Historico& historico) {
        EXPECT_EQ(historico.Caption(), "Histórico de Manifestação do Destinatário");
        EXPECT_TRUE(historico.B_Grava.Visible());
        EXPECT_EQ(historico.B_Grava.Caption(), "&Sincronizar");
        EXPECT_EQ(ColumnTexts(historico.view_Historico, "DESCR_EVENTO"),
                  (QStringList{"Confirmação da Operação", "Ciência da Operação"}));
        EXPECT_EQ(historico.DBMemo1.Text(), "AUTORIZADA|Confirmação registrada");
        user.Screenshot(historico);

        // An event recorded meanwhile appears on "Sincronizar", for the same key.
        Evento(3, "X", "REJEITADA|Evento não se aplica", 0);
        // The grid still holds the rows of its last query. The new row, with age 0, comes first
        // after this click, and its code "X" is shown as "Desacordo".
        user.Click(historico.B_Grava);
        EXPECT_EQ(ColumnTexts(historico.view_Historico, "DESCR_EVENTO").first(), "Desacordo");
        EXPECT_EQ(historico.chave, chave);

        // A justification longer than its cell is read whole through the cell's button.
        const QString justificativa = "Serviço de transporte não contratado pela empresa: a carga foi devolvida ao "
                                      "remetente no mesmo dia, conforme o boletim de ocorrência 4471.";
        Sql("UPDATE TALVO_NFE.HISTORICO_MANIFESTO SET JUSTIFICATIVA = :J WHERE ID_HISTORICO_MANIFESTO = 3",
            {{"J", justificativa}});
        // Fetches the row again, so that its cell holds the justification before the cell's button
        // is clicked.
        user.Click(historico.B_Grava);
        user.ExpectModal<TF_Texto>([&](TF_Texto& texto) {
            EXPECT_EQ(texto.Caption(), "Justificativa");
            EXPECT_EQ(texto.Memo1.Text(), justificativa);
            EXPECT_FALSE(texto.B_Cancela.Visible());
            user.Screenshot(texto, "HistoricoManifesto_justificativa");
            user.Click(texto.B_OK);
        });
        user.ClickCellButton(historico.view_Historico, {"ID_HISTORICO_MANIFESTO", 3}, "JUSTIFICATIVA");
        user.Close(historico);
    });
    // This click opens the history dialog, and the whole script above runs inside it.
    user.ClickCellButton(lista.grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 101}, "ULTIMO_EVENTO");
}
