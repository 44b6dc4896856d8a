/*
 * Runs the card and credit steps over the notes that its queries return, one note at a time, with
 * the outcome in the console's log. Most steps go through `ParaCada`, which turns an exception
 * into a red line and carries on with the next note. The pre-authorisation check has its own loop
 * because its first failure must reach the caller. The withdrawal works on a single note inside a
 * transaction and also raises.
 */
#include "fiscal/edoc/IntegracoesPagamento.h"

#include "fiscal/edoc/IntegracoesPagamento.sql.h"
#include "fiscal/edoc/U_eDoc.h"

#include "logistics/integracao/CieloCheckout.h"

using sql = IntegracoesPagamento_sql;

namespace {

QString Texto(const std::exception& erro)
{
    return QString::fromUtf8(erro.what());
}

// A failed update is raised again with a prefix. `ParaCada` calls this inside its handler, so
// there the exception leaves the loop and the remaining notes are not visited.
void EmProcessamento(int id)
{
    try {
        TQuery(sql::EmProcessamento).ExecSQL({{"USUARIO", UsuarioBanco().trimmed()}, {"ID", id}});
    } catch (const std::exception& erro) {
        throw Exception("Problemas ao setar a NFe em processamento\r" + Texto(erro));
    }
}

/// Each note of the data set in turn; a note whose step raises goes back to processing when `devolve` says so, and
/// its reason is logged in red.
void ParaCada(TF_eDoc& console, TOpenQuery& notas, bool devolve, const std::function<void(TDataSet&)>& passo)
{
    for (TDataSet& nota : notas) {
        try {
            passo(nota);
        } catch (const EAbort&) {
            // An abort stops the loop without touching the note or the log.
            throw;
        } catch (const std::exception& erro) {
            if (devolve)
                EmProcessamento(nota["ID_NOTA_FISCAL"].AsInteger());
            console.exibirLog(TraduzMensagemErro(Texto(erro)), Color::Red);
        }
    }
}

// Turns a textual result into an exception, whose text `ParaCada` then logs. Anything but exactly
// "OK" is a refusal, an empty text included.
void Exige(const QString& resultado)
{
    if (resultado != "OK")
        throw Exception(resultado);
}

// The shared form of the steps that run one procedure per note. `fim` is logged only when the
// procedure returned without raising; `devolve` is handed on to `ParaCada`.
void SupplierPay(TF_eDoc& console, int filtrarAutorizada, bool devolve, const SqlText& procedimento,
                 const QString& inicio, const QString& fim)
{
    auto notas = CriaQuery(sql::Q_SupplierPayClientes, {{"FILTRAR_AUTORIZADA", filtrarAutorizada}});
    ParaCada(console, notas, devolve, [&](TDataSet& nota) {
        console.exibirLog(inicio + nota["DOCUMENTO"].AsString());
        TQuery(procedimento).ExecSQL({{"ID", nota["ID_NOTA_FISCAL"]}});
        console.exibirLog(fim, Color::Green);
    });
}

} // namespace

void validarVendasCartao(TF_eDoc& console)
{
    auto vendas = CriaQuery(sql::Q_VendasCartao);
    if (vendas.IsEmpty())
        return;
    // One checkout object serves all the sales, and none is created when there are no sales.
    TCieloCheckout checkout;
    ParaCada(console, vendas, true, [&](TDataSet& venda) {
        const QString pedido = venda["SEQUENCIAL_PEDIDO"].AsString();
        const int id = venda["ID_NOTA_FISCAL"].AsInteger();
        console.exibirLog("Integração Vendas Cartão - Consultando Pagamento ..." + venda["DOCUMENTO"].AsString());
        QString retorno;
        // Only the result decides; `retorno` is not read afterwards.
        Exige(checkout.ConsultarPagamentoCheckoutOrderNumber(pedido, retorno));
        auto historico =
            CriaQuery(sql::Q_HistoricoTransacaoCartao, {{"SEQUENCIAL_PEDIDO", venda["SEQUENCIAL_PEDIDO"]}});
        // Without a row the authorisation holds until the zero date, long past.
        if (historico.IsEmpty() || DataHoraServidor() > historico["VIGENCIA_AUTORIZACAO"].AsDateTime()) {
            // The refusals of this chain return normally, so `ParaCada` sees no failure and each
            // branch has to put the note back itself. Only the first reason that applies is
            // logged: expiry, then status, then amount.
            EmProcessamento(id);
            console.exibirLog("A Pré Autorização do Cartão de Crédito do Pedido " + pedido + " expirou!", Color::Red);
        } else if (const int status = historico["STATUS"].AsInteger(); status != 2 && status != 7) {
            // Statuses 2 and 7 alone go on to the amount check; a status of 1 stops here even if
            // the amount would fit.
            EmProcessamento(id);
            console.exibirLog("A Pré Autorização do Cartão de Crédito do Pedido " + pedido + " está com status (" +
                                  historico["DESCRICAO_STATUS"].AsString() + ")",
                              Color::Red);
        } else if (venda["VALOR_TOTAL"].AsCurrency() > historico["VALOR"].AsCurrency()) {
            // The authorised amount is a ceiling: with 1,000.00 authorised, a note of 1,000.00
            // passes and one of 1,000.01 is refused.
            EmProcessamento(id);
            console.exibirLog("O Valor da Nota Fiscal (" + FormatFloat("#,##0.00", venda["VALOR_TOTAL"].AsCurrency()) +
                                  ") ultrapassa o valor Pré Autorizado no Cartão de Crédito (" +
                                  FormatFloat("#,##0.00", historico["VALOR"].AsCurrency()) + ")",
                              Color::Red);
        }
    });
}

