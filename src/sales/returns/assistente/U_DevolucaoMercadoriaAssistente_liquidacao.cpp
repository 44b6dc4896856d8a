// The steps that settle a return: instructions and titles on the order's receivables and payables, the replacement
// order and the goods already shipped.
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/receivables/instrucoes/U_Instrucao_Titulo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "fiscal/expedidos/U_ExportacaoProdutosExpedidos.h"
#include "sales/returns/assistente/manual/U_DevolucaoExportacaoProdutosManual.h"
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

namespace {

/// The instruction that the company proposes for a return of this kind, from its collection parameters; Null for a
/// kind that has none.
Variant InstrucaoProposta(const TF_DevolucaoMercadoria& devolucao)
{
    // The parameters belong to the company of the return, not to the company the user is working
    // in.
    const auto parametros = CriaQuery(U_DevolucaoMercadoriaAssistente_sql::ParametrosCobranca,
                                      {{"CODIGO_EMPRESA", devolucao.Devolucao("CODIGO_EMPRESA")}});
    const int tipo = devolucao.Tipo();
    // Has to come before the next test, which also takes type 0. A type 0 return with QuebraPeso
    // gets CLASSIFICACAO_SEM_ENVIO here; without it, the same type falls through and gets the
    // instruction for a whole or a partial return.
    if (tipo == 6 || (tipo == 0 && devolucao.QuebraPeso()))
        return parametros["CLASSIFICACAO_SEM_ENVIO"].Value();
    if (tipo == 0 || tipo == 1)
        return parametros[devolucao.Integral() ? "CODIGO_INSTRUCAO_INTEGRAL" : "CODIGO_INSTRUCAO_PARCIAL"].Value();
    if (tipo == 3 || tipo == 4)
        return parametros["CODIGO_BONIFICACAO"].Value();
    if (tipo == 8)
        return parametros["DEVOLUCAO_OUTRA_VENDA_S_ENVIO"].Value();
    // Types 2, 5 and 7, for example, end here. Instrucao tests for Null and then proposes nothing.
    return {};
}

} // namespace

// Lets the user give the collection instruction for this return in F_Instrucao_Titulo. The method
// first decides whose titles are listed, then hands the return's figures over in retorno, fills in
// the proposed instruction and waits for the modal form to close.
void TF_DevolucaoMercadoriaAssistente::Instrucao()
{
    // Nothing in this method enables the button again, even when the form is closed without an
    // instruction.
    SpeedButton37.SetEnabled(false);
    // As when the instruction form reports an error, the finishing buttons follow the step.
    const Finally botoes([this] {
        // Runs when botoes leaves its scope, by a normal end or by an exception. As botoes is
        // declared before instrucao and fora, it is destroyed after them, so the buttons change
        // once the form has been let go.
        SpeedButton35.SetEnabled(false);
        SpeedButton5.SetEnabled(false);
        for (TCustomButton* conclui : {&SpeedButton34, &SpeedButton3, &SpeedButton8})
            conclui->SetEnabled(true);
    });
    TF_DevolucaoMercadoria& devolucao = Devolucao();
    // The abatement order's titles, or those of the returned order, or of the distribution order that holds it.
    Variant titulos = PedidoDevolvido();
    // This test wins over the grouping: with type "O" the abatement order is used even when the
    // returned order is marked as grouped.
    if (tipo_devolucao == "O")
        titulos = sequencial_pedido_abatimento;
    else if (devolucao.Devolucao("PEDIDO_AGRUPADO").AsInteger() == 1) {
        // For a grouped order the query looks for the order that holds it. When it finds none,
        // titulos keeps the returned order set above.
        Q_PedidoAgrupado.Reopen({{"SEQUENCIAL_PEDIDO", PedidoDevolvido()}});
        if (!Q_PedidoAgrupado.IsEmpty())
            titulos = Q_PedidoAgrupado["SEQUENCIAL_PEDIDO"].Value();
    }

    const auto instrucao = F_Instrucao_Titulo.Scoped();
    instrucao->devolucao = true;
    // Puts the flag back on every way out, so a later ordinary use of the same form does not start
    // as a return. It is declared after instrucao and therefore runs while the form is still held.
    const Finally fora([&] { instrucao->devolucao = false; });
    // The form gets the return's data as one record. agrupamento is the raw flag of the return, so
    // it can be 1 while pedido is still the returned order, when no holding order was found;
    // escolha is 1 for a whole return and 0 for a partial one.
    instrucao->retorno = {.composicao = tipo_devolucao,
                          .agrupamento = static_cast<int>(devolucao.Devolucao("PEDIDO_AGRUPADO").AsInteger()),
                          .tipo = Tipo(),
                          .escolha = devolucao.Integral() ? 1 : 0,
                          .classificacao = devolucao.QuebraPeso(),
                          .pedido = titulos.AsInteger(),
                          .idDevolucao = devolucao.ID_DEVOLUCAO_PEDIDO.AsInteger(),
                          .totalDesconto = devolucao.TOTAL_DESCONTO,
                          .totalDesconto2 = devolucao.TOTAL_DESCONTO_2,
                          .totalValorIcmsSt = devolucao.TOTAL_VALOR_ICMS_ST,
                          .totalGeral = devolucao.TOTAL_GERAL,
                          .descontoSobrepreco = devolucao.DESCONTO_SOBREPRECO};
    // The text is replaced before the reopening, because the added condition brings in the order's
    // key that is bound in the next statement.
    instrucao->Q_Titulo.SetSQL(QString(U_Instrucao_Titulo_sql::Q_Titulo) + sql::TitulosDoPedido);
    instrucao->Q_Titulo.Reopen({{"SEQUENCIAL_PEDIDO", titulos}, {"codigo_empresa", 0}, {"codigo_empresa_local", 0}});
    // The list has just been opened for one order, and these controls stay off so that the user
    // works on that list.
    for (TControl* fechado : std::initializer_list<TControl*>{&instrucao->ComboBox1, &instrucao->ComboBox2,
                                                              &instrucao->CheckBox1, &instrucao->DBLookupComboBox1,
                                                              &instrucao->B_Pesquisa, &instrucao->b_seleciona})
        fechado->SetEnabled(false);
    // A company parameter left Null is treated like a kind without an instruction: the edit and
    // its description stay as the form has them.
    const Variant codigo = InstrucaoProposta(devolucao);
    if (!codigo.IsNull()) {
        instrucao->Edit_Instrucao.SetText(codigo.AsString());
        instrucao->Lb_Instrucao.SetCaption(
            BuscaCampo("TALVO_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA", codigo).AsString());
    }
    // Blocks until the form is closed, so the devolucao flag and retorno hold for the whole
    // dialog; the two Finally blocks run afterwards.
    instrucao->ShowModal();
}

