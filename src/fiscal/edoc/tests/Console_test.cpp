/*
 * Checks, on company 1, which console the messenger parameter gives, how notes are numbered when
 * they are sent, and how the screens treat selection, modes, invoicing dates, certificates and
 * printing. Tests that need notes call Faturado(), which invoices orders 7, 8 and 9 and stores
 * load lists 1 and 2 under key 14, where gerenciarRomaneio() looks for them. Opening by load list
 * uses that stored list up, so it must be written again before another opening. The numbering
 * tests need no screen: the update of a note's state to 'P' is itself what gives it a number, a
 * series and an access key.
 */
#include "fiscal/edoc/U_eDoc.h"

#include "componentes/kit/KitGovUtils.h"
#include "fiscal/edoc/tests/Certificado.h"
#include "frame/U_TALVO.h"
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"

#include <QDate>

#include <rapidcheck/gtest.h>

#include <set>

namespace {

// Brings the database to a known state and reads numbers and ticks back as lists of text, so that
// a test can compare a whole result at once.
struct Console : ScreenTest {
    /// Load list 1 invoiced, with list 2 under it: three notes in typing, none numbered yet.
    void Faturado()
    {
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        // Key 14 is the list that gerenciarRomaneio() reads and then deletes. A test that opens
        // the screen more than once repeats this call.
        DefineClausulaIn(14, {1, 2});
    }

    /// The three notes back in typing without numbers, the company's sequence at `contador`, and invoices of the
    /// company that carry `guardados`, as prints, another road or a user left them.
    void Numeracao(qint64 contador, const std::set<int>& guardados)
    {
        // Both sides are cleared, the notes here and their invoices next. An invoice that kept its
        // number would pass it on to its note at the next sending, and the sequence would not be
        // used.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_DOCUMENTO = NULL, SERIE = NULL, "
            "CHAVE_ACESSO = NULL WHERE SEQUENCIAL_NOTA IN (SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
            "WHERE SEQUENCIAL_ROMANEIO IN (1, 2))");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL WHERE SEQUENCIAL_ROMANEIO IN (1, 2)");
        // Removes what an earlier call inserted. Otherwise the keys from 8000 would repeat, and
        // numbers of the previous case would still count as taken.
        Sql("DELETE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA >= 8000");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :N WHERE CODIGO_EMPRESA = 1",
            {{"N", contador}});
        // A number that an invoice of the sample already carries stays that invoice's alone.
        int chave = 8000;
        // The row comes from a select, so a number that is already carried yields no row and
        // nothing is inserted. `chave` moves on even then: keys may skip but do not repeat.
        for (const int numero : guardados)
            Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE, "
                "SITUACAO) SELECT :C, :N, 1, 'NFE', '1', 'I' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM "
                "TALVO_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 AND ESPECIE = 'NFE' AND SERIE = '1' AND NOTA_SAIDA = :N)",
                {{"C", chave++}, {"N", numero}});
    }
    /// Sends the notes of orders 7, 8 and 9 in that order, and gives the numbers that they took.
    QStringList Envia()
    {
        // Each note is updated in a statement of its own, which fixes who takes the lower number:
        // order 7, then 8, then 9.
        for (int pedido : {7, 8, 9})
            Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE SEQUENCIAL_NOTA = (SELECT SEQUENCIAL_NOTA_SAIDA "
                "FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P)",
                {{"P", pedido}});
        // The join also asks that the invoice carry the same number as its note. A note whose
        // invoice did not receive the number drops out, and the list comes back with fewer than
        // three entries.
        return SqlRows("SELECT F.NUMERO_DOCUMENTO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                       "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.NOTA_SAIDA = F.NUMERO_DOCUMENTO "
                       "AND N.SEQUENCIAL_PEDIDO IN (7, 8, 9) ORDER BY N.SEQUENCIAL_PEDIDO");
    }

    // Gives the note ids in the order of the grid's rows. Ids are used because notes in typing
    // have no number to be known by.
    QStringList Marcados(TF_eDoc& console)
    {
        QStringList ids;
        for (const GridRow& row : console.GridRomaneio.Rows())
            if (row["SEL"].AsInteger() == 1)
                ids << row["ID_NOTA_FISCAL"].AsString();
        return ids;
    }
};

} // namespace

