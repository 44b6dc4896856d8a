// The risk manager's monitored trips: a load list is declared as an SMP, queried and cancelled over SOAP. A refusal
// is no error: the service's messages are shown and logged, and the command goes on.
#include "logistics/integracao/MonitoramentoViagens.h"

#include "logistics/integracao/MonitoramentoApisul.sql.h"
#include "logistics/integracao/MonitoramentoTrafegus.sql.h"
#include "logistics/integracao/MonitoramentoViagens.sql.h"
#include "services/apisul/ApisulLog.h"

#include <QRegularExpression>

using sql = MonitoramentoApisul_sql;

namespace {

// Declares, cancels and queries the SMP of the load list named by vCodigoEmpresa and
// vSequencialRomaneio. The SMP number and year stored for the load list tie the three commands
// together: ApisulEnvia stops when it finds them, while ApisulCancela and ApisulBusca stop when
// they are missing. Each command passes its service call as a callback to ChamaApisul, which turns
// a failed or refused call into shown messages and a log row. A reply that comes back from there
// was accepted, and the command itself stores or shows what it brings.
const QString Modelo = QString(ModeloApisul) + ".";

NamedValues DoRomaneio(const TMonitoramentoViagens& console)
{
    return {{"CODIGO_EMPRESA", console.vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio}};
}

/// The request as the log keeps it: without the token's value.
QString SemToken(QString requisicao)
{
    // Matches a lower-case token element with or without a namespace prefix and keeps the two tags
    // as groups 1 and 2, so that an a:token element holding 123 is logged as an empty a:token
    // element. It is static so that the pattern is built once.
    static const QRegularExpression token(R"((<(?:\w+:)?token>)[^<]*(</(?:\w+:)?token>))");
    // The parameter is a copy, so the text about to be sent keeps its token.
    return requisicao.replace(token, R"(\1\2)");
}

/// A date at midnight in Brasília, as the service takes the trip's start.
QString InicioDoDia(const TField& data)
{
    // The time of day is dropped and the offset is fixed: a departure at 14:30 goes out as 00:00
    // of the same day at -03:00. A null date gives an empty text instead of a made-up day.
    return data.IsNull() ? QString() : FormatDateTime("yyyy-mm-dd", data.AsDateTime()) + "T00:00:00.000-03:00";
}

// Builds the whole request from five statements: the load list's own row, its vehicles, its
// drivers, its stops and the value of each stop. The caller owns the result and must keep it alive
// during the call, since InsereSMP is given a bare pointer.
std::unique_ptr<wire::Object> MontaSMP(const TMonitoramentoViagens& console)
{
    const NamedValues romaneio = DoRomaneio(console);
    const auto dados = CriaQuery(sql::Q_RomaneioApisul, romaneio);
    auto smp = wire::Object::New(Modelo + "SMPModeloIntegracao");
    smp->Set("DataInicioViagem", InicioDoDia(dados["DATA_SAIDA"]));
    smp->Set("IdTipoOperacao", 2);
    smp->Set("CNPJEmbarcador", dados["CNPJ_EMPRESA"].AsString());
    smp->Set("CNPJTransportadora", dados["TRANSPORTADORA_CNPJ"].AsString());
    smp->Set("Observacao", dados["OBSERVACOES"].AsString());

    // Append hands back the new child, so the chained Set calls fill the vehicle and not the SMP.
    for (TDataSet& veiculo : CriaQuery(sql::Q_VeiculoApisul, romaneio))
        smp->Append("Veiculos")
            .Set("EmitenteCNPJ", veiculo["TRANSPORTADORA_CNPJ"].AsString())
            .Set("IdTipoClassificacao", 1)
            .Set("TipoVeiculo", veiculo["TIPOFROTA"].AsString())
            .Set("IdPerfil", 1)
            .Set("IdTipoFaturamento", 2)
            .Set("Placa", veiculo["PLACA"].AsString())
            .Set("Autonomo", true);
    for (TDataSet& motorista : CriaQuery(sql::Q_MotoristaApisul, romaneio))
        smp->Append("Motoristas")
            .Set("Nome", motorista["MOTORISTA_NOME"].AsString())
            .Set("IdTipoMotorista", 1)
            .Set("NumeroDocumento", motorista["CPF_CNPJ_MOTO"].AsString())
            .Set("IdTipoDocumento", static_cast<int>(motorista["TIPOMOTORISTA"].AsInteger()));

    // One point for each stop, whatever its loading order, formed as the other providers' stops are.
    QSet<QString> vistas;
    // The stops come from the statement of the Trafegus integration, so a change to its columns or
    // parameters reaches this request too.
    for (TDataSet& parada : CriaQuery(MonitoramentoTrafegus_sql::Q_LocalEntregaTrafegus,
                                      {{"CODIGO_EMPRESA", console.vCodigoEmpresa},
                                       {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio},
                                       {"EXTERIOR", 0}})) {
        // The separator keeps different stops apart: customer 1 at place 23 gives "1/23" and
        // customer 12 at place 3 gives "12/3", which would both read "123" without it.
        const QString chave = parada["CODIGO_CLIENTE"].AsString() + "/" + parada["SEQUENCIAL_LOCAL_ENTREGA"].AsString();
        if (vistas.contains(chave))
            continue;
        // The first row of a stop supplies its address; later rows with the same key are passed
        // over above.
        vistas.insert(chave);
        // The value is asked for by customer and delivery place, so a repeated row would bring the
        // same amount again. Skipping repeats first keeps it from being declared twice.
        const Variant valor =
            SelectValue(sql::Q_ValorParadaApisul, {{"CODIGO_EMPRESA", console.vCodigoEmpresa},
                                                   {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio},
                                                   {"CODIGO_CLIENTE", parada["CODIGO_CLIENTE"]},
                                                   {"SEQUENCIAL_LOCAL_ENTREGA", parada["SEQUENCIAL_LOCAL_ENTREGA"]}});
        wire::Object& ponto = smp->Append("Pontos")
                                  .Set("Identificador", parada["CODIGO_CLIENTE"].AsString())
                                  .Set("Endereco", parada["ENDERECO"].AsString())
                                  .Set("Cidade", parada["MUNICIPIO"].AsString())
                                  .Set("Estado", parada["ESTADO"].AsString())
                                  .Set("Pais", "BR")
                                  .Set("CEP", parada["CEP"].AsString())
                                  .Set("TempoPermanencia", 1)
                                  .Set("IdTipoPontoSMP", 2);
        // The cargo hangs from the point, not from the SMP. The value goes as text with two
        // decimals and a point, whatever the decimal separator in use: 1234.5 formatted as
        // "1234,50" is sent as "1234.50".
        ponto.Append("Cargas")
            .Set("Projeto", "DEMAIS PERCURSOS")
            .Set("TipoCarga", "DIVERSOS")
            .Set("ValorCarga", FormatFloat("0.00", valor.AsFloat()).replace(",", "."));
    }
    return smp;
}

/// The SMP's number and year as the load list keeps them; empty parts when it has none.
std::pair<QString, QString> SMPDoRomaneio(const TMonitoramentoViagens& console)
{
    const auto status = CriaQuery(MonitoramentoViagens_sql::Q_ValidaStatusRomaneio, DoRomaneio(console));
    return {status["NUMEROSMP"].AsString(), status["ANOSMP"].AsString()};
}

// Builds the request shared by cancellation and query, which differ in the contract name alone.
// Both callers test that the number is not empty and call this inside their callback, so a number
// or year that fails to convert is handled by ChamaApisul like a failed call.
std::unique_ptr<wire::Object> Chamada(const QString& contrato, const std::pair<QString, QString>& smp)
{
    auto chamada = wire::Object::New("ApisulLog.Integracao.Modelo.Chamada." + contrato);
    chamada->Set("NumeroSMP", static_cast<int>(StrToInt(smp.first)));
    chamada->Set("AnoSMP", static_cast<int>(StrToInt(smp.second)));
    return chamada;
}

// Code 12 with the text "Ok" and the separator " - " gives "Código: 12 - Ok". The value must hold
// an object, because the pointer is followed at once.
QString Mensagem(const wire::Value& mensagem, const QString& separador)
{
    const wire::Object& item = *mensagem.AsObject();
    return "Código: " + QString::number(item.Integer("Codigo")) + separador + item.String("Mensagem");
}

} // namespace

