/*
 * Carries out the card-checkout operations of one order: builds the request from the order's row,
 * sends it on a session of its own and writes what the reply says back to the order. Each public
 * operation fills an `Operacao` and hands it to `Executa`, which reads the order, runs `confere`,
 * renews the token, sends, and picks the recorder by `Tratamento`. The helpers refuse by raising;
 * `Executa` turns the exception into the returned message, and lets `EAbort` through. The
 * recorders read and check the reply before their single write, so a refused reply leaves the
 * order as it was.
 */
#include "logistics/integracao/CieloCheckout.h"

#include "frame/RetornoManager.h"
#include "logistics/integracao/CieloCheckout.sql.h"
#include "logistics/integracao/Integracao.sql.h"
#include "logistics/integracao/MonitoramentoViagens.h"
#include "platform/core/Text.h"

#include <cmath>

using sql = CieloCheckout_sql;

namespace {

const QString RetornoVazio = "Retorno da API vazio. Por favor verifique.";

// Names the recorder that takes the reply. The four operations on the link itself share `Link`,
// and are told apart there by `tipo`.
enum class Tratamento { Link, PagamentosLink, Pagamento, Captura, Estorno };

/// The order as the checkout sees it, on the checkout's own session.
struct Pedido {
    // Held by reference, so the connection must outlive the order; `Executa` declares it first for
    // that.
    TBrantovaCheckoutConn& conexao;
    // Read once, before the request. The recorders still see the values the order had then, not
    // those they write.
    TOpenQuery linha;

