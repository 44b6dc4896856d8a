// The forms of the document prints that the console opens: the sanitary certificate and transit guide of a note, and
// the paper form on which the invoices of a company without NF-e are printed. The forms are the document prints'
// own; until they are installed, the certificate fails with a clear error.
#pragma once

#include "platform/print/PrintCanvas.h"

#include <QString>

class TF_eDoc;

class ImpressoesDocumentos {
public:
    virtual ~ImpressoesDocumentos() = default;
    /// The certificate and transit-guide parameters, shown modally for the note on which the console's
    /// `Q_NFeSelecionada` stands.
    virtual void CertificadoInspecao(TF_eDoc& console) = 0;
    /// Defines the paper form of that name and size, in centimetres, on the current printer and selects it for the
    /// next print.
    virtual void SetCustomForm(const QString& nome, int largura, int altura) = 0;
};

/// The prints in use; by default the paper form is kept for the console's next layout print.
ImpressoesDocumentos& impressoesDocumentos();
/// Null puts the default back.
void instalarImpressoesDocumentos(ImpressoesDocumentos* impressoes);

/// The paper of the form selected last, which the layout prints take.
PaperSize PapelFormularioAtual();