// The comparison is exact, so a small "m" leads to the local engines, as does any other value
// tried here.
TEST_F(Console, OnlyExactlyMGivesTheDocumentServersConsole)
{
    const std::pair<const char*, bool> casos[] = {{"M", true}, {"m", false}, {"C", false}, {"", false}};
    for (const auto& [mensageiro, servidor] : casos) {
        // Changed before the factory is called, as the factory loads the company's parameters and
        // chooses the console from them.
        Sql("UPDATE TALVO_NFE.PARAMETROS SET MENSAGEIRO = :M WHERE CODIGO_EMPRESA = 1", {{"M", mensageiro}});
        IImplementsEdoc& console = criarGerenciadorEdoc(0, 1);
        EXPECT_EQ(dynamic_cast<TF_eDoc_Nativo*>(&console) == nullptr, servidor) << mensageiro;
        EXPECT_EQ(parametrosEmpresaCarregados().MENSAGEIRO, mensageiro);
        // Only the local engines' console keeps the CT-e issuer that the caller names.
        console.fncSetEmitenteCTe(7);
        EXPECT_EQ(dynamic_cast<TF_eDoc&>(console).FEmitente_CTe, servidor ? 0 : 7) << mensageiro;
    }
    // Company 2 is looked up by its own code; the values just written for company 1 do not show
    // through.
    EXPECT_EQ(buscarMensageiroEmpresa(2), "M");
}

// Follows a note from invoicing to sending, and rebuilds its access key from the parts to prove
// that each one went in.
TEST_F(Console, InvoicingMakesNotesInTypingAndSendingNumbersThem)
{
    Faturado();
    // Each row reads order, state, emission form, company and number; the "-" stands for a number
    // that is still null.
    EXPECT_EQ(SqlRows("SELECT N.SEQUENCIAL_PEDIDO, F.SITUACAO, F.FORMA_EMISSAO, F.CODIGO_EMPRESA, "
                      "NVL(TO_CHAR(F.NUMERO_DOCUMENTO), '-') FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                      "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO IN (1, 2) ORDER BY 1"),
              (QStringList{"7|D|1|1|-", "8|D|1|1|-", "9|D|1|1|-"}));

    // Order 8 alone is sent, and gets 1521 although order 7 comes before it: the number is given
    // on sending, not when the note is made.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE SEQUENCIAL_NOTA = "
        "(SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8)");
    // Split by '|', the positions are 0 the number, 1 the series, 2 the key, 3 the invoice's
    // number and 4 the moment of issue.
    const QStringList nota = SqlRows("SELECT F.NUMERO_DOCUMENTO, F.SERIE, F.CHAVE_ACESSO, N.NOTA_SAIDA, "
                                     "TO_CHAR(F.DATA_EMISSAO, 'YYYY-MM-DD HH24:MI:SS') FROM TALVO_NFE.NOTA_FISCAL F, "
                                     "TALVO_MAT.NOTA_SAIDA N WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL "
                                     "AND F.SITUACAO = 'P' AND N.SEQUENCIAL_ROMANEIO IN (1, 2)")
                                 .at(0)
                                 .split('|');
    EXPECT_EQ(nota[0], "1521");
    EXPECT_EQ(nota[1], "1");
    EXPECT_EQ(nota[3], "1521");
    const QString chave = nota[2];
    // Asserted, since the key is cut by position below and a shorter one would make the comparison
    // meaningless.
    ASSERT_EQ(chave.size(), 44);
    const QString cnpj =
        Scalar("SELECT LPAD(TALVO.SO_NUMERO(CGC), 14, '0') FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    // The key's month is that of the note's dhEmi, its moment of issue in Brasília.
    const QString dhEmi = TKitGovUtils::DataHoraNoFuso(TryIsoToDateTime(nota[4]).value(), "-03:00");
    // The eight digits at offset 35 cannot be foreseen, so they are taken from the key itself: 2
    // of state, 4 of year and month, 14 of CNPJ, 2 of model, 3 of series, 9 of number and 1 of
    // emission form come before them. All the rest, with the check digit, is calculated again.
    EXPECT_EQ(chave,
              TKitNFe().CalculaChaveNFe(dhEmi.left(10), "35", cnpj, "55", "001", "000001521", chave.mid(35, 8), "1"));
}

// A number that the invoice already has wins over the sequence: the note adopts it, and the next
// note goes on from there.
TEST_F(Console, AnInvoicePrintedOnItsFormKeepsItsNumberWhenItsNoteIsSent)
{
    Faturado();
    // The form's print of order 8's invoice took the company's next number and recorded it.
    const QString invoice = "(SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = %1)";
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 1521 WHERE SEQUENCIAL_NOTA_SAIDA = " +
        invoice.arg(8));
    // The sequence moves together with the printed number, as a real print would leave it, so 1522
    // is the next one free.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1521 WHERE CODIGO_EMPRESA = 1");
    // Order 8 goes first and takes its invoice's 1521; order 9, without a number, takes 1522 from
    // the sequence.
    for (int pedido : {8, 9})
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE SEQUENCIAL_NOTA = " + invoice.arg(pedido));
    // SUBSTR counts from 1, and 25 digits stand before the number in the key, so the nine from
    // position 26 are the number itself.
    EXPECT_EQ(SqlRows("SELECT N.SEQUENCIAL_PEDIDO, F.NUMERO_DOCUMENTO, N.NOTA_SAIDA, SUBSTR(F.CHAVE_ACESSO, 26, 9) "
                      "FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL "
                      "AND F.SITUACAO = 'P' AND N.SEQUENCIAL_PEDIDO IN (8, 9) ORDER BY 1"),
              (QStringList{"8|1521|1521|000001521", "9|1522|1522|000001522"}));
    // One step past 1521, not two: sending the note that had its number used nothing from the
    // sequence.
    EXPECT_EQ(Scalar("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").AsInteger(),
              1522);
}

