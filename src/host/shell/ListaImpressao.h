// What the host's lists of printable documents share: the rural property that the print shows, and the print of the
// rows selected in the grid.
#pragma once

#include "platform/core/Variant.h"
#include "platform/data/Query.h"
#include "platform/print/RDprint.h"
#include "platform/ui/Choices.h"
#include "platform/ui/Grid.h"

#include <functional>

/// Fills the combo with "(nenhuma)" and the rural properties of the statement (named by its column `nome`, keyed by
/// ID_PROPRIEDADE_RURAL), and keeps `escolhida` on the chosen one, null for none.
void ListaPropriedades(TComboBox& combo, TComponent& dono, const SqlText& propriedades, const QString& nome,
                       Variant& escolhida);

struct ImpressaoSelecionados {
    /// The key column of the list's rows, and the section whose setting "Impressao" names the print.
    QString chave, secao;
    /// The refusals of an empty selection and of a missing setting.
    QString semSelecao, semImpressao;
    /// Reads the list again.
    std::function<void()> relista;
};

/// Prints the keys of the rows selected in the grid on the print that the setting names; afterwards the list is read
/// again, on the row that was current.
void ImprimeSelecionados(TDBGrid& grid, TQuery& lista, const ImpressaoSelecionados& impressao, TComponent& dono,
                         TRDprint& rd);
