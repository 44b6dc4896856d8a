/*
 * Checks how TServidorEdoc talks to a document server: the parameters it demands, the cookie and
 * bodies it sends, and the states it reads out of the delimited lines it gets back. The fixture's
 * HttpPeer plays the server, and its port is stored in company 2's parameters before `Conectado`
 * builds a client from that row. Replies made by `Linha` go either straight to the parser or
 * through the peer as answers to a consult by key. What the client sent is then read back from the
 * peer's recorded requests.
 */
#include "fiscal/edoc/ServidorEdoc.h"

#include "fiscal/edoc/U_eDoc.sql.h"

#include "frame/Frame.h"
#include "host/loopback/HttpPeer.h"
#include "platform/core/Format.h"
#include "testing/Database.h"

namespace {

// Access keys of 44 digits that differ only where the parser must look: digits 21 and 22 are the
// model (55 or 57) and digit 35 is the form of emission (1 or 4). Number 311 and the last digit,
// 7, are the same in all three.
constexpr auto ChaveNormal = "35261211222333000181550010000003111000123457";
constexpr auto ChaveEpec = "35261211222333000181550010000003114000123457";
constexpr auto ChaveCte = "35261211222333000181570010000003114000123457";

struct ServidorEdoc : DatabaseTest {
    ServidorEdoc()
    {
        Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_PORTA = :PORTA WHERE CODIGO_EMPRESA = 2",
            {{"PORTA", peer.Url().section(':', -1).toInt()}});
    }

    // The parameters are read anew at each call, so a test that changes the row must do so before
    // calling this. Without `cnpj` the cookie carries the company's own number.
    TServidorEdoc Conectado(const Variant& cnpj = {})
    {
        TServidorEdoc servidor;
        servidor.Configurar(CriaQuery(U_eDoc_sql::Q_Parametros, {{"CODIGO_EMPRESA", 2}}), cnpj);
        return servidor;
    }

    /// A consult line of the server, its fields parted by the company's delimiter.
    static QString Linha(const QString& chave, const QString& cstat, const QString& motivo, const QString& situacao,
                         const QStringList& mais = {})
    {
        // The twelve fields stand in the order of the `Campos` list that a consult asks for, from
        // nprotenvio to nprotcanc. `mais` adds what follows them, such as the XML as a thirteenth
        // field.
        return (QStringList{"135000000001", chave, cstat, motivo, situacao, "S", "nfe@boamesa.example", "",
                            "20/05/2026 10:20:30", "311", "1", ""} +
                mais)
            .join('|');
    }

    HttpPeer peer;
};

} // namespace

