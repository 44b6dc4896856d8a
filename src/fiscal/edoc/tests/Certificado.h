// Company 1's console for the tests that do not start the services of the sample company: its engines sign with a
// certificate made on the spot, as the installation's settings would give it. The console asks an engine for the
// certificate's validity whenever it opens.
#pragma once

#include "fiscal/edoc/U_eDoc.h"

#include "host/loopback/Certificates.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"

inline IImplementsEdoc& ComCertificado(IImplementsEdoc& console)
{
    const QString senha = "senha-do-teste";
    auto* nativo = dynamic_cast<TF_eDoc_Nativo*>(&console);
    if (!nativo)
        return console;
    const QString arquivo = TestPath("certificado-empresa-1.pfx");
    if (!FileExists(arquivo))
        WriteFile(arquivo, Certificate::Issue("FRIGORIFICO DE TESTE").Pkcs12(senha));
    for (TKitComponente* motor :
         std::initializer_list<TKitComponente*>{&nativo->kitNFe, &nativo->kitCTe, &nativo->kitMDFe}) {
        motor->CaminhoCertificado = arquivo;
        motor->SenhaCertificado = senha;
    }
    return console;
}