// Sending numbers each note past the numbers that the company's invoices carry, however far its sequence is behind.
TEST_F(Console, SendingNeverGivesANumberThatAnInvoiceOfTheCompanyCarries)
{
    Faturado();
    // An unbroken run of 40 taken numbers, 1401 to 1440, right after the sequence at 1400. The
    // search has to pass them all in one sending.
    std::set<int> longe;
    for (int n = 1401; n <= 1440; ++n)
        longe.insert(n);
    // With the sequence at 1520 and 1521, 1523 and 1525 taken, the notes fall in the gaps: 1522,
    // 1524 and 1526. In the last case nothing is added, yet 1530 is skipped because a note of the
    // sample holds it.
    const struct {
        const char* caso;
        qint64 contador;
        std::set<int> guardados;
        QStringList esperados;
    } casos[]{
        {"one behind", 1520, {1521}, {"1522", "1523", "1524"}},
        {"far behind", 1400, longe, {"1441", "1442", "1443"}},
        {"behind past gaps", 1520, {1521, 1523, 1525}, {"1522", "1524", "1526"}},
        {"the sample's typed note", 1528, {}, {"1529", "1531", "1532"}},
    };
    for (const auto& [caso, contador, guardados, esperados] : casos) {
        SCOPED_TRACE(caso);
        // Also takes the three notes back to typing, so every case sends the same notes again.
        Numeracao(contador, guardados);
        EXPECT_EQ(Envia(), esperados);
        // The sequence is left at the last number given, past those it skipped: 1526 in the case
        // with gaps. A later sending does not search the same stretch again.
        EXPECT_EQ(
            Scalar("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").AsString(),
            esperados.back());
    }
}

