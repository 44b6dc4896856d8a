// The host's freight documents open the e-document console on the chosen CT-e, on its trip and on an MDF-e.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/tests/Manifesto.h"
#include "host/transporte/U_DocumentosTransporte.h"
#include "host/vendas/tests/CTeMatriz.h"
#include "host/vendas/tests/CaminhoHost.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"

#include "platform/core/Desktop.h"
#include "testing/Pdf.h"
#include "testing/RecordingDesktop.h"

namespace {

// The fixture adds just a column reader to CaminhoHost. In the tests, the steps for a console are
// handed to ExpectModal before the click that opens it, because they run while that click is being
// handled.
class DocumentosDeTransporte : public CaminhoHost {
protected:
    // Returns the column's values as text, in grid order, so that one comparison checks values,
    // row count and order together. An empty grid gives an empty list.
    static QStringList Numeros(TDBGrid& grid, const QString& coluna)
    {
        QStringList numeros;
        for (const GridRow& row : grid.Rows())
            numeros << row[coluna].AsString();
        return numeros;
    }
};

} // namespace

TEST_F(DocumentosDeTransporte, TheChosenCTeAndItsTripOpenOnTheirOwnTabs)
{
    Open<TF_DocumentosTransporte>("Documentos de transporte", [&](TF_DocumentosTransporte& tela) {
        user.Screenshot(tela);
        // The second CT-e of the trip is picked, so that a console which took the first row by
        // default would be noticed.
        user.PickRow(tela.GridCTe, {"NUMERO_DOCUMENTO", 102});
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& console) {
            EXPECT_TRUE(console.TabSheetCTe.TabVisible());
            EXPECT_FALSE(console.TabSheetViagem.TabVisible());
            // The trip also has CT-e 101. Finding 102 alone shows that this button passes on the
            // chosen document and not its whole trip.
            EXPECT_EQ(Numeros(console.GridCTe, "NUMERO_DOCUMENTO"), QStringList{"102"});
            user.Screenshot(console, "DocumentosTransporte_cte");
            user.Close(console);
        });
        user.Click(tela.B_CTe);
        // The list has to stay on 102 after the console closes, because the trip button clicked
        // next starts from the same current row.
        EXPECT_EQ(tela.Q_CTe["NUMERO_DOCUMENTO"].AsInteger(), 102);

        // The trip shows both of its CT-e.
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& console) {
            EXPECT_TRUE(console.TabSheetViagem.TabVisible());
            EXPECT_FALSE(console.TabSheetCTe.TabVisible());
            EXPECT_EQ(Numeros(console.GridViagem, "NUMERO_DOCUMENTO"), (QStringList{"101", "102"}));
            user.Close(console);
        });
        user.Click(tela.B_Viagem);
        user.Click(tela.B_Sair);
    });
}

TEST_F(DocumentosDeTransporte, TheTripsCTeAreAuthorisedThroughTheDocumentServerFromTheHost)
{
    Open<TF_DocumentosTransporte>("Documentos de transporte", [&](TF_DocumentosTransporte& tela) {
        // The row picked is 101, while the progress is searched for 102 further down: sending from
        // one row has to send the other CT-e of its trip as well.
        user.PickRow(tela.GridCTe, {"NUMERO_DOCUMENTO", 101});
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& console) {
            user.Click(console.btnEnvia);
            const QString log = console.RichProgresso.Text();
            EXPECT_TRUE(log.contains("CTe: 102 : Resultado: 100  Autorizado o uso do CT-e")) << log.toStdString();
            // "Atualiza" reads the server's state of both services whole.
            user.Click(console.btnAtualiza);
            // Homologação is the tax authorities' test environment, so this also shows that the
            // console is not pointed at production.
            EXPECT_EQ(console.lblAmbiente.Caption(), "Homologação");
            EXPECT_EQ(console.lblSefaz.Caption(), "Serviço em operação");
            EXPECT_EQ(console.lblScan.Caption(), "Serviço em operação");
            user.Close(console);
        });
        user.Click(tela.B_Viagem);
        // The list is read again, and stays on the CT-e it was on.
        EXPECT_EQ(tela.Q_CTe["NUMERO_DOCUMENTO"].AsInteger(), 101);
        // QStringList(2, x) holds the same text twice, so the grid must have exactly two rows,
        // both authorised. The expected wording is asked of the database package, so a change of
        // description there does not break the test.
        EXPECT_EQ(Numeros(tela.GridCTe, "DESCRICAO_SITUACAO"),
                  QStringList(2, SelectValue("SELECT TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO('A') FROM DUAL").AsString()));
        user.Click(tela.B_Sair);
    });
    // Each row is joined into one string, such as "211 A", so the identifier and its situation are
    // compared together. This reads the table itself, independently of what the screen shows.
    EXPECT_EQ(SqlRows("SELECT ID_CTE || ' ' || SITUACAO FROM TALVO_FIS.CTE WHERE ID_CTE_VIAGEM = 21 ORDER BY 1"),
              (QStringList{"211 A", "212 A"}));
}

