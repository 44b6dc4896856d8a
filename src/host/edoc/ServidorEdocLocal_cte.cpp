// The server's CT-e: it keeps each text as it came, in its own dictionary, and answers for the authority with a
// protocol of its own, unless a test holds the CT-e back or has it refused.
#include "host/edoc/ServidorEdocLocal.h"

#include "host/edoc/PedidoEdoc.h"
#include "host/edoc/TransporteEdocLocal.h"
#include "host/sefaz/AutoridadeLocal.h"
#include "platform/core/Format.h"

#include "platform/print/PrintDocument.h"

#include <QFileInfo>

using namespace pedido_edoc;

namespace {

// Answers the CT-e requests from the conhecimentos map, where each document lies under its key.
// EnviaCTe splits a batch and settles each CT-e as refused, held or judged by JulgaCTe; ResolveCTe
// judges a held one later, and CancelaCTe accepts only one that is authorised. ImprimeCTe and the
// "xml" action read what those steps left on the document. Conhecimentos and Restaurar lock guarda
// themselves, while the request methods here do not; the mutex is not recursive, so code that
// already holds it must not call those two.
constexpr auto NaoEncontrado = "EKitManCTeHandleNotFoundException";

/// The CT-e of a send text, each from its "incluirCTe" to the next one.
QList<QStringList> ConhecimentosDoTexto(const QStringList& linhas)
{
    // Lines before the first "incluirCTe", such as the batch's format and number, belong to no
    // CT-e and are dropped. The marker line itself opens each list. A text without the marker
    // gives an empty list.
    QList<QStringList> ctes;
    for (const QString& linha : linhas) {
        if (linha.trimmed().compare("incluirCTe", Qt::CaseInsensitive) == 0)
            ctes.append(QStringList());
        if (!ctes.isEmpty())
            ctes.last() << linha;
    }
    return ctes;
}

} // namespace

QMap<QString, ServidorEdocLocal::Documento> ServidorEdocLocal::Conhecimentos() const
{
    const std::lock_guard trava(guarda);
    return conhecimentos;
}

void ServidorEdocLocal::Restaurar(const QMap<QString, Documento>& guardados)
{
    // Only the documents are replaced: the protocol counter and the keys to refuse or hold stay as
    // they are.
    const std::lock_guard trava(guarda);
    conhecimentos = guardados;
}

QString ServidorEdocLocal::AtendeCTe(const QString& acao, const PeerRequest& pedido)
{
    // Sending, resolving, discarding and cancelling take their fields from the body; the query,
    // XML and print actions take them from the address.
    const QMap<QString, QString> corpo = Parametros(pedido.Text());
    const QMap<QString, QString> consulta = Parametros(pedido.query);
    // The CT-e status gives each service's state after its four-character code, as the MDF-e status does.
    if (acao == "status")
        return "AMBIENTE=Homologação\r\nMODOATUAL=" + modosTransporte.value("cte", "NORMAL") +
               "\r\nSCAN=107|Serviço em operação\r\nNORMAL=107|Serviço em operação\r\n[Estatística]\r\n"
               "Documentos=" +
               QString::number(conhecimentos.size());
    if (acao == "envia")
        return EnviaCTe(corpo.value("arquivo"));
    if (acao == "consulta")
        return ConsultaCTe(pedido.query);
    if (acao == "resolve")
        return ResolveCTe(corpo.value("chavenota"));
    // The number of entries removed serves as the condition: 0 means that the key was unknown.
    if (acao == "descarta")
        return conhecimentos.remove(corpo.value("chavenota")) ? QString("OK")
                                                              : Erro(NaoEncontrado, "CT-e não encontrado no servidor");
    if (acao == "email") {
        // This body is read as lines of text once decoded, not as the parameters parsed above.
        // Nothing is mailed here; the reply only acknowledges.
        const QStringList linhas = Decodifica(pedido.Text()).split("\r\n");
        if (!conhecimentos.contains(Campo(linhas, "ChaveNota")))
            return Erro(NaoEncontrado, "CT-e não encontrado no servidor");
        return "OK,E-mail enviado para " + Campo(linhas, "EmailDestinatario") + " ";
    }
    if (acao == "cancela")
        return CancelaCTe(corpo);
    if (acao == "xml") {
        const auto d = conhecimentos.constFind(consulta.value("chavenota"));
        // A held or refused CT-e has no XML yet, and gets the same error as an unknown key.
        if (d == conhecimentos.cend() || d->xml.isEmpty())
            return Erro(NaoEncontrado, "CT-e não encontrado no servidor");
        return d->xml;
    }
    if (acao == "imprime")
        return ImprimeCTe(consulta);
    return Erro("EKitManParametroException", "Ação não reconhecida: cte/" + acao);
}

