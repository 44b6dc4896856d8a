// The events of a note, as this component offers them: it hands its settings over, sets the environment that the
// event needs, and puts its own words before a failure.
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/KitNFe.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/danfe/KitNFeDanfe.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace {

// Passes each event on to a TKitNFeEventos object, turning enumerations into text and putting
// arguments in the order that object takes. Local work such as building or showing a document
// mostly goes through ConfigurarEventos, sending through ObterNFeEventos, and events for the
// national service through ObterEventosNacionais. Most sending calls run inside a lambda given to
// this helper, so that preparing the object and sending share one error prefix. Items for an
// extension request are state kept between calls: AdicionarItens gathers them and a successful
// EnviarPedidoProrrogacao clears them. TratarXMLRetornoDFe and the EPEC printing methods work on
// received or supplied XML instead.
template <class Acao>
QString ComPrefixo(const QString& prefixo, const QString& logErro, Acao&& acao)
{
    return FalhandoComo<EKitNFeException>(prefixo, logErro, std::forward<Acao>(acao));
}

} // namespace

// Non-delivery and financial conciliation events pass true, as do their cancellations; the other
// callers leave the flag out. An event and its cancellation have to agree on this, or they would
// be prepared for different environments.
TKitNFeEventos& TKitNFe::ObterEventosNacionais(bool svcrs)
{
    TKitNFeEventos& eventos = ObterNFeEventos();
    // The mode is set before ConfigurarWsNacional so that the configuration is made with it in
    // place. Without the flag, the mode stays as ObterNFeEventos left it.
    if (svcrs)
        eventos.SetModoOperacao(moSVCRS);
    eventos.ConfigurarWsNacional();
    return eventos;
}

// Accents are treated in both cases, but escaping is the caller's choice: cancellation and
// manifestation ask for it, and EnviarCCe does not.
QString TKitNFe::TextoDoEvento(const QString& texto, bool escapar) const
{
    const QString semAcentos = TKitGovUtils::DynamicRemoveAccents(texto, CaracteresRemoverAcentos);
    // A justification is a free text: its "<" would break the event as much as its "&".
    return escapar ? TratarCaracteresEspeciaisXml(semAcentos) : semAcentos;
}

// The correction text is treated inside the lambda, so a failure there carries the same prefix as
// a failure to send.
QString TKitNFe::EnviarCCe(const QString& chave, const QString& textoCorrecao, const QString& dataHora,
                           const QString& orgao, const QString& idLote, int sequencia, const QString& fuso)
{
    return ComPrefixo("Erro ao enviar CCe: ", DiretorioLogErro(), [&] {
        return ObterNFeEventos().EnviarCCe(chave, TextoDoEvento(textoCorrecao, false), dataHora, orgao, idLote,
                                           sequencia, fuso);
    });
}

// This overload takes a finished XML and passes it on as it is; TextoDoEvento is not applied,
// since it would act on the markup too.
QString TKitNFe::EnviarCCe(const QString& idLote, const QString& xmlCCe)
{
    return ComPrefixo("Erro ao enviar CCe: ", DiretorioLogErro(),
                      [&] { return ObterNFeEventos().EnviarCCe(idLote, xmlCCe); });
}

// Signing needs the settings but sends nothing, so ConfigurarEventos is used. No prefix is added,
// and an exception leaves here unchanged.
QString TKitNFe::AssinarCCe(const QString& xmlCCe)
{
    return ConfigurarEventos().AssinarCCe(xmlCCe);
}

// The batch number is the last parameter here but the first argument of the inner call. Nearly all
// of them are strings, so the compiler would not notice two of them swapped. Failures get no
// prefix from this method.
QString TKitNFe::CancelarNFeEvento(const QString& chave, const QString& protocolo, const QString& justificativa,
                                   const QString& dataHora, int sequencia, const QString& fuso, const QString& idLote)
{
    return ObterNFeEventos().CancelarNFeEvento(idLote, chave, protocolo, TextoDoEvento(justificativa, true), dataHora,
                                               sequencia, fuso);
}

// The justification is escaped because it is free text placed inside the event. The event is
// prepared for the national environment, in the default mode.
QString TKitNFe::EnviarManifestacaoDestinatario(int tipo, const QString& chave, const QString& cnpjCpf,
                                                const QString& justificativa, const QString& dataHora, int sequencia,
                                                const QString& fuso, const QString&)
{
    return ObterEventosNacionais().ManifestacaoDestinatario(tipo, chave, cnpjCpf, TextoDoEvento(justificativa, true),
                                                            dataHora, fuso, sequencia);
}

