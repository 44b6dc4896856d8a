/*
 * Generates sample CT-es, prints them as DACTE and reads back the PDF, the captured print job or
 * the tables behind the report. The fixture's helpers chain generation, signing, sending and
 * export, and meet in the service taker's folder, where files are named by the CT-e's key.
 * Cancelling and mailing start from an authorised CT-e, since they read what sending left there;
 * several layout tests only sign. DadosDacte goes below the PDF: it drives the DACTE object with
 * explicit parameters and inspects the rows that feed the models.
 */
#include "componentes/cte/CTeDacte.h"
#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/tests/Amostras.h"
#include "componentes/cte/tests/ComponenteCTe.h"
#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Files.h"
#include "platform/print/ReportSource.h"
#include "testing/Paths.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/PrintCapture.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

using namespace cte;

/// The key of the sample CT-e: state 35, 12/2024, the issuer, model 57, series 1, number 77, emission 1.
const QString Chave = "35241211222333000181570010000000771123456780";

/// The key of the i-th NF-e of the sample.
QString Nota(int i)
{
    // The pieces give 25 fixed digits, the number padded to nine, one digit and eight more: 43 in
    // all, which the check digit brings to 44. Note 9 thus carries 000000009.
    const QString digitos = "3524051122233300018155001" + QString("%1").arg(i, 9, 10, QChar('0')) + "1" + "87654321";
    return digitos + TKitCTEUtils::DigVerificador(digitos, 9, false);
}

/// Groups that the sample adds to its notes: a component, a weight in tons and observations.
const QString Grupos = "incluirComp\r\nxNome_231=FRETE PESO\r\nvComp_232=850.00\r\nsalvarComp\r\n"
                       "incluirinfQ\r\ncUnid_274=02\r\ntpMed_275=peso bruto\r\nqCarga_276=2.0000\r\nsalvarinfQ\r\n"
                       "incluirinfQ\r\ncUnid_274=03\r\ntpMed_275=CAIXAS\r\nqCarga_276=40.0000\r\nsalvarinfQ\r\n"
                       "incluirObsCont\r\nxCampo_89=PLACA\r\nxTexto_90=ABC1D23\r\nsalvarObsCont\r\n";

// The helpers work on the one component inherited from the fixture, so settings and files left by
// one call are seen by the next within the same test.
class Dacte : public teste::ComponenteCTe {
protected:
    /// The CT-e signed and authorised by the authority: its `cteProc` from the service taker's folder.
    QString Autorizado(int notas = 10)
    {
        // The bar in the observations is the line delimiter that the first test expects to see
        // printed as a line break.
        QString xml = cte.GerarXMLporTX2(teste::Tx2(notas, "xObs_87=ENTREGAR PELA MANHA|PORTARIA 2\r\n", Grupos));
        const QString resposta = cte.EnviarCTSincrono(cte.AssinarCT(xml));
        EXPECT_CONTAINS(resposta, "<cStat>100</cStat>");
        // The file is found under the constant key, so the sample's number, series, date and
        // issuer must keep agreeing with it.
        return TKitGovUtils::LoadFromFile(cte.DiretorioXmlTomadorServico() + Chave + "-cte.xml");
    }

    /// The PDF of the DACTE as the console exports it.
    PdfReader Exportado(const QString& xml)
    {
        const QString pdf = TestPath("dacte.pdf");
        // The empty argument names no model of the caller's, and 1 asks for PDF, the format that
        // the export supports.
        cte.ExportarDACTEParaPDF(xml, {}, pdf, 1);
        return PdfReader::FromFile(pdf);
    }

    /// The cancellation of the key, registered: its `procEventoCTe` from the service taker's folder.
    QString Cancelamento(const QString& chave = Chave)
    {
        // The protocol is taken from the file that Autorizado leaves, so the CT-e must be
        // authorised before this is called.
        const QString protocolo =
            ExtrairValorTag("nProt", TKitGovUtils::LoadFromFile(cte.DiretorioXmlTomadorServico() + Chave + "-cte.xml"));
        cte.CancelarCTEvento(chave, protocolo, "Cancelamento por erro de digitacao", "2024-12-10T09:00:00-03:00", "1");
        return TKitGovUtils::LoadFromFile(cte.DiretorioXmlTomadorServico() + chave + "-can.xml");
    }
};