QString ServidorEdocLocal::ImprimeCTe(const QMap<QString, QString>& consulta)
{
    const QString chave = consulta.value("chavenota");
    const auto d = conhecimentos.constFind(chave);
    if (d == conhecimentos.cend())
        return Erro(NaoEncontrado, "CT-e não encontrado no servidor");
    // A failure to sign or draw becomes an error reply instead of leaving through the request
    // handler.
    try {
        // The function uses the iterator and the key by reference, so it must run before this
        // method returns and while the map is unchanged. The cancellation's XML goes to the
        // drawing only in the state "CANCELADA".
        return Entrega(consulta, chave + ".pdf", [&](const QString& arquivo) {
            // Without the transport engines the PDF is a single line with the number, key and
            // state.
            if (!transporte) {
                PrintDocument dacte;
                dacte.Title = "DACTE " + chave;
                dacte.AddPage().Text({10, 10, 190, 10}, "DACTE " + d->numero + " " + chave + " " + d->situacao);
                dacte.SavePdf(arquivo);
                return;
            }
            // One that the authority has not seen yet, in contingency, is drawn from its signed text, under its key.
            transporte->Dacte(
                d->xml.isEmpty() ? TransporteEdocLocal::ProcessoCTe(transporte->AssinaCTe(d->tx2), {chave}) : d->xml,
                d->situacao == "CANCELADA" ? d->xmlCancelamento : QString(), arquivo);
        });
    } catch (const std::exception& falha) {
        return Erro("EKitManCTeException", QString::fromUtf8(falha.what()));
    }
}

QString ServidorEdocLocal::EnviaCTe(const QString& arquivo)
{
    const QStringList linhas = arquivo.split("\r\n");
    if (Campo(linhas, "Formato").compare("tx2", Qt::CaseInsensitive) != 0)
        return Erro("EKitManCTeException", "Formato do arquivo não informado");
    // The batch number is read from the whole text, and every CT-e in it receives the same one.
    const QString lote = Campo(linhas, "idLote");
    for (const QStringList& texto : ConhecimentosDoTexto(linhas)) {
        Documento d;
        // The identifier is the key behind the prefix "CTe", so dropping three characters leaves
        // the key alone.
        d.chave = Campo(texto, "id_3").mid(3);
        d.lote = lote;
        d.numero = Campo(texto, "nCT_12");
        d.serie = Campo(texto, "serie_11");
        d.email = Campo(texto, "emaildestinatario");
        d.tx2 = texto.join("\r\n");
        // The order decides: a key both refused and held ends as "REJEITADA", and a held one is
        // not checked for its date here.
        if (rejeitadas.contains(d.chave)) {
            d.situacao = "REJEITADA";
            d.cstat = "225";
            d.motivo = rejeitadas.value(d.chave);
        } else if (retidas.contains(d.chave)) {
            d.situacao = "REGISTRADA";
            d.cstat = "103";
            d.motivo = "Lote recebido com sucesso";
        } else if (AutoridadeLocal::EmitidoDepois(Campo(texto, "dhEmi_13"))) {
            // The authority refuses a CT-e issued after it reached it.
            d.situacao = "REJEITADA";
            d.cstat = "212";
            d.motivo = "Rejeição: Data de emissão CT-e posterior a data de recebimento";
        } else {
            JulgaCTe(d);
        }
        // A key sent again replaces the document held under it, whatever its state. The reply is
        // "OK" even for a refused CT-e, whose outcome is learnt by querying it.
        conhecimentos[d.chave] = d;
    }
    return "OK";
}

