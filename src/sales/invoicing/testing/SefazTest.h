// The register's form of a screen test, asking a tax authority on this machine in which sample customer 104 is
// registered and enabled.
#pragma once

#include "host/sefaz/SefazLocal.h"
#include "sales/invoicing/U_SEFAZ.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

/// Fixtures prepare their test in `Prepara`, which runs only where the published schemas are at hand.
class SefazTest : public ScreenTest {
protected:
    void SetUp() final
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        const QString emitente = SelectValue("SELECT CGC FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
        configuracao = sefaz.Instalar(TestPath("nfe"), emitente, "SP", "s3nha-do-pfx");
        F_SEFAZ.Create();
        F_SEFAZ->ArquivoConfiguracao = configuracao;
        sefaz.Cadastro = {{"37450928000188", "562038488118", "CASA DE CARNES TRES IRMAOS LTDA"}};
        Prepara();
    }

    virtual void Prepara() {}

    /// Customer 104 is still registered, but no longer enabled.
    void Inabilita() { sefaz.Cadastro.front().habilitado = false; }

    SefazLocal sefaz{SharedPath("fiscal/schemas/nfe")};
    /// For the register's form that an order list makes.
    QString configuracao;
};
