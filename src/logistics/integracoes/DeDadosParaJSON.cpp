/*
 * Finds the first entry for a column name in any letter case; an empty name gets null, not a
 * member without a column.
 */
#include "logistics/integracoes/DeDadosParaJSON.h"

const TDeDadosParaJSON* TListaCampos::Find(const QString& coluna) const
{
    for (const TDeDadosParaJSON& entry : entries)
        if (!coluna.isEmpty() && entry.NomeColunaDataSet.compare(coluna, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}
