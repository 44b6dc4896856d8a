// The fixture of the roads through the host: the sample company's e-document services, company 1's engines installed
// in a folder of the test's with the installation's settings beside them, the authority and the document server of
// this machine, and a mail sink for the recipients' copies; and the e-document console as the invoicing screen opens
// it.
#pragma once

#include "fiscal/edoc/U_eDoc.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"

#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "testing/HostTest.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

#include <QCoreApplication>

class CaminhoHost : public HostTest {
protected:
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        IniciaServicos();
    }

    /// The services and the engines' installation, for a road that sends nothing to the authority and so needs none
    /// of its schemas.
    void IniciaServicos()
    {
        TrustPeers();
        ForceDirectories(TestPath("programa"));
        CopyFile(QCoreApplication::applicationDirPath() + "/varnok.ini", TestPath("programa/varnok.ini"));
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        Sql("UPDATE TALVO_NFE.PARAMETROS SET PORTA_SMTP = :P WHERE CODIGO_EMPRESA = 1", {{"P", smtp.Port()}});
    }

    /// Invoices the load list from "Faturamento".
    void Fatura(const Variant& romaneio)
    {
        Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
            user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", romaneio});
            user.Expect("Confirma o faturamento do romaneio " + romaneio.AsString() + "?", Answer::Yes);
            user.Expect("Faturamento concluído!");
            user.Click(tela.b_faturar);
            user.Close(tela);
        });
    }

    /// Opens the console on the invoiced load list from "Faturamento" and runs the steps in it; returns its progress.
    /// Company 1 issues through its own engines, the branch through the document server.
    template <class Tela = TF_eDoc_Nativo>
    QString Console(const Variant& romaneio, const std::type_identity_t<std::function<void(Tela&)>>& passos)
    {
        QString progresso;
        Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
            user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", romaneio});
            user.ExpectModal<Tela>([&](Tela& console) {
                passos(console);
                progresso = console.RichProgresso.Text();
                user.Close(console);
            });
            user.Click(tela.b_edoc);
            user.Close(tela);
        });
        return progresso;
    }

    Temporarily<QString> instalacao{InstalledFolder, TestPath("programa")};
    SmtpSink smtp;
    ServicosEdocExemplo servicos;
};