TEST_F(Dacte, TheExportedDacteShowsTheCTeItsPartiesValuesCargoDocumentsAndRoadData)
{
    // Ten notes are two more than the first sheet holds, which forces a continuation page.
    const QString xml = Autorizado(10);
    const PdfReader pdf = Exportado(xml);
    // The test stops here if the second page is missing, since its text is read further down.
    ASSERT_EQ(pdf.PageCount(), 2);
    pdf.SavePictures("dacte-retrato");
    const QString folha = pdf.Text(1);
    // The 44 digits of the key are printed in eleven groups of four.
    EXPECT_CONTAINS(folha, "3524 1211 2223 3300 0181 5700 1000 0000 7711 2345 6780");
    for (const char* texto :
         {"TRANSPORTES BOA VIAGEM LTDA", "FRIGORIFICO BOA CARNE LTDA", "MERCADO BOM CORTE LTDA", "FRETE PESO",
          "CARNE BOVINA", "12345678", "SEM VALOR FISCAL", "RODOVIÁRIO", "PLACA: ABC1D23"})
        EXPECT_CONTAINS(folha, texto);
    // Amounts and weights in the Brazilian form, not as the XML holds them.
    for (const char* valor : {"18.412,50", "850,00", "102,00", "12,00", "2.512,300", "40"})
        EXPECT_CONTAINS(folha, valor);
    // The same figures with a decimal point would mean that a field reached the paper unformatted.
    for (const char* xml : {"18412.50", "850.00", "102.00", "2512.3"})
        EXPECT_FALSE(folha.contains(xml)) << xml;
    // The line delimiter of the observations is a line break.
    EXPECT_CONTAINS(folha, "ENTREGAR PELA MANHA\nPORTARIA 2");
    for (int i = 1; i <= 8; ++i)
        EXPECT_CONTAINS(folha, "CHAVE: " + Nota(i));
    // The ninth note must move to the next sheet, not appear on both.
    EXPECT_FALSE(folha.contains(Nota(9)));
    const QString continuacao = pdf.Text(2);
    EXPECT_CONTAINS(continuacao, "CONTINUAÇÃO - DOCUMENTOS ORIGINÁRIOS");
    EXPECT_CONTAINS(continuacao, "CHAVE: " + Nota(9));
    EXPECT_CONTAINS(continuacao, "CHAVE: " + Nota(10));

    // The XML holds the address escaped or inside a CDATA section, while the bar code holds the
    // plain text, so the wrapping is removed before they are compared.
    const QString qrCode = XmlUnescape(ExtrairValorTag("qrCodCTe", xml)).remove("<![CDATA[").remove("]]>");
    // Comparing whole lists also fixes the order, the key first and the QR code second, and rules
    // out a third code.
    EXPECT_EQ(pdf.Barcodes(1), (QStringList{Chave, qrCode}));
}

TEST_F(Dacte, TheTaxpayersObservationsStandInTheBoxAndAnIssuerShowsOnlyTheContactsItHas)
{
    // The issuer has a phone and no postal code; the plate and the driver travel as the taxpayer's observations.
    const QString grupos =
        Grupos + "incluirObsCont\r\nxCampo_89=MOTORISTA\r\nxTexto_90=JOAO DA SILVA\r\nsalvarObsCont\r\n";
    // The value 1 prints in portrait and 2 in landscape; the layout must hold in both models.
    for (const char* tpImp : {"tpImp_14=1", "tpImp_14=2"}) {
        SCOPED_TRACE(tpImp);
        const QString tx2 = teste::Tx2(1, "xObs_87=ENTREGAR PELA MANHA\r\nfone_110=1733221100\r\n", grupos);
        QString xml = cte.GerarXMLporTX2(QString(tx2).replace("tpImp_14=1", tpImp));
        const PdfReader pdf = Exportado(cte.AssinarCT(xml));
        // The setting's name and equals sign fill indexes 0 to 8, so index 9 is the digit, which
        // keeps the pictures of the two layouts apart.
        pdf.SavePictures(QString("dacte-observacoes-") + tpImp[9]);
        const QString folha = pdf.Text(1);
        EXPECT_CONTAINS(folha, "Fone (17) 3322-1100");
        // A postal code label followed directly by the phone or by the end of a line is a label
        // without a value. The multiline option lets the dollar sign match at each line's end.
        EXPECT_FALSE(folha.contains(QRegularExpression("CEP\\s*(Fone|$)", QRegularExpression::MultilineOption)))
            << folha.toStdString();

        // The box is 19 mm tall from its heading: the free text, then a line for each observation.
        EXPECT_CONTAINS(folha, "ENTREGAR PELA MANHA\nPLACA: ABC1D23\nMOTORISTA: JOAO DA SILVA");
        // Positions are in millimetres and grow downwards, so a larger Y stands lower on the page.
        const MmRect caixa = pdf.Find("OBSERVAÇÕES"), livre = pdf.Find("ENTREGAR");
        const MmRect placa = pdf.Find("PLACA:"), motorista = pdf.Find("MOTORISTA:");
        EXPECT_GT(placa.Y, livre.Y);
        EXPECT_GT(motorista.Y, placa.Y);
        // The observations must start at the same left edge as the free text, within half a
        // millimetre.
        EXPECT_NEAR(placa.X, livre.X, 0.5);
        EXPECT_LT(motorista.Bottom(), caixa.Y + 19) << "inside the box";
        // The road data come below the box, so the last observation must also end above their
        // heading.
        EXPECT_LT(motorista.Bottom(), pdf.Find("RNTRC").Y);
    }
}

TEST_F(Dacte, ACTeToBePrintedInLandscapeTakesTheLandscapeModel)
{
    // Only the field in the CT-e changes; neither a model nor an orientation is passed to the
    // export.
    QString xml = cte.GerarXMLporTX2(teste::Tx2(2, {}, Grupos).replace("tpImp_14=1", "tpImp_14=2"));
    const PdfReader pdf = Exportado(cte.AssinarCT(xml));
    pdf.SavePictures("dacte-paisagem");
    // A sheet wider than it is tall is the proof that the landscape model was taken.
    EXPECT_GT(pdf.Paper(1).Width, pdf.Paper(1).Height);
    EXPECT_CONTAINS(pdf.Text(1), "CHAVE: " + Nota(2));
}

