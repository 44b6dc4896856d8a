/*
 * Keeps the manifests in a map by key and moves each through its states as the actions arrive:
 * sending stores it as authorised, rejected or in processing, and the events cancel it, close it
 * or add a driver. `Atende` picks the action, and the replies are plain text, mostly fields joined
 * by `d`. What the tests set beforehand, by key or for all events, is looked at before the
 * ordinary rules. One counter numbers authorisations and events alike, so the order of the calls
 * shows in the protocols.
 */
#include "host/edoc/ManifestosEdocLocal.h"

#include "host/sefaz/AutoridadeLocal.h"
#include "platform/core/Format.h"

namespace {

// Only the first "=" parts name from value, so "a=b=c" gives "b=c" for "a". The first line of that
// name wins, and a missing field looks the same as an empty one.
QString Campo(const QStringList& linhas, const QString& nome)
{
    for (const QString& linha : linhas)
        if (linha.section('=', 0, 0).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return linha.section('=', 1).trimmed();
    return {};
}

QString Agora()
{
    // The moment comes from the local authority's clock, by which the manifests' issue dates are
    // judged too; "nn" stands for the minutes, since "mm" is the month.
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", AutoridadeLocal::Agora());
}

} // namespace

ManifestosEdocLocal::ManifestosEdocLocal(
    QString delimitador, std::function<QString(const Manifesto&, const QMap<QString, QString>& consulta)> pdf)
    : d(std::move(delimitador)), pdf(std::move(pdf))
{}

QString ManifestosEdocLocal::Erro(const QString& mensagem) const
{
    return "Erro" + d + "EKitManMDFeHandleNotFoundException" + d + mensagem;
}

// Each call uses up a number, also for an event that is then refused. The first is "9412" and the
// counter in 11 digits: "941200000000001".
QString ManifestosEdocLocal::Protocolo()
{
    return QString("9412%1").arg(++protocolos, 11, 10, QChar('0'));
}

QString ManifestosEdocLocal::Atende(const QString& acao, const QMap<QString, QString>& consulta,
                                    const QMap<QString, QString>& corpo, const QString& modo)
{
    if (acao == "mdfe/envia")
        return Envia(corpo.value("arquivo"));
    if (acao == "mdfe/consulta")
        return Consulta(consulta);
    if (acao == "mdfe/status")
        return "AMBIENTE=Homologação\r\nMODOATUAL=" + QString(modo == "CONTINGENCIA" ? "Contingência" : "Normal") +
               "\r\nNORMAL=107|Serviço em Operação\r\n[Estatística]\r\nDocumentos=" +
               QString::number(manifestos.size());
    // The actions above need no manifest; those below do, and an unknown key ends here, before the
    // action's name is even looked at. The query's key counts only when the body lacks the field.
    const QString chave = corpo.value("chavenota", consulta.value("chavenota"));
    const auto m = manifestos.find(chave);
    if (m == manifestos.end())
        return Erro("MDF-e não encontrado no servidor");
    if (acao == "mdfe/resolve") {
        // Only a manifest that was being held is authorised, so resolving one twice gives it no
        // second protocol; the reply is OK either way.
        if (retidos.removeAll(chave) > 0)
            Autoriza(*m);
        return "OK" + d + chave;
    }
    if (acao == "mdfe/descarta") {
        // Only the stored manifest goes. A key set to be refused or held stays so, and sending it
        // again is judged the same way.
        manifestos.erase(m);
        return "OK";
    }
    if (acao == "mdfe/xml")
        return m->xml.isEmpty() ? Erro("MDF-e sem XML no servidor") : m->xml;
    if (acao == "mdfe/imprime")
        return m->xml.isEmpty() ? Erro("MDF-e sem XML no servidor") : pdf(*m, consulta);
    // Nothing is sent; the reply only repeats the address.
    if (acao == "mdfe/email")
        return "OK,E-mail enviado para " + corpo.value("emaildestinatario") + " ";
    if (acao == "mdfe/cancela" || acao == "mdfe/encerra" || acao == "mdfe/inccond")
        return Evento(acao, corpo);
    return Erro("Ação desconhecida: " + acao);
}

// One text may carry several manifests, each opened by a line "incluirenviMDFe", which stays in
// its block. Lines before the first such line are dropped, and a text without any gives an empty
// reply.
QString ManifestosEdocLocal::Envia(const QString& arquivo)
{
    QStringList blocos;
    QStringList atual;
    for (const QString& linha : arquivo.split("\r\n")) {
        if (linha.trimmed().compare("incluirenviMDFe", Qt::CaseInsensitive) == 0 && !atual.isEmpty()) {
            blocos << atual.join("\r\n");
            atual.clear();
        }
        if (!atual.isEmpty() || linha.trimmed().compare("incluirenviMDFe", Qt::CaseInsensitive) == 0)
            atual << linha;
    }
    // No marker follows the last block, so it is closed here.
    if (!atual.isEmpty())
        blocos << atual.join("\r\n");
    QStringList respostas;
    for (const QString& bloco : blocos) {
        const QStringList linhas = bloco.split("\r\n");
        Manifesto m;
        // The identifier is "MDFe" followed by the key; the four letters are cut off.
        m.chave = Campo(linhas, "id_3").mid(4);
        m.numero = Campo(linhas, "nMDF_10");
        m.serie = Campo(linhas, "serie_9");
        m.lote = Campo(linhas, "idLote");
        m.tx2 = bloco;
        // The order decides: a key set to be refused is refused even if it is also held, and the
        // issue date is checked only for keys that are neither.
        if (rejeitados.contains(m.chave)) {
            m.situacao = "REJEITADA";
            m.cstat = "225";
            m.motivo = rejeitados.value(m.chave);
        } else if (retidos.contains(m.chave)) {
            m.situacao = "ENVIADA";
            m.cstat = "105";
            m.motivo = "Lote em processamento";
        } else if (AutoridadeLocal::EmitidoDepois(Campo(linhas, "dhEmi_14"))) {
            // The authority refuses a manifest issued after it reached it.
            m.situacao = "REJEITADA";
            m.cstat = "212";
            m.motivo = "Rejeição: Data de emissão do MDF-e posterior a data de recebimento";
        } else {
            Autoriza(m);
        }
        // Sending a key again replaces its whole record, with the protocol and events it had.
        manifestos[m.chave] = m;
        // "OK" only says that the text was received. It also answers a rejected manifest, whose
        // state the consult tells.
        respostas << "OK" + d + m.chave + d + m.motivo;
    }
    return respostas.join("\r\n");
}

void ManifestosEdocLocal::Autoriza(Manifesto& m)
{
    m.situacao = "AUTORIZADA";
    m.cstat = "100";
    m.motivo = "Autorizado o uso do MDF-e";
    // Protocol and date are set before `Documento` is called, which builds the XML from the
    // manifest as it then stands.
    m.protocolo = Protocolo();
    m.dataAutorizacao = Agora();
    if (Documento) {
        try {
            m.xml = Documento(m);
        } catch (const std::exception& falha) {
            // Only what was sent is carried over, so the protocol and date just given vanish with
            // the authorisation; the protocol's number stays used.
            m = Manifesto{m.chave, m.numero, m.serie, m.lote, m.tx2};
            m.situacao = "REJEITADA";
            m.cstat = "225";
            m.motivo = "Rejeição: " + QString::fromUtf8(falha.what());
        }
        return;
    }
    m.xml = "<mdfeProc versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><MDFe><infMDFe Id=\"MDFe" +
            m.chave + "\" versao=\"3.00\"/></MDFe><protMDFe versao=\"3.00\"><infProt><chMDFe>" + m.chave +
            "</chMDFe><nProt>" + m.protocolo + "</nProt><cStat>100</cStat></infProt></protMDFe></mdfeProc>";
}

QString ManifestosEdocLocal::Evento(const QString& acao, const QMap<QString, QString>& corpo)
{
    // `Atende` has already found the key. Without that check, the brackets would add an empty
    // manifest to the map.
    Manifesto& m = manifestos[corpo.value("chavenota")];
    // A set refusal answers every event until it is changed, whatever the manifest's state, and
    // changes nothing in it.
    if (!recusa.first.isEmpty())
        return Protocolo() + d + recusa.first + d + recusa.second;
    // Also stops a second ending: once cancelled or closed, the manifest is no longer
    // "AUTORIZADA". The protocol field of these refusals is empty.
    if (m.situacao != "AUTORIZADA")
        return QString() + d + "580" + d + "Rejeição: MDF-e não está autorizado";
    // A cancellation passes whatever protocol it brings; the other events must name that of the
    // authorisation.
    if (acao != "mdfe/cancela" && corpo.value("numprotocolo") != m.protocolo)
        return QString() + d + "218" + d + "Rejeição: Protocolo do MDF-e difere";
    const QString protocolo = Protocolo();
    if (acao == "mdfe/cancela") {
        m.situacao = "CANCELADA";
        m.protocoloCancelamento = protocolo;
        m.dataCancelamento = Agora();
        m.justificativa = corpo.value("justificativa");
        m.xmlCancelamento = "<procCancMDFe versao=\"3.00\"><chMDFe>" + m.chave + "</chMDFe><nProt>" + protocolo +
                            "</nProt><xJust>" + m.justificativa + "</xJust></procCancMDFe>";
        // As the authority, the consult then tells the event that ended the manifest, not its authorisation.
        m.cstat = "101";
        m.motivo = "Cancelamento de MDF-e homologado";
    } else if (acao == "mdfe/encerra") {
        m.situacao = "ENCERRADA";
        m.protocoloEncerramento = protocolo;
        m.dataEncerramento = Agora();
        m.cstat = "132";
        m.motivo = "Encerramento de MDF-e homologado";
    } else {
        // A driver leaves the state as it was, so more can be added and the manifest can still be
        // closed.
        m.condutores << corpo.value("nomecondutor") + " " + corpo.value("cpfcondutor");
    }
    // The manifest is already changed here, so a reply altered by a test does not undo the event.
    return ResponderEvento(protocolo + d + "135" + d + "Evento registrado e vinculado a MDF-e");
}

QString ManifestosEdocLocal::Consulta(const QMap<QString, QString>& consulta) const
{
    const QString filtro = consulta.value("filtro");
    const auto m = manifestos.constFind(filtro.section('=', 1));
    if (filtro.section('=', 0, 0).toLower() != "chave" || m == manifestos.cend())
        return Erro("MDF-e não encontrado no servidor");
    const QMap<QString, QString> valores{
        {"nprotenvio", m->protocolo},
        {"chave", m->chave},
        {"cstat", m->cstat},
        {"motivo", m->motivo},
        {"situacao", m->situacao},
        {"envemail", "N"},
        {"dtcancelamento", m->dataCancelamento},
        {"dtautorizacao", m->dataAutorizacao},
        {"nmdf", m->numero},
        {"serie", m->serie},
        {"nprotcanc", m->protocoloCancelamento},
        {"dtencerramento", m->dataEncerramento},
        {"nprotenc", m->protocoloEncerramento},
        {"nlote", m->lote},
        {"xml", m->xml},
        {"xmlcancdestinatario", m->xmlCancelamento.isEmpty() ? QString() : "<![CDATA[" + m->xmlCancelamento + "]]>"}};
    QStringList campos;
    // The reply follows the order of the names asked for, and an unknown name leaves its place
    // empty: "chave,outro,cstat" gives the key, nothing, and the status.
    for (const QString& campo : consulta.value("campos").split(','))
        campos << valores.value(campo.trimmed().toLower());
    return campos.join(d);
}