QString TKitNFe::AssinarEPEC(const QString& xmlEpec)
{
    return ObterNFeEventos().AssinarEPEC(xmlEpec);
}

// The XML must already be signed, normally by AssinarEPEC, because nothing here signs it. Signing
// itself does not switch to the national environment; only this step does.
QString TKitNFe::EnviarEPEC(const QString& xmlEpecAssinado)
{
    return ComPrefixo("Erro ao enviar EPEC: ", DiretorioLogErro(),
                      [&] { return ObterEventosNacionais().EnviarEPEC(xmlEpecAssinado); });
}

// The items and quantities are not parameters: they have to be gathered beforehand, one
// AdicionarItens call for each item.
QString TKitNFe::EnviarPedidoProrrogacao(const QString& idLote, const QString& chave, const QString& protocolo,
                                         const QString& dataHora, const QString& orgao, TTipoPedidoProrrogacao tipo,
                                         int sequencia, const QString& fuso)
{
    return ComPrefixo("Erro ao enviar o Pedido de Prorrogação: ", DiretorioLogErro(), [&] {
        TKitNFeEventos& eventos = ObterNFeEventos();
        const QString resposta = eventos.EnviarPedidoProrrogacao(idLote, chave, protocolo, dataHora, orgao,
                                                                 TipoPedidoProrrogacaoToStr(tipo), sequencia, fuso);
        // Cleared only once the send has returned, so the next request does not carry these items.
        // If sending throws, this line is skipped and the list keeps its items: a retry should not
        // add them again, or they would be there twice.
        eventos.ItensQuantidade.LimparLista();
        return resposta;
    });
}

// The items are expected inside the XML given here, and the gathered list is not cleared by this
// overload.
QString TKitNFe::EnviarPedidoProrrogacao(const QString& idLote, const QString& xml)
{
    return ComPrefixo("Erro ao enviar o Pedido de Prorrogação: ", DiretorioLogErro(),
                      [&] { return ObterNFeEventos().EnviarPedidoProrrogacao(idLote, xml); });
}

// Unlike the request itself, the cancellation leaves the gathered items alone. The kind is turned
// into text before it is passed on.
QString TKitNFe::CancelarPedidoProrrogacao(const QString& idLote, const QString& chave, const QString& protocolo,
                                           const QString& dataHora, TTipoCancelamentoPedidoProrrogacao tipo,
                                           int sequencia, const QString& fuso)
{
    return ComPrefixo("Erro ao enviar o cancelamento do Pedido de Prorrogação: ", DiretorioLogErro(), [&] {
        return ObterNFeEventos().CancelarPedidoProrrogacao(
            idLote, chave, protocolo, dataHora, TipoCancelamentoPedidoProrrogacaoToStr(tipo), sequencia, fuso);
    });
}

// Has to run before the EnviarPedidoProrrogacao that takes separate values. Items pile up across
// calls until that request succeeds.
void TKitNFe::AdicionarItens(const QString& numItem, const QString& quantidade)
{
    ConfigurarEventos().ItensQuantidade.AdicionarItens(numItem, quantidade);
}

// The author type is last here but goes right after the application version in the inner call. The
// order of the neighbouring strings matters, as a swap would still compile.
QString TKitNFe::EnviarComprovanteEntrega(const QString& chave, const QString& orgao, const QString& dataHora,
                                          const QString& idLote, const QString& orgaoAutor,
                                          const QString& dataHoraEntrega, const QString& versaoAplicativo,
                                          const QString& fuso, const QString& numDocIdent, const QString& nomeAssinante,
                                          const QString& latitude, const QString& longitude, const QString& imagem,
                                          int sequencia, TTipoAutor tpAutor)
{
    return ComPrefixo("Erro ao enviar o Comprovante Entrega: ", DiretorioLogErro(), [&] {
        return ObterEventosNacionais().EnviarComprovanteEntrega(
            chave, orgao, dataHora, idLote, orgaoAutor, dataHoraEntrega, versaoAplicativo, TipoAutorToStr(tpAutor),
            fuso, numDocIdent, nomeAssinante, latitude, longitude, imagem, sequencia);
    });
}