TEST_F(Dacte, TheKindsOfCTeAndServiceAreWrittenInWordsAndAnAbsentPartyLeavesItsBoxBlank)
{
    // Each row gives the codes of the CT-e's kind and of the service, and the words that must
    // replace them on paper.
    const struct {
        const char* tipo;
        const char* servico;
        const char* palavras[2];
    } casos[] = {
        {"tpCTE_18=0", "tpServ_26=0", {"NORMAL", "NORMAL"}},
        {"tpCTE_18=1", "tpServ_26=1", {"COMPLEMENTO DE VALORES", "SUBCONTRATAÇÃO"}},
        {"tpCTE_18=3", "tpServ_26=2", {"SUBSTITUTO", "REDESPACHO"}},
    };
    for (const auto& caso : casos) {
        QString xml = cte.GerarXMLporTX2(
            teste::Tx2(1, {}, Grupos).replace("tpCTE_18=0", caso.tipo).replace("tpServ_26=0", caso.servico));
        const QString folha = Exportado(cte.AssinarCT(xml)).Text(1);
        const qsizetype tipo = folha.indexOf("TIPO DO CT-E"), inicio = folha.indexOf("INÍCIO DA PRESTAÇÃO");
        ASSERT_GE(tipo, 0);
        // The search is limited to the strip between the two headings, as words such as NORMAL or
        // single digits could stand elsewhere on the sheet.
        const QString cabecalho = folha.mid(tipo, inicio - tipo);
        for (const char* palavra : caso.palavras)
            EXPECT_CONTAINS(cabecalho, palavra);
        // A digit standing alone in this strip would be a code printed in place of its words.
        EXPECT_FALSE(cabecalho.contains(QRegularExpression("\\b[0-9]\\b"))) << cabecalho.toStdString();
        // The sample has no dispatcher and no receiver: their boxes hold no stray commas and dashes.
        const qsizetype expedidor = folha.indexOf("EXPEDIDOR"), tomador = folha.indexOf("TOMADOR DO SERVIÇO");
        const QString partes = folha.mid(expedidor, tomador - expedidor);
        // A line made up only of separators is what an address pattern leaves when its fields are
        // empty.
        EXPECT_FALSE(partes.contains(QRegularExpression("^[\\s,-]+$", QRegularExpression::MultilineOption)))
            << partes.toStdString();
    }
}

TEST_F(Dacte, TheLongestNatureOfOperationIsReadWholeInItsBox)
{
    // Sixty characters, as many as the CT-e allows, which the portrait box holds only in narrower letters.
    const QString natureza = "PRESTACAO DE SERVICO DE TRANSPORTE MULTIMODAL DE MERCADORIAS";
    // Keeps the sample at the limit: a shorter text might fit without narrowing, and the test
    // would prove nothing.
    ASSERT_EQ(natureza.size(), 60);
    for (const char* impressao : {"tpImp_14=1", "tpImp_14=2"}) {
        QString tx2 = teste::Tx2(1, {}, Grupos).replace("tpImp_14=1", impressao);
        // The replacement depends on the sample's exact wording; if that changes, the long text
        // never enters and the check on the page fails.
        tx2.replace("natOp_8=PRESTACAO DE SERVICO DE TRANSPORTE", "natOp_8=" + natureza);
        QString xml = cte.GerarXMLporTX2(tx2);
        const PdfReader pdf = Exportado(cte.AssinarCT(xml));
        pdf.SavePictures(QString("dacte-natureza-longa-") + impressao[9]);
        // The operation code and the whole text must come out unbroken on one line.
        EXPECT_CONTAINS(pdf.Text(1), "5353 - " + natureza);
        // Its last word stands inside the box, which ends at the right margin.
        const MmRect fim = pdf.Find("MERCADORIAS");
        // The right edge of the word is its X plus its width, and the last 6 mm of the sheet are
        // margin.
        EXPECT_LE(fim.X + fim.Width, pdf.Paper(1).Width - 6) << impressao;
    }
}

TEST_F(Dacte, ALongPartyNameStaysOnItsLineAndLeavesTheRegistrationsInTheBox)
{
    // The longest name the CT-e allows, as a note issued in homologation carries it.
    const QString nome = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
    // The registrations are sought in their masked form, one after the other. The flexible spacing
    // accepts whatever gap or line break the text extraction puts between them.
    const QRegularExpression registro("CNPJ/CPF 11\\.444\\.777/0001-61\\s+IE 110042490114");
    for (const char* impressao : {"tpImp_14=1", "tpImp_14=2"}) {
        QString tx2 = teste::Tx2(1, {}, Grupos).replace("tpImp_14=1", impressao);
        // Both parties get the same long name, so the two boxes are tested at once.
        tx2.replace("FRIGORIFICO BOA CARNE LTDA", nome).replace("MERCADO BOM CORTE LTDA", nome);
        QString xml = cte.GerarXMLporTX2(tx2);
        const PdfReader pdf = Exportado(cte.AssinarCT(xml));
        pdf.SavePictures(QString("dacte-nome-longo-") + impressao[9]);
        const QString folha = pdf.Text(1);
        // Sender and recipient each show the whole name on one line, and their registrations under it.
        EXPECT_EQ(folha.count(registro), 2) << impressao << "\n" << folha.toStdString();
        // A minimum suffices for the name, since another box may repeat one of the parties.
        EXPECT_GE(folha.count(nome), 2) << impressao;
    }
}

