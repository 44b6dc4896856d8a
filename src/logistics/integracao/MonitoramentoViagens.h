// What every provider of the trip-monitoring console shares: the company's provider, the checks of its parameters and
// of the load list's monitoring status, the authentication, the HTTP status rule and the call log.
#pragma once

#include "logistics/integracao/IntegracaoApi.h"
#include "platform/net/Http.h"
#include "platform/ui/Color.h"

#include <functional>
#include <memory>

/// The colours of the progress lines: black progress, red failures, green successes, blue notices.
namespace CorLog {
inline constexpr Color Progresso = Color::Black;
inline constexpr Color Falha = Color::Red;
inline constexpr Color Sucesso = Color::Green;
inline constexpr Color Aviso = Color::Blue;
/// The highlight, for a record that is already integrated.
inline constexpr Color Destaque = Color::Navy;
} // namespace CorLog

/// The call log's situation of an HTTP status; 999 stands for a local failure.
QString SituacaoChamada(int status);

/// Raises the failure text of a 4xx status; every other status passes.
void validarStatusHTTP(int status);

/// The JSON text with the value of that member emptied, so that a credential or a token stays out of the log. A text
/// that is no JSON object is returned as it is.
QString SemValorDoMembro(const QString& texto, const QString& membro);

class TMonitoramentoViagens;
namespace wire {
class Object;
}

/// How a REST step judged its reply.
enum class Desfecho {
    Sucesso,  ///< stored, shown in green and logged
    Aviso,    ///< not a failure: shown, nothing stored or logged
    Negado,   ///< the provider answered no: shown, and logged as the step's `negativa` says
    Recusado, ///< a failure of the step
};

/// What a step does when it fails: end the whole command, answer false and let the command end there, or pass the
/// error on to the command's handler, which shows it.
enum class AoFalhar { Aborta, Falso, Repassa };

/// How a step reports a provider's refusal that is not a failure of the call.
struct Negativa {
    enum class Registro {
        Falha,    ///< logged with the status 999
        Resposta, ///< logged with the reply's status
        Nenhum,
    };
    /// The red line, given the reply's text; none when empty.
    std::function<QString(const QString&)> texto;
    Registro registro = Registro::Falha;
    /// Whether the refusal ends the command's chain through the error flag.
    bool marcaErro = true;
    /// The step's answer after a refusal.
    bool resposta = true;
    /// The log's key of a refusal, when it is not the step's.
    std::function<QString(TMonitoramentoViagens&)> chave;
};

/// One REST operation of a provider. The frame runs every one alike: progress line, resource checks, request, the
/// reply's judgement, the database update, the texts and the call log.
struct PassoRest {
    QString progresso;
    QString rotulo; ///< the label of the frame's checks and of the failure record
    QString verbo;
    /// A placeholder of the resource's address that takes `valorMarcador`; without one the value is appended.
    QString marcador;
    std::function<QString(TMonitoramentoViagens&)> valorMarcador;
    /// The JSON text sent; an empty JSON object when there is none.
    std::function<QString(TMonitoramentoViagens&)> corpo;
    std::function<Desfecho(const HttpResponse&, const Json&)> julga;
    /// Run on success, before the success row is written.
    std::function<void(TMonitoramentoViagens&, const Json&)> grava;
    QString rotuloSucesso;
    QString identificadorPendente;
    QString textoSucesso;
    Color corSucesso;
    /// The line shown for an answer judged `Aviso`.
    std::function<std::pair<QString, Color>(const HttpResponse&)> aviso;
    /// The red line of a failure, given the reply.
    std::function<QString(const QString&)> textoFalha;
    /// Whether the log keeps the body sent or only the address ("Apenas url: " in the failure record).
    bool registraCorpo = false;
    AoFalhar aoFalhar = AoFalhar::Aborta;

