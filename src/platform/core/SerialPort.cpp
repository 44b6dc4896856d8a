/*
 * Wraps a QSerialPort in a component with plain fields and events, and cuts its input into
 * packets. Signals from the device arrive queued through the event loop and run under Guarded, so
 * an exception in a handler does not reach Qt. OnRxChar leads to TComDataPacket::Received, which
 * reads the port and calls OnPacket once for each complete packet. The fields of the port are read
 * in Open(), so a change made while it is open waits for the next opening.
 */
#include "platform/core/SerialPort.h"

#include "platform/core/Desktop.h"
#include "platform/core/Errors.h"
#include "platform/core/Guard.h"

#include <QSerialPort>

namespace {

constexpr int WriteTimeout = 5000;

} // namespace

TComPort::TComPort(TComponent* owner) : TComponent(owner), device(std::make_unique<QSerialPort>())
{
    // Queued, so that a handler never runs inside Read() and may close the port.
    QObject::connect(
        device.get(), &QSerialPort::readyRead, device.get(),
        [this] {
            // By the time the queued call runs, the port may have been closed or an earlier Read()
            // may have taken the bytes, so both are tested again.
            if (Connected() && device->bytesAvailable() > 0)
                Guarded([this] { OnRxChar(); });
        },
        Qt::QueuedConnection);
    // A device unplugged or hung up leaves the port open on nothing, and every read of it fails (a hang-up reads as
    // end of file, which the port reports as a read error, over and over); it is closed, as the user sees it.
    QObject::connect(
        device.get(), &QSerialPort::errorOccurred, device.get(),
        [this](QSerialPort::SerialPortError error) {
            // Several errors can be queued before the first is handled; once that one has closed
            // the port, Connected() turns the rest away.
            if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && Connected())
                Guarded([this] { Close(); });
        },
        Qt::QueuedConnection);
}

TComPort::~TComPort() = default;

void TComPort::Open()
{
    if (Connected())
        return;
    device->setPortName(PortDevice(Port));
    device->setBaudRate(BaudRate);
    // Values outside the range are brought to its nearest end: 9 becomes 8, and 4 becomes 5.
    device->setDataBits(static_cast<QSerialPort::DataBits>(std::clamp(DataBits, 5, 8)));
    device->setStopBits(StopBits == 2     ? QSerialPort::TwoStop
                        : StopBits == 1.5 ? QSerialPort::OneAndHalfStop
                                          : QSerialPort::OneStop);
    device->setParity(ParityBits == Parity::Odd     ? QSerialPort::OddParity
                      : ParityBits == Parity::Even  ? QSerialPort::EvenParity
                      : ParityBits == Parity::Mark  ? QSerialPort::MarkParity
                      : ParityBits == Parity::Space ? QSerialPort::SpaceParity
                                                    : QSerialPort::NoParity);
    device->setFlowControl(Flow == FlowControl::Hardware   ? QSerialPort::HardwareControl
                           : Flow == FlowControl::Software ? QSerialPort::SoftwareControl
                                                           : QSerialPort::NoFlowControl);
    if (!device->open(QIODevice::ReadWrite))
        throw EInOutError("Não foi possível abrir a porta serial \"" + Port + "\".");
    // These lines can be set only on an open device. Under hardware flow control the driver
    // governs RTS, so it is not set by hand.
    device->setDataTerminalReady(Dtr);
    if (Flow != FlowControl::Hardware)
        device->setRequestToSend(Rts);
    OnConnectionChange();
}

void TComPort::Close()
{
    if (!Connected())
        return;
    // Closed before the event, so that its handler finds Connected() false.
    device->close();
    OnConnectionChange();
}

bool TComPort::Connected() const
{
    return device->isOpen();
}

void TComPort::Write(const QByteArray& bytes)
{
    bool sent = Connected() && device->write(bytes) == bytes.size();
    // Blocks until the device has taken all the bytes. The limit of 5000 milliseconds applies to
    // each wait, not to the whole write.
    while (sent && device->bytesToWrite() > 0)
        sent = device->waitForBytesWritten(WriteTimeout);
    if (!sent)
        throw EInOutError("Não foi possível escrever na porta serial \"" + Port + "\".");
}

QByteArray TComPort::Read(int waitMilliseconds)
{
    if (!Connected())
        throw EInOutError("A porta serial \"" + Port + "\" não está aberta.");
    // Waits only when nothing is there yet. The result is whatever has arrived, perhaps part of a
    // message, and is empty when the time runs out.
    if (device->bytesAvailable() == 0)
        device->waitForReadyRead(waitMilliseconds);
    return device->readAll();
}

TComDataPacket::TComDataPacket(TComponent* owner, TComPort& port) : TComponent(owner), port(port)
{
    // The handler holds a pointer to this object, which must therefore live as long as the port
    // can call it.
    port.OnRxChar = [this] { Received(); };
}

// With "<<" and ">" as the strings, "ab<<12><" gives the packet "12"; the "<" left over is kept,
// as the next bytes may complete a start string.
void TComDataPacket::Received()
{
    buffer += port.Read();
    for (;;) {
        const qsizetype start = buffer.indexOf(StartString);
        if (start < 0) {
            // Keep what may be the beginning of a start string.
            buffer = buffer.right(std::max<qsizetype>(StartString.size() - 1, 0));
            return;
        }
        const qsizetype from = start + StartString.size();
        // An empty stop string would be found at once and give empty packets, without end if the
        // start string were empty too, so it counts as not found.
        const qsizetype stop = StopString.isEmpty() ? -1 : buffer.indexOf(StopString, from);
        if (stop < 0) {
            // The start string is kept with the unfinished packet, so the next arrival finds it
            // again at the front.
            buffer = buffer.mid(start);
            return;
        }
        const QByteArray packet = buffer.mid(from, stop - from);
        // Removed before the event is called, so the packet is not delivered again if its handler
        // raises or leads back here.
        buffer = buffer.mid(stop + StopString.size());
        OnPacket(packet);
    }
}
