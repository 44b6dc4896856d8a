// The getters of the five bindings. None looks at "versao": the caller chooses the layout.
#include "bindings/procCTe_v104.h"
#include "bindings/procCTe_v200.h"
#include "bindings/procNFe_v200.h"
#include "bindings/procNFe_v310.h"
#include "bindings/procNFe_v400.h"

namespace {

constexpr const char* NFeNamespace = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* CTeNamespace = "http://www.portalfiscal.inf.br/cte";
constexpr const char* SignatureNamespace = "http://www.w3.org/2000/09/xmldsig#";

// With this rule, Insert(1) on a list puts the new element before the list's second item, whatever
// other nodes the parent holds.
bool EveryList(std::string_view)
{
    return true;
}

// Lists of other tags, such as "dup", take the position as an index among all the child nodes of
// the parent, white space included.
bool ItemAndReferenceLists(std::string_view tag)
{
    return tag == "NFref" || tag == "det" || tag == "detExport" || tag == "rastro" || tag == "arma";
}

constexpr XmlBinding CTe{"cteProc", CTeNamespace};
// The null skips signatureNamespace to reach the insert rule, so "Signature" is sought here in its
// parent's namespace.
constexpr XmlBinding NFe200{"nfeProc", NFeNamespace, nullptr, EveryList};
constexpr XmlBinding NFe310{"nfeProc", NFeNamespace};
// Here alone "Signature" has a namespace of its own, and a lookup in the parent's would miss it.
constexpr XmlBinding NFe400{"nfeProc", NFeNamespace, SignatureNamespace, ItemAndReferenceLists};

} // namespace

procCTe_v104::TXMLCteProc procCTe_v104::GetcteProc(TXMLDocument& document)
{
    return {document.GetDocBinding(CTe)};
}

procCTe_v200::TXMLCteProc procCTe_v200::GetcteProc(TXMLDocument& document)
{
    return {document.GetDocBinding(CTe)};
}

procNFe_v200::TXMLTNfeProc procNFe_v200::GetnfeProc(TXMLDocument& document)
{
    return {document.GetDocBinding(NFe200)};
}

procNFe_v310::TXMLTNfeProc procNFe_v310::GetnfeProc(TXMLDocument& document)
{
    return {document.GetDocBinding(NFe310)};
}

procNFe_v400::TXMLTNfeProc procNFe_v400::GetnfeProc(TXMLDocument& document)
{
    return {document.GetDocBinding(NFe400)};
}
