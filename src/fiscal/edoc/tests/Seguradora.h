// A cargo insurer on this machine that records the CT-e texts it is sent and answers each with the next scripted
// reply, and its registration as insurer 5, which the issuer's CT-e name.
#pragma once

#include "frame/U_TALVO.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/xml/Xml.h"
#include "services/averbacao/AverbacaoSeguroATM.h"
#include "testing/Database.h"
#include "testing/Peers.h"

#include <initializer_list>

namespace seguradora {

/// The insurer's protocol group, given at `momento` of Brasília's clock, which the insurer keeps.
inline QString Protocolo(const QString& numero, TDateTime momento = NowAt(-3 * 60))
{
    return "<PROTOCOLO><DATA>" + FormatDateTime("dd/mm/yyyy", momento) + "</DATA><HORA>" +
           FormatDateTime("hh:nn:ss", momento) + "</HORA><PROTOCOLONUMERO>" + numero + "</PROTOCOLONUMERO></PROTOCOLO>";
}

/// The insurer's acceptance of the CT-e number 901 under `protocolo`, given now.
inline QString Averbado(const QString& protocolo, const QString& numero = "901", TDateTime momento = NowAt(-3 * 60))
{
    return "<Resposta><AVERBADO><NUMDOC>" + numero + "</NUMDOC>" + Protocolo(protocolo, momento) +
           "</AVERBADO></Resposta>";
}

struct Seguradora {
    HttpPeer peer{HttpPeer::Security::Tls};
    QStringList respostas;
    QStringList enviados;

    explicit Seguradora(SampleDatabase& banco)
    {
        RegisterATMWebSvrPortType();
        TrustPeers();
        WriteSetting("Averbacao", "Host", peer.Url().mid(QString("http://").size()));
        banco.Sql("INSERT INTO TALVO_FIS.SEGURADORA (ID_SEGURADORA, NOME, UTILIZA_WEB_SERVICE, CODIGO_ATM, "
                  "USUARIO_WEB_SERVICE, SENHA_WEB_SERVICE) VALUES (5, 'Seguradora Paulista', 1, 'ATM77', 'frig', "
                  "'s3nh@')");
        peer.On("POST", "/index.soap", [this](const PeerRequest& pedido) {
            enviados << XmlDocument::Load(pedido.body).Root().Find("xmlCTe").Text();
            const QString envelope = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
                                     "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                                     "<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><return>" +
                                     XmlEscape(respostas.isEmpty() ? QString() : respostas.takeFirst()) +
                                     "</return></ns1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
            return PeerReply{envelope.toLatin1(), 200, "text/xml; charset=ISO-8859-1"};
        });
    }
    ~Seguradora() { WriteSetting("Averbacao", "Host", ""); }
    Seguradora(const Seguradora&) = delete;
    Seguradora& operator=(const Seguradora&) = delete;

    /// Each CT-e insured by its issuer with this insurer, its endorsement pending.
    static void Segura(SampleDatabase& banco, std::initializer_list<int> ctes)
    {
        for (const int id : ctes)
            banco.Sql("INSERT INTO TALVO_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, ID_SEGURADORA, RESPONSAVEL_SEGURO, "
                      "SITUACAO_AVERBACAO) VALUES (:ID + 9000, :ID, 5, 4, 'P')",
                      {{"ID", id}});
    }
};

} // namespace seguradora