// The values are already inside the XML, so only the batch number goes with it; environment and
// prefix are those of the other overload.
QString TKitNFe::EnviarComprovanteEntrega(const QString& idLote, const QString& xml)
{
    return ComPrefixo("Erro ao enviar o Comprovante Entrega: ", DiretorioLogErro(),
                      [&] { return ObterEventosNacionais().EnviarComprovanteEntrega(idLote, xml); });
}

// The order differs from the inner call: here the date comes after the author's organ and the
// application version, while there it comes before both. All three are strings, so lining them up
// by position would mix them without a compile error.
QString TKitNFe::CancelarComprovanteEntrega(const QString& idLote, const QString& chave, const QString& protocoloEvento,
                                            const QString& orgao, const QString& orgaoAutor,
                                            const QString& versaoAplicativo, const QString& dataHora,
                                            const QString& fuso, int sequencia, TTipoAutor tpAutor)
{
    return ComPrefixo("Erro ao enviar o Cancelamento do Comprovante Entrega: ", DiretorioLogErro(), [&] {
        return ObterEventosNacionais().CancelarComprovanteEntrega(idLote, chave, protocoloEvento, orgao, dataHora,
                                                                  orgaoAutor, versaoAplicativo, TipoAutorToStr(tpAutor),
                                                                  fuso, sequencia);
    });
}

QString TKitNFe::CancelarComprovanteEntrega(const QString& idLote, const QString& xml)
{
    return ComPrefixo("Erro ao enviar o Cancelamento do Comprovante Entrega: ", DiretorioLogErro(),
                      [&] { return ObterEventosNacionais().CancelarComprovanteEntrega(idLote, xml); });
}

// The reason code is the last parameter here, but its text goes just before the free justification
// in the inner call. The justification is passed on as given, without TextoDoEvento.
QString TKitNFe::EnviarInsucessoEntrega(const QString& chave, const QString& orgao, const QString& dataHora,
                                        const QString& idLote, const QString& orgaoAutor,
                                        const QString& dataHoraTentativa, const QString& versaoAplicativo,
                                        const QString& fuso, const QString& numTentativa, const QString& latitude,
                                        const QString& longitude, const QString& imagem, const QString& justMotivo,
                                        int sequencia, TTipoMotivoInsucesso motivo)
{
    return ComPrefixo("Erro ao enviar o Insucesso na Entrega: ", DiretorioLogErro(), [&] {
        return ObterEventosNacionais(true).EnviarInsucessoEntrega(
            chave, orgao, dataHora, idLote, orgaoAutor, dataHoraTentativa, versaoAplicativo, fuso, numTentativa,
            latitude, longitude, imagem, TipoMotivoInsucessoToStr(motivo), justMotivo, sequencia);
    });
}

// The flag must be true here as well, so that a finished XML and separate values reach the same
// environment.
QString TKitNFe::EnviarInsucessoEntrega(const QString& idLote, const QString& xml)
{
    return ComPrefixo("Erro ao enviar o Insucesso na Entrega: ", DiretorioLogErro(),
                      [&] { return ObterEventosNacionais(true).EnviarInsucessoEntrega(idLote, xml); });
}

// The event protocol identifies the non-delivery event being cancelled, and comes from the answer
// to that earlier event. Here the strings keep the same order in both calls.
QString TKitNFe::CancelarInsucessoEntrega(const QString& idLote, const QString& chave, const QString& protocoloEvento,
                                          const QString& orgao, const QString& orgaoAutor,
                                          const QString& versaoAplicativo, const QString& dataHora, const QString& fuso,
                                          int sequencia)
{
    return ComPrefixo("Erro ao enviar o Cancelamento do Insucesso na Entrega: ", DiretorioLogErro(), [&] {
        return ObterEventosNacionais(true).CancelarInsucessoEntrega(idLote, chave, protocoloEvento, orgao, orgaoAutor,
                                                                    versaoAplicativo, dataHora, fuso, sequencia);
    });
}

QString TKitNFe::CancelarInsucessoEntrega(const QString& idLote, const QString& xml)
{
    return ComPrefixo("Erro ao enviar o Cancelamento do Insucesso na Entrega: ", DiretorioLogErro(),
                      [&] { return ObterEventosNacionais(true).CancelarInsucessoEntrega(idLote, xml); });
}

