// What the title screens ask of the boleto engine and its options dialog, which sit in the boleto module above this
// one. That module installs them when a library starts; until then they are empty.
#pragma once

#include "platform/core/Variant.h"

#include <functional>

class TF_Titulo_Receber_Novo;

struct AcoesBoleto {
    /// The marked titles of the list that have no boleto yet: each is checked, and issued through the options
    /// dialog, which the first one shows and the later ones reuse. A title that gets none is given the reason.
    std::function<void(TF_Titulo_Receber_Novo& lista)> GeraNovos;
    /// One marked title that has a boleto: through the options dialog when the batch has not shown it yet, else
    /// viewed or printed again as the list's last choice says.
    std::function<void(TF_Titulo_Receber_Novo& lista, const Variant& chave, const Variant& empresa)> Reimprime;
    /// The report of what differs from the approved boleto settings.
    std::function<void()> ExibeDivergenciasHomologacao;
};

inline AcoesBoleto BoletosDosTitulos;