// A number given by hand, or by a form printed with it, that another NF-e of the company's model and series has is
// refused when the note takes it, and says so.
TEST_F(Console, ANumberThatAnotherNoteOfTheSeriesHasIsRefused)
{
    Faturado();
    Numeracao(1520, {});
    // From here order 7 holds 1521, order 8 holds 1522 and order 9 holds 1523; the collisions
    // below are built on these.
    ASSERT_EQ(Envia(), (QStringList{"1521", "1522", "1523"}));
    const QString mensagem = "Já existe uma NF-e da empresa com este modelo, série e número.";
    // Runs a statement that has to fail with the one message the user should read. Acceptance is
    // recorded as a failure and the test goes on; the raw database text is translated before it is
    // compared.
    const auto recusa = [&](const QString& sql) {
        try {
            Sql(sql);
            ADD_FAILURE() << "accepted: " << sql.toStdString();
        } catch (const EDatabaseError& erro) {
            EXPECT_EQ(TraduzMensagemErro(QString::fromUtf8(erro.what())), mensagem);
        }
    };
    const QString nota9 = "(SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 9)";
    // 1521 is order 7's number in the same model and series.
    recusa("UPDATE TALVO_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = 1521 WHERE SEQUENCIAL_NOTA = " + nota9);
    // Back in typing, its invoice printed on a form under a number that a sent note's invoice has: the invoices' own
    // key refuses it; printed in another series, the note, which keeps its own, is refused when it is sent.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_DOCUMENTO = NULL, CHAVE_ACESSO = NULL "
        "WHERE SEQUENCIAL_NOTA = " +
        nota9);
    // The refused statement changes nothing, so the invoice is still without a number when the
    // next update tries series 9.
    EXPECT_ERROR(Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1522 WHERE SEQUENCIAL_NOTA_SAIDA = " + nota9),
                 "UK_NOTA_SAIDA_NUMERO");
    // Series 9 is free for the invoice, so its own key lets 1522 through. The note stays in series
    // 1, where order 8's note already has 1522, and the clash appears when it is sent.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1522, SERIE = '9' WHERE SEQUENCIAL_NOTA_SAIDA = " + nota9);
    recusa("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE SEQUENCIAL_NOTA = " + nota9);
    // Another series or model is another numbering.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = 1521, SERIE = '2' WHERE SEQUENCIAL_NOTA = " + nota9);
    // Series and model change in one statement. Going back to series 1 under the old model, even
    // for a moment, would collide with order 7's 1521.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SERIE = '1', ID_MODELO_DOCUMENTO_EFD = 65 WHERE SEQUENCIAL_NOTA = " + nota9);
}

// Wherever the sequence stands and whatever numbers the company's invoices carry, the notes sent take numbers past the
// sequence that no invoice carried, each its own.
TEST_F(Console, SentNotesTakeFreeNumbersOfTheirOwnWhateverTheSequence)
{
    Faturado();
    // The lambda runs many times over the notes that were invoiced once outside it; Numeracao() at
    // its start is what makes each run independent of the last.
    const bool ok = rc::check([&] {
        // inRange leaves out its upper bound: taken numbers run from 1500 to 1544 and the sequence
        // from 1495 to 1544. The sequence can thus stand before, among or after them.
        const auto guardados = *rc::gen::container<std::set<int>>(rc::gen::inRange(1500, 1545));
        const int contador = *rc::gen::inRange(1495, 1545);
        Numeracao(contador, guardados);
        const QStringList numeros = Envia();
        // Fewer than three would mean that a note was not numbered, or that its invoice has
        // another number.
        RC_ASSERT(numeros.size() == 3);
        std::set<int> dados;
        for (const QString& numero : numeros) {
            // Strictly greater: the sequence holds the last number used, not the next one.
            RC_ASSERT(numero.toInt() > contador);
            RC_ASSERT(guardados.count(numero.toInt()) == 0u);
            RC_ASSERT(numero != "1530"); // the sample's typed note
            dados.insert(numero.toInt());
        }
        // A set drops repeats, so a size of three proves that no two notes share a number.
        RC_ASSERT(dados.size() == 3u);
    });
    // rc::check reports a counterexample through its result, so the test must look at it to fail.
    EXPECT_TRUE(ok);
}

// The note is looked for before anything else. When it is missing the user is told, an empty
// record is returned and no screen opens.
TEST_F(Console, AnUnknownNoteIsReportedWithoutOpeningAnyParameters)
{
    auto& console = dynamic_cast<TF_eDoc&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
    user.Expect("Nenhum documento eletrônico (Próprio) a ser gerenciado");
    const TNFe nota = console.gerenciarNFe(987654);
    EXPECT_EQ(nota.id_nota, 0);
    EXPECT_TRUE(nota.situacao.isEmpty());
    // A closed dataset shows that the call turned back before it loaded the parameters.
    EXPECT_FALSE(console.Q_Parametros.Active());
}