// The parameters fall in two groups: those of the event itself, passed one by one, and the twelve
// about the payment, packed into one structure.
QString TKitNFe::EnviarConciliacaoFinanceira(const QString& chave, const QString& orgao,
                                             const QString& versaoAplicativo, const QString& dataHora,
                                             const QString& idLote, const QString& fuso, int sequencia,
                                             const QString& indicadorPagamento, const QString& tipoPagamento,
                                             const QString& descricaoPagamento, const QString& valorPagamento,
                                             const QString& dataPagamento, const QString& cnpjPagamento,
                                             const QString& ufPagamento, const QString& cnpjInstituicaoFinanceira,
                                             const QString& bandeira, const QString& numeroAutorizacao,
                                             const QString& cnpjRecebedor, const QString& ufRecebedor)
{
    // The values fill the structure by position, so their order must follow the order of its
    // fields; all are strings and a swap would compile. The lambda captures it by reference, which
    // holds because it runs before this method returns.
    const TPagamentoConciliacao pagamento{
        indicadorPagamento, tipoPagamento,     descricaoPagamento, valorPagamento,
        dataPagamento,      cnpjPagamento,     ufPagamento,        cnpjInstituicaoFinanceira,
        bandeira,           numeroAutorizacao, cnpjRecebedor,      ufRecebedor};
    return ComPrefixo("Erro ao enviar a Conciliação Financeira: ", DiretorioLogErro(), [&] {
        return ObterEventosNacionais(true).EnviarConciliacaoFinanceira(chave, orgao, versaoAplicativo, dataHora, idLote,
                                                                       fuso, sequencia, pagamento);
    });
}

QString TKitNFe::EnviarConciliacaoFinanceira(const QString& idLote, const QString& xml)
{
    return ComPrefixo("Erro ao enviar a Conciliação financeira: ", DiretorioLogErro(),
                      [&] { return ObterEventosNacionais(true).EnviarConciliacaoFinanceira(idLote, xml); });
}

// Only the protocol of the earlier event is needed here; the payment details are not sent again.
QString TKitNFe::CancelarConciliacaoFinanceira(const QString& chave, const QString& orgao,
                                               const QString& versaoAplicativo, const QString& dataHora,
                                               const QString& idLote, const QString& fuso, int sequencia,
                                               const QString& protocoloEvento)
{
    return ComPrefixo("Erro ao enviar o Cancelamento da Conciliação Financeira: ", DiretorioLogErro(), [&] {
        return ObterEventosNacionais(true).CancelarConciliacaoFinanceira(chave, orgao, versaoAplicativo, dataHora,
                                                                         idLote, fuso, sequencia, protocoloEvento);
    });
}

// The wording of the prefix differs from that of the other overload, so code that compares
// messages must not expect them to be equal.
QString TKitNFe::CancelarConciliacaoFinanceira(const QString& idLote, const QString& xml)
{
    return ComPrefixo("Erro ao cancelar a Conciliação financeira: ", DiretorioLogErro(),
                      [&] { return ObterEventosNacionais(true).CancelarConciliacaoFinanceira(idLote, xml); });
}

QString TKitNFe::EnviarAtorInteressado(const QString& chave, const QString& orgao, const QString& dataHora,
                                       const QString& idLote, const QString& orgaoAutor,
                                       const QString& cnpjCpfAutorizado, const QString& versaoAplicativo, int sequencia,
                                       TTipoAutorAtorInteressado tpAutor, TTipoAutorizacao tpAutorizacao,
                                       const QString& fuso)
{
    return ComPrefixo("Erro ao enviar o Ator Interessado: ", DiretorioLogErro(), [&] {
        return ObterEventosNacionais().EnviarAtorInteressado(
            chave, orgao, dataHora, idLote, orgaoAutor, cnpjCpfAutorizado, TipoAutorAtorInteressadoToStr(tpAutor),
            TipoAutorizacaoToStr(tpAutorizacao), versaoAplicativo, sequencia, fuso);
    });
}

QString TKitNFe::EnviarAtorInteressado(const QString& idLote, const QString& xml)
{
    return ComPrefixo("Erro ao enviar o Ator Interessado: ", DiretorioLogErro(),
                      [&] { return ObterEventosNacionais().EnviarAtorInteressado(idLote, xml); });
}

