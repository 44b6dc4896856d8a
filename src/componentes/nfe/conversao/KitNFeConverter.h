// From the TX2 text of a batch to its XML, in layout 4.00.
#pragma once

#include "componentes/nfe/NFeTypes.h"
#include "componentes/nfe/conversao/KitNFeDataSets.h"

struct TKitNFeConverter {
    QString DiretorioLogErro;

    /// The unsigned NFe elements, one after the other. `lote` is the text, or the name of its file.
    QString ConvertToXml(const QString& lote, const QString& versao, TLayoutConvKind leiaute) const;
    /// The first note of a document.
    TKitNFeDataSets ConvertXmlToDataSet(const QString& xml) const;
};
