/*
 * Joins signed requests to the authority's replies and writes the resulting documents.
 * SalvarVinculoLote ties a number to its request log, and ArquivarNotas later follows that link to
 * file the notes that a reply settles. The GerarXml methods do the joining for texts the caller
 * already holds, and return the document without saving it. ArquivarNotas passes over notes that
 * do not fit, whereas the GerarXml methods raise.
 */
#include "componentes/nfe/NFeXmlDestinatario.h"

#include "componentes/kit/KitLogs.h"
#include "componentes/kit/KitVinculoLote.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/NFeUtils.h"
#include "platform/core/Text.h"

namespace {

// The first element whose chNFe is the key, or "" when there is none. Protocols, events and
// cancellations carry the key in that tag.
QString ElementoDaChave(const QStringList& elementos, const QString& chave)
{
    const auto achado =
        std::ranges::find(elementos, chave, [](const QString& elemento) { return ExtrairValorTag("chNFe", elemento); });
    return achado == elementos.end() ? QString() : *achado;
}

// Notes are matched by the Id of their infNFe, unlike the elements that ElementoDaChave searches.
QString NotaDaChave(const QStringList& notas, const QString& chave)
{
    const auto nota = std::ranges::find(notas, chave, ExtrairChaveNFe);
    return nota == notas.end() ? QString() : *nota;
}

/// A note that is sent again under the same key is another document, which the first protocol does not cover.
bool ProtocoloCobre(const QString& nota, const QString& protocolo)
{
    // A protocol without digVal offers nothing to compare and is accepted; one that has it must
    // match the digest of the note.
    return ExtrairValorTag("digVal", protocolo).isEmpty() || ComparaDigestValueDigVal(nota, protocolo);
}

} // namespace

QString TKitNFeXmlDestinatario::LoadLog(const QString& log) const
{
    return CarregarLog<EKitNFeLogNotFoundException>(log, DiretorioLog, Templates.DiretorioLogErro);
}

void TKitNFeXmlDestinatario::SalvarVinculoLote(const QString& numero, const QString& logEnvio) const
{
    // The same two folders must be used here and in ArquivarNotas, or the link is not found again.
    TKitVinculoLote{DiretorioXmlDestinatario, DiretorioLog}.Salvar(numero, logEnvio);
}

void TKitNFeXmlDestinatario::ArquivarNotas(const QString& numero, const QString& resposta) const
{
    // A receipt number has 15 characters and a key 44. This is tested before the reply is looked
    // at, so a wrong number raises whatever the reply holds.
    if (numero.size() != 15 && numero.size() != 44)
        throw EKitNFeXmlDestinatario(
            Preencher("O Número informado: %s não se refere nem a um Recibo e nem a uma Chave de NFe", {numero}),
            Templates.DiretorioLogErro);
    // A reply that is not valid XML ends the filing quietly, with nothing written.
    if (!TKitGovUtils::IsValidXml(resposta))
        return;
    // Old logs get cleared away, which is no reason to withhold the authority's answer from the caller.
    const QString logEnvio = TKitVinculoLote{DiretorioXmlDestinatario, DiretorioLog}.LogEnvio(numero);
    if (logEnvio.isEmpty())
        return;

    const QStringList notas = ExtrairElementos("NFe", LoadLog(logEnvio));
    for (const QString& protocolo : ExtrairElementos("protNFe", resposta)) {
        const QString chave = ExtrairValorTag("chNFe", protocolo);
        const QString cStat = ExtrairValorTag("cStat", protocolo);
        // An empty chNFe must not reach the search, since it would equal the "" that
        // ExtrairChaveNFe gives for a note without a key. The key also becomes the file name.
        const QString nota = EhChaveNFe(chave) ? NotaDaChave(notas, chave) : QString();
        // A protocol that fails one of these tests is passed over, and the loop goes on to the
        // others in the reply. Status 100 writes "-nfe.xml" and 302 writes "-den.xml"; any status
        // outside the two groups writes nothing.
        if (!nota.isEmpty() && (StatusAutorizado(cStat) || StatusDenegado(cStat)) && ProtocoloCobre(nota, protocolo))
            Salvar(Templates.Preenchido("envioxml_dest.xml", {nota, protocolo}),
                   chave + (StatusAutorizado(cStat) ? "-nfe.xml" : "-den.xml"));
    }
}

