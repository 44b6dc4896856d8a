/*
 * Places the controls of the collection parameters screen and defines the columns of its accounts
 * grid. The layout is one nested expression, in which the nesting decides what is shown together:
 * a control belongs to the page, group or form row that encloses it. The grid is set up
 * afterwards, in a separate call.
 */
#include "finance/collection/parametros/U_ParametrosCobranca.h"

#include "platform/ui/Layout.h"

void TF_ParametrosCobranca::Arrange()
{
    SetSize(130, 30);
    // The company stands above the tabs and so stays in view whichever page is open. B_Bloqueio
    // sits below the inner tabs but inside the general parameters page, so it shows with both
    // inner pages and not with the accounts list. Coded fields share a form row with their search
    // button and the text for the code; moving one means moving the three together.
    SetBody(Column{
        Form{{"Empresa", Row{DBLKEmpresa, Stretch}}},
        Tabs{
            PGC_Main, Page{TBS_ContasCobranca, CXG_ContasDeCobranca},
            Page{TBS_ParametrosGerais,
                 Tabs{PGC_Gerais,
                      Page{TBS_Arquivos,
                           Group{GBX_ImpressaoBoleto, Row{DBCHKComprovanteEntrega, DBCHKEnviarBoletoEmail, Stretch},
                                 Form{{"Auto Texto", Row{DBEAutoTexto, B_AutoTexto, T_AutoTexto}}}},
                           Group{GBX_Arquivos,
                                 Form{
                                     {"Banco Padrão", Row{DBEBancoPadrao, B_BancoPadrao, T_Banco}},
                                     {"Histórico", Row{DBEHistorico, B_Historico, T_Historico}},
                                     {"Conta Corrente", Row{DBEContaCorrente, B_ContaCorrente, T_ContaCorrente}},
                                     {"Tipo Baixa", Row{DBETipoBaixa, B_TipoBaixa, T_TipoBaixa}},
                                     {"Direitório Remessa", DBEDiretorioRemessa},
                                     {"Diretório Retorno", DBEDiretorioRetorno},
                                 },
                                 Row{Column{DBRDG_Desconto,
                                            Row{DBEInstrucaoAbatimento, B_InstrucaoAbatimento, T_InstrucaoAbatimento}},
                                     DBRDG_Acrescimo, Stretch}}},
                      Page{TBS_TestesHomologacao,
                           Group{GBX_TitulosReceber,
                                 Form{
                                     {"Prefixo Número", DBEPrefixoHomolog},
                                     {"Cliente", Row{DBEClienteHomolog, B_ClienteHomolog, T_ClienteHomolog}},
                                     {"Agente", Row{DBEAgenteHomolog, B_AgenteHomolog, T_AgenteHomolog}},
                                     {"Moeda", Row{DBEMoedaHomolog, B_MoedaHomolog, T_MoedaHomolog}},
                                     {"Conta Contábil", Row{DBEContabilHomolog, B_CContabilHomolog, T_ContabilHomolog}},
                                     {"Quantidade de Títulos", DBEQuantidadeHomolog},
                                 }}}},
                 Row{B_Bloqueio, Stretch}}},
    });
    // The order here is the order on the screen, and a band heads the columns that follow it up to
    // the next band, so a column moved past a Band changes its heading. The account's key is part
    // of the grid but hidden, and has no caption for that reason.
    CXG_ContasDeCobranca.SetColumns({
        Col::Band{"Conta Corrente"},
        {"SEQUENCIAL_CONTA_CORRENTE", "", Col::Hidden},
        {"CODIGO_BANCO", "Banco"},
        {"NOME_BANCO", "Nome", Col::Width{20}},
        {"AGENCIA", "Agência"},
        {"CONTA", "Conta"},
        {"TIPO", "Tipo"},
        Col::Band{"Convênio/Espécie Cobrança"},
        {"CODIGO_CONVENIO", "Código"},
        {"CONVENIO", "Descrição", Col::Width{30}},
        {"TIPO", "Tipo"},
        Col::Band{"Homologação"},
        {"IS_HOMOLOGADA", "Homologada", Col::Center},
        {"USUARIO_HOMOLOG", "Usuário"},
        {"DATA_HOMOLOG", "Data"},
        {"PADRAO_CNAB", "Padrão CNAB", Col::Center},
    });
}
