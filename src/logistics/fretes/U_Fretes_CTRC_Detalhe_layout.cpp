/*
 * Lays out two freight forms on screen: the bill's detail form, with tabs for the bill, its
 * additional data and its invoices, and the smaller form for one transported invoice. Both Arrange
 * methods nest the forms' own controls into one tree of rows, columns, groups and panels and hand
 * it to SetBody. They place controls and set captions, but read no record and attach no handler.
 * The position of a control in the tree decides where it appears, so moving a field means moving
 * its entry here.
 */
#include "logistics/fretes/U_Frete_CTRC_Nota.h"
#include "logistics/fretes/U_Fretes_CTRC_Detalhe.h"

#include "platform/ui/Layout.h"

// The shared party block is defined first, then the tabs, then the columns of the invoice grid. In
// the grid, ",0.00" is the display format of the two totals, and the access key gets an explicit
// width of 44, the number of digits in an NF-e key.
void TF_Fretes_CTRC_Detalhe::Arrange()
{
    SetSize(156, 40);
    AddMenuItems({&InsereObservacao1});
    // Sender and receiver use this one block, so a row added here appears in both groups and needs
    // an argument from both calls. Address, city and state arrive as Layout, which lets the sender
    // pass its L_ controls and the receiver its E_ controls. They are taken by value and moved
    // into the form; the other controls are the members themselves, passed by reference.
    const auto parte = [](const char* titulo, TCampoCodigo& entidade, Layout endereco, Layout cidade, Layout uf,
                          TControl& cnpj, TControl& inscricao, TControl& rural, TCampoCodigo& propriedade) {
        // The row with the empty caption keeps the rural check box and its property code in the
        // field column, under the CNPJ.
        return Group{titulo, Form{
                                 {"Entidade", entidade},
                                 {"Endereço", std::move(endereco)},
                                 {"Cidade", Row{std::move(cidade), "UF", std::move(uf)}},
                                 {"CNPJ", Row{cnpj, "Inscrição Estadual", inscricao, Stretch}},
                                 {"", Row{rural, propriedade}},
                             }};
    };
    // Inside a Row, a bare string is the caption of the control that follows it: Row{E_Numero,
    // "Série", E_Serie} puts two captioned fields on one line, the first captioned by the Form
    // entry. Groups that stand side by side are each wrapped in Grow so that they share the width.
    // The bill page alone sits in a Scroll, being by far the tallest of the three.
    SetBody(Tabs{
        PageControl1,
        Page{TabCTRC,
             Scroll{Row{Form{{"Chave", T_Chave},
                             {"N.° do CTRC", Row{E_Numero, "Série", E_Serie}},
                             {"Data de Emissão", Row{E_DataEmissao, "Data de Retorno", E_DataRetorno}},
                             {"Data Previsão Entrega", E_DataPrevisao},
                             {"Formulário", T_Formulario}},
                        Column{R_QuemPaga, R_TipoPreco}, Column{R_TipoViagem, R_TipoServico}, Stretch},
                    Row{Grow{parte(" Remetente ", Remetente, L_EnderecoRemetente, L_CidadeRemetente, L_UfRemetente,
                                   L_CnpjRemetente, L_InscricaoRemetente, CK_RuralRemetente, PropriedadeRemetente)},
                        Grow{parte(" Destinatário ", Destinatario, E_EnderecoDestinatario, E_CidadeDestinatario,
                                   E_UfDestinatario, L_CnpjDestinatario, L_InscricaoDestinatario, CK_RuralDestinatario,
                                   PropriedadeDestinatario)}},
                    Row{Grow{Group{" Veículo ", Form{{"Transportadora", Transportadora},
                                                     {"Cód. Veículo", Veiculo},
                                                     {"Marca", Row{E_Marca, "Placa", E_Placa, "UF", UfPlaca}},
                                                     {"Cidade", Row{CidadePlaca, T_UfCidadePlaca}},
                                                     {"Placa Carreta", E_PlacaCarreta},
                                                     {"Motorista", Motorista},
                                                     {"Viagem", Viagem}}}},
                        Grow{Group{" Composição do Frete ",
                                   Form{{"Frete Peso/Vol", Row{E_PesoFrete, "Preço Frete", PrecoFrete}},
                                        {"Valor / Tonelada", Row{L_ValorTonelada, "Valor do Frete", E_ValorFrete}},
                                        {"Sec/Cat", Row{E_SecCat, "Despesas", E_Despesas}},
                                        {"Pedágio", Row{E_Pedagio, "Outros", E_Outros}},
                                        {"Base de Cálculo", Row{E_BaseCalculo, "Alíquota", E_Aliquota}},
                                        {"Valor do ICMS", Row{E_ValorIcms, "Sit. Trib. ICMS", SituacaoIcms}},
                                        {"Aliquota Red", Row{E_AliquotaReducao, "Total Prestação", E_Total}},
                                        {"CFOP", Cfop}}}}},
                    Group{"Consignatário", Form{{"Entidade", Consignatario},
                                                {"Endereço", Row{E_EnderecoConsignatario, "Cidade",
                                                                 E_CidadeConsignatario, "UF", E_UfConsignatario}},
                                                {"CNPJ", Row{T_CnpjConsignatario, "Inscrição Estadual",
                                                             T_InscricaoConsignatario, Stretch}}}}}},
        Page{TabAdicionais,
             Form{{"Local de Coleta", Row{CidadeColeta, T_UfColeta}},
                  {"Local da Entrega", Row{CidadeEntrega, T_UfEntrega}},
                  {"Observações", Row{Grow{M_Observacao}, Column{B_Observacao, B_Condicoes, Stretch}}}},
             Group{"Seguradora", Form{{"Nr. RNTRC", E_Rntrc},
                                      {"Seguradora", E_Seguradora},
                                      {"Nr. Apólice", Row{E_Apolice, "Averbação", E_Averbacao}},
                                      {"Responsável Seguro", L_ResponsavelSeguro}}},
             Stretch},
        Page{TabNotas,
             Group{G_Mercadoria,
                   Form{{"Natureza da Carga", NaturezaCarga},
                        {"Quantidade", Row{E_Volumes, "Unidade Medida", L_UnidadeMedida, "Espécie", E_Especie}},
                        {"Peso (Kg)", Row{E_PesoFatura, "M³ / L", E_M3Litros}},
                        {"Valor da Mercadoria", E_TotalFatura}}},
             Group{"Dados Notas Fiscais Transportadas",
                   Row{GridNotas, Column{B_IncluiNota, B_AlteraNota, B_ExcluiNota, Stretch}}}},
    });
    // The totals are those of the invoice form's fields of the same names.
    GridNotas.SetColumns({
        {"NF_PROPRIA_DESCRICAO", "Tipo Nota"},
        {"CHAVE_ACESSO_NFE", "Chave de Acesso", Col::Width{44}},
        {"SERIE", "Série"},
        {"MODELO_DESCRICAO", "Espécie"},
        {"NUMERO_DOCUMENTO", "Documento"},
        {"DATA_EMISSAO", "Data Emissão"},
        {"VALOR_PRODUTOS", "Total Produtos", ",0.00"},
        {"VALOR_TOTAL_NF", "Total Nota", ",0.00"},
        {"CODIGO_NATUREZA_OPERACAO", "CFOP"},
    });
}

