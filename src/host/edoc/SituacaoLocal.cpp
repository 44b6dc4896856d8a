/*
 * Answers the database's situation query with an XML built around the protocol kept for a
 * document. Conhecer stores a document in DocumentosTerceiros and registers Responder under the
 * routine's name; ConhecerGuardados does so for those already in the database. When the query
 * runs, Responder takes type and key from the arguments and Consultar builds the answer.
 */
#include "host/edoc/SituacaoLocal.h"

#include "host/database/EmbeddedDatabase.h"
#include "host/edoc/MdeLocal.h"
#include "host/edoc/SituacaoLocal.sql.h"
#include "host/sefaz/DocumentosTerceiros.h"
#include "platform/data/Session.h"
#include "platform/xml/Xml.h"

namespace {

QString Tag(const QString& nome, const QString& valor)
{
    return "<" + nome + ">" + XmlEscape(valor) + "</" + nome + ">";
}

// Arguments are found by name, so their order does not matter; a missing one stays empty.
Variant Responder(NamedValues& argumentos)
{
    QString tipo, chave;
    for (const NamedValue& argumento : argumentos)
        if (SameName(argumento.name, "PV_TIPO_CONSULTA"))
            tipo = argumento.value.AsString();
        else if (SameName(argumento.name, "PV_CHAVE"))
            chave = argumento.value.AsString();
    return Variant(SituacaoLocal::Consultar(tipo, chave));
}

} // namespace

const QString SituacaoLocal::Rotina = "TALVO_FIS.PKG_MDE.FN_CONSULTA_SITUACAO_DFE";

void SituacaoLocal::Conhecer(const QString& processado)
{
    DocumentosTerceiros::Conhecer(processado);
    // The document is stored in either case; just the registration depends on no MdeLocal being
    // active.
    if (!MdeLocal::Ativo())
        EmbeddedDatabase::RegisterExternal(Rotina, Responder);
}

void SituacaoLocal::ConhecerGuardados(Session& sessao)
{
    const auto guardados = sessao.Prepare(SituacaoLocal_sql::Guardados)->Query({});
    // Each cell is taken as a document, so the query must select nothing but the XML.
    for (const Variant& xml : guardados.cells)
        Conhecer(xml.AsString());
}

QString SituacaoLocal::Consultar(const QString& tipo, const QString& chave)
{
    // Whatever is not "CTE", an empty type included, is treated as an NF-e.
    const bool cte = tipo.compare("CTE", Qt::CaseInsensitive) == 0;
    const QString protocolo = DocumentosTerceiros::Protocolo(cte ? "CTE" : "NFE", chave);
    const std::optional<XmlDocument> lido = XmlDocument::TryParse(protocolo);
    const XmlNode infProt = lido ? lido->Root().Find("infProt") : XmlNode();
    const QString modelo = cte ? "CT-e" : "NF-e";
    // Without a readable infProt the answer is code 217, not found.
    const QString cStat = infProt ? infProt.Find("cStat").Text() : "217";
    const QString xMotivo =
        infProt ? infProt.Find("xMotivo").Text() : "Rejeição: " + modelo + " não consta na base de dados da SEFAZ";
    const QString tpAmb = infProt ? infProt.Find("tpAmb").Text() : QString("2");
    const QString raiz = cte ? "retConsSitCTe" : "retConsSitNFe";
    return QString("<%1 xmlns=\"http://www.portalfiscal.inf.br/%2\" versao=\"4.00\">").arg(raiz, cte ? "cte" : "nfe") +
           Tag("tpAmb", tpAmb) + Tag("verAplic", "LOCAL") + Tag("cStat", cStat) + Tag("xMotivo", xMotivo) +
           Tag("cUF", chave.left(2)) + (cte ? QString() : Tag("chNFe", chave)) + protocolo + "</" + raiz + ">";
}