// Creates a payable title for the total of the return and links it to the return. The outcome is
// left in gerou_titulo: 0 when no title was saved, otherwise its key. TituloPagarDoDesconto reads
// that value right after the call.
void TF_DevolucaoMercadoriaAssistente::TituloPagar()
{
    // Cleared first, so that an early return or an exception does not leave the key of a previous
    // title behind.
    gerou_titulo = 0;
    TF_DevolucaoMercadoria& devolucao = Devolucao();
    const auto titulos = F_Titulo_Pagar.Scoped();
    titulos->Q_Empresa.Reopen();
    titulos->Q_TituloPagar.Close();
    // Q_Empresa has to be open by now, as its current row supplies EMPRESA.
    titulos->Q_TituloPagar.SetParams({{"EMPRESA", titulos->Q_Empresa["CODIGO_EMPRESA"].Value()}, {"CHAVE", 0}});
    titulos->Q_TituloPagar.Open();
    // These fields pass the company, the supplier and the total of the return to the form. They
    // are set ahead of the Insert below, so they are in place when the new row is made and edited.
    titulos->utiliza_devolucao = 1;
    titulos->v_EmpresaDevolucao = devolucao.Devolucao("CODIGO_EMPRESA").AsFloat();
    titulos->v_ClienteDevolucao = devolucao.Devolucao("CODIGO_FORNECEDOR").AsFloat();
    titulos->v_ValorDevolucao = devolucao.TOTAL_GERAL;
    TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
    detalhe.AtivaOuDesativa = true;
    detalhe.b_parcela.SetEnabled(false);
    titulos->Q_TituloPagar.Insert();
    // The key that the new row took: the list's current row after the editor closes may be another title, when this
    // one was not saved.
    const Variant chave = titulos->Q_TituloPagar["SEQUENCIAL_TITULO_PAGAR"].Value();
    detalhe.MainTable = titulos->Q_TituloPagar;
    detalhe.ShowModal();
    // The database is asked whether the row exists, so the result does not depend on how the
    // editor was closed. If the user gave up, nothing is linked and gerou_titulo stays 0.
    if (!Existe(sql::TituloPagarGravado, {{"CHAVE", chave}}))
        return;
    gerou_titulo = chave.AsFloat();
    ExecSQL(sql::VinculaTituloPagar,
            {{"ID_DEVOLUCAO_PEDIDO", devolucao.ID_DEVOLUCAO_PEDIDO}, {"SEQUENCIAL_TITULO_PAGAR", chave}});
}