TEST_F(Dacte, ACancelledCTePrintsWithTheStampAndAnotherCTesCancellationIsRefused)
{
    const QString xml = Autorizado(1);
    // Without an event there must be no stamp, which gives the next check its meaning.
    EXPECT_FALSE(Exportado(xml).Text(1).contains("CANCELADO"));
    const QString cancelamento = Cancelamento();
    // The cancellation is passed by appending its XML to that of the CT-e, in a single text.
    EXPECT_CONTAINS(Exportado(xml + cancelamento).Text(1), "CANCELADO");

    // A correction letter between the two does not hide the cancellation.
    const QString carta = QString(cancelamento).replace("110111", "110110");
    EXPECT_CONTAINS(Exportado(xml + carta + cancelamento).Text(1), "CANCELADO");

    // Only the key differs from a valid cancellation, so the refusal can come from nothing else.
    const QString outra = QString(cancelamento).replace(Chave, "35241211222333000181570010000000881123456788");
    EXPECT_ERROR_AS(cte.ExportarDACTEParaPDF(xml + outra, {}, TestPath("outra.pdf"), 1), EKitCTeReportException,
                    "Os XMLs de envio e cancelamento informados não pertencem a mesma CT-e");
    // Printing raises the same refusal as a failure of the engine.
    try {
        cte.ImprimirDACTE(xml + outra, {}, {});
        ADD_FAILURE() << "impresso";
    } catch (const EKitCTeException& erro) {
        EXPECT_EQ(erro.Message(), "Os XMLs de envio e cancelamento informados não pertencem a mesma CT-e");
        // Catching by reference to the general exception would also accept a report exception, so
        // the cast checks that the error was raised as the general kind.
        EXPECT_EQ(dynamic_cast<const EKitCTeReportException*>(&erro), nullptr);
    }
}

TEST_F(Dacte, PrintingToANamedPrinterPrintsTheSamePagesAsTheExport)
{
    const QString xml = Autorizado(10);
    PrintCapture prints;
    cte.DacteSettings.QtdeCopias = 2;
    // The capture has to know the printer before a job is sent to it by name.
    prints.Installed << "Expedicao";
    cte.ImprimirDACTE(xml, {}, "Expedicao");
    // With no job captured, at() throws and the test fails instead of reading past the end.
    const PrintCapture::Output& impresso = prints.Outputs.at(0);
    EXPECT_EQ(impresso.Options.Printer, "Expedicao");
    EXPECT_EQ(impresso.Options.Copies, 2);
    const PdfReader pdf(impresso.Document);
    // Copies are an option of the job, so the document still has its own two pages, not four.
    EXPECT_EQ(pdf.PageCount(), 2);
    EXPECT_CONTAINS(pdf.Text(2), "CHAVE: " + Nota(10));
}

TEST_F(Dacte, APreviewShowsThePagesAndAPreviewOfTheSentCTeSaysSo)
{
    const QString xml = Autorizado(1);
    PrintCapture prints;
    cte.VisualizarDACTE(xml, {});
    ASSERT_EQ(prints.Outputs.size(), 1u);
    // A preview goes through the same capture as a print job and is told apart by this flag.
    EXPECT_TRUE(prints.Outputs[0].Previewed);
    EXPECT_CONTAINS(PdfReader(prints.Outputs[0].Document).Text(1), "SEM VALOR FISCAL");

    cte.PreverDACTE(xml, {});
    ASSERT_EQ(prints.Outputs.size(), 2u);
    // The capture keeps adding outputs, so the forecast is the second one; its phrase tells the
    // reader that the CT-e is not yet issued.
    EXPECT_CONTAINS(PdfReader(prints.Outputs[1].Document).Text(1), "PREVISÃO DACTE");
}

TEST_F(Dacte, AContingencyCTeOnSecurityPaperCarriesTheAdditionalBarCode)
{
    // Only the emission type changes, from 1 to 5, and the CT-e is signed but not sent.
    QString xml = cte.GerarXMLporTX2(teste::Tx2(1, {}, Grupos).replace("tpEmis_15=1", "tpEmis_15=5"));
    const QString assinado = cte.AssinarCT(xml);
    // The expected code is computed with the component's own utility, so this test proves that the
    // code is printed from the right values, not how it is calculated. The amount goes in without
    // its separator: 850.00 becomes 85000.
    const QString codigo =
        TKitCTEUtils::CalcularCodigoBarrasAdic("35", "5", "11444777000161", "85000", "1", "2", "10", {});
    const PdfReader pdf = Exportado(assinado);
    // The additional code stands beside others, so the list is searched instead of compared whole.
    EXPECT_TRUE(pdf.Barcodes(1).contains(codigo)) << pdf.Barcodes(1).join(", ").toStdString();
    EXPECT_CONTAINS(pdf.Text(1), "DACTE em Contingência");
}

