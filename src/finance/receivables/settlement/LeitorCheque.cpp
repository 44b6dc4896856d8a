/*
 * Cuts a cleaned CMC-7 line into the cheque's fields, and opens a workstation's serial reader port
 * with its stored settings.
 */
#include "finance/receivables/settlement/LeitorCheque.h"

#include "finance/receivables/settlement/LeitorCheque.sql.h"
#include "frame/Consultas.h"
#include "frame/dialogs/U_ConfiguraPorta.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/SerialPort.h"

using sql = LeitorCheque_sql;

namespace leitor_cheque {

CMC7 LeCMC7(const QString& linha)
{
    // Offsets here count from 0, so mid(11, 6) takes characters 12 to 17; a line too short gives
    // shortened or empty fields, not an error.
    const QString codigo = LimpaCodigoCMC7(linha);
    return {.banco = codigo.mid(0, 3),
            .agencia = codigo.mid(3, 4),
            .cheque = codigo.mid(11, 6),
            .conta = codigo.mid(23, 6),
            .codigo = codigo};
}

QString ConfiguraLeitor(TComPort& porta, qint64 empresa, const QString& estacao)
{
    auto leitor = CriaQuery(sql::Leitor, {{"EMPRESA", empresa}, {"ESTACAO", estacao}});
    if (leitor.IsEmpty())
        return {};
    const QString tipo = leitor["TIPO_LEITOR"].AsString();
    if (tipo != "S")
        return tipo;
    porta.Close();
    AplicaParametrosLeitor(porta, leitor);
    porta.Open();
    return tipo;
}

} // namespace leitor_cheque
