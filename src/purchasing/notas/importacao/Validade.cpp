// What makes a supplier's NF-e or a carrier's CT-e a document that the company may book: the authority's protocol
// of its own key, authorising it and naming its signature, a key that agrees with the document's own fields, one
// signature that holds for the document as it stands, made with a certificate of the issuer's firm, no cancellation
// of it in the same file, not booked already, and, for a company that issues in production, a document of
// production addressed to it. Every element is read as the bindings read it, the ones that loading books: the first
// child of its name in its parent's namespace, so that a copy in another namespace neither passes nor fools a check.
// Every road into the import's save loads the document, loading runs this first, and the save runs it again.
#include "purchasing/notas/importacao/ImportacaoXml.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "frame/Consultas.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"
#include "platform/xml/XmlSignature.h"
#include "purchasing/notas/importacao/ImportacaoXml.sql.h"

#include <QDate>
#include <QRegularExpression>

#include <optional>

using sql = ImportacaoXml_sql;

namespace {

constexpr const char* NamespaceCTe = "http://www.portalfiscal.inf.br/cte";

/// The first child of that name in its parent's namespace, as a binding finds it.
XmlNode Filho(const XmlNode& pai, const char* nome)
{
    XmlNode no = pai ? pai.Child(nome) : XmlNode();
    while (no && !no.SharesNamespaceWith(pai))
        no = no.NextSibling(nome);
    return no;
}

QString Texto(const XmlNode& pai, const char* nome)
{
    return Filho(pai, nome).Text();
}

/// The CNPJ or CPF of a party of the document, as it stands: the authority takes a CNPJ of 14 digits and nothing else,
/// so a letter or a blank beside them names another party.
QString DocumentoDe(const XmlNode& parte)
{
    const QString cnpj = Texto(parte, "CNPJ");
    return cnpj.isEmpty() ? Texto(parte, "CPF") : cnpj;
}

/// Who takes a CT-e's service, and so books its freight: one of its parties by its code, or a party of its own.
QString TomadorDoCTe(const XmlNode& infCte)
{
    const XmlNode ide = Filho(infCte, "ide");
    for (const char* grupo : {"toma4", "toma04"})
        if (const XmlNode outro = Filho(ide, grupo))
            return DocumentoDe(outro);
    XmlNode toma = Filho(ide, "toma3");
    if (!toma)
        toma = Filho(ide, "toma03");
    static const char* const partes[] = {"rem", "exped", "receb", "dest"};
    const QString codigo = Texto(toma, "toma").trimmed();
    const int indice = codigo.size() == 1 && codigo[0].isDigit() ? codigo[0].digitValue() : -1;
    return indice >= 0 && indice < 4 ? DocumentoDe(Filho(infCte, partes[indice])) : QString();
}

/// A number of the document as a number: "02" is 2. None for anything but digits 0-9.
std::optional<qint64> Numero(const QString& texto)
{
    const QString numero = texto.trimmed();
    if (!IsDigits(numero) || numero.size() > 15)
        return std::nullopt;
    return numero.toLongLong();
}

/// A digest in Base64, which may be broken into lines.
QString SemBrancos(QString texto)
{
    texto.removeIf([](QChar c) { return c.isSpace(); });
    return texto;
}

/// The instant that a stamp of the document names, in UTC: "2018-08-16T16:28:18-03:00", with or without its zone or
/// its time. The authority keeps Brasília's time, so a stamp without a zone is read as Brasília's, and a day alone as
/// its first moment there. None for anything else.
std::optional<TDateTime> InstanteUtc(const QString& carimbo)
{
    static const QRegularExpression formato(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2}):(\d{2})(?:\.\d{1,3})?)?(Z|([+-])(\d{2}):(\d{2}))?$)");
    const QRegularExpressionMatch partes = formato.match(carimbo.trimmed());
    if (!partes.hasMatch())
        return std::nullopt;
    const auto numero = [&](int i) { return partes.captured(i).toInt(); };
    if (!IsValidDate(numero(1), numero(2), numero(3)) || numero(4) > 23 || numero(5) > 59 || numero(6) > 59 ||
        numero(9) > 14 || numero(10) > 59)
        return std::nullopt;
    const int minutos = partes.captured(7).isEmpty() ? -180
                        : partes.captured(7) == "Z"  ? 0
                        : partes.captured(8) == "-"  ? -(numero(9) * 60 + numero(10))
                                                     : numero(9) * 60 + numero(10);
    return EncodeDate(numero(1), numero(2), numero(3)) + EncodeTime(numero(4), numero(5), numero(6)) -
           minutos / (24.0 * 60);
}