    /// A log label that names the record; it also stands for `rotuloSucesso` and `identificadorPendente` when empty.
    std::function<QString(TMonitoramentoViagens&)> rotuloLog;
    /// The log's key when it is not the load list's number.
    std::function<QString(TMonitoramentoViagens&)> chaveLog;
    TOperacaoIntegracao tipoLog = TOperacaoIntegracao::Inclusao;
    /// The failure record's resource when it is not `rotulo`.
    QString recursoFalha;
    /// The sent text of the log and of the failure record, given the body and the address, when the step says so.
    std::function<QString(const QString& corpo, const QString& url)> enviado;
    std::function<QString(const QString& corpo, const QString& url)> enviadoFalha;
    /// A 4xx reply raises its text before the reply is judged.
    bool validaStatus = false;
    /// The log row is written as soon as the reply comes, whatever it says; success writes no other.
    bool registraResposta = false;
    /// What follows the line of an answer judged `Aviso`; its answer is the step's.
    std::function<bool(TMonitoramentoViagens&, qint64 AIdAPI)> seguinte;
    Negativa negativa;
    /// Whether `vMsgRetorno` takes "Sucesso" or "Falha" (cleared first).
    bool mensagemRetorno = false;
    /// A resource check that fails fills the failure record, flags the error and answers false instead of ending the
    /// command; nothing is sent.
    bool recursoSinaliza = false;
    /// Whether a failure of the step sets the error flag.
    bool falhaMarcaErro = false;
    /// The address from the resource's URL, for a step that fills more than one placeholder.
    std::function<QString(TMonitoramentoViagens&, QString url)> endereco;
    /// A resource without its login that is not registered either shows both failures.
    bool verificaTudo = false;
    /// The progress line comes once the resource has passed its checks.
    bool progressoAposVerificacao = false;
    /// The log's label and key taken from the reply of a success, when the reply names the record.
    std::function<QString(const Json&)> rotuloDaResposta;
    std::function<QString(const Json&)> chaveDaResposta;
};

/// The value of the first member of that name, searched depth first (an array by its first item); empty when none.
QString getCamposJsonString(const QString& json, const QString& value);
/// The provider's code or id under that member, as `getCamposJsonString` finds it; empty when it is none: nothing that
/// shows, or a control or an invisible character within it, which the database would cut or refuse.
QString getCodigoJson(const QString& json, const QString& membro);
/// A look-up's reply holds an object or nothing: empty or unreadable, it found nothing; any other JSON is a failure.
void ExigeObjetoOuNada(const HttpResponse& resposta, const Json& objeto);

/// The order checks of the route import; each answers true when the order fails, and shows why in red.
bool pedidoForaDaEmpresa(TMonitoramentoViagens& console, qint64 empresa, double pedido);
bool pedidoJaVinculado(TMonitoramentoViagens& console, qint64 empresa, double pedido);
bool pedidoCancelado(TMonitoramentoViagens& console, qint64 empresa, double pedido, double romaneio);

/// The provider's frame, run by the console for one load list of one company.
class TMonitoramentoViagens {
public:
    qint64 vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    qint64 vIdApi = 0;
    QString vForm;
    QString actionButton;

    /// The failure record of the last failed step.
    int vStatusCode = 0;
    QString vRecurso;
    QString vJsonEnvio;
    QString vIdentificador;
    QString vJsonRetorno;
    QString vMsgRetorno;
    bool vErro = false;
    bool vViagemFaturada = false;
    QString accessToken;

    /// The company's layout letter: "P", "T", "X" or "A".
    QString layout;
    /// " - PathFind", " - Trafegus", " - Ravex", " - ApisulLog", or nothing for any other layout.
    QString sufixoCaption;

    /// One progress line in a colour of CorLog (or the highlight for notices).
    std::function<void(const QString& texto, Color cor)> exibirLog;

    /// Each operation's client: the authentication puts its credentials here.
    HttpClient restClient;

    /// Reads the company's parameters: its layout and the API of its provider.
    void CarregaParametros();

    /// The commands behind Envia, Resolve and Cancela.
    void OperacaoEnvia(qint64 AIdAPI, const QString& AIntegracao);
    void OperacaoResolve(qint64 AIdAPI, const QString& AIntegracao);
    void OperacaoCancela(qint64 AIdAPI, const QString& AIntegracao);

    // Pathfind: the loading of the route's points, the trip's release, its query and its reversal.

    bool ConfirmarCarregamento(qint64 AIdAPI, const QString& ARecurso);
    bool LiberarViagem(qint64 AIdAPI, const QString& ARecurso);
    bool ConsultarLiberacaoViagem(qint64 AIdAPI, const QString& ARecurso);
    bool ReverterLiberacaoViagem(qint64 AIdAPI, const QString& ARecurso);

    // Trafegus: the lookups and registrations of vehicle, driver, assistant and carrier, the trip and its status.