// The search goes by NSU, with the kind chosen by the caller, so the key argument is left empty.
QString TKitNFe::ConsultarDistribuicaoDFe(const QString& codigoUF, const QString& cnpjCpf, const QString& nsu,
                                          TNSUKind tipo)
{
    return ObterNFeEventos().ConsultarDistribuicaoDFe(codigoUF, cnpjCpf, nsu, tipo, {});
}

// The kind nkConsChNFe makes this a search by key. The inner call still takes an NSU, so one of
// fifteen zeros fills its place.
QString TKitNFe::ConsultarDistribuicaoDFeChave(const QString& codigoUF, const QString& cnpjCpf, const QString& chave)
{
    return ObterNFeEventos().ConsultarDistribuicaoDFe(codigoUF, cnpjCpf, "000000000000000", nkConsChNFe, chave);
}

// Unpacks each document of a distribution answer and files it under a name made of its key and its
// kind. Full notes and events go to the base folder, and summaries of notes to "Resumo/" below it.
void TKitNFe::TratarXMLRetornoDFe(const QString& xml, const QString& diretorio)
{
    // Only status 138 says that documents were found. Any other answer returns before a folder is
    // touched.
    if (ExtrairValorTag("cStat", xml) != "138")
        return;
    // A blank folder means "DFe/" under the recipient folder; a given one is expanded first. The
    // names below are joined directly to this text, so it has to end with a separator.
    const QString base = Trim(diretorio).isEmpty() ? DiretorioXmlDestinatario() + "DFe/" : ExpandirPasta(diretorio);
    const QString resumos = base + "Resumo/";
    GarantirPasta(resumos);

    // Event types with a file ending of their own. A type missing here is still saved, with its
    // number in the name.
    const std::pair<const char*, const char*> sufixos[] = {
        {"110111", "-caneve.xml"}, {"110110", "-cce.xml"},    {"210200", "-co-mde.xml"},
        {"210210", "-ci-mde.xml"}, {"210220", "-do-mde.xml"}, {"210240", "-or-mde.xml"},
    };
    // Matching on local-name() finds the elements whatever namespace the answer declares; a plain
    // "//docZip" would miss them under a default namespace.
    for (const QString& zip : TKitGovUtils::XPathSelectNodes(xml, R"(//*[local-name()="docZip"])", true)) {
        const QString documento = DescompactarXMLZip(zip);
        // The names come from what was received, and are not to steer the files elsewhere.
        const QString chave = ExtrairValorTag("chNFe", documento);
        // One unsuitable document is skipped and the loop goes on, so it does not cost the rest of
        // the answer.
        if (!IsDigits(chave))
            continue;
        // The full note is the default: a document that matches neither test below keeps this
        // name.
        QString arquivo = base + chave + "-nfe.xml";
        // The space after the tag name makes the match need an attribute after it, and keeps
        // longer tag names that begin the same way from matching.
        if (documento.contains("<resNFe ")) {
            arquivo = resumos + chave + ".xml";
        } else if (documento.contains("<resEvento ") || documento.contains("<procEventoNFe ")) {
            const QString tipo = ExtrairValorTag("tpEvento", documento);
            if (!IsDigits(tipo))
                continue;
            // The general name is set first and the table may replace it. For key K, type 110110
            // ends as "K-cce.xml", while a type outside the table, such as 110140, stays
            // "K-110140.xml".
            arquivo = base + chave + '-' + tipo + ".xml";
            for (const auto& [codigo, sufixo] : sufixos)
                if (tipo == codigo)
                    arquivo = base + chave + sufixo;
        }
        TKitGovUtils::SaveToFileUtf8(documento, arquivo);
    }
}

// Recipient documents

QString TKitNFe::GerarXMLCCeDestinatario(const QString& idEvento, const QString& logEvento, const QString& logRetEvento,
                                         const QString& salvarComo)
{
    // This and the builders below take the same four values: the event id, the log of the event
    // sent, the log of its answer, and where to save. So the event must have been sent and logged
    // before. Each works through ConfigurarEventos, because nothing is sent and no national
    // environment is needed.
    return ConfigurarEventos().GerarXMLCCeDestinatario(idEvento, logEvento, logRetEvento, salvarComo);
}

QString TKitNFe::GerarXMLManifestoDestinatario(const QString& idEvento, const QString& logEvento,
                                               const QString& logRetEvento, const QString& salvarComo)
{
    return ConfigurarEventos().GerarXMLManifestoDestinatario(idEvento, logEvento, logRetEvento, salvarComo);
}

