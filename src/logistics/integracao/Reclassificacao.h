// Turning rows into JSON for outside APIs, and the push of a product reclassification to the webhook API.
#pragma once

#include "logistics/integracao/IntegracaoApi.h"
#include "logistics/integracoes/DeDadosParaJSON.h"

/// A row as an object: each column a member named in lower case, in column order.
Json LinhaParaJson(const TDataSet& linha);

class TReclassificacao {
public:
    /// Pushes the reclassification of that key and kind ("OP" or "EP" a production table, "NF" an incoming invoice,
    /// "FAT" a load list); `AOperacao` is
    /// "I", "U" or "D". Gives "OK" or a message; a reclassification that is not found, or an API that is not set up,
    /// sends nothing and is "OK".
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& ATipoReclassificacao, const QString& AJsonRetorno);
};
