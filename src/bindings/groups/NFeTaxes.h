// The taxes of an NF-e item, as far as the layouts agree on them.
#pragma once

#include "bindings/groups/NFe.h"

// The runs of tags that recur in the ICMS situations. FCP, the poverty fund, came with layout 4.00.
#define ICMS_OPERATION modBC, vBC, pICMS, vICMS
// These lists are macros, so they ignore namespaces and reach whatever includes this header. A tag
// added to one appears in each struct that names it, in the older layouts too.
#define ICMS_SUBSTITUTION modBCST, pMVAST, pRedBCST, vBCST, pICMSST, vICMSST
#define ICMS_WITHHELD vBCSTRet, vICMSSTRet
#define ICMS_RELIEF vICMSDeson, motDesICMS
#define ICMS_CREDIT pCredSN, vCredICMSSN
// The group for CST 00 in layout 4.00 does not use this run: it has pFCP and vFCP without a base
// of their own.
#define FCP_OPERATION vBCFCP, pFCP, vFCP
#define FCP_SUBSTITUTION vBCFCPST, pFCPST, vFCPST
#define FCP_WITHHELD vBCFCPSTRet, pFCPSTRet, vFCPSTRet

// Only tags are listed. Each layout expands them in its own TXMLICMS, so TXMLICMS00 and the rest
// are looked up there and may be a layout's own type, a shared one or an alias. A layout that
// lacks one of the types does not compile.
#define ICMS_SITUATIONS                                                                                                \
    ICMS00, ICMS10, ICMS20, ICMS30, ICMS40, ICMS51, ICMS60, ICMS70, ICMS90, ICMSPart, ICMSST, ICMSSN101, ICMSSN102,    \
        ICMSSN201, ICMSSN202, ICMSSN500, ICMSSN900

namespace nfe_groups {

// Its CST is 10 or 90, the same as in ICMS10 and ICMS90. The situation must therefore be told by
// the element that is present, not by CST alone.
struct TXMLICMSPart : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, pRedBC, ICMS_SUBSTITUTION, pBCOp, UFST);
};

struct TXMLICMSST : TXMLNode {
    XML_TEXT(orig, CST, ICMS_WITHHELD, vBCSTDest, vICMSSTDest);
};

struct TXMLICMSSN101 : TXMLNode {
    XML_TEXT(orig, CSOSN, ICMS_CREDIT);
};

// Stands for several codes without credit or substitution, 102, 103, 300 and 400, so read CSOSN
// for the exact one.
struct TXMLICMSSN102 : TXMLNode {
    XML_TEXT(orig, CSOSN);
};

struct TXMLIPITrib : TXMLNode {
    XML_TEXT(CST, vBC, pIPI, qUnid, vUnid, vIPI);
};

struct TXMLIPINT : TXMLNode {
    XML_TEXT(CST);
};

// IPITrib and IPINT are alternatives: taxed or not. clEnq is left to layouts 2.00 and 3.10, as
// 4.00 uses this base as it is.
struct IpiBase : TXMLNode {
    XML_TEXT(CNPJProd, cSelo, qSelo, cEnq);
    XML_CHILDREN(IPITrib, IPINT);
};

struct TXMLII : TXMLNode {
    XML_TEXT(vBC, vDespAdu, vII, vIOF);
};

struct ISSQNBase : TXMLNode {
    XML_TEXT(vBC, vAliq, vISSQN, cMunFG, cListServ);
};

struct TXMLPISAliq : TXMLNode {
    XML_TEXT(CST, vBC, pPIS, vPIS);
};

struct TXMLPISQtde : TXMLNode {
    XML_TEXT(CST, qBCProd, vAliqProd, vPIS);
};

struct TXMLPISNT : TXMLNode {
    XML_TEXT(CST);
};

// The tax may rest on a value or on a quantity. A vBC of 1000.00 at a pPIS of 1.65 percent gives
// 16.50; a qBCProd of 200 at a vAliqProd of 0.05 gives 10.00. The other pair of tags then has no
// part in vPIS.
struct TXMLPISOutr : TXMLNode {
    XML_TEXT(CST, vBC, pPIS, qBCProd, vAliqProd, vPIS);
};

struct TXMLPIS : TXMLNode {
    XML_CHILDREN(PISAliq, PISQtde, PISNT, PISOutr);
};

// Unlike the groups inside PIS, this one has no CST and stands beside PIS in imposto, not under
// it.
struct TXMLPISST : TXMLNode {
    XML_TEXT(vBC, pPIS, qBCProd, vAliqProd, vPIS);
};

struct TXMLCOFINSAliq : TXMLNode {
    XML_TEXT(CST, vBC, pCOFINS, vCOFINS);
};

struct TXMLCOFINSQtde : TXMLNode {
    XML_TEXT(CST, qBCProd, vAliqProd, vCOFINS);
};

struct TXMLCOFINSNT : TXMLNode {
    XML_TEXT(CST);
};

struct TXMLCOFINSOutr : TXMLNode {
    XML_TEXT(CST, vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS);
};

struct TXMLCOFINS : TXMLNode {
    XML_CHILDREN(COFINSAliq, COFINSQtde, COFINSNT, COFINSOutr);
};

struct TXMLCOFINSST : TXMLNode {
    XML_TEXT(vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS);
};

// ICMS, IPI and ISSQN are left out because the type behind each tag depends on the layout.
struct ImpostoBase : TXMLNode {
    XML_CHILDREN(II, PIS, PISST, COFINS, COFINSST);
};

} // namespace nfe_groups

namespace nfe_until310 {

struct TXMLICMS00 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION);
};

struct TXMLICMS10 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_OPERATION, ICMS_SUBSTITUTION);
};

struct TXMLICMS60 : TXMLNode {
    XML_TEXT(orig, CST, ICMS_WITHHELD);
};

// Differs from TXMLICMSSN202 by the credit that the buyer may take, pCredSN and vCredICMSSN.
struct TXMLICMSSN201 : TXMLNode {
    XML_TEXT(orig, CSOSN, ICMS_SUBSTITUTION, ICMS_CREDIT);
};

struct TXMLICMSSN202 : TXMLNode {
    XML_TEXT(orig, CSOSN, ICMS_SUBSTITUTION);
};

struct TXMLICMSSN500 : TXMLNode {
    XML_TEXT(orig, CSOSN, ICMS_WITHHELD);
};

// The widest of the Simples Nacional groups: own operation, substitution and credit together, so a
// given item may fill only part of it.
struct TXMLICMSSN900 : TXMLNode {
    XML_TEXT(orig, CSOSN, ICMS_OPERATION, pRedBC, ICMS_SUBSTITUTION, ICMS_CREDIT);
};

} // namespace nfe_until310
