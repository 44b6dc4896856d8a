/*
 * Exercises the list of documents found for the company: sending recipient events for marked rows,
 * ignoring an import, exporting, searching and the colours of the rows. The fixture adds NF-e
 * 1820, opens the list on its XML tab and searches the last seven days, so a test starts with the
 * rows on screen. Tests mark rows by id, press a button and read the outcome from the log box, the
 * grid or the tables. Questions and dialogs are registered before the click that raises them;
 * where none is registered, none is expected.
 */
#include "purchasing/notas/U_HistoricoManifesto.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/U_Notas_Destinadas_Mde.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// An NF-e key contains the issuer, series and number, here the same as in the row that the fixture
// inserts; change them together.
const QString Chave1820 = "35251244068371000180550010000018201000018209";

/// The documents that the authority found for company 1: NF-e 1810 and 1820, and a carrier's CT-e 1811.
struct ManifestacaoLista : ScreenTest {
    const QString Chave1810 = IncomingNfeKey(1810);
    // Runs anew for each test, as googletest builds a fresh fixture every time. The row is
    // inserted before the search, which would otherwise not list it.
    ManifestacaoLista()
    {
        // Dated yesterday: inside the seven days searched below, but outside the period starting
        // today that the export test uses to empty the list.
        Sql("INSERT INTO TALVO_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, "
            "SITUACAO_NFE, SERIE, NNF, CNPJ_EMITENTE, VALOR_TOTAL, DHEMI) "
            "VALUES (1820, 1, :C, 'NFE', 'AUTORIZADA', '1', 1820, '44068371000180', 910, TRUNC(SYSDATE) - 1)",
            {{"C", Chave1820}});
        Sql("UPDATE TALVO_NFE.PARAMETROS SET XML_HOST = '127.0.0.1', XML_PORTA = 8443, XML_GRUPO = 'VALE', "
            "XML_USUARIO = 'compras', XML_SENHA = 'xml-vale', EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1");
        auto& lista = Open(F_Nota_Entrada_Novo);
        lista.pgPrincipal.SetActivePage(lista.tsImportacaoXML);
        user.TypeAndLeave(lista.cxDataInicial, FormatDateTime("dd/mm/yyyy", Today() - 7));
        user.Click(lista.btnLocaliza);
    }
    // Dereferences the global form pointer, so it may be used only after the constructor has
    // opened the list.
    TF_Nota_Entrada_Novo& Lista() { return *F_Nota_Entrada_Novo; }
    void Marca(int id) { user.ClickCell(Lista().grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", id}, "Check"); }
    QStringList Log() { return Lista().redtResultado.Lines(); }
};

} // namespace

TEST_F(ManifestacaoLista, TwoMarkedNFeAreConfirmedKeyByKeyAndASecondConfirmationIsAlreadyDone)
{
    Marca(1820);
    Marca(1810);
    user.ExpectModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& dialogo) {
        // The dialog receives the keys one per line; the pattern accepts both kinds of line
        // ending.
        EXPECT_EQ(dialogo.Memo1.Text().split(QRegularExpression("\r?\n")), (QStringList{Chave1820, Chave1810}));
        EXPECT_EQ(dialogo.ComboBox1.Count(), 4);
        user.Pick(dialogo.ComboBox1, "Confirmação da Operação");
        user.Click(dialogo.B_OK);
    });
    user.Click(Lista().b_mde);

    const QStringList log = Log();
    const QStringList esperado{"Chave: " + Chave1820, "Enviando MDe a Sefaz...", "Operação executada com sucesso!",
                               "Chave: " + Chave1810, "Enviando MDe a Sefaz...", "Operação executada com sucesso!"};
    // Three lines per key make six for the two keys. Only the end of the log is compared, so
    // earlier lines do not matter.
    ASSERT_EQ(log.mid(log.size() - 6), esperado);
    EXPECT_EQ(Lista().redtResultado.LineColor(static_cast<int>(log.size()) - 1), Color::Green);
    // "Confirmação da Operação" is recorded as event "1", once per key, with the user who sent it.
    EXPECT_EQ(
        SelectValue("SELECT COUNT(*) FROM TALVO_NFE.HISTORICO_MANIFESTO WHERE EVENTO = '1' AND USUARIO IS NOT NULL")
            .AsInteger(),
        2);
    // Without a new search, both show as confirmed, the other documents as still pending; the log stays.
    EXPECT_EQ(Log().mid(Log().size() - 6), esperado);
    // Each seen with the cursor on the carrier's CT-e: the current row is marked as such.
    ASSERT_TRUE(Lista().Q_ImportaXML.Locate({{"ID_MDECONSULTARETORNO", 1811}}));
    const auto cor = [&](int id) {
        return CellOf(Lista().grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", id}, "NNF").color;
    };
    // Compared with the label of the legend rather than a fixed colour, so grid and legend have to
    // agree.
    EXPECT_EQ(cor(1820), Lista().lbManifestadoConfirmado.FontColor());
    EXPECT_EQ(cor(1810), Lista().lbManifestadoConfirmado.FontColor());
    // The confirmation is also kept on the documents themselves, apart from the event history.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE CIENCIAOPERACAO_CONFIRMADA = 'S' "
                          "AND CHAVE IN (:A, :B)",
                          {{"A", Chave1820}, {"B", Chave1810}})
                  .AsInteger(),
              2);

    // The second confirmation of a key is already registered.
    Marca(1820);
    user.ExpectModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& dialogo) {
        user.Pick(dialogo.ComboBox1, "Confirmação da Operação");
        user.Click(dialogo.B_OK);
    });
    user.Click(Lista().b_mde);
    // A repeated event is reported in the log like any other outcome and does not raise a message
    // box.
    EXPECT_EQ(Log().last(), "Essa operação já foi executada!");
}