TEST_F(DocumentosDeTransporte, CompanyOnesManifestIsAuthorisedAndClosedByItsOwnEngineFromTheHost)
{
    // The manifest has to exist before the screen is opened and its row picked. It is number 77 in
    // the grid and ID_MDFE 71 in the table.
    manifesto::Insere(*this);
    // Opens the screen afresh for each call, picks the manifest, runs the given steps inside the
    // console and closes both. The second call therefore starts from what the first left in the
    // database, not from state kept in a form.
    const auto noConsole = [&](const std::function<void(TF_eDoc_Nativo&)>& passos) {
        Open<TF_DocumentosTransporte>("Documentos de transporte", [&](TF_DocumentosTransporte& tela) {
            user.PickRow(tela.GridMDFe, {"NUMERO_MDFE", 77});
            user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
                EXPECT_TRUE(console.TabSheetMDFe.TabVisible());
                passos(console);
                user.Close(console);
            });
            user.Click(tela.B_MDFe);
            user.Click(tela.B_Sair);
        });
    };
    // Declared outside both visits and appended to, so that a failure while closing also prints
    // the progress of the issue that came before it.
    QString log;
    noConsole([&](TF_eDoc_Nativo& console) {
        user.Click(console.btnEnvia);
        log += console.RichProgresso.Text();
    });
    // Checked between the two visits, since closing starts from an authorised manifest: a failure
    // here explains one in the next step.
    EXPECT_EQ(Scalar("SELECT SITUACAO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString(), "A")
        << log.toStdString();
    // The authorised manifest comes ticked, ready to be closed.
    noConsole([&](TF_eDoc_Nativo& console) {
        // The answer is set up before the click, because the question appears while btnEncerra is
        // still being handled.
        user.Expect("Deseja realmente Encerrar esta(s) MDFe(s)?", Answer::Yes);
        user.Click(console.btnEncerra);
        log += console.RichProgresso.Text();
    });
    EXPECT_EQ(Scalar("SELECT SITUACAO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString(), "E")
        << log.toStdString();
    // An assertion that stops the test, because the next line reads Eventos[0]. The size of 1 also
    // shows that issuing the manifest recorded no event and that closing recorded a single one.
    ASSERT_EQ(servicos.mdfe->Eventos.size(), 1);
    EXPECT_EQ(servicos.mdfe->Eventos[0].tpEvento, "110112");
}

TEST_F(DocumentosDeTransporte, CompanyOnesCTeIsAuthorisedByItsOwnEngineFromTheHost)
{
    // The trip's first CT-e becomes the head office's, which issues through its local engines.
    CTeDaMatriz(*this);
    QString log;
    Open<TF_DocumentosTransporte>("Documentos de transporte", [&](TF_DocumentosTransporte& tela) {
        // Picked by ID_CTE, the key that the checks below also use. Its document number is 101,
        // which is how the progress names it.
        user.PickRow(tela.GridCTe, {"ID_CTE", 211});
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
            user.Click(console.btnEnvia);
            log = console.RichProgresso.Text();
            user.Close(console);
        });
        user.Click(tela.B_CTe);
        user.Click(tela.B_Sair);
    });
    EXPECT_TRUE(log.contains("CTe: 101 : Resultado: 100")) << log.toStdString();
    EXPECT_EQ(Scalar("SELECT SITUACAO FROM TALVO_FIS.CTE WHERE ID_CTE = 211").AsString(), "A");
    // The stored XML must hold the authority's protocol as well as the document. The tag is
    // searched without its closing bracket, so attributes in it do not matter.
    EXPECT_TRUE(Scalar("SELECT ARQUIVO_CTE FROM TALVO_FIS.CTE WHERE ID_CTE = 211").AsString().contains("<protCTe"));
}

TEST_F(DocumentosDeTransporte, TheLoadListsManifestIsAuthorisedAndClosedFromTheInvoicingScreen)
{
    // The order matters: the load list is prepared, then invoiced, then its notes are sent. The
    // manifest further down is built from these notes.
    PreparaRomaneio(*this);
    Fatura(1);
    const QString notas = Console(1, [&](TF_eDoc_Nativo& console) { user.Click(console.btnEnvia); });
    // DISTINCT reduces the notes to their different situations, so a single "A" means that no note
    // of load lists 1 and 2 was left behind. Having no notes at all gives an empty list and fails
    // too.
    ASSERT_EQ(SqlRows("SELECT DISTINCT F.SITUACAO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                      "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO IN (1, 2)"),
              QStringList{"A"})
        << notas.toStdString();

    // Opens the invoicing screen on load list 1 for each call, so that a manifest inserted between
    // calls is read from the database.
    const auto faturamento = [&](const std::function<void(TF_Faturamento&)>& passos) {
        Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
            user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", 1});
            passos(tela);
            user.Close(tela);
        });
    };
    // Without a manifest the console does not open.
    faturamento([&](TF_Faturamento& tela) {
        EXPECT_EQ(tela.Q_Romaneio["DESCRICAO_MDFE"].AsString(), "Sem MDFe");
        user.Expect("Para continuar todos os romaneios selecionados devem estar com situação diferente de \"Sem "
                    "MDFe\".");
        user.Press(Qt::Key_F8);
    });

    // The load list's manifest carries its authorised notes.
    manifesto::Insere(*this);
    // The manifest's own documents are replaced by one row for each note of load lists 1 and 2,
    // keyed 7100 plus the note's identifier: note 5 would get 7105. The update comes last because
    // QUANTIDADE_NFE counts the rows just inserted. SEQUENCIAL_ROMANEIO = 1 ties the manifest to
    // the row that the screen picks.
    SqlScript(R"(
DELETE FROM TALVO_FIS.MDFE_DOCUMENTO WHERE ID_MDFE = 71;
INSERT INTO TALVO_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_NOTA_FISCAL, MODELO_TIPO, MUNICIPIO_DESCARREGAMENTO_ID)
SELECT 7100 + N.ID_NOTA_FISCAL, 71, N.ID_NOTA_FISCAL, 3, 3
  FROM TALVO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO IN (1, 2);
UPDATE TALVO_FIS.MDFE
   SET SEQUENCIAL_ROMANEIO = 1, QUANTIDADE_CTE = 0,
       QUANTIDADE_NFE = (SELECT COUNT(*) FROM TALVO_FIS.MDFE_DOCUMENTO WHERE ID_MDFE = 71)
 WHERE ID_MDFE = 71;
)");
    // Queries the database at each call, so the same helper can check the situation while the
    // screen is still open and again after it has closed.
    const auto situacao = [&] {
        return Scalar("SELECT SITUACAO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString();
    };
    QString log;
    faturamento([&](TF_Faturamento& tela) {
        user.Screenshot(tela, "Faturamento_mdfe");
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
            EXPECT_TRUE(console.abaMDFeAtiva());
            // One record, though the manifest covers the notes of two load lists.
            EXPECT_EQ(console.Q_MDFe.RecordCount(), 1);
            user.Screenshot(console, "Faturamento_mdfe_console");
            user.Click(console.btnEnvia);
            log += console.RichProgresso.Text();
            user.Close(console);
        });
        // The key opens the console here and the b_mdfe button does so below, so both ways in are
        // exercised.
        user.Press(Qt::Key_F8);
        EXPECT_EQ(situacao(), "A") << log.toStdString();
        // The screen has not been reopened since the console issued the manifest, so its row must
        // have been read again to show the new description.
        EXPECT_EQ(tela.Q_Romaneio["DESCRICAO_MDFE"].AsString(),
                  Scalar("SELECT TALVO_FIS.PKG_MDFE.DESCRICAO_SITUACAO('A') FROM DUAL").AsString());

        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
            user.Expect("Deseja realmente Encerrar esta(s) MDFe(s)?", Answer::Yes);
            user.Click(console.btnEncerra);
            log += console.RichProgresso.Text();
            user.Close(console);
        });
        user.Click(tela.b_mdfe);
    });
    EXPECT_EQ(situacao(), "E") << log.toStdString();
    // The manifest that reached the authority names the load list's notes.
    const QString xml = Scalar("SELECT ARQUIVO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString();
    // The keys come from the notes' table and are looked up in the stored XML, which ties the
    // manifest to the real notes and not just to a count.
    for (const QString& chave :
         SqlRows("SELECT F.CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                 "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO IN (1, 2)"))
        EXPECT_CONTAINS(xml, "<chNFe>" + chave + "</chNFe>");
}

TEST_F(DocumentosDeTransporte, TheBranchsTripManifestIsIssuedPrintedAndClosedThroughTheDocumentServer)
{
    // The sample company's own manifest of trip 21, with nothing prepared: its CT-e first, then the manifest.
    RecordingDesktop mesa;
    // Declared after mesa and so destroyed before it: the previous desktop is put back while the
    // recording one still exists.
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    QString log;
    Open<TF_DocumentosTransporte>("Documentos de transporte", [&](TF_DocumentosTransporte& tela) {
        user.PickRow(tela.GridCTe, {"NUMERO_DOCUMENTO", 101});
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& console) {
            user.Click(console.btnEnvia);
            log += console.RichProgresso.Text();
            user.Close(console);
        });
        // The trip button, not the single CT-e one, so that both CT-e are authorised before the
        // manifest that refers to them is sent.
        user.Click(tela.B_Viagem);

        user.PickRow(tela.GridMDFe, {"NUMERO_MDFE", 21});
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& console) {
            EXPECT_TRUE(console.abaMDFeAtiva());
            user.Click(console.btnEnvia);
            log += console.RichProgresso.Text();
            // The preview is asked for between issue and closing. The file it opens is caught by
            // mesa and read at the end of the test.
            user.Click(console.btnPreview);
            user.Expect("Deseja realmente Encerrar esta(s) MDFe(s)?", Answer::Yes);
            user.Click(console.btnEncerra);
            log += console.RichProgresso.Text();
            user.Close(console);
        });
        user.Click(tela.B_MDFe);
        user.Click(tela.B_Sair);
    });
    EXPECT_EQ(Scalar("SELECT SITUACAO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE = 2190").AsString(), "E")
        << log.toStdString();

    // The manifest carries the trip's two CT-e and the value of their cargo, 13.084,66 and 21.410,00.
    const QStringList chaves = SqlRows("SELECT CHAVE_ACESSO FROM TALVO_FIS.CTE WHERE ID_CTE_VIAGEM = 21 ORDER BY 1");
    // Without this the loop below would pass on an empty list, having checked nothing.
    ASSERT_EQ(chaves.size(), 2);
    const QString xml = Scalar("SELECT ARQUIVO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE = 2190").AsString();
    for (const QString& chave : chaves)
        EXPECT_CONTAINS(xml, "<chCTe>" + chave + "</chCTe>");
    // 13084.66 + 21410.00 = 34494.66. The XML writes it with a decimal point and no thousands
    // separator, unlike the printed page.
    EXPECT_CONTAINS(xml, "<vCarga>34494.66</vCarga>");

    // The preview must have opened exactly one file, and abertos[0] is read next.
    ASSERT_EQ(mesa.abertos.size(), 1) << log.toStdString();
    const PdfReader damdfe = PdfReader::FromFile(mesa.abertos[0]);
    damdfe.SavePictures("DocumentosTransporte_damdfe");
    const QString texto = damdfe.Text();
    // The printed total is the same 34494.66 in Brazilian notation, so the page and the XML are
    // checked against one value.
    for (const char* parte : {"DAMDFE", "34.494,66", "FRI4A21", "FRG2B34", "Presidente Prudente"})
        EXPECT_CONTAINS(texto, parte);
}

