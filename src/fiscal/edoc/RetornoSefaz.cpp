/*
 * Turns the tax authority's XML replies into result records in two stages. The readers walk the
 * root's children through Le and copy raw values, with the status still a number such as "100".
 * Then completarRetornoManager cuts up the access key, moves that number to codigoRetorno and puts
 * the state letter in situacao. The EPEC notice and the contingency marking work on what this
 * second stage filled, so they run after it, as in interpretarRetornoNFe. Nothing is shared
 * between calls: all data travels in the record.
 */
#include "fiscal/edoc/RetornoSefaz.h"

#include "componentes/kit/KitGovUtils.h"
#include "fiscal/edoc/ServidorEdoc.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

#include <functional>

namespace {

using Leitor = std::function<void(const QString& nome, const XmlNode& filho)>;

/// Each child element in document order, by its name without prefix.
void PercorreFilhos(const XmlNode& elemento, const Leitor& leitor)
{
    for (const XmlNode& filho : elemento.Children())
        if (filho.Kind() == XmlKind::Element)
            leitor(filho.LocalName(), filho);
}

/// The protocol group of an element: its first child element (infProt, infCanc, infEvento).
XmlNode Grupo(const XmlNode& elemento)
{
    for (const XmlNode& filho : elemento.Children())
        if (filho.Kind() == XmlKind::Element)
            return filho;
    return {};
}

/// The text of the first child of that name.
QString Filho(const XmlNode& elemento, const QString& nome)
{
    // Looks at direct children only, so a cStat inside a protocol group is not mistaken for the
    // root's own.
    for (const XmlNode& filho : elemento.Children())
        if (filho.Kind() == XmlKind::Element && filho.LocalName() == nome)
            return filho.Text();
    return {};
}

TStringList LinhasDe(const QString& texto)
{
    TStringList linhas;
    linhas.SetText(texto);
    return linhas;
}

/// The common frame: a fresh record filled from the root's children, with the whole reply in `XML`. A document
/// without a root leaves the caller's record alone.
void Le(const QString& retorno, TRetornoManager& resultado,
        const std::function<void(TRetornoManager&, const QString&, const XmlNode&)>& regra)
{
    // Parsing comes before `resultado` is touched, and the new record is moved over only once the
    // children have been read. An exception on the way leaves the caller its old record whole, not
    // half a reply.
    const XmlDocument documento = XmlDocument::Parse(retorno);
    const XmlNode raiz = documento.Root();
    if (!raiz)
        return;
    TRetornoManager lido;
    PercorreFilhos(raiz, [&](const QString& nome, const XmlNode& filho) { regra(lido, nome, filho); });
    lido.XML = LinhasDe(retorno);
    resultado = std::move(lido);
}

/// The authorisation protocol: the key under its own name, the protocol number and the date received.
void LeProtocolo(TRetornoManager& r, const XmlNode& protocolo, const QString& tagChave)
{
    // Only these three fields are taken. The status and reason inside the protocol are passed
    // over, as the record's state comes from the root's cStat.
    PercorreFilhos(Grupo(protocolo), [&](const QString& nome, const XmlNode& campo) {
        if (nome == tagChave)
            r.chaveAcesso = campo.Text();
        else if (nome == "nProt")
            r.protocolo = campo.Text();
        else if (nome == "dhRecbto")
            r.dataAutorizacao = formatarDataHoraRetorno(campo.Text());
    });
}

/// The events of a query reply: the cancellation, and for an MDF-e its closing. The last of each kind wins.
void LeEventos(TRetornoManager& r, const XmlNode& procEvento, const QString& tagRetorno, const QString& tagChave,
               bool mdfe)
{
    PercorreFilhos(procEvento, [&](const QString& nome, const XmlNode& retEvento) {
        if (nome != tagRetorno)
            return;
        const XmlNode infEvento = Grupo(retEvento);
        const QString tipo = Filho(infEvento, "tpEvento");
        // 110111 fills the cancellation fields. 110112 counts as a closing only for an MDF-e, and
        // any other type is dropped before the key or a date is touched.
        const bool cancelamento = tipo == "110111";
        const bool encerramento = mdfe && tipo == "110112";
        if (!cancelamento && !encerramento)
            return;
        // The type was looked up first because it decides where the protocol and the date go,
        // whatever the order of the fields.
        PercorreFilhos(infEvento, [&](const QString& campo, const XmlNode& valor) {
            if (campo == tagChave)
                r.chaveAcesso = valor.Text();
            else if (campo == "nProt")
                (cancelamento ? r.protocoloCancelamento : r.protocoloEncerramento) = valor.Text();
            else if (campo == "dhRegEvento")
                (cancelamento ? r.dataCancelamento : r.dataEncerramento) = formatarDataHoraRetorno(valor.Text());
        });
    });
}

} // namespace