/// The field of the document that a part of its key repeats, where they differ; empty where all agree. The number,
/// series, model, state and issuer are what the save books; the key must be of the same document.
QString CampoDivergente(const QString& chave, const XmlNode& inf, bool cte)
{
    const XmlNode ide = Filho(inf, "ide"), emit = Filho(inf, "emit");
    const QString cnpj = Texto(emit, "CNPJ"), cpf = Texto(emit, "CPF");
    const QString emitente = cnpj.isEmpty() && IsDigits(cpf) && cpf.size() == 11 ? "000" + cpf : cnpj;
    const struct {
        const char* nome;
        QString valor;
        int inicio, tamanho;
        bool numerico;
    } partes[] = {
        {"a UF do emitente (cUF)", Texto(ide, "cUF"), 0, 2, false},
        {"o CNPJ/CPF do emitente", emitente, 6, 14, false},
        {"o modelo (mod)", Texto(ide, "mod"), 20, 2, false},
        {"a série (serie)", Texto(ide, "serie"), 22, 3, true},
        {cte ? "o número (nCT)" : "o número (nNF)", Texto(ide, cte ? "nCT" : "nNF"), 25, 9, true},
    };
    for (const auto& parte : partes) {
        const QString naChave = chave.mid(parte.inicio, parte.tamanho);
        const bool confere = parte.numerico ? IsDigits(parte.valor) && parte.valor.size() <= parte.tamanho &&
                                                  Numero(parte.valor) == Numero(naChave)
                                            : parte.valor == naChave;
        if (!confere)
            return QString(parte.nome) + " do documento (" + parte.valor + ")";
    }
    return {};
}

/// The summary that the authority's distribution gave of the document, where it gives each: its issuer, its value and
/// its moment of issue, as the issuer's clock read it.
void ConfereResumo(TQuery& resumo, const XmlNode& inf, bool cte, const QString& documento, const QString& dhEmi)
{
    if (resumo.IsEmpty())
        Raise("O resumo da distribuição da SEFAZ do XML " + documento + " não foi encontrado.");
    const auto diverge = [&](const QString& campo, const QString& noXml, const QString& noResumo) {
        Raise("O XML " + documento + " não confere com o resumo da distribuição da SEFAZ: " + campo + " do XML é " +
              noXml + ", e o resumo diz " + noResumo + ".");
    };
    const QString emitente = DocumentoDe(Filho(inf, "emit"));
    const QString resumido = TrimBlanks(resumo["CNPJ_EMITENTE"].AsString());
    if (!resumido.isEmpty() && resumido != emitente)
        diverge("o emitente", emitente, resumido);
    if (!resumo["VALOR_TOTAL"].IsNull()) {
        const QString texto =
            cte ? Texto(Filho(inf, "vPrest"), "vTPrest") : Texto(Filho(Filho(inf, "total"), "ICMSTot"), "vNF");
        const std::optional<double> valor = TryStrToFloat(QString(texto.trimmed()).replace('.', ','));
        const double esperado = resumo["VALOR_TOTAL"].AsFloat();
        if (!valor || std::llround(*valor * 100) != std::llround(esperado * 100))
            diverge("o valor total", valor ? FormatFloat("#,##0.00", *valor) : "\"" + texto + "\"",
                    FormatFloat("#,##0.00", esperado));
    }
    if (!resumo["DHEMI"].IsNull()) {
        // The summary keeps the instant of the issue as this machine's clock reads it, or, from older rows, its day
        // alone: the document's own date and time are read as that instant, wherever the issuer's clock was.
        const TDateTime esperada = resumo["DHEMI"].AsDateTime();
        const bool comHora = esperada.HasTime();
        const QString mascara = comHora ? "dd/mm/yyyy hh:nn:ss" : "dd/mm/yyyy";
        const std::optional<TDateTime> momento = TKitGovUtils::MomentoLocal(dhEmi.trimmed());
        if (!momento)
            diverge("a emissão", "\"" + dhEmi + "\"", FormatDateTime(mascara, esperada));
        if (FormatDateTime(mascara, *momento) != FormatDateTime(mascara, esperada))
            diverge("a emissão", FormatDateTime(mascara, *momento), FormatDateTime(mascara, esperada));
    }
}

