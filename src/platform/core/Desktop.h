// What the system asks of the desktop and of the print spooler. No shell is involved.
#pragma once

#include <QByteArray>
#include <QString>

/// Failures raise EInOutError. Tests put their own in place: `Temporarily swap{Desktop::Current, &recorder};`
class Desktop {
public:
    virtual ~Desktop();

    /// Opens a file, a folder or a web address with the user's program for it.
    virtual void Open(const QString& target);
    /// An empty printer name is the default printer.
    virtual void PrintFile(const QString& path, const QString& printer = {});
    /// How many jobs wait in the printer's queue, whoever sent them; 0 when the queue cannot be read.
    virtual int QueuedJobs(const QString& printer);
    /// Hands the bytes to the printer as they are.
    virtual void SpoolRaw(const QByteArray& bytes, const QString& printer, const QString& title);
    /// Writes to a printer port: "LPT1", "COM2", a device or a file.
    virtual void WriteToPort(const QByteArray& bytes, const QString& port);
    /// Whether this machine has that port's device; a file always can be written.
    virtual bool HasPort(const QString& port);

    static Desktop* Current;
};

/// The device behind "LPT1" or "COM2"; any other name is a path.
QString PortDevice(const QString& port);

QString ComputerName();
QString SystemUserName();
