// For the tests that run as on a machine of another time zone.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

/// The machine's time zone, TZ, is `zone` while it lives; the one before comes back after.
class MachineZone {
public:
    explicit MachineZone(const char* zone) : before(qgetenv("TZ")), was(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~MachineZone()
    {
        was ? qputenv("TZ", before) : qunsetenv("TZ");
        tzset();
    }
    MachineZone(const MachineZone&) = delete;
    MachineZone& operator=(const MachineZone&) = delete;

private:
    QByteArray before;
    bool was;
};
