#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "platform/ui/Layout.h"

void TF_Titulo_Receber_Novo_Detalhe::Arrange()
{
    SetSize(130, 34);
    AddButtons({b_parcela, B_EnviarAprovacao});

    SetBody(Column{
        Panel{pnlSituacaoAprovacao, Row{lblAprovacao, lblSituacaoAprovacao}},
        Form{
            {"Local", Local},
            {"Empresa", Empresa},
            {"Espécie", Row{Especie, "Número", E_Numero, Stretch}},
            {"Cliente", Row{Cliente, L_CGC}},
            {"Emitente", Emitente},
            {"Cedente", Cedente},
            {"Agente", Agente},
            {L_Empenho, Empenho},
            {"Objeto Custo", ObjetoCusto},
            {"Espécie Cobrança", EspecieCobranca},
            {"Banco", Banco},
            {L_Conta, Row{E_Conta, b_conta, T_NomeConta}},
        },
        Panel{pnlCorrespondente, Row{"Banco Correspondente", T_BancoCorrespondente, "Conta", T_ContaCorrespondente,
                                     T_NomeContaCorrespondente, Stretch}},
        R_Origem,
        Tabs{PageControl1,
             Page{TabDocumento,
                  Form{
                      {L_Emissao, Row{E_DataEmissao, "Vencimento Original", E_VencimentoOriginal, "Vencimento",
                                      E_Vencimento, Stretch}},
                      {"Valor", Row{E_Valor, "Multa", E_Multa, "Mora Diária", E_Mora, Stretch}},
                      {"Desconto", Row{E_Desconto, "Data Desconto", E_DataDesconto, "Despesas", E_Despesas, Stretch}},
                      {"Moeda", Moeda},
                      {"Observação", M_Observacao},
                  }},
             Page{TabInstrucoes,
                  Row{grdInstrucao, Column{b_AdicionaInstrucao, b_ModificaInstrucao, b_ExcluiInstrucao, Stretch}}},
             Page{TabObservacoes,
                  Row{grdObservacao, Column{b_AdicionaObservacao, b_ModificaObservacao, b_ExcluiObservacao, Stretch}}},
             Page{TabComentarios,
                  Row{grdComentario, Column{b_AdicionaComentario, b_ModificaComentario, b_ExcluiComentario, Stretch}}}},
    });

    PopupInstrucao.Add({&AdicionaInstrucao1, &ExcluiInstrucao1});
    grdInstrucao.SetPopupMenu(&PopupInstrucao);
    grdInstrucao.SetColumns({
        {"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave"},
        {"DATA", "Data", "dd/mm/yyyy hh:nn"},
        {"USERNAME", "Usuário"},
        {"CODIGO_INSTRUCAO_COBRANCA", "Instrução"},
        {"DESCRICAO", "Descrição"},
        {"COMPLEMENTO", "Complemento"},
        {"OBSERVACAO_MOSTRAR", "Observação", Col::Width{30}},
        {"NUMERO_REMESSA", "Remessa"},
        {"RETORNO", "Retorno"},
        {"DATA_REMESSA", "Data Remessa"},
        {"DATA_RETORNO", "Data Retorno"},
        {"USUARIO_VISTO", "Usuário Visto"},
        {"DATA_VISTO", "Data Visto"},
        {"USUARIO_APROVACAO", "Usuário Aprovação"},
        {"DATA_APROVACAO", "Data Aprovação"},
        {"DATA_CRIACAO", "Data Criação"},
    });
    grdObservacao.SetColumns({
        {"OBSERVACAO1", "Dia", Col::Editable},
        {"OBSERVACAO2", "Nota Nº", Col::Editable},
        {"OBSERVACAO3", "Série", Col::Editable},
        {"OBSERVACAO4", "Valor", Col::Editable, Col::Right},
    });
    grdComentario.SetColumns({
        {"DATA_OCORRENCIA", "Data", "dd/mm/yyyy hh:nn"},
        {"COMENTARIO_GRID", "Comentário", Col::Width{60}},
        {"DATA_PROX_OCORRENCIA", "Próx. Acompanhamento"},
        {"USUARIO", "Usuário"},
    });
}
