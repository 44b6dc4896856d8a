// The host's standalone service invoices: the company's list, the print of the chosen one on the service form through
// Varnok's layout, which reads the host's document of invoices, items and taxes, and the e-document console on the
// chosen one's NFS-e.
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
    TButton B_NFSe{this, "&NFS-e", Icon::Send};
    TButton B_Sair{this, "&Sair", Icon::Exit};

    /// What the layout reads: the chosen invoice, its items and its tax summary.
    TDocumentoNotaServico Documento;
    TRDprint RDprint{this, 64, 165, Oito, S20cpp};

    /// Prints the chosen invoice.
    void Imprime();
    /// Opens the company's e-document console on the chosen invoice's NFS-e; the list is read again after.
    void AbreNFSe();
};

inline FormVar<TF_NotasServico> F_NotasServico;