TEST_F(Dacte, ASimplifiedCTePrintsItsTakerDeliveriesAndNotesOnItsOwnModel)
{
    const QString simplificado = teste::CTeSimplificado();
    const PdfReader pdf = Exportado(simplificado);
    pdf.SavePictures("dacte-simplificado");
    const QString folha = pdf.Text(1);
    for (const char* texto : {"CT-E SIMPLIFICADO", "MERCADO BOM CORTE LTDA", "CURITIBA", "SAO PAULO", "500,00",
                              "CHAVE: 35240511222333000181550010000000011876543216", "12345678"})
        EXPECT_CONTAINS(folha, texto);

    // A model of the caller's replaces the simplified pair only.
    const QString proprio = TestPath("meu-simplificado.rtm");
    // A copy of the supplied model under another name is valid to print with, yet its path can be
    // told from the default one.
    WriteFile(proprio, ReadFile(TestPath("cte/Templates/4.00/Dacte/RetratoSimplificado.rtm")));
    cte.ExportarDACTEParaPDF(simplificado, proprio, TestPath("proprio.pdf"), 1);
    // The settings are read after the export: the single path given takes the place of both
    // simplified orientations, while the ordinary portrait model keeps its default.
    EXPECT_EQ(cte.PrintSetting("ModeloRetratoSimplificado"), proprio);
    EXPECT_EQ(cte.PrintSetting("ModeloPaisagemSimplificado"), proprio);
    EXPECT_EQ(QFileInfo(cte.PrintSetting("ModeloRetrato")).fileName(), "Retrato.rtm");
}

TEST_F(Dacte, ModelsAreFoundAsNamedOrInTheTemplatesFolderOfTheVersion)
{
    cte.PreencherPrintSettings();
    // Canonical paths are compared so that separators, relative parts or links cannot make one
    // file look like two.
    EXPECT_EQ(QFileInfo(cte.PrintSetting("ModeloRetrato")).canonicalFilePath(),
              QFileInfo(TestPath("cte/Templates/4.00/Dacte/Retrato.rtm")).canonicalFilePath());
    EXPECT_EQ(QFileInfo(cte.PrintSetting("ModeloRTMCCe")).fileName(), "modeloCCe.rtm");
    // The parameters travel as lines of name and value ending in CR LF; one copy is the default.
    EXPECT_CONTAINS(cte.DacteSettings.GetParams(), "QtdeCopias=1\r\n");

    const QString proprio = TestPath("meu-retrato.rtm");
    WriteFile(proprio, ReadFile(TestPath("cte/Templates/4.00/Dacte/Retrato.rtm")));
    cte.DacteSettings.ModeloRetrato = proprio;
    // The print settings are filled from the DACTE settings on this call, so a change of model is
    // seen only after it runs again.
    cte.PreencherPrintSettings();
    EXPECT_EQ(cte.PrintSetting("ModeloRetrato"), proprio);

    cte.DacteSettings.ModeloRetrato = "inexistente.rtm";
    // The name exists neither as given nor in the templates folder, and the message repeats it as
    // the user wrote it.
    EXPECT_ERROR(cte.PreencherPrintSettings(), "Arquivo de modelo Retrato não encontrado: \"inexistente.rtm\"");
}

TEST_F(Dacte, AnXmlOfAnotherVersionIsRefusedWhenItsModelsAreTheUsersOwn)
{
    const QString xml = Autorizado(1);
    const QString proprio = TestPath("meu-retrato.rtm");
    WriteFile(proprio, ReadFile(TestPath("cte/Templates/4.00/Dacte/Retrato.rtm")));
    // A model of the user's own ties printing to the configured version, 4.00, so an XML of 3.00
    // is refused where the message says so.
    cte.DacteSettings.ModeloRetrato = proprio;
    const QString antigo = QString(xml).replace("versao=\"4.00\"", "versao=\"3.00\"");
    EXPECT_ERROR_AS(cte.ExportarDACTEParaPDF(antigo, {}, TestPath("antigo.pdf"), 1), EKitCTeVersaoManualException,
                    "A VersaoManual: 4.00 não é compatível com a versão do XML informado: 3.00");
    // Before 3.00 nothing is printed at all.
    EXPECT_THROW(cte.ExportarDACTEParaPDF(QString(xml).replace("versao=\"4.00\"", "versao=\"2.00\""), {},
                                          TestPath("antigo.pdf"), 1),
                 EKitCTeVersaoManualException);
    // Only PDF is exported; the component keeps the format asked for.
    EXPECT_ERROR(cte.ExportarDACTEParaPDF(xml, {}, TestPath("dacte.xls"), 2),
                 "Formato de exportação 2 não suportado: somente 1 (PDF).");
    // The refused format stays set on the component after the exception.
    EXPECT_EQ(cte.FormatoExportacao, 2);
    EXPECT_THROW(cte.EditarModeloDACTE(xml, {}), EUnavailable);
}

