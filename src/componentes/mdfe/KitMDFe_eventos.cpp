// The MDF-e events: one procedure, and a row for each kind with what sets it apart.
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "platform/core/Text.h"

namespace mdfe {

// Registers the events of an MDF-e, from cancellation to payment changes, through one common
// procedure driven by a constant row per kind. Each public method passes its row, the values for
// its template and a function with its own checks to Registrar. That validates the common data,
// fills the template, has it signed, sends it and, when the event is accepted, produces the
// recipient's XML. The rows are filled by position, so a field added or moved here must be added
// or moved in each of them.
struct TKitMDFe::Evento {
    // The event code. It goes into the event's Id as well as into its own place in the template.
    const char* tpEvento;
    // The template. Its places must follow the order in which Registrar lists the common values,
    // and after them those of the kind.
    const char* modelo;
    // The two log suffixes: the signed event is saved under this one before the post, the reply
    // under the next one after it.
    const char* logPedido;
    const char* logResposta;
    // Used only in the progress text of EnviarEvento.
    const char* nomeEnvio;
    /// Raises the kind's own class.
    void (*falhar)(const QString& mensagem);
    // The operation handed to GerarXMLEventoDestinatarioMDFe. Registrar also compares it to
    // recognise the two kinds that depart from the common course.
    TTipoOperacaoMDFe destinatario;
    /// The progress texts: start, create, built, send (none when empty), status and end.
    const char* inicio;
    const char* criando;
    // Its place receives the event's Id, or the access key for toInclusaoDfe.
    const char* criado;
    // Registrar reads the first character to see whether there is a text, so a kind without one
    // needs an empty string and not a null pointer.
    const char* enviando;
    const char* situacao;
    const char* fim;
    // The start of the message given to falhar. The cause is appended directly, which is why the
    // texts end in a space.
    const char* problema;
    /// Its own checks run after the common ones.
    bool conferirDepois;
    /// The element of the detail that the schema check sees, when there is one.
    const char* detalheValidado = "";
    // The schema command for that detail; it is read only when detalheValidado is not empty.
    const char* comandoDetalhe = "";
};

namespace {

// One instance per exception class, so that a row can hold its class as a plain function pointer.
// Whatever a row puts in falhar has to throw: after the catch, Registrar goes on to send what it
// has.
template <class Erro>
[[noreturn]] void Lancar(const QString& mensagem)
{
    throw Erro(mensagem);
}

} // namespace

// clang-format off
const TKitMDFe::Evento Cancelamento{"110111", "evento_cancelar.xml", "can-env", "can-ret", "CANCELAMENTO",
    Lancar<EKitMDFeCancelarEventoException>, toCancelamento,
    "CancelarMDFe: Iniciando cancelamento por evento.", "CancelarMDFe: Criando XML de cancelamento.",
    "CancelarMDFe: XML de cancelamento criado. ID=%s", "", "CancelarMDFe: Status de retorno: %s.",
    "CancelarMDFe: Terminando o envio do cancelamento. Chave=%s",
    "Houve um problema durante a geração do XML de cancelamento do MDF-e. ", true};
// Besides the whole event, its evEncMDFe detail is checked against a schema. The flag before it
// puts the closing's own checks after the common ones.
const TKitMDFe::Evento Encerramento{"110112", "evento_encerrar.xml", "enc-env", "enc-ret", "ENCERRAMENTO",
    Lancar<EKitMDFeEncerrarEventoException>, toEncerramento,
    "EncerrarMDFe: Iniciando encerramento por evento.", "EncerrarMDFe: Criando XML de encerramento.",
    "EncerrarMDFe: XML de encerramento criado. ID=%s", "EncerrarMDFe: Enviando encerramento.",
    "EncerrarMDFe: Status do encerramento: %s.", "EncerrarMDFe: Terminando o envio do encerramento. Chave=%s",
    "Houve um problema durante a geração do XML de encerramento MDF-e. ", true, "evEncMDFe", "ENCERRAMENTO"};
// The driver's data is checked before the date and the key, so with several errors the driver's is
// reported first. The last two fields keep their empty defaults, which means no separate check of
// the detail.
const TKitMDFe::Evento InclusaoCondutor{"110114", "evento_incluir_condutor.xml", "inccond-env", "inccond-ret",
    "INCLUSAOCONDUTOR", Lancar<EKitMDFeIncluirCondutorEventoException>, toInclusaoCondutor,
    "IncluirCondutorMDFe: Iniciando inclusão de condutor por evento.", "IncluirCondutorMDFe: Criando XML de condutor.",
    "IncluirCondutorMDFe: XML de inclusão de condutor criado. ID=%s", "IncluirCondutorMDFe: Enviando condutor.",
    "IncluirCondutorMDFe: Status do encerramento: %s.",
    "IncluirCondutorMDFe: Terminando o envio da inclusão de condutor. Chave=%s",
    "Houve um problema durante a geração do XML de inclusão de condutor MDF-e. ", false};
// The empty text leaves out the progress step before sending. InclusaoDFe also uses this row
// directly, to raise a mismatch of its lists with the kind's class and prefix.
const TKitMDFe::Evento InclusaoDocumentos{"110115", "evento_inclusaodfe.xml", "incdfe-env", "incdfe-ret",
    "INCLUSAODFE", Lancar<EKitMDFeInclusaoDFeEventoException>, toInclusaoDfe,
    "MDFeInclusaoDFe: Iniciando InclusaoDFe por evento.", "MDFeInclusaoDFe: Criando XML de Inclusao DFe.",
    "IncluirDFE: XML de InclusaoDFe criado. Chave=%s", "", "MDFeInclusaoDFe: Status de retorno: %s.",
    "MDFeInclusaoDFe: Terminando o envio da Inclusão DFe. Chave=%s",
    "Houve um problema durante a geração do XML de InclusaoDFe do MDF-e. ", true};
// The detail comes ready from the caller as XML, so the row names none to be checked on its own.
const TKitMDFe::Evento PagamentoOperacao{"110116", "evento_pagamento_operacao.xml", "pagtoop-env", "pagtoop-ret",
    "PAGAMENTOOPERACAO", Lancar<EKitMDFePagamentoOperacaoException>, toPagamentoOperacao,
    "PagamentoOperacaoMDFe: Iniciando pagamento operação por evento.",
    "PagamentoOperacaoMDFe: Criando XML de pagamento operação.",
    "PagamentoOperacaoMDFe: XML de pagamento operação criado. ID=%s",
    "PagamentoOperacaoMDFe: Enviando pagamento operação.", "PagamentoOperacaoMDFe: Status: %s.",
    "PagamentoOperacaoMDFe: Terminando o envio do pagamento operação. Chave=%s",
    "Houve um problema durante a geração do XML de pagamento operação MDF-e. ", false};
// The one kind that receives a time zone in version 1.0 too, through its operation. Its detail
// evConfirmaServMDFe is checked as CONFIRMASERVICO.
const TKitMDFe::Evento ConfirmacaoServico{"110117", "evento_confirmar_servico.xml", "confirmaserv-env",
    "confirmaserv-ret", "CONFIRMASERVICO", Lancar<EKitMDFeConfirmacaoServicoException>, toConfirmacaoServico,
    "ConfirmarServicoMDFe: Iniciando a Confirmação de Serviço.",
    "ConfirmarServicoMDFe: Criando XML da Confirmação de Serviço.",
    "ConfirmarServicoMDFe: XML da Confirmação de Serviço criado. ID=%s",
    "ConfirmarServicoMDFe: Enviando a Confirmação de Serviço.",
    "ConfirmarServicoMDFe: Status da Confirmação de Serviço: %s.",
    "ConfirmarServicoMDFe: Terminando o envio da Confirmação de Serviço. Chave=%s",
    "Houve um problema durante a geração do XML da Confirmação de Serviço MDF-e. ", false, "evConfirmaServMDFe",
    "CONFIRMASERVICO"};
// Works like PagamentoOperacao: the caller brings the XML, its presence is checked first, and
// there is no detail check.
const TKitMDFe::Evento AlteracaoPagamento{"110118", "evento_alteracaopagamento_servico.xml", "altpagserv-env",
    "altpagserv-ret", "ALTERACAOPAGAMENTO", Lancar<EKitMDFeAlteracaoPagamentoServicoException>,
    toAlteracaoPagamentoServico,
    "AlteracaoPagamentoServicoMDFe: Iniciando alteraçao do pagamento de serviço por evento.",
    "AlteracaoPagamentoServicoMDFe: Criando XML de alteração do pagamento de serviço.",
    "PagamentoOperacaoMDFe: XML de alteraçao do pagamento de serviço criado. ID=%s",
    "AlteracaoPagamentoServicoMDFe: Enviando XML de alteração do pagamento de serviço",
    "AlteracaoPagamentoServicoMDFe: Status: $s.",
    "AlteracaoPagamentoServicoMDFe: Terminando o envio da alteração do pagamento de serviço. Chave=%s",
    "Houve um problema durante a geração do XML de Alteração do pagamento de serviço MDF-e. ", false};
// clang-format on

QString TKitMDFe::Registrar(const Evento& evento, const QString& chave, const QString& dhEvento,
                            const QString& sequencia, const QString& fuso, const QStringList& valores,
                            const std::function<void()>& conferir)
{
    // The common course of every event. The function conferir runs exactly once, before or after
    // the common checks as the row says. Its captured references need only live until this call
    // returns, because it is not kept.
    Progress(evento.inicio);
    CheckConfig();
    // An empty zone means -03:00. The zone is validated below even when the date already brings
    // one and this value is not used.
    const QString zona = fuso.isEmpty() ? "-03:00" : fuso;
    // A date without a zone, such as 2024-05-10T14:30:00, has 19 characters, so 20 or more means
    // that something already follows the seconds. Version 1.0 takes the date as passed, except for
    // the confirmation of service.
    const bool comoPassada =
        (VersaoManual == vm10 && evento.destinatario != toConfirmacaoServico) || dhEvento.size() >= 20;
    // With the default zone, the 19 characters become the 25 of 2024-05-10T14:30:00-03:00.
    const QString momento = comoPassada ? dhEvento : dhEvento + zona;
    // Run here, the kind's own errors come before those of the date, the key and the sequence.
    if (!evento.conferirDepois)
        conferir();
    const auto recusar = [](const QString& mensagem) { throw EKitMDFeEventoCheckParamsException(mensagem); };
    if (!TKitGovUtils::ValidateTimeZone(zona))
        recusar("Fuso Horário do evento inválido, o valor deve ser no formato -HH:MM");
    // The mask without a zone is needed for version 1.0, where none was appended; the other covers
    // both a completed date and one that came complete.
    if (!ValidarMascara(momento, "####-##-##T##:##:##") && !ValidarMascara(momento, "####-##-##T##:##:##-##:##"))
        recusar("Formato da data e hora do evento está incorreto. yyyy-mm-ddThh:mm:ss");
    if (chave.trimmed().isEmpty())
        recusar("A chave da MDF-e não pode estar vazio");
    // Length comes before digits, so a key pasted with separators is reported by its size.
    if (chave.size() != 44)
        recusar("A chave da MDF-e deve conter exatamente 44 dígitos.");
    if (!TKitGovUtils::IsNumber(chave))
        recusar("A chave da MDF-e deve conter apenas números.");
    if (IsBlank(sequencia))
        recusar("A sequencia do evento não pode ser vazio.");
    // The certificate is looked at only after the common parameters have passed. For the kinds
    // that check later, their own errors come after a certificate problem.
    CheckCertificate();
    if (evento.conferirDepois)
        conferir();

    // Declared outside the try because only building and signing belong in it. Errors of the
    // schema check, the signature check or the post are raised afterwards and keep their own
    // classes.
    QString assinado;
    try {
        Progress(evento.criando);
        // For a cancellation with sequence 1: ID, 110111, the 44 digits of the key and 01, which
        // makes 54 characters. The sequence element itself receives the value as the caller wrote
        // it.
        const QString id = "ID" + QString(evento.tpEvento) + chave + TKitGovUtils::Czro(sequencia, 2);
        // Nine common values come first and the kind's own follow from the tenth place on. In a
        // cancellation the protocol is the tenth and the justification the eleventh.
        const QString infEvento = Preencher(LoadTemplate(evento.modelo),
                                            QStringList{id, SiglaUFParaCodigo(UF()), TpAmb(), TagEmitente(), chave,
                                                        momento, evento.tpEvento, sequencia, VersaoEsquema()} +
                                                valores);
        Progress(Preencher(evento.criado, {evento.destinatario == toInclusaoDfe ? chave : id}));
        // The cleaned text is the one that is validated, logged, posted and used for the
        // recipient's XML.
        assinado = TKitGovUtils::CleanXml(AssinarEventoMDFe(infEvento), true);
        if (*evento.enviando)
            Progress(evento.enviando);
    } catch (const EAbort&) {
        // An abort is passed on unchanged. Its handler must stand before the general one, which
        // would turn it into an error of the kind.
        throw;
    } catch (const Exception& erro) {
        // The original message survives as the end of the new one, but the original class is
        // replaced by the row's.
        evento.falhar(evento.problema + erro.Message());
    }
    // An event without the named element skips this check and goes on to be sent.
    if (*evento.detalheValidado && ValidarEsquemaAntesEnvio)
        if (const QString detalhe = ExtrairElemento(evento.detalheValidado, assinado); !detalhe.isEmpty())
            ValidarEsquemaComando(NoNamespaceMDFe(detalhe), evento.comandoDetalhe);
    const QString resposta = EnviarEvento(chave, evento.logPedido, evento.logResposta, assinado, evento.nomeEnvio);
    // Read inside infEvento, so that a status given for the batch as a whole is not taken for that
    // of the event.
    const QString situacao = ExtrairValorTag("cStat", ExtrairValorTag("infEvento", resposta));
    Progress(Preencher(evento.situacao, {situacao}));
    // Only 135 produces the recipient's XML, from the signed event and the reply. With another
    // status nothing is thrown: the reply is returned, and the caller must read the status in it.
    if (situacao == "135")
        GerarXMLEventoDestinatarioMDFe(chave, evento.destinatario, assinado, resposta);
    Progress(Preencher(evento.fim, {chave}));
    return resposta;
}

// Follows the course of AssinarMDFe without the count and the QR code. Registrar calls it inside
// its try, so there its errors come out under the class of the kind.
QString TKitMDFe::AssinarEventoMDFe(const QString& aInfEvento)
{
    if (aInfEvento.trimmed().isEmpty())
        throw EKitMDFeCheckParamsException("Favor informar o XML para assinatura");
    CheckCertificate();
    Progress("AssinarEventoMDFe: Iniciando processo de assinatura do Evento.");
    // Must precede the signing, since AssinarMDFe points the signer at infMDFe.
    ConfigurarAssinador("infEvento");
    const QString texto = Preparar(aInfEvento, "eventoMDFe", "evento_envio.xml");
    // Taken from the prepared text, which is the one to be signed; the signer finds the element by
    // this Id.
    const QString id = ExtrairAtributo("infEvento", "Id", texto);
    if (id.isEmpty())
        throw EKitMDFeXMLInvalidoException("Campo Id do Evento não encontrado.");
    const QString assinado = Gov().SignXmlById(texto, id);
    Progress("AssinarEventoMDFe: XML de evento assinado.");
    return assinado;
}

QString TKitMDFe::EnviarEvento(const QString& aChave, const QString& sufixoPedido, const QString& sufixoResposta,
                               const QString& aEvento, const QString& nomeEnvio)
{
    Progress(QString("EnviarEvento: Iniciando envio de evento de %1 com a chaveMDFe=%2").arg(nomeEnvio, aChave));
    CheckCertificate();
    Progress("ValidarEventoParaEnvio: Iniciando validação de esquema e de assinatura do evento de Evento.");
    // The signature is checked on every event, the schema only when the setting asks for it.
    ValidarAssinatura(aEvento);
    Progress("ValidarEventoParaEnvio: Validado assinatura do Evento.");
    if (ValidarEsquemaAntesEnvio)
        ValidarEsquemaComando(aEvento, "EVENTO");
    Progress("ValidarEventoParaEnvio: Validado o esquema de evento para envio.");
    Progress("ValidarEventoParaEnvio: Finalizado validação de esquema e de assinatura do evento de Evento.");
    // Logged after the checks and before the post, so a failed communication still leaves the
    // event that was to be sent.
    Logar(aEvento, sufixoPedido, aChave);
    Progress(QString("EnviarEvento: Enviando evento para o servidor. ChaveMDFe=%1").arg(aChave));
    // The envelope of 3.00b has a place for the event only. The one used for the other versions
    // also takes the state's code and the schema version, in that order.
    const QString envelope = VersaoManual == vm30b ? Preencher(LoadTemplate("evento_envio_300b.soap"), {aEvento})
                                                   : Preencher(LoadTemplate("evento_envio_300a.soap"),
                                                               {SiglaUFParaCodigo(UF()), VersaoEsquema(), aEvento});
    const QString resposta = Postar("MDFeRecepcaoEvento", "MDFeRecepcaoEvento", "mdfeRecepcaoEvento", envelope);
    Logar(resposta, sufixoResposta, aChave);
    Progress("EnviarEvento: Comunicação realizada");
    return resposta;
}

// The protocol and the justification fill the template's own places, in that order. Both are
// checked after the date, the key, the sequence and the certificate.
QString TKitMDFe::CancelarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aJustificativa,
                               const QString& aDHEvento, const QString& aSequenciaEvento, const QString& aFusoHorario)
{
    return Registrar(Cancelamento, aChaveMDFe, aDHEvento, aSequenciaEvento, aFusoHorario,
                     {aNumProtocolo, TratarCaracteresEspeciaisXml(aJustificativa)}, [&] {
                         if (IsBlank(aNumProtocolo))
                             throw EKitMDFeEventosException("O Número do Protocolo precisa ser preenchido.");
                         // Measures the justification as the caller passed it, not the text
                         // treated for XML that goes into the template.
                         if (aJustificativa.size() < 15)
                             throw EKitMDFeCancelarEventoException(
                                 "A justificativa de cancelamento deve conter mais que 15 caracteres.");
                     });
}

