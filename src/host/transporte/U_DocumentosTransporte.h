// The host's freight documents: the closed CT-e and the closed MDF-e of every company, from which the e-document
// console opens on the chosen CT-e, on the CT-e of its trip or on the chosen MDF-e, for that document's company.
#pragma once

#include "contract/ConsoleTransporte.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Displays.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormVar.h"
#include "platform/ui/Grid.h"

class TF_DocumentosTransporte : public TForm {
public:
    TF_DocumentosTransporte();

    TQuery Q_CTe{this};
    TQuery Q_MDFe{this};
    TLabel L_CTe{this, "Conhecimentos de transporte (CT-e)"};
    TDBGrid GridCTe{this, Q_CTe};
    TLabel L_MDFe{this, "Manifestos de documentos fiscais (MDF-e)"};
    TDBGrid GridMDFe{this, Q_MDFe};
    TButton B_CTe{this, "&CT-e", Icon::Send};
    TButton B_Viagem{this, "&Viagem", Icon::Send};
    TButton B_MDFe{this, "&MDF-e", Icon::Send};
    TButton B_Sair{this, "&Sair", Icon::Exit};

    /// Writes the chosen document under the tab's key and opens the console there; the lists are read again after.
    void AbreConsole(TConsoleTransporte::Aba aba);
};

inline FormVar<TF_DocumentosTransporte> F_DocumentosTransporte;
