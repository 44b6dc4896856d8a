// The host's standalone service invoices: the company's list, and the print of the chosen one on the service form
// through Varnok's layout, which reads the host's document of invoices, items and taxes.
#pragma once

#include "contract/NotaServico.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormVar.h"
#include "platform/ui/Grid.h"

class TF_NotasServico : public TForm {
public:
    TF_NotasServico();

    TQuery Q_Lista{this};
    TDBGrid Grid{this, Q_Lista};
    TButton B_Imprimir{this, "&Imprimir", Icon::Print};
    TButton B_Sair{this, "&Sair", Icon::Exit};

    /// What the layout reads: the chosen invoice, its items and its tax summary.
    TDocumentoNotaServico Documento;
    TRDprint RDprint{this, 64, 165, Oito, S20cpp};

    /// Prints the chosen invoice.
    void Imprime();
};

inline FormVar<TF_NotasServico> F_NotasServico;
