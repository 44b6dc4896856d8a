/*
 * Asks for a cancellation reason and, once it is confirmed, undoes the order's card payment at the
 * checkout service before cancelling the order in the database. The confirm handler takes the
 * order from the public field pedido and passes it as text to CancelaPagamentoCartao, which reads
 * the order's payment data and decides which service calls apply. Each of those calls goes through
 * PassoCheckout, which puts the step's name before an error's text. An exception from a step
 * leaves the handler before the cancelling statement, so the order then stays as it was.
 */
#include "sales/orders/dialogs/U_DigitacaoPedidoCancelamento.h"

#include "sales/orders/dialogs/U_DigitacaoPedidoDialogos.sql.h"

#include "logistics/integracao/CieloCheckout.h"

#include "platform/ui/Layout.h"

using sql = U_DigitacaoPedidoDialogos_sql;

namespace {

// status is what the called method returned, "OK" being the value taken for success; json is what
// the method wrote to its reference parameter.
struct RespostaCheckout {
    QString json;
    QString status;
};

/// One call to the card-checkout service, on a client of its own.
RespostaCheckout ChamaCheckout(const QString& metodo, const QString& pedido)
{
    using Operacao = QString (TCieloCheckout::*)(const QString&, QString&);
    // at() throws std::out_of_range for a name that is not a key here, so a new step needs its
    // entry in this map as well as its call.
    static const std::map<QString, Operacao> operacoes{
        {"ConsultarPagamentoIDLink", &TCieloCheckout::ConsultarPagamentoIDLink},
        {"CancelarTransacao", &TCieloCheckout::CancelarTransacao},
        {"ExcluirLinkPagamento", &TCieloCheckout::ExcluirLinkPagamento},
    };
    TCieloCheckout checkout;
    RespostaCheckout resposta;
    resposta.status = (checkout.*operacoes.at(metodo))(pedido, resposta.json);
    return resposta;
}

/// Runs one step of the card undoing; its failure is reported under the step's name, and a status other than "OK"
/// is shown, since the charge or the link may still stand at the service.
RespostaCheckout PassoCheckout(const QString& metodo, const QString& rotulo, const QString& pedido)
{
    RespostaCheckout resposta;
    try {
        resposta = ChamaCheckout(metodo, pedido);
    } catch (const EAbort&) {
        // EAbort has to be caught ahead of Exception: in the handler below, a silent abort would
        // turn into a reported error.
        throw;
    } catch (const Exception& erro) {
        throw Exception(rotulo + "\r" + erro.Message());
    }
    if (resposta.status != "OK")
        Warn(resposta.status);
    return resposta;
}

} // namespace

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento() : TF_Single_Form5("Motivo Cancelamento Pedido")
{
    B_Sair.SetHint("Fechar tela");
    AddButtons({B_Confirmar});
    SetBody(Form{{"Motivo", cmbMotivo}});
    Q_Motivo.SetSQL(sql::Q_Motivo);
    Q_Pedido.SetSQL(sql::Q_Pedido);
    B_Confirmar.OnClick = {this, &TF_DigitacaoPedidoCancelamento::B_ConfirmarClick};
}

void TF_DigitacaoPedidoCancelamento::FormShow()
{
    TF_Single_Form5::FormShow();
    Q_Motivo.Reopen();
    // Zero stands for no choice and is refused by B_ConfirmarClick, so each showing starts with a
    // reason still to be picked.
    cmbMotivo.SetKeyValue(0);
}

void TF_DigitacaoPedidoCancelamento::B_ConfirmarClick()
{
    if (cmbMotivo.KeyValue().AsInteger() == 0)
        Refuse("É Necessário Informar o Motivo de Cancelamento!", cmbMotivo);
    // The cast to an integer keeps every digit of the key: 1234567 becomes "1234567", where
    // QString::number on the double itself would give "1.23457e+06".
    if (CancelaPagamentoCartao(QString::number(static_cast<qint64>(pedido))))
        ExecSQL(
            sql::CancelaPedido,
            {{"sequencial_pedido", pedido}, {"data", DataHoraServidor()}, {"sequencial_motivo", cmbMotivo.KeyValue()}});
    Close();
}

bool TF_DigitacaoPedidoCancelamento::CancelaPagamentoCartao(const QString& pedidoTexto)
{
    Q_Pedido.Reopen({{"SEQUENCIAL_PEDIDO", pedidoTexto.toDouble()}});
    // This test and the two after it return true without a call to the service, and the caller
    // goes straight on to cancelling the order.
    if (Q_Pedido["TIPO"].AsString() != "CT")
        return true;
    // A charge species without the checkout integration never gets a payment link, so there is nothing to undo.
    if (Q_Pedido["TIPO_INTEGRACAO_API"].AsInteger() != 1)
        return true;
    if (Q_Pedido["ID_LINK"].AsString().isEmpty())
        return true;

    QString numero = Q_Pedido["ORDER_NUMBER_LINK"].AsString();
    if (numero.isEmpty()) {
        const auto pagamentos = PassoCheckout("ConsultarPagamentoIDLink",
                                              "Erro cancelamento Cielo (ConsultarPagamentoIDLink) ", pedidoTexto);
        if (pagamentos.status == "OK")
            numero = TCieloCheckout::getCamposJsonString(pagamentos.json, "orderNumber");
    }
    // numero only decides whether this step runs; the call itself gets the order's key. It is
    // empty when neither the order nor the service's answer gave one.
    if (!numero.isEmpty())
        PassoCheckout("CancelarTransacao", "Erro cancelamento Cielo (CancelarTransacao) ", pedidoTexto);
    // The link is removed last, after the transaction made through it, and also when there was no
    // transaction to cancel.
    PassoCheckout("ExcluirLinkPagamento", "Erro cancelamento Cielo(ExcluirLinkPagamento) ", pedidoTexto);
    return true;
}
