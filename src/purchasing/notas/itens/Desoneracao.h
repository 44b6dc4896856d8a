// The desonerated ICMS of an incoming item: which formula the installation's calculation method asks for, and what it
// writes. A decision table over plain values; the editor reads the note, the company's benefit and the item into it.
#pragma once

#include <QString>

namespace item_entrada {

struct EntradaDesoneracao {
    /// The configuration's `calculo_faturamento`: "METODO_M", "METODO_E", "METODO_H", "METODO_O" or "METODO_P".
    QString metodo;
    /// The ICMS situation's taxation type.
    int tipoTributacao = 0;
    /// The company requires a fiscal benefit, holds one for the situation, and the rate is above 0.
    bool beneficio = false;
    /// The situation has a resolution of the state's tax authority.
    int resolucao = 0;
    /// Rate A, ICMS base B, goods value G and base reduction R, in percent where they are rates.
    double aliquota = 0, base = 0, mercadoria = 0, reducao = 0;
    /// The situation's deferral flag and reduction type.
    int diferimento = 0, tipoReducao = 0;
    /// A SUFRAMA registration is on the note, and it is valid on the entry date.
    bool suframa = false, suframaValido = false;
    bool orgaoPublico = false;
};

struct Desoneracao {
    enum Acao {
        Mantem,  ///< the columns stay as they are
        Limpa,   ///< a value above 0 becomes 0, with no reason and no adjustment code
        Escreve, ///< the value; the reason, and the code where said, only when the value is above 0
    } acao = Mantem;
    double valor = 0;
    /// 7 SUFRAMA, 8 public body, 9 other.
    int motivo = 0;
    /// The adjustment code is written with the reason.
    bool comCodigo = false;
};

/// The desoneration by the method, the SUFRAMA or public body and the taxation type. A rate of 100 % or more leaves
/// nothing to gross up: those formulas then leave the columns as they are.
Desoneracao CalculaDesoneracao(const EntradaDesoneracao& e);

} // namespace item_entrada
