// The sample company's e-document services for the tests that go the whole way: company 1's engines installed in a
// folder of the test's, with the installation's settings beside them, the authority and the document server of this
// machine, and a mail sink for the recipients' copies.
#pragma once

#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "testing/Database.h"
#include "testing/Paths.h"
#include "testing/Peers.h"

#include <QCoreApplication>

struct EdocExemplo {
    explicit EdocExemplo(SampleDatabase& base)
    {
        TrustPeers();
        ForceDirectories(TestPath("programa"));
        CopyFile(QCoreApplication::applicationDirPath() + "/varnok.ini", TestPath("programa/varnok.ini"));
        servicos = IniciaServicosEdoc(base.DatabaseFile(), TestPath("programa"));
        base.Sql("UPDATE TALVO_NFE.PARAMETROS SET PORTA_SMTP = :P WHERE CODIGO_EMPRESA = 1", {{"P", smtp.Port()}});
    }

    Temporarily<QString> instalacao{InstalledFolder, TestPath("programa")};
    SmtpSink smtp;
    ServicosEdocExemplo servicos;
};