TEST_F(Dacte, AFolderOfXmlIsExportedFileByFileAndAFaultyFileDoesNotStopTheOthersButIsReported)
{
    const QString xml = Autorizado(1);
    // Creates both levels at once; one XML goes into the subfolder to show that the search
    // descends.
    ForceDirectories(TestPath("xmls/sub"));
    WriteTextFile(TestPath("xmls/sub/a.xml"), xml, Encoding::Utf8);
    WriteTextFile(TestPath("xmls/b.xml"), "<nada/>", Encoding::Utf8);
    ForceDirectories(TestPath("pdfs"));
    // A missing destination is refused and not created.
    EXPECT_ERROR(cte.ImprimirDacteXmlDiretorio(TestPath("xmls"), {}, TestPath("faltando"), {}),
                 "Diretório inválido ou inexistente.");
    // b.xml comes first, as a folder's own files do; a.xml is exported all the same.
    EXPECT_ERROR_AS(cte.ImprimirDacteXmlDiretorio(TestPath("xmls"), {}, TestPath("pdfs"), {}), EKitCTeException,
                    "b.xml com problema(s): XML para impressão do Dacte está vazio");
    // The PDF of the XML in the subfolder lands directly in the destination, without the
    // subfolder.
    EXPECT_TRUE(FileExists(TestPath("pdfs/a.pdf")));
    EXPECT_FALSE(FileExists(TestPath("pdfs/b.pdf")));
    // The text raised to the caller is written to the error log too.
    EXPECT_CONTAINS(TKitGovUtils::LoadFromFile(cte.DiretorioLogErro() + "cte_exception.log"),
                    "b.xml com problema(s): XML para impressão do Dacte está vazio");
}

TEST_F(Dacte, AFolderExportedIntoItselfKeepsEveryXmlWhateverTheCaseOfItsName)
{
    const QString xml = Autorizado(1);
    ForceDirectories(TestPath("proprios"));
    // With the destination equal to the source, an extension matched only in lower case would
    // leave the name as it is, and the PDF would overwrite this XML.
    WriteTextFile(TestPath("proprios/A.XML"), xml, Encoding::Utf8);
    WriteTextFile(TestPath("proprios/b.xml.xml"), xml, Encoding::Utf8);
    // The bytes are kept from before the export, and both sources, written from the same text, are
    // compared with them.
    const QByteArray escrito = ReadFile(TestPath("proprios/A.XML"));
    cte.ImprimirDacteXmlDiretorio(TestPath("proprios"), {}, TestPath("proprios"), {});
    // Only the first ".xml" becomes ".pdf", in whatever case it is written.
    EXPECT_EQ(ReadFile(TestPath("proprios/A.XML")), escrito);
    EXPECT_EQ(ReadFile(TestPath("proprios/b.xml.xml")), escrito);
    EXPECT_TRUE(ReadFile(TestPath("proprios/A.pdf")).startsWith("%PDF"));
    // For b.xml.xml the first extension is the one replaced, so the PDF is called b.pdf.xml; the
    // signature at its start shows what it holds.
    EXPECT_TRUE(ReadFile(TestPath("proprios/b.pdf.xml")).startsWith("%PDF"));
}

TEST_F(Dacte, TheServiceTakersEmailCarriesTheCTeItsEventsAndItsDacteAndLeavesNoCopies)
{
    const QString xml = Autorizado(1);
    // The cancellation must be registered before the mail is sent, as the message collects the
    // events found in the service taker's folder.
    const QString cancelamento = Cancelamento();
    WriteTextFile(cte.DiretorioXmlTomadorServico() + Chave + "-cce.xml", "<procEventoCTe>carta</procEventoCTe>",
                  Encoding::Utf8);
    SmtpSink smtp;
    EnviarPara(smtp.Port());
    // Attaching the PDF is on by default; the checks on the attachment would make no sense
    // otherwise.
    ASSERT_TRUE(cte.AnexarDactePDF);
    EXPECT_TRUE(cte.EnviarConhecimentoTomador(Chave));
    ASSERT_EQ(smtp.Received().size(), 1u);
    const SmtpSink::Mail mensagem = smtp.Received().front();
    EXPECT_TRUE(mensagem.Carries(xml.toUtf8()));
    EXPECT_TRUE(mensagem.Carries(cancelamento.toUtf8()));
    EXPECT_TRUE(mensagem.Carries("<procEventoCTe>carta</procEventoCTe>"));
    EXPECT_TRUE(mensagem.data.contains(("filename=\"" + Chave + ".pdf\"").toUtf8()))
        << mensagem.data.left(2000).toStdString();
    // The attachments pass through the temporary folder, which must hold neither the XML nor the
    // PDF once the mail has gone.
    EXPECT_FALSE(FileExists(cte.DiretorioTemporario() + Chave + "-cte.xml"));
    EXPECT_FALSE(FileExists(cte.DiretorioTemporario() + Chave + ".pdf"));
}