TEST_F(ManifestacaoLista, NFeAndCTeMarkedTogetherAreRefusedBeforeTheDialog)
{
    // Marking row by row keeps the kinds apart; all at once does not.
    user.Click(Lista().b_SelecionarTodos);
    // No dialog script is registered: the refusal must come before the dialog opens, and its line
    // is the only one in the log.
    user.Click(Lista().b_mde);
    EXPECT_EQ(Log(), QStringList{"Não é permitido selecionar NF-e e CTe simultaneamente!"});
    EXPECT_EQ(Lista().redtResultado.LineColor(0), Color::Red);

    user.Click(Lista().b_DesmarcarTodos);
    // With no row marked, the same button again ends in the log and opens no dialog.
    user.Click(Lista().b_mde);
    EXPECT_EQ(Log().last(), "Nenhuma nota foi selecionada para Manifestar!");
}

// Both buttons stand in the row of the tab's other buttons, which Tab reaches and Space presses.
TEST_F(ManifestacaoLista, ADocumentsImportIsIgnoredAndTakenBackByTheKeyboard)
{
    // NULL counts as 0, so a document that was never ignored and one that was taken back read the
    // same.
    const auto ignorada = [&] {
        return SelectValue("SELECT NVL(IGNORAR_IMPORTACAO, 0) FROM TALVO_FIS.MDE_CONSULTARETORNO "
                           "WHERE ID_MDECONSULTARETORNO = 1820")
            .AsInteger();
    };
    Teclado teclado(user);
    user.PickRow(Lista().grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", 1820});
    teclado.TabAte(Lista().btnIgnorarImportacao);
    user.Expect("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?", Answer::Yes);
    user.Press(Qt::Key_Space);
    EXPECT_EQ(ignorada(), 1);

    // The list is switched to show ignored documents before row 1820 is looked for again, so that
    // it can be picked and taken back.
    user.Click(Lista().cbExibiDocumentosImportacaoXmllgnorada);
    user.PickRow(Lista().grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", 1820});
    teclado.TabAte(Lista().btnDesfazerIgnorarImportacao);
    user.Expect("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?", Answer::Yes);
    user.Press(Qt::Key_Space);
    EXPECT_EQ(ignorada(), 0);
}

// The document chosen stays white on dark blue while the user types another period.
TEST_F(ManifestacaoLista, TheChosenDocumentStaysWhiteOnDarkBlueWhileTheUserTypesThePeriod)
{
    user.ClickCell(Lista().grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", 1820}, "NNF");
    // Takes the focus out of the grid; the chosen row must keep its colours without it.
    user.Focus(Lista().cxDataFinal);
    const GridCell marcada = CellOf(Lista().grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", 1820}, "NNF");
    EXPECT_EQ(marcada.color, Color::White);
    EXPECT_EQ(marcada.background, Rgb(10, 36, 106));
    // A neighbouring row keeps the pending colour, so the white belongs to the chosen row alone.
    EXPECT_EQ(CellOf(Lista().grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", 1810}, "NNF").color,
              Lista().lbPendente.FontColor());
}

TEST_F(ManifestacaoLista, TheRowTickIsReachedByTabAndShowsItsFocus)
{
    Teclado teclado(user);
    teclado.TabAte(Lista().grd_ImportacaoXml);
    // Stops here when no column has the focus, because the next line dereferences it.
    ASSERT_TRUE(Lista().grd_ImportacaoXml.FocusedColumn());
    EXPECT_EQ(Lista().grd_ImportacaoXml.FocusedColumn()->FieldName(), "Check");
    user.Screenshot(Lista(), "TF_Nota_Entrada_Novo_marca");
}

TEST_F(ManifestacaoLista, TheExportWritesTheListedDocumentsAndAsksNothingOfAnEmptyList)
{
    // The file name and the closing message are both registered first, as the single click on the
    // export button uses them.
    user.ExpectFile(TestPath("documentos.xlsx"));
    user.Expect("Exportação do grid concluída.");
    user.Click(Lista().btnExportaExcel);
    EXPECT_TRUE(QFile::exists(TestPath("documentos.xlsx")));

    // Starting today leaves out yesterday's document. The check for an empty list below makes sure
    // that the last click really meets that case.
    user.TypeAndLeave(Lista().cxDataInicial, FormatDateTime("dd/mm/yyyy", Today()));
    user.Click(Lista().btnLocaliza);
    ASSERT_TRUE(Lista().Q_ImportaXML.IsEmpty());
    // Nothing is registered for this click: with an empty list the export must neither ask for a
    // file nor show a message.
    user.Click(Lista().btnExportaExcel);
}

TEST_F(ManifestacaoLista, ASearchRefusedForItsWordStillClearsTheLastLog)
{
    // Puts a line in the log first; without it, the empty log at the end would prove nothing.
    user.Click(Lista().b_mde);
    ASSERT_EQ(Log(), QStringList{"Nenhuma nota foi selecionada para Manifestar!"});
    user.Pick(Lista().ComboCampo, "Documento");
    // The third character is the letter O, not a zero, so the word is no valid document number.
    user.Type(Lista().Word_Search, "18O2");
    user.Expect("Conteúdo digitado é inválido para pesquisar o campo \"Documento\".");
    user.Click(Lista().btnLocaliza);
    // The log is emptied even though the search was refused, so an old message cannot be taken for
    // the result of the new search.
    EXPECT_TRUE(Log().isEmpty());
}
