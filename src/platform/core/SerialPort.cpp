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
            if (Connected() && device->bytesAvailable() > 0)
                Guarded([this] { OnRxChar(); });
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
    device->setDataBits(static_cast<QSerialPort::DataBits>(std::clamp(DataBits, 5, 8)));
    device->setStopBits(StopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    device->setParity(ParityBits == Parity::Odd    ? QSerialPort::OddParity
                      : ParityBits == Parity::Even ? QSerialPort::EvenParity
                                                   : QSerialPort::NoParity);
    if (!device->open(QIODevice::ReadWrite))
        throw EInOutError("Não foi possível abrir a porta serial \"" + Port + "\".");
}

void TComPort::Close()
{
    if (Connected())
        device->close();
}

bool TComPort::Connected() const
{
    return device->isOpen();
}

void TComPort::Write(const QByteArray& bytes)
{
    bool sent = Connected() && device->write(bytes) == bytes.size();
    while (sent && device->bytesToWrite() > 0)
        sent = device->waitForBytesWritten(WriteTimeout);
    if (!sent)
        throw EInOutError("Não foi possível escrever na porta serial \"" + Port + "\".");
}

QByteArray TComPort::Read(int waitMilliseconds)
{
    if (!Connected())
        throw EInOutError("A porta serial \"" + Port + "\" não está aberta.");
    if (device->bytesAvailable() == 0)
        device->waitForReadyRead(waitMilliseconds);
    return device->readAll();
}
