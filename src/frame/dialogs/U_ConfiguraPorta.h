// The set-up dialog of a serial port: its name, speed, data bits, stop bits, parity and flow control.
#pragma once

#include "frame/forms/U_Filter.h"
#include "platform/ui/FormVar.h"

class TComPort;
class TDataSet;

class TF_ConfiguraPorta : public TFilter {
public:
    explicit TF_ConfiguraPorta(TComPort& porta);

    void B_OKClick() override;

    TEdit E_Porta{this, {.chars = 16}};
    TComboBox C_Velocidade{this, {"1200", "2400", "4800", "9600", "14400", "19200", "38400", "57600", "115200"}};
    TComboBox C_Dados{this, {"5", "6", "7", "8"}};
    TComboBox C_Parada{this, {"1", "1,5", "2"}};
    TComboBox C_Paridade{this, {"Nenhum", "Ímpar", "Par", "Marca", "Espaço"}};
    TComboBox C_Fluxo{this, {"Nenhum", "Hardware", "Software"}};

private:
    TComPort& porta;
};

inline FormVar<TF_ConfiguraPorta> F_ConfiguraPorta;

/// Shows the dialog over the port's settings, and gives the port those confirmed. The port is left closed.
bool ConfiguraPortaSerial(TComPort& porta);

/// Gives the port a workstation's stored reader settings (`PORTA_LEITOR`, `BITS_SEGUNDOS_LEITOR`, `BITS_DADOS_LEITOR`,
/// `BITS_PARADA_LEITOR`, `PARIDADE_LEITOR`, `CONTROLE_FLUXO_LEITOR`); a speed, data bits or flow control out of range
/// leaves the port's own.
void AplicaParametrosLeitor(TComPort& porta, const TDataSet& parametros);
