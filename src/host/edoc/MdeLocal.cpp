/*
 * Answers the database's calls to the authority: the constructor loads an engine for each company
 * and registers one function for each routine name, and the destructor withdraws them. Arguments
 * travel by name in both directions, and a missing one raises. Consults and manifestations are one
 * request each, turned into the text that the caller expects. The distribution keeps state between
 * calls: a queue for each company, filled by one answer of the authority and handed out one
 * document at a time, as long as the caller goes on from the last NSU it was given.
 */
#include "host/edoc/MdeLocal.h"

#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitTypes.h"
#include "componentes/nfe/KitNFe.h"
#include "componentes/nfe/NFeUtils.h"
#include "host/database/EmbeddedDatabase.h"
#include "host/edoc/SituacaoLocal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

#include <QDate>

namespace {

// The names under which the functions are registered and later withdrawn. `Situacao` is also the
// name of a method, hence the `::Situacao` inside the class.
const QString Situacao = "TALVO_FIS.PKG_MDE.CONSULTA_SITUACAO_NFE";
const QString Manifestacao = "TALVO_FIS.PKG_MDE.ENVIA_MANIFESTACAO_NFE";
const QString Distribuicao = "TALVO_FIS.PKG_MDE.FN_DOCUMENTO_DISTRIBUIDO";

Variant Argumento(const NamedValues& argumentos, const QString& nome)
{
    for (const NamedValue& argumento : argumentos)
        if (SameName(argumento.name, nome))
            return argumento.value;
    Raise("Falta o parâmetro " + nome + " na chamada à SEFAZ.");
}

// Writes into an argument that the call already has and never adds one, so a routine declared
// without it fails here by name.
void Define(NamedValues& argumentos, const QString& nome, const Variant& valor)
{
    for (NamedValue& argumento : argumentos)
        if (SameName(argumento.name, nome)) {
            argumento.value = valor;
            return;
        }
    Raise("Falta o parâmetro " + nome + " na chamada à SEFAZ.");
}

/// The moment of "2018-08-16T16:28:18-03:00" on this machine's clock, as the database keeps its moments; the date
/// alone of an older "2010-05-02".
Variant DataEmissao(const QString& texto)
{
    // The answer gets poorer with the text: no valid date in the first 10 characters gives null,
    // fewer than 19 characters give the day alone, and a time that cannot be converted falls back
    // to the day too.
    const QDate data = QDate::fromString(texto.left(10), Qt::ISODate);
    if (!data.isValid())
        return {};
    if (texto.size() < 19)
        return EncodeDate(data.year(), data.month(), data.day());
    const auto momento = TKitGovUtils::MomentoLocal(texto);
    return momento ? Variant(*momento) : Variant(EncodeDate(data.year(), data.month(), data.day()));
}

// A missing node, a missing child and an empty one all give the empty text, so callers can chain a
// search without checking it.
QString Texto(const XmlNode& no, const char* filho)
{
    const XmlNode achado = no ? no.Find(filho) : XmlNode();
    return achado ? achado.Text().trimmed() : QString();
}

/// The CNPJ, or else the CPF, of a party of the note.
QString Documento(const XmlNode& parte)
{
    const QString cnpj = Texto(parte, "CNPJ");
    return cnpj.isEmpty() ? Texto(parte, "CPF") : cnpj;
}

/// Fills the OUT arguments from one document of the distribution.
QString Descreve(const QString& texto, NamedValues& argumentos)
{
    const XmlDocument documento = XmlDocument::Parse(texto);
    const XmlNode raiz = documento.Root();
    const QString nome = raiz.LocalName();
    // The outputs are emptied first because one call may read several documents with the same
    // arguments; otherwise a skipped or poorer document would leave its values to the next.
    for (const char* saida : {"PV_CHAVE", "PV_SITUACAO", "PV_SERIE", "PN_NNF", "PV_CNPJ_EMITENTE", "PV_NOME_EMITENTE",
                              "PN_VALOR_TOTAL", "PD_DHEMI", "PV_CNPJ_DESTINATARIO", "PC_XML"})
        Define(argumentos, saida, Variant());
    if (nome == "procEventoNFe" || nome == "resEvento") {
        Define(argumentos, "PV_CHAVE", Texto(raiz, "chNFe"));
        // Only a cancellation changes the note's state; for other events the caller gets the key
        // with the state null.
        if (Texto(raiz, "tpEvento") == "110111")
            Define(argumentos, "PV_SITUACAO", "CANCELADA");
        return "EVENTO";
    }
    // The empty result tells the caller to go on to the next document.
    if (nome != "nfeProc" && nome != "resNFe")
        return {};
    QString chave = Texto(raiz, "chNFe");
    // Without the protocol's key, it is taken from the note's identifier, which is "NFe" followed
    // by the key.
    if (chave.isEmpty())
        chave = raiz.Find("infNFe").Attribute("Id").mid(3);
    Define(argumentos, "PV_CHAVE", chave);
    Define(argumentos, "PD_DHEMI",
           DataEmissao(Texto(raiz, "dhEmi").isEmpty() ? Texto(raiz, "dEmi") : Texto(raiz, "dhEmi")));
    Define(argumentos, "PN_VALOR_TOTAL", Texto(raiz, "vNF").toDouble());
    if (nome == "resNFe") {
        // A summary names the note by its key alone.
        const QString situacao = Texto(raiz, "cSitNFe");
        Define(argumentos, "PV_SITUACAO", situacao == "3" ? "CANCELADA" : situacao == "2" ? "DENEGADA" : "AUTORIZADA");
        // In the key, 22 digits of state, month, CNPJ and model come before the series, 3 digits,
        // and the number, 9. So "001" and "000001234" at those places give series 1 and number
        // 1234.
        Define(argumentos, "PV_SERIE", QString::number(chave.mid(22, 3).toInt()));
        Define(argumentos, "PN_NNF", chave.mid(25, 9).toLongLong());
        Define(argumentos, "PV_CNPJ_EMITENTE", Documento(raiz));
        Define(argumentos, "PV_NOME_EMITENTE", Texto(raiz, "xNome"));
        return "NFE";
    }
    const QString cStat = Texto(raiz.Find("infProt"), "cStat");
    Define(argumentos, "PV_SITUACAO", StatusDenegado(cStat) ? "DENEGADA" : "AUTORIZADA");
    Define(argumentos, "PV_SERIE", Texto(raiz.Find("ide"), "serie"));
    Define(argumentos, "PN_NNF", Texto(raiz.Find("ide"), "nNF").toLongLong());
    Define(argumentos, "PV_CNPJ_EMITENTE", Documento(raiz.Find("emit")));
    Define(argumentos, "PV_NOME_EMITENTE", Texto(raiz.Find("emit"), "xNome").left(100));
    Define(argumentos, "PV_CNPJ_DESTINATARIO", Documento(raiz.Find("dest")));
    // The full text and the recipient are given only for a whole note; after a summary both stay
    // null.
    Define(argumentos, "PC_XML", texto);
    return "NFE";
}

} // namespace