// The token is read again for each command, from the "SMP" resource of the API in vIdApi, so a
// changed parameter counts from the next command on. ApisulEnvia catches a failure here itself; in
// the other two it passes on to the caller.
int TMonitoramentoViagens::TokenApisul()
{
    const auto recurso = CriaQuery(MonitoramentoViagens_sql::Q_ParametrosIntegracao,
                                   {{"NOME_RECURSO", "SMP"}, {"ID_INTEGRACAO_API", vIdApi}});
    return static_cast<int>(StrToInt(recurso["TOKEN"].AsString()));
}

// Sends, cancellations and queries are all logged as an Inclusao, so the identifier is what tells
// the rows apart. The reply comes before the request in the parameters; both are QString, so the
// compiler would not notice a swap.
void TMonitoramentoViagens::RegistraApisul(const QString& identificador, const QString& retorno, const QString& envio,
                                           int status)
{
    gravarLogIntegracao("SMP", TOperacaoIntegracao::Inclusao, identificador, retorno, envio, Chave(), status, vIdApi);
}

// ChamaApisul calls this before it takes TextoProgresso() for the log row; keep that order.
void TMonitoramentoViagens::MostraErros(const wire::Object& retorno)
{
    for (const wire::Value& erro : retorno.Items("MensagensErro"))
        Mostra(Mensagem(erro, " - Mensagem: "), CorLog::Falha);
}