// The model choice stays on top, and the fields of each alternative sit in a named panel below it,
// so that a whole block can be addressed through one control.
void TF_Frete_CTRC_Nota::Arrange()
{
    // The nesting matters: P_Propria and P_Terceiros lie inside P_NFe, while CK_Propria lies
    // beside them and not in either. The check box therefore does not depend on the state of the
    // two panels below it.
    SetBody(Column{
        R_Modelo,
        Panel{P_NFe,
              Column{CK_Propria,
                     Panel{P_Propria, Form{{"Nota Saída", Row{E_NotaSaida, B_NotaSaida, T_ChaveAcesso, Stretch}}}},
                     Panel{P_Terceiros, Form{{"Chave Acesso NFe", E_ChaveAcessoNFe}}}}},
        Panel{P_Modelo1A, Form{{"Data Emissão", Row{E_DataEmissao, "CFOP", E_Cfop}},
                               {"Série", Row{E_Serie, "Documento", E_Documento}},
                               {"BC Cálculo ICMS", Row{E_BaseIcms, "ICMS", E_Icms}},
                               {"BC Cálculo ICMS ST", Row{E_BaseIcmsSt, "ICMS ST", E_IcmsSt}},
                               {"Total Produtos", Row{E_TotalProdutos, "Total NF", E_TotalNF}}}},
        Stretch,
    });
}
