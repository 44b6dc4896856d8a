#include "frame/dialogs/U_ConfiguraPorta.h"

#include "platform/core/SerialPort.h"
#include "platform/data/DataSet.h"
#include "platform/ui/FormVar.h"
#include "platform/ui/Layout.h"

TF_ConfiguraPorta::TF_ConfiguraPorta(TComPort& porta) : TFilter("Configuração da Porta"), porta(porta)
{
    SetBody(Form{
        {"Porta", E_Porta},
        {"Velocidade", C_Velocidade},
        {"Bits de dados", C_Dados},
        {"Bits de parada", C_Parada},
        {"Paridade", C_Paridade},
        {"Controle de fluxo", C_Fluxo},
    });
    E_Porta.SetText(porta.Port);
    C_Velocidade.SetItemIndex(C_Velocidade.IndexOf(QString::number(porta.BaudRate)));
    C_Dados.SetItemIndex(C_Dados.IndexOf(QString::number(porta.DataBits)));
    C_Parada.SetItemIndex(porta.StopBits == 2 ? 2 : porta.StopBits == 1.5 ? 1 : 0);
    C_Paridade.SetItemIndex(static_cast<int>(porta.ParityBits));
    C_Fluxo.SetItemIndex(static_cast<int>(porta.Flow));
}

void TF_ConfiguraPorta::B_OKClick()
{
    porta.Port = E_Porta.Text().trimmed();
    porta.BaudRate = C_Velocidade.Text().toInt();
    porta.DataBits = C_Dados.Text().toInt();
    porta.StopBits = std::array{1.0, 1.5, 2.0}[std::max(C_Parada.ItemIndex(), 0)];
    porta.ParityBits = static_cast<TComPort::Parity>(std::max(C_Paridade.ItemIndex(), 0));
    porta.Flow = static_cast<TComPort::FlowControl>(std::max(C_Fluxo.ItemIndex(), 0));
    TFilter::B_OKClick();
}

bool ConfiguraPortaSerial(TComPort& porta)
{
    porta.Close();
    return F_ConfiguraPorta.Scoped(porta)->Execute();
}

void AplicaParametrosLeitor(TComPort& porta, const TDataSet& leitor)
{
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
}