TEST_F(Console, AnEmptyLoadListShowsNothing)
{
    // No load list 999 was prepared, so the stored list leads to no note.
    DefineClausulaIn(14, {999});
    auto& console = dynamic_cast<TF_eDoc&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
    console.gerenciarRomaneio();
    EXPECT_FALSE(console.Q_Parametros.Active());
    // The list is deleted even when nothing is shown, so a stale one cannot reach the next
    // opening.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 14").AsInteger(), 0);
}

TEST_F(Console, TheLoadListsNotesAreTickedAndEachRowIsChangedOnce)
{
    Faturado();
    auto& console = dynamic_cast<TF_eDoc&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
    // Sorted by id, so that positions 0, 1 and 2 name the same notes through the whole test.
    const QStringList todas = SqlRows("SELECT ID_NOTA_FISCAL FROM TALVO_NFE.NOTA_FISCAL WHERE SITUACAO = 'D' "
                                      "AND ID_NOTA_FISCAL IN (SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA "
                                      "WHERE SEQUENCIAL_ROMANEIO IN (1, 2)) ORDER BY ID_NOTA_FISCAL");
    // Takes the third note out of typing. The opening ticks the notes in typing, so this one is
    // expected in the grid without a tick.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID", {{"ID", todas[2]}});
    // The third note was made first.
    for (const auto& [nota, dias] : {std::pair{todas[2], 3}, {todas[0], 2}, {todas[1], 1}})
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET DATA_CRIACAO = SYSDATE - :D WHERE ID_NOTA_FISCAL = :ID",
            {{"D", dias}, {"ID", nota}});
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
        EXPECT_TRUE(tela.TabSheetRomaneio.IsCurrent());
        EXPECT_FALSE(tela.TabSheetNFe.TabVisible());
        EXPECT_EQ(ColumnTexts(tela.GridRomaneio, "SEQUENCIAL_ROMANEIO"), (QStringList{"1", "1", "2"}));
        // The carrier by its name; order 9 goes without one.
        EXPECT_EQ(ColumnTexts(tela.GridRomaneio, "TRANSPORTADORA"),
                  (QStringList{"Transportes Rota Fria Ltda", "Transportes Rota Fria Ltda", ""}));
        // None is numbered yet: rows are told apart by their notes.
        EXPECT_EQ(Marcados(tela), todas.mid(0, 2));
        // From the first two ticked to the third alone. Selecting all afterwards ticks the third
        // as well, though it is not in typing.
        user.Click(tela.btnInverterSelecao);
        EXPECT_EQ(Marcados(tela), todas.mid(2, 1));
        user.Click(tela.btnSelecionarTodos);
        EXPECT_EQ(Marcados(tela), todas);
        user.Click(tela.btnDesmarcarTodos);
        EXPECT_TRUE(Marcados(tela).isEmpty());
        user.Click(tela.btnSelecionarTodos);
        // The selection goes in the order the notes were made, whatever the grid's.
        QStringList selecionadas;
        // Walks the ticked notes as sending would receive them. Made 3, 2 and 1 days ago, they
        // come as third, first, second, while the grid keeps its order by load list.
        for (TDataSet& nota : tela.selecionarNFe())
            selecionadas << nota["ID_NOTA_FISCAL"].AsString();
        EXPECT_EQ(selecionadas, (QStringList{todas[2], todas[0], todas[1]}));
        user.Screenshot(tela, "TF_eDoc_Nativo_romaneio");
        // The grid as a spreadsheet, one row a note.
        const QString planilha = TestPath("romaneio.xlsx");
        // The path and the closing message are registered first, because the click asks for the
        // file and reports the end before it returns.
        user.ExpectFile(planilha);
        user.Expect("Exportação do grid concluída.");
        EXPECT_EQ(tela.btnExportaRomaneioExcel.Hint(), QString("Exportar para Excel"));
        user.Click(tela.btnExportaRomaneioExcel);
        EXPECT_TRUE(FileExists(planilha));
        user.Close(tela);
    });
    console.gerenciarRomaneio();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 14").AsInteger(), 0);
}