QString TKitMDFe::EncerrarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                               const QString& aSequenciaEvento, const QString& aDataEncerramento,
                               const QString& aCodUFEncerramento, const QString& aCodMunicipioEncerramento,
                               const QString& aFusoHorario, const QString& aEncPorTerceiro)
{
    // The last value is always in the list, because the template has a place for it: "1" gives the
    // whole element, anything else an empty text that leaves the element out.
    return Registrar(
        Encerramento, aChaveMDFe, aDHEvento, aSequenciaEvento, aFusoHorario,
        {aNumProtocolo, aDataEncerramento, aCodUFEncerramento, aCodMunicipioEncerramento,
         aEncPorTerceiro == "1" ? "<indEncPorTerceiro>1</indEncPorTerceiro>" : ""},
        [&] {
            // Pointers spare copying the texts. The order of the rows is the order of the
            // messages: with several blank values, only the first is reported.
            const std::pair<const QString*, const char*> exigidos[] = {
                {&aNumProtocolo, "O Número do Protocolo precisa ser preenchido."},
                {&aDataEncerramento, "A data de encerramento precisa ser preenchida."},
                {&aCodUFEncerramento, "A UF de encerramento precisa ser preenchida."},
                {&aCodMunicipioEncerramento, "O Código município de encerramento precisa ser preenchido."}};
            for (const auto& [valor, mensagem] : exigidos)
                if (valor->trimmed().isEmpty())
                    throw EKitMDFeEventosException(mensagem);
        });
}

