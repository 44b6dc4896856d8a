// The host's standalone invoices: the company's invoices typed by hand, the farm that they deliver to, the print of
// the selected ones on the layout that the setting [NotasAvulsas] Impressao names, with this screen as its owner, and
// the e-document console on the current one's NF-e.
#pragma once

#include "contract/NotaAvulsa.h"
#include "platform/data/Query.h"
#include "platform/print/RDprint.h"
#include "platform/ui/Choices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormVar.h"
#include "platform/ui/Grid.h"

class TF_NotasAvulsas : public TF_Nota_Avulsa {
public:
    TF_NotasAvulsas();

    TQuery Q_Lista{this};
    TDBGrid Grid{this, Q_Lista};
    TComboBox CB_Propriedade{this};
    TButton B_Imprimir{this, "&Imprimir", Icon::Print};
    TButton B_NFe{this, "&NF-e", Icon::Send};
    TButton B_Sair{this, "&Sair", Icon::Exit};
    TRDprint RDprint{this};

    /// Prints the selected invoices.
    void Imprime();
    /// Opens the company's e-document console on the current invoice's NF-e; the list is read again after.
    void AbreNFe();

private:
    void Lista();
};

inline FormVar<TF_NotasAvulsas> F_NotasAvulsas;
