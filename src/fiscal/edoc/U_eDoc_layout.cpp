/*
 * Places the controls of the electronic documents console on its form. Arrange first gives the
 * romaneio grid its columns and then hands over the body as one nested expression of columns,
 * rows, panels, tabs and groups. The controls are members of the form that are only positioned
 * here: no data is loaded and no event is handled. The nesting is the layout itself, so moving a
 * control on the screen means moving its name in the expression.
 */
#include "fiscal/edoc/U_eDoc.h"

#include "platform/ui/Layout.h"

void TF_eDoc::Arrange()
{
    // Each entry pairs a field name of the grid's data with the heading shown to the user. The
    // name has to match the field exactly, while the heading can be reworded freely. SEL alone is
    // declared as a mark column, the one that holds the row's selection.
    GridRomaneio.SetColumns({
        {"SEL", "Sel.", Col::Mark},
        {"MODELO", "Modelo"},
        {"ESPECIE", "Espécie"},
        {"SERIE", "Série"},
        {"NUMERO_DOCUMENTO", "Número"},
        {"SEQUENCIAL_ROMANEIO", "Romaneio"},
        {"DESCRICAO_SITUACAO", "Situação"},
        {"DESCRICAO_FORMA_EMISSAO", "Modo"},
        {"NUMERO_PEDIDO", "Pedido"},
        {"REENTREGA", "Reentrega"},
        {"DESTINATARIO", "Destinatário"},
        {"NOME", "Nome"},
        {"DATA_EMISSAO", "Emissão"},
        {"DATA_SAIDA_ENTRADA", "Movimento"},
        {"VALOR", "Valor"},
        {"ESPECIE_COBRANCA", "Espécie Cobrança"},
        {"BANCO", "Banco"},
        {"CATEGORIA", "Categoria"},
        {"USUARIO", "Usuário"},
        {"CHAVE_ACESSO", "Chave de Acesso"},
        {"PESO_BRUTO", "Peso Bruto"},
        {"TRANSPORTADORA", "Transportadora"},
    });
    // The named containers, such as pnlAlerta or GroupCancelamento, take their contents as the
    // arguments that follow them, so code that hides or shows one of them acts on the whole block.
    // In a Form, each inner list is one line of alternating labels and controls. A new control has
    // to be added inside the container that it should appear and disappear with.
    SetBody(Column{
        Panel{pnlVerificaCertificado,
              Row{"Validade do Certificado", lblInfoDataCertificado, lblInfoCertificado, Stretch}},
        Panel{pnlAlerta, Row{lblTextoDocumentosPendentes, btnContingencia, Stretch}},
        Tabs{PageControl1,
             Page{TabSheetNFe,
                  Form{
                      {"ID", T_Id, "Tipo", T_Tipo, "Número", T_Numero},
                      {"Entidade", T_Entidade, "Nome", T_Nome},
                      {"Emissão", T_Emissao, "Valor", T_Valor},
                      {"Chave de Acesso", T_Chave},
                      {"Situação", T_Situacao, "Modo", T_Modo},
                      {"Protocolo", T_Protocolo, "Feito por", T_Usuario},
                  },
                  Group{GroupCancelamento,
                        Form{{"Protocolo", T_ProtocoloCancelamento, "Usuário", T_UsuarioCancelamento}}}},
             Page{TabSheetRomaneio, GridRomaneio},
             Page{TabSheetDFe,
                  Form{
                      {"ID", T_DFeId, "Espécie", T_DFeEspecie, "Número", T_DFeNumero, "Série", T_DFeSerie},
                      {"Emitente", T_DFeEmitente, "Nome", T_DFeNome},
                      {"Emissão", T_DFeEmissao, "Entrada", T_DFeEntrada, "Valor", T_DFeValor},
                      {"Chave de Acesso", T_DFeChave},
                      {"Situação", T_DFeSituacao, "Modo", T_DFeModo},
                  }}},
        Panel{Panel4, Row{btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao, btnExportarExcel, Stretch}},
        Row{
            Column{
                Panel{Pnl_Impressao,
                      Group{"Notas Impressas", Row{btnImprimeNota, BtnCancelaIntegral, BtnCancelaFormulario,
                                                   btnComprovantePy, btnDocumentosPy}}},
                Group{GroupOperacoes, Row{btnEnvia, btnResolve, btnCancela, btnInutiliza, btnEncerra, btnDesfazer}},
                Group{LblDanfeDacte, Row{btnImprime, btnPreview, btnComprovantes}},
                Group{GroupExtras, Row{btnReenviaEmail, btnExportaXml, btnDocumentos, btnCertificados, btnMonitoramento,
                                       btnTermoCompromisso, btnObservacoes}},
            },
            Group{GroupBoxProgresso, RichProgresso},
            Panel{pnlStatusComunicacaoManager, MemoMensagemFalhaComunicacao},
            Group{GroupBoxEdoc,
                  Form{
                      {"Ambiente", lblAmbiente},
                      {"Modo", Row{comboModo, btnAtualiza}},
                      {"Situação SEFAZ", lblSefaz},
                      {"Situação SCAN", lblScan},
                  },
                  Group{GroupMotivoContingencia, ComboBoxMotivoContingencia},
                  Group{GroupImpressao, Column{CheckUtilizaImpressaoEdoc, ComboBoxImpressoras}}},
        },
    });
}
