// What the title editor asks of the boleto engine, its options dialog and the notification dialog, which sit in the
// boleto module above this one. That module installs them (LigaBoletosDoTitulo); until then a boleto action of the
// editor raises a clear error.
#pragma once

#include "platform/core/Variant.h"

#include <functional>

class TDataSet;

struct BoletosDoTitulo {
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

inline BoletosDoTitulo AcoesBoletoTitulo;