// The emission code is derived from the text of the combo's item, so a caption that is reworded
// without its mapping would send notes in another mode.
TEST_F(Console, TheModeIsKnownByItsCaption)
{
    Faturado();
    auto& console = dynamic_cast<TF_eDoc_Nativo&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
    // Set before the screen opens, because the list of modes is built from the engine's state at
    // that moment.
    console.kitNFe.SetUF("SP");
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
        // The engine's state is served by SVC-AN; the local engines offer no FS-DA for NF-e.
        const std::pair<const char*, short> casos[] = {{"Normal", 1}, {"SVC-AN", 6}, {"EPEC", 4}};
        // Asserted because the loop indexes the combo by the table's size.
        ASSERT_EQ(tela.comboModo.Items().size(), std::size(casos));
        for (size_t i = 0; i < std::size(casos); ++i) {
            EXPECT_EQ(tela.comboModo.Items()[i].caption, casos[i].first);
            EXPECT_EQ(FormaEmissaoDoItem(tela.comboModo.Items()[i].caption).codigo, casos[i].second);
        }
        // Captions that this combo does not offer are still understood, and a note in brackets
        // after the name does not hinder it: "FS-DA (Desabilitado)" is 5.
        EXPECT_EQ(FormaEmissaoDoItem("SVC-RS").codigo, 7);
        EXPECT_EQ(FormaEmissaoDoItem("FS-DA (Desabilitado)").codigo, 5);
        EXPECT_EQ(tela.formaEmissaoAtual().codigo, 1);
        EXPECT_EQ(tela.Label22.Caption(), "Situação SVC-AN");

        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        user.Expect("Modo de Emissão alterado com sucesso para Contingência SVC-AN");
        user.Pick(tela.comboModo, "SVC-AN");
        // The choice has to reach the engine as well as the screen; a combo that alone changed
        // would leave the sending in the old mode.
        EXPECT_EQ(tela.kitNFe.ModoOperacao, moSVCAN);
        EXPECT_EQ(tela.formaEmissaoAtual().codigo, 6);
        EXPECT_TRUE(tela.GroupBoxMotivoContingencia.Visible());
        user.Screenshot(tela, "TF_eDoc_Nativo_modo_svc");

        // The list follows the engine's state, even where the company forbids FS-DA, which it does not offer.
        tela.vPermiteContigenciaFSDA = false;
        const std::pair<const char*, QStringList> estados[] = {
            {"PR", {"Normal", "SVC-RS", "EPEC"}},
            {"MG", {"Normal", "SVC-AN", "EPEC"}},
            {"BA", {"Normal", "SVC-RS", "EPEC"}},
        };
        for (const auto& [uf, itens] : estados) {
            tela.kitNFe.SetUF(uf);
            // The new state shows in the combo and the label once the list is built again. The
            // label takes its name from the second item, so PR gives "Situação SVC-RS" and MG
            // "Situação SVC-AN".
            tela.montarModosNFe();
            EXPECT_EQ(tela.comboModo.Captions(), itens) << uf;
            EXPECT_EQ(tela.Label22.Caption(), "Situação " + itens[1]) << uf;
        }
        user.Close(tela);
    });
    console.gerenciarRomaneio();
}

