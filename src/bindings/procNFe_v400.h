// The processed NF-e of layout 4.00.
#pragma once

#include "bindings/Document.h"
#include "bindings/groups/NFeSince310.h"

namespace procNFe_v400 {

using namespace nfe_since310;

using TXMLIde = IdeSince310;

// Batches apply to any product that needs tracing, so they sit in prod and not in med as before.
struct TXMLRastro : TXMLNode {
    XML_TEXT(nLote, qLote, dFab, dVal, cAgreg);
};
using TXMLRastroList = TXMLItemList<TXMLRastro>;

// A single child in this layout, not a list. It hides nothing from nfe_until310, since that
// namespace is not brought in here.
struct TXMLMed : TXMLNode {
    XML_TEXT(cProdANVISA, vPMC);
};

struct TXMLEncerrante : TXMLNode {
    XML_TEXT(nBico, nBomba, nTanque, vEncIni, vEncFin);
};

// The pump readings are in encerrante: vEncIni before the supply and vEncFin after it.
struct TXMLComb : CombBase {
    XML_TEXT(descANP, pGLP, pGNn, pGNi, vPart);
    XML_CHILD(encerrante, TXMLEncerrante);
};

struct TXMLProd : ProdSince310 {
    XML_TEXT(CEST, indEscala, CNPJFab, cBenef);
    XML_LIST(rastro, TXMLRastroList);
    XML_CHILD(med, TXMLMed);
    XML_CHILD(comb, TXMLComb);
};

// FCP_OPERATION is not used because this group has no vBCFCP; the percentage pFCP applies to vBC.
struct TXMLICMS00 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, pFCP, vFCP);
};

// Two funds may be present at once: the one on the own operation and the one on substitution,
// whose tags end in ST. They are separate amounts.
struct TXMLICMS10 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, FCP_OPERATION, ICMS_SUBSTITUTION, FCP_SUBSTITUTION);
};

struct TXMLICMS20 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, pRedBC, FCP_OPERATION, ICMS_RELIEF);
};

struct TXMLICMS30 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_SUBSTITUTION, FCP_SUBSTITUTION, ICMS_RELIEF);
};

struct TXMLICMS51 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, pRedBC, vICMSOp, pDif, vICMSDif, FCP_OPERATION);
};

// pST stands outside ICMS_WITHHELD because the macro also serves the older layouts, which do not
// have it.
struct TXMLICMS60 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_WITHHELD, pST, FCP_WITHHELD);
};

// Also TXMLICMS90 by alias, so both situations carry the fund for the own operation and for
// substitution.
struct TXMLICMS70 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, pRedBC, FCP_OPERATION, ICMS_SUBSTITUTION, FCP_SUBSTITUTION, ICMS_RELIEF);
};

using TXMLICMS90 = TXMLICMS70;

struct TXMLICMSSN201 : TXMLNode {
    XML_TEXT(orig, CSOSN, ICMS_SUBSTITUTION, FCP_SUBSTITUTION, ICMS_CREDIT);
};

struct TXMLICMSSN202 : TXMLNode {
    XML_TEXT(orig, CSOSN, ICMS_SUBSTITUTION, FCP_SUBSTITUTION);
};

struct TXMLICMSSN500 : TXMLNode {
    XML_TEXT(orig, CSOSN, ICMS_WITHHELD, pST, FCP_WITHHELD);
};

// Has the fund for substitution but not for the own operation, in contrast with TXMLICMS70.
struct TXMLICMSSN900 : TXMLNode {
    XML_TEXT(orig, CSOSN, ICMS_OPERATION, pRedBC, ICMS_SUBSTITUTION, FCP_SUBSTITUTION, ICMS_CREDIT);
};

// ICMS40, ICMSPart, ICMSST, ICMSSN101 and ICMSSN102 come from the shared namespaces; the other
// types are this layout's own, mostly because of the fund.
struct TXMLICMS : TXMLNode {
    XML_CHILDREN(ICMS_SITUATIONS);
};

using TXMLTIpi = IpiBase;

/// The destination state's share of an interstate ICMS.
struct TXMLICMSUFDest : TXMLNode {
    XML_TEXT(vBCUFDest, vBCFCPUFDest, pFCPUFDest, pICMSUFDest, pICMSInter, pICMSInterPart, vFCPUFDest, vICMSUFDest,
             vICMSUFRemet);
};

struct TXMLImposto : ImpostoBase {
    XML_TEXT(vTotTrib);
    // ICMSUFDest is a sibling of ICMS: it adds to the item's situation and does not replace it.
    XML_CHILDREN(ICMS, ISSQN, ICMSUFDest);
    XML_CHILD(IPI, TXMLTIpi);
};

struct TXMLDet : DetBase {
    XML_CHILD(prod, TXMLProd);
    XML_CHILD(imposto, TXMLImposto);
    XML_CHILD(impostoDevol, TXMLImpostoDevol);
};
using TXMLDetList = TXMLItemList<TXMLDet>;

// The totals of the fund are kept apart by origin: vFCP, vFCPST, vFCPSTRet and, for the
// destination state, vFCPUFDest. None of them is part of vICMS by this type.
struct TXMLICMSTot : ICMSTotBase {
    XML_TEXT(vICMSDeson, vFCPUFDest, vICMSUFDest, vICMSUFRemet, vFCP, vFCPST, vFCPSTRet, vIPIDevol, vTotTrib);
};

struct TXMLTotal : TXMLNode {
    XML_CHILDREN(ICMSTot, ISSQNtot);
    XML_CHILD(retTrib, TXMLRetTrib);
};

struct TXMLCard : TXMLNode {
    XML_TEXT(tpIntegra, CNPJ, tBand, cAut);
};

// indPag belongs to each payment here, so one invoice can mix cash and term.
struct TXMLDetPag : TXMLNode {
    XML_TEXT(indPag, tPag, vPag);
    XML_CHILD(card, TXMLCard);
};

// There is one pag with the payments inside it, whereas 3.10 repeats pag itself. The member gives
// the first payment; `Every<TXMLDetPag>("detPag")` gives them all. vTroco is the change given, so
// 100.00 paid with 10.00 of change settles 90.00.
struct TXMLPag : TXMLNode {
    XML_CHILD(detPag, TXMLDetPag);
    XML_TEXT(vTroco);
};

struct TXMLInfNFe : InfNFeSince310 {
    XML_CHILD(ide, TXMLIde);
    XML_LIST(det, TXMLDetList);
    XML_CHILD(total, TXMLTotal);
    XML_CHILD(pag, TXMLPag);
};

// Used by the consumer invoice, the NFC-e: the text of the QR code and the address for a query by
// key.
struct TXMLInfNFeSupl : TXMLNode {
    XML_TEXT(qrCode, urlChave);
};

struct TXMLTNFe : SignedGroup {
    XML_CHILD(infNFe, TXMLInfNFe);
    // Outside infNFe, and so outside the element that the signature refers to by its Id.
    XML_CHILD(infNFeSupl, TXMLInfNFeSupl);
};

struct TXMLTNfeProc : TXMLNode {
    XML_ATTRIBUTE(versao);
    XML_CHILD(NFe, TXMLTNFe);
    XML_CHILD(protNFe, TXMLTProtNFe);
};

// Layouts 3.10 and 4.00 have distinct result types even where the tags agree, so the layout must
// be known before the call.
TXMLTNfeProc GetnfeProc(TXMLDocument& document);

} // namespace procNFe_v400
