// The insurers' cargo-endorsement service: a CT-e's XML goes to the insurer, which answers in an XML text whether
// the document was endorsed. Remote-procedure style, every parameter and result a text, in ISO-8859-1.
#pragma once

#include "services/wire/Client.h"

class ATMWebSvrPortType : public wire::Interface {
public:
    using Interface::Interface;

    QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm,
                        const QString& xmlCTe) const;
};

/// Registers the interface and its operations. A second run does nothing.
void RegisterATMWebSvrPortType();

/// The service's endpoint, "/index.soap" on the host of the setting [Averbacao] Host, over https; the description
/// lies at "/index.soap?wsdl/averbaCTeRequest".
QString EnderecoPadraoAverbacao(bool useWsdl = false);

ATMWebSvrPortType GetATMWebSvrPortType(bool useWsdl = false, const QString& address = {},
                                       std::shared_ptr<wire::Client> client = {});