    bool BuscarVeiculoTrafegus(qint64 AIdAPI, const QString& ARecurso);
    bool BuscarMotorista(qint64 AIdAPI, const QString& ARecurso);
    bool BuscarAjudante(qint64 AIdAPI, const QString& ARecurso);
    bool BuscarTransportador(qint64 AIdAPI, const QString& ARecurso);
    bool EnviarTransportador(qint64 AIdAPI, const QString& ARecurso);
    bool EnviarVeiculoTrafegus(qint64 AIdAPI, const QString& ARecurso);
    bool EnviarMotorista(qint64 AIdAPI, const QString& ARecurso);
    bool EnviarAjudante(qint64 AIdAPI, const QString& ARecurso);
    bool InserirViagem(qint64 AIdAPI, const QString& ARecurso);
    bool AtualizarViagem(qint64 AIdAPI, const QString& ARecurso);
    bool CancelarViagem(qint64 AIdAPI, const QString& ARecurso);
    bool AtualizarMotorista(qint64 AIdAPI, const QString& ARecurso);
    bool AtualizarAjudante(qint64 AIdAPI, const QString& ARecurso);
    bool AtualizarVeiculo(qint64 AIdAPI, const QString& ARecurso);
    /// Envia's chain: vehicle, driver, assistant when there is one, carrier, the trip and its making effective.
    bool EnviaViagemTrafegus(qint64 AIdAPI);
    /// The Trafegus trip of the load list, as `InserirViagem` posts it.
    QString CorpoViagemTrafegus();

    // Ravex: the invoiced trip, one delivery per order and each NF-e with its items, each with the id the service
    // answers, and the cancellation.

    /// The order being handled.
    double vSequencialPedido = 0;
    bool localizarViagemFaturadaIdentificador(qint64 AIdAPI, const QString& ARecurso);
    bool enviarViagemFaturada(qint64 AIdAPI, const QString& ARecurso);
    bool localizarEntrega(qint64 AIdAPI, const QString& ARecurso);
    bool enviarEntrega(qint64 AIdAPI, const QString& ARecurso);
    /// The NF-e being sent, and its item.
    double vSequencialNota = 0;
    double vSequencialItemNota = 0;
    /// Sends the NF-e, then its items that have no id.
    bool enviarNotasFiscais(qint64 AIdAPI, const QString& ARecurso);
    bool enviarItensNotasFiscais(qint64 AIdAPI, const QString& ARecurso);
    /// The item walk of the NF-e being sent; false when an item failed.
    bool EnviaItensNota(qint64 AIdAPI);
    bool cancelarViagemFaturada(qint64 AIdAPI, const QString& ARecurso);
    /// Envia's chain: the trip when it has no id, each order's delivery and each authorised NF-e with its items that
    /// have none.
    bool EnviaViagemRavex(qint64 AIdAPI);

    // Ravex's master data: the customer's type, the customer, its state and city, the products, the vehicle's type,
    // its owner and the vehicle, each registered once and kept under the id that the service answers.

    double vCodigoCliente = 0;
    double vSequencialTipoCliente = 0;
    double vSequencialProduto = 0;
    double vSequencialItemPedido = 0;
    bool vExisteTransportadora = false;
    /// What the route-planning caller sets: the vehicle of the load, the company's default freight modality, the
    /// planning to cancel and the customer type's name (else the type's own description).
    double vCodigoEquipamento = 0;
    QString vFretePadrao;
    double vidRetornoRoteirizador = 0;
    QString vDescricaoTipoCliente;

    bool enviarGrupoReferencia(qint64 AIdAPI, const QString& ARecurso);
    bool enviarPontoReferencia(qint64 AIdAPI, const QString& ARecurso);
    bool alterarPontoReferencia(qint64 AIdAPI, const QString& ARecurso);
    bool enviarProdutos(qint64 AIdAPI, const QString& ARecurso);
    bool enviarTipoVeiculo(qint64 AIdAPI, const QString& ARecurso);
    bool localizarTransportadora(qint64 AIdAPI, const QString& ARecurso);
    bool enviarVeiculoRavex(qint64 AIdAPI, const QString& ARecurso);
    bool alterarVeiculoRavex(qint64 AIdAPI, const QString& ARecurso);
    bool ObterEstado(qint64 AIdAPI, const QString& ARecurso);
    bool ObterCidade(qint64 AIdAPI, const QString& ARecurso);
    bool enviarPedido(qint64 AIdAPI, const QString& ARecurso);
    bool enviarItensPedido(qint64 AIdAPI, const QString& ARecurso);

    /// A column of the company's parameters.
    QString ParametroRavex(const char* coluna) const;
    /// The orders under key 1 of the key lists, each after the master data that it needs, and its items.
    QString OperacaoEnviaPedido(qint64 AIdAPI, const QString& AIntegracao);
    /// The load's vehicle, after its type and its owner.
    QString OperacaoEnviaCarga(qint64 AIdAPI, const QString& AIntegracao);

    // Ravex's route planner: each planned route becomes a load list with its orders; a planning can be cancelled.

