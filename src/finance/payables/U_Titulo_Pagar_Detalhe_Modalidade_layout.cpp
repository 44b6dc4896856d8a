/*
 * Builds the modality window's body: the bank and value rows first, then tabs holding each bank
 * page's own arrangement.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "platform/ui/Layout.h"

void TF_Titulo_Pagar_Detalhe_Modalidade::Arrange()
{
    SetSize(120, 34);
    AddButtons({B_AtualizaCadForn, B_Leitor});

    Layout bancos(Layout::Kind::Tabs, std::vector<Layout>{Layout(PageControl1)});
    // The pages must already be in paginas, since one added after this loop gets no place in these
    // tabs.
    for (auto& pagina : paginas)
        bancos.Add(pagina->Arranjo());
    SetBody(Column{
        Panel{Panel1,
              Form{
                  {"Banco", Row{DBEdit2, SpeedButton6, DBText2, SpeedButton7}},
                  {"Valor", Row{DBEdit1, "Modalidade", DBEdit3}},
              }},
        bancos,
    });
}
