// The cheque reader: what a CMC-7 line says of a cheque, and the serial port of a workstation's reader.
#pragma once

#include <QString>

class TComPort;

namespace leitor_cheque {

/// The fields of a cheque's CMC-7 line, its separators and reader noise taken out. Positions count from 1: bank 1
/// to 3, agency 4 to 7, cheque 12 to 17, account 24 to 29.
struct CMC7 {
    QString banco, agencia, cheque, conta;
    QString codigo; ///< the whole cleaned line
};
CMC7 LeCMC7(const QString& linha);

/// The packets of a serial reader lie between these.
inline constexpr char InicioPacote[] = "\x02<";
inline constexpr char FimPacote[] = ":\x03";

/// The reader of the company's workstation: its kind ("S" serial, "L" one that types into the bar-code field, "" none
/// configured). A serial one's settings are given to the port, which is then opened; a setting out of range leaves the
/// port's own. Raises when the port cannot be opened.
QString ConfiguraLeitor(TComPort& porta, qint64 empresa, const QString& estacao);

} // namespace leitor_cheque
