// What every platform call of the screen shares: its address, its transport with the token header and the rewrite of
// the request, its judgement and its row in the integration log, and the refresh of the load's situation.
#include "logistics/fretes/U_MultiCTe.h"

#include "logistics/fretes/U_MultiCTe.sql.h"

#include "platform/ui/Application.h"
#include "services/cargo/Cargas.h"
#include "services/contracts/Contracts.h"

#include <QDateTime>
#include <QRegularExpression>

using sql = U_MultiCTe_sql;

namespace {

const QString PedidoNs = QString(PlatformContractNamespaceBase) + "Zuzarez.ObjetosDeValor.Embarcador.Pedido";
const QString CargaNs = QString(PlatformContractNamespaceBase) + "Zuzarez.ObjetosDeValor.Embarcador.Carga";

} // namespace

// Returns null unless the whole text, blanks at its ends aside, fits the format: a date without
// its time is null too. "05/03/2024 14:30:00" gives 05/03/2024 14:30, or the day alone at midnight
// when soData is set.
Variant MomentoDaPlataforma(const QString& texto, bool soData)
{
    const QDateTime momento = QDateTime::fromString(texto.trimmed(), "dd/MM/yyyy HH:mm:ss");
    if (!momento.isValid())
        return {};
    const TDateTime dia = EncodeDate(momento.date().year(), momento.date().month(), momento.date().day());
    return soData ? dia : dia + EncodeTime(momento.time().hour(), momento.time().minute(), momento.time().second());
}

// Empties the Token element in a copy of the request, so that the log never stores the credential.
// The pattern has to follow the exact tag that httpRioBeforeExecute writes; were that changed
// alone, nothing would match and the token would stay in the text.
QString SemToken(const QString& pedido)
{
    static const QRegularExpression token(R"((<Token xmlns="Token">)[^<]*(</Token>))");
    return QString(pedido).replace(token, R"(\1\2)");
}

QString TF_MultiCTe::URLServico(const QString& arquivoServico) const
{
    return Q_DadosAPI["URL"].AsString() + "/" + arquivoServico;
}

// Runs on the finished text of each request, before it is sent. The replacements match literal
// tags, so an element that already carries an attribute or a prefix is left as it is.
void TF_MultiCTe::httpRioBeforeExecute(const QString&, QString& pedido)
{
    // The platform reads its header in a namespace of its own, and the list items of products and drivers in theirs.
    pedido.replace("<SOAP-ENV:Token>", R"(<Token xmlns="Token">)");
    pedido.replace("</SOAP-ENV:Token>", "</Token>");
    pedido.replace("<Produto>", R"(<Produto xmlns=")" + PedidoNs + R"(">)");
    pedido.replace("<Motorista>", R"(<Motorista xmlns=")" + CargaNs + R"(">)");
    // Every line end becomes CRLF, with "\r\n" tried first so that it does not count as two. The
    // empty piece after a closing line end is dropped, or the join would add a second one:
    // "a\nb\n" becomes "a\r\nb\r\n".
    QStringList linhas = pedido.split(QRegularExpression("\r\n|\n|\r"));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    pedido = linhas.join("\r\n") + "\r\n";
    // Kept with the token still in it; whoever stores this text passes it through SemToken first.
    FXMLRequest = pedido;
}

// Only the last reply is held, as only the last request is, so a call has to be logged before the
// next one is made. A caller may clear the reply to keep its documents out of the log.
void TF_MultiCTe::httpRioAfterExecute(const QString&, const QString& resposta)
{
    FXMLResponse = resposta;
}

// The hooks capture this form, so the client must not outlive it. The token is read from
// Q_DadosAPI when the client is created, not at each call.
std::shared_ptr<wire::Client> TF_MultiCTe::CriaHTTPRIO()
{
    auto cliente = std::make_shared<wire::Client>();
    cliente->Soap12 = true;
    cliente->BeforeSend = [this](const QString& operacao, QString& pedido) { httpRioBeforeExecute(operacao, pedido); };
    cliente->AfterReceive = [this](const QString& operacao, const QString& resposta) {
        httpRioAfterExecute(operacao, resposta);
    };
    cliente->Headers.push_back({"Token", {}, Q_DadosAPI["TOKEN"].AsString()});
    return cliente;
}

void TF_MultiCTe::exibirLog(const QString& texto, Color cor)
{
    RichProgresso.Add(texto, cor, cor != Color::Black);
    if (RichProgresso.CanFocus())
        RichProgresso.SetFocus();
    // Lets the window repaint during a long operation, but other waiting events are handled here
    // as well, so handlers of the screen can run in the middle of the caller.
    Application::ProcessMessages();
}

// The title is expected to end in an open parenthesis, as in "Erro na Geração do Log. (", which
// the last line closes.
void TF_MultiCTe::exibirErro(const QString& titulo, const QString& erro)
{
    exibirLog(" ");
    exibirLog(titulo + "\n" + erro + "\n)", Color::Red);
}