void lerRetornoStatusServico(const QString& retorno, TRetornoManager& resultado)
{
    Le(retorno, resultado, [](TRetornoManager& r, const QString& nome, const XmlNode& filho) {
        if (nome == "cStat")
            r.situacao = filho.Text();
        else if (nome == "xMotivo")
            r.descricaoRetorno = filho.Text();
    });
}

void lerRetornoEnvio(const QString& retorno, TRetornoManager& resultado)
{
    Le(retorno, resultado, [](TRetornoManager& r, const QString& nome, const XmlNode& filho) {
        const XmlNode raiz = filho.Parent();
        // Runs for each child and reads the same two values from the root every time, so they do
        // not depend on which child comes first.
        r.descricaoSituacao = Filho(raiz, "xMotivo");
        r.situacao = Filho(raiz, "cStat");
        if (nome == "infRec")
            r.recibo = Filho(filho, "nRec");
        else if (nome == "protMDFe" || nome == "protCTe")
            LeProtocolo(r, filho, nome == "protMDFe" ? "chMDFe" : "chCTe");
    });
}

void lerRetornoConsulta(const QString& retorno, TRetornoManager& resultado)
{
    // Authorisation and cancellation go to separate fields, so a cancelled note keeps both
    // protocols. The key is shared, and each group that carries one overwrites it. A chNFe
    // directly under the root is not read, so a reply without these groups leaves the key empty.
    Le(retorno, resultado, [](TRetornoManager& r, const QString& nome, const XmlNode& filho) {
        if (nome == "cStat")
            r.situacao = filho.Text();
        else if (nome == "xMotivo")
            r.descricaoSituacao = filho.Text();
        else if (nome == "protNFe")
            LeProtocolo(r, filho, "chNFe");
        else if (nome == "protMDFe")
            LeProtocolo(r, filho, "chMDFe");
        else if (nome == "protCTe")
            LeProtocolo(r, filho, "chCTe");
        else if (nome == "retCancNFe")
            PercorreFilhos(Grupo(filho), [&](const QString& campo, const XmlNode& valor) {
                if (campo == "chNFe")
                    r.chaveAcesso = valor.Text();
                else if (campo == "nProt")
                    r.protocoloCancelamento = valor.Text();
                else if (campo == "dhRecbto")
                    r.dataCancelamento = formatarDataHoraRetorno(valor.Text());
            });
        else if (nome == "procEventoNFe")
            LeEventos(r, filho, "retEvento", "chNFe", false);
        else if (nome == "procEventoCTe")
            LeEventos(r, filho, "retEventoCTe", "chCTe", false);
        else if (nome == "procEventoMDFe")
            LeEventos(r, filho, "retEventoMDFe", "chMDFe", true);
    });
}

void lerRetornoEvento(const QString& retorno, TRetornoManager& resultado)
{
    Le(retorno, resultado, [](TRetornoManager& r, const QString& nome, const XmlNode& filho) {
        // xMotivo assigns and xEvento appends, so the reason has to come first: "Evento
        // registrado" followed by "Cancelamento" gives "Evento registrado. Cancelamento", while
        // the other order would lose the event's name.
        const auto campoDoEvento = [&r](const QString& campo, const XmlNode& valor) {
            if (campo == "chNFe" || campo == "chCTe" || campo == "chMDFe")
                r.chaveAcesso = valor.Text();
            else if (campo == "cStat")
                r.situacao = valor.Text();
            else if (campo == "nProt")
                r.protocoloCancelamento = valor.Text();
            else if (campo == "dhRegEvento")
                r.dataCancelamento = formatarDataHoraRetorno(valor.Text());
            else if (campo == "xMotivo")
                r.descricaoSituacao = valor.Text();
            else if (campo == "xEvento")
                r.descricaoSituacao += ". " + valor.Text();
        };
        if (nome == "retEnvEvento")
            PercorreFilhos(filho, [&](const QString& item, const XmlNode& retEvento) {
                if (item == "retEvento")
                    PercorreFilhos(Grupo(retEvento), [&](const QString& campo, const XmlNode& valor) {
                        if (campo != "chCTe" && campo != "chMDFe")
                            campoDoEvento(campo, valor);
                    });
            });
        else if (nome == "infEvento")
            PercorreFilhos(filho, [&](const QString& campo, const XmlNode& valor) {
                // In this shape the root is itself the event's reply, with no batch around it; the
                // event's name is left out of the description.
                if (campo != "chNFe" && campo != "xEvento")
                    campoDoEvento(campo, valor);
            });
    });
}

