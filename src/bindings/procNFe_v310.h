// The processed NF-e of layout 3.10.
#pragma once

#include "bindings/Document.h"
#include "bindings/groups/NFeSince310.h"

namespace procNFe_v310 {

using namespace nfe_since310;
using namespace nfe_until310;

// Kept here and not in IdeSince310 because layout 4.00 has indPag in each payment.
struct TXMLIde : IdeSince310 {
    XML_TEXT(indPag);
};

struct TXMLComb : CombBase {
    XML_TEXT(pMixGN);
};

struct TXMLProd : ProdSince310 {
    XML_LIST(med, TXMLMedList);
    XML_CHILD(comb, TXMLComb);
};

// Unlike in 2.00, the relief has tags of its own, so this type cannot double as TXMLICMS51.
struct TXMLICMS20 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, pRedBC, ICMS_RELIEF);
};

struct TXMLICMS30 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_SUBSTITUTION, ICMS_RELIEF);
};

// Deferral in three steps: with vICMSOp 180.00 and pDif 40 percent, vICMSDif is 72.00 and the tax
// due, vICMS, is 108.00. The figures are read from the document, not worked out here.
struct TXMLICMS51 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, pRedBC, vICMSOp, pDif, vICMSDif);
};

struct TXMLICMS70 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, pRedBC, ICMS_SUBSTITUTION, ICMS_RELIEF);
};

using TXMLICMS90 = TXMLICMS70;

struct TXMLICMS : TXMLNode {
    XML_CHILDREN(ICMS_SITUATIONS);
};

struct TXMLTIpi : IpiBase {
    XML_TEXT(clEnq);
};

struct TXMLImposto : ImpostoBase {
    XML_TEXT(vTotTrib);
    XML_CHILDREN(ICMS, ISSQN);
    // The type is given by hand because TXMLIPI, which XML_CHILDREN would pick, is the one for
    // returned goods from nfe_since310.
    XML_CHILD(IPI, TXMLTIpi);
};

struct TXMLDet : DetBase {
    XML_CHILD(prod, TXMLProd);
    XML_CHILD(imposto, TXMLImposto);
    // Stands beside imposto, not in it, so the IPI of a return is reached from the item.
    XML_CHILD(impostoDevol, TXMLImpostoDevol);
};
using TXMLDetList = TXMLItemList<TXMLDet>;

// vICMSDeson and vTotTrib are added here and again in 4.00, which has further totals; a change to
// one type does not reach the other.
struct TXMLICMSTot : ICMSTotBase {
    XML_TEXT(vICMSDeson, vTotTrib);
};

struct TXMLTotal : TXMLNode {
    XML_CHILDREN(ICMSTot, ISSQNtot);
    XML_CHILD(retTrib, TXMLRetTrib);
};

struct TXMLCard : TXMLNode {
    XML_TEXT(CNPJ, tBand, cAut);
};

// Each pag is one means of payment. An invoice paid partly in cash and partly by card has two, and
// the member in TXMLInfNFe gives the first; `Every<TXMLPag>("pag")` gives both.
struct TXMLPag : TXMLNode {
    XML_TEXT(tPag, vPag);
    XML_CHILD(card, TXMLCard);
};

struct TXMLInfNFe : InfNFeSince310 {
    XML_CHILD(ide, TXMLIde);
    XML_LIST(det, TXMLDetList);
    XML_CHILD(total, TXMLTotal);
    XML_CHILD(pag, TXMLPag);
};

struct TXMLTNFe : SignedGroup {
    XML_CHILD(infNFe, TXMLInfNFe);
};

struct TXMLTNfeProc : TXMLNode {
    XML_ATTRIBUTE(versao);
    XML_CHILD(NFe, TXMLTNFe);
    XML_CHILD(protNFe, TXMLTProtNFe);
};

// The result is the root of this layout's own types. Shared parts such as protNFe have the same
// type in the other NF-e layouts, while NFe does not.
TXMLTNfeProc GetnfeProc(TXMLDocument& document);

} // namespace procNFe_v310