// Presses one button under each situation of the invoicing date. The notes are in typing, which
// resolving refuses anyway, so no round changes them and the same notes serve for all.
TEST_F(Console, WithTheInvoicingDateControlOnTheNotesMustLeaveOnAnOpenInvoicingDate)
{
    Faturado();
    const QDate hoje = QDate::currentDate();
    const auto texto = [](const QDate& dia) { return dia.toString("dd/MM/yyyy"); };
    // The notes leave today. A day without a record and one in 'P' get the same refusal, and 'F'
    // is closed. An open day must still match: tomorrow gives the message of different dates,
    // yesterday the one of a movement later than the invoicing.
    const std::tuple<const char*, QDate, QString> casos[] = {
        {nullptr, hoje, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"P", hoje, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"F", hoje, "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
        {"A", hoje.addDays(1),
         "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
         "principal! (Data Saída Nota: " +
             texto(hoje) + " Data de Faturamento: " + texto(hoje.addDays(1)) + ")"},
        {"A", hoje.addDays(-1),
         "A Data Movimento " + texto(hoje) + " maior que a Data do Faturamento " + texto(hoje.addDays(-1))},
        // An open day that is the notes' own lets the operation go on to its own checks.
        {"A", hoje,
         "Atenção! Somente é permitido resolver NFe em Processamento!\nUtilize o botão enviar caso tenha NFe em "
         "Digitação."},
    };
    for (const auto& [situacao, dia, mensagem] : casos) {
        // Leaves a single record per round at most, which also lets the insert use id 1 each time.
        Sql("DELETE FROM TALVO_FIS.CONTROLE_DATA_FATURAMENTO");
        // The null situation inserts nothing: it is the case of a day that was never opened.
        if (situacao)
            Sql("INSERT INTO TALVO_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA, "
                "DATA_FATURAMENTO, SITUACAO) VALUES (1, 1, TO_DATE(:D, 'dd/mm/yyyy'), :S)",
                {{"D", texto(dia)}, {"S", situacao}});
        // The previous round's opening used the list up.
        DefineClausulaIn(14, {1, 2});
        IImplementsEdoc& console = ComCertificado(criarGerenciadorEdoc(0, 1));
        // The first argument turns the control on; it is set before the screen opens, and the
        // second is the date chosen, as text.
        console.parametroControleDataFaturamento(1, texto(dia), 1);
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
            user.Expect(mensagem);
            user.Click(tela.btnResolve);
            user.Close(tela);
        });
        console.gerenciarRomaneio();
    }
    // Off, it asks nothing.
    DefineClausulaIn(14, {1, 2});
    IImplementsEdoc& console = ComCertificado(criarGerenciadorEdoc(0, 1));
    // Five days ahead has no record and is not the notes' day, so with the control on it would be
    // refused. With 0 the click goes straight to the button's own check, the message of the
    // table's last case.
    console.parametroControleDataFaturamento(0, texto(hoje.addDays(5)), 1);
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
        user.Expect(std::get<2>(casos[5]));
        user.Click(tela.btnResolve);
        user.Close(tela);
    });
    console.gerenciarRomaneio();
}

TEST_F(Console, TheLocalConsoleAsksEachEngineForTheValidityOfItsCertificate)
{
    Faturado();
    auto& console = dynamic_cast<TF_eDoc&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
        // The certificate made for the test is valid for a year.
        const QString validade = QDate::currentDate().addDays(365).toString("dd/MM/yyyy");
        for (const QString tipo : {"nfe", "cte", "mdfe"}) {
            // Cleared in each round; otherwise the date left by the previous engine would pass for
            // this one's answer.
            tela.lblInfoDataCertificado.SetCaption({});
            tela.VerificaVencimentoCertificado(tipo);
            EXPECT_EQ(tela.lblInfoDataCertificado.Caption(), validade) << tipo.toStdString();
            // A year is far beyond the days of notice, so the date is shown without a warning.
            EXPECT_EQ(tela.lblInfoCertificado.Caption(), "");
        }
        // No engine answers for this type, and that is shown as a missing date, not raised as an
        // error.
        tela.VerificaVencimentoCertificado("nfse");
        EXPECT_EQ(tela.lblInfoCertificado.Caption(), "Data de Validade do Certificado não encontrada!");

        // Only the MDF-e engine loses its path. Each engine is asked for its own certificate, so
        // this one fails although the others still have theirs.
        tela.kitMDFe.CaminhoCertificado.clear();
        user.Expect("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
                    "certificado\"!\n");
        tela.VerificaVencimentoCertificado("mdfe");
        user.Close(tela);
    });
    console.gerenciarRomaneio();
}