MdeLocal::MdeLocal(const QMap<int, QString>& configuracoes)
{
    for (auto configuracao = configuracoes.cbegin(); configuracao != configuracoes.cend(); ++configuracao) {
        auto motor = std::make_shared<TKitNFe>();
        motor->LoadConfig(configuracao.value());
        motores.insert(configuracao.key(), std::move(motor));
        // The CT-e configuration is optional and is looked for beside the NF-e one; a company
        // without it still has its NF-e engine.
        if (const QString cte = JoinPath(ExtractFilePath(configuracao.value()), "cteConfig.ini"); FileExists(cte)) {
            auto motorCTe = std::make_shared<cte::TKitCTe>();
            motorCTe->LoadConfig(cte);
            motoresCTe.insert(configuracao.key(), std::move(motorCTe));
        }
    }
    ++vivos;
    // The functions hold `this`, so the object must stay in place while they are registered. They
    // come after the engines are loaded: if a configuration raises, the destructor does not run,
    // and nothing has been registered that would need withdrawing.
    EmbeddedDatabase::RegisterExternal(SituacaoLocal::Rotina, [this](NamedValues& argumentos) {
        return Variant(SituacaoDocumento(Argumento(argumentos, "PN_COD_EMPRESA").AsInteger(),
                                         Argumento(argumentos, "PV_TIPO_CONSULTA").AsString(),
                                         Argumento(argumentos, "PV_CHAVE").AsString()));
    });
    EmbeddedDatabase::RegisterExternal(::Situacao, [this](NamedValues& argumentos) {
        return Variant(this->Situacao(Argumento(argumentos, "PN_COD_EMPRESA").AsInteger(),
                                      Argumento(argumentos, "PV_CHAVE").AsString()));
    });
    EmbeddedDatabase::RegisterExternal(Manifestacao, [this](NamedValues& argumentos) {
        return Variant(Manifesta(
            Argumento(argumentos, "PV_CODIGO_EMPRESA").AsInteger(),
            Argumento(argumentos, "PV_MANIFESTO_TIPO").AsInteger(), Argumento(argumentos, "PV_CHAVE").AsString(),
            Argumento(argumentos, "PV_JUSTIFICATIVA").AsString(), Argumento(argumentos, "PV_DELIMITADOR").AsString()));
    });
    EmbeddedDatabase::RegisterExternal(Distribuicao,
                                       [this](NamedValues& argumentos) { return DocumentoDistribuido(argumentos); });
}