/// The authority, asked for the situation of the key, must answer that it authorised this document as it stands: the
/// protocol of its own key, an authorising status, and the digest of the signature that it received. A protocol in
/// the file proves nothing by itself; anyone who signs again may write one.
void ConfereSituacao(double empresa, bool cte, const QString& chave, const QString& resumo, const QString& documento)
{
    const QString consulta = "a consulta da situação " + documento + " na SEFAZ";
    QString resposta;
    try {
        resposta = CriaQuery(sql::SituacaoNaSefaz,
                             {{"CODIGO_EMPRESA", empresa}, {"TIPO", cte ? "CTE" : "NFE"}, {"CHAVE", chave}})["RESPOSTA"]
                       .AsString();
    } catch (const Exception& falha) {
        Raise("Não foi possível confirmar na SEFAZ a autorização " + documento + ": " + consulta +
              " falhou: " + falha.Message());
    }
    if (IsBlank(resposta))
        Raise("Não foi possível confirmar na SEFAZ a autorização " + documento + ": " + consulta +
              " não teve resposta.");
    const std::optional<XmlDocument> lida = XmlDocument::TryParse(resposta);
    if (!lida)
        Raise("Não foi possível confirmar na SEFAZ a autorização " + documento + ": a resposta d" + consulta +
              " não é um XML legível.");
    const XmlNode raiz = lida->Root();
    const auto autorizado = [&](const QString& cStat) { return cte ? cStat == "100" : StatusAutorizado(cStat); };
    const QString cStat = Texto(raiz, "cStat").trimmed();
    if (!raiz.IsNamed(cte ? "retConsSitCTe" : "retConsSitNFe") || IsBlank(cStat))
        Raise("Não foi possível confirmar na SEFAZ a autorização " + documento + ": a resposta d" + consulta +
              " não é a de uma consulta de situação (" + raiz.Name() + ").");
    if (!autorizado(cStat))
        Raise("A SEFAZ não confirma a autorização " + documento + ": " + cStat + " - " +
              Texto(raiz, "xMotivo").trimmed() + ".");
    const XmlNode protocolo = Filho(Filho(raiz, cte ? "protCTe" : "protNFe"), "infProt");
    const QString chaveProtocolo = Texto(protocolo, cte ? "chCTe" : "chNFe").trimmed();
    if (IsBlank(chaveProtocolo))
        Raise("A SEFAZ não confirma a autorização " + documento +
              ": a resposta da consulta não traz o protocolo da "
              "chave.");
    if (chaveProtocolo != chave)
        Raise("A SEFAZ não confirma a autorização " + documento +
              ": a resposta da consulta traz o protocolo da chave " + chaveProtocolo + ".");
    if (const QString status = Texto(protocolo, "cStat").trimmed(); !autorizado(status))
        Raise("A SEFAZ não confirma a autorização " + documento + ": o protocolo da consulta traz " + status + " - " +
              Texto(protocolo, "xMotivo").trimmed() + ".");
    const QString digVal = SemBrancos(Texto(protocolo, "digVal"));
    if (IsBlank(digVal))
        Raise("A SEFAZ não confirma a autorização " + documento +
              ": a resposta da consulta não traz o resumo da assinatura autorizada (digVal).");
    if (digVal != resumo)
        Raise("A assinatura " + documento + " não é a que a SEFAZ autorizou: o resumo da assinatura (" + resumo +
              ") difere do que a SEFAZ informa na consulta da situação (" + digVal + ").");
}

/// A document of production addressed to the company, for a company that issues in production.
void ConfereDestino(TQuery& empresa, const XmlNode& inf, const XmlNode& protocolo, bool cte, const QString& tipo,
                    const QString& a)
{
    // The environment is a number: "02" is homologation; a document of production says 1, and nothing else.
    for (const QString& ambiente : {Texto(Filho(inf, "ide"), "tpAmb"), Texto(protocolo, "tpAmb")}) {
        if (Numero(ambiente) == 2)
            Raise(tipo + " emitid" + a +
                  " em ambiente de homologação, sem valor fiscal, e a empresa trabalha em produção.");
        if (Numero(ambiente) != 1)
            Raise(tipo + " sem ambiente de emissão válido (tpAmb \"" + ambiente +
                  "\"): a empresa trabalha em produção.");
    }
    const QString cnpj = empresa["CNPJ"].AsString();
    if (cte && TomadorDoCTe(inf) != cnpj)
        Raise("CNPJ do Tomador do Serviço do CT-e não confere com a Empresa selecionada.");
    if (!cte && DocumentoDe(Filho(inf, "dest")) != cnpj)
        Raise("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.");
}

} // namespace