void lerRetornoInutilizacao(const QString& retorno, TRetornoManager& resultado)
{
    // Unlike the other readers, this one puts the status in codigoRetorno and does not fill
    // situacao, so its record is not one for completarRetornoManager, which takes the code from
    // situacao.
    Le(retorno, resultado, [](TRetornoManager& r, const QString& nome, const XmlNode& filho) {
        if (nome != "infInut")
            return;
        PercorreFilhos(filho, [&](const QString& campo, const XmlNode& valor) {
            if (campo == "cStat")
                r.codigoRetorno = valor.Text();
            else if (campo == "dhRecbto")
                r.dataAutorizacao = formatarDataHoraRetorno(valor.Text());
            else if (campo == "xMotivo")
                r.descricaoRetorno = valor.Text();
            else if (campo == "nProt")
                r.protocolo = valor.Text();
        });
    });
}

void lerRetornoRecibo(const QString& retorno, int quantidadeEsperada, TRetornoRecibo& resultado)
{
    const XmlDocument documento = XmlDocument::Parse(retorno);
    const XmlNode raiz = documento.Root();
    if (!raiz)
        return;
    TRetornoRecibo lido;
    // A negative count would turn into a huge size, hence the floor of zero. Protocols fill the
    // list in the order of the reply: with 3 expected and 2 received, the third entry stays blank,
    // and completarRetornoManager gives it no state letter.
    lido.protNFe.resize(std::max(quantidadeEsperada, 0));
    size_t indice = 0;
    PercorreFilhos(raiz, [&](const QString& nome, const XmlNode& filho) {
        if (nome == "nRec")
            lido.nRec = filho.Text();
        else if (nome == "cStat")
            lido.cStat = filho.Text();
        else if (nome == "dhRecbto")
            lido.dhRecbto = formatarDataHoraRetorno(filho.Text());
        else if (nome == "xMotivo")
            lido.xMotivo = filho.Text();
        else if (nome == "protNFe") {
            // More protocols than expected grow the list rather than being lost.
            if (indice >= lido.protNFe.size())
                lido.protNFe.resize(indice + 1);
            // Taken only after the resize, since growing the list can move its elements and leave
            // an earlier reference dangling.
            TRetornoManager& r = lido.protNFe[indice++];
            PercorreFilhos(Grupo(filho), [&](const QString& campo, const XmlNode& valor) {
                if (campo == "chNFe")
                    r.chaveAcesso = valor.Text();
                else if (campo == "cStat")
                    r.situacao = valor.Text();
                else if (campo == "nProt")
                    r.protocolo = valor.Text();
                else if (campo == "dhRecbto")
                    r.dataAutorizacao = formatarDataHoraRetorno(valor.Text());
                else if (campo == "xMotivo")
                    r.descricaoSituacao = valor.Text();
            });
            // Each entry carries the whole receipt reply, the protocols of the other notes
            // included.
            r.XML = LinhasDe(retorno);
        }
    });
    resultado = std::move(lido);
}

QString situacaoPorCodigoRetorno(int codigo)
{
    switch (codigo) {
    // Authorised out of time is authorised; the engine files it with the authorised ones.
    case 100:
    case 150:
        return "A";
    case 101:
    case 135:
    case 151:
        return "C";
    case 103:
    case 104:
    case 105:
    case 204:
    case 501:
        return "P";
    // Use denied to the issuer (301) or to the recipient (302) is a denial, as 110 is.
    case 110:
    case 301:
    case 302:
        return "G";
    case 132:
        return "E";
    case 656:
        return "X";
    default:
        return "D";
    }
}