// The report data, through the DACTE object as the component drives it.
class DadosDacte : public Dacte {
protected:
    /// The JSON's tables after an export of the XML with those further parameters.
    std::vector<ReportTable> Tabelas(const QString& xml, const QStringList& extras = {})
    {
        // The order matters: the defaults are filled first, then adjusted to the XML, and the
        // extras come last so that they prevail over both.
        cte.PreencherPrintSettings();
        cte.AjustarPrintSettingsDACTE(xml);
        for (const QString& extra : extras)
            cte.DefinirPrintSetting(extra.section('=', 0, 0), extra.section('=', 1));
        cte.DefinirPrintSetting("SalvarComo", TestPath("dados.pdf"));
        TKitCTeDacte& dacte = cte.GetDacte();
        // Parameters go in before the XML, and the export runs last; the report data read below
        // are what it leaves behind.
        dacte.SetParams(cte.PrintSettings.join("\r\n"));
        dacte.SetXML(xml);
        dacte.Exportar();
        return ReportTablesFromJson(dacte.PrintSettings().ReportData);
    }

    static const ReportTable& Detalhe(const ReportRow& linha, const QString& nome)
    {
        // The result refers into the row, so the row must outlive it. A missing table throws with
        // its name instead of giving an empty one.
        for (const ReportTable& tabela : linha.Details)
            if (tabela.Name == nome)
                return tabela;
        throw Exception("sem " + nome);
    }

    static QString Campo(const ReportRow& linha, const QString& nome)
    {
        // Names match in any case. A field that is absent gives the same empty text as one that is
        // blank.
        for (const auto& [campo, valor] : linha.Fields)
            if (campo.compare(nome, Qt::CaseInsensitive) == 0)
                return valor.AsString();
        return {};
    }

    /// The sample signed but not sent, with that document of origin.
    QString NaoAutorizado(const QString& grupos)
    {
        // No NF-e is generated, so the documents in the given groups are the only ones in the
        // CT-e.
        QString xml = cte.GerarXMLporTX2(teste::Tx2(0, {}, grupos));
        return cte.AssinarCT(xml);
    }
};

TEST_F(DadosDacte, EachCTeOfTheXmlHasItsOwnQuantitiesComponentsAndQrCode)
{
    const QString um = NaoAutorizado(Grupos + "incluirinfQ\r\ncUnid_274=01\r\ntpMed_275=PESO BASE DE CÁLCULO\r\n"
                                              "qCarga_276=500\r\nsalvarinfQ\r\n");
    // The second CT-e is the first without its supplement, so a value carried over from one to the
    // other would show.
    const QString outro = QString(um).replace(QRegularExpression("<infCTeSupl>.*</infCTeSupl>"), "");
    const std::vector<ReportTable> tabelas = Tabelas(um + outro);
    // Two CT-es in one text make one table with two rows, not two tables.
    ASSERT_EQ(tabelas.size(), 1u);
    const ReportTable& documentos = tabelas.front();
    EXPECT_EQ(documentos.Name, "cteProc");
    ASSERT_EQ(documentos.Rows.size(), 2u);
    const ReportRow& primeiro = documentos.Rows[0];
    const ReportTable& quantidades = Detalhe(primeiro, "InfQCalc");
    // The sample has four quantity groups, which must be added up into a single row.
    ASSERT_EQ(quantidades.Rows.size(), 1u);
    // 512.3 kg and 2 tons of gross weight, 500 kg of the calculation's weight.
    EXPECT_EQ(Campo(quantidades.Rows[0], "PesoBrutoInfQ"), "2512.3");
    EXPECT_EQ(Campo(quantidades.Rows[0], "PesoBaseInfQ"), "500");
    EXPECT_EQ(Campo(quantidades.Rows[0], "QtdeVolumesInfQ"), "40");
    // Grupos holds one freight component, and the count is kept for each CT-e.
    EXPECT_EQ(Campo(Detalhe(primeiro, "DataSetCount").Rows.at(0), "CountComp"), "1");
    EXPECT_CONTAINS(Campo(primeiro, "qrCodCTe"), "chCTe=" + Chave);
    // The second CT-e has no supplement: it does not take the first one's QR code.
    EXPECT_EQ(Campo(documentos.Rows[1], "qrCodCTe"), "");
    // The quantities of the second CT-e stay in its own row and are not added to the first.
    EXPECT_EQ(Detalhe(documentos.Rows[1], "InfQCalc").Rows.size(), 1u);
}

TEST_F(DadosDacte, DocumentsOfOriginShowTheirKindMaskedDocumentAndNumber)
{
    // Two kinds with different treatment: 00 is a declaration, 59 a CF-e SAT, the latter given
    // without a description.
    const QString xml = NaoAutorizado("incluirInfOutros\r\ntpDoc_159=00\r\ndescOutros_160=DECLARACAO\r\n"
                                      "nDoc_161=123\r\nsalvarInfOutros\r\n"
                                      "incluirInfOutros\r\ntpDoc_159=59\r\nnDoc_161=77\r\nsalvarInfOutros\r\n");
    const std::vector<ReportTable> tabelas = Tabelas(xml);
    const ReportRow& cte = tabelas.front().Rows.at(0);
    const ReportTable& origens = Detalhe(cte, "DocumentosOriginarios");
    ASSERT_EQ(origens.Rows.size(), 2u);
    EXPECT_EQ(Campo(origens.Rows[0], "tpDoc"), "Declaração");
    // The first kind shows the CNPJ with its mask, while the second leaves the column empty, as
    // the last check shows.
    EXPECT_EQ(Campo(origens.Rows[0], "CpfCnpjChave"), "11.444.777/0001-61");
    EXPECT_EQ(Campo(origens.Rows[0], "SerieNroDoc"), "123");
    // The original field stays in the row beside the derived ones.
    EXPECT_EQ(Campo(origens.Rows[0], "descOutros_160"), "DECLARACAO");
    EXPECT_EQ(Campo(origens.Rows[1], "tpDoc"), "CF-e SAT");
    EXPECT_EQ(Campo(origens.Rows[1], "CpfCnpjChave"), "");
}