    const TField& operator[](const QString& campo) const { return linha[campo]; }
    Variant Chave() const { return linha["SEQUENCIAL_PEDIDO"]; }
};

/// Cents in digits, as the order query gives them.
double Reais(const QString& centavos)
{
    // "12345" gives 123.45; a text that is no number gives 0 and does not raise.
    return StrToFloatDef(centavos, 0) / 100;
}

TDateTime Iso(const Json& texto)
{
    // An unreadable date raises, so a recorder stops before its write instead of storing a made-up
    // moment.
    const auto data = TryIsoToDateTime(texto.AsString());
    if (!data)
        Raise("Data inválida no retorno da API: " + texto.AsString());
    return *data;
}

/// The moment of a payment, which lies between the day the order was placed and now: a reply that says otherwise
/// speaks of no payment of this order.
TDateTime MomentoDoPagamento(const Json& texto, const Pedido& pedido)
{
    // Dates count in days, so 5.0 / (24 * 60) is five minutes: at 10:00 a payment dated 10:05
    // still passes and one dated 10:06 is refused. The lower bound drops the hours, so a payment
    // at 08:00 of the day of an order placed at 15:00 passes, and one of the day before does not.
    // An order with no DATA_EMISSAO has no lower bound.
    const TDateTime momento = Iso(texto);
    if (momento > Now() + 5.0 / (24 * 60))
        Raise("Retorno recusado: a data do pagamento no retorno da API (" + texto.AsString() +
              ") é posterior a agora. O pedido fica como estava; consulte novamente.");
    // The order keeps the day it was placed, and the checkout writes its moments in UTC: the day is judged.
    if (const TField& emissao = pedido["DATA_EMISSAO"];
        !emissao.IsNull() && std::floor(momento.Days()) < std::floor(emissao.AsDateTime().Days()))
        Raise("Retorno recusado: a data do pagamento no retorno da API (" + texto.AsString() +
              ") é anterior ao pedido (" + FormatDateTime("dd/mm/yyyy", emissao.AsDateTime()) +
              "). O pedido fica como estava; consulte novamente.");
    return momento;
}

/// The checkout's number of the order: a code (no blank, control or invisible character within it), which a paid or
/// authorised payment must give; an expired or cancelled one may come without it.
QString NumeroDoPedido(const Json& valor, bool exigido)
{
    // `Code()` comes back empty for a value that is no code. With `exigido` that is refused at
    // once; without it a blank value passes as an empty number, but a text that is there and is no
    // code is refused all the same.
    const QString numero = valor.Code();
    if ((exigido || !IsBlank(valor.AsString())) && numero.isEmpty())
        Raise("Retorno recusado: o número do pedido no retorno da API (" + valor.Text() +
              ") não é um código. O pedido fica como estava; consulte novamente.");
    return numero;
}

// Body shared by creation and update; `criacao` adds the one member that the update leaves out.
Json LinkPagamento(const Pedido& pedido, bool criacao)
{
    const QString numero = pedido["NUMERO_PEDIDO"].AsString();
    // The lines are listed with commas, cut to the field's size, and only then lose the commas behind each "|".
    QStringList linhas;
    for (TDataSet& linha :
         CriaQuery(sql::LinhasDescricao, {{"SEQUENCIAL_PEDIDO", pedido.Chave()}}, pedido.conexao.FDConnection))
        linhas << linha["LINHA"].AsString();
    // Lines "A|" and "B|" join to "A|,B|" and end as "A|B|"; a line that does not end in "|" keeps
    // its comma. As the cut comes first, the text may end shorter than 512 even when something was
    // cut off. Swapping the two steps would change which lines fit.
    const QString descricao = linhas.join(',').left(512).replace("|,", "|");

    Json link = Json::Object({{"Type", "Asset"}, {"name", "Pedido (" + numero + ")"}, {"description", descricao}});
    if (criacao)
        link.Set("showDescription", "true");
    // Price and weight go out as the text the order query gives, with no conversion here. The
    // price that comes back is read as cents by `GravaRetornoLink`.
    link.Set("price", pedido["VALOR_TOTAL"].AsString());
    link.Set("weight", pedido["PESO"].AsString());
    link.Set("shipping", Json::Object({{"type", "Free"}}));
    link.Set("SoftDescriptor", "Pedido" + numero);
    return link;
}

// No row, or a row without a date, counts as lapsed; a validity equal to the present moment still
// holds. The comparison uses `DataHoraServidor`, not the `Now()` of the rest of the file.
bool AutorizacaoVigente(const Pedido& pedido)
{
    const auto vigencia =
        CriaQuery(sql::AutorizacaoVigente, {{"SEQUENCIAL_PEDIDO", pedido.Chave()}}, pedido.conexao.FDConnection);
    return !vigencia.IsEmpty() && !vigencia["VIGENCIA_AUTORIZACAO"].IsNull() &&
           vigencia["VIGENCIA_AUTORIZACAO"].AsDateTime() >= DataHoraServidor();
}

/// A token that has lapsed, or was never taken, is asked for anew with the API's login.
void AtualizaToken(Pedido& pedido)
{
    auto& conexao = pedido.conexao;
    const QString api = pedido["ID_INTEGRACAO_API"].AsString();
    const auto registro = CriaQuery(Integracao_sql::DadosApiPorId, {{"ID_INTEGRACAO_API", pedido["ID_INTEGRACAO_API"]}},
                                    conexao.FDConnection);
    // The comparison is strict: a token that ends at this very moment is renewed. The validity
    // belongs to the API's row, not to the order's, so other orders of the same API reuse the
    // token while it lasts.
    if (!registro["VALIDADE_TOKEN"].IsNull() && Now() < registro["VALIDADE_TOKEN"].AsDateTime())
        return;
    try {
        // Its message does not reach the user: the handler at the end of this function replaces
        // it, like that of a parse or database failure in between, with one general text.
        const auto falha = [] { Raise("Falha ao gerar o Token de Autenticação."); };
        if (!conexao.RecursoHabilitado(api, "Token"))
            falha();
        int status = 0;
        QString resposta;
        // No resource is named, so the reply, which holds the token, is not logged.
        const QString resultado =
            conexao.RequestJson(api, "I", conexao.RetornaNomeServico(api, "Token"), {}, pedido.Chave().AsString(),
                                Json::Object(), {}, status, resposta, "I", TAutenticacao::BASIC, false, true);
        // Both are needed: "OK" speaks for the exchange, and the 2xx range for the API's answer to
        // it.
        if (resultado != "OK" || status < 200 || status > 299)
            falha();
        const Json token = Json::Parse(resposta);
        // `expires_in` is in seconds and a day has 86400 of them: 1200 gives about 0.0139 of a
        // day, twenty minutes from now. The division must stay in floating point, or less than a
        // day would come to 0.
        const TDateTime validade = Now() + token.Require("expires_in").AsInteger() / 86400.0;
        // Token and validity are written by one statement, in a transaction of the checkout's own
        // session, before the request that needs them is sent.
        EmTransacao(
            [&] {
                ExecSQL(sql::AtualizaToken,
                        {{"TOKEN", token.Require("access_token").AsString()},
                         {"VALIDADE_TOKEN", validade},
                         {"ID_INTEGRACAO_API", pedido["ID_INTEGRACAO_API"]}},
                        conexao.FDConnection);
            },
            conexao.FDConnection);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        Raise("Falha ao gerar novo token.");
    }
}

void GravaRetornoLink(const Pedido& pedido, const QString& retorno, TOperacaoIntegracao tipo)
{
    auto& conexao = pedido.conexao.FDConnection;
    // A removal is recorded without reading the reply, so an empty one is accepted here, while
    // creation, update and query refuse it.
    if (tipo == TOperacaoIntegracao::Exclusao) {
        ExecSQL(sql::ExcluiLink, {{"SEQUENCIAL_PEDIDO", pedido.Chave()}}, conexao);
        return;
    }
    if (retorno.trimmed().isEmpty())
        Raise(RetornoVazio);
    const Json link = Json::Parse(retorno);
    // A link without an expiry date is given fifteen days from now; a date that is there but
    // unreadable raises through `Iso`.
    const TDateTime vigencia = link.Has("expirationDate") ? Iso(link["expirationDate"]) : Now() + 15;
    // A query writes the link too, so it brings the order up to date with the checkout. `id`,
    // `shortUrl` and `price` are required: if one is missing, the raise comes before the statement
    // runs. A price of 15990 is stored as 159.90.
    ExecSQL(sql::GravaLink,
            {{"SEQUENCIAL_PEDIDO", pedido.Chave()},
             {"ID_LINK", link.Require("id").AsString()},
             {"URL_LINK", link.Require("shortUrl").AsString()},
             {"VIGENCIA", vigencia},
             {"VALOR", link.Require("price").AsInteger() / 100.0}},
            conexao);
}

/// The situation of the order, its card situation and the history's operation that a payment status records.
struct Registro {
    QString situacao, cartao, operacao;
};

// Takes the numbers of `RetornaStatusPagamento`. Denied (3) differs from expired, cancelled and
// chargeback (4, 5, 8) in the card situation alone; paid and authorised (2, 7) take the operation
// the caller names, "P" from the link's payments and "F" from the query by order number. Pending,
// not finished and unknown (1, 6, 0) give nothing, and the callers then leave the order untouched.
std::optional<Registro> RegistroDoStatus(int status, const QString& operacaoPaga)
{
    switch (status) {
    case 3:
        return Registro{"C", "R", "C"};
    case 4:
    case 5:
    case 8:
        return Registro{"C", "C", "C"};
    case 2:
    case 7:
        return Registro{"A", "A", operacaoPaga};
    default:
        return std::nullopt;
    }
}

void GravaRetornoPagamentosLink(const Pedido& pedido, const QString& retorno)
{
    if (retorno.trimmed().isEmpty())
        Raise(RetornoVazio);
    const Json pagamentos = Json::Parse(retorno);
    const Json& pedidos = pagamentos.Require("orders");
    // No order means that nobody has paid through the link yet. That is no error: nothing is
    // written and `Executa` still answers "OK". Where there are several, the first one is read.
    if (pedidos.Count() == 0)
        return;
    const Json& primeiro = pedidos[0];
    const Json& pagamento = primeiro.Require("payment");
    const int status = TCieloCheckout::RetornaStatusPagamento(pagamento.Require("status").AsString());
    const auto registro = RegistroDoStatus(status, "P");
    if (!registro)
        return;
    // Card situation "A" is the paid or authorised case, in which the number is compulsory: the
    // query by order number, the capture and the void all address the payment by it later.
    const QString numero = NumeroDoPedido(primeiro.Require("orderNumber"), registro->cartao == "A");
    const TDateTime momento = MomentoDoPagamento(pagamento.Require("createdDate"), pedido);
    // The new validity runs fifteen days from the query, whereas `GravaRetornoPagamento` counts
    // them from the end of the payment. The price comes in cents: "15990" is stored as 159.90.
    ExecSQL(sql::GravaPagamentosLink,
            {{"SEQUENCIAL_PEDIDO", pedido.Chave()},
             {"ORDER_NUMBER", numero},
             {"SITUACAO", registro->situacao},
             {"CARTAO_SITUACAO", registro->cartao},
             {"OPERACAO", registro->operacao},
             {"DATA_EVENTO", momento},
             {"VIGENCIA", Now() + 15},
             {"VALOR", PlainToFloat(pagamento.Require("price").AsString()) / 100},
             {"STATUS", status}},
            pedido.conexao.FDConnection);
}

void GravaRetornoPagamento(const Pedido& pedido, const QString& retorno)
{
    if (retorno.trimmed().isEmpty())
        Raise(RetornoVazio);
    const Json resposta = Json::Parse(retorno);
    const Json& itens = resposta["cart"]["items"];
    // The amount recorded is the unit price of the first item, in cents; `LinkPagamento` asks one
    // price for the whole order. A cart with no item, or an item without the price, gives 0.
    const QString unitario = itens.Count() > 0 && itens[0].Has("unitPrice") ? itens[0]["unitPrice"].AsString() : "0";
    const Json& pagamento = resposta.Require("payment");
    const int status = TCieloCheckout::RetornaStatusPagamento(pagamento.Require("status").AsString());
    const TDateTime criacao = MomentoDoPagamento(pagamento.Require("createdDate"), pedido);
    const TDateTime fim = MomentoDoPagamento(pagamento.Require("finishedDate"), pedido);
    // A status that records nothing leaves before the order number is compared, so a pending
    // payment is not refused for its number.
    auto registro = RegistroDoStatus(status, "F");
    if (!registro)
        return;
    // The order is asked by its checkout number: a reply that names another is not its payment.
    if (resposta.Has("orderNumber"))
        if (const QString recusa = RecusaDaChave(pedido["ORDER_NUMBER_LINK"].AsString(),
                                                 NumeroDoPedido(resposta["orderNumber"], true), "o número do pedido");
            !recusa.isEmpty())
            Raise(recusa);
    ExecSQL(sql::GravaPagamento,
            {{"SEQUENCIAL_PEDIDO", pedido.Chave()},
             {"CARTAO_SITUACAO", registro->cartao},
             {"OPERACAO", registro->operacao},
             {"DATA_EVENTO", criacao},
             {"VIGENCIA", fim + 15},
             {"VALOR", PlainToFloat(unitario) / 100},
             {"STATUS", status},
             {"BANDEIRA", pagamento["brand"].AsString()},
             {"CODIGO_AUTORIZACAO", pagamento["authorizationCode"].AsString()}},
            pedido.conexao.FDConnection);
}

// The status here is a number on the transaction's own scale, not that of
// `RetornaStatusPagamento`: 4 is expired on both, but 6 is still processing here and not finished
// there. The two must not be mixed.
void GravaRetornoTransacao(const Pedido& pedido, const QString& retorno, bool captura)
{
    if (retorno.trimmed().isEmpty())
        Raise(RetornoVazio);
    const qint64 status = Json::Parse(retorno).Require("status").AsInteger();
    if (captura) {
        // Of 1 to 8, a capture lets 2 and 7 through to the write and raises for the rest. A void
        // does not consult this table.
        static const std::map<qint64, QString> recusas{
            {1, "Transação em processamento"},       {6, "Transação em processamento"},
            {3, "Transação não autorizada"},         {4, "Transação expirada"},
            {5, "Transação cancelada pelo logista"}, {8, "Transação cancelada pelo cliente"}};
        if (const auto recusa = recusas.find(status); recusa != recusas.end())
            Raise("Erro ao capturar a transação: " + recusa->second);
    }
    // A status outside 1 to 8 writes nothing and is not reported: `Executa` goes on to answer
    // "OK".
    if (status < 1 || status > 8)
        return;
    // The value is the invoice's total from the order's row, turned from cents to reais, since the
    // reply is read for its status alone.
    ExecSQL(sql::GravaTransacao,
            {{"SEQUENCIAL_PEDIDO", pedido.Chave()},
             {"CARTAO_SITUACAO", captura ? "A" : "C"},
             {"OPERACAO", captura ? "V" : "C"},
             {"VALOR", Reais(pedido["VALOR_TOTAL_NOTA"].AsString())},
             {"STATUS", status}},
            pedido.conexao.FDConnection);
}

} // namespace