QString formatarDataHoraRetorno(const QString& dataHora)
{
    // A reply without the date leaves it empty: the slashes alone are no date that the database could read.
    if (dataHora.isEmpty())
        return {};
    // The pieces are cut by position, so the text has to start as yyyy-mm-dd. A date alone,
    // "2019-05-20", gives "20/05/2019 " with nothing after the space.
    const QString d = dataHora.left(19).replace('T', ' ');
    return d.mid(8, 2) + '/' + d.mid(5, 2) + '/' + d.mid(0, 4) + ' ' + d.mid(11, 8);
}

QString formatarDataHoraEvento(const QDateTime& dataHora, const QString& fusoHorario)
{
    // The moment of this machine's clock, as the clocks of that zone read it.
    const TDateTime local = EncodeDate(dataHora.date().year(), dataHora.date().month(), dataHora.date().day()) +
                            EncodeTime(dataHora.time().hour(), dataHora.time().minute(), dataHora.time().second());
    return fusoHorario.isEmpty() ? FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", local)
                                 : TKitGovUtils::DataHoraNoFuso(local, fusoHorario);
}

QString extrairValorTag(const QString& texto, const QString& abertura, const QString& fechamento)
{
    // `abertura` comes without its ">", which the extra 1 steps over. For "<cStat" in
    // "<cStat>100</cStat>" the marker is at 0, the value starts at 7, the closing marker is at 10,
    // and three characters are taken. Without a closing marker the rest of the text is returned.
    const qsizetype inicio = texto.indexOf(abertura);
    if (inicio < 0)
        return {};
    const qsizetype depois = inicio + abertura.size() + 1;
    const qsizetype fim = texto.indexOf(fechamento, depois);
    return texto.mid(depois, fim < 0 ? -1 : fim - depois);
}

QString codigoContingencia(const QString& modo, const QString& texto)
{
    // Upper case makes the tests ignore the case of the reply's text, but `modo` has to match
    // exactly. "EPEC enviado, 124" gives "124" under "EPEC" and nothing under "DPEC".
    const QString t = texto.toUpper();
    if (modo == "FS-DA" && t.contains("REGISTRADA") && t.contains("999"))
        return "999";
    if (modo == "CONTINGENCIA" && t.contains("REGISTRADA"))
        return "999";
    if (modo == "DPEC" && t.contains("DPEC") && t.contains("124") && t.contains("RECEBIDO"))
        return "124";
    if (modo == "EPEC" && t.contains("EPEC") && t.contains("124") && (t.contains("RECEBIDO") || t.contains("ENVIAD")))
        return "124";
    return {};
}

void marcarContingencia(TRetornoManager& r, const QString& codigo, const QString& modo)
{
    // An empty code means that no contingency was recognised, and the record stays as it is. Any
    // other code overwrites the letter and the reason, even those of a rejection.
    if (codigo.isEmpty())
        return;
    r.codigoRetorno = codigo;
    r.situacao = "P";
    r.descricaoSituacao = "Processamento";
    r.descricaoRetorno =
        modo == "CONTINGENCIA" ? QString("MDFe emitido em Contingência") : "NFe emitida em Contingência " + modo;
    r.descricaoFormaEmissao = modo;
}

void avisarEpecNaoCompartilhado(TRetornoManager& r)
{
    if (r.EPEC && r.codigoRetorno == "468")
        r.descricaoRetorno += "\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
                              "Trasmissão da NFe Novamente.";
}

void exigirProtocoloAutorizacao(TRetornoManager& r, const QString& chave)
{
    r.protocolo = TrimBlanks(r.protocolo);
    // Expects the letter, not the number, in situacao. A missing protocol returns early with a
    // suffix on the reason and leaves `recusa` alone, unlike the refusals below.
    if (r.situacao == "A" && r.protocolo.isEmpty()) {
        r.situacao = "P";
        r.descricaoRetorno += " (sem o número do protocolo de autorização)";
        return;
    }
    // With no key given, the reply's own key stands in, so an authorisation's key is only measured
    // against itself. A cancellation or a denial is checked only when the caller gives the key.
    const QString pedida = chave.isEmpty() ? TrimBlanks(r.chaveAcesso) : chave;
    QString recusa;
    if (r.situacao == "A")
        recusa = RecusaDoRetorno({.chave = pedida}, r.chaveAcesso, r.protocolo, r.dataAutorizacao);
    else if (IsOneOf(r.situacao, {"C", "G"}) && !chave.isEmpty())
        recusa = RecusaDaChave(chave, r.chaveAcesso);
    if (!recusa.isEmpty()) {
        r.situacao = "P";
        r.recusa = recusa;
        r.descricaoRetorno = recusa;
    }
}

