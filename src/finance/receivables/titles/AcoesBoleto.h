// What the title screens ask of the boleto engine and its options dialog, which sit in the boleto module above this
// one. That module installs them when a library starts; until then they are empty.
#pragma once

#include "platform/core/Variant.h"

#include <functional>

class TDataSet;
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

    // The boleto actions of the title editor.

    /// Shows the newest stored boleto of the title.
    std::function<void(const Variant& empresa, const Variant& titulo)> Visualiza;
    /// Issues a new boleto through the options dialog; true when one was made.
    std::function<bool(const Variant& titulo, bool valorDocumento)> Atualiza;
    /// Writes the newest stored boleto into the temporary folder and opens the notification dialog for the
    /// customer with it attached. `titulo` is the list's row; `parametro` the company's financial parameters.
    std::function<void(const TDataSet& titulo, const TDataSet& parametro)> Envia;
    /// Produces, shows and removes again the boleto of a credit-bureau communication.
    std::function<void(const Variant& item, bool lote)> VisualizaPefin;
    /// Opens the complementary ("C") or substitute ("S") boleto title of a title.
    std::function<void(const Variant& titulo, const QString& origem)> Complementa;
};

inline AcoesBoleto BoletosDosTitulos;