TEST_F(Console, AClickOnTheAccessKeyOffersItsCopy)
{
    Faturado();
    // Sending gives the note its access key; in typing there would be nothing to copy.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE SEQUENCIAL_NOTA = "
        "(SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8)");
    const auto nota = CriaQuery("SELECT F.ID_NOTA_FISCAL, F.CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL F "
                                "WHERE F.SITUACAO = 'P' AND F.CHAVE_ACESSO IS NOT NULL");
    // Emptied first, so that a key found there later can only come from this copy.
    Application::SetClipboardText({});
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 1);
    // This console is used without the test's certificate, so the warning comes on opening and is
    // expected ahead of the screen.
    user.Expect("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
                "certificado\"!");
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // The click opens the menu of the key and the next line chooses the copy in it; the click
        // alone copies nothing.
        user.Click(tela.T_Chave);
        user.Choose(tela.CopiarChaveAcesso1);
        EXPECT_EQ(Application::ClipboardText(), nota["CHAVE_ACESSO"].AsString());
        user.Close(tela);
    });
    console.gerenciarNFe(nota["ID_NOTA_FISCAL"].AsInteger());
}

// The term is per load list while the ticks are per note, so the lists have to be gathered without
// repeats before printing.
TEST_F(Console, TheCommitmentTermOfTheTickedNotesLoadListsIsPrinted)
{
    Faturado();
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 1);
    user.Expect("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
                "certificado\"!");
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_TRUE(tela.btnTermoCompromisso.Visible());
        // On the printer that the print dialog confirms, not a preview on the screen.
        prints.Confirm();
        user.Click(tela.btnTermoCompromisso);
        // Asserted before Last() is read, which needs an output to exist.
        ASSERT_EQ(prints.Outputs.size(), 1u);
        EXPECT_FALSE(prints.Last().Previewed);
        const QString texto = prints.Last().Text();
        EXPECT_CONTAINS(texto, "TERMO DE COMPROMISSO");
        // Each load list once, however many of its notes are ticked.
        EXPECT_EQ(texto.count("Romaneio 1,"), 1) << texto.toStdString();
        // List 1 has two ticked notes and list 2 has one. The comma closes the number in the
        // search, so "Romaneio 1," would not also count a list 10.
        EXPECT_EQ(texto.count("Romaneio 2,"), 1);

        // Without the company's model there is nothing to print.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET ID_DOCUMENTO_TERMO_COMPROMISSO = NULL");
        user.Expect("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros "
                    "Comerciais aba Faturamento. Verifique!");
        user.Click(tela.btnTermoCompromisso);
        // Still the one output of the first click: the message came in place of a print.
        EXPECT_EQ(prints.Outputs.size(), 1u);
        user.Close(tela);
    });
    console.gerenciarRomaneio();
}

// The trip console has a log of its own, but gives way to the server's console while that one is
// visible. The same command is run in both situations.
TEST_F(Console, WhileTheServersConsoleIsShownTheTripMonitoringConsoleWritesInItsLog)
{
    // With 'M' the factory gives the server's console, whose log is the one under test.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET MENSAGEIRO = 'M' WHERE CODIGO_EMPRESA = 1");
    auto& servidor = dynamic_cast<TF_eDoc&>(criarGerenciadorEdoc(0, 1));
    servidor.Show();
    // The form is not displayed. Its company and load list are set by hand and FormShow() is
    // called directly, after them, to prepare it as an opening would.
    auto& monitoramento = F_IntegracaoMonitoramentoViagens.Create(ThisLibrary());
    monitoramento.vCodigoEmpresa = 1;
    monitoramento.vSequencialRomaneio = 1;
    monitoramento.FormShow();

    // The company has no provider: the authentication finds no resource and the command stops.
    user.Click(monitoramento.btnCorrige);
    // An empty memo here matters as much as the lines in the other log: the text moves, it is not
    // written twice.
    EXPECT_TRUE(monitoramento.memoRetorno.Lines().isEmpty());
    EXPECT_TRUE(servidor.RichProgresso.Lines().contains("Executando Autenticação"));
    EXPECT_TRUE(servidor.RichProgresso.Lines().contains("Operation aborted"));

    // Hidden, not destroyed. The same form, without being prepared again, now writes in its own
    // memo, so the destination depends on whether the console is visible when the command runs.
    servidor.Hide();
    user.Click(monitoramento.btnCorrige);
    EXPECT_EQ(monitoramento.memoRetorno.Lines().first(), "Executando Autenticação");
}
