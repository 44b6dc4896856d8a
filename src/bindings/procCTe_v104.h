// The processed CT-e of layout 1.04.
#pragma once

#include "bindings/Document.h"
#include "bindings/groups/CTe.h"

namespace procCTe_v104 {

using namespace cte_groups;

// In this layout the invoices hang directly from the sender, and locRet gives the place of pickup
// for each paper one.
struct TXMLInfNF : TXMLNode {
    XML_TEXT(CTE_PAPER_INVOICE);
    XML_CHILD(locRet, TXMLTEndReEnt);
};
using TXMLInfNFList = TXMLItemList<TXMLInfNF>;

// An electronic invoice is known by its access key alone; number, series and values are not
// repeated here as they are for paper.
struct TXMLInfNFe : TXMLNode {
    XML_TEXT(chave, PIN);
};
using TXMLInfNFeList = TXMLItemList<TXMLInfNFe>;

struct TXMLInfOutros : TXMLNode {
    XML_TEXT(tpDoc, descOutros, nDoc, dEmi, vDocFisc);
};
using TXMLInfOutrosList = TXMLItemList<TXMLInfOutros>;

// An invoice is in one of three lists according to its kind, so a reader who wants them all must
// go through the three.
struct TXMLRem : RemBase {
    XML_LIST(infNF, TXMLInfNFList);
    XML_LIST(infNFe, TXMLInfNFeList);
    XML_LIST(infOutros, TXMLInfOutrosList);
};

struct TXMLLacContQt : TXMLNode {
    XML_TEXT(nLacre);
};
using TXMLLacContQtList = TXMLItemList<TXMLLacContQt>;

// The seals are a list inside each container, and each entry wraps a single nLacre.
struct TXMLContQt : TXMLNode {
    XML_TEXT(nCont);
    XML_LIST(lacContQt, TXMLLacContQtList);
    XML_TEXT(dPrev);
};
using TXMLContQtList = TXMLItemList<TXMLContQt>;

using TXMLRefNF = RefNFBase;

// Not shared with layout 2.00, although the tags are the same: refNF has another type there, with
// CPF added.
struct TXMLTomaICMS : TXMLNode {
    XML_TEXT(refNFe);
    XML_CHILD(refNF, TXMLRefNF);
    XML_TEXT(refCte);
};

struct TXMLInfCteSub : TXMLNode {
    XML_TEXT(chCte);
    // tomaICMS and tomaNaoICMS are alternatives, chosen by whether the taker is an ICMS taxpayer.
    XML_CHILD(tomaICMS, TXMLTomaICMS);
    XML_CHILD(tomaNaoICMS, TXMLTomaNaoICMS);
};

struct TXMLInfCTeNorm : InfCTeNormBase {
    XML_LIST(contQt, TXMLContQtList);
    XML_CHILD(infCteSub, TXMLInfCteSub);
};

struct TXMLCompComp : TXMLNode {
    XML_TEXT(xNome, vComp);
};
using TXMLCompCompList = TXMLItemList<TXMLCompComp>;

// The total is vTPrest, as in TXMLVPrest, but the list is compComp and there is no vRec.
struct TXMLVPresComp : TXMLNode {
    XML_TEXT(vTPrest);
    XML_LIST(compComp, TXMLCompCompList);
};

struct TXMLImpComp : TXMLNode {
    // The same choice of groups as ICMS in a normal CT-e, under another tag.
    XML_CHILD(ICMSComp, TXMLTImp);
    XML_TEXT(vTotTrib, infAdFisco);
};

struct TXMLInfCteComp : TXMLNode {
    XML_TEXT(chave);
    XML_CHILD(vPresComp, TXMLVPresComp);
    XML_CHILD(impComp, TXMLImpComp);
};

// infCTeNorm and infCteComp belong to different kinds of CT-e, so a complement has its values in
// infCteComp and not in a normal group.
struct TXMLInfCte : InfCteBase {
    XML_CHILD(rem, TXMLRem);
    XML_CHILD(infCTeNorm, TXMLInfCTeNorm);
    XML_CHILD(infCteComp, TXMLInfCteComp);
};

// The signature is a sibling of infCte, not a child, and is read from this node.
struct TXMLTCTe : SignedGroup {
    XML_CHILD(infCte, TXMLInfCte);
};

struct TXMLCteProc : TXMLNode {
    XML_ATTRIBUTE(versao);
    XML_CHILD(CTe, TXMLTCTe);
    XML_CHILD(protCTe, TXMLTProtCTe);
};

// Layout 2.00 has a function with the same name and parameter in its own namespace. Code that uses
// both must qualify the call, since the return type does not choose between them.
TXMLCteProc GetcteProc(TXMLDocument& document);

} // namespace procCTe_v104
