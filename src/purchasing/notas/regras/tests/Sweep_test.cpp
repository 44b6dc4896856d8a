#include "testing/Sweep.h"

#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/regras/U_MsgRegraNaoLocalizada.h"
#include "purchasing/notas/regras/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

namespace {

/// The viewer and the message shown as they are shown: over the rules and the note of the sample company.
TForm& Visualizador(TForm& lista)
{
    auto& form = F_Nota_Entrada_Detalhe_Item_RegrasImposto.Create(lista);
    form.vID_ParametroICMS = 2;
    form.vID_ParametroIPI = 2;
    form.vID_ParametroPISCOFINS = 1;
    form.Show();
    return form;
}

TForm& Mensagem(TQuery& nota)
{
    auto& form = F_MsgRegraNaoLocalizada.Create(ThisLibrary(), nota, nota);
    form.Show();
    return form;
}

} // namespace

SWEEP(TF_Nota_Entrada_Detalhe_Item_RegrasImposto, Visualizador(Open(F_Nota_Entrada_Novo)))
SWEEP(TF_MsgRegraNaoLocalizada, Mensagem(Open(F_Nota_Entrada_Novo).MainTable))