// The authorities refuse a document issued after the moment it reaches them, on every road, and authorise it once its
// emission has come.
TEST_F(DocumentosDeTransporte, EveryKindOfDocumentIssuedLaterThanItsReceptionIsRefused)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        /// The document's row, the list's column and value that pick it, and the button that opens it.
        QString tabela;
        const char* coluna;
        Variant numero;
        // A pointer to member, because the table of cases is built before any screen exists. It is
        // applied to the open screen at the click.
        TButton TF_DocumentosTransporte::*botao;
        const char* recusa;
    };
    const auto nenhum = [] {};
    // The cases share one database and run in this order, each ending with its document
    // authorised. When MDF-e 2190 has its turn, CT-e 211 and 212 of its trip have already been
    // through.
    const std::vector<Caso> casos{
        {"CT-e of the branch's server", nenhum, "TALVO_FIS.CTE WHERE ID_CTE = 212", "NUMERO_DOCUMENTO", 102,
         &TF_DocumentosTransporte::B_CTe, "Data de emissão CT-e posterior a data de recebimento"},
        {"CT-e of the head office's engine", [&] { CTeDaMatriz(*this); }, "TALVO_FIS.CTE WHERE ID_CTE = 211", "ID_CTE",
         211, &TF_DocumentosTransporte::B_CTe, "Data de emissão CT-e posterior a data de recebimento"},
        {"MDF-e of the head office's engine", [&] { manifesto::Insere(*this); }, "TALVO_FIS.MDFE WHERE ID_MDFE = 71",
         "NUMERO_MDFE", 77, &TF_DocumentosTransporte::B_MDFe,
         "Data de emissão do MDF-e posterior a data de recebimento"},
        {"MDF-e of the branch's server", nenhum, "TALVO_FIS.MDFE WHERE ID_MDFE = 2190", "NUMERO_MDFE", 21,
         &TF_DocumentosTransporte::B_MDFe, "Data de emissão do MDF-e posterior a data de recebimento"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Run once per case, outside the loop over dates, so the second pass sends again the very
        // document that the first saw refused.
        caso.prepara();
        const QString situacao = caso.tabela.contains("MDFE") ? "SITUACAO_MDFE" : "SITUACAO";
        // An hour ahead of the clock, then a minute behind it.
        for (const bool adiante : {true, false}) {
            // The text in tabela is cut in two: "TALVO_FIS.CTE WHERE ID_CTE = 212" gives the table
            // before the first space and the condition after " WHERE ". Oracle adds to dates in
            // days, so 1 / 24 is an hour and 1 / 1440 a minute.
            Sql("UPDATE " + caso.tabela.section(' ', 0, 0) + " SET DATA_EMISSAO = SYSDATE " +
                (adiante ? "+ 1 / 24" : "- 1 / 1440") + " WHERE " + caso.tabela.section(" WHERE ", 1));
            // A new log for each pass, so that the refusal of the first cannot be found again in
            // the second.
            QString log;
            Open<TF_DocumentosTransporte>("Documentos de transporte", [&](TF_DocumentosTransporte& tela) {
                user.PickRow(caso.tabela.contains("MDFE") ? tela.GridMDFe : tela.GridCTe, {caso.coluna, caso.numero});
                user.ExpectModal<TF_eDoc>([&](TF_eDoc& console) {
                    user.Click(console.btnEnvia);
                    log = console.RichProgresso.Text();
                    // The refused document waits in processing until a resolve sends it back to typing.
                    if (adiante) {
                        user.Click(console.btnResolve);
                        log += console.RichProgresso.Text();
                    }
                    user.Close(console);
                });
                user.Click(tela.*caso.botao);
                user.Click(tela.B_Sair);
            });
            // Both checks work in both directions. An hour ahead, the refusal must appear and the
            // situation must not be "A"; a minute behind, the refusal must be absent and the
            // situation must be "A".
            EXPECT_EQ(log.contains(caso.recusa), adiante) << log.toStdString();
            EXPECT_EQ(Scalar("SELECT " + situacao + " FROM " + caso.tabela).AsString() == "A", !adiante)
                << log.toStdString();
        }
    }
}

