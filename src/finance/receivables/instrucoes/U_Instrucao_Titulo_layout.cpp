/*
 * Places the controls of the instruction screen and names the columns of its two grids. The upper
 * row sets the chosen instruction, with its species and account, beside the search filters. The
 * lower row shows the titles found on the left and the instructions awaiting confirmation on the
 * right, so a title crosses to the right when added and back when removed.
 */
#include "finance/receivables/instrucoes/U_Instrucao_Titulo.h"

#include "platform/ui/Layout.h"

void TF_Instrucao_Titulo::Arrange()
{
    // The four account rows sit in one panel so that they show and hide together.
    SetBody(Column{
        Row{Group{"Instrução",
                  Column{
                      Form{{"Instrução", Row{Edit_Instrucao, b_instrucao, Lb_Instrucao, Stretch}},
                           {"Espécie Cobrança", Row{Edit_Especie, b_especie, Lb_Especie, Stretch}}},
                      Panel{pnlContaCorrente,
                            Form{{"Empresa Local", Row{EdtEmpresaLocal, b_empresa_local, Lb_EmpresaLocal, Stretch}},
                                 {"Conta Corrente", Row{EdtContaCorrente, b_conta, Lb_Conta, Stretch}},
                                 {"Banco", Lb_Banco},
                                 {"Agência", Lb_Agencia}}},
                  }},
            Group{"Pesquisa",
                  Column{
                      Row{Form{{"Empresa", DBLookupComboBox1}, {"Campo", ComboBox1}},
                          Form{{"Operador", ComboBox2}, {"Texto", Edit_Pesquisa}}, Stretch},
                      Row{RG_Caixa, Stretch},
                      Row{CheckBox1, Radio_Vencimento, Radio_Emissao, DateEdit1, DateEdit2, Stretch},
                      Row{CheckBox2, CheckBox3, edEspecie, b_edEspecie, lbEspecie, Stretch},
                      Row{B_Pesquisa, SpeedButton2, b_seleciona, Stretch},
                  }}},
        Row{Group{"Títulos", Column{DBGrid1, Row{b_adiciona, Stretch}}},
            Group{"Instruções a Confirmar",
                  Column{DBGrid2, Row{b_remove, b_confirmar, Stretch, Form{{"Total", Label6}}}}}},
    });
    // Each pair is a field name and its heading. The tests pick rows by these field names: the
    // title's key is "Chave" here and SEQUENCIAL_TITULO_RECEBER in the grid below.
    DBGrid1.SetColumns({
        {"Codigo Empresa", "Empresa"},
        {"Chave", "Chave"},
        {"Especie", "Esp."},
        {"Numero", "Número"},
        {"NUMERO_TITULO_BANCO", "No Titulo Banco"},
        {"Favorecido", "Favorecido", Col::Width{22}},
        {"Vencimento", "Vencimento"},
    });
    DBGrid2.SetColumns({
        {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
        {"NUMERO_TITULO", "Número"},
        {"NUMERO_TITULO_BANCO", "No Título Banco"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor"},
        {"DESCRICAO_INSTRUCAO", "Instrução", Col::Width{40}},
    });
}
