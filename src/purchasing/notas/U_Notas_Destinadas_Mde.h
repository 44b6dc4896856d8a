// The recipient's manifestation at the authority for documents found addressed to the company: which events a
// selection of NF-e or CT-e may take, the dialog that chooses one, and how each answer is reported.
#pragma once

#include "frame/Frame.h"

/// A document found at the authority, as the list shows it.
struct DocumentoDestinado {
    bool marcado = false;
    /// "NFE" or "CTE".
    QString especie;
    QString chave;
    /// The description of its last manifestation event, such as "Desacordo"; empty before any.
    QString mdeDescricao;
};

/// What the marked documents allow, or why they are refused.
struct SelecaoManifestacao {
    QString especie;
    QStringList chaves;
    /// Every marked CT-e is in disagreement: the event is its cancellation.
    bool emDesacordo = false;
    /// A red line for the result log, which stops the manifestation; empty when it may go on.
    QString recusa;
};

/// The documents in the list's order. One manifestation takes one kind of document, and CT-e all in disagreement or
/// none in it, whatever the order in which they were marked.
SelecaoManifestacao AvaliaSelecao(const std::vector<DocumentoDestinado>& documentos);

struct LinhaLog {
    QString texto;
    Color cor;

    bool operator==(const LinhaLog&) const = default;
};

/// The lines that the service's answer to one key gives, each test on its own.
std::vector<LinhaLog> LinhasDoRetorno(const QString& retorno, const QString& delimitador);

class TF_Notas_Destinadas_Mde : public TFilter5 {
public:
    TF_Notas_Destinadas_Mde();

    /// The events that the selection may take, the first one chosen; a CT-e's is chosen for it and locked.
    void Prepara(const SelecaoManifestacao& selecao);
    /// The event type that the database is given for the chosen event.
    QString TipoEvento() const;
    /// The justification that travels with the chosen event.
    QString Justificativa() const;

    /// Wide enough for a whole access key on each line.
    TMemo Memo1{this, {.chars = 48, .lines = 6, .readOnly = true}};
    TDateEdit cxDataEvento{this};
    TEdit edFuso{this, {.chars = 6}};
    TComboBox ComboBox1{this};
    TMemo Memo2{this, {.column = "TALVO_NFE.HISTORICO_MANIFESTO.JUSTIFICATIVA", .lines = 4}};

private:
    QString especie;
};

inline FormVar<TF_Notas_Destinadas_Mde> F_Notas_Destinadas_Mde;
