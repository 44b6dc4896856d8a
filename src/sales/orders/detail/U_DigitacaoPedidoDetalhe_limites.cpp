// The customer's credit, and the limits that an order may not go beyond.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_limites.sql.h"

#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "sales/orders/detail/Limites.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_limites_sql;

namespace {

const QString Advertencia = ".:: Advertência ::.";
const QString Atencao = ".:: Atenção ::.";

// Orders charged under "CT" skip the credit check and the limit per order. UltrapassouLimiteDia
// does not ask, so the limit per day holds for them too.
bool Cartao(const TDataSet& pedido)
{
    return pedido["TIPO_ESPECIE_COBRANCA"].AsString() == "CT";
}

} // namespace

// The customer's own limit wins over the network's, even when it is the higher one: 5000 and 3000
// give 5000. With 0 and 3000 the network's 3000 applies. A negative customer limit gives 0 and
// does not fall back to the network.
double LimiteDoPedido(double limiteCliente, double limiteRede)
{
    if (limiteCliente > 0)
        return limiteCliente;
    if (limiteCliente == 0 && limiteRede > 0)
        return limiteRede;
    return 0;
}

// A limit of 0 means that there is none, so nothing exceeds it. Reaching the limit is allowed:
// against 1000, a sum of 1000 passes and 1000.01 does not.
bool UltrapassaLimite(double limite, double acumulado)
{
    return limite > 0 && acumulado > limite;
}

void TF_DigitacaoPedidoDetalhe::LigaLimites()
{
    Q_Credito_Cliente.SetSQL(sql::Q_CreditoCliente);
    // Hooked to the opening of the query, so that colours, logo and buttons follow whichever
    // customer's credit was read last.
    Q_Credito_Cliente.AfterOpen = [this] { Q_Credito_ClienteAfterOpen(); };
    btnAtualizaLimiteCredito.OnClick = [this] { btnAtualizaLimiteCreditoClick(); };
    B_SolicitaCredito.OnClick = [this] { B_SolicitaCreditoClick(); };
}

// Only the value 1 selects the RPL statement; any other setting uses the plain one.
QString TF_DigitacaoPedidoDetalhe::SqlCreditoCliente() const
{
    return vUtilizaLimiteCreditoRpl == 1 ? sql::Q_CreditoClienteRPL : sql::Q_CreditoCliente;
}

double TF_DigitacaoPedidoDetalhe::LimitePedido() const
{
    try {
        return LimiteDoPedido(Q_Credito_Cliente["VALOR_LIMITE_PEDIDO"].AsFloat(),
                              Q_Credito_Cliente["VALOR_LIMITE_PEDIDO_REDE"].AsFloat());
    } catch (const Exception&) {
        // A limit that cannot be read is no limit.
        return 0;
    }
}

// Tells whether the amount being added goes beyond the available credit. With atualizaItem it also
// records that credit in the current line, so it is not a pure test: the line dataset may be left
// in edit state.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(bool atualizaItem, double valorPendente)
{
    if (Cartao(MainTable))
        return false;
    // With vUtilizaLimiteCreditoRpl at 0 the situation is refreshed on every check, even if the
    // query is open. With another value, an open query is used as it stands.
    if (!Q_Credito_Cliente.Active() || vUtilizaLimiteCreditoRpl == 0)
        AtualizaSituacaoCliente();

    const double disponivel = Q_Credito_Cliente["VALOR_DISPONIVEL"].AsFloat();
    if (atualizaItem) {
        // A field can be written only in edit or insert state; a line already being edited must
        // not be put into edit again.
        if (!Q_Item_Pedido.Editing())
            Q_Item_Pedido.Edit();
        Q_Item_Pedido["LIMITE_CREDITO_CLIENTE"] = disponivel;
    }
    // The category is reopened just before its blocking flag is read. The check refuses only if
    // both the category and the customer block by limit: with 500 available, adding 500 passes and
    // adding 500.01 is refused.
    ReabreCategoria();
    // The order's stored value is already among the pending orders: only what is being added counts.
    return Q_Categoria["BLOQUEIO_POR_LIMITE"].AsInteger() == 1 &&
           Q_Credito_Cliente["BLOQUEIO_LIMITE_CLIENTE"].AsInteger() == 1 && valorPendente > disponivel;
}

// Unlike the credit check, this one adds the order's stored total to the pending amount. With a
// limit of 1000, a total of 900 and 150 being added, 1050 exceeds it.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double valorPendente)
{
    if (Cartao(MainTable))
        return false;
    if (!Q_Credito_Cliente.Active())
        AtualizaSituacaoCliente();
    return UltrapassaLimite(LimitePedido(), MainTable["VALOR_TOTAL"].AsFloat() + valorPendente);
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente)
{
    if (!Q_Credito_Cliente.Active())
        AtualizaSituacaoCliente();
    // The day's sum comes from the database, for the customer and the issue date without its time.
    // The order's own total and the pending amount are added afterwards: 600 from the query, 300
    // stored and 200 pending make 1100.
    const double dia =
        SelectValue(sql::Q_Pedidos_Dia, {{"P_CODIGO_CLIENTE", Q_Cliente["CODIGO_CLIENTE"]},
                                         {"P_SEQUENCIAL_PEDIDO", MainTable["SEQUENCIAL_PEDIDO"]},
                                         {"P_DATA_EMISSAO", MainTable["DATA_EMISSAO"].AsDateTime().DateOnly()},
                                         {"LIMITE_REDE", Q_Credito_Cliente["VALOR_LIMITE_PEDIDO_REDE"]}})
            .AsFloat();
    return UltrapassaLimite(LimitePedido(), dia + MainTable["VALOR_TOTAL"].AsFloat() + valorPendente);
}

