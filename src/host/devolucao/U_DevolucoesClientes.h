// The host's customer returns: the company's returns with their entry notes, the rural property whose address the
// print shows, and the print of the selected ones on the layout that the setting [DevolucoesClientes] Impressao
// names, with this screen as its owner.
#pragma once

#include "contract/DevolucaoNotaSaida.h"
#include "platform/print/RDprint.h"
#include "platform/ui/Choices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormVar.h"
#include "platform/ui/Grid.h"

class TF_DevolucoesClientes : public TF_Devolucao_Nota_Saida {
public:
    TF_DevolucoesClientes();

    TDBGrid Grid{this, Q_Devolucao};
    TComboBox CB_Propriedade{this};
    TButton B_Imprimir{this, "&Imprimir", Icon::Print};
    TButton B_Sair{this, "&Sair", Icon::Exit};
    TRDprint RDprint{this};

    /// Prints the selected returns.
    void Imprime();

private:
    void Lista();
};

inline FormVar<TF_DevolucoesClientes> F_DevolucoesClientes;
