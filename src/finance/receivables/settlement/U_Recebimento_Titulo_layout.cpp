#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "platform/ui/Layout.h"

void TF_Recebimento_Titulo::Arrange()
{
    SetSize(130, 30);
    SetBody(Column{
        Row{Form{{"&Local", DBLookupComboBox1}, {"&Empresa", DBLookupComboBox3}},
            Form{{"Da&ta Base", DataBase}, {"&Critério", ComboBox1}},
            Form{{"Chave", Edit1},
                 {"Título", Edit4},
                 {"Código", Row{Edit2, b_cliente, Label2}},
                 {"Mês &Vencimento", Edit_Mes},
                 {"Período", Row{DateEdit1, DateEdit2}}},
            b_executa, Form{{"T&ipo Baixa", Row{Edit3, b_tipobaixa, Label4}}}, Stretch},
        Tabs{
            PageControl1,
            Page{TabPendentes, DBGrid3},
            Page{TabLiquidados,
                 Column{
                     Row{Form{{"Período", Row{DateEdit3, DateEdit4}}}, Form{{"Tipo Baixa", DBLookupComboBox2}},
                         SpeedButton1, Stretch},
                     Group{"Movimento",
                           Column{DBGrid1, Row{b_cancelar, B_Imprime, Stretch,
                                               Form{{"Valor Total", T_Valor_Total}, {"Quantidade", T_Quantidade}}}}},
                     Group{"Detalhes do Movimento", Column{DBGrid2, Row{SpeedButton2, b_modifica, Stretch}}},
                 }},
        },
    });
    DBGrid1.SetColumns({
        {"DATA", "Data"},
        {"CODIGO_TIPO_BAIXA", "Tipo"},
        {"ESPECIE", "Esp."},
        {"DOCUMENTO", "Documento"},
        {"DESCRICAO_HISTORICO", "Histórico", Col::Width{35}},
        {"VALOR", "Valor"},
    });
    DBGrid2.SetColumns({
        {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Título"},
        {"CODIGO_CLIENTE", "Cliente"},
        {"DESCRICAO", "Sacado", Col::Width{35}},
        {"VALOR_BRUTO", "Bruto"},
        {"ACRESCIMOS", "Acrésc."},
        {"DESCONTOS", "Desc."},
        {"VALOR_LIQUIDO", "Líquido"},
    });
    DBGrid3.SetColumns({
        {"CODIGO_EMPRESA", "Empresa"},
        {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
        {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Título"},
        {"DESCRICAO", "Favorecido", Col::Width{40}},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor"},
        {"VALOR_ABERTO", "Valor Aberto"},
        {"VALOR_ATUALIZADO", "Valor Atualizado"},
    });
}

void TF_Recebimento_Titulo_Banco::Arrange()
{
    SetBody(Column{
        Form{
            {"Banco", Label_Banco},
            {"Agência", Label_Agencia},
            {"Conta", Row{Edit3, b_conta, Label_Nome_Conta}},
            {"Espécie", Row{Edit6, b_especie}},
            {"Data", DateEdit1},
            {"Total", Label_Total},
            {"Histórico", Row{Edit5, b_historico, Label_Historico}},
            {"", Label_Indice},
            {"Documento", Edit7},
        },
        Group{"Títulos Selecionados", Column{DBGrid1, Row{b_modifica, b_exclui, Stretch}}},
    });
    DBGrid1.SetColumns({
        {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Título"},
        {"VALOR_BRUTO", "Bruto", Col::Sum},
        {"ACRESCIMOS", "Acréscimos"},
        {"DESCONTOS", "Descontos"},
        {"VALOR_LIQUIDO", "Líquido", Col::Sum},
    });
}

void TF_Recebimento_Titulo_Banco_Detalhe::Arrange()
{
    SetBody(Column{
        Form{
            {"Título", Row{T_Especie, T_Titulo, Stretch}},
            {"Vencimento", T_Vencimento},
            {"Valor", T_Valor},
            {"Valor em Aberto", T_Aberto},
            {"", Row{Radio_Bruto, Radio_Liquido}},
            {"Bruto", DBEdit1},
            {"Líquido", DBEdit6},
            {"Acréscimo 1", Row{DBEdit7, DBEdit11, b_ca1, L_CA1}},
            {"Acréscimo 2", Row{DBEdit8, DBEdit12, b_ca2, L_CA2}},
            {"Desconto 1", Row{DBEdit9, DBEdit13, b_cd1, L_CD1}},
            {"Desconto 2", Row{DBEdit10, DBEdit14, b_cd2, L_CD2}},
            {"Data", AdrockDBDateTimeEdit1},
            {"Observações", DBMemo1},
        },
    });
}
