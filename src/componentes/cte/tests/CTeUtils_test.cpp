/*
 * Checks the CT-e helper functions on small literal inputs: keys and check digits, names of
 * versions and events, tags, dates, paths, SOAP and batch handling, and log lookup. Most calls
 * stand alone, and the expected value sits beside the input. The tests that touch the disk first
 * write their files under the test's own folder. Many cases fix how a helper answers bad input,
 * because the helpers differ: some throw, some return an empty text or false, and some hand the
 * input back.
 */
#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/Test.h"

namespace {

using namespace cte;

TEST(CTeUtils, BuildsKeysAndBarCodesWithTheirCheckDigits)
{
    // The parts are joined in a fixed order and padded to their widths: 35, then 2103 from the
    // date, the 14 digits of the CNPJ, 57, series 001, number 000000123, emission type 1 and the
    // code 87654321. That makes 43 digits, and the check digit is the 44th.
    const QString chave =
        TKitCTEUtils::CalculaChave("35", "2021-03-15", "12345678000195", "57", "1", "123", "1", "87654321", "");
    EXPECT_EQ(chave.left(43), "3521031234567800019557001000000123187654321");
    EXPECT_EQ(chave.right(1), TKitCTEUtils::DigVerificador(chave.left(43), 9, false));
    EXPECT_EQ(chave.size(), 44);
    // The other form takes a code of nine digits and no emission type.
    EXPECT_EQ(
        TKitCTEUtils::CalculaChave("35", "2021-03-15", "12345678000195", "57", "1", "123", "187654321", "").left(43),
        chave.left(43));

    // Weights run from 2 upwards from the right: 3*2 + 2*3 + 1*4 = 16, which leaves 5 on division
    // by 11. With false the digit is 11 - 5 = 6; with true it is the remainder itself, 5.
    EXPECT_EQ(TKitCTEUtils::DigVerificador("123", 9, false), "6");
    EXPECT_EQ(TKitCTEUtils::DigVerificador("123", 9, true), "5");
    EXPECT_ERROR(TKitCTEUtils::DigVerificador("1x3", 9, false), "x");

    // The number of arguments selects the overload, so the two refusals about required fields go
    // through the form with the nine-digit code. A date with a time is refused rather than cut,
    // and ten blanks, as long as a real date, still count as an empty one.
    const std::pair<std::function<void()>, const char*> recusas[] = {
        {[] { TKitCTEUtils::CalculaChave("35", "2021-03-15", "1", "57", "", "1", "1", "1", ""); },
         "O campo Serie:  deve ser um número Inteiro"},
        {[] { TKitCTEUtils::CalculaChave("35", "2021-03-15T10:00:00-03:00", "1", "57", "1", "1", "1", "1", ""); },
         "2021-03-15T10:00:00-03:00 Data de Emissão no Formato inválido. Utilizar YYYY-MM-DD"},
        {[] { TKitCTEUtils::CalculaChave("", "2021-03-15", "1", "57", "1", "1", "1", ""); },
         "são campos obrigatórios para o cálculo do dígito verificador."},
        {[] { TKitCTEUtils::CalculaChave("35", "2021-03-15", "1", "  ", "1", "1", "1", ""); },
         "são campos obrigatórios para o cálculo do dígito verificador."},
        {[] { TKitCTEUtils::CalculaChave("35", "          ", "1", "57", "1", "1", "1", "1", ""); }, "Data esta vazia!"},
        {[] { TKitCTEUtils::CalcularCodigoBarrasAdic("35", "5", "123", "100", "3", "1", "10", ""); },
         "O valor do parâmetro aICMSp deve ser \"1\" ou \"2\"."},
        {[] { TKitCTEUtils::CalcularCodigoBarrasAdic("35", "5", "123", "100", "1", "1", "100", ""); },
         "O parâmetro aDD não deve ter mais de 2 caracteres."},
        {[] { TKitCTEUtils::CalcularCodigoBarrasAdic("35", "5", "12A", "100", "1", "1", "10", ""); },
         "O parâmetro aCNPJ (12A) deve ser um número Inteiro"},
    };
    for (const auto& [recusa, mensagem] : recusas)
        EXPECT_ERROR(recusa(), mensagem);
    const QString codigo =
        TKitCTEUtils::CalcularCodigoBarrasAdic("35", "5", "12345678000195", "15000", "1", "2", "15", "");
    // The 35 digits are 35, 5, the CNPJ, the value padded to 14 digits as 00000000015000, the two
    // flags 1 and 2, and the day 15. The check digit is the 36th.
    EXPECT_EQ(codigo.left(35), "35512345678000195000000000150001215");
    EXPECT_EQ(codigo.size(), 36);
}

TEST(CTeUtils, ChecksTheNFeKeysThatACTeCarries)
{
    // The digit of 4321... is worked out here from the rule, weights 2 to 9 from the right.
    const QString base = "3521031234567800019555001000000123187654321";
    const QString certa = base + TKitCTEUtils::DigVerificador(base, 9, false);
    QString errada = certa;
    // Adding one modulo 10 always gives another digit, so the key is wrong in its check digit and
    // nowhere else. Here the sum of 686 leaves 4, the right digit is 7 and the wrong one 8.
    errada[43] = QChar('0' + (certa[43].digitValue() + 1) % 10);
    // A second key, different in its 43rd digit, is needed so that the message below can list two
    // distinct wrong keys. Its right digit is 2, and adding 5 gives 7.
    const QString outra = base.left(42) + "9" + TKitCTEUtils::DigVerificador(base.left(42) + "9", 9, false);
    QString errada2 = outra;
    errada2[43] = QChar('0' + (outra[43].digitValue() + 5) % 10);
    EXPECT_TRUE(ChaveNFeTransportadaValida(certa, ""));
    // A well-formed key with a wrong digit returns false; a key that is malformed throws. Callers
    // have to handle both.
    EXPECT_FALSE(ChaveNFeTransportadaValida(errada, ""));
    EXPECT_ERROR(ChaveNFeTransportadaValida("123", ""), "A Chave da NFe Transportada 123 deve possuir exatamente 44");
    // Replacing two characters by two keeps the length at 44, so the length check passes and the
    // check of the state code is reached.
    EXPECT_ERROR(ChaveNFeTransportadaValida("3x" + certa.mid(2), ""),
                 "Motivo: O Código da UF Emitente \"3x\" deve ser um número Inteiro.");

    const auto nota = [](const QString& chave) { return "<infNFe><chave>" + chave + "</chave></infNFe>"; };
    // The valid key stands between the two wrong ones, so the expected message shows that checking
    // goes on after the first failure and lists the wrong keys alone, in document order.
    const QString cte = "<CTe xmlns='http://www.portalfiscal.inf.br/cte'><infCte><infCTeNorm><infDoc>" + nota(errada) +
                        nota(certa) + nota(errada2) + "</infDoc></infCTeNorm></infCte></CTe>";
    EXPECT_ERROR(ValidarChavesNFeDoCTe(cte, ""),
                 "O arquivo contém 1 ou mais NFe´s transportadas com chave inválida: " + errada + "," + errada2);
    // A CT-e that carries no NF-e passes without an exception.
    ValidarChavesNFeDoCTe("<CTe><infCte/></CTe>", "");
}

TEST(CTeUtils, NamesVersionsModesAndEvents)
{
    EXPECT_EQ(TKitCTEUtils::StrToVersaoManual("3.00a", ""), vm300a);
    // The letter belongs to the manual's version; the XML carries 3.00.
    EXPECT_EQ(TKitCTEUtils::GetVersaoManualXML(vm300a), "3.00");
    // A version without a text gives an empty string here, while the opposite direction throws for
    // an unknown text.
    EXPECT_EQ(TKitCTEUtils::VersaoManualToStr(vm200), "");
    EXPECT_ERROR(TKitCTEUtils::StrToVersaoManual("4.0", ""), "Versão do Manual informada: 4.0 não é suportada.");
    EXPECT_EQ(TKitCTEUtils::StrToUseTLS("userequiretls", ""), utUseRequireTLS);
    EXPECT_ERROR(TKitCTEUtils::StrToUseTLS("ssl", ""), "UseTLS informado: ssl não é suportado.");
    EXPECT_EQ(StrToModoOperacao("svcsp"), moSVCSP);
    EXPECT_EQ(ModoOperacaoToStr(moNFF), "NFF");
    EXPECT_ERROR(StrToModoOperacao("x"), "Modo de Operação informado: x não é suportado.");

    // Some event kinds have no short name and give an empty text, so the result cannot be assumed
    // to be filled.
    EXPECT_EQ(TKitCTEUtils::TipoEventoToStr(ekInsucessoEntrega), "");
    EXPECT_EQ(TKitCTEUtils::TipoEventoToStr(ekCancelamentoComprovanteEntrega), "canccent");
    // The flag chooses between the short name (true) and the long one (false).
    EXPECT_EQ(TKitCTEUtils::TpEventoToStr(110190, true), "inent");
    EXPECT_EQ(TKitCTEUtils::TpEventoToStr(110181, false), "CancelamentoComprovanteEntrega");
    // An unknown code falls back to ekCCe, so that result alone does not prove that the code was a
    // correction letter's.
    EXPECT_EQ(TKitCTEUtils::TpEventoToKind(999999), ekCCe);
    EXPECT_EQ(TKitCTEUtils::TpEventoToKind(610111), ekCancelamentoDesacordo);
}

TEST(CTeUtils, ReadsTagsAsTextAndTellsASimplifiedCTe)
{
    const QString cte = "<CTe><infCte Id=\"CTe35210312345678000195570010000001231876543210\" versao=\"4.00\">"
                        "<ide><cUF>35</cUF><tpCTe>0</tpCTe></ide></infCte></CTe>";
    // The value starts right after the tag's name, so the attributes of the opening tag are part
    // of it.
    EXPECT_TRUE(ObterValorTag("infCte", cte).startsWith("Id=\"CTe35"));
    EXPECT_EQ(ObterValorTag("cUF", cte), "35");
    EXPECT_EQ(ObterValorTag("cU", cte), ""); // a prefix of cUF, whose end tag is not that of cU
    EXPECT_EQ(ObterValorTagAninhada("ide", "tpCTe", cte), "0");
    // Unlike the tag's value, the element comes with its own tags. The 11 characters taken off the
    // size are "<CTe>" and "</CTe>", 5 and 6.
    EXPECT_EQ(ObterElemento("infCte", cte), cte.mid(5, cte.size() - 11));
    EXPECT_EQ(ObterIdCTe(cte), "35210312345678000195570010000001231876543210");
    EXPECT_ERROR(ObterIdCTe("<a/>"), "Não foi possível encontrar o ID da Nota");

    EXPECT_FALSE(TKitCTEUtils::isXMlSimplificado(cte));
    QString simplificado = "<CTeSimp>" + cte.mid(5, cte.size() - 11) + "</CTeSimp>";
    // Both marks of the simplified form are set: the root CTeSimp and type 5.
    simplificado.replace("<tpCTe>0", "<tpCTe>5");
    EXPECT_TRUE(TKitCTEUtils::isXMlSimplificado(simplificado));
    // Type 6 counts as simplified too, and the field name is matched in any letter case.
    EXPECT_TRUE(TKitCTEUtils::isTx2Simplificado("INCLUIR\r\nTPCTE_18=6\r\n"));
    EXPECT_FALSE(TKitCTEUtils::isTx2Simplificado("tpCTe_18=0"));

    ForceDirectories(TestPath("tomador"));
    ForceDirectories(TestPath("log"));
    const QString chave = "35210312345678000195570010000001231876543210";
    // The lookup takes two steps: a file named after the key in the second folder has an env-lot
    // line, and that line names the batch log in the first folder.
    WriteTextFile(TestPath("tomador/" + chave), "env-lot=envio.xml\r\n", Encoding::Utf8);
    WriteTextFile(TestPath("log/envio.xml"), "<enviCTe>" + simplificado + "</enviCTe>", Encoding::Utf8);
    EXPECT_TRUE(TKitCTEUtils::possuiLogEnvioSimplificado(chave, TestPath("log"), TestPath("tomador"), vm400));
    // Nothing was written for this key, so the lookup fails at its first step with an exception
    // and does not answer false.
    EXPECT_ERROR(TKitCTEUtils::possuiLogEnvioSimplificado("35210312345678000195570010000001239999999999",
                                                          TestPath("log"), TestPath("tomador"), vm400),
                 "Arquivo de Log Vazio");

    // Before 4.00 a batch holds several CT-es, and only that of the key decides.
    QString outra = cte;
    // The end of the key holds its number and check digit, so this turns CT-e 123 into 124 and
    // leaves the ordinary type 0 in place.
    outra.replace("1231876543210", "1241876543219");
    WriteTextFile(TestPath("log/envio.xml"), "<enviCTe>" + simplificado + outra + "</enviCTe>", Encoding::Utf8);
    EXPECT_TRUE(TKitCTEUtils::possuiLogEnvioSimplificado(chave, TestPath("log"), TestPath("tomador"), vm300));
    WriteTextFile(TestPath("tomador/35210312345678000195570010000001241876543219"), "env-lot=envio.xml\r\n",
                  Encoding::Utf8);
    // The batch also holds a simplified CT-e, but the answer for this key follows its own entry,
    // which is type 0.
    EXPECT_FALSE(TKitCTEUtils::possuiLogEnvioSimplificado("35210312345678000195570010000001241876543219",
                                                          TestPath("log"), TestPath("tomador"), vm300));
    EXPECT_ERROR(TKitCTEUtils::possuiLogEnvioSimplificado("CTe1", TestPath("log"), TestPath("tomador"), vm300),
                 "A Chave deve ser composta apenas por Números");
}

TEST(CTeUtils, TurnsTextsEntitiesAndDates)
{
    EXPECT_EQ(RemoverAcentos("Ação nº"), "Acao no");
    EXPECT_EQ(EscaparXml("a<b&c"), "a&lt;b&amp;c");
    EXPECT_EQ(DecodificarEntidades("a&lt;b&amp;c"), "a<b&c");
    // One layer of escaping is taken off, no more: the double "&amp;lt;" becomes "&lt;" and not
    // "<".
    EXPECT_EQ(CorrigirEntidadesDuplas("&amp;lt;a&amp;amp;"), "&lt;a&amp;");
    QString resposta = "<r><x>&lt;retCTe&gt;&lt;cStat&gt;100&lt;/cStat&gt;&lt;/retCTe&gt;</x></r>";
    // Steps back three characters from the first entity to keep "<x>", so the text begins with the
    // wrapping element and has an unmatched "</r>" at its end. The extraction must not depend on
    // well-formed XML around the escaped part.
    resposta = resposta.mid(resposta.indexOf("&lt;") - 3);
    ExtrairXmlEscapado(resposta);
    EXPECT_EQ(resposta, "<retCTe><cStat>100</cStat></retCTe>");
    QString semXml = "<a>nada</a>";
    ExtrairXmlEscapado(semXml);
    // Works in place and empties the text when it finds nothing escaped, so a caller that needs
    // the original has to keep a copy.
    EXPECT_EQ(semXml, "");

    // The offset of -03:00 is not applied: 10:20:30 stays as written. The fraction .5 is half a
    // second, 500 milliseconds.
    EXPECT_EQ(XsdDateTimeParaDateTime("2021-03-15T10:20:30.5-03:00", ""),
              EncodeDate(2021, 3, 15) + EncodeTime(10, 20, 30, 500));
    EXPECT_EQ(XsdDateTimeParaDateTime("2021-03-15", ""), EncodeDate(2021, 3, 15));
    // The fraction is read as written: its leading zeros count, digits past the third are dropped.
    for (const auto& [fracao, milissegundos] : std::vector<std::pair<QString, int>>{
             {"05", 50}, {"007", 7}, {"0", 0}, {"1234567", 123}, {"99999999999", 999}, {"050Z", 50}})
        EXPECT_EQ(XsdDateTimeParaDateTime("2021-03-15T10:20:30." + fracao, ""),
                  EncodeDate(2021, 3, 15) + EncodeTime(10, 20, 30, milissegundos))
            << fracao.toStdString();
    for (const QString& vazia : {QString(), QString(" \t ")})
        EXPECT_ERROR(XsdDateTimeParaDateTime(vazia, ""), "Data esta vazia!");
    EXPECT_ERROR(XsdDateTimeParaDateTime("2021-13-45", ""), "xsdDateTime não está no formato");

    // Two separators in a row give an empty item, so the positions of the later items are kept.
    EXPECT_EQ(DividirTexto("a;;b", ";"), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(VersaoValida("1.2.30.4"));
    EXPECT_FALSE(VersaoValida("1.2.3"));
    EXPECT_FALSE(VersaoValida("1.2.-3.4"));
    // A text longer than the width comes back whole, so the result can exceed the requested size.
    EXPECT_EQ(TKitCTEUtils::Czro("12345", 3), "12345");
    EXPECT_EQ(FormatoBrasileiro().toString(1234.5, 'f', 2), "1.234,50");
    // An empty text holds no digits and does not pass as a number.
    EXPECT_FALSE(TKitCTEUtils::PossuiSomenteNros(""));

    TKitStringParse partes;
    partes.SetText("a;b;c");
    EXPECT_EQ(partes.Count(), 3);
    // Items are counted from 1: "b" is item 2. Positions outside the range, 0 as well as 4, give
    // an empty text and no exception.
    EXPECT_EQ(partes.GetItem(2), "b");
    EXPECT_EQ(partes.GetItem(4), "");
    EXPECT_EQ(partes.GetItem(0), "");
}

TEST(CTeUtils, FlattensAndIndentsXmlText)
{
    // A line break and the indentation after it become one blank, and the break before the closing
    // tag disappears.
    EXPECT_EQ(CompactarXml("<a>\r\n  texto\r\n</a>"), "<a> texto</a>");
    // The unclosed br keeps this from being well-formed XML, yet it is formatted all the same: br
    // turns into a line break, and another one goes between adjoining tags.
    EXPECT_EQ(FormatarXml("<a><b>x<br>y</b>"), "<a>\n<b>x\ny</b>");
    EXPECT_CONTAINS(FormatarXml("<a><b>1</b></a>"), "<b>1</b>");
}

TEST(CTeUtils, FindsConfiguredPathsInAnyLetterCase)
{
    ForceDirectories(TestPath("Dacte/Modelos"));
    WriteTextFile(TestPath("Dacte/Modelos/Retrato.rtm"), "m", Encoding::Utf8);
    // Backslashes are taken as separators and each part is matched to the name on disk, so paths
    // configured on Windows also work where letter case counts.
    EXPECT_EQ(TKitCTEUtils::ExpandPath(TestPath("DACTE\\modelos\\retrato.rtm")), TestPath("Dacte/Modelos/Retrato.rtm"));
    // An existing folder comes back with its final separator, ready for a file name to be
    // appended.
    EXPECT_TRUE(TKitCTEUtils::ExpandPath(TestPath("dacte")).endsWith("/"));
    EXPECT_EQ(TKitCTEUtils::ExpandPath(""), "");
    // A path that matches nothing on disk is placed under the current folder, with its backslashes
    // left as they were.
    EXPECT_EQ(TKitCTEUtils::ExpandPath("nada\\aqui"), TKitCTEUtils::GetActualDir() + "nada\\aqui");

    QStringList arquivos;
    // The flag lets the search enter subfolders; the model lies one level down, so the second
    // call, with false, finds nothing.
    ListarArquivos(TestPath("Dacte"), "*.rtm", true, "", arquivos);
    EXPECT_EQ(arquivos.size(), 1);
    // Cleared so that the empty result below belongs to the second call alone.
    arquivos.clear();
    ListarArquivos(TestPath("Dacte"), "*.rtm", false, "", arquivos);
    EXPECT_TRUE(arquivos.isEmpty());

    EXPECT_ERROR(TKitCTEUtils::GetDiretoriosEspeciais(5), "Valor inesperado 5. Utilize: 0,1,2,3 ou 4");
    EXPECT_FALSE(TKitCTEUtils::GetDiretoriosEspeciais(0).endsWith('/'));
    QString pasta = "C:\\Log";
    IncluirBarraFinal(pasta);
    // The separator added is the one the path already uses, a backslash here.
    EXPECT_EQ(pasta, "C:\\Log\\");
}

TEST(CTeUtils, ACancellationAfterAnotherEventStillCancels)
{
    const QString chave = "35241211222333000181570010000000771123456780";
    const auto evento = [](const QString& chaveDoEvento, const QString& tipo) {
        return "<procEventoCTe><eventoCTe><infEvento Id=\"ID" + tipo + chaveDoEvento + "001\"><chCTe>" + chaveDoEvento +
               "</chCTe><tpEvento>" + tipo + "</tpEvento></infEvento></eventoCTe></procEventoCTe>";
    };
    // The two events stand side by side without a common root, so the search has to work on plain
    // text and go on past the first event, which is a correction letter.
    EXPECT_TRUE(CteIsCancelado(chave, evento(chave, "110110") + evento(chave, "110111")));
    EXPECT_FALSE(CteIsCancelado(chave, evento(chave, "110110")));
    // Index 43 is the last digit of the key. The event does cancel, but it cancels another CT-e,
    // so the type alone must not decide.
    EXPECT_FALSE(CteIsCancelado(chave, evento(QString(chave).replace(43, 1, "9"), "110111")));
}

TEST(CTeUtils, CleansRequestsWrapsThemAndCutsTheCTeOfABatch)
{
    // Blanks inside the signature value go in pairs: three leave one behind and four leave none,
    // hence "AB CDEF". The XML declaration and the line breaks are dropped as well.
    EXPECT_EQ(
        TKitCTeXmlUtils::LimparXML("<?xml version=\"1.0\"?>\r\n<a>\r\n<SignatureValue>AB   CD    EF</SignatureValue>"
                                   "\n</a>"),
        "<a><SignatureValue>AB CDEF</SignatureValue></a>");
    const QString modelo = "<e><h><cUF>%s</cUF><v>%s</v></h><b>%s</b></e>";
    // The placeholders are filled in order with the state code, the version and the message;
    // vm300a appears as 3.00.
    EXPECT_EQ(TKitCTeXmlUtils::Cte_EnveloparSoap("<x/>", modelo, "35", vm300a),
              "<e><h><cUF>35</cUF><v>3.00</v></h><b><x/></b></e>");
    // This template has a single placeholder, and it takes the message; the state code is not
    // written into it.
    EXPECT_EQ(TKitCTeXmlUtils::Cte_EnveloparSoap("<x/>", "<e><b>%s</b></e>", "35", vm400), "<e><b><x/></b></e>");

    // Unwrapping takes the body's first element, and leaves any other text as it came.
    const QString envelope = "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                             "<retCTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><nRec>351000000000001</nRec>"
                             "</retCTe></soap:Body></soap:Envelope>";
    EXPECT_EQ(TKitCTeXmlUtils::Cte_DesenveloparSOAP(envelope),
              "<retCTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><nRec>351000000000001</nRec></retCTe>");
    for (const QString outro : {"<retCTe><nRec>1</nRec></retCTe>", "não é XML", ""})
        EXPECT_EQ(TKitCTeXmlUtils::Cte_DesenveloparSOAP(outro), outro);
    QString valor = "antigo";
    EXPECT_TRUE(TKitCTeXmlUtils::XmlSelect(envelope, "//*[local-name()=\"nRec\"]", valor));
    EXPECT_EQ(valor, "351000000000001");
    valor = "antigo";
    // On malformed XML the function returns false and also clears `valor`, so an earlier value is
    // not mistaken for a result.
    EXPECT_FALSE(TKitCTeXmlUtils::XmlSelect("<a>", "//*", valor));
    EXPECT_EQ(valor, "");
    EXPECT_FALSE(TKitCTeXmlUtils::XmlSelect(envelope, "//*[local-name()=\"chCTe\"]", valor));

    // A text that runs over lines is folded into one, its pieces a blank apart; tabs go.
    EXPECT_EQ(TKitCTeXmlUtils::UnindentXml("  <xObs>\r\n\tCarga   \n  refrigerada</xObs>\n"),
              "<xObs>\r\n Carga\r\n refrigerada</xObs>\r\n");
    EXPECT_EQ(TKitCTeXmlUtils::CompressXML("<detEvento>\r\n  <xJust>Carga\r\n\t  refrigerada\tem trânsito</xJust>\r\n"
                                           "</detEvento>"),
              "<detEvento><xJust>Carga refrigeradaem trânsito</xJust></detEvento>");

    // The protocol stands beside infCte inside the CTe element, which is why fetching it is a
    // separate choice, made by the last argument of GetCT.
    const QString lote = "<enviCTe><CTe><infCte Id=\"CTe1\"><infCTeNorm/></infCte><protCTe>1</protCTe></CTe></enviCTe>";
    EXPECT_EQ(TKitCTeXmlUtils::GetNumCTs(lote), 1);
    EXPECT_EQ(TKitCTeXmlUtils::GetCT(0, lote, false), "<infCte Id=\"CTe1\"><infCTeNorm/></infCte>");
    EXPECT_EQ(TKitCTeXmlUtils::GetCT(0, lote, true), "<infCte Id=\"CTe1\"><infCTeNorm/></infCte><protCTe>1</protCTe>");
    // The index starts at 0; one past the end gives an empty text.
    EXPECT_EQ(TKitCTeXmlUtils::GetCT(1, lote, false), "");
    // A CT-e without its protocol before one with it has no protocol of its own.
    const QString semProtocolo = "<enviCTe><CTe><infCte Id=\"CTe0\"><infCTeNorm/></infCte></CTe>" + lote.mid(9);
    // Asking for the protocol when the CT-e has none gives an empty text, not the data alone and
    // not the next CT-e's protocol. The 9 above is the length of "<enviCTe>", so the two batches
    // become one.
    EXPECT_EQ(TKitCTeXmlUtils::GetCT(0, semProtocolo, true), "");
    EXPECT_EQ(TKitCTeXmlUtils::GetCT(1, semProtocolo, true),
              "<infCte Id=\"CTe1\"><infCTeNorm/></infCte><protCTe>1</protCTe>");
    // A CT-e that complements another holds an element whose name begins as the CT-e's data does.
    const QString complemento = "<infCte Id=\"CTe1\"><infCteComp><chCTe>9</chCTe></infCteComp></infCte>";
    // infCteComp closes with a tag that also begins like that of infCte. If it were counted as
    // one, index 1 would no longer point to the second CT-e.
    EXPECT_EQ(TKitCTeXmlUtils::GetCT(1, "<enviCTe><CTe>" + complemento + "</CTe>" + lote.mid(9), false),
              "<infCte Id=\"CTe1\"><infCTeNorm/></infCte>");
    EXPECT_EQ(TKitCTeXmlUtils::GetNumEventosCte("<p><eventoCTe><infEvento/></eventoCTe><eventoCTe><infEvento/>"
                                                "</eventoCTe></p>"),
              2);
    // Text that is not XML counts as zero events and raises nothing.
    EXPECT_EQ(TKitCTeXmlUtils::GetNumEventosCte("sem xml"), 0);

    // What a reply carries, also escaped inside another element.
    const QString recibo = "<retEnviCte><infRec><nRec>351000000000001</nRec></infRec></retEnviCte>";
    EXPECT_EQ(TKitCTeXmlUtils::GetRecibo(recibo, {}), "351000000000001");
    EXPECT_EQ(TKitCTeXmlUtils::GetProtocolo("<r><x>&lt;protCTe&gt;&lt;infProt&gt;&lt;nProt&gt;135000000000001&lt;/nProt"
                                            "&gt;&lt;/infProt&gt;&lt;/protCTe&gt;</x></r>",
                                            {}),
              "135000000000001");
    // A reply that cannot be parsed gives an empty key, so the caller has to test for that.
    EXPECT_EQ(TKitCTeXmlUtils::GetChave("não é xml", {}), "");
}

TEST(CTeUtils, AReceiptLogListsTheKeysOfAStatusAndAStatusThatIsNoNumberOrAMissingLogFails)
{
    const TKitCTeXMLLogs logs({});
    const auto protocolo = [](const QString& chave, const QString& situacao) {
        return "<protCTe><infProt><chCTe>" + chave + "</chCTe><cStat>" + situacao + "</cStat></infProt></protCTe>";
    };
    // Writes a receipt whose first and last keys have status 100 and whose middle one has the
    // status passed in. That status is also part of the file name, so the two receipts do not
    // overwrite each other.
    const auto recibo = [&](const QString& segunda) {
        const QString arquivo = TestPath("pro-rec-" + segunda + ".xml");
        WriteTextFile(arquivo,
                      "<retConsReciCTe xmlns=\"http://www.portalfiscal.inf.br/cte\">" + protocolo("111", "100") +
                          protocolo("222", segunda) + protocolo("333", "100") + "</retConsReciCTe>",
                      Encoding::Utf8);
        return arquivo;
    };
    QStringList chaves;
    logs.ListaChavesLogRecibo(recibo("204"), 100, chaves);
    EXPECT_EQ(chaves, QStringList({"111", "333"}));
    chaves.clear();
    // The second character is the letter O. The search is for 100, but the status of an entry is
    // converted to a number before it is compared, so an entry that would not have matched still
    // stops the listing.
    EXPECT_ERROR(logs.ListaChavesLogRecibo(recibo("2O4"), 100, chaves), "'2O4' não é um número inteiro válido.");
    // The entry ahead of the bad one may already have been added when the call failed. Clearing
    // the list lets the final check speak for the missing logs alone.
    chaves.clear();
    const QString ausente = TestPath("pro-rec-ausente.xml");
    EXPECT_ERROR_AS(logs.ListaChavesLogRecibo(ausente, 100, chaves), EKitCTeCheckParams,
                    "Arquivo de Log:  " + ausente + " não encontrado.");
    EXPECT_ERROR_AS(logs.ListaChavesLogEnv(ausente, chaves), EKitCTeCheckParams,
                    "Arquivo de Log:  " + ausente + " não encontrado.");
    EXPECT_TRUE(chaves.isEmpty());
}

} // namespace
