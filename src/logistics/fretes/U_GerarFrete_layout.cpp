/*
 * Places the controls of the generation window and of the small options dialog. The manual and
 * automatic panels stand one below the other, and FormShow makes just one of them visible.
 */
#include "logistics/fretes/U_GerarFrete.h"

#include "platform/ui/Layout.h"

void TF_GerarFrete::Arrange()
{
    AddButtons({B_GerarFrete});
    // The manual panel also holds fields that automatic mode fills and sends: value, weights,
    // quantity, carrier and payer. Moving one out of it makes it visible in both modes and needs a
    // new height in FormShow.
    SetBody(Column{
        Group{"Remetente",
              Form{{"Entidade", Row{E_Remetente, B_Remetente, L_NomeRemetente, Stretch}}, {"UF", L_UFRemetente}}},
        Panel{PanelManual,
              Group{"Composição do Frete",
                    Form{
                        {"Preço Frete", Row{E_PrecoFrete, B_PrecoFrete, L_PrecoFrete, L_TipoPreco, Stretch}},
                        {"Valor / Tonelada", E_ValorTonelada},
                        {"Natureza Carga", Row{E_Natureza, B_Natureza, L_Natureza, Stretch}},
                        {"Peso Notas", Row{E_PesoNotas, "Qtde Itens", E_QtdeItens, Stretch}},
                        {"Considerar Peso", E_ConsiderarPeso},
                        {"Transportadora", Row{E_Transportadora, B_Transportadora, L_Transportadora, Stretch}},
                        {"", RG_QuemPaga},
                    }}},
        Panel{PanelAutomatico,
              Group{"Composição do Frete",
                    Column{RG_TipoFrete, Form{{"Natureza Carga", Row{E_NaturezaAutomatico, B_NaturezaAutomatico,
                                                                     L_NaturezaAutomatico, Stretch}}}}}},
        Group{"Observações", Memo1, Row{B_ObservacaoPadrao, B_ObservacaoTransporte, Stretch}},
    });
}

void TF_Nota_Faturada_CTRC::Arrange()
{
    // The stretch before the two buttons takes the free width and pushes them to the right edge.
    SetBody(Column{RadioGroup1, Row{Stretch, B_OK, B_Cancela}});
}
