// The processed CT-e of layout 2.00. The importers read layouts 3.00 and 4.00 through it too.
#pragma once

#include "bindings/Document.h"
#include "bindings/groups/CTe.h"

namespace procCTe_v200 {

using namespace cte_groups;

// Unlike in layout 1.04, the sender does not hold the invoices; they are in infDoc, under
// infCTeNorm.
struct TXMLRem : RemBase {
    XML_CHILD(locColeta, TXMLTEndReEnt);
};

struct TXMLLacUnidCarga : TXMLNode {
    XML_TEXT(nLacre);
};
using TXMLLacUnidCargaList = TXMLItemList<TXMLLacUnidCarga>;

// Used in two places: directly under a document and inside a transport unit. A change here affects
// both.
struct TXMLTUnidCarga : TXMLNode {
    XML_TEXT(tpUnidCarga, idUnidCarga);
    XML_LIST(lacUnidCarga, TXMLLacUnidCargaList);
    XML_TEXT(qtdRat);
};
using TXMLTUnidCargaList = TXMLItemList<TXMLTUnidCarga>;

struct TXMLLacUnidTransp : TXMLNode {
    XML_TEXT(nLacre);
};
using TXMLLacUnidTranspList = TXMLItemList<TXMLLacUnidTransp>;

// A vehicle or the like, with its own seals and the load units that it holds; each level has its
// own qtdRat.
struct TXMLTUnidadeTransp : TXMLNode {
    XML_TEXT(tpUnidTransp, idUnidTransp);
    XML_LIST(lacUnidTransp, TXMLLacUnidTranspList);
    XML_LIST(infUnidCarga, TXMLTUnidCargaList);
    XML_TEXT(qtdRat);
};
using TXMLTUnidadeTranspList = TXMLItemList<TXMLTUnidadeTransp>;

/// When a document's goods are due, and the units that they travel in.
struct CarriedDocument : TXMLNode {
    XML_TEXT(dPrev);
    XML_LIST(infUnidTransp, TXMLTUnidadeTranspList);
    // Load units listed here are not inside a transport unit. To find all of them, go through this
    // list and also through infUnidCarga of each entry in infUnidTransp.
    XML_LIST(infUnidCarga, TXMLTUnidCargaList);
};

// The invoice tags match layout 1.04, but there is no locRet; the pickup place is locColeta of the
// sender.
struct TXMLInfNF : CarriedDocument {
    XML_TEXT(CTE_PAPER_INVOICE);
};
using TXMLInfNFList = TXMLItemList<TXMLInfNF>;

struct TXMLInfNFe : CarriedDocument {
    XML_TEXT(chave, PIN);
};
using TXMLInfNFeList = TXMLItemList<TXMLInfNFe>;

struct TXMLInfOutros : CarriedDocument {
    XML_TEXT(tpDoc, descOutros, nDoc, dEmi, vDocFisc);
};
using TXMLInfOutrosList = TXMLItemList<TXMLInfOutros>;

// The list that is filled tells the kind of document: paper invoice, electronic invoice or other.
struct TXMLInfDoc : TXMLNode {
    XML_LIST(infNF, TXMLInfNFList);
    XML_LIST(infNFe, TXMLInfNFeList);
    XML_LIST(infOutros, TXMLInfOutrosList);
};

struct TXMLRefNF : RefNFBase {
    XML_TEXT(CPF);
};

// Repeated here so that refNF gets this namespace's TXMLRefNF, which also admits an issuer with a
// CPF.
struct TXMLTomaICMS : TXMLNode {
    XML_TEXT(refNFe);
    XML_CHILD(refNF, TXMLRefNF);
    XML_TEXT(refCte);
};

struct TXMLInfCteSub : TXMLNode {
    XML_TEXT(chCte);
    XML_CHILD(tomaICMS, TXMLTomaICMS);
    XML_CHILD(tomaNaoICMS, TXMLTomaNaoICMS);
};

struct TXMLInfCTeNorm : InfCTeNormBase {
    XML_CHILD(infDoc, TXMLInfDoc);
    XML_CHILD(infCteSub, TXMLInfCteSub);
};

// Only the key of the CT-e that is complemented. The values come from vPrest and imp of the
// document itself, where layout 1.04 has vPresComp and impComp.
struct TXMLInfCteComp : TXMLNode {
    XML_TEXT(chave);
};

struct TXMLInfCte : InfCteBase {
    XML_CHILD(rem, TXMLRem);
    XML_CHILD(infCTeNorm, TXMLInfCTeNorm);
    XML_CHILD(infCteComp, TXMLInfCteComp);
    // Gives the first party allowed to fetch the XML; `Every<TXMLAutXML>("autXML")` gives the rest
    // too.
    XML_CHILD(autXML, TXMLAutXML);
};

struct TXMLTCTe : SignedGroup {
    XML_CHILD(infCte, TXMLInfCte);
};

// The signed CT-e and the authority's answer are siblings, so the status is read from protCTe and
// never from CTe.
struct TXMLCteProc : TXMLNode {
    XML_ATTRIBUTE(versao);
    XML_CHILD(CTe, TXMLTCTe);
    XML_CHILD(protCTe, TXMLTProtCTe);
};

// The result is a TXMLCteProc of this namespace, unrelated to the 1.04 type of the same name, so
// code for one does not accept the other.
TXMLCteProc GetcteProc(TXMLDocument& document);

} // namespace procCTe_v200
