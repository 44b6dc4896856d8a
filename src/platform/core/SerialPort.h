// A serial port, for bar-code and cheque readers.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class QSerialPort;

class TComPort : public TComponent {
public:
    enum class Parity { None, Odd, Even, Mark, Space };
    enum class FlowControl { None, Hardware, Software };

    explicit TComPort(TComponent* owner = nullptr);
    ~TComPort() override;

    /// Raises EInOutError when the port cannot be had.
    void Open();
    void Close();
    bool Connected() const;

    void Write(const QByteArray& bytes);
    /// What has arrived, after waiting at most that long for something to arrive.
    QByteArray Read(int waitMilliseconds = 0);

    QString Port = "COM1"; ///< "COMn" or a device
    int BaudRate = 9600;
    int DataBits = 8;
    double StopBits = 1; ///< 1, 1.5 or 2
    Parity ParityBits = Parity::None;
    FlowControl Flow = FlowControl::None;
    /// The lines that the port raises once open; a reader may want them down.
    bool Dtr = true;
    bool Rts = true;

    /// Bytes have arrived, and Read() gives them.
    Event<> OnRxChar;
    /// The port has been opened or closed, or the device has gone away (which closes it): Connected() tells which.
    Event<> OnConnectionChange;

private:
    std::unique_ptr<QSerialPort> device;
};

/// Cuts what a port receives into packets: the text between a start and a stop string, both left out. Bytes before a
/// start string are dropped. It takes the port's OnRxChar.
class TComDataPacket : public TComponent {
public:
    TComDataPacket(TComponent* owner, TComPort& port);

    QByteArray StartString;
    QByteArray StopString;

    Event<const QByteArray&> OnPacket;

private:
    void Received();

    TComPort& port;
    QByteArray buffer;
};
