// What the tests of the CT-e component share: the component as the console sets it up against the authority on this
// machine, and the outside judges of what it writes.
#pragma once

#include "componentes/cte/KitCTe.h"
#include "host/sefaz/CteLocal.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

#include <QProcess>

namespace cte::teste {

/// Whether the program ends well with those arguments; its output otherwise.
inline testing::AssertionResult Aceita(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programa, argumentos);
    if (processo.waitForFinished() && processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << programa.toStdString() << ": " << processo.readAll().toStdString();
}

/// xmllint's verdict against a published CT-e schema.
inline testing::AssertionResult AceitoPeloEsquema(const QString& esquema, const QString& arquivo)
{
    return Aceita("xmllint", {"--noout", "--schema", SharedPath("fiscal/schemas/cte/" + esquema), arquivo});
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

    QString UltimoPedido() const
    {
        const auto pedidos = sefaz.Peer().Requests();
        return pedidos.empty() ? QString() : pedidos.back().Text();
    }

    mutable CteLocal sefaz{SharedPath("fiscal/schemas/cte")};
    TKitCTe cte;
};

} // namespace cte::teste
