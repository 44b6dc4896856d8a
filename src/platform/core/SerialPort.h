// A serial port, for bar-code and cheque readers.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class QSerialPort;

class TComPort : public TComponent {
public:
    enum class Parity { None, Odd, Even };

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
    int StopBits = 1;
    Parity ParityBits = Parity::None;

    /// Bytes have arrived, and Read() gives them.
    Event<> OnRxChar;

private:
    std::unique_ptr<QSerialPort> device;
};