TEST_F(ServidorEdoc, TheFirstMissingParameterIsNamed)
{
    // Listed in the order in which the parameters are checked, which the backward walk below
    // relies on.
    const std::pair<const char*, const char*> casos[] = {
        {"EDOC_HOST", "Atenção! Host não configurado!"},
        {"EDOC_PORTA", "Atenção! Porta não configurada!"},
        {"EDOC_GRUPO", "Atenção! Grupo não configurado!"},
        {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
        {"EDOC_SENHA", "Atenção! Senha não configurada!"},
        {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    // Cleared from the last to the first, so that each time only the one named is the first missing; every other text
    // is left as blanks, which name nothing either.
    bool brancos = true;
    // The delimiter is cleared first, as blanks, then the password as NULL, and so on. By the last
    // turn all six are missing and the host, being first in the order, must be the one named.
    for (auto caso = std::rbegin(casos); caso != std::rend(casos); ++caso, brancos = !brancos) {
        // The port is a number and cannot hold blanks, so it is set to NULL whichever turn it
        // falls on.
        const bool texto = QString(caso->first) != "EDOC_PORTA";
        // A column's name cannot be a bind variable, so it is put into the text of the statement.
        Sql(QString("UPDATE TALVO_NFE.PARAMETROS SET %1 = %2 WHERE CODIGO_EMPRESA = 2")
                .arg(caso->first, brancos && texto ? "'   '" : "NULL"));
        try {
            // Building the client is enough to raise the error; no request has to be sent.
            Conectado();
            ADD_FAILURE() << caso->first;
        } catch (const Exception& erro) {
            EXPECT_EQ(QString::fromUtf8(erro.what()), caso->second);
        }
    }
}

TEST_F(ServidorEdoc, EveryRequestCarriesTheCookieOfTheCompanyOrOfTheIssuerGiven)
{
    peer.On("GET", "/DivavadUDUDar/nfe/modo", PeerReply{"Versao=4.00\r\nNumeroAutomatico=1\r\nModoOperacao=NORMAL"});
    EXPECT_EQ(Conectado().numeracaoAutomaticaAtiva("NFE"), "1");
    EXPECT_EQ(Conectado("99888777000166").numeracaoAutomaticaAtiva("NFE"), "1");

    const auto pedidos = peer.Requests();
    // An ASSERT, because the lines below index the list and would read past its end if a request
    // were absent.
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].path, "/DivavadUDUDar/nfe/modo");
    EXPECT_EQ(pedidos[0].query, "GetConfig=1");
    // The cookie carries the CNPJ as digits only, so the stored value is stripped of its
    // punctuation before it is compared.
    const QString cnpjEmpresa =
        Scalar("SELECT TALVO.SO_NUMERO(CGC) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2").AsString();
    EXPECT_EQ(pedidos[0].headers.Value("Cookie"),
              "DivavadUDUDar=cnpj=" + cnpjEmpresa + "&grupo=JATOBA&usuario=faturamento&senha=edoc-jatoba;");
    EXPECT_TRUE(pedidos[1].headers.Value("Cookie").startsWith("DivavadUDUDar=cnpj=99888777000166&"));
}

TEST_F(ServidorEdoc, BodiesAreEncodedFieldByFieldOrAsOneBlock)
{
    peer.On("POST", "/DivavadUDUDar/", PeerReply{"OK"});
    const TServidorEdoc servidor = Conectado();
    // Field by field: the name and its '=' stay as they are and only the value is encoded, so the
    // line break inside it becomes %0D%0A.
    servidor.Post("/DivavadUDUDar/nfe/envia", {{"arquivo", "NumLote=7\r\nFormato=tx2"}});
    // As one block: the pairs are joined as lines and then encoded together, so even the '=' after
    // a name becomes %3D. The empty Assunto is left out, spaces turn into '+' and '@' stays as it
    // is.
    servidor.PostBloco("/DivavadUDUDar/nfe/email",
                       {{"EmailDestinatario", "nfe@boamesa.example"}, {"Assunto", ""}, {"Texto", "Segue a nota"}});
    const auto pedidos = peer.Requests();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].Text(), "arquivo=NumLote%3D7%0D%0AFormato%3Dtx2");
    EXPECT_EQ(pedidos[0].headers.Value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(pedidos[1].Text(), "EmailDestinatario%3Dnfe@boamesa.example%0D%0ATexto%3DSegue+a+nota");
}

TEST_F(ServidorEdoc, AnErrorReplyRaisesItsClassAndMessage)
{
    const TServidorEdoc servidor = Conectado();
    // The two replies differ in the case of "Erro" and of the class name. Both must count as
    // errors, and the message must repeat the class name as the server spelled it.
    for (const QString resposta : {"Erro|EKitManNFeHandleNotFoundException|Nota não encontrada",
                                   "erro|EKitManNFeHandleNotFoundexception|Nota não encontrada"}) {
        EXPECT_TRUE(TServidorEdoc::validaExceptionSemRetornarExcecao(resposta));
        try {
            servidor.validaException(resposta);
            ADD_FAILURE() << resposta.toStdString();
        } catch (const Exception& erro) {
            EXPECT_EQ(QString::fromUtf8(erro.what()), resposta.section('|', 1, 1) + " Nota não encontrada");
        }
    }
    // An ordinary consult line also has delimiters, but its first field is a protocol, so it must
    // pass as no error.
    EXPECT_NO_THROW(servidor.validaException("135000000001|" + QString(ChaveNormal) + "|100"));
}