    QString vIdRota;
    /// The vehicle of the last load vehicle send, which keys the planning cancellation's log; empty before one.
    QString veiculoCarga;
    QString OperacaoRoteirizadorRetorno(qint64 AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorCancelaRotas(qint64 AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorCancelaPedidos(qint64 AIdAPI, const QString& AIntegracao);
    bool obterRotas(qint64 AIdAPI, const QString& ARecurso);
    bool obterItensRota(qint64 AIdAPI, const QString& ARecurso, const QString& APlaca, double idRetornoRoterizador);
    bool cancelarRota(qint64 AIdAPI, const QString& ARecurso);
    bool cancelarPedido(qint64 AIdAPI, const QString& ARecurso);
    /// The active vehicle of the plate; an unknown one is kept as an inconsistency of the load list and ends the
    /// import.
    double obterVeiculoPorPlaca(const QString& placa, double empresa, double romaneio);

    // ApisulLog: the load list's SMP is sent, queried and cancelled over SOAP, with the token of the "SMP" resource.

    void ApisulEnvia();
    void ApisulBusca();
    void ApisulCancela();

    /// Runs one REST step for the registry resource `ARecurso`.
    bool ExecutaPasso(const PassoRest& passo, qint64 AIdAPI, const QString& ARecurso);

    /// The status of the last REST reply of the command; 0 when none came.
    int statusUltimaResposta = 0;
    /// The resource name of the last resource lookup.
    QString ultimoRecurso;

    /// Writes the load list's monitoring status.
    void AtualizaStatus(const QString& status);
    /// The load list's monitoring status as the validation read it, null as "0".
    QString StatusRomaneio() const;

    bool ValidaParametrizacao(qint64 AIdAPI, const QString& AIntegracao);
    bool Autenticacao(qint64 AIdAPI, const QString& ARecurso);

    /// Writes one row of the call log when the resource is registered, and restarts the resource's period, except
    /// for the route import, whose pointer is the window it fetched, and for a failed token request, which must
    /// leave the stored token expired.
    void gravarLogIntegracao(const QString& recurso, TOperacaoIntegracao tipo, const QString& rotulo,
                             const QString& retorno, const QString& envio, const QString& chave, int status,
                             qint64 idApi);

    /// The next value of a database sequence.
    double Sequence(const QString& ANome_Sequence);

    /// The application code that every Trafegus request names in its "X-App-Trafegus" header.
    static QString AplicacaoTrafegus();

    /// The load list's number as the log's key.
    QString Chave() const;

    /// Every line shown so far, as the progress box holds them.
    QString TextoProgresso() const { return progresso.join("\r\n"); }

private:
    void Falha(const QString& rotulo, const QString& identificador, const QString& mensagem);
    int TokenApisul();
    void RegistraApisul(const QString& identificador, const QString& retorno, const QString& envio, int status);
    void MostraErros(const wire::Object& retorno);
    /// The reply of a call that the service accepted; null after a refusal or a failure, each shown and logged,
    /// the failure with its own status. A failure may end the command.
    std::unique_ptr<wire::Object> ChamaApisul(const QString& identificador, const QString& envio, int statusFalha,
                                              bool abortaNaFalha,
                                              const std::function<std::unique_ptr<wire::Object>()>& chamada);
    mutable QStringList progresso;
    bool SolicitaToken(const TOpenQuery& recurso, const QString& ARecurso);
    TOpenQuery Recurso(qint64 AIdAPI, const QString& ARecurso);
    /// The checks of a resource before any request: its credentials and its name. A failure fills the failure
    /// record under `rotulo` and ends the command, or, for a flagging step, answers false.
    bool VerificaRecurso(const TOpenQuery& recurso, qint64 AIdAPI, const QString& ARecurso, const QString& rotulo,
                         bool sinaliza, bool ambas = false);
    /// One request with the command's authentication; a reply of 500 or above raises.
    HttpResponse Requisita(const QString& verbo, const QString& url, const QString& corpo);
    /// A request of the route import, in the import's transaction: what `trata` makes of a successful reply, or
    /// the failure record, the red line, the rollback and the silent abort.
    bool ImportaRoteirizacao(const QString& url, const QString& identificador,
                             const std::function<QString(const QString&)>& linhaFalha,
                             const std::function<bool(const HttpResponse&, const QString&)>& trata);
    /// The route planner's import of one route's orders into the new load list.
    bool VinculaPedidosRota(const Json& itens, const QString& APlaca, double idRetornoRoterizador, qint64 AIdAPI,
                            const QString& ARecurso, const QString& retorno, const QString& enviado);
    /// One order of the order send, after its master data; false ends the send.
    bool EnviaPedidoRavex(qint64 AIdAPI);

public:
    void Mostra(const QString& texto, Color cor) const;
};
