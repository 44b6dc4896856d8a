/*
 * Prints and exports the DAMDFE and reads the resulting PDF back, checking its text, bar codes,
 * paper and page count. Most tests first send a manifest, which leaves its XML in the recipient
 * folder, and then feed that XML to the printing, alone or followed by an event. The later tests
 * go through a captured printer and an SMTP sink, so nothing leaves the machine.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/tests/ComponenteMDFe.h"
#include "platform/core/Files.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"

namespace {

using namespace mdfe;
using namespace mdfe::teste;

// Its Autorizado hides the base's: it starts from the TX2 instead of a numbered manifest and
// returns the stored XML. The protocol is kept in a field, for the closing and the cancellation
// that need it.
class Damdfe : public ComponenteMDFe {
protected:
    /// The manifest of the consoles' TX2, signed and authorised: its `mdfeProc` from the recipient folder.
    QString Autorizado(const QStringList& extras = {})
    {
        const QString resposta = mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(Tx2(extras))));
        EXPECT_CONTAINS(resposta, "<cStat>100</cStat>");
        protocolo = ExtrairValorTag("nProt", resposta);
        return Recebido("-mdfe.xml");
    }

    // The suffix picks the document of the same key: "-mdfe.xml" for the manifest, "-enc.xml" for
    // its closing and "-can.xml" for its cancellation.
    QString Recebido(const char* sufixo) const
    {
        return TKitGovUtils::LoadFromFile(mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto() + sufixo);
    }

    /// The PDF of the DAMDFE as the console exports it: no model, format 1.
    PdfReader Exportado(const QString& xml)
    {
        const QString pdf = TestPath("damdfe.pdf");
        mdfe.ExportarMDFe(xml, {}, 1, pdf);
        return PdfReader::FromFile(pdf);
    }

    QString protocolo;
};

TEST_F(Damdfe, TheExportedDamdfeShowsTheKeyVehiclesDriverDocumentsAndTotalsWithBothCodes)
{
    // The remarks mark their line breaks with this character; the check on the two lines of "CARGA
    // REFRIGERADA" depends on it.
    mdfe.DAMDFESettings.LineDelimiter = "|";
    mdfe.DAMDFESettings.ImprimirUFsPercurso = true;
    const QString xml = Autorizado();
    const PdfReader pdf = Exportado(xml);
    pdf.SavePictures("damdfe-retrato");
    const QString folha = pdf.Text(1);
    const QString chave = ChaveDoManifesto();
    // The 44 digits are printed in groups of four: 41 for the state, 2412 for year and month, the
    // CNPJ, 58, series 001, number 000000077, 1 and 12345678. The check digit closes the last
    // group and is taken from the key itself.
    EXPECT_CONTAINS(folha, "4124 1211 2223 3300 0181 5800 1000 0000 7711 2345 678" + chave.right(1));
    for (const QString& texto :
         {QString("FRIGORIFICO BOA CARNE LTDA"), QString("ABC1D23"), QString("XYZ9A87"), QString("JOAO DA SILVA"),
          QString("CAMPINAS"), QString("SAO PAULO"), QString("18.412,50"), QString("512,3001"), protocolo,
          QString("SEGURADORA BOA VIAGEM"), QString("LAC-001"), QString("SEM VALOR FISCAL"),
          // The kilograms of the vehicles are grouped like the load's weight.
          QString("8.000"), QString("20.000"), QString("6.000"), QString("30.000"),
          // Who insures the cargo is read as a word, not as the code of the XML.
          QString("EMITENTE")})
        EXPECT_CONTAINS(folha, texto);
    EXPECT_CONTAINS(folha, "CARGA REFRIGERADA\nMANTER A -18 GRAUS");
    // Escapes and CDATA marks belong to the XML, not to the value, so they go before the
    // comparison with the decoded picture.
    const QString qrCode = XmlUnescape(ExtrairValorTag("qrCodMDFe", xml)).remove("<![CDATA[").remove("]]>");
    EXPECT_EQ(pdf.Barcodes(1), (QStringList{chave, qrCode}));

    // Model 2 is the landscape one. The XML is the same, so the wider paper comes from the setting
    // alone.
    mdfe.DAMDFESettings.SetModeloImpressao(2);
    const PdfReader paisagem = Exportado(xml);
    paisagem.SavePictures("damdfe-paisagem");
    EXPECT_GT(paisagem.Paper(1).Width, paisagem.Paper(1).Height);
    EXPECT_CONTAINS(paisagem.Text(1), "EMITENTE");
}

TEST_F(Damdfe, AClosedOrCancelledManifestPrintsWithItsStampAndAnotherOnesEventIsRefused)
{
    const QString xml = Autorizado();
    // Without the event the word must be absent, which shows that the stamp below comes from the
    // closing and not from the layout.
    EXPECT_FALSE(Exportado(xml).Text(1).contains("ENCERRADA"));
    mdfe.EncerrarMDFe(ChaveDoManifesto(), protocolo, "2024-12-11T10:00:00", "1", "2024-12-11", "35", "3550308", "", "");
    // The event's XML is simply appended to the manifest's, and the printing tells the two apart.
    EXPECT_CONTAINS(Exportado(xml + Recebido("-enc.xml")).Text(1), "ENCERRADA");
    mdfe.CancelarMDFe(ChaveDoManifesto(), protocolo, "Carga devolvida ao remetente", "2024-12-11T11:00:00", "1", "");
    EXPECT_CONTAINS(Exportado(xml + Recebido("-can.xml")).Text(1), "CANCELADA");

    // The key of manifest 78 is written over that of 77, so the closing names a manifest other
    // than the one beside it.
    const QString outro = QString(Recebido("-enc.xml")).replace(ChaveDoManifesto(), ChaveDoManifesto(78));
    EXPECT_ERROR_AS(mdfe.ExportarMDFe(xml + outro, {}, 1, TestPath("outro.pdf")), EKitMDFeReportException,
                    "Erro ao comparar a chave do MDF-e");
}

TEST_F(Damdfe, EachManifestOfAnXmlShowsItsOwnQrCode)
{
    // Both carry remarks with line breaks, whose lines are broken after all the manifests are read.
    mdfe.DAMDFESettings.LineDelimiter = "|";
    // The remarks enter before the signature is made, so the signed content includes them.
    const auto comObservacoes = [](int numero) {
        return QString(InfMDFe(numero))
            .replace("</tot>", "</tot><infAdic><infCpl>CARGA REFRIGERADA|MANTER A -18 GRAUS"
                               "</infCpl></infAdic>");
    };
    const QString primeiro = mdfe.AssinarMDFe(comObservacoes(77));
    const QString segundo = mdfe.AssinarMDFe(comObservacoes(78));
    const PdfReader pdf = Exportado("<mdfeProc>" + primeiro + segundo + "</mdfeProc>");
    // The loop reads pages 1 and 2, so a wrong count ends the test here.
    ASSERT_EQ(pdf.PageCount(), 2);
    for (const auto& [pagina, assinado] : {std::pair{1, primeiro}, {2, segundo}}) {
        const QString qrCode = XmlUnescape(ExtrairValorTag("qrCodMDFe", assinado)).remove("<![CDATA[").remove("]]>");
        EXPECT_TRUE(pdf.Barcodes(pagina).contains(qrCode)) << pagina;
        EXPECT_CONTAINS(pdf.Text(pagina), "CARGA REFRIGERADA\nMANTER A -18 GRAUS");
    }
    // A manifest in contingency shows the phrase in place of the protocol.
    EXPECT_CONTAINS(
        Exportado(mdfe.AssinarMDFe(QString(InfMDFe()).replace("<tpEmis>1</tpEmis>", "<tpEmis>2</tpEmis>"))).Text(1),
        "Impressão em contingência");
    EXPECT_ERROR_AS(mdfe.ExportarMDFe("<nada/>", {}, 1, TestPath("nada.pdf")), EKitMDFeReportException,
                    "Conteúdo do XML é inválido");
}

TEST_F(Damdfe, PrintingToANamedPrinterPrintsTheSamePages)
{
    const QString xml = Autorizado();
    PrintCapture prints;
    // The named printer is put among the installed ones before the job is sent to it.
    prints.Installed << "Expedicao";
    mdfe.DAMDFESettings.QtdeCopias = 2;
    mdfe.ImprimirMDFe(xml, {}, "Expedicao");
    const PrintCapture::Output& impresso = prints.Outputs.at(0);
    EXPECT_EQ(impresso.Options.Printer, "Expedicao");
    // The two copies reach the printer as an option of the job.
    EXPECT_EQ(impresso.Options.Copies, 2);
    EXPECT_CONTAINS(PdfReader(impresso.Document).Text(1), "JOAO DA SILVA");
}

TEST_F(Damdfe, TheEmailOfAManifestCarriesItsXmlTheFurtherPdfAndItsDamdfe)
{
    SmtpSink smtp;
    ConfigurarEmail(smtp.Port());
    // ConfigurarEmail replaces the whole settings object, so this switch must be set after it.
    mdfe.EmailSettings.AnexarDAMDFEPDF = true;
    // Called for the file that it leaves in the recipient folder, which the message then attaches.
    Autorizado();
    const QString outro = TestPath("outro.pdf");
    WriteFile(outro, "%PDF-1.4 outro");
    mdfe.EnviaEmailXMLMDFe(mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto() + "-mdfe.xml", outro,
                           "transportadora@boaviagem.com");
    ASSERT_EQ(smtp.Received().size(), 1u);
    const SmtpSink::Mail mensagem = smtp.Received().front();
    EXPECT_TRUE(mensagem.Carries("%PDF-1.4 outro"));
    EXPECT_TRUE(mensagem.data.contains(ChaveDoManifesto().toUtf8() + "-mdfe.xml"));
    EXPECT_TRUE(mensagem.data.contains(ChaveDoManifesto().toUtf8() + ".pdf"));
    // Whatever the sending wrote to the temporary folder must be gone afterwards.
    EXPECT_TRUE(ListFiles(mdfe.DiretorioTemporario(), "*").isEmpty());
}

} // namespace
