// The TX2 text of an MDF-e, written from the tag queries whose column names are the layout's field names. Both
// consoles build it alike: the document server receives the batch of texts, the local engine one text at a time.
#pragma once

#include "platform/core/DateTime.h"

#include <QString>
#include <QStringList>

/// One MDF-e on its way out; a send reuses the record for each manifest of its batch.
struct TMDFe {
    int id_mdfe = 0;
    QStringList MDFe; ///< the TX2 lines, replaced by each build
    QString chave_acesso;
    QString descricaoFormaEmissao; ///< "NORMAL" or "CONTINGENCIA"
    QString situacao, descricao_situacao, retorno_completo;
};

/// Builds the text of `mdfe.id_mdfe` under the batch number `lote`, reads its access key back and stores the text on
/// the manifest. `ambiente` is the console's environment label, of which the first letter counts ("P" when empty).
void gerarTx2MDFe(TMDFe& mdfe, double lote, const QString& ambiente);
/// Stores the joined lines on the manifest; a failure leaves the text that was there.
void gravarTx2MDFe(const TMDFe& mdfe);

/// From when the version of the technical note applies to the MDF-e's company and model; 01/01/2021, which no
/// technical note of the MDF-e applies from, when the MDF-e does not exist.
TDateTime dataVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, int id_mdfe, const QString& ambiente);
/// Whether the version of the technical note is in force for the manifest's company and model in that environment.
bool notaTecnicaVigente(const QString& codigo, double versao, int id_mdfe, const QString& ambiente);
bool notaTecnica2021001Vigente(int id_mdfe, const QString& ambiente);