MdeLocal::~MdeLocal()
{
    // An empty function takes the place of each, so that no later call reaches the destroyed
    // object.
    EmbeddedDatabase::RegisterExternal(::Situacao, {});
    EmbeddedDatabase::RegisterExternal(Manifestacao, {});
    EmbeddedDatabase::RegisterExternal(Distribuicao, {});
    EmbeddedDatabase::RegisterExternal(SituacaoLocal::Rotina, {});
    --vivos;
}

void MdeLocal::Distribui(const QString& banco)
{
    const auto sessao = EmbeddedDatabase::OpenTrusted(banco, "SYS");
    // Each company's run commits by itself, so what one has brought stays when a later one fails.
    for (const int empresa : motores.keys()) {
        std::vector<Binding> valores{{"EMPRESA", empresa}};
        // Its failure is shown at the start: a value of the authority's that its column cannot hold is told in words.
        InWordsOnError([&] {
            return sessao->Prepare("BEGIN TALVO_FIS.PKG_MDE.PR_DISTRIBUICAO_DFE(:EMPRESA); COMMIT; END;")
                ->Execute(valores);
        });
    }
}

Variant MdeLocal::DocumentoDistribuido(NamedValues& argumentos)
{
    const int empresa = Argumento(argumentos, "PN_CODIGO_EMPRESA").AsInteger();
    // NSUs are compared as text, so the caller's is brought to 15 digits: "123" becomes
    // "000000000000123".
    QString depoisDe = PadLeft(Argumento(argumentos, "PV_NSU").AsString().trimmed(), 15, '0');
    std::deque<Distribuido>& fila = recebidos[empresa];
    for (;;) {
        // One answer holds the documents that follow; the next calls take theirs from it.
        if (fila.empty() || fila.front().depoisDe != depoisDe) {
            // The queue no longer continues from the NSU asked for, or has run out; what is left
            // of it is dropped and the authority is asked again from that NSU.
            fila.clear();
            TKitNFe& motor = Motor(empresa);
            const XmlDocument resposta = XmlDocument::Parse(
                motor.ConsultarDistribuicaoDFe(CodigoIbgeUF(motor.UF()), motor.CNPJ, depoisDe, nkUltimo));
            const QString cStat = Texto(resposta.Root(), "cStat");
            // 137 means that there is nothing after this NSU, and the null result ends the
            // caller's reading. 138 brings documents, and another status raises with the
            // authority's reason.
            if (cStat == "137")
                return {};
            if (cStat != "138")
                Raise("A consulta de distribuição da SEFAZ foi recusada: " + cStat + " - " +
                      Texto(resposta.Root(), "xMotivo"));
            // Each document is stored with the NSU that comes before it. Asked after 10, the
            // documents 11 and 12 are kept as (10, 11) and (11, 12), so the next call, coming with
            // 11, finds its document without a new request.
            QString anterior = depoisDe;
            for (const XmlNode& zip : resposta.FindAll("docZip")) {
                const QString nsu = zip.Attribute("NSU");
                fila.push_back({anterior, nsu, TKitGovUtils::DecompressBase64Gz(zip.Text())});
                anterior = nsu;
            }
            if (fila.empty())
                return {};
        }
        // Copied, since `pop_front` destroys the element.
        const Distribuido recebido = fila.front();
        fila.pop_front();
        // Moves on before the document is looked at, so after a skipped one the loop takes the
        // next, or asks the authority from there. The NSU goes out too, so the caller learns how
        // far the reading went even when the result is null.
        depoisDe = recebido.nsu;
        Define(argumentos, "PV_NSU", recebido.nsu);
        // A kind of document that the list does not keep is passed by.
        if (const QString tipo = Descreve(recebido.documento, argumentos); !tipo.isEmpty())
            return tipo;
    }
}