// Gives back a reply only when the service reports TransacaoOk, else null. The request text is
// taken by reference on purpose: in a send it is still empty when this method is entered and is
// filled by BeforeSend while the callback runs, so a copy made by the caller would log nothing.
std::unique_ptr<wire::Object>
TMonitoramentoViagens::ChamaApisul(const QString& identificador, const QString& envio, int statusFalha,
                                   bool abortaNaFalha, const std::function<std::unique_ptr<wire::Object>()>& chamada)
{
    std::unique_ptr<wire::Object> retorno;
    try {
        retorno = chamada();
    } catch (const Exception& falha) {
        Mostra("Erro: " + falha.Message(), CorLog::Falha);
        RegistraApisul(identificador, "Erro: " + falha.Message(), envio, statusFalha);
        // Cancellation and query end here through Abort; the send asks for no abort and gets null
        // instead.
        if (abortaNaFalha)
            Abort();
        return nullptr;
    }
    // A refusal is logged with 400 and returns null even where a failure would abort, so the
    // callers must still test for null.
    if (!retorno->Boolean("TransacaoOk")) {
        MostraErros(*retorno);
        RegistraApisul(identificador, TextoProgresso(), envio, 400);
        return nullptr;
    }
    return retorno;
}

// Stops at once when the load list has an SMP, which keeps a second one from being declared for
// the same trip.
void TMonitoramentoViagens::ApisulEnvia()
{
    if (!SMPDoRomaneio(*this).second.isEmpty()) {
        Mostra("Romaneio já possui SMP", CorLog::Sucesso);
        return;
    }
    // Declared outside the try so that the last handler can log it, and so that it outlives the
    // callback that writes to it. It is still empty if the failure comes before the request is
    // sent.
    QString requisicao;
    try {
        Mostra("Enviando Romaneio:" + Chave(), CorLog::Progresso);
        const int token = TokenApisul();
        const auto smp = MontaSMP(*this);
        auto cliente = std::make_shared<wire::Client>();
        cliente->BeforeSend = [&requisicao](const QString&, QString& texto) { requisicao = SemToken(texto); };
        const auto retorno = ChamaApisul("InsereSMP", requisicao, 500, false,
                                         [&] { return GetISMP(false, {}, cliente).InsereSMP(token, smp.get()); });
        if (!retorno)
            return;
        // Number and year are kept as one text: 4512 and 2030 become "4512/2030". SMPDoRomaneio
        // reads them back as two columns.
        const QString smpRomaneio =
            QString::number(retorno->Integer("NumeroSMP")) + "/" + QString::number(retorno->Integer("AnoSMP"));
        // An accepted SMP is kept even without a success message, so that it can be queried and cancelled and is
        // not sent twice.
        if (retorno->Integer("NumeroSMP") > 0)
            ExecSQL(sql::GravaNumeroSMP,
                    {{"ID_INTEGRACAO_APISUL", smpRomaneio}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}});
        for (const wire::Value& sucesso : retorno->Items("MensagensSucesso")) {
            Mostra(Mensagem(sucesso, " - "), CorLog::Sucesso);
            // AtualizaStatus runs once for each success message, in the order of the reply, so
            // with several messages the last code is the last one applied.
            AtualizaStatus(sucesso.AsObject()->String("Codigo"));
        }
        for (const wire::Value& aviso : retorno->Items("MensagensAviso"))
            Mostra(Mensagem(aviso, " - "), CorLog::Aviso);
        // The e-document consoles read this flag after their automatic send, for the risk manager as for Trafegus:
        // without it an accepted SMP would be reported to them as an error.
        vViagemFaturada = true;
        Mostra("SMP Inserido", CorLog::Sucesso);
        RegistraApisul("InsereSMP", TextoProgresso(), requisicao, 200);
    } catch (const EAbort&) {
        // An abort must leave the command quietly; the handler below would show it and log it as
        // an error with 500.
        throw;
    } catch (const Exception& falha) {
        // Reached by failures outside the service call, such as reading the token, building the
        // request or storing the number; those of the call itself are dealt with in ChamaApisul.
        Mostra("Erro: " + falha.Message(), CorLog::Falha);
        RegistraApisul("InsereSMP", "Erro: " + falha.Message(), requisicao, 500);
    }
}

