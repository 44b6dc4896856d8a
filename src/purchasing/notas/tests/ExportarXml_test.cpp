/*
 * Drives the XML export dialog of the incoming-invoice list as a user would and checks the files
 * it leaves on disk. SetUp has a local authority authorise an NF-e, stores the resulting XML under
 * the access key that note 103 receives, and opens the list. The tests then work inside the
 * callback they hand to Exporta, which opens the dialog and closes it again. They check the path
 * and content of the written file, a key made of folder parts, the choice of all companies, and
 * the colours of the chosen row.
 */
#include "purchasing/notas/U_Nota_Entrada_ExportarXml.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include "componentes/nfe/NFeUtils.h"
#include "platform/core/Files.h"
#include "testing/GridTexts.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"
#include "testing/nfe/NFeTest.h"

namespace {

using Dialogo = TF_Nota_Entrada_ExportarXml;

/// Note 103 of company 1 has the XML of an NF-e that the local authority authorised; note 104 carries a key that names
/// folders. Company 1's base folder is written as an office writes it.
struct ExportarXml : ScreenTest {
    SefazLocal sefaz{SharedPath("fiscal/schemas/nfe")};
    TKitNFe nfe;
    QString chave = ChaveDaNota(3301);
    QString xml;
    const QString base = TestPath("xml") + "/";

    void SetUp() override
    {
        ScreenTest::SetUp();
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        nfe.LoadConfig(sefaz.Instalar(TestPath("nfe"), CnpjDoEmitente, "SP", SenhaDoCertificado));
        // The calls run from the inside out: convert the data set to XML, sign it, send it, take
        // the receipt number from the answer and consult it. The file read next depends on that
        // consultation.
        nfe.ConsultarRecibo(
            ExtrairNumeroRecibo(nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(NotaTx2(3301))))));
        xml = ReadTextFile(nfe.DiretorioXmlDestinatario() + chave + "-nfe.xml", Encoding::Utf8);
        // A note that is only signed would not do: the procNFe schema used in the first test
        // expects the nfeProc envelope, which joins the note to its authorisation protocol.
        ASSERT_TRUE(xml.contains("<nfeProc"));

        // Backslashes go into the database while base keeps forward slashes, so the export must
        // translate the path before writing, yet the dialog has to show it as stored.
        Sql("UPDATE TALVO_FIS.PARAMETRO_LIVROS SET CAMINHO_BASE = :B WHERE CODIGO_EMPRESA = 1",
            {{"B", QString(base).replace('/', '\\')}});
        Sql("INSERT INTO TALVO_FIS.MDE_XMLNFE (ID_MDE_XMLNFE, CHAVE, CODIGO_EMPRESA, ARQUIVO_XML) "
            "SELECT 9001, :C, 1, :X FROM DUAL UNION ALL SELECT 9002, '../../fora', 1, '<x/>' FROM DUAL",
            {{"C", chave}, {"X", xml}});
        // Entry today puts the note in the month folder that Arquivo works out from Today().
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = :C, DATA_ENTRADA = TRUNC(SYSDATE) "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = 103",
            {{"C", chave}});
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = '../../fora', DATA_ENTRADA = TRUNC(SYSDATE) "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = 104");
        Open(F_Nota_Entrada_Novo);
    }

    // The expectation comes before the click because the dialog is modal: the script runs while
    // the click is still in progress. The dialog is closed here, so a script must leave it open.
    void Exporta(std::function<void(Dialogo&)> script)
    {
        user.OpenTab(F_Nota_Entrada_Novo->tsImportacaoXML);
        user.ExpectModal<Dialogo>([&](Dialogo& dialogo) {
            script(dialogo);
            user.Close(dialogo);
        });
        user.Click(F_Nota_Entrada_Novo->cxButton2);
    }
    // Joins base folder, the company's CGC as stored, the month and the key. A day in March 2024
    // gives the folder 2024-03.
    QString Arquivo() const
    {
        const QString cgc = SelectValue("SELECT CGC FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
        return base + cgc + "/" + FormatDateTime("yyyy-mm", Today()) + "/NF" + chave + ".xml";
    }
};

} // namespace

