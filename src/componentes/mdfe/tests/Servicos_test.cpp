/*
 * Runs the component's web service calls against a local authority and checks the reply, the
 * request that went out and the files left in the recipient's folder. The usual path is to sign
 * the data, send the batch and find a processed file named after the key; events, queries and
 * distributed documents then build on that key and its protocol. Results are also held against the
 * published schemas and the signature check. Refused input is tested by its error text and, in
 * several tests, by the authority having received nothing.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/tests/ComponenteMDFe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/xml/Xml.h"
#include "platform/xml/XmlSignature.h"
#include "testing/MomentosDeEvento.h"

#include <QDateTime>
#include <QFile>

namespace {

using namespace mdfe;
using namespace mdfe::teste;

// Adds to the shared fixture the path where the processed file of the default manifest is
// expected.
class Servicos : public ComponenteMDFe {
protected:
    // The key is that of number 77, so a test that sends another number cannot use this path. The
    // folder already ends in a separator.
    QString Recebido() const { return mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto() + "-mdfe.xml"; }
};

TEST_F(Servicos, AsksTheStatusWithoutHeaderFrom300bOn)
{
    const QString resposta = mdfe.StatusDoServicoMDFe();
    EXPECT_TRUE(resposta.startsWith("<retConsStatServMDFe")) << resposta;
    // Status 107 is the authority's answer that the service is in operation.
    EXPECT_EQ(ExtrairValorTag("cStat", resposta), "107");
    EXPECT_FALSE(UltimoPedido().contains("mdfeCabecMsg"));
    EXPECT_CONTAINS(UltimoPedido(), "<mdf:mdfeDadosMsg><consStatServMDFe");
    EXPECT_TRUE(AceitoPeloEsquema("retConsStatServMDFe_v3.00.xsd", resposta));
    // The whole list is compared, so an extra message, a missing one or a different order fails as
    // well.
    EXPECT_EQ(
        progresso,
        (QStringList{"StatusDoServicoMDFe: Iniciando consulta de status", "StatusDoServicoMDFe: Validando esquema",
                     "StatusDoServicoMDFe: Iniciando comunicação", "StatusDoServicoMDFe: Comunicação realizada"}));
}

// Two list files are kept, one for each environment, and they are renewed together or not at all.
// The test goes through four states: updating off, one bad list, two good lists, and lists just
// renewed.
TEST_F(Servicos, OldServerListsAreDownloadedBeforeTheStatusUnlessTurnedOffAndABadOneIsNotTaken)
{
    HttpPeer recursos;
    // The component reads the address from the settings, so it is put there before the first call
    // that might download.
    WriteSetting("Kit", "ServidorDeRecursos", recursos.Url());
    const QByteArray homologacao = ReadFile(mdfe.ArquivoServidoresHom());
    const QByteArray producao = ReadFile(mdfe.ArquivoServidoresProd());
    recursos.On("GET", "/ini-servidores/mdfe/mdfeServidoresProd.zip", {Zip(producao + ";nova")});
    QByteArray novaHomologacao = "[PR]\r\nsem portal";
    // The handler holds a reference to novaHomologacao and zips it on each request, so assigning
    // the variable later changes what the server gives.
    recursos.On("GET", "/ini-servidores/mdfe/mdfeServidoresHom.zip",
                [&](const PeerRequest&) { return PeerReply{Zip(novaHomologacao)}; });
    // Five hours old on the clock that the kit reads.
    const auto envelhecer = [](const QString& arquivo) { SetFileModified(arquivo, Now() - 5.0 / 24); };
    // Both files are aged, as a recent one would not be asked for again and the test would prove
    // nothing.
    envelhecer(mdfe.ArquivoServidoresHom());
    envelhecer(mdfe.ArquivoServidoresProd());

    mdfe.StatusDoServicoMDFe();
    EXPECT_TRUE(recursos.Requests().empty());
    mdfe.AtualizarArquivoServidores = true;
    // A list without the portal's address is no list of the authority: both stay as they were.
    EXPECT_CONTAINS(mdfe.StatusDoServicoMDFe(), "<cStat>107</cStat>");
    // Both lists were fetched although one was bad. The production list was good, and still it was
    // not stored without its partner.
    EXPECT_EQ(recursos.Requests().size(), 2u);
    EXPECT_EQ(ReadFile(mdfe.ArquivoServidoresHom()), homologacao);
    EXPECT_EQ(ReadFile(mdfe.ArquivoServidoresProd()), producao);

    novaHomologacao = homologacao + ";nova";
    // The files need no second ageing: the failed attempt did not rewrite them, so they are still
    // five hours old.
    mdfe.StatusDoServicoMDFe();

    EXPECT_EQ(ReadFile(mdfe.ArquivoServidoresProd()), producao + ";nova");
    EXPECT_EQ(ReadFile(mdfe.ArquivoServidoresHom()), homologacao + ";nova");
    const auto pedidos = recursos.Requests().size();
    mdfe.StatusDoServicoMDFe();
    // The lists were written by the call before, so they are fresh and this status asks the
    // resource server for nothing.
    EXPECT_EQ(recursos.Requests().size(), pedidos);
}

TEST_F(Servicos, SignsTheManifestInItsBatchWithTheQrCode)
{
    // The call is given bare infMDFe data and returns a whole batch: it adds the MDFe element, the
    // QR code, the signature and a lot number of 0.
    const QString assinado = mdfe.AssinarMDFe(InfMDFe());
    EXPECT_TRUE(assinado.startsWith("<enviMDFe")) << assinado;
    EXPECT_CONTAINS(assinado, "<idLote>0</idLote>");
    // The order matters to the schema: the supplement with the QR code stands after infMDFe and
    // before the signature.
    EXPECT_CONTAINS(assinado, "<infMDFeSupl><qrCodMDFe><![CDATA[" + mdfe.GetWSAddress("MDFeConsultaQrCode") +
                                  "?chMDFe=" + ChaveDoManifesto() + "&tpAmb=2]]></qrCodMDFe></infMDFeSupl><Signature");
    EXPECT_TRUE(AceitoPeloEsquema("enviMDFe_v3.00.xsd", assinado));
    const QString arquivo = TestPath("assinado.xml");
    WriteTextFile(arquivo, assinado, Encoding::Utf8);
    EXPECT_TRUE(BemAssinado(arquivo, "infMDFe"));

    // Signing again replaces the signature and the QR code; the layout 3.00 has none.
    mdfe.VersaoManual = vm30;
    // The input is the batch signed above, so it already has a signature and a QR code. One
    // signature has to remain, not two.
    const QString outra = mdfe.AssinarMDFe(assinado);
    EXPECT_EQ(outra.count("</Signature>"), 1);
    EXPECT_FALSE(outra.contains("infMDFeSupl"));
    // Two manifests in one text are refused, since a batch holds a single one.
    EXPECT_ERROR(mdfe.AssinarMDFe(InfMDFe(1) + InfMDFe(2)), "O Lote não pode possuir mais de 1 nota.");
    EXPECT_ERROR(mdfe.AssinarMDFe(" "), "Favor informar o XML para assinatura");
}

// The size is counted in characters and shown in thousands. A batch of exactly the limit passes,
// and one character more is refused.
TEST_F(Servicos, ABatchOverItsLimitIsRefusedWithItsSizeInThousandsOfCharacters)
{
    // The batch is padded inside its signature, which is all that the check after the size looks for.
    const auto lote = [](qsizetype caracteres) {
        // The shell is 45 characters long and the filling makes up the rest, so the result has
        // exactly the length asked for: 2048001 takes 2047956 letters. The length asked for must
        // not be below 45.
        const QString casca = "<enviMDFe><Signature>x</Signature></enviMDFe>";
        return QString(casca).insert(casca.indexOf("</Signature>"), QString(caracteres - casca.size(), 'x'));
    };
    // The padded text is no real manifest and would fail the schema, which would hide the answer
    // about its size.
    mdfe.ValidarEsquemaAntesEnvio = false;
    mdfe.ValidarLoteParaEnvio(lote(2048000));
    // The expected texts show how the size is written: thousands, a comma, then the remainder
    // without trailing zeros. So 2049000 gives 2049 with no comma, and 2100050 gives 2100,05,
    // where the inner zero has to stay.
    const std::pair<qsizetype, const char*> acima[] = {
        {2048001, "2048,001"}, {2049000, "2049"}, {2100500, "2100,5"}, {2100050, "2100,05"}, {3000010, "3000,01"}};
    for (const auto& [caracteres, tamanho] : acima)
        EXPECT_ERROR_AS(mdfe.ValidarLoteParaEnvio(lote(caracteres)), EKitMDFeTamanhoLoteException,
                        QString("O Lote de MDFes possui %1 KB ultrapassando o limite de 2048 KB.").arg(tamanho));
    // The limit is given in thousands of characters, so 1 allows 1000 and the 1500 below are too
    // many.
    mdfe.MaxSizeLoteEnvio = 1;
    EXPECT_ERROR(mdfe.ValidarLoteParaEnvio(lote(1500)),
                 "O Lote de MDFes possui 1,5 KB ultrapassando o limite de 1 KB.");
    EXPECT_ERROR(mdfe.ValidarLoteParaEnvio({}), "O Lote de MDFes informado está vazio");
}

// A document, a batch or a name given as blanks is refused as not given, before anything is done with it.
TEST_F(Servicos, ADocumentOrNameOfBlanksIsRefusedAsEmpty)
{
    // The string has a length but no content, so a plain test for an empty string would let it
    // through. It holds a line break besides spaces, to cover both kinds of blank.
    const QString brancos = "  \r\n ";
    EXPECT_ERROR(mdfe.ConverterTx2ParaXml(brancos), "Favor informar o caminho ou o conteúdo do TX2 a ser convertido");
    EXPECT_ERROR(mdfe.EnviarMDFeSincrono(brancos), "Favor preencher o parâmetro aXmlMDFe");
    EXPECT_ERROR(mdfe.ValidarLoteParaEnvio(brancos), "O Lote de MDFes informado está vazio");
    EXPECT_ERROR(mdfe.RemoverCertificado(brancos), "Favor informar o nome do certificado");
    EXPECT_ERROR(mdfe.ImprimirMDFe(brancos, {}, {}), "O parâmetro aXMLDestinatario não pode ser vazio");
    EXPECT_ERROR(mdfe.VisualizarMDFe(brancos, {}), "Favor preencher o campo aXML");
    EXPECT_ERROR(mdfe.PreverMDFe(brancos, {}), "Favor preencher o campo aXML");
    EXPECT_ERROR(mdfe.EditarModeloMDFe(brancos, {}), "Favor preencher o campo aXML");
    EXPECT_ERROR(mdfe.ExportarMDFe(brancos, {}, 1, TestPath("brancos.pdf")),
                 "Favor preencher o campo aXMLDestinatario");
    EXPECT_ERROR(mdfe.ExportarPreverDAMDFE(brancos, {}, 1, TestPath("brancos.pdf")),
                 "Favor preencher o campo aXMLDestinatario");
}

TEST_F(Servicos, SendsTheSignedManifestAndLeavesItsProcessedFile)
{
    // With the check before sending turned on, the test also shows that the component's own signed
    // batch passes it.
    mdfe.ValidarEsquemaAntesEnvio = true;
    const QString assinado = mdfe.AssinarMDFe(InfMDFe());
    const QString resposta = mdfe.EnviarMDFeSincrono(assinado);
    EXPECT_TRUE(resposta.startsWith("<retMDFe")) << resposta;
    EXPECT_CONTAINS(resposta, "<cStat>100</cStat>");
    EXPECT_TRUE(AceitoPeloEsquema("retMDFe_v3.00.xsd", resposta));

    const QString pedido = UltimoPedido();
    EXPECT_CONTAINS(pedido, "<cUF>41</cUF><versaoDados>3.00</versaoDados>");
    // The synchronous service takes the MDFe element alone, compressed and in Base64, so the batch
    // around it is cut off. The comparison is exact, because a changed character could break the
    // signature.
    EXPECT_EQ(TKitGovUtils::DecompressBase64Gz(ExtrairValorTag("mdfeDadosMsg", pedido)),
              ExtrairElementoComAtributos("MDFe", assinado));

    // The file is read just below, so the test stops here if it is missing.
    ASSERT_TRUE(FileExists(Recebido()));
    const QString processado = ReadTextFile(Recebido(), Encoding::Utf8);
    EXPECT_TRUE(AceitoPeloEsquema("procMDFe_v3.00.xsd", processado));
    EXPECT_TRUE(BemAssinado(Recebido(), "infMDFe"));
    // No file under the bare key, without the suffix, may be left beside the processed one.
    EXPECT_FALSE(FileExists(mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto()));
    EXPECT_TRUE(progresso.contains("EnviarMDFeSincrono: Iniciando geração do XML Destinatário"));

    mdfe.VersaoManual = vm30;
    // The manual version 3.00 set above has no synchronous sending, so the same signed batch that
    // was accepted before is now refused.
    EXPECT_ERROR(mdfe.EnviarMDFeSincrono(assinado), "Só é possível fazer o envio síncrono de MDF-e com versão manual");
}

// The document is signed here and not by the component, whose signing would turn the accented
// letter into a plain one. Sending then has to carry the text through untouched.
TEST_F(Servicos, TheRecipientsFileOfAManifestWithAccentsStillVerifies)
{
    // Signed elsewhere, with the accent that the engine's own signing would have taken out.
    const XmlDocument documento = XmlDocument::Parse("<enviMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" "
                                                     "versao=\"3.00\"><idLote>0</idLote><MDFe xmlns=\"http://www."
                                                     "portalfiscal.inf.br/mdfe\">" +
                                                     InfMDFe(77, "TRANSPORTES D'ÁVILA LTDA") + "</MDFe></enviMDFe>");
    // The certificate is the one in the test's folder, opened with its password, and Sign changes
    // the parsed document, whose text is taken afterwards.
    SigningCertificate::Load(ReadFile(TestPath("mdfe/certificado.pfx")), "s3nha")
        .Sign(documento, "MDFe" + ChaveDoManifesto());
    EXPECT_CONTAINS(mdfe.EnviarMDFeSincrono(documento.Root().Xml()), "<cStat>100</cStat>");
    // The accent must be in the file as it was signed. Writing A for Á would change the digest and
    // make the next check fail.
    EXPECT_CONTAINS(ReadTextFile(Recebido(), Encoding::Utf8), "D'ÁVILA");
    EXPECT_TRUE(BemAssinado(Recebido(), "infMDFe"));
}

// A QR code that a reply carries bare, with its "&" unescaped, comes out in a CDATA section, so that the processed file
// still reads.
TEST_F(Servicos, ABareQrCodeOfTheReplyComesInCData)
{
    const QString assinado = mdfe.AssinarMDFe(InfMDFe());
    const QString resposta = mdfe.EnviarMDFeSincrono(assinado);
    const QString chave = ChaveDoManifesto();
    const QString arquivo = TestPath("proc.xml");
    const QString endereco = "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + chave + "&tpAmb=2";

    // The reply is copied before the replacement, so the original stays as received for the second
    // half of the test. The code is put inside protMDFe, the part that is carried over into the
    // processed file.
    const QString comQrCode =
        QString(resposta).replace("</protMDFe>", "<qrCodMDFe>" + endereco + "</qrCodMDFe></protMDFe>");
    const QString proc = mdfe.GerarXMLDestinatarioMDFe(chave, assinado, comQrCode, arquivo);
    // A bare & before tpAmb would be read as the start of an entity, and the file could not be
    // parsed at all.
    ASSERT_TRUE(XmlDocument::IsWellFormed(proc)) << proc;
    EXPECT_CONTAINS(ExtrairElemento("protMDFe", proc), "<qrCodMDFe><![CDATA[" + endereco + "]]></qrCodMDFe>");

    // A protocol given alone is taken whole; a reply without the key has none.
    mdfe.GerarXMLDestinatarioMDFe(chave, assinado, ExtrairElementoComAtributos("protMDFe", resposta), arquivo);
    EXPECT_TRUE(AceitoPeloEsquema("procMDFe_v3.00.xsd", ReadTextFile(arquivo, Encoding::Utf8)));
    // The protocol is found by the manifest's key, so a reply from which the key has been removed
    // counts as having none for it.
    EXPECT_ERROR(mdfe.GerarXMLDestinatarioMDFe(chave, assinado, QString(resposta).remove(chave), arquivo),
                 "Erro ao manipular o log de consulta. Favor verificar o seu conteúdo.");
}

// The manifest reaches the authority but its reply does not come back. A later query by key has to
// bring the protocol and finish the file that sending could not write.
TEST_F(Servicos, ASituationQueryAfterALostReplyLeavesTheProcessedFile)
{
    const QString assinado = mdfe.AssinarMDFe(InfMDFe());
    sefaz.CortarRespostas(true);
    // The wording of the failure is left open, as it comes from the broken connection and not from
    // a rule of the component.
    EXPECT_ERROR(mdfe.EnviarMDFeSincrono(assinado), "");
    sefaz.CortarRespostas(false);
    EXPECT_FALSE(FileExists(Recebido()));

    // The call gets the key alone, and the reply carries the protocol without the manifest, so the
    // signed text in the file comes from what was kept when it was sent.
    const QString resposta = mdfe.ConsultarMDFe(ChaveDoManifesto());
    EXPECT_TRUE(resposta.startsWith("<retConsSitMDFe")) << resposta;
    EXPECT_CONTAINS(resposta, "<protMDFe");
    EXPECT_TRUE(AceitoPeloEsquema("retConsSitMDFe_v3.00.xsd", resposta));
    EXPECT_TRUE(FileExists(Recebido()));
    EXPECT_TRUE(BemAssinado(Recebido(), "infMDFe"));

    EXPECT_ERROR(mdfe.ConsultarMDFe(ChaveDoManifesto().left(43)), "ID da MDFe deve conter exatamente 44 dígitos");
    // The value is too short and also holds a letter. The error speaks of the letter, so the
    // digits are checked before the length.
    EXPECT_ERROR(mdfe.ConsultarMDFe("4124A"), "Chave da MDFe deve ter somente números: 4124A");
}

// One manifest is closed and then cancelled, and each event leaves its own file. The second half
// looks at how the authority reports both, and at input refused before sending.
TEST_F(Servicos, CancelsAndClosesByEvents)
{
    mdfe.ValidarEsquemaAntesEnvio = true;
    const QString protocolo = Autorizado();
    const QString chave = ChaveDoManifesto();
    const QString encerrado =
        mdfe.EncerrarMDFe(chave, protocolo, "2024-12-11T10:00:00", "1", "2024-12-11", "35", "3550308", "-03:00", "");
    EXPECT_TRUE(encerrado.startsWith("<retEventoMDFe")) << encerrado;
    EXPECT_CONTAINS(encerrado, "<cStat>135</cStat>");
    EXPECT_TRUE(AceitoPeloEsquema("retEventoMDFe_v3.00.xsd", encerrado));
    ASSERT_EQ(sefaz.Eventos.size(), 1);
    EXPECT_FALSE(sefaz.Eventos[0].detEvento.contains("indEncPorTerceiro"));
    // The event travels as the content of the SOAP message, so it is taken out and cleaned before
    // it is compared and validated.
    const QString pedido = TKitGovUtils::CleanXml(ExtrairValorTag("mdf:mdfeDadosMsg", UltimoPedido()), true);
    // The moment was given without a zone, so the zone passed as a separate argument is added to
    // it.
    EXPECT_CONTAINS(pedido, "<dhEvento>2024-12-11T10:00:00-03:00</dhEvento>");
    // The Id is made of ID, the event type 110112, the 44 digits of the key and the sequence,
    // widened from 1 to 01.
    EXPECT_CONTAINS(pedido, "Id=\"ID110112" + chave + "01\"");
    EXPECT_TRUE(AceitoPeloEsquema("eventoMDFe_v3.00.xsd", pedido));
    const QString arquivo = mdfe.DiretorioXmlDestinatario() + chave + "-enc.xml";
    ASSERT_TRUE(FileExists(arquivo));
    EXPECT_TRUE(BemAssinado(arquivo, "infEvento"));
    EXPECT_TRUE(AceitoPeloEsquema("procEventoMDFe_v3.00.xsd", ReadTextFile(arquivo, Encoding::Utf8)));

    // The justification's markup is escaped, so that it cannot add elements to the signed event.
    const QString cancelado =
        mdfe.CancelarMDFe(chave, protocolo, "Carga <errada> & \"perdida\"", "2024-12-11T11:00:00-03:00", "1", "");
    EXPECT_CONTAINS(cancelado, "<cStat>135</cStat>");
    // Quotes need no escaping in element text and stay as they are; the markup characters do not.
    EXPECT_CONTAINS(sefaz.Eventos[1].detEvento, "<xJust>Carga &lt;errada&gt; &amp; \"perdida\"</xJust>");
    EXPECT_TRUE(FileExists(mdfe.DiretorioXmlDestinatario() + chave + "-can.xml"));
    EXPECT_TRUE(progresso.contains("CancelarMDFe: Status de retorno: 135."));
    // Asked afterwards, the authority answers the cancellation, with each event as it was registered.
    const QString situacao = mdfe.ConsultarMDFe(chave);
    // Status 101 means cancelled. It is given although the manifest had been closed before.
    EXPECT_CONTAINS(situacao, "<cStat>101</cStat>");
    const QStringList eventos = ExtrairElementos("procEventoMDFe", situacao);
    ASSERT_EQ(eventos.size(), 2);
    for (const QString& evento : eventos)
        EXPECT_TRUE(AceitoPeloEsquema("procEventoMDFe_v3.00.xsd", evento));

    // The justification has 12 characters, too few for the rule in the message.
    EXPECT_ERROR(mdfe.CancelarMDFe(chave, protocolo, "curta demais", "2024-12-11T11:00:00", "1", ""),
                 "A justificativa de cancelamento deve conter mais que 15 caracteres.");
    // The date is in the day-first form, while the event needs the ISO form used in the calls
    // above.
    EXPECT_ERROR(mdfe.CancelarMDFe(chave, protocolo, "Justificativa longa", "11/12/2024 11:00", "1", ""),
                 "Formato da data e hora do evento está incorreto.");
}

// The authority refuses an event of a manifest dated before the manifest's issue or after its own clock, whatever zone
// the moment is written in, as the real one does; also when started anew on its record.
TEST_F(Servicos, AnEventDatedBeforeItsManifestOrAfterTheAuthoritysClockIsRefused)
{
    const QString registro = TestPath("autoridade/mdfe.txt");
    // The record is set before the manifest is authorised, so that the authorisation is in it when
    // the second authority reads it.
    sefaz.Guardar(registro);
    const QString protocolo = Autorizado(); // issued at 2024-12-10T08:00:00-03:00
    const QString chave = ChaveDoManifesto();
    // Gives the status and the unescaped reason as one string, so one comparison covers both. The
    // manifest, protocol and sequence stay the same, and the moment is what varies.
    const auto cancela = [&](const QString& momento) {
        const QString resposta =
            mdfe.CancelarMDFe(chave, protocolo, "Carga cancelada pelo embarcador", momento, "1", "");
        return ExtrairValorTag("cStat", resposta) + ' ' + XmlUnescape(ExtrairValorTag("xMotivo", resposta));
    };
    const QString antes = "634 Rejeição: A data do evento não pode ser menor que a data de emissão do MDF-e";
    const QString depois = "635 Rejeição: A data do evento não pode ser maior que a data do processamento";
    for (const QString& momento : AntesDaEmissao)
        EXPECT_EQ(cancela(momento), antes) << momento;
    for (const QString& momento : DepoisDoRelogio())
        EXPECT_EQ(cancela(momento), depois) << momento;

    MdfeLocal segunda{SharedPath("fiscal/schemas/mdfe")};
    // The second authority takes up the same record, and so knows the manifest and its issue
    // moment without having received it.
    segunda.Guardar(registro);
    // Loading the new configuration points the component at the second authority. The CNPJ and the
    // state are then set again.
    mdfe.LoadConfig(segunda.Instalar(TestPath("mdfe"), Emitente, "PR", "s3nha"));
    mdfe.CNPJ = Emitente;
    mdfe.SetUF("PR");
    EXPECT_EQ(cancela("2024-12-10T07:00:00-03:00"), antes);
    // The moment of the issue itself, written in another zone.
    EXPECT_EQ(cancela("2024-12-10T09:00:00-02:00"), "135 Evento registrado e vinculado a MDF-e");
}

TEST_F(Servicos, AnAuthorityStartedAnewOnItsRecordClosesAManifestAuthorisedBefore)
{
    const QString registro = TestPath("autoridade/mdfe.txt");
    sefaz.Guardar(registro);
    const QString protocolo = Autorizado();
    const QString chave = ChaveDoManifesto();
    // Gives the authority the record and moves the component over to it. The lambda takes a
    // reference, as the caller reads the authority's events later.
    const auto reinicia = [&](MdfeLocal& autoridade) {
        autoridade.Guardar(registro);
        mdfe.LoadConfig(autoridade.Instalar(TestPath("mdfe"), Emitente, "PR", "s3nha"));
        mdfe.CNPJ = Emitente;
        mdfe.SetUF("PR");
    };

    MdfeLocal segunda{SharedPath("fiscal/schemas/mdfe")};
    reinicia(segunda);
    EXPECT_CONTAINS(mdfe.ConsultarMDFe(chave), "<cStat>100</cStat>");
    // The protocol was given out by the first authority, and the second accepts it from the
    // record.
    EXPECT_CONTAINS(
        mdfe.EncerrarMDFe(chave, protocolo, "2024-12-11T10:00:00", "1", "2024-12-11", "35", "3550308", "-03:00", ""),
        "<cStat>135</cStat>");

    MdfeLocal terceira{SharedPath("fiscal/schemas/mdfe")};
    reinicia(terceira);
    // Status 132 means closed. The third authority was sent no event itself, so it knows of the
    // closing from the record that the second one wrote.
    EXPECT_CONTAINS(mdfe.ConsultarMDFe(chave), "<cStat>132</cStat>");
    ASSERT_EQ(terceira.Eventos.size(), 1);
    EXPECT_EQ(terceira.Eventos[0].tpEvento, "110112");
}

TEST_F(Servicos, RegistersTheOtherEventsEachUnderItsOwnFile)
{
    const QString protocolo = Autorizado();
    const QString chave = ChaveDoManifesto();
    const QString quando = "2024-12-11T10:00:00";
    // The payment is handed over as finished XML, so the protocol has to be put into it here, and
    // not passed as an argument as in the other events.
    const QString pagamento =
        "<evPagtoOperMDFe><descEvento>Pagamento Operacao MDF-e</descEvento><nProt>" + protocolo +
        "</nProt><infViagens><qtdViagens>00001</qtdViagens><nroViagem>00001</nroViagem></infViagens><infPag><xNome>"
        "TRANSPORTES BOA VIAGEM</xNome><CNPJ>11444777000161</CNPJ><Comp><tpComp>01</tpComp><vComp>500.00</vComp>"
        "</Comp><vContrato>500.00</vContrato><indPag>0</indPag><infBanc><PIX>frete@boaviagem.com.br</PIX></infBanc>"
        "</infPag></evPagtoOperMDFe>";
    // Pairs a call with the ending of the file that it has to leave. The call is stored and made
    // in the loop, so the events reach the authority in the order of the table.
    struct Caso {
        std::function<QString()> enviar;
        QString sufixo;
    };
    const Caso casos[] = {
        {[&] {
             return mdfe.IncluirCondutorMDFe(chave, protocolo, quando, "1", "JOSÉ D'ÁVILA & FILHO", "52998224725", "");
         },
         "-inccond.xml"},
        {[&] {
             // The lists are parted by semicolons and belong together by position: the first code,
             // the first name and the first key describe one document. All three have two entries
             // here.
             return mdfe.InclusaoDFe(chave, protocolo, quando, "1", "4106902", "CURITIBA", "3550308;3509502",
                                     "SAO PAULO;CAMPINAS",
                                     "35240511222333000181550010000000021876543212;"
                                     "35240511222333000181550010000000031876543219",
                                     "");
         },
         "-incdfe.xml"},
        {[&] { return mdfe.ConfirmarServicoMDFe(chave, protocolo, quando, "1", ""); }, "-confirmaserv.xml"},
        {[&] { return mdfe.PagamentoOperacaoMDFe(chave, quando, "1", "", pagamento); }, "-pagtoop.xml"},
    };
    for (const Caso& caso : casos) {
        const QString resposta = caso.enviar();
        EXPECT_CONTAINS(resposta, "<cStat>135</cStat>");
        EXPECT_TRUE(FileExists(mdfe.DiretorioXmlDestinatario() + chave + caso.sufixo)) << caso.sufixo;
    }
    // The driver's inclusion was the first case, so it is event 0. The accents are taken out, the
    // apostrophe stays, and the & is escaped.
    EXPECT_CONTAINS(sefaz.Eventos[0].detEvento, "<xNome>JOSE D'AVILA &amp; FILHO</xNome>");
}

TEST_F(Servicos, RefusesADocumentInclusionWithListsOfDifferentSizesBeforeAnythingGoes)
{
    // Requests and log files are noted beforehand, because other steps may already have made some.
    // What counts is that neither changes.
    const auto pedidos = sefaz.Peer().Requests().size();
    const QStringList logs = ListFiles(mdfe.DiretorioLog(), "*");
    // The count is part of building the event's XML, whose every failure says so.
    EXPECT_ERROR_AS(mdfe.InclusaoDFe(ChaveDoManifesto(), "941000000000001", "2024-12-11T10:00:00", "1", "4106902",
                                     "CURITIBA", "3550308;3509502", "SAO PAULO",
                                     "35240511222333000181550010000000021876543212;"
                                     "35240511222333000181550010000000031876543219",
                                     ""),
                    EKitMDFeInclusaoDFeEventoException,
                    "Houve um problema durante a geração do XML de InclusaoDFe do MDF-e. Lista de Municipios e Chaves "
                    "devem conter a mesma quantidade de registros");
    EXPECT_EQ(sefaz.Peer().Requests().size(), pedidos);
    // The refusal comes early enough that no log of the attempt is written either.
    EXPECT_EQ(ListFiles(mdfe.DiretorioLog(), "*"), logs);
}

// A protocol, a sequence or a list of blanks is none: the event is refused before anything goes.
TEST_F(Servicos, RefusesAnEventWhoseProtocolSequenceOrListIsBlanks)
{
    const auto pedidos = sefaz.Peer().Requests().size();
    const QString chave = ChaveDoManifesto();
    const QString chaves = "35240511222333000181550010000000021876543212";
    // In each call a single argument is blank and the others are usable, so the message has to
    // name that one.
    EXPECT_ERROR(mdfe.CancelarMDFe(chave, "   ", "Justificativa longa", "2024-12-11T11:00:00", "1", ""),
                 "O Número do Protocolo precisa ser preenchido.");
    EXPECT_ERROR(mdfe.CancelarMDFe(chave, "941000000000001", "Justificativa longa", "2024-12-11T11:00:00", " ", ""),
                 "A sequencia do evento não pode ser vazio.");
    EXPECT_ERROR(mdfe.InclusaoDFe(chave, "  ", "2024-12-11T10:00:00", "1", "4106902", "CURITIBA", "3550308",
                                  "SAO PAULO", chaves, ""),
                 "O Número do Protocolo precisa ser preenchido.");
    EXPECT_ERROR(mdfe.InclusaoDFe(chave, "941000000000001", "2024-12-11T10:00:00", "1", "4106902", "  ", "3550308",
                                  "SAO PAULO", chaves, ""),
                 "O Nome do Município de Carregamento precisa ser preenchido.");
    EXPECT_EQ(sefaz.Peer().Requests().size(), pedidos);
}

TEST_F(Servicos, ListsTheIssuersManifestsNotYetClosed)
{
    // The authority can list only what it has authorised, so a manifest goes in first and is left
    // open.
    Autorizado();
    const QString resposta = mdfe.ConsultarNaoEncerradas();
    EXPECT_TRUE(AceitoPeloEsquema("retConsMDFeNaoEnc_v3.00.xsd", resposta)) << resposta;
    EXPECT_CONTAINS(resposta, "<chMDFe>" + ChaveDoManifesto() + "</chMDFe>");
    // The request carries the accented letter as a character reference, 195 being the code of Ã.
    EXPECT_CONTAINS(UltimoPedido(), "<xServ>CONSULTAR N&#195;O ENCERRADOS</xServ><CNPJ>11222333000181</CNPJ>");
}

TEST_F(Servicos, FilesTheDistributedDocumentsUnderTheirKeys)
{
    const QString chave = ChaveDoManifesto();
    const QString encerramento = "<procEventoMDFe versao=\"3.00\"><eventoMDFe><infEvento><chMDFe>" + chave +
                                 "</chMDFe><tpEvento>110112</tpEvento></infEvento></eventoMDFe></procEventoMDFe>";
    // Five documents are queued, and three of them have a usable key and event type. They differ
    // in where the key stands, at some depth or directly under the root, and it has to be found in
    // both places.
    sefaz.Distribuidos
        << "<mdfeProc versao=\"3.00\"><MDFe><infMDFe><chMDFe>" + chave + "</chMDFe></infMDFe></MDFe></mdfeProc>"
        << encerramento
        << "<procEventoMDFe versao=\"3.00\"><chMDFe>" + chave + "</chMDFe><tpEvento>110117</tpEvento></procEventoMDFe>"
        // Names that the server makes up are not followed out of the folder.
        << "<mdfeProc versao=\"3.00\"><chMDFe>../../../../../../../../../../../../../../fora"
           "</chMDFe></mdfeProc>"
        << "<procEventoMDFe versao=\"3.00\"><chMDFe>" + chave + "</chMDFe><tpEvento>/../x</tpEvento></procEventoMDFe>";
    const QString resposta = mdfe.ConsultarDistribuicaoDFe(Emitente, "0", nkUltimo);
    EXPECT_CONTAINS(resposta, "<cStat>138</cStat>");
    // A query from the last number given asks for all that follows it, and 0 starts from the
    // beginning.
    EXPECT_CONTAINS(UltimoPedido(), "<distNSU><ultNSU>0</ultNSU></distNSU>");
    mdfe.TratarXMLRetornoDFe(resposta, {});

    const QString pasta = mdfe.DiretorioXmlDestinatario() + "DFe/";
    // The ending depends on the document: -mdfe for a manifest, -enc for event 110112, and the
    // bare code for 110117. The list is complete, so the two documents with path parts left
    // nothing here.
    EXPECT_EQ(ListFiles(pasta, "*"), (QStringList{chave + "-110117.xml", chave + "-enc.xml", chave + "-mdfe.xml"}));
    EXPECT_EQ(ReadTextFile(pasta + chave + "-enc.xml", Encoding::Utf8), encerramento);

    // A number must have 15 digits, though the plain 0 used above is accepted as the start.
    EXPECT_ERROR(mdfe.ConsultarDistribuicaoDFe(Emitente, "12", nkUltimo),
                 "Um problema foi encontrado durante a Consulta de Distribuição DF-e: \"NSU deve conter 15 dígitos.\"");
    // The last digit is changed from 1 to 0, so the check digits no longer fit.
    EXPECT_ERROR(mdfe.ConsultarDistribuicaoDFe("11222333000180", "0", nkUltimo), "CNPJ é inválido.");
    EXPECT_ERROR(mdfe.DescompactarXMLZip("não é zip"), "Ocorreu um erro ao descompactar o XML: ");
}

TEST_F(Servicos, TheOlderSendGoesOnlyBeforeItsCutOffAndItsReceiptNamesNoPath)
{
    EXPECT_ERROR(mdfe.EnviarMDFe("x", "<enviMDFe/>"), "Envio assíncrono desativado pela SEFAZ");
    EXPECT_ERROR(mdfe.ConsultarReciboMDFe("1"), "Consulta resposta do Lote desativado pela SEFAZ");

    // A manifest of the day before, as the authority receives none issued after it reaches it.
    Clock::Set(EncodeDate(2024, 6, 20));
    // Only the issue date in the XML is replaced; the key still carries 2412, so the processed
    // file is found under the usual name. The text searched for must match the one in InfMDFe
    // exactly, or the date stays as it was.
    const auto daVespera = [](int numero) {
        return InfMDFe(numero).replace("<dhEmi>2024-12-10T08:00:00", "<dhEmi>2024-06-19T08:00:00");
    };
    const QString assinado = mdfe.AssinarMDFe(daVespera(77));
    const QString recebido = mdfe.EnviarMDFe("15", assinado);
    const QString recibo = ExtrairValorTag("nRec", recebido);
    ASSERT_EQ(recibo.size(), 15) << recebido;
    // Until the result is asked for, a file named after the receipt holds the place of the
    // manifest. The query replaces it with the processed file, and the checks below see it gone.
    EXPECT_TRUE(FileExists(mdfe.DiretorioXmlDestinatario() + recibo));
    EXPECT_CONTAINS(mdfe.ConsultarReciboMDFe(recibo), "<cStat>100</cStat>");
    EXPECT_TRUE(FileExists(Recebido()));
    EXPECT_FALSE(FileExists(mdfe.DiretorioXmlDestinatario() + recibo));

    // A receipt with folder parts in it leaves no file anywhere.
    sefaz.Peer().On("POST", "/", [](const PeerRequest&) {
        // This handler takes the place of the authority's own answer, so it gives a whole SOAP
        // envelope with status 103, batch received, and a receipt that is no number.
        return PeerReply{"<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                         "<mdfeRecepcaoLoteResult xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcao\">"
                         "<retEnviMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><cStat>103"
                         "</cStat><infRec><nRec>../../recibo</nRec></infRec></retEnviMDFe></mdfeRecepcaoLoteResult>"
                         "</soap:Body></soap:Envelope>",
                         200, "application/soap+xml"};
    });
    // Another number is sent, so this manifest has a key of its own and does not meet the files of
    // the first.
    mdfe.EnviarMDFe("16", mdfe.AssinarMDFe(daVespera(78)));
    EXPECT_FALSE(FileExists(mdfe.DiretorioXmlDestinatario() + "../../recibo"));
    // The clock is shared by the program, so it is let go for the tests that follow.
    Clock::Release();
}

} // namespace