QString TKitMDFe::IncluirCondutorMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                                      const QString& aSequenciaEvento, const QString& aNomeCondutor,
                                      const QString& aCPFCondutor, const QString& aFusoHorario)
{
    // The protocol is required by the checks but is not among the values: the template receives
    // the name and the CPF.
    return Registrar(InclusaoCondutor, aChaveMDFe, aDHEvento, aSequenciaEvento, aFusoHorario,
                     {TratarCaracteresEspeciaisXml(aNomeCondutor), aCPFCondutor}, [&] {
                         const std::pair<const QString*, const char*> exigidos[] = {
                             {&aNumProtocolo, "O número do protocolo precisa ser preenchido."},
                             {&aNomeCondutor, "O nome do condutor precisa ser preenchido."},
                             {&aCPFCondutor, "O CPF do condutor precisa ser preenchido."}};
                         // A value of spaces alone counts as missing, because it is trimmed for
                         // the test.
                         for (const auto& [valor, mensagem] : exigidos)
                             if (valor->trimmed().isEmpty())
                                 throw EKitMDFeEventosException(mensagem);
                     });
}

// The three lists run in parallel, separated by semicolons: position i of each gives the city's
// code, its name and the document's key. A city with two documents therefore appears twice in both
// city lists.
QString TKitMDFe::InclusaoDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                              const QString& aSequenciaEvento, const QString& aCodigoMunicipioCarga,
                              const QString& aNomeMunicipioCarregamento, const QString& aListaCodMuniciopioDescarga,
                              const QString& aListaNomeMunicipioDescarga, const QString& aListaChave,
                              const QString& aFusoHorario)
{
    const QStringList codigos = TKitGovUtils::ParseString(aListaCodMuniciopioDescarga, ";");
    const QStringList nomes = TKitGovUtils::ParseString(aListaNomeMunicipioDescarga, ";");
    const QStringList chaves = TKitGovUtils::ParseString(aListaChave, ";");
    // Handed to Registrar, which calls it after its common checks, so a bad access key is reported
    // before a bad list.
    const auto conferir = [&] {
        const std::pair<const QString*, const char*> exigidos[] = {
            {&aNumProtocolo, "O Número do Protocolo precisa ser preenchido."},
            {&aCodigoMunicipioCarga, "O Código do Município de Carregamento precisa ser preenchido."},
            {&aNomeMunicipioCarregamento, "O Nome do Município de Carregamento precisa ser preenchido."},
            {&aListaCodMuniciopioDescarga, "A Lista de Códigos das Cidades de Descarregamento precisa ser preenchida."},
            {&aListaNomeMunicipioDescarga, "A Lista de Nomes das Cidades de Descarregamento precisa ser preenchida."},
            {&aListaChave, "A Lista de Chaves de DFe precisa ser preenchida."}};
        // Blank values are refused before the sizes are compared, so an empty list is reported as
        // missing and not as a mismatch.
        for (const auto& [valor, mensagem] : exigidos)
            if (IsBlank(*valor))
                throw EKitMDFeEventosException(mensagem);
        // The lists are counted before anything is built, so that a short one is refused first; the count belongs to
        // the building of the XML, and fails as it does.
        if (chaves.size() != codigos.size() || codigos.size() != nomes.size())
            InclusaoDocumentos.falhar(QString(InclusaoDocumentos.problema) +
                                      "Lista de Municipios e Chaves devem conter a mesma quantidade de registros");
    };
    // Built before Registrar is called, as it is one of the values. The indexing needs lists of
    // equal size; with others the text stays empty, and conferir refuses the call before the
    // template is filled.
    QString documentos;
    if (chaves.size() == codigos.size() && codigos.size() == nomes.size())
        for (qsizetype i = 0; i < chaves.size(); ++i)
            documentos += "<infDoc><cMunDescarga>" + codigos[i].trimmed() + "</cMunDescarga><xMunDescarga>" +
                          TratarCaracteresEspeciaisXml(nomes[i].trimmed()) + "</xMunDescarga><chNFe>" +
                          chaves[i].trimmed() + "</chNFe></infDoc>";
    // The order is that of the template: protocol, loading city's code, its name, and the infDoc
    // blocks as one piece of markup.
    return Registrar(
        InclusaoDocumentos, aChaveMDFe, aDHEvento, aSequenciaEvento, aFusoHorario,
        {aNumProtocolo, aCodigoMunicipioCarga, TratarCaracteresEspeciaisXml(aNomeMunicipioCarregamento), documentos},
        conferir);
}