TRetornoManager completarRetornoManager(const TRetornoManager& entrada, double id)
{
    try {
        TRetornoManager r = entrada;
        r.id_documento = id;
        const QString& chave = entrada.chaveAcesso;
        // The parts are cut from fixed positions of the 44-digit key, counted from 0. If
        // "550010000123454" stands from position 20 on, the model is "55", the series "001", the
        // number "000012345" and the form "4", zeros kept. An empty key gives empty parts.
        r.digitoChaveAcesso = chave.right(1);
        r.numero_documento = chave.mid(25, 9);
        r.serie_documento = chave.mid(22, 3);
        r.formaEmissao = chave.mid(34, 1);
        r.modeloDocumento = chave.mid(20, 2);
        r.EPEC = r.modeloDocumento == "55" && (entrada.descricaoSituacao.contains(" EPEC ") || r.formaEmissao == "4");
        // The code and the reason are copied before their fields are reused: "100" goes to
        // codigoRetorno, and then situacao becomes "A".
        r.codigoRetorno = entrada.situacao;
        r.descricaoRetorno = entrada.descricaoSituacao;
        // toInt would make a blank status 0, and so "D"; the test leaves it without a letter
        // instead.
        r.situacao = IsBlank(entrada.situacao) ? QString() : situacaoPorCodigoRetorno(entrada.situacao.toInt());
        // Its place matters: it needs the letter, and it may turn "A" into "P", which the
        // description taken below has to follow.
        exigirProtocoloAutorizacao(r);
        r.xmlDestinatario = entrada.XML.Text();
        r.descricaoSituacao = r.situacao.isEmpty() ? QString() : descricaoSituacao(r.situacao).left(100);
        return r;
    } catch (const std::exception& erro) {
        throw Exception("Atenção! O Vevedad eZez encontrou problemas com este documento! Verifique! \r" +
                        QString::fromUtf8(erro.what()));
    }
}

TRetornoManager lerRetornoConsultaChave(const QString& resposta, const QString& chave, double id)
{
    TRetornoManager lido;
    try {
        lerRetornoConsulta(resposta, lido);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The reader writes nothing when parsing fails, so `lido` is still empty here. Four fields
        // are cut out of the raw text, the date and the XML are not recovered, and a text without
        // "cStat" passes the parser's error on.
        if (!resposta.contains("cStat"))
            throw;
        lido.situacao = extrairValorTag(resposta, "<cStat", "</cStat");
        lido.protocolo = extrairValorTag(resposta, "<nProt", "</nProt");
        lido.chaveAcesso = extrairValorTag(resposta, "<chNFe", "</chNFe");
        lido.descricaoSituacao = extrairValorTag(resposta, "<xMotivo", "</xMotivo");
    }
    // A document the authority does not know comes back without a protocol, and so without its key.
    if (lido.chaveAcesso.isEmpty())
        lido.chaveAcesso = chave;
    // The key has to be in place by now, since the number, series and model are cut from it.
    return completarRetornoManager(lido, id);
}

TRetornoManager interpretarRetornoNFe(int id, const TRetornoManager& entrada, const QString& modo)
{
    try {
        // Read from `entrada`, because in the completed record descricaoSituacao holds the
        // letter's description and no longer the reply's text.
        const QString codigo = codigoContingencia(modo, entrada.descricaoSituacao);
        TRetornoManager r = completarRetornoManager(entrada, id);
        avisarEpecNaoCompartilhado(r);
        // Comes last, as it replaces both the codigoRetorno that the EPEC notice tests and the
        // reason that the notice extends.
        marcarContingencia(r, codigo, modo);
        return r;
    } catch (const std::exception& erro) {
        throw Exception("Atenção! O Vevedad eZez encontrou problemas com esta NFe! Verifique! \r" +
                        QString::fromUtf8(erro.what()));
    }
}