void ServidorEdocLocal::JulgaCTe(Documento& d)
{
    // One reading of the clock serves both the date kept on the document and the stamp in its XML,
    // so the two agree.
    const TDateTime agora = Now();
    d.situacao = "AUTORIZADA";
    d.cstat = "100";
    d.motivo = "Autorizado o uso do CT-e";
    // The counter is padded to twelve digits: the first gives "150000000000001". Cancellations
    // draw from the same counter, so no number serves both.
    d.protocolo = "150" + QString("%1").arg(++protocolosCTe, 12, 10, QChar('0'));
    // The server gives its moments as the clocks read them in Brasília.
    d.dataAutorizacao = FormatDateTime("dd/mm/yyyy hh:nn:ss", AtUtcOffset(agora, BrasiliaUtcOffsetMinutes));
    if (transporte) {
        // The document was marked authorised above because the XML needs its protocol, code and
        // reason. If signing throws, the assignment to xml never happens and the handler takes the
        // authorisation back; the number drawn stays spent.
        try {
            d.xml = TransporteEdocLocal::ProcessoCTe(
                transporte->AssinaCTe(d.tx2),
                {d.chave, d.protocolo, AutoridadeLocal::Carimbo(agora), d.cstat, d.motivo});
        } catch (const std::exception& falha) {
            // A text that is no CT-e is refused, as the authority refuses it.
            d.situacao = "REJEITADA";
            d.cstat = "225";
            d.motivo = "Rejeição: " + QString::fromUtf8(falha.what());
            d.protocolo.clear();
            d.dataAutorizacao.clear();
        }
        // Leaving here keeps the minimal XML below from replacing the signed one or from being
        // given to a refused text.
        return;
    }
    // Without engines the XML carries just the key and the protocol's data, not the contents of
    // the text sent.
    d.xml = "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte Id=\"CTe" + d.chave +
            "\" versao=\"4.00\"/></CTe><protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chCTe>" + d.chave +
            "</chCTe><dhRecbto>" + AutoridadeLocal::Carimbo(agora) + "</dhRecbto><nProt>" + d.protocolo +
            "</nProt><cStat>100</cStat><xMotivo>" + d.motivo + "</xMotivo></infProt></protCTe></cteProc>";
}

QString ServidorEdocLocal::ConsultaCTe(const QString& consulta) const
{
    return Consulta(conhecimentos, consulta, NaoEncontrado, "CT-e não encontrado no servidor");
}

QString ServidorEdocLocal::ResolveCTe(const QString& chave)
{
    // The iterator is a mutable one because JulgaCTe writes its verdict straight into the stored
    // document.
    const auto d = conhecimentos.find(chave);
    if (d == conhecimentos.end())
        return Erro(NaoEncontrado, "CT-e não encontrado no servidor");
    // Removing the key succeeds once, so a repeated resolve does not judge again or draw another
    // protocol. A key that is not held is left alone and still answers "OK".
    if (retidas.remove(chave))
        JulgaCTe(*d);
    return "OK";
}

QString ServidorEdocLocal::CancelaCTe(const QMap<QString, QString>& campos)
{
    const QString chave = campos.value("chavenota");
    const auto d = conhecimentos.find(chave);
    if (d == conhecimentos.end())
        return Erro(NaoEncontrado, "CT-e não encontrado no servidor");
    // A second cancellation stops here, since the first left "CANCELADA". A refusal by key, just
    // below, leaves the document untouched and answers with an empty protocol field, as in
    // "|220|reason" with the default delimiter.
    if (d->situacao != "AUTORIZADA")
        return Erro("EKitManCTeException", "Somente CT-e autorizado pode ser cancelado");
    // A test's refusal of the key is the authority's refusal of its cancellation.
    if (rejeitadas.contains(chave))
        return conta.delimitador + "220" + conta.delimitador + rejeitadas.value(chave);
    d->situacao = "CANCELADA";
    // If the authorisation took number 1 and nothing came between, the cancellation gets
    // "135000000000002".
    d->protocoloCancelamento = "135" + QString("%1").arg(++protocolosCTe, 12, 10, QChar('0'));
    d->dataCancelamento = FormatDateTime("dd/mm/yyyy hh:nn:ss", AutoridadeLocal::Agora());
    d->justificativa = campos.value("justificativa");
    d->fuso = campos.value("fuso");
    // The event is built with the key and protocol alone and kept for ImprimeCTe; the
    // justification stays on the document and is not written into it.
    d->xmlCancelamento = "<procEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><eventoCTe "
                         "versao=\"4.00\"><infEvento><chCTe>" +
                         chave +
                         "</chCTe><tpEvento>110111</tpEvento></infEvento></eventoCTe><retEventoCTe "
                         "versao=\"4.00\"><infEvento><cStat>135</cStat><nProt>" +
                         d->protocoloCancelamento + "</nProt></infEvento></retEventoCTe></procEventoCTe>";
    // The document is already cancelled when this function runs, so a test that replaces it
    // changes only the reply. By default the line reads protocol, "135" and the text, parted by
    // the company's delimiter.
    return ResponderCancelamentoCTe(d->protocoloCancelamento + conta.delimitador + "135" + conta.delimitador +
                                    "Evento registrado e vinculado a CT-e");
}
