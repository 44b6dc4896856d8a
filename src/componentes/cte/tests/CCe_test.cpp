/*
 * Takes a correction letter from TX2 text to event XML, sends it, and follows the filed result
 * into the PDF, the e-mail and the designer. The stages depend on one another: the XML made from
 * the text is what is sent, and the file that sending leaves behind is what is printed and mailed.
 * Refusals are covered separately, with an unknown command, an unknown field and an event that
 * holds nothing to print. The last test works on the adapter alone and shows when it creates its
 * control.
 */
#include "componentes/cte/CTeCCe.h"
#include "componentes/cte/CTeException.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/KitCTeEventos.h"
#include "componentes/cte/tests/ComponenteCTe.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"

#include <QRegularExpression>

namespace {

using namespace cte;

// The last digit is the modulo 11 of the 43 before it: the weighted sum is 518, the remainder 1,
// and 11 - 1 = 10 is written as 0. It has to stand above Tx2Carta, which is built from it when the
// program starts, because globals of one source file are initialized in the order they are
// written.
const QString Chave = "35241211222333000181570010000000771123456780";

/// A correction letter of two fields, in the TX2 layout of "MappingCCeCTe.txt".
const QString Tx2Carta = "Formato=tx2\r\nincluirCCe\r\ntpAmb_9=2\r\nCNPJ_10=11222333000181\r\nchCTe_12=" + Chave +
                         "\r\ndhEvento_13=2024-12-10T10:00:00-03:00\r\nnSeqEvento_15=1\r\nsalvarCCe\r\n"
                         "incluirinfCorrecao\r\ngrupoAlterado_3=ide\r\ncampoAlterado_4=natOp\r\n"
                         "valorAlterado_5=PRESTACAO DE SERVICO DE TRANSPORTE DE CARGA\r\nsalvarinfCorrecao\r\n"
                         "incluirinfCorrecao\r\ngrupoAlterado_3=compl\r\ncampoAlterado_4=xObs\r\n"
                         "valorAlterado_5=ENTREGA NA PORTARIA 2\r\nsalvarinfCorrecao\r\n";

using CartaDeCorrecao = teste::ComponenteCTe;

TEST_F(CartaDeCorrecao, ALetterWrittenInTx2IsSentFiledAndPrintedWithItsCorrections)
{
    sefaz.Autorizado(Chave, "135240000000017", EncodeDate(2024, 12, 10), "2");
    const QString inf = cte.GerarXMLCCeporTX2(Tx2Carta);
    // The Id joins "ID", the event type 110110, the key and the sequence number in three digits,
    // so nSeqEvento_15=1 ends it in 001.
    EXPECT_TRUE(inf.startsWith("<infEvento Id=\"ID110110" + Chave + "001\">")) << inf.toStdString();
    const qsizetype inicio = inf.indexOf("<evCCeCTe");
    // Cuts the detail element out with both its tags; 11 is the length of "</evCCeCTe>". The start
    // is searched without ">" so that attributes do not hide it. The schema used below describes
    // this element and not the event around it.
    const QString detalhe = inf.mid(inicio, inf.indexOf("</evCCeCTe>") + 11 - inicio);
    const QString arquivo = TestPath("evCCeCTe.xml");
    TKitGovUtils::SaveToFileUtf8(detalhe, arquivo);
    EXPECT_TRUE(teste::AceitoPeloEsquema("evCCeCTe_v4.00.xsd", arquivo));

    const QString resposta = cte.EnviarCCe(inf);
    EXPECT_CONTAINS(resposta, "<cStat>135</cStat>");
    // The file is named after the key and lies in the service taker's folder. The rest of the test
    // reads it, hence the ASSERT on its existence.
    const QString cce = cte.DiretorioXmlTomadorServico() + Chave + "-cce.xml";
    ASSERT_TRUE(FileExists(cce));
    EXPECT_TRUE(teste::AceitoPeloEsquema("procEventoCTe_v4.00.xsd", cce));

    const QString pdf = TestPath("cce.pdf");
    cte.ExportarCCe(TKitGovUtils::LoadFromFile(cce), {}, pdf, 1);
    const PdfReader impresso = PdfReader::FromFile(pdf);
    impresso.SavePictures("cce");
    const QString texto = impresso.Text(1);
    for (const char* parte :
         {"CARTA DE CORREÇÃO ELETRÔNICA", "ide", "natOp", "PRESTACAO DE SERVICO DE TRANSPORTE DE CARGA", "compl",
          "xObs", "ENTREGA NA PORTARIA 2", "135 - "})
        EXPECT_CONTAINS(texto, parte);
    // The print shows the 44 digits of the key in eleven groups of four.
    EXPECT_CONTAINS(texto, "3524 1211 2223 3300 0181 5700 1000 0000 7711 2345 6780");
    // A letter whose reply holds no protocol loads nothing to print; one registered with another status prints.
    const QString carta = TKitGovUtils::LoadFromFile(cce);
    // Makes sure that the replacement further down has something to replace; otherwise it would
    // print the letter unchanged and still pass.
    ASSERT_TRUE(carta.contains("<cStat>135</cStat>"));
    // remove() changes the string it is called on, so it works on a copy and `carta` stays whole
    // for the next case.
    EXPECT_ERROR(
        cte.ExportarCCe(QString(carta).remove(QRegularExpression("<nProt>[^<]*</nProt>")), {}, TestPath("sem.pdf"), 1),
        "XML não informado.");
    cte.ExportarCCe(QString(carta).replace("<cStat>135</cStat>", "<cStat>134</cStat>"), {}, TestPath("alerta.pdf"), 1);
    EXPECT_CONTAINS(PdfReader::FromFile(TestPath("alerta.pdf")).Text(1), "ENTREGA NA PORTARIA 2");
    // With the model as configured the call ends in EUnavailable; with a model file that does not
    // exist, at the end of this test, it ends in the letter's own exception instead.
    EXPECT_THROW(cte.EditarModeloCCe(TKitGovUtils::LoadFromFile(cce), {}), EUnavailable);

    // The service taker's e-mail takes the letter and its print.
    SmtpSink smtp;
    EnviarPara(smtp.Port());
    // Receives the key alone, so the engine has to find the filed letter and produce the PDF to
    // attach by itself.
    cte.EnviarCCeTomador(Chave);
    ASSERT_EQ(smtp.Received().size(), 1u);
    const SmtpSink::Mail mensagem = smtp.Received().front();
    EXPECT_TRUE(mensagem.Carries(ReadFile(cce)));
    EXPECT_TRUE(mensagem.data.contains(("filename=\"" + Chave + "-cce.pdf\"").toUtf8()));
    // The argument matches no filed letter. The expected text stops at the bracket because a path
    // that varies from run to run follows it.
    EXPECT_ERROR_AS(cte.EnviarCCeTomador(TestPath("nenhuma")), EKitCTeCCeException,
                    "Erro ao enviar CCe ao Tomador: Arquivo: [");

    // The designer, like the print, names a letter's failure as its own.
    cte.DacteSettings.ModeloRetrato = "inexistente.rtm";
    EXPECT_ERROR_AS(cte.EditarModeloCCe(TKitGovUtils::LoadFromFile(cce), {}), EKitCTeCCeException,
                    "Arquivo de modelo Retrato não encontrado");
}

TEST_F(CartaDeCorrecao, AnUnknownCommandOrFieldIsRefusedAndAnUnregisteredLetterIsNotPrinted)
{
    EXPECT_ERROR(cte.GerarXMLCCeporTX2(QString(Tx2Carta).replace("salvarCCe", "gravarCCe")),
                 "Comando inválido: gravarCCe");
    // Both corrections have their field renamed, and the load stops at the first. The message
    // names the data set of the group being read, infCorrecao, not that of the letter.
    EXPECT_ERROR(cte.GerarXMLCCeporTX2(QString(Tx2Carta).replace("campoAlterado_4", "campo_99")),
                 "Campo \"campo_99\" não encontrado no DataSet \"infCorrecao\".");
    // Well-formed XML is not enough: an event element without content is refused as an empty one
    // is.
    EXPECT_ERROR(cte.ExportarCCe("<procEventoCTe/>", {}, TestPath("nada.pdf"), 1),
                 "XML para impressão do Dacte está vazio, ou não é um XML válido para impressão");
}

TEST(AdaptadorCCe, MakesItsControlOnFirstUseAndHandsItTheSettingsOfTheMoment)
{
    {
        // The inner scope destroys an adapter that never made its control, so the destructor has
        // to cope with that state as well.
        const TKitCCeCTeDatasetX nunca;
        EXPECT_FALSE(nunca.TemControle());
    }
    TKitCCeCTeDatasetX adaptador;
    // The missing mapping file is the probe: the error can name it only if the setting, given
    // before any control existed, was handed over when CreateDatasets made one.
    adaptador.MappingFileName = TestPath("inexistente.txt");
    adaptador.ConfigSection = "ENVIAR";
    EXPECT_ERROR(adaptador.CreateDatasets(), "Arquivo de mapeamento não encontrado");
    // The control outlives the failed call, so a failure does not bring the adapter back to its
    // first state.
    EXPECT_TRUE(adaptador.TemControle());
}

} // namespace
