// The card checkout of an order: its payment link, the payments made through it, and the capture or void of the card
// transaction. Each operation takes the order key and gives "OK" or a message; none raises.
#pragma once

#include "logistics/integracao/CheckoutConexao.h"

class TCieloCheckout {
public:
    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);

    /// The first member of that name, in any letter case, met in a walk of the object that enters only the first
    /// element of an array; empty when there is none or the text is no JSON object.
    static QString getCamposJsonString(const QString& json, const QString& value);

    /// "PAGO" or "PAID" is 2, and so on; 0 for a text that is none of them.
    static int RetornaStatusPagamento(const QString& status);

private:
    struct Operacao;
    QString Executa(const Operacao& operacao, const QString& AIdPedido, QString& AJsonRetorno);
};
