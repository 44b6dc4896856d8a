// What makes a supplier's NF-e or a carrier's CT-e a document that the company may book: the authority's protocol
// of its own key, authorising it, and, for a company that issues in production, a document of production addressed
// to it. Every road into the import's save loads the document, and loading runs this first.
#include "purchasing/notas/importacao/ImportacaoXml.h"

#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "frame/Consultas.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"
#include "purchasing/notas/importacao/ImportacaoXml.sql.h"

using sql = ImportacaoXml_sql;

namespace {

/// The CNPJ or CPF of a party of the document.
QString DocumentoDe(const XmlNode& parte)
{
    const QString cnpj = TextoXml(parte, "CNPJ");
    return SomenteNumeros(cnpj.isEmpty() ? TextoXml(parte, "CPF") : cnpj);
}

/// Who takes a CT-e's service, and so books its freight: one of its parties by its code, or a party of its own.
QString TomadorDoCTe(const XmlNode& infCte)
{
    const XmlNode ide = infCte.Child("ide");
    for (const char* grupo : {"toma4", "toma04"})
        if (const XmlNode outro = ide.Child(grupo))
            return DocumentoDe(outro);
    XmlNode toma = ide.Child("toma3");
    if (!toma)
        toma = ide.Child("toma03");
    static const char* const partes[] = {"rem", "exped", "receb", "dest"};
    const QString codigo = TextoXml(toma, "toma").trimmed();
    const int indice = codigo.size() == 1 && codigo[0].isDigit() ? codigo[0].digitValue() : -1;
    return indice >= 0 && indice < 4 ? DocumentoDe(infCte.Child(partes[indice])) : QString();
}

} // namespace

void ImportacaoXml::VerificaDocumento() const
{
    const XmlDocument documento = XmlDocument::Parse(XMLDocument1.XML());
    const XmlNode raiz = documento.Root();
    const bool cte = raiz.LocalName() == "cteProc";
    const QString tipo = cte ? "CT-e" : "NF-e";
    // The NF-e is feminine, the CT-e masculine.
    const QString da = cte ? "do " : "da ", a = cte ? "o" : "a";
    const XmlNode inf = raiz.Child(cte ? "CTe" : "NFe").Child(cte ? "infCte" : "infNFe");

    const QString id = inf.Attribute("Id");
    const QString chave = id.startsWith(cte ? "CTe" : "NFe") ? id.mid(3) : id;
    if (!EhChaveNFe(chave))
        Raise("A chave de acesso " + da + tipo + " (" + chave + ") é inválida: deve ter 44 dígitos.");
    if (DigitoModulo11(chave.left(43), 9) != chave[43].digitValue())
        Raise("A chave de acesso " + da + tipo + " (" + chave + ") é inválida: o dígito verificador não confere.");

    const XmlNode protocolo = raiz.Child(cte ? "protCTe" : "protNFe").Child("infProt");
    if (!protocolo)
        Raise("O XML " + da + tipo + " " + chave + " não traz o protocolo de autorização da SEFAZ.");
    const QString chaveProtocolo = TextoXml(protocolo, cte ? "chCTe" : "chNFe").trimmed();
    if (chaveProtocolo != chave)
        Raise("O protocolo de autorização do XML é da chave " + chaveProtocolo + ", não " + da + tipo + " " + chave +
              ".");
    // The NF-e is also authorised out of its time (150); a CT-e has only the one code.
    const QString cStat = TextoXml(protocolo, "cStat").trimmed();
    const QString situacao = cStat + " - " + TextoXml(protocolo, "xMotivo").trimmed();
    if (StatusDenegado(cStat))
        Raise(tipo + " com uso denegado pela SEFAZ: " + situacao + ".");
    if (cte ? cStat != "100" : !StatusAutorizado(cStat))
        Raise(tipo + " não autorizad" + a + " pela SEFAZ: " + situacao + ".");

    // A company in homologation tries the import with whatever documents its tests have.
    const auto empresa = CriaQuery(sql::EmpresaDoDocumento, {{"CODIGO_EMPRESA", CodigoEmpresa}});
    if (empresa["IDENTIFICACAO_AMBIENTE_NFE"].AsString() != "1")
        return;
    if (TextoXml(inf.Child("ide"), "tpAmb").trimmed() == "2" || TextoXml(protocolo, "tpAmb").trimmed() == "2")
        Raise(tipo + " emitid" + a +
              " em ambiente de homologação, sem valor fiscal, e a empresa trabalha em produção.");
    const QString cnpj = empresa["CNPJ"].AsString();
    if (cte && TomadorDoCTe(inf) != cnpj)
        Raise("CNPJ do Tomador do Serviço do CT-e não confere com a Empresa selecionada.");
    if (!cte && DocumentoDe(inf.Child("dest")) != cnpj)
        Raise("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.");
}