QString TKitNFeXmlDestinatario::GerarXmlDestinatario(const QString& chave, const QString& envio,
                                                     const QString& resposta) const
{
    // Raises on every call, so the lines after a refusal can rely on what was tested.
    const auto recusar = [&](const char* motivo) {
        throw EKitNFeXmlDestinatario(Preencher(motivo, {chave}), Templates.DiretorioLogErro);
    };
    const QString nota = NotaDaChave(ExtrairElementos("NFe", envio), chave);
    const QString protocolo = ElementoDaChave(ExtrairElementos("protNFe", resposta), chave);
    const QString cStat = ExtrairValorTag("cStat", protocolo);
    // The order of the tests decides the message: a missing protocol also has an empty status, and
    // would be reported as a note not authorised if the status were tested first.
    if (nota.isEmpty())
        recusar("A NF-e %s não foi encontrada no log de envio.");
    if (protocolo.isEmpty())
        recusar("O protocolo da NF-e %s não foi encontrado no log de consulta.");
    if (!StatusAutorizado(cStat) && !StatusDenegado(cStat))
        recusar("A NF-e %s não foi autorizada.");
    if (!ProtocoloCobre(nota, protocolo))
        recusar("O DigestValue da nota assinada, difere do digVal do protocolo processado");
    return Templates.Preenchido("envioxml_dest.xml", {nota, protocolo});
}

QString TKitNFeXmlDestinatario::GerarXmlDestinatarioInutilizacao(const QString& id, const QString& pedido,
                                                                 const QString& resposta) const
{
    const QString inutilizacao = ExtrairElemento("inutNFe", pedido);
    const QString retorno = ExtrairElemento("retInutNFe", resposta);
    // Comparing the end of the Id lets the caller give the number without the prefix that the
    // request puts before it. The reply must also carry status 102.
    if (!ExtrairAtributo("infInut", "Id", inutilizacao).endsWith(id) || ExtrairValorTag("cStat", retorno) != "102")
        throw EKitNFeXmlDestinatario(Preencher("Os logs informados não são os da inutilização homologada %s.", {id}),
                                     Templates.DiretorioLogErro);
    return Templates.Preenchido("inutxml_dest.xml", {inutilizacao, retorno});
}

QString TKitNFeXmlDestinatario::GerarXmlDestinatarioCancelamento(const QString& chave, const QString& pedido,
                                                                 const QString& resposta) const
{
    // The request decides the form, and with it the tags sought in the reply and the template. An
    // event is thus never paired with a reply of the older kind.
    const bool porEvento = !ExtrairElemento("evento", pedido).isEmpty();
    const QStringList retornos = ExtrairElementos(porEvento ? "retEvento" : "retCancNFe", resposta);
    if (porEvento && retornos.isEmpty())
        throw EKitEventoRetException("Não foi possível encontrar a tag RetEvento do XML.", Templates.DiretorioLogErro);

    // Both halves are chosen by key, so a log with events for several notes yields the pair of
    // this one.
    const QString cancelamento = ElementoDaChave(ExtrairElementos(porEvento ? "evento" : "cancNFe", pedido), chave);
    const QString retorno = ElementoDaChave(retornos, chave);
    // One list of statuses serves both forms. For the older form a missing reply ends here too,
    // because its empty status is not in the list.
    if (cancelamento.isEmpty() || !IsOneOf(ExtrairValorTag("cStat", retorno), {"101", "135", "136", "151", "155"}))
        throw EKitNFeXmlDestinatario(
            Preencher("Os logs informados não são os do cancelamento homologado da NF-e %s.", {chave}),
            Templates.DiretorioLogErro);
    return Templates.Preenchido(porEvento ? "eventoxml_dest.xml" : "cancxml_dest.xml", {cancelamento, retorno});
}

QString TKitNFeXmlDestinatario::Salvar(const QString& documento, const QString& salvarComo) const
{
    if (!salvarComo.isEmpty()) {
        // The folder and a bare name are simply concatenated, so DiretorioXmlDestinatario must end
        // with a separator. A name with a path is used as it is.
        const QString arquivo =
            ExtractFilePath(salvarComo).isEmpty() ? DiretorioXmlDestinatario + salvarComo : salvarComo;
        TKitGovUtils::SaveToFileUtf8(documento, arquivo);
        // Raised after the file is written, so that a listener can open it. Without a name there
        // is neither file nor event.
        OnXmlDestinatario(arquivo);
    }
    return documento;
}
