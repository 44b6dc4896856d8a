// What the tests of the MDF-e component share: the component as the console sets it up against the authority on this
// machine, and the outside judges of what it writes.
#pragma once

#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/tests/Manifesto.h"
#include "host/sefaz/MdfeLocal.h"
#include "platform/core/Files.h"
#include "testing/Judges.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"
#include "testing/Test.h"

namespace mdfe::teste {

/// xmllint's verdict against a published MDF-e schema.
inline testing::AssertionResult AceitoPeloEsquema(const QString& esquema, const QString& xml)
{
    const QString arquivo = TestPath(esquema + ".xml");
    WriteTextFile(arquivo, xml, Encoding::Utf8);
    return SchemaAccepts(arquivo, SharedPath("fiscal/schemas/mdfe/" + esquema));
}

/// xmlsec1's verdict on the signature of the element of that name, in a file.
inline testing::AssertionResult BemAssinado(const QString& arquivo, const QString& elemento)
{
    return SignatureAccepts(arquivo, elemento);
}

class ComponenteMDFe : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal/schemas/mdfe");
        TrustPeers();
        mdfe.AtualizarArquivoServidores = false;
        mdfe.LoadConfig(sefaz.Instalar(TestPath("mdfe"), Emitente, "PR", "s3nha"));
        // Beside the program, the temporary folder would be shared with the tests that run alongside.
        mdfe.SetDiretorioTemporario(TestPath("mdfe/Temp"));
        mdfe.CNPJ = Emitente;
        mdfe.SetUF("PR");
        mdfe.OnProgress = [this](const QString& texto) { progresso << texto; };
    }

    /// The e-mail settings that the console gives the component, towards the SMTP server on that port.
    void ConfigurarEmail(int porta)
    {
        mdfe.EmailSettings = {.ServidorSmtp = "127.0.0.1",
                              .EmailRemetente = "mdfe@frigorifico.com",
                              .EmailDestinatario = "fiscal@transportes.com",
                              .Usuario = "mdfe",
                              .Senha = "x",
                              .Assunto = "MDF-e",
                              .Mensagem = "Segue o manifesto.",
                              .Porta = porta,
                              .Autenticacao = true,
                              .UseTLS = utNoTLSSupport};
    }

    QString UltimoPedido() const
    {
        const auto pedidos = sefaz.Peer().Requests();
        return pedidos.empty() ? QString() : pedidos.back().Text();
    }

    /// Signs and sends the manifest of that number, which the authority authorises.
    QString Autorizado(int numero = 77)
    {
        const QString resposta = mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(InfMDFe(numero)));
        EXPECT_CONTAINS(resposta, "<cStat>100</cStat>");
        return ExtrairValorTag("nProt", resposta);
    }

    mutable MdfeLocal sefaz{SharedPath("fiscal/schemas/mdfe")};
    TKitMDFe mdfe;
    QStringList progresso;
};

} // namespace mdfe::teste