QString TKitMDFe::PagamentoOperacaoMDFe(const QString& aChaveMDFe, const QString& aDHEvento,
                                        const QString& aSequenciaEvento, const QString& aFusoHorario,
                                        const QString& aXmlEvento)
{
    // The XML goes into the template as markup, without the treatment that names and
    // justifications get, because its tags must survive. It has to be well formed and already
    // escaped by the caller.
    return Registrar(PagamentoOperacao, aChaveMDFe, aDHEvento, aSequenciaEvento, aFusoHorario, {aXmlEvento}, [&] {
        if (aXmlEvento.trimmed().isEmpty())
            throw EKitMDFeEventosException("Favor preencher o campo aXmlEvento");
    });
}

QString TKitMDFe::AlteracaoPagamentoServicoMDFe(const QString& aChaveMDFe, const QString& aDHEvento,
                                                const QString& aSequenciaEvento, const QString& aFusoHorario,
                                                const QString& aXmlEvento)
{
    // As in PagamentoOperacaoMDFe, the text is inserted as markup, and an empty one is refused
    // before the date and the key are looked at.
    return Registrar(AlteracaoPagamento, aChaveMDFe, aDHEvento, aSequenciaEvento, aFusoHorario, {aXmlEvento}, [&] {
        if (aXmlEvento.trimmed().isEmpty())
            throw EKitMDFeEventosException("Favor preencher o campo aXmlEvento");
    });
}

QString TKitMDFe::ConfirmarServicoMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo,
                                       const QString& aDhEvento, const QString& aSequenciaEvento,
                                       const QString& aFusoHorario)
{
    // The protocol is the only value of its own, and its check comes before the common ones.
    return Registrar(ConfirmacaoServico, aChaveMDFe, aDhEvento, aSequenciaEvento, aFusoHorario, {aNumProtocolo}, [&] {
        if (aNumProtocolo.trimmed().isEmpty())
            throw EKitMDFeEventosException("O número do protocolo precisa ser preenchido.");
    });
}

} // namespace mdfe