QString TKitNFe::GerarXMLAtorInteressadoDestinatario(const QString& idEvento, const QString& logEvento,
                                                     const QString& logRetEvento, const QString& salvarComo)
{
    return ConfigurarEventos().GerarXMLDestinatarioAtorInteressado(idEvento, logEvento, logRetEvento, salvarComo);
}

QString TKitNFe::GerarXMLComprovanteEntregaDestinatario(const QString& idEvento, const QString& logEvento,
                                                        const QString& logRetEvento, const QString& salvarComo)
{
    return ConfigurarEventos().GerarXMLDestinatarioComprovanteEntrega(idEvento, logEvento, logRetEvento, salvarComo);
}

QString TKitNFe::GerarXMLCancelamentoComprovanteEntregaDestinatario(const QString& idEvento, const QString& logEvento,
                                                                    const QString& logRetEvento,
                                                                    const QString& salvarComo)
{
    return ConfigurarEventos().GerarXMLDestinatarioCancelamentoComprovanteEntrega(idEvento, logEvento, logRetEvento,
                                                                                  salvarComo);
}

QString TKitNFe::GerarXMLEPECDestinatario(const QString& idEvento, const QString& logEvento,
                                          const QString& logRetEvento, const QString& salvarComo)
{
    // The byte order mark is taken off the returned text only; the other builders return theirs
    // untouched. Any file saved through salvarComo is written before this step and is not changed
    // by it.
    return TKitGovUtils::RemoveBOM(
        ConfigurarEventos().GerarXMLEPECDestinatario(idEvento, logEvento, logRetEvento, salvarComo));
}

QString TKitNFe::GerarXMLInsucessoEntregaDestinatario(const QString& idEvento, const QString& logEvento,
                                                      const QString& logRetEvento, const QString& salvarComo)
{
    return ConfigurarEventos().GerarXMLDestinatarioInsucessoEntrega(idEvento, logEvento, logRetEvento, salvarComo);
}

QString TKitNFe::GerarXMLCancelamentoInsucessoEntregaDestinatario(const QString& idEvento, const QString& logEvento,
                                                                  const QString& logRetEvento,
                                                                  const QString& salvarComo)
{
    return ConfigurarEventos().GerarXMLDestinatarioCancelamentoInsucessoEntrega(idEvento, logEvento, logRetEvento,
                                                                                salvarComo);
}

QString TKitNFe::GerarXMLConciliacaoFinanceiraDestinatario(const QString& idEvento, const QString& logEvento,
                                                           const QString& logRetEvento, const QString& salvarComo)
{
    return ConfigurarEventos().GerarXMLDestinatarioConciliacaoFinanceira(idEvento, logEvento, logRetEvento, salvarComo);
}

QString TKitNFe::GerarXMLCancelamentoConciliacaoFinanceiraDestinatario(const QString& idEvento,
                                                                       const QString& logEvento,
                                                                       const QString& logRetEvento,
                                                                       const QString& salvarComo)
{
    return ConfigurarEventos().GerarXMLDestinatarioCancelamentoConciliacaoFinanceira(idEvento, logEvento, logRetEvento,
                                                                                     salvarComo);
}

// The correction letter and the EPEC DANFE

QString TKitNFe::GerarIdCCe(const QString& chave, int sequencia) const
{
    // The key must have exactly 44 characters, and the sequence below starts at 1, so 0 is
    // refused. Both are checked first because the id is put together from them.
    if (chave.isEmpty() || chave.size() != 44)
        throw EKitNFeGerarIdCCeException("Chave inválida para Gerar ID da CCe.", DiretorioLogErro());
    if (sequencia < 1)
        throw EKitNFeGerarIdCCeException("Sequência Evento inválida para Gerar ID da CCe.", DiretorioLogErro());
    // The type 110110 is the correction letter, the same one that TratarXMLRetornoDFe files as
    // "-cce.xml". The call is static, so no events object has to be configured.
    return TKitEventos::GerarIdEvento("110110", chave, sequencia);
}

void TKitNFe::EnviarCCeDestinatario(const QString& cce)
{
    TKitNFeEventos& eventos = ObterNFeEventos();
    // An existing file is used as given. Otherwise the text is taken as the start of a name in the
    // recipient folder: "K" becomes "K-cce.xml" there. That second path is not tested here.
    eventos.EnviarCCeDestinatario(FileExists(cce) ? cce : ExpandirPasta(DiretorioXmlDestinatario()) + cce + "-cce.xml");
}

