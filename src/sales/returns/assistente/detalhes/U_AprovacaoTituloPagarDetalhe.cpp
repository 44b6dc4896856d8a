/*
 * Shows what lies behind a receivable title and leads on to the title and to its order. The opener
 * sets the title, and for a replacement order also titulo_historico and sequencial_pedido, before
 * the form is shown. FormShow then opens the queries from the title towards the order. Both
 * buttons open other forms on the record, the title with its controls locked.
 */
#include "sales/returns/assistente/detalhes/U_AprovacaoTituloPagarDetalhe.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe() : TF_Consult_Form("Detalhes da Devolução")
{
    Arrange();
    // The form reuses two buttons of its base class for its own purposes, with new captions and
    // handlers, and hides the search, as it is always opened on a given title.
    B_Localiza.SetVisible(false);
    b_detalhe.SetCaption("&Título Receber");
    b_imprime.SetCaption("&Pedido");
    b_detalhe.OnClick = {this, &TF_AprovacaoTituloPagarDetalhe::b_detalheClick};
    b_imprime.OnClick = {this, &TF_AprovacaoTituloPagarDetalhe::b_imprimeClick};
}

void TF_AprovacaoTituloPagarDetalhe::FormShow()
{
    TF_Consult_Form::FormShow();
    // Has to be opened first: the instructions, and usually the order as well, are found from its
    // current row.
    Q_Detalhes.Reopen({{"sequencial_titulo_receber", sequencial_titulo_receber}});
    Q_Instrucao.Reopen({{"SEQUENCIAL_TITULO_RECEBER", Q_Detalhes["SEQUENCIAL_TITULO_RECEBER"].Value()}});
    // A replacement order brings its own key, while a title leads to the order in its row. Both
    // commission queries use the same choice.
    const Variant pedido = titulo_historico ? sequencial_pedido : Q_Detalhes["SEQUENCIAL_PEDIDO"].Value();
    Q_Comissao.Reopen({{"sequencial_pedido", pedido}});
    Q_ContaCorrente.Reopen({{"sequencial_pedido", pedido}});
    for (const char* campo : {"Qtd Devolvida", "Desconto", "Desc. Comissão"})
        Q_Comissao[campo].DisplayFormat = "##,###,##0.00";
    for (const char* campo :
         {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"})
        Q_ContaCorrente[campo].DisplayFormat = "##,###,##0.00";
    PageControl1.SetActivePage(TabInstrucoes);
    // Follows the test in b_imprimeClick, which does nothing when the opener was the replacement
    // order itself.
    b_imprime.SetEnabled(!titulo_historico);
}

namespace {

/// Opens the receivable titles on that one title and shows it only to be looked at: its editor may be left, and
/// nothing else.
void VisualizarTituloReceber(const Variant& empresa, const Variant& titulo)
{
    const auto titulos = F_Titulo_Receber_Novo.Scoped();
    titulos->Q_Titulo_Receber.Close();
    // CHAVE narrows the list to the one title, and the three "S" values keep it in whether it is
    // open, settled or overdue.
    titulos->Q_Titulo_Receber.SetParams(
        {{"EMPRESA", empresa}, {"CHAVE", titulo}, {"ABERTO", "S"}, {"LIQUIDADO", "S"}, {"VENCIDO", "S"}});
    titulos->Q_Titulo_Receber.Open();
    TF_Titulo_Receber_Novo_Detalhe& detalhe = *F_Titulo_Receber_Novo_Detalhe;
    // Everything is disabled first and the exit button enabled after it; the other way round the
    // user could not leave the editor.
    HabilitaControles(detalhe, false);
    detalhe.B_Sair.SetEnabled(true);
    detalhe.Novo1.SetVisible(false);
    detalhe.Grava1.SetVisible(false);
    detalhe.b_parcela.SetVisible(false);
    detalhe.R_Origem.SetReadOnly(true);
    // Opens the editor through the list's own button. It comes last because the editor has to be
    // locked before the user sees it.
    titulos->B_Altera.Click();
}

} // namespace

void TF_AprovacaoTituloPagarDetalhe::b_detalheClick()
{
    // From a title's approval the title is of its own company; from a replacement order, of the current one.
    const Variant empresa = titulo_historico ? Variant(EmpresaAtual())
                                             : BuscaCampo("TALVO_FIN.TITULO_RECEBER", "CODIGO_EMPRESA",
                                                          "SEQUENCIAL_TITULO_RECEBER", sequencial_titulo_receber);
    VisualizarTituloReceber(empresa, sequencial_titulo_receber);
}

void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick()
{
    if (titulo_historico)
        return;
    // The assistant itself is not shown; its Q_Pedido is reopened on the title's order and lent to
    // the entry form for viewing. It is declared before tela and so released after it, which keeps
    // the query alive while the entry form may use it.
    const auto assistente = F_DevolucaoMercadoriaAssistente.Scoped();
    const auto tela = F_DevolucaoDigitacaoPedido.Scoped();
    assistente->Q_Pedido.Close();
    assistente->Q_Pedido.Reopen({{"SEQUENCIAL_PEDIDO", Q_Detalhes["SEQUENCIAL_PEDIDO"].Value()}});
    tela->Consulta(assistente->Q_Pedido);
}
