// What NF-e layout 3.10 brought or changed, and layout 4.00 kept.
#pragma once

#include "bindings/groups/NFeTaxes.h"

namespace nfe_since310 {

using namespace nfe_groups;

// Layout 4.00 uses this type as its TXMLIde unchanged. A tag that belongs to 3.10 alone, such as
// indPag, goes in that layout's derived type.
struct IdeSince310 : IdeBase {
    XML_TEXT(dhEmi, dhSaiEnt, idDest, indFinal, indPres);
};

// A foreign buyer is identified by idEstrangeiro in place of CNPJ or CPF, so a reader has three
// tags to try.
struct TXMLDest : DestBase {
    XML_TEXT(idEstrangeiro, indIEDest, IM);
};

using TXMLNVEList = TXMLTextList;

struct TXMLAdi : AdiBase {
    XML_TEXT(nDraw);
};

struct TXMLDI : DIBase {
    XML_TEXT(tpViaTransp, vAFRMM, tpIntermedio, CNPJ, UFTerceiro);
    // Gives the first addition; `Every<TXMLAdi>("adi")` gives them all.
    XML_CHILD(adi, TXMLAdi);
};

struct TXMLExportInd : TXMLNode {
    XML_TEXT(nRE, chNFe, qExport);
};

struct TXMLDetExport : TXMLNode {
    XML_TEXT(nDraw);
    XML_CHILD(exportInd, TXMLExportInd);
};
using TXMLDetExportList = TXMLItemList<TXMLDetExport>;

// med and comb are left out because 3.10 and 4.00 define them differently.
struct ProdSince310 : ProdBase {
    XML_LIST(NVE, TXMLNVEList);
    XML_CHILD(DI, TXMLDI);
    XML_LIST(detExport, TXMLDetExportList);
    XML_TEXT(nFCI, nRECOPI);
};

// The relieved tax is in vICMSDeson. Layout 2.00 puts it in vICMS and has its own TXMLICMS40 for
// that.
struct TXMLICMS40 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_RELIEF);
};

struct TXMLISSQN : ISSQNBase {
    XML_TEXT(vDeducao, vOutro, vDescIncond, vDescCond, vISSRet, indISS, cServico, cMun, cPais, nProcesso, indIncentivo);
};

/// The IPI of returned goods; the item's own is TXMLTIpi.
struct TXMLIPI : TXMLNode {
    XML_TEXT(vIPIDevol);
};

// The type for the tag IPI here is TXMLIPI, with the returned tax. It takes that name in this
// namespace, so an item's own IPI must be declared with an explicit type.
struct TXMLImpostoDevol : TXMLNode {
    XML_TEXT(pDevol);
    XML_CHILD(IPI, TXMLIPI);
};

struct TXMLISSQNtot : ISSQNtotBase {
    XML_TEXT(dCompet, vDeducao, vOutro, vDescIncond, vDescCond, vISSRet, cRegTrib);
};

struct TXMLInfAdic : InfAdicBase {
    XML_CHILD(procRef, TXMLProcRef);
};

// Layout 2.00 has other tags for this, UFEmbarq and xLocEmbarq, and shares nothing with this type.
struct TXMLExporta : TXMLNode {
    XML_TEXT(UFSaidaPais, xLocExporta, xLocDespacho);
};

// ide, det, total and pag come from each layout, since these types refer to members that differ
// between 3.10 and 4.00.
struct InfNFeSince310 : InfNFeBase {
    XML_CHILD(dest, TXMLDest);
    XML_CHILD(autXML, TXMLAutXML);
    XML_CHILD(infAdic, TXMLInfAdic);
    XML_CHILD(exporta, TXMLExporta);
};

} // namespace nfe_since310
