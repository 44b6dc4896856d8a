// What the tests of the CT-e component share: the component as the console sets it up against the authority on this
// machine, and the outside judges of what it writes.
#pragma once

#include "componentes/cte/KitCTe.h"
#include "host/sefaz/CteLocal.h"
#include "testing/Judges.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

namespace cte::teste {

/// xmllint's verdict against a published CT-e schema.
inline testing::AssertionResult AceitoPeloEsquema(const QString& esquema, const QString& arquivo)
{
    return SchemaAccepts(arquivo, SharedPath("fiscal/schemas/cte/" + esquema));
}

class ComponenteCTe : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal/schemas/cte");
        TrustPeers();
        cte.AtualizarArquivoServidores = false;
        cte.LoadConfig(sefaz.Instalar(TestPath("cte"), "11222333000181", "SP", "s3nha"));
        cte.CNPJ = "11222333000181";
        cte.SetUF("SP");
    }

    /// The e-mail settings that the console gives, towards a server on this machine.
    void EnviarPara(int porta)
    {
        cte.EmailSettings = {.ServidorSmtp = "127.0.0.1",
                             .EmailRemetente = "cte@transportes.com",
                             .EmailDestinatario = "fiscal@frigorifico.com",
                             .Porta = porta,
                             .UseTLS = utNoTLSSupport};
    }

    QString UltimoPedido() const
    {
        const auto pedidos = sefaz.Peer().Requests();
        return pedidos.empty() ? QString() : pedidos.back().Text();
    }

    mutable CteLocal sefaz{SharedPath("fiscal/schemas/cte")};
    TKitCTe cte;
};

} // namespace cte::teste