/// What sets one operation apart from the others.
struct TCieloCheckout::Operacao {
    // The registry's key for the service path and for the log. `Executa` also compares it with
    // "CriarLinkPagamento", so renaming it there alone would drop the step that precedes creation.
    QString recurso;
    QString verbo; ///< "I", "U", "D" or "G", which is also the kind logged
    Tratamento tratamento;
    // Read by the `Link` recorder alone; the operations with another `tratamento` leave the
    // default.
    TOperacaoIntegracao tipo = TOperacaoIntegracao::Consulta;
    /// The path after the service's, and the body; from the order.
    std::function<QString(const Pedido&)> parametro = [](const Pedido&) { return QString(); };
    std::function<Json(const Pedido&)> corpo = [](const Pedido&) { return Json::Object(); };
    // Refuses by raising. It runs before the token and the request, so a refusal sends nothing to
    // the checkout.
    std::function<void(const Pedido&)> confere = [](const Pedido&) {};
};

namespace {

QString IdLink(const Pedido& pedido)
{
    return pedido["ID_LINK"].AsString();
}

// The link's id is the path after the service's; a blank one would address the service itself
// instead of this link.
void ExigeLink(const Pedido& pedido)
{
    if (IsBlank(pedido["ID_LINK"].AsString()))
        Raise("ID Link Checkout Cielo não localizado, Verifique.");
}

void ExigeOrderNumber(const Pedido& pedido)
{
    if (pedido["ORDER_NUMBER_LINK"].AsString().trimmed().isEmpty())
        Raise("Order Number Link não gerado para o pedido, Verifique.");
}

/// Capture and void go up to the invoice's total, which may not exceed what was authorised.
QString Transacao(const Pedido& pedido, const QString& acao)
{
    const QString enviado = pedido["VALOR_ENVIADO"].AsString(), nota = pedido["VALOR_TOTAL_NOTA"].AsString();
    QString caminho = pedido["ORDER_NUMBER_LINK"].AsString() + "/" + acao;
    // The amount is named when the invoice differs from what was sent for payment. With 10000 sent
    // and an invoice of 8000 the path ends in "/capture?amount=8000"; with both at 10000 it ends
    // in "/capture" and names no amount. The comparison is by number, so a different spelling of
    // the same value adds nothing.
    if (StrToFloatDef(enviado, 0) != StrToFloatDef(nota, 0))
        caminho += "?amount=" + nota;
    return caminho;
}

void ExigeValor(const Pedido& pedido)
{
    // Capture and void address the transaction by the order's number at the checkout: without one the request would
    // go to the service's bare path, and the user would read the service's answer to a path instead of what is missing.
    ExigeOrderNumber(pedido);
    // Both are in cents: 10000 sent covers an invoice of 10000 but not one of 10001. A text that
    // is no number counts as 0.
    if (StrToFloatDef(pedido["VALOR_ENVIADO"].AsString(), 0) < StrToFloatDef(pedido["VALOR_TOTAL_NOTA"].AsString(), 0))
        Raise("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
}

} // namespace

QString TCieloCheckout::Executa(const Operacao& operacao, const QString& AIdPedido, QString& AJsonRetorno)
{
    try {
        // Opened within the `try`, so that a failed login comes back as a message like the other
        // failures.
        TBrantovaCheckoutConn conexao;
        // Must come before the order is read, so that the row below already carries what this
        // statement changes. An empty or "0" key names no order and skips it.
        if (operacao.recurso == "CriarLinkPagamento" && !AIdPedido.isEmpty() && AIdPedido != "0")
            ExecSQL(sql::AtualizaPercPreAutorizacao, {{"SEQUENCIAL_PEDIDO", AIdPedido}}, conexao.FDConnection);

        // A key that is no number is looked up as 0 instead of raising.
        Pedido pedido{conexao, CriaQuery(sql::TPedido, {{"SEQUENCIAL_PEDIDO", StrToFloatDef(AIdPedido, 0)}},
                                         conexao.FDConnection)};
        if (pedido.linha.IsEmpty())
            return "Pedido não foi encontrado, Verifique.";
        if (pedido["TIPO_INTEGRACAO_API"].AsInteger() != 1)
            return "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.";
        operacao.confere(pedido);

        const QString api = pedido["ID_INTEGRACAO_API"].AsString();
        QString resultado = "OK";
        if (conexao.RecursoHabilitado(api, operacao.recurso)) {
            try {
                // Comes before the request, which authenticates with the stored token; the order's
                // row was read earlier and is not refreshed by it.
                AtualizaToken(pedido);
                // The payments query alone asks for the validity check, so the other operations
                // are spared the query of `AutorizacaoVigente` and send `true`.
                const bool vigencia = operacao.tratamento == Tratamento::PagamentosLink;
                int status = 0;
                resultado = conexao.RequestJson(
                    api, operacao.verbo, conexao.RetornaNomeServico(api, operacao.recurso), operacao.recurso, AIdPedido,
                    operacao.corpo(pedido), operacao.parametro(pedido), status, AJsonRetorno, operacao.verbo,
                    TAutenticacao::OAUTH2, vigencia, vigencia ? AutorizacaoVigente(pedido) : true);
            } catch (const EAbort&) {
                throw;
            } catch (const Exception& falha) {
                return falha.Message();
            }
        }
        // Anything but "OK" is the error object of the exchange: it goes to the caller as it is
        // and the order is not touched.
        if (resultado != "OK")
            return resultado;
        switch (operacao.tratamento) {
        case Tratamento::Link:
            GravaRetornoLink(pedido, AJsonRetorno, operacao.tipo);
            break;
        case Tratamento::PagamentosLink:
            GravaRetornoPagamentosLink(pedido, AJsonRetorno);
            break;
        case Tratamento::Pagamento:
            GravaRetornoPagamento(pedido, AJsonRetorno);
            break;
        case Tratamento::Captura:
            GravaRetornoTransacao(pedido, AJsonRetorno, true);
            break;
        case Tratamento::Estorno:
            GravaRetornoTransacao(pedido, AJsonRetorno, false);
            break;
        }
        return "OK";
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& falha) {
        // A message from here may come after the checkout has already done its part, when the
        // reply was refused or the write failed. `AJsonRetorno` then still holds the reply.
        return falha.Message();
    }
}

QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({.recurso = "CriarLinkPagamento",
                    .verbo = "I",
                    .tratamento = Tratamento::Link,
                    .tipo = TOperacaoIntegracao::Inclusao,
                    .corpo = [](const Pedido& pedido) { return LinkPagamento(pedido, true); }},
                   AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({.recurso = "AtualizarLinkPagamento",
                    .verbo = "U",
                    .tratamento = Tratamento::Link,
                    .tipo = TOperacaoIntegracao::Alteracao,
                    .parametro = IdLink,
                    .corpo = [](const Pedido& pedido) { return LinkPagamento(pedido, false); },
                    .confere = ExigeLink},
                   AIdPedido, AJsonRetorno);
}

// Sends an empty object with the link's id in the path; the recorder then clears the link by the
// order's key.
QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({.recurso = "ExcluirLinkPagamento",
                    .verbo = "D",
                    .tratamento = Tratamento::Link,
                    .tipo = TOperacaoIntegracao::Exclusao,
                    .parametro = IdLink,
                    .confere = ExigeLink},
                   AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({.recurso = "ConsultarLinkPagamento",
                    .verbo = "G",
                    .tratamento = Tratamento::Link,
                    .parametro = IdLink,
                    .confere = ExigeLink},
                   AIdPedido, AJsonRetorno);
}

// For a link "abc" the path after the service's is "abc/payments".
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({.recurso = "ConsultarPagamentoIDLink",
                    .verbo = "G",
                    .tratamento = Tratamento::PagamentosLink,
                    .parametro = [](const Pedido& pedido) { return IdLink(pedido) + "/payments"; },
                    .confere = ExigeLink},
                   AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({.recurso = "ConsultarPagamentoCheckoutOrderNumber",
                    .verbo = "G",
                    .tratamento = Tratamento::Pagamento,
                    .parametro = [](const Pedido& pedido) { return pedido["ORDER_NUMBER_LINK"].AsString(); },
                    .confere = ExigeOrderNumber},
                   AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({.recurso = "CapturarTransacao",
                    .verbo = "U",
                    .tratamento = Tratamento::Captura,
                    .parametro = [](const Pedido& pedido) { return Transacao(pedido, "capture"); },
                    .confere = ExigeValor},
                   AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa({.recurso = "CancelarTransacao",
                    .verbo = "U",
                    .tratamento = Tratamento::Estorno,
                    .parametro = [](const Pedido& pedido) { return Transacao(pedido, "void"); },
                    .confere =
                        [](const Pedido& pedido) {
                            // Asked first, so that an order already cancelled gets this message
                            // and not one about its values. "C" is what a recorded void leaves,
                            // and also what the payment queries write for an expired, cancelled or
                            // charged-back payment.
                            if (pedido["CARTAO_SITUACAO"].AsString() == "C")
                                Raise("A Transação já está cancelado no sistema Cielo, Verifique.");
                            ExigeValor(pedido);
                        }},
                   AIdPedido, AJsonRetorno);
}

int TCieloCheckout::RetornaStatusPagamento(const QString& status)
{
    static const std::map<QString, int> numeros{
        {"PENDENTE", 1},   {"PENDING", 1},   {"PAGO", 2},           {"PAID", 2},         {"NEGADO", 3},
        {"DENIED", 3},     {"EXPIRADO", 4},  {"EXPIRED", 4},        {"CANCELADO", 5},    {"CANCELED", 5},
        {"ANULADO", 5},    {"VOIDED", 5},    {"NÃO FINALIZADO", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7},
        {"AUTHORIZED", 7}, {"CHARGEBACK", 8}};
    // The text is put in upper case but not trimmed: "Paid" is found as 2, " PAID" is not and
    // gives 0, which `RegistroDoStatus` treats as nothing to record.
    const auto numero = numeros.find(status.toUpper());
    return numero == numeros.end() ? 0 : numero->second;
}

// The leading `::` in the call matters: without it the name would be this very method, which would
// call itself without end.
QString TCieloCheckout::getCamposJsonString(const QString& json, const QString& value)
{
    // The same walk as the console's: an empty array, or one whose first item is no object, ends it empty.
    return ::getCamposJsonString(json, value.trimmed());
}
