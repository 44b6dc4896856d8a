#include "finance/receivables/settlement/LeitorCheque.h"

#include "finance/receivables/settlement/LeitorCheque.sql.h"
#include "frame/Consultas.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/SerialPort.h"

using sql = LeitorCheque_sql;

namespace leitor_cheque {

CMC7 LeCMC7(const QString& linha)
{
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
    porta.Port = leitor["PORTA_LEITOR"].AsString();
    if (const int baud = static_cast<int>(leitor["BITS_SEGUNDOS_LEITOR"].AsInteger());
        QList<int>{2400, 4800, 9600, 14400, 19200, 38400}.contains(baud))
        porta.BaudRate = baud;
    if (const int bits = static_cast<int>(leitor["BITS_DADOS_LEITOR"].AsInteger()); bits >= 5 && bits <= 8)
        porta.DataBits = bits;
    const double parada = leitor["BITS_PARADA_LEITOR"].AsFloat();
    porta.StopBits = parada == 1 || parada == 1.5 ? parada : 2;
    const QString paridade = leitor["PARIDADE_LEITOR"].AsString();
    porta.ParityBits = paridade == "Nenhum"  ? TComPort::Parity::None
                       : paridade == "Par"   ? TComPort::Parity::Even
                       : paridade == "Ímpar" ? TComPort::Parity::Odd
                       : paridade == "Marca" ? TComPort::Parity::Mark
                                             : TComPort::Parity::Space;
    const QString fluxo = leitor["CONTROLE_FLUXO_LEITOR"].AsString();
    if (fluxo == "Nenhum")
        porta.Flow = TComPort::FlowControl::None;
    else if (fluxo == "Hardware")
        porta.Flow = TComPort::FlowControl::Hardware;
    else if (fluxo == "Software")
        porta.Flow = TComPort::FlowControl::Software;
    porta.Open();
    return tipo;
}

} // namespace leitor_cheque