void ImportacaoXml::VerificaDocumento() const
{
    const XmlDocument documento = XmlDocument::Parse(XMLDocument1.XML());
    const XmlNode raiz = documento.Root();
    const auto em = [&](const char* nome, const char* uri) {
        return raiz.IsNamed(nome) && raiz.NamespaceUri().compare(uri, Qt::CaseInsensitive) == 0;
    };
    const bool cte = em("cteProc", NamespaceCTe);
    if (!cte && !em("nfeProc", NamespaceNFe))
        Raise("O XML não é de uma NF-e nem de um CT-e processado pela SEFAZ: o elemento " + raiz.Name() +
              " do espaço de nomes \"" + raiz.NamespaceUri() + "\" não é o da SEFAZ.");
    const QString tipo = cte ? "CT-e" : "NF-e";
    // The NF-e is feminine, the CT-e masculine.
    const QString da = cte ? "do " : "da ", a = cte ? "o" : "a";
    const XmlNode documentoFiscal = Filho(raiz, cte ? "CTe" : "NFe");
    const XmlNode inf = Filho(documentoFiscal, cte ? "infCte" : "infNFe");

    const QString id = inf.Attribute("Id");
    const QString prefixo = cte ? "CTe" : "NFe";
    const QString chave = id.startsWith(prefixo) ? id.mid(3) : id;
    if (!EhChaveNFe(chave))
        Raise("A chave de acesso " + da + tipo + " (" + chave + ") é inválida: deve ter 44 dígitos.");
    if (DigitoModulo11(chave.left(43), 9) != chave[43].digitValue())
        Raise("A chave de acesso " + da + tipo + " (" + chave + ") é inválida: o dígito verificador não confere.");
    const QString pedida = nChaveAcesso.trimmed();
    if (EhChaveNFe(pedida) && pedida != chave)
        Raise("O XML recebido é " + da + tipo + " " + chave + ", não " + da + tipo + " da chave de acesso " + pedida +
              ".");
    if (const QString campo = CampoDivergente(chave, inf, cte); !campo.isEmpty())
        Raise("A chave de acesso " + da + tipo + " " + chave + " não confere com " + campo + ".");

    const XmlNode protocolo = Filho(Filho(raiz, cte ? "protCTe" : "protNFe"), "infProt");
    if (!protocolo)
        Raise("O XML " + da + tipo + " " + chave + " não traz o protocolo de autorização da SEFAZ.");
    const QString chaveProtocolo = Texto(protocolo, cte ? "chCTe" : "chNFe").trimmed();
    if (chaveProtocolo != chave)
        Raise("O protocolo de autorização do XML é da chave " + chaveProtocolo + ", não " + da + tipo + " " + chave +
              ".");
    // The NF-e is also authorised out of its time (150); a CT-e has only the one code.
    const QString cStat = Texto(protocolo, "cStat").trimmed();
    const QString situacao = cStat + " - " + Texto(protocolo, "xMotivo").trimmed();
    if (StatusDenegado(cStat))
        Raise(tipo + " com uso denegado pela SEFAZ: " + situacao + ".");
    if (cte ? cStat != "100" : !StatusAutorizado(cStat))
        Raise(tipo + " não autorizad" + a + " pela SEFAZ: " + situacao + ".");

    // The moment of issue, which the certificate and the protocol are judged by.
    const XmlNode ide = Filho(inf, "ide");
    const QString dhEmi = cte || Filho(ide, "dhEmi") ? Texto(ide, "dhEmi") : Texto(ide, "dEmi");
    const std::optional<TDateTime> emissao = InstanteUtc(dhEmi);

    // The protocol authorises the document that the issuer signed: one signature, which holds for the document as it
    // stands, made with a certificate of the issuer's firm, whose digest is the one that the protocol names.
    std::vector<XmlNode> assinaturas;
    for (const XmlNode& assinatura : documentoFiscal.FindAll("Signature"))
        if (assinatura.NamespaceUri() == NamespaceAssinatura)
            assinaturas.push_back(assinatura);
    if (assinaturas.size() > 1)
        Raise("O XML " + da + tipo + " " + chave + " traz mais de uma assinatura digital.");
    if (assinaturas.empty() || !(assinaturas.front().Parent() == documentoFiscal))
        Raise("O XML " + da + tipo + " " + chave + " não traz a assinatura digital d" + a + " " + tipo + ".");
    const SignatureCheck assinatura = CheckSignature(assinaturas.front(), inf, emissao);
    if (!assinatura.Holds())
        Raise("A assinatura digital " + da + tipo + " " + chave + " não confere: " + assinatura.failure + ".");
    const QString emitente = DocumentoDe(Filho(inf, "emit"));
    // A firm signs with the certificate of any of its establishments: the root of the CNPJ, its first 8 digits, is
    // the firm's. A person's CPF is the whole.
    const auto raizDe = [](const QString& documento) { return documento.size() == 14 ? documento.left(8) : documento; };
    if (assinatura.signerTaxId.isEmpty() || raizDe(assinatura.signerTaxId) != raizDe(emitente))
        Raise("A assinatura digital " + da + tipo + " " + chave + " não é do emitente: o certificado é do CNPJ/CPF " +
              (assinatura.signerTaxId.isEmpty() ? QString("(nenhum)") : assinatura.signerTaxId) + ", e o emitente é " +
              emitente + ".");
    const QString resumo =
        SemBrancos(Texto(Filho(Filho(assinaturas.front(), "SignedInfo"), "Reference"), "DigestValue"));
    const QString digVal = SemBrancos(Texto(protocolo, "digVal"));
    if (resumo != digVal)
        Raise("A assinatura " + da + tipo + " " + chave + " não é a que a SEFAZ autorizou: o resumo da assinatura (" +
              resumo + ") difere do que o protocolo traz (" + digVal + ").");

    if (!emissao)
        Raise("O XML " + da + tipo + " " + chave + " não traz uma data e hora de emissão (dhEmi) válida: \"" + dhEmi +
              "\".");
    // A protocol is what an authority writes: a number of digits, and the moment it received the document, which comes
    // after the issue and not after now.
    const QString nProt = Texto(protocolo, "nProt");
    if (IsBlank(nProt))
        Raise("O protocolo de autorização " + da + tipo + " " + chave + " não traz o número do protocolo (nProt).");
    if (!IsDigits(nProt))
        Raise("O protocolo de autorização " + da + tipo + " " + chave +
              " não é da SEFAZ: o número do protocolo (nProt \"" + nProt + "\") não é só de dígitos.");
    const QString dhRecbto = Texto(protocolo, "dhRecbto");
    if (IsBlank(dhRecbto))
        Raise("O protocolo de autorização " + da + tipo + " " + chave +
              " não traz a data e hora de recebimento pela SEFAZ (dhRecbto).");
    const std::optional<TDateTime> recebimento = InstanteUtc(dhRecbto);
    if (!recebimento)
        Raise("O protocolo de autorização " + da + tipo + " " + chave +
              " traz uma data e hora de recebimento (dhRecbto) inválida: \"" + dhRecbto + "\".");
    if (*recebimento < *emissao)
        Raise("O protocolo de autorização " + da + tipo + " " + chave + " não é da SEFAZ: o recebimento (dhRecbto " +
              dhRecbto + ") é anterior à emissão (dhEmi " + dhEmi + ").");
    if (*recebimento > NowAt(0))
        Raise("O protocolo de autorização " + da + tipo + " " + chave + " não é da SEFAZ: o recebimento (dhRecbto " +
              dhRecbto + ") é posterior ao momento atual.");

    if (!IdDistribuicao.IsNull()) {
        auto resumo = CriaQuery(sql::ResumoDistribuido, {{"ID_MDECONSULTARETORNO", IdDistribuicao}});
        ConfereResumo(resumo, inf, cte, da + tipo + " " + chave, dhEmi);
    }

    // A cancellation that comes with the document says that it no longer stands.
    for (const XmlNode& evento : raiz.FindAll("infEvento"))
        if (evento.SharesNamespaceWith(raiz) && IsOneOf(Texto(evento, "tpEvento").trimmed(), {"110111", "110112"}) &&
            Texto(evento, cte ? "chCTe" : "chNFe").trimmed() == chave)
            Raise(tipo + " " + chave + " cancelad" + a + " na SEFAZ: o XML traz o evento de cancelamento da chave.");

    const auto nota = CriaQuery(sql::NotaDaChave, {{"CHAVE", chave}});
    if (!nota.IsEmpty())
        Raise("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: " +
              nota["NOTA_ENTRADA"].AsString() + "\nData de Entrada: " + nota["DATA_ENTRADA"].AsString() +
              "\nChave de Acesso: " + chave);

    // A company in homologation tries the import with whatever documents its tests have.
    auto empresa = CriaQuery(sql::EmpresaDoDocumento, {{"CODIGO_EMPRESA", CodigoEmpresa}});
    if (empresa["IDENTIFICACAO_AMBIENTE_NFE"].AsString() == "1")
        ConfereDestino(empresa, inf, protocolo, cte, tipo, a);

    // Last, what only the authority can tell, once the document has said all that it can of itself.
    ConfereSituacao(CodigoEmpresa, cte, chave, resumo, da + tipo + " " + chave);
}
