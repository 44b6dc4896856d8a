// The processed NF-e of layout 2.00.
#pragma once

#include "bindings/Document.h"
#include "bindings/groups/NFeTaxes.h"

namespace procNFe_v200 {

using namespace nfe_groups;
using namespace nfe_until310;

// Date and time of departure are separate tags here, and the issue has a date without a time.
struct TXMLIde : IdeBase {
    XML_TEXT(indPag, dEmi, dSaiEnt, hSaiEnt);
};

using TXMLDest = DestBase;
using TXMLAdi = AdiBase;
using TXMLComb = CombBase;

struct TXMLDI : DIBase {
    XML_CHILD(adi, TXMLAdi);
};

struct TXMLProd : ProdBase {
    // Gives the first import declaration; `Every<TXMLDI>("DI")` gives them all.
    XML_CHILD(DI, TXMLDI);
    XML_LIST(med, TXMLMedList);
    XML_CHILD(comb, TXMLComb);
};

// Also serves as TXMLICMS51 through the alias below, so a tag added for CST 20 would appear for
// CST 51.
struct TXMLICMS20 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, pRedBC);
};

struct TXMLICMS30 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_SUBSTITUTION);
};

// The relieved tax comes in vICMS. Read as in other groups, it would pass for tax that is due;
// motDesICMS gives the reason for the relief.
struct TXMLICMS40 : TXMLNode {
    XML_TEXT(orig, CST, vICMS, motDesICMS);
};

// TXMLICMS90 is another name for this type, so the compiler cannot tell the two apart: they cannot
// have separate overloads.
struct TXMLICMS70 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, pRedBC, ICMS_SUBSTITUTION);
};

using TXMLICMS51 = TXMLICMS20;
using TXMLICMS90 = TXMLICMS70;

struct TXMLICMS : TXMLNode {
    XML_CHILDREN(ICMS_SITUATIONS);
};

struct TXMLIPI : IpiBase {
    XML_TEXT(clEnq);
};

struct TXMLISSQN : ISSQNBase {
    XML_TEXT(cSitTrib);
};

// The three tags work with XML_CHILDREN because this namespace has a TXMLICMS, a TXMLIPI and a
// TXMLISSQN. The later layouts cannot do this with IPI.
struct TXMLImposto : ImpostoBase {
    XML_CHILDREN(ICMS, IPI, ISSQN);
};

struct TXMLDet : DetBase {
    XML_CHILD(prod, TXMLProd);
    XML_CHILD(imposto, TXMLImposto);
};
using TXMLDetList = TXMLItemList<TXMLDet>;

using TXMLICMSTot = ICMSTotBase;
using TXMLISSQNtot = ISSQNtotBase;

// The aliases above exist for this line of tags: XML_CHILDREN looks for TXMLICMSTot and
// TXMLISSQNtot, not for the Base names.
struct TXMLTotal : TXMLNode {
    XML_CHILDREN(ICMSTot, ISSQNtot);
    XML_CHILD(retTrib, TXMLRetTrib);
};

using TXMLProcRefList = TXMLItemList<TXMLProcRef>;

struct TXMLInfAdic : InfAdicBase {
    XML_LIST(procRef, TXMLProcRefList);
};

struct TXMLExporta : TXMLNode {
    XML_TEXT(UFEmbarq, xLocEmbarq);
};

// There is no payment group in this layout; the terms are told by indPag in ide and by cobr.
struct TXMLInfNFe : InfNFeBase {
    XML_CHILD(ide, TXMLIde);
    XML_CHILD(dest, TXMLDest);
    XML_LIST(det, TXMLDetList);
    XML_CHILD(total, TXMLTotal);
    XML_CHILD(infAdic, TXMLInfAdic);
    XML_CHILD(exporta, TXMLExporta);
};

struct TXMLTNFe : SignedGroup {
    XML_CHILD(infNFe, TXMLInfNFe);
};

struct TXMLTNfeProc : TXMLNode {
    XML_ATTRIBUTE(versao);
    XML_CHILD(NFe, TXMLTNFe);
    XML_CHILD(protNFe, TXMLTProtNFe);
};

// The same name and parameter recur in the namespaces of 3.10 and 4.00, so the namespace of the
// call decides the layout.
TXMLTNfeProc GetnfeProc(TXMLDocument& document);

} // namespace procNFe_v200
