#include "frame/dialogs/U_ConfiguraPorta.h"

#include "platform/core/SerialPort.h"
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