// Writes the outcome of one call from the kept request and reply. An Exception raised within, the
// one for an unregistered resource included, ends in the catch below and is only shown, so a
// failed log does not change the result of the operation.
void TF_MultiCTe::GravaLogIntegracao(const QString& operacao, const QString& chave, bool concluida,
                                     const QString& mensagem, const QString& identificador)
{
    try {
        const Variant recurso = SelectValue(
            sql::RecursoIntegracao,
            {{"ID_INTEGRACAO_API", Q_DadosAPI["ID_INTEGRACAO_API_MULTI_CTE"].Value()}, {"NOME_RECURSO", operacao}});
        if (recurso.IsNull() || recurso.AsInteger() <= 0)
            Raise("Não foi possível gerar log do recurso:" + operacao +
                  ". Verifique se está cadastrado no Console de Integração.");
        // An empty copy is stored as one blank.
        const auto texto = [](const QString& copia) { return copia.isEmpty() ? QString(" ") : copia; };
        const NamedValues valores{
            {"CHAVE", chave},
            {"ID_INTEGRACAO_RECURSO", recurso},
            {"IDENTIFICADOR", identificador},
            {"SITUACAO", concluida ? "Integração Concluída" : "Integração Pendente"},
            {"JSON_RETORNO", texto(FXMLResponse)},
            {"MENSAGEM_RETORNO", mensagem},
            {"RESOLVE_INTEGRACAO", concluida ? 0 : 1},
            {"JSON_ENVIO", texto(SemToken(FXMLRequest))},
        };
        // A call that failed stays one pending row for its key, which each retry refreshes and a success closes.
        if (SelectValue(sql::LogPendente, {{"CHAVE", chave}, {"ID_INTEGRACAO_RECURSO", recurso}}).AsInteger() > 0)
            ExecSQL(sql::AtualizaLog, valores);
        else
            ExecSQL(sql::InsereLog, valores);
    } catch (const Exception& falha) {
        exibirErro("Erro na Geração do Log. (", falha.Message());
    }
}

// Logs the reply and returns only on success. A reply that was accepted but carries a recusa is
// logged as pending and raised, like one not accepted. The row is written before each raise, which
// would otherwise skip it. With code 300 and text "X", the log gets "300 - X" and the exception
// "Código Retorno: 300 Mensagem: X".
void TF_MultiCTe::JulgaRetorno(const cargas::Retorno& retorno, bool aceito, const QString& operacao,
                               const QString& chave, const QString& identificador, const QString& recusa)
{
    const int codigo = retorno.Get_CodigoMensagem();
    const QString texto = retorno ? retorno.Get_Mensagem() : "A plataforma respondeu sem o resultado da operação.";
    if (aceito && !recusa.isEmpty()) {
        GravaLogIntegracao(operacao, chave, false, QString::number(codigo) + " - " + recusa, identificador);
        Raise(recusa);
    }
    const QString mensagem =
        QString::number(codigo) + " - " + (aceito && texto.isEmpty() ? "Integração realizada com sucesso!" : texto);
    GravaLogIntegracao(operacao, chave, aceito, mensagem, identificador);
    if (!aceito)
        Raise("Código Retorno: " + QString::number(codigo) + " Mensagem: " + texto);
}

// Fixed notation without decimals, since the default format keeps six digits and would turn
// 1234567 into "1.23457e+06". The result is also the log key of the load's operations.
QString TF_MultiCTe::Romaneio() const
{
    return QString::number(SequencialRomaneio, 'f', 0);
}

// The success text is reached only when JulgaRetorno did not raise, so callers may go on to use
// the reply after this returns.
void TF_MultiCTe::JulgaRetornoDaCarga(const cargas::Retorno& retorno, bool aceito, const QString& operacao,
                                      const Variant& protocolo, const QString& sucesso, const QString& recusa)
{
    JulgaRetorno(retorno, aceito, operacao, Romaneio(),
                 operacao + ": Romaneio(" + Romaneio() + ") Protocolo Integracao (" + protocolo.AsString() + ")",
                 recusa);
    exibirLog(sucesso, Color::Green);
    exibirLog(" ");
}

// An empty text is stored as null, which is how an import clears the error of an earlier attempt
// before it starts.
void TF_MultiCTe::GravaLogErroMultiCTE(const Variant& protocolo, const QString& texto)
{
    ExecSQL(sql::GravaLogErroMultiCTE,
            {{"PROTOCOLO_INTEGRACAO", protocolo}, {"CTE_LOG_ERROS", texto.isEmpty() ? Variant() : Variant(texto)}});
}

// Asks the platform for the load's situation and stores it, leaving the row as it was when the
// call or the reply fails. Its client overwrites the kept request and reply, so it belongs after
// the calling operation has been logged.
void TF_MultiCTe::AtualizaSituacaoCarga(const Variant& protocolo)
{
    try {
        const ICargas cargas = GetICargas(false, URLServico("Cargas.svc"), CriaHTTPRIO());
        const auto consulta = cargas::Protocolos::New();
        cargas::Protocolos(*consulta).Set_protocoloIntegracaoCarga(int(protocolo.AsInteger()));
        const auto resposta = cargas.BuscarSituacaoCarga(*consulta);
        const cargas::Retorno retorno(resposta.get());
        const int codigo = retorno.Get_CodigoMensagem();
        const auto situacoes = retorno.Itens<cargas::CargaSituacao>();
        // The code alone proves little, since a reply without its result also reads as 0 and
        // passes the range; front() below needs at least one item.
        if (codigo < 0 || codigo > 299 || situacoes.empty())
            return;
        Q_RomaneioMultiCTe.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}});
        if (Q_RomaneioMultiCTe.IsEmpty())
            return;
        Q_RomaneioMultiCTe.Edit();
        Q_RomaneioMultiCTe["SITUACAO_CARGA_MULTICTE"] = situacoes.front().Get_SituacaoCarga();
        Q_RomaneioMultiCTe.Post();
    } catch (const std::exception&) {
        // The situation is only shown; the operation that asked for it has already ended.
    }
}