// Needs a stored SMP. The local record changes after the service has confirmed the cancellation,
// not before.
void TMonitoramentoViagens::ApisulCancela()
{
    const int token = TokenApisul();
    const auto smp = SMPDoRomaneio(*this);
    if (smp.first.isEmpty()) {
        Mostra("Romaneio não possui SMP, necessita ser enviado", CorLog::Aviso);
        return;
    }
    Mostra("Cancelando Romaneio:" + Chave(), CorLog::Progresso);
    // No client with a BeforeSend is passed here, so the request column of the log row stays
    // empty. The object made by Chamada lives until the end of the full expression, which covers
    // the call.
    const auto retorno = ChamaApisul("CancelamentoSMP", {}, 400, true, [&] {
        return GetISMP().CancelaSMP(token, Chamada("CancelaSMPModeloIntegracao", smp).get());
    });
    // TransacaoOk is not enough: the reply must also say SMPCancelada before the stored SMP is
    // touched.
    if (retorno && retorno->Boolean("SMPCancelada")) {
        ExecSQL(sql::CancelaSMP, {{"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}});
        RegistraApisul("CancelamentoSMP", TextoProgresso(), {}, 200);
        Mostra("Cancelamento SMP Concluído", CorLog::Sucesso);
    }
}

// Shows the status that the service holds for the stored SMP and logs the query; it writes nothing
// back to the load list.
void TMonitoramentoViagens::ApisulBusca()
{
    const auto smp = SMPDoRomaneio(*this);
    if (smp.first.isEmpty()) {
        Mostra("Romaneio não possui SMP, necessita ser enviado", CorLog::Aviso);
        return;
    }
    Mostra("Iniciando Busca Romaneio:" + Chave(), CorLog::Progresso);
    const int token = TokenApisul();
    const auto retorno = ChamaApisul("BuscaSMP", {}, 500, true, [&] {
        return GetISMP().BuscaSMP(token, Chamada("BuscaSMPModeloIntegracao", smp).get());
    });
    if (!retorno)
        return;
    RegistraApisul("BuscaSMP", TextoProgresso(), {}, 200);
    // Null when the reply holds no SMP; an empty text is shown then.
    const wire::Object* encontrada = retorno->Child("SMP");
    Mostra(encontrada ? encontrada->String("Status") : QString(), CorLog::Sucesso);
}