TEST_F(ExportarXml, WritesTheMarkedNotesUnderTheCompanyAndMonthOnceAndNeverOutsideTheBaseFolder)
{
    Exporta([&](Dialogo& dialogo) {
        EXPECT_EQ(dialogo.Caption(), "Exportar XML");
        EXPECT_EQ(dialogo.lbCaminho.Caption(), QString(base).replace('/', '\\'));
        EXPECT_EQ(ColumnTexts(dialogo.view_NotasEntrada, "NOTA_ENTRADA").size(), 2);
        // Nothing is marked yet, so this first save must be refused.
        user.Expect("Não há notas fiscais selecionadas.");
        user.Click(dialogo.B_Grava);

        // A key with folder parts is left out, and said so; every mark is cleared.
        user.Click(dialogo.b_SelecionarTodos);
        user.Expect("Deseja exportar o arquivo XML das Notas selecionadas?", Answer::Yes);
        user.Expect("../../fora");
        user.Click(dialogo.B_Grava);
        EXPECT_EQ(ValoresDe(dialogo.Q_Nota_Entrada, "Check"), (std::vector<Variant>{0, 0}));
        user.Screenshot(dialogo);
    });
    ASSERT_TRUE(FileExists(Arquivo()));
    EXPECT_EQ(ReadFile(Arquivo()), xml.toUtf8());
    EXPECT_TRUE(XmllintAceita(Arquivo(), "procNFe_v4.00.xsd"));
    EXPECT_FALSE(FileExists(TestPath("fora")));

    // A second export leaves the file as it is.
    WriteFile(Arquivo(), "mudado");
    // The marker text written above would be replaced if the export wrote the file again, although
    // the user still gets the success message.
    Exporta([&](Dialogo& dialogo) {
        user.ClickCell(dialogo.view_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 103}, "Check");
        user.Expect("Deseja exportar o arquivo XML das Notas selecionadas?", Answer::Yes);
        user.Expect("Arquivos exportados com sucesso no caminho \"" + QString(base).replace('/', '\\') + "\"!");
        user.Click(dialogo.B_Grava);
    });
    EXPECT_EQ(ReadFile(Arquivo()), "mudado");
}

TEST_F(ExportarXml, AllCompaniesHaveNoBaseFolder)
{
    Exporta([&](Dialogo& dialogo) {
        dialogo.Combo_Empresa.SetKeyValue(0);
        // Setting the value from code stands for the choice in the list; the handler is called by
        // hand to stand for the drop-down closing.
        dialogo.Combo_Empresa.OnCloseUp();
        user.Click(dialogo.b_InverterSelecao);
        user.Expect("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.");
        user.Click(dialogo.B_Grava);
        // A change of date brings the list's company back.
        dialogo.DataInicialEd.SetDate(Today() - 1);
        EXPECT_EQ(dialogo.Combo_Empresa.KeyValue().AsInteger(), 1);
        EXPECT_EQ(dialogo.Combo_Empresa.Text(), "( 01) Frigorífico Vale do Jatobá Ltda");
    });
}

TEST_F(ExportarXml, TheChosenNoteStaysWhiteOnDarkBlueWhileTheUserTypesTheDates)
{
    Exporta([&](Dialogo& dialogo) {
        user.ClickCell(dialogo.view_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 104}, "NOTA_ENTRADA");
        // The focus leaves the grid before the colours are read, since the highlight has to
        // outlast it.
        user.Focus(dialogo.DataFinalEd);
        const GridCell marcada = CellOf(dialogo.view_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 104}, "NOTA_ENTRADA");
        EXPECT_EQ(marcada.color, Color::White);
        EXPECT_EQ(marcada.background, Rgb(10, 36, 106));
        EXPECT_NE(CellOf(dialogo.view_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 103}, "NOTA_ENTRADA").color,
                  Color::White);
    });
}