TKitNFe& MdeLocal::Motor(int empresa)
{
    const auto motor = motores.constFind(empresa);
    if (motor == motores.cend())
        Raise("A empresa " + QString::number(empresa) + " não tem configuração de NF-e para consultar a SEFAZ.");
    return **motor;
}

// A known state comes back as "key|STATE"; otherwise the authority's reason comes alone, without
// the key.
QString MdeLocal::Situacao(int empresa, const QString& chave)
{
    const QString resposta = Motor(empresa).ConsultarNF(chave);
    const QString cStat = ExtrairValorTag("cStat", resposta);
    if (StatusAutorizado(cStat))
        return chave + "|AUTORIZADA";
    if (IsOneOf(cStat, {"101", "151", "155"}))
        return chave + "|CANCELADA";
    if (StatusDenegado(cStat))
        return chave + "|DENEGADA";
    return XmlUnescape(ExtrairValorTag("xMotivo", resposta));
}

// Unlike `Situacao`, gives back the engine's answer as it came. Any type other than "CTE", in
// upper or lower case, is consulted as an NF-e.
QString MdeLocal::SituacaoDocumento(int empresa, const QString& tipo, const QString& chave)
{
    if (tipo.compare("CTE", Qt::CaseInsensitive) != 0)
        return Motor(empresa).ConsultarNF(chave);
    const auto motor = motoresCTe.constFind(empresa);
    if (motor == motoresCTe.cend())
        Raise("A empresa " + QString::number(empresa) + " não tem configuração de CT-e para consultar a SEFAZ.");
    return (*motor)->ConsultarCT(chave);
}

QString MdeLocal::Manifesta(int empresa, int tipo, const QString& chave, const QString& justificativa,
                            const QString& delimitador)
{
    QString retorno;
    try {
        TKitNFe& motor = Motor(empresa);
        // The engine writes Brasília's zone after the moment, which is given as the clocks there read it.
        const QString agora = TKitGovUtils::DataHoraNoFusoSemZona(Now(), "-03:00");
        // The event's own part is cut out first because the envelope around it has a `cStat` and
        // an `xMotivo` too, which would otherwise be read as the event's result.
        retorno = ExtrairElemento("retEvento", motor.EnviarManifestacaoDestinatario(tipo, chave, motor.CNPJ,
                                                                                    justificativa, agora, 1, {}, {}));
    } catch (const std::exception& falha) {
        // A failure, a company without configuration included, becomes a reply in words and does
        // not raise into the database's call.
        return "EXCEPTION" + delimitador + QString::fromUtf8(falha.what());
    }
    const QString cStat = ExtrairValorTag("cStat", retorno);
    const QString motivo = XmlUnescape(ExtrairValorTag("xMotivo", retorno));
    // An event already registered is answered by this phrase alone, without the delimiter.
    if (cStat == "573")
        return "Duplicidade de evento";
    // The second field depends on the first: the protocol after "AUTORIZADA", the authority's
    // status after "REJEITADA".
    if (IsOneOf(cStat, {"135", "136"}))
        return QStringList{"AUTORIZADA", ExtrairValorTag("nProt", retorno), motivo}.join(delimitador);
    return QStringList{"REJEITADA", cStat, motivo}.join(delimitador);
}
