/*
 * Answers CT-e endorsement requests on a local peer and points the sample company's database at
 * the same credentials. The constructor's handler checks the sender before the document, then
 * replies with an inner XML text wrapped in a SOAP envelope, for refusals as for endorsements.
 * Nothing is recorded here: the received documents are read back from the peer's requests.
 */
#include "host/averbacao/AverbacaoLocal.h"

#include "host/averbacao/AverbacaoLocal.sql.h"
#include "host/database/EmbeddedDatabase.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/xml/Xml.h"

namespace {

QString Resposta(const QString& corpo)
{
    // The inner answer travels as text, so its markup is escaped. The ampersand goes first, or it
    // would escape again the entities that the other two replacements write.
    QString escapado = corpo;
    escapado.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
    // The prolog declares ISO-8859-1, so callers must send the result as Latin-1 bytes for
    // accented letters to be read correctly.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
           "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
           "<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><return>" +
           escapado + "</return></ns1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

QString Erro(const QString& codigo, const QString& descricao)
{
    return "<Resposta><ERRO><ERRODETALHE><CODIGO>" + codigo + "</CODIGO><DESCCOMPLETA>" + descricao +
           "</DESCCOMPLETA></ERRODETALHE></ERRO></Resposta>";
}

QString Texto(const XmlNode& raiz, const char* nome)
{
    const XmlNode no = raiz.Find(nome);
    return no ? no.Text().trimmed() : QString();
}

/// The CT-e's access key: the authorised CT-e's protocol and the cancellation event both carry it.
QString ChaveDoDocumento(const QString& xml)
{
    try {
        const XmlDocument documento = XmlDocument::Parse(xml);
        return Texto(documento.Root(), "chCTe");
    } catch (const std::exception&) {
        // A document that is no XML names no CT-e: the caller refuses it as a document without its key.
        return {};
    }
}

} // namespace

AverbacaoLocal::AverbacaoLocal()
{
    peer.On("POST", "/index.soap", [](const PeerRequest& pedido) {
        const XmlDocument envelope = XmlDocument::Load(pedido.body);
        const XmlNode raiz = envelope.Root();
        if (Texto(raiz, "usuario") != Usuario || Texto(raiz, "senha") != Senha || Texto(raiz, "codatm") != CodigoAtm)
            return PeerReply{Resposta(Erro("923", "Usuário, senha ou código ATM inválidos.")).toLatin1(), 200,
                             "text/xml; charset=ISO-8859-1"};
        // The CT-e arrives as text inside the envelope, so it is parsed again as a document of its
        // own.
        const QString chave = ChaveDoDocumento(Texto(raiz, "xmlCTe"));
        // Unparsable XML and a missing chCTe both come back empty and are refused here; past this
        // check the slices below lie within the key.
        if (chave.size() != 44)
            return PeerReply{Resposta(Erro("900", "Documento sem chave de acesso de CT-e.")).toLatin1(), 200,
                             "text/xml; charset=ISO-8859-1"};
        // The key holds the series (3 digits) and the number (9 digits) after the state, month, issuer and model.
        const QString serie = QString::number(chave.mid(22, 3).toInt());
        // Passing through a number drops the padding: "000000101" becomes "101".
        const QString numero = QString::number(chave.mid(25, 9).toLongLong());
        // The insurer keeps Brasília's clock, whatever the zone of the machine that asks.
        const TDateTime agora = NowAt(-3 * 60);
        // The number keeps its nine digits here: CT-e 101 at 14:05:09 gets 0600000000101140509.
        const QString protocolo = "0600" + chave.mid(25, 9) + FormatDateTime("hhnnss", agora);
        const QString corpo = "<Resposta><AVERBADO><NUMDOC>" + numero + "</NUMDOC><SERIEDOC>" + serie +
                              "</SERIEDOC><PROTOCOLO><DATA>" + FormatDateTime("dd/mm/yyyy", agora) + "</DATA><HORA>" +
                              FormatDateTime("hh:nn:ss", agora) + "</HORA><PROTOCOLONUMERO>" + protocolo +
                              "</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Resposta>";
        return PeerReply{Resposta(corpo).toLatin1(), 200, "text/xml; charset=ISO-8859-1"};
    });
}

QString AverbacaoLocal::Host() const
{
    return peer.Url().mid(QString("http://").size());
}

QStringList AverbacaoLocal::Recebidos() const
{
    QStringList recebidos;
    for (const PeerRequest& pedido : peer.Requests()) {
        // Only user and password are compared, so a document refused with 900 for its key is
        // listed too.
        const XmlNode raiz = XmlDocument::Load(pedido.body).Root();
        if (Texto(raiz, "usuario") == Usuario && Texto(raiz, "senha") == Senha)
            recebidos << Texto(raiz, "xmlCTe");
    }
    return recebidos;
}

void AverbacaoLocal::ApontaEmpresaExemplo(const QString& arquivo) const
{
    const auto session = EmbeddedDatabase::OpenTrusted(arquivo, "SYS");
    // These are the constants that the handler compares with what a request carries.
    std::vector<Binding> insurer{{"CODIGO_ATM", CodigoAtm}, {"USUARIO", Usuario}, {"SENHA", Senha}};
    session->Prepare(AverbacaoLocal_sql::Seguradora)->Execute(insurer);
    std::vector<Binding> nenhum;
    session->Prepare(AverbacaoLocal_sql::SeguroDosCTe)->Execute(nenhum);
    session->Prepare(AverbacaoLocal_sql::SeguroDoManifesto)->Execute(nenhum);
}