// "Imprime" of the branch's documents asks the document server to print them on its own printer: the server prints on
// this machine's printer when there is one, and says that it has none otherwise; the console says only what happened.
TEST_F(DocumentosDeTransporte, TheServerPrintsTheBranchsDocumentsOnlyWhereThereIsAPrinterAndTheConsoleSaysSo)
{
    RecordingDesktop mesa;
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    // The grid and the button come as pointers to members, since each call opens a new screen. The
    // auto parameter spares naming the grid's type.
    const auto console = [&](auto grade, const char* coluna, int numero, TButton TF_DocumentosTransporte::*botao,
                             const std::function<void(TF_eDoc&)>& passos) {
        Open<TF_DocumentosTransporte>("Documentos de transporte", [&](TF_DocumentosTransporte& tela) {
            user.PickRow(tela.*grade, {coluna, numero});
            user.ExpectModal<TF_eDoc>([&](TF_eDoc& console) {
                passos(console);
                user.Close(console);
            });
            user.Click(tela.*botao);
            user.Click(tela.B_Sair);
        });
    };
    const auto cte = [&](const std::function<void(TF_eDoc&)>& passos) {
        // Goes through the trip button, so the console holds both CT-e of the trip. That is why
        // two printouts are expected for CT-e below.
        console(&TF_DocumentosTransporte::GridCTe, "NUMERO_DOCUMENTO", 101, &TF_DocumentosTransporte::B_Viagem, passos);
    };
    const auto mdfe = [&](const std::function<void(TF_eDoc&)>& passos) {
        console(&TF_DocumentosTransporte::GridMDFe, "NUMERO_MDFE", 21, &TF_DocumentosTransporte::B_MDFe, passos);
    };
    // Both kinds are issued once, before the printing cases, CT-e first because the manifest
    // refers to them.
    cte([&](TF_eDoc& tela) { user.Click(tela.btnEnvia); });
    mdfe([&](TF_eDoc& tela) { user.Click(tela.btnEnvia); });
    ASSERT_EQ(Scalar("SELECT SITUACAO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE = 2190").AsString(), "A");

    struct Caso {
        const char* nome;
        QStringList impressoras;
        /// What the progress shows in red, or else the message that the user is given; how many documents reach the
        /// printer.
        const char* falha;
        const char* aviso;
        // Counted per document in the console: the loop multiplies it by the number of documents
        // of each kind.
        int impressos;
    };
    const std::vector<Caso> casos{
        {"no printer", {}, "Nenhuma impressora instalada no servidor", nullptr, 0},
        {"a default printer", {"Laser PCL"}, nullptr, "Documentos impressos na impressora padrão!", 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        prints.Installed = caso.impressoras;
        // Wrapping both helpers in std::function gives them one type. Each lambda has a type of
        // its own, and the elements of the list must all match.
        for (const auto& [documento, abre, paginas] :
             {std::tuple{"CT-e", std::function(cte), 2}, std::tuple{"MDF-e", std::function(mdfe), 1}}) {
            SCOPED_TRACE(documento);
            // Emptied for each kind of document, so the count below covers this printing alone.
            mesa.impressos.clear();
            abre([&](TF_eDoc& tela) {
                user.Click(tela.btnSelecionarTodos);
                // The message is announced before the click that raises it, and only where the
                // case has one.
                if (caso.aviso)
                    user.Expect(caso.aviso);
                user.Click(tela.btnImprime);
                const QString log = tela.RichProgresso.Text();
                // With a null falha the && stops before contains is called, and both sides are
                // false. With a text, the progress must contain it.
                EXPECT_EQ(caso.falha && log.contains(caso.falha), caso.falha != nullptr) << log.toStdString();
            });
            // With a printer this is 1 * 2 = 2 for CT-e and 1 * 1 = 1 for MDF-e. Without one it is
            // 0, and the loop below has nothing to read.
            ASSERT_EQ(mesa.impressos.size(), static_cast<qsizetype>(caso.impressos * paginas));
            // DACTE and DAMDFE are the printed forms of a CT-e and an MDF-e, so each file is
            // checked to be of the kind that was asked for.
            for (const QString& impresso : mesa.impressos)
                EXPECT_CONTAINS(PdfReader::FromFile(impresso).Text(),
                                QString(documento) == "CT-e" ? "DACTE" : "DAMDFE");
        }
    }
}