TEST_F(ServidorEdoc, AConsultLineBecomesAState)
{
    const TServidorEdoc servidor = Conectado();
    struct Caso {
        QString linha;
        AbaEdoc aba;
        QString situacao;
    };
    // The code can outweigh the server's word: 539 stays in processing although the word is
    // AUTORIZADA. Code 225 gives "D", except for an NF-e key of form 4, which stays "P"; the CT-e
    // key, also of form 4, gives "D". Code 611 gives "P" on the MDF-e tab and "D" on the NF-e one.
    // A word without a state of its own, ENVIADA, comes through unchanged.
    const Caso casos[] = {
        {Linha(ChaveNormal, "100", "Autorizado o uso da NF-e", "AUTORIZADA"), AbaEdoc::NFe, "A"},
        {Linha(ChaveNormal, "539", "Rejeicao: Duplicidade de NF-e", "AUTORIZADA"), AbaEdoc::NFe, "P"},
        {Linha(ChaveNormal, "204", "ja autorizado", "rEjEiTaDa"), AbaEdoc::NFe, "P"},
        {Linha(ChaveNormal, "225", "Falha no Schema XML", "REJEITADA"), AbaEdoc::NFe, "D"},
        {Linha(ChaveEpec, "225", "Falha no Schema XML", "REJEITADA"), AbaEdoc::NFe, "P"},
        {Linha(ChaveCte, "225", "Falha no Schema XML", "REJEITADA"), AbaEdoc::NFe, "D"},
        {Linha(ChaveNormal, "102", "Inutilizacao homologada", "INUTILIZADA"), AbaEdoc::NFe, "D"},
        {Linha(ChaveNormal, "110", "Uso Denegado", "DENEGADA"), AbaEdoc::NFe, "G"},
        {Linha(ChaveNormal, "101", "Cancelamento homologado", "CANCELADA"), AbaEdoc::NFe, "C"},
        {Linha(ChaveNormal, "0", "", "ENVIADA"), AbaEdoc::NFe, "ENVIADA"},
        {Linha(ChaveNormal, "611", "Data posterior a data/hora", "REJEITADA"), AbaEdoc::MDFe, "P"},
        {Linha(ChaveNormal, "611", "Data posterior a data/hora", "REJEITADA"), AbaEdoc::NFe, "D"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(servidor.lerRetornoManager(caso.linha, 5, caso.aba).situacao, caso.situacao)
            << caso.linha.toStdString();

    // The thirteenth field has other text on both sides of the XML, and only the part from the
    // opening nfeProc tag to its closing one may be kept.
    const TRetornoManager r = servidor.lerRetornoManager(
        Linha(ChaveEpec, "100", "Autorizado", "AUTORIZADA", {"xxxxxxxxx<nfeProc versao=\"4.00\"></nfeProc>lixo"}), 5,
        AbaEdoc::NFe);
    // The form, the model and the check digit are not fields of the line: they are cut from the
    // key, and form 4 is what sets EPEC.
    EXPECT_TRUE(r.EPEC);
    EXPECT_EQ(r.id_documento, 5);
    EXPECT_EQ(r.protocolo, "135000000001");
    EXPECT_EQ(r.formaEmissao, "4");
    EXPECT_EQ(r.modeloDocumento, "55");
    EXPECT_EQ(r.digitoChaveAcesso, "7");
    EXPECT_EQ(r.dataAutorizacao, "20/05/2026 10:20:30");
    EXPECT_EQ(r.numero_documento, "311");
    EXPECT_EQ(r.descricaoSituacao, "Autorizada");
    EXPECT_EQ(r.xmlDestinatario, "<nfeProc versao=\"4.00\"></nfeProc>");
    EXPECT_TRUE(servidor.lerRetornoManager(Linha(ChaveNormal, "100", "x", "AUTORIZADA"), 5, AbaEdoc::NFe)
                    .xmlDestinatario.isEmpty());

    // The XML is the rest of the line: a delimiter inside its texts is part of it.
    const QString xml = "<nfeProc versao=\"4.00\"><infCpl>Lote 7|Caixa 3||</infCpl></nfeProc>";
    EXPECT_EQ(servidor
                  .lerRetornoManager(Linha(ChaveNormal, "100", "Autorizado", "AUTORIZADA", {"<![CDATA[" + xml + "]]>"}),
                                     5, AbaEdoc::NFe)
                  .xmlDestinatario,
              xml);
}

// The server's word "AUTORIZADA" is no authorisation without the authority's protocol: one that is empty or shows
// nothing leaves the document in processing.
TEST_F(ServidorEdoc, AnAuthorisedLineWhoseProtocolShowsNothingStaysInProcessing)
{
    const TServidorEdoc servidor = Conectado();
    // Several of these characters are invisible, and U+200B does not count as a space for Qt, so
    // trimming alone would leave it looking like a protocol.
    for (const AbaEdoc aba : {AbaEdoc::NFe, AbaEdoc::CTe, AbaEdoc::MDFe})
        for (const char16_t* protocolo : {u"", u" ", u"\u00A0", u"\u200B", u"\u3000", u"\u2028", u"\u0085"}) {
            QStringList campos = Linha(ChaveNormal, "100", "Autorizado o uso", "AUTORIZADA").split('|');
            campos[0] = QString::fromUtf16(protocolo);
            const TRetornoManager r = servidor.lerRetornoManager(campos.join('|'), 5, aba);
            // The failure text prints the character's code point, since the character itself would
            // not be seen; 0 stands for the empty protocol.
            EXPECT_EQ(r.situacao, "P") << int(aba) << " " << QString::fromUtf16(protocolo).toUcs4().value(0);
            // The server's own text is kept and the reason for holding the document back is added
            // after it.
            EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso (sem o número do protocolo de autorização)");
        }
}

// A consult's reply is proof only of the key it was asked about, under a protocol that is a number, at a time that can
// be: any other stays in processing and says why, for the NF-e, the CT-e and the MDF-e alike.
TEST_F(ServidorEdoc, AReplyProvesOnlyTheKeyItWasAskedAboutUnderANumberAtATimeThatCanBe)
{
    const TServidorEdoc servidor = Conectado();
    // The handlers capture this by reference and read it when a request arrives, so each
    // assignment below sets the answer to the next consult.
    QString resposta;
    for (const char* documento : {"nfe", "cte", "mdfe"})
        peer.On("GET", QString("/DivavadUDUDar/") + documento + "/consulta",
                [&](const PeerRequest&) { return PeerReply{resposta.toUtf8()}; });
    const QString chave = ChaveNormal, outra = ChaveEpec;
    // The present moment on a clock at UTC-3, used wherever the date is not what the case is
    // about, so that only the altered field can cause the refusal.
    const QString agora = FormatDateTime("dd/mm/yyyy hh:nn:ss", NowAt(-3 * 60));
    struct Caso {
        QString protocolo, chave, data;
    };
    std::vector<Caso> casos;
    // The second value has a NUL inside, kept by the explicit length of 5. Its literal is split
    // because "\01" would otherwise be read as a single octal escape.
    for (const QString& protocolo : {QStringView(u"135\u200B000000001").toString(),
                                     QString::fromLatin1("135\0"
                                                         "1",
                                                         5),
                                     QString("135 000"), QString("PROT-1")})
        casos.push_back({protocolo, chave, agora});
    // No key at all, one a digit short, another note's key, and the right key with an invisible
    // character after or before it: the comparison has to be exact.
    for (const QString& daChave : {QString(), chave.left(43), outra, chave + QStringView(u"\u200B").toString(),
                                   QStringView(u"\uFEFF").toString() + chave})
        casos.push_back({"135000000001", daChave, agora});
    // Two moments far ahead, one in the server's format and one in ISO form, and a word that is no
    // date.
    for (const QString& data :
         {QString("01/01/2099 10:00:00"), QString("2099-01-01T10:00:00-03:00"), QString("amanhã")})
        casos.push_back({"135000000001", chave, data});
    for (const AbaEdoc aba : {AbaEdoc::NFe, AbaEdoc::CTe, AbaEdoc::MDFe})
        for (const Caso& caso : casos) {
            resposta =
                QStringList{caso.protocolo, caso.chave, "100", "Autorizado o uso", "AUTORIZADA", "S", "", "", caso.data,
                            "311",          "1",        ""}
                    .join('|');
            const TRetornoManager r = servidor.consultarPorChave(chave, 5, aba);
            EXPECT_EQ(r.situacao, "P") << int(aba) << " " << caso.protocolo.toUtf8().toHex().toStdString() << " "
                                       << caso.chave.toStdString() << " " << caso.data.toStdString();
            EXPECT_TRUE(r.descricaoRetorno.startsWith("Retorno recusado: ")) << r.descricaoRetorno.toStdString();
        }

    // The counterpart of the refusals: the same route with nothing altered is authorised, so the
    // cases above fail for their altered field and not for the set-up.
    resposta = Linha(chave, "100", "Autorizado o uso", "AUTORIZADA").replace("20/05/2026 10:20:30", agora);
    EXPECT_EQ(servidor.consultarPorChave(chave, 5, AbaEdoc::NFe).situacao, "A");
    // Another key's cancellation says nothing of this note.
    resposta = Linha(outra, "101", "Cancelamento homologado", "CANCELADA");
    // With its own key this line would give "C", as in the table of states; under another key it
    // must change nothing.
    EXPECT_EQ(servidor.consultarNFe(chave, 5).situacao, "P");
}

TEST_F(ServidorEdoc, ARegisteredContingencyStaysInProcessing)
{
    const TServidorEdoc servidor = Conectado();
    // The mode handed in, "FS-DA", decides the description here; the key is of form 1 and says
    // nothing of a contingency.
    const TRetornoManager fsda = servidor.interpretarRetornoManager(
        9, ChaveNormal, false, "FS-DA", Linha(ChaveNormal, "999", "Contingencia", "REGISTRADA"), AbaEdoc::NFe);
    EXPECT_EQ(fsda.situacao, "P");
    EXPECT_EQ(fsda.codigoRetorno, "999");
    EXPECT_EQ(fsda.descricaoRetorno, "NFe emitida em Contingência FS-DA");
    EXPECT_EQ(fsda.descricaoFormaEmissao, "FS-DA");
    EXPECT_EQ(fsda.id_documento, 9);

    // The EPEC registered by the server, in the EPEC mode: in processing, marked for its transmission.
    const TRetornoManager registrada = servidor.interpretarRetornoManager(
        9, ChaveEpec, false, "EPEC", Linha(ChaveEpec, "124", "EPEC recebido pelo Sistema de Eventos", "ENVIADA"),
        AbaEdoc::NFe);
    EXPECT_EQ(registrada.situacao, "P");
    EXPECT_EQ(registrada.codigoRetorno, "124");
    EXPECT_EQ(registrada.descricaoRetorno, "NFe emitida em Contingência EPEC");
    EXPECT_TRUE(registrada.EPEC);

    // In normal mode code 468 means that the authority already holds an EPEC for the note. It must
    // not end as a rejection: the note stays in processing and the text asks for it to be sent
    // again.
    const TRetornoManager epec = servidor.interpretarRetornoManager(
        9, ChaveEpec, false, "Normal", Linha(ChaveEpec, "468", "Rejeicao: NF-e com EPEC", "REJEITADA"), AbaEdoc::NFe);
    EXPECT_EQ(epec.situacao, "P");
    EXPECT_TRUE(epec.descricaoRetorno.endsWith("Realize a Trasmissão da NFe Novamente."));
}

TEST_F(ServidorEdoc, AConsultByKeyAsksForTheNote)
{
    peer.On("GET", "/DivavadUDUDar/nfe/consulta",
            PeerReply{Linha(ChaveNormal, "100", "Autorizado o uso da NF-e", "AUTORIZADA").toUtf8()});
    const TRetornoManager r = Conectado().consultarNFe(ChaveNormal, 3);
    EXPECT_EQ(r.situacao, "A");
    // The order of these fields is a contract with the parser, which reads them by position.
    EXPECT_EQ(peer.Requests().at(0).query,
              "limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,"
              "numero,serie,nprotcanc&Filtro=chave=" +
                  QString(ChaveNormal));
}

TEST_F(ServidorEdoc, AnErrorReplyToTheXmlRequestNeverReplacesAStoredXml)
{
    const QString erro = "Erro|EKitManNFeHandleNotFoundException|Nota não encontrada";
    // `fica` is what must be stored afterwards. An XML reply replaces what was there, while an
    // error keeps a stored XML; where none is stored, the result is two blanks, and a later error
    // leaves those as they are.
    const struct {
        QString resposta, guardado, fica;
    } casos[] = {
        {"<nfeProc/>", "", "<nfeProc/>"},
        {"<nfeProc versao=\"4.00\"/>", "<nfeProc/>", "<nfeProc versao=\"4.00\"/>"},
        {erro, "", "  "},
        {erro, "  ", "  "},
        {erro, "<nfeProc/>", "<nfeProc/>"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(xmlAposResposta(caso.resposta, caso.guardado), caso.fica) << caso.resposta << " / " << caso.guardado;
}