// Builds the letter without sending it. The correction text goes on as given, without the accent
// treatment that EnviarCCe applies, so the two can differ for the same text.
QString TKitNFe::MontarXmlCCe(const QString& chave, const QString& textoCorrecao, const QString& dataHora,
                              const QString& orgao, int sequencia, const QString& fuso)
{
    return ConfigurarEventos().MontarXmlCCe(chave, textoCorrecao, dataHora, orgao, sequencia, fuso);
}

// First of three steps: the XML built here is meant for AssinarEPEC, and the signed result for
// EnviarEPEC.
QString TKitNFe::MontarEPEC(const QString& idLote, const QString& xmlEnvio, const QString& dataHora,
                            const QString& fuso)
{
    return ConfigurarEventos().MontarXmlEPEC(idLote, xmlEnvio, dataHora, fuso);
}

// The four methods that show, print, export or edit a letter all resolve their argument through
// ObterXmlOuCaminho first, so a change there affects them together.
void TKitNFe::VisualizarCCe(const QString& xmlCCe)
{
    ConfigurarEventos().VisualizarCCe(ObterXmlOuCaminho(xmlCCe));
}

void TKitNFe::ImprimirCCe(const QString& xmlCCe, const QString& impressora)
{
    ConfigurarEventos().ImprimirCCe(ObterXmlOuCaminho(xmlCCe), impressora);
}

void TKitNFe::ExportarCCe(const QString& xmlCCe, const QString& salvarComo)
{
    ConfigurarEventos().ExportarCCe(ObterXmlOuCaminho(xmlCCe), salvarComo);
}

void TKitNFe::EditarModeloCCe(const QString& xmlCCe)
{
    ConfigurarEventos().EditarModeloCCe(ObterXmlOuCaminho(xmlCCe));
}

// The protocol and date of the EPEC are checked before any print setting changes, so a refused
// call leaves the settings as they were.
void TKitNFe::ImprimirEPEC(const QString& loteNotas, const QString& protEPEC, const QString& dataHoraEPEC,
                           const QString& arquivoModelo, const QString& impressora)
{
    ValidarParametrosEPEC(protEPEC, dataHoraEPEC, loteNotas);
    // Must come before the lines below, which add to the settings it prepares. EntregarAoDanfe
    // comes last, once they are complete.
    MontarParametrosImpressao(false);
    DefinirParametro("Impressora", impressora);
    // Each setting is a line of the form name=value, so protocol 123 is added as
    // "ProtocoloEPEC=123".
    PrintSettings << "ProtocoloEPEC=" + protEPEC << "DataHoraEPEC=" + dataHoraEPEC;
    // A given model serves both orientations, so it applies whichever way the note is laid out.
    // With no model, the settings prepared above stand.
    if (!arquivoModelo.isEmpty()) {
        DefinirParametro("ModeloRetrato", arquivoModelo);
        DefinirParametro("ModeloPaisagem", arquivoModelo);
    }
    EntregarAoDanfe(loteNotas).Imprimir();
}

// Same order as printing: check, prepare, add, hand over. The differences are that
// AplicarModeloDanfe chooses the model with the notes at hand, and that a target file is required.
void TKitNFe::ExportarEPEC(const QString& loteNotas, const QString& protEPEC, const QString& dataHoraEPEC,
                           const QString& arquivoModelo, int formato, const QString& exportarParaArquivo)
{
    ValidarParametrosEPEC(protEPEC, dataHoraEPEC, loteNotas);
    MontarParametrosImpressao(false);
    AplicarModeloDanfe(arquivoModelo, loteNotas);
    DefinirParametro("ProtocoloEPEC", protEPEC);
    DefinirParametro("DataHoraEPEC", dataHoraEPEC);
    DefinirParametro("FormatoExportacao", IntToStr(formato));
    // Without a name, nothing is exported.
    const auto arquivo = ArquivoPdf(exportarParaArquivo);
    // The print settings have already been changed at this point, but the notes are not handed to
    // the DANFE. The test also has to precede the dereference below.
    if (!arquivo)
        return;
    DefinirParametro("SalvarComo", *arquivo);
    EntregarAoDanfe(loteNotas).Exportar();
}