// The hint to ask for more credit appears only when the button can really be used. Its state is
// set when the credit query opens, so the text should be built after the credit has been read, as
// ExigeLimitesCliente does.
QString TF_DigitacaoPedidoDetalhe::AvisoLimiteCredito() const
{
    const QString aviso = "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !";
    if (!B_SolicitaCredito.Visible() || !B_SolicitaCredito.Enabled())
        return aviso;
    return aviso + "\nPara um limite maior, use \"Solicitar Crédito\".";
}

// Checks the credit first, then one limit on the amount: per day when the customer's type is "D",
// per order for any other type. The first limit broken shows its message and aborts, so the user
// sees one warning at a time.
void TF_DigitacaoPedidoDetalhe::ExigeLimitesCliente(double valorPendente)
{
    auto recusa = [](const QString& texto) {
        MessageDlg(texto, Msg::Warning, Answers::Ok, Advertencia);
        Abort();
    };
    if (UltrapassouLimiteCredito(true, valorPendente))
        recusa(AvisoLimiteCredito());
    if (Q_Cliente["TIPO_LIMITE_PEDIDO"].AsString() != "D") {
        if (UltrapassouLimitePedido(valorPendente))
            recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    } else if (UltrapassouLimiteDia(valorPendente)) {
        recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    }
}

void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen()
{
    for (const char* campo :
         {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL", "VALOR_CREDITO_TOTAL",
          "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG",
          "VALOR_DEBITO_PEDIDOS_PENDENTES", "VALOR_DEBITO_PED_EXIBICAO"})
        Q_Credito_Cliente[campo].DisplayFormat = "#,###,###,##0.00";

    // Red marks data not yet brought up to date. The balance is red at exactly 0 as well, since
    // nothing is left to spend.
    const bool atualizado = Q_Credito_Cliente["SITUACAO_ATUALIZACAO"].AsInteger() != 0;
    dbObsAtualizacaoLimiteCredito.SetFontColor(atualizado ? Color::Black : Color::Red);
    const Color saldo = Q_Credito_Cliente["VALOR_DISPONIVEL"].AsFloat() <= 0 ? Color::Red : Color::Navy;
    dbSaldoC.SetFontColor(saldo);
    dbSaldoR.SetFontColor(saldo);

    // A customer analysed by an outside service shows its logo, and its credit is asked for there.
    if (Q_Credito_Cliente["FORMA_ANALISE_CREDITO"].AsInteger() == 2) {
        pnlLogoAnaliseCredito.SetVisible(true);
        dbObsAtualizacaoLimiteCredito.SetVisible(false);
        btnAtualizaLimiteCredito.SetVisible(false);
        B_SolicitaCredito.SetVisible(false);
        const auto logo =
            CriaQuery(sql::Q_LogoAnaliseCredito, {{"CODIGO_CLIENTE", Q_Credito_Cliente["CODIGO_CLIENTE"]}});
        imgFoto.SetPicture(logo["SUPPLIER_LOGOTIPO"].AsBytes());
        return;
    }
    // Undoes what an earlier customer may have left behind, since the same controls serve
    // whichever customer is opened next.
    pnlLogoAnaliseCredito.SetVisible(false);
    imgFoto.SetPicture({});
    if (vUtilizaLimiteCreditoRpl == 1) {
        dbObsAtualizacaoLimiteCredito.SetVisible(true);
        btnAtualizaLimiteCredito.SetVisible(true);
    }
    // Two separate answers: the credit analysis control decides whether the button is seen, and
    // the right to ask for credit whether it can be pressed. They are read for the current
    // company, not for the order's CODIGO_EMPRESA.
    const auto direitos = CriaQuery(sql::Q_ValidaBotaoSolicitaCredito, {{"CODIGO_EMPRESA", EmpresaAtual()}});
    B_SolicitaCredito.SetVisible(direitos["ATIVAR_CONTROLE_ANALI_CREDITO"].AsInteger() == 1);
    B_SolicitaCredito.SetEnabled(direitos["SOLICITAR_CREDITO"].AsInteger() == 1);
}

void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick()
{
    if (MessageDlg("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?",
                   Msg::Warning, Answers::YesNo, Atencao) != Answer::Yes)
        return;
    if (MainTable["CODIGO_CLIENTE"].AsString().trimmed().isEmpty()) {
        MessageDlg("É necessário informar o cliente para poder atualizar a Situação !!", Msg::Warning, Answers::Ok,
                   Advertencia);
        // DBEdit4 may be locked at this moment, and a locked control cannot take the focus, so the
        // surrounding panel takes it instead.
        if (DBEdit4.CanFocus())
            DBEdit4.SetFocus();
        else
            Panel_AgenteCliente.SetFocus();
        return;
    }
    // The question is asked only if an update has already run. Yes clears the flag before the call
    // below; No leaves it set, and AtualizaSituacaoCliente is called in both cases.
    if (vExecutouAtualizacaoLimiteCredCliente &&
        MessageDlg("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados "
                   "novamente?",
                   Msg::Warning, Answers::YesNo, Atencao) == Answer::Yes)
        vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaSituacaoCliente();
}

void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick()
{
    if (MainTable["CODIGO_ENTIDADE_CLIENTE"].IsNull()) {
        MessageDlg("É Necessário Selecionar um Cliente Para Solicitar Crédito", Msg::Information);
        DBEdit4.SetFocus();
        return;
    }
    // The list is held in a named variable so that it lasts until the method ends, while the
    // detail form is being filled with the customer.
    const auto lista = F_Solicita_Alteracao_Limite_Credito.Scoped();
    F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente("PD", MainTable["CODIGO_CLIENTE"]);
}
