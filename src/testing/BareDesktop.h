// A workstation's desktop with no program for any kind of file and no printer queue: what is opened or handed to a
// printer through it fails as it would there, so that a test sees what the user is left with.
#pragma once

#include "platform/core/Desktop.h"
#include "platform/core/Errors.h"

struct BareDesktop : Desktop {
    void Open(const QString& target) override
    {
        throw EInOutError("Não foi possível abrir \"" + target + "\": não há programa para arquivos deste tipo.");
    }
    void PrintFile(const QString&, const QString&) override { throw EInOutError("A impressora recusou o trabalho."); }
    void SpoolRaw(const QByteArray&, const QString&, const QString&) override
    {
        throw EInOutError("A impressora recusou o trabalho.");
    }
    int QueuedJobs(const QString&) override { return 0; }
    bool HasPort(const QString& port) override { return !PortDevice(port).startsWith("/dev/"); }
};
