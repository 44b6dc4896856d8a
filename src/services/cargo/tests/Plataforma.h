// What the tests of the platform's services share: requests written by hand as texts, compared as canonical XML by
// xmllint, and a fixture that points the services at the loopback platform and checks what reached it.
#pragma once

#include "host/freight/PlataformaFreteLocal.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "testing/Judges.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/Test.h"

#include <QProcess>

namespace plataforma {

inline const QString T = "http://tempuri.org/";
inline const QString Base = "http://schemas.datacontract.org/2004/07/";
inline const QString WC = Base + "Zuzarez.ObjetosDeValor.WebService.Carga";
inline const QString EP = Base + "Zuzarez.ObjetosDeValor.Embarcador.Pessoas";
inline const QString EL = Base + "Zuzarez.ObjetosDeValor.Embarcador.Localidade";
inline const QString OV = Base + "Zuzarez.ObjetosDeValor";
inline const QString EF = Base + "Zuzarez.ObjetosDeValor.Embarcador.Filial";
inline const QString EC = Base + "Zuzarez.ObjetosDeValor.Embarcador.Carga";
inline const QString EV = Base + "Zuzarez.ObjetosDeValor.Embarcador.Frota";
inline const QString ED = Base + "Zuzarez.ObjetosDeValor.Embarcador.Pedido";

/// An element that declares its namespace as the default one, or, with an empty one, inherits its parent's.
inline QString E(const QString& name, const QString& ns, const QString& content)
{
    return XmlElement(name, ns, content);
}

inline QString Envelope(const QString& body)
{
    return SoapEnvelope(body);
}

inline QByteArray Canonical(const QString& xml)
{
    return CanonicalXml(xml);
}

/// What xmllint finds wrong in a document against one of the authority's schemas of the shared fiscal folder; empty
/// when it validates.
inline QString ErrosXsd(const QByteArray& xml, const QString& esquema)
{
    const QString path = TestPath("documento.xml");
    WriteFile(path, xml);
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", "--schema", SharedPath("fiscal/schemas/" + esquema), path});
    xmllint.waitForFinished();
    return xmllint.exitCode() == 0 ? QString() : QString::fromUtf8(xmllint.readAllStandardError());
}

/// The services' default address is the loopback platform, whose certificate is trusted.
class Servicos : public testing::Test {
protected:
    void SetUp() override
    {
        TrustPeers();
        for (const auto& [key, value] : plataforma.Configuracao())
            WriteSetting("PlataformaFrete", key, value);
    }

    /// The last request that the platform received, checked as the platform checks it, and its body.
    QString Recebido(const QString& caminho, const QString& interface, const QString& operacao)
    {
        const std::vector<PeerRequest> pedidos = plataforma.Peer().Requests();
        if (pedidos.empty())
            return ADD_FAILURE(), QString();
        const PeerRequest& pedido = pedidos.back();
        EXPECT_EQ(pedido.verb, "POST");
        EXPECT_EQ(pedido.path, caminho);
        EXPECT_EQ(pedido.headers.Value("Content-Type"), "text/xml; charset=utf-8");
        EXPECT_EQ(pedido.headers.Value("SOAPAction"), "\"http://tempuri.org/" + interface + '/' + operacao + '"');
        return pedido.Text();
    }

    PlataformaFreteLocal plataforma;
};

} // namespace plataforma