void capturarVendasCartao(TF_eDoc& console)
{
    auto vendas = CriaQuery(sql::Q_VendasCartao);
    if (vendas.IsEmpty())
        return;
    TCieloCheckout checkout;
    ParaCada(console, vendas, true, [&](TDataSet& venda) {
        console.exibirLog("Integração Vendas Cartão - Atualizando valor da transação ..." +
                          venda["DOCUMENTO"].AsString());
        QString retorno;
        // A refused capture puts only its own note back to processing, and the next sale is still
        // tried.
        Exige(checkout.CapturarTransacao(venda["SEQUENCIAL_PEDIDO"].AsString(), retorno));
        console.exibirLog("Integração Vendas Cartão - Transação OK", Color::Green);
    });
}

// `ParaCada` would log a refusal and go on, so the loop is written out: the notes after the
// refused one are not validated.
void validarPreAutorizacaoSupplierPay(TF_eDoc& console)
{
    auto notas = CriaQuery(sql::Q_SupplierPayClientes, {{"FILTRAR_AUTORIZADA", 0}});
    for (TDataSet& nota : notas) {
        console.exibirLog("Supplier Pay - Validando Pré-Autorizações..." + nota["DOCUMENTO"].AsString());
        try {
            TQuery(sql::RevalidarPreAutorizacao).ExecSQL({{"ID", nota["ID_NOTA_FISCAL"]}});
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            throw Exception(TraduzMensagemErro(Texto(erro)));
        }
        console.exibirLog({}, Color::Green);
        console.exibirLog("Supplier Pay - Pré-Autorizações - Ok", Color::Green);
    }
}

void enviarFaturamentoSupplierPay(TF_eDoc& console)
{
    SupplierPay(console, 1, true, sql::EnviarFaturamento, "Supplier Pay - Enviando Faturamento ...",
                "Supplier Pay - Faturamento OK");
}

// With `devolve` false, a failed request is only logged and this code does not put the note back
// to processing.
void solicitarBoletosSupplierPay(TF_eDoc& console)
{
    SupplierPay(console, 1, false, sql::SolicitarBoletos, "Supplier Pay - Solicitando Boletos ...",
                "Supplier Pay - Boletos Ok");
}

void cancelarFaturamentoSupplierPay(TF_eDoc& console, int id)
{
    if (CriaQuery(sql::Q_SupplierNotaCancelamento, {{"ID_NOTA_FISCAL", id}}).IsEmpty())
        return;
    console.exibirLog("Supplier Pay - Solicitando Cancelamento ...");
    TDatabase& banco = DefaultDatabase();
    try {
        banco.StartTransaction();
        TQuery(sql::CancelarFaturamento).ExecSQL({{"ID", id}});
        banco.Commit();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The rollback must come before the status update, which would otherwise belong to the
        // failed transaction and be undone with it. The test covers a failure in which no
        // transaction is open, such as one while starting it.
        if (banco.InTransaction())
            banco.Rollback();
        // If this update fails too, its own exception leaves instead of the one below.
        EmProcessamento(id);
        throw Exception(TraduzMensagemErro(Texto(erro)));
    }
    console.exibirLog("Supplier Pay - Cancelamento Ok", Color::Green);
}