TEST_F(DadosDacte, DocumentsOfOriginPastTheEighthGoToTheContinuation)
{
    QString grupos;
    for (int numero = 1; numero <= 10; ++numero)
        grupos += QString("incluirInfOutros\r\ntpDoc_159=99\r\ndescOutros_160=OUTRO\r\nnDoc_161=%1\r\n"
                          "salvarInfOutros\r\n")
                      .arg(numero);
    // Two CT-es of ten documents each: each keeps its own eight and its own continuation.
    const QString xml = NaoAutorizado(grupos);
    // The same CT-e twice: documents counted across both would leave the second with no first
    // eight of its own.
    const std::vector<ReportTable> tabelas = Tabelas(xml + xml);
    ASSERT_EQ(tabelas.front().Rows.size(), 2u);
    for (int bill = 0; bill < 2; ++bill) {
        const ReportRow& cte = tabelas.front().Rows[bill];
        const ReportTable& primeiros = Detalhe(cte, "DocumentosOriginarios");
        const ReportTable& seguintes = Detalhe(cte, "DocumentosOriginariosContinuacao");
        ASSERT_EQ(primeiros.Rows.size(), 8u);
        ASSERT_EQ(seguintes.Rows.size(), 2u);
        EXPECT_EQ(Campo(primeiros.Rows[7], "SerieNroDoc"), "8");
        EXPECT_EQ(Campo(seguintes.Rows[0], "SerieNroDoc"), "9");
        EXPECT_EQ(Campo(seguintes.Rows[1], "SerieNroDoc"), "10");
        EXPECT_EQ(Campo(seguintes.Rows[1], "tpDoc"), "Outros");
        // Every row has its own number, which it keeps when it goes on to the continuation.
        EXPECT_EQ(Campo(primeiros.Rows[0], "HANDLE"), QString::number(bill * 10 + 1));
        EXPECT_EQ(Campo(seguintes.Rows[1], "HANDLE"), QString::number(bill * 10 + 10));
    }
}

TEST_F(DadosDacte, PreviewAndDebugParametersChangeThePhrasesAndKeepTheData)
{
    const QString xml = NaoAutorizado(Grupos);
    // The row is copied out of the temporary result, so it can be read after this statement.
    const ReportRow previsto = Tabelas(xml, {"PreverDacte=true", "DebugMode=true"}).front().Rows.at(0);
    EXPECT_EQ(Campo(previsto, "FraseHomologacao"), QString("PREVISÃO DACTE"));
    EXPECT_EQ(Campo(previsto, "FraseContingencia"), QString("PREVISÃO DE DACTE"));
    // Debugging writes the data to a file in the program's current folder, not the test folder, so
    // the test deletes it after reading.
    const QString debug = TKitCTEUtils::GetActualDir() + "XmlDados0.xml";
    EXPECT_CONTAINS(TKitGovUtils::LoadFromFile(debug), "TRANSPORTES BOA VIAGEM LTDA");
    DeleteFile(debug);
    // An empty phrase given as a parameter does not blank the one on the sheet, which is worked
    // out again from the XML.
    EXPECT_EQ(Campo(Tabelas(xml, {"FraseHomologacao="}).front().Rows.at(0), "FraseHomologacao"), "SEM VALOR FISCAL");
}

TEST_F(DadosDacte, AnUnknownModalOrTwoModalsAreRefused)
{
    const QString xml = NaoAutorizado(Grupos);
    // The XML is altered after signing, and the error expected is still the one about the modal,
    // with the code that was found.
    EXPECT_ERROR_AS(Tabelas(QString(xml).replace("<modal>01</modal>", "<modal>07</modal>")), EKitCTeReportException,
                    "Modal presente no XmlTomadorServico não é suportado: \"07\"");
    // The second modal is empty; its presence beside the road data is enough for the refusal.
    EXPECT_ERROR_AS(Tabelas(QString(xml).replace("</rodo>", "</rodo><aereo/>")), EKitCTeReportException,
                    "Conteúdo dos modais inválido (encontrado mais de um nó de modal)");
    // Well-formed XML without a CT-e inside is treated as an empty one.
    EXPECT_ERROR_AS(Tabelas("<cteProc/>"), EKitCTeReportException,
                    "XML para impressão do Dacte está vazio, ou não é um XML válido para impressão");
}

} // namespace