// Wraps TituloPagar for the page of the discount and sets the buttons by its result. With a title
// of key 5012, criou is true and the three buttons in the loop go off; with 0 they are on again,
// so the user can take another way.
void TF_DevolucaoMercadoriaAssistente::TituloPagarDoDesconto()
{
    SpeedButton33.SetEnabled(false);
    TituloPagar();
    const bool criou = gerou_titulo != 0;
    for (TCustomButton* botao : {&SpeedButton35, &SpeedButton25, &B_GerarPedido})
        botao->SetEnabled(!criou);
    // Enabled in both cases: going without the title does not hold the user on this page.
    SpeedButton34.SetEnabled(true);
}

// Opens the list of receivable titles and starts a new one by pressing the list's own B_Novo, so
// the title is made in the same way as from that list.
void TF_DevolucaoMercadoriaAssistente::TituloReceber()
{
    const auto titulos = F_Titulo_Receber_Novo.Scoped();
    titulos->Q_Empresa.Reopen();
    titulos->Q_Titulo_Receber.Close();
    titulos->Q_Titulo_Receber.SetParams({{"EMPRESA", titulos->Q_Empresa["CODIGO_EMPRESA"].Value()},
                                         {"CHAVE", 0},
                                         {"ABERTO", "S"},
                                         {"LIQUIDADO", "S"},
                                         {"VENCIDO", "S"}});
    titulos->Q_Titulo_Receber.Open();
    // The assistant and the detail form each have a flag of this name. Both are set before the
    // click, because that click starts the new title.
    titulo_devolucao = true;
    F_Titulo_Receber_Novo_Detalhe->titulo_devolucao = true;
    titulos->B_Novo.Click();
    // Reached when the click returns normally. After an exception the button stays as it was,
    // unlike in Instrucao and GeraPedido, where a Finally block sets the buttons.
    SpeedButton18.SetEnabled(true);
}

// Makes the replacement order. Q_Pedido is first opened on the returned order and then given to
// the entry form, whose insert fires Q_PedidoAfterInsert; that handler puts the new key in pedido,
// which is the key looked up at the end.
void TF_DevolucaoMercadoriaAssistente::GeraPedido()
{
    const Finally botoes([this] {
        SpeedButton16.SetEnabled(false);
        SpeedButton15.SetEnabled(true);
    });
    Q_Pedido.Close();
    Q_Pedido.Reopen({{"SEQUENCIAL_PEDIDO", PedidoDevolvido()}});
    // Empties list 0 before the entry. Q_PedidoBeforePost writes the key of the new order there,
    // and an order from an earlier run must not remain beside it.
    LimpaClausulaIn(0);
    F_DevolucaoDigitacaoPedido.Scoped()->NovoRegistro(Q_Pedido);
    // A return has one replacement order: once it is saved, a second press would make a second one. An order left
    // unsaved, or deleted on leaving, can still be made again.
    if (!BuscaCampo("TALVO_VEN.PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", pedido).IsNull())
        b_Pedido.SetEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::ExportaProdutosExpedidos()
{
    const qint64 origem = PedidoDevolvido().AsInteger();
    // The key set by Q_PedidoAfterInsert, turned into a whole number for the question and for the
    // edit, so the replacement order has to be made before this step.
    const qint64 destino = qint64(pedido);
    // A whole return of type 1 moves everything after one question. Any other return, such as a
    // partial one of type 1, opens the form and leaves the choice to the user.
    if (Tipo() == 1 && Devolucao().Integral()) {
        if (!Confirm("Deseja exportar todas as caixas do pedido origem (" + QString::number(origem) +
                     ") para o pedido destino (" + QString::number(destino) + ") gerado?"))
            return;
        const auto exportacao = F_ExportacaoProdutosExpedidos.Scoped();
        exportacao->executandoDevolucao = true;
        exportacao->nedtPedOrigem.SetValue(origem);
        // The user never enters or leaves these edits on this path, so their exit handlers are
        // called by hand, the origin before the destination and both before the transfer is
        // started.
        exportacao->nedtPedOrigem.OnExit();
        exportacao->nedtPedDestino.SetValue(destino);
        exportacao->nedtPedDestino.OnExit();
        // The form is shown and hidden at once instead of waiting for the user; the click below
        // then starts the transfer of everything.
        exportacao->Show();
        exportacao->Hide();
        exportacao->btnOrigemDestinoTodos.Click();
        return;
    }
    const auto exportacao = F_ExportacaoProdutosExpedidos.Scoped();
    exportacao->executandoDevolucao = true;
    exportacao->nedtPedOrigem.SetValue(origem);
    exportacao->nedtPedDestino.SetValue(destino);
    exportacao->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::ExportaProdutosManual()
{
    // No order is passed along: the form looks up its first order by its own query in FormShow.
    F_DevolucaoExportacaoProdutosManual.Scoped()->ShowModal();
}
