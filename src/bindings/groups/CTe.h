// The groups that are the same in CT-e layouts 1.04 and 2.00, and what the others have in common.
#pragma once

#include "bindings/groups/Common.h"

namespace cte_groups {

using namespace common_groups;

// Parties and places

struct Street : TXMLNode {
    // CEP stays out of this base because TXMLTEndReEnt has none; the two postal address types add
    // it themselves. A tag added here would appear in all three.
    XML_TEXT(xLgr, nro, xCpl, xBairro, cMun, xMun, UF);
};

struct TXMLTEndereco : Street {
    XML_TEXT(CEP, cPais, xPais);
};

struct TXMLTEndeEmi : Street {
    XML_TEXT(CEP, fone);
};

/// Where the goods are picked up or delivered.
struct TXMLTEndReEnt : Street {
    XML_TEXT(CNPJ, CPF, xNome);
};

// Not a Party: the issuer has no CPF, phone or email at this level, and its phone sits inside
// enderEmit.
struct TXMLEmit : TXMLNode {
    XML_TEXT(CNPJ, IE, xNome, xFant);
    XML_CHILD(enderEmit, TXMLTEndeEmi);
};

// The address is left to the derived types because its tag changes with the party: enderReme,
// enderExped, enderReceb, enderDest or enderToma. xFant is left out too, since only the sender and
// the separate taker have it.
struct Party : TXMLNode {
    XML_TEXT(CNPJ, CPF, IE, xNome, fone, email);
};

struct RemBase : Party {
    XML_TEXT(xFant);
    XML_CHILD(enderReme, TXMLTEndereco);
};

struct TXMLExped : Party {
    XML_CHILD(enderExped, TXMLTEndereco);
};

struct TXMLReceb : Party {
    XML_CHILD(enderReceb, TXMLTEndereco);
};

struct TXMLDest : Party {
    XML_TEXT(ISUF);
    XML_CHILD(enderDest, TXMLTEndereco);
    XML_CHILD(locEnt, TXMLTEndReEnt);
};

// Identification

/// A taker who is one of the parties.
struct TXMLToma03 : TXMLNode {
    // A code that points at another group: 0 is rem, 1 exped, 2 receb and 3 dest. The taker's name
    // and address must then be read from that group.
    XML_TEXT(toma);
};

/// A taker who is none of them.
struct TXMLToma4 : Party {
    XML_TEXT(toma, xFant);
    XML_CHILD(enderToma, TXMLTEndereco);
};

struct TXMLIde : TXMLNode {
    XML_TEXT(cUF, cCT, CFOP, natOp, forPag, mod, serie, nCT, dhEmi, tpImp, tpEmis, cDV, tpAmb, tpCTe, procEmi, verProc,
             refCTE);
    XML_TEXT(cMunEnv, xMunEnv, UFEnv, modal, tpServ, cMunIni, xMunIni, UFIni, cMunFim, xMunFim, UFFim, retira,
             xDetRetira);
    // toma03 and toma4 are alternatives. With toma 0 to 3 the taker is found through toma03; with
    // toma 4 the details are inside toma4 itself.
    XML_CHILD(toma03, TXMLToma03);
    XML_CHILD(toma4, TXMLToma4);
    XML_TEXT(dhCont, xJust);
};

// Complement: route, delivery terms and observations

struct TXMLPass : TXMLNode {
    XML_TEXT(xPass);
};
using TXMLPassList = TXMLItemList<TXMLPass>;

struct TXMLFluxo : TXMLNode {
    XML_TEXT(xOrig);
    XML_LIST(pass, TXMLPassList);
    XML_TEXT(xDest, xRota);
};

struct TXMLSemData : TXMLNode {
    XML_TEXT(tpPer);
};

struct TXMLComData : TXMLNode {
    XML_TEXT(tpPer, dProg);
};

struct TXMLNoPeriodo : TXMLNode {
    XML_TEXT(tpPer, dIni, dFim);
};

struct TXMLSemHora : TXMLNode {
    XML_TEXT(tpHor);
};

struct TXMLComHora : TXMLNode {
    XML_TEXT(tpHor, hProg);
};

struct TXMLNoInter : TXMLNode {
    XML_TEXT(tpHor, hIni, hFim);
};

// One date group and one time group apply to a delivery. tpPer 0 comes in semData, 1 to 3 in
// comData with dProg, and 4 in noPeriodo with dIni and dFim. tpHor follows the same scheme, so 4
// is read from noInter with hIni and hFim.
struct TXMLEntrega : TXMLNode {
    XML_CHILD(semData, TXMLSemData);
    XML_CHILD(comData, TXMLComData);
    XML_CHILD(noPeriodo, TXMLNoPeriodo);
    XML_CHILD(semHora, TXMLSemHora);
    XML_CHILD(comHora, TXMLComHora);
    XML_CHILD(noInter, TXMLNoInter);
};

struct TXMLCompl : TXMLNode {
    XML_TEXT(xCaracAd, xCaracSer, xEmi);
    XML_CHILD(fluxo, TXMLFluxo);
    // The capital E belongs to the tag. XML names are case-sensitive, so the member must keep it.
    XML_CHILD(Entrega, TXMLEntrega);
    XML_TEXT(origCalc, destCalc, xObs);
    // XML_CHILDREN is given tags alone and pairs each with the type called TXML plus the tag, here
    // TXMLObsCont and TXMLObsFisco. A type that is named otherwise needs XML_CHILD.
    XML_CHILDREN(ObsCont, ObsFisco);
};

// Value of the service, and taxes

struct TXMLComp : TXMLNode {
    XML_TEXT(xNome, vComp);
};
using TXMLCompList = TXMLItemList<TXMLComp>;

struct TXMLVPrest : TXMLNode {
    XML_TEXT(vTPrest, vRec);
    XML_LIST(Comp, TXMLCompList);
};

struct TXMLICMS00 : TXMLNode {
    XML_TEXT(CST, vBC, pICMS, vICMS);
};

struct TXMLICMS20 : TXMLNode {
    XML_TEXT(CST, pRedBC, vBC, pICMS, vICMS);
};

// Serves the situations without tax, CST 40, 41 and 51, so the code must be read from CST and not
// taken from the group's name.
struct TXMLICMS45 : TXMLNode {
    XML_TEXT(CST);
};

struct TXMLICMS60 : TXMLNode {
    XML_TEXT(CST, vBCSTRet, vICMSSTRet, pICMSSTRet, vCred);
};

struct TXMLICMS90 : TXMLNode {
    XML_TEXT(CST, pRedBC, vBC, pICMS, vICMS, vCred);
};

// Apart from CST, the tags end in OutraUF. A reader that asks this group for vBC or vICMS is using
// names that it does not have.
struct TXMLICMSOutraUF : TXMLNode {
    XML_TEXT(CST, pRedBCOutraUF, vBCOutraUF, pICMSOutraUF, vICMSOutraUF);
};

// Has no CST: the Simples Nacional regime is told by indSN alone.
struct TXMLICMSSN : TXMLNode {
    XML_TEXT(indSN);
};

// One of these groups is filled, according to the tax situation. The type is not named after the
// tag ICMS because layout 1.04 uses it again under ICMSComp.
struct TXMLTImp : TXMLNode {
    XML_CHILDREN(ICMS00, ICMS20, ICMS45, ICMS60, ICMS90, ICMSOutraUF, ICMSSN);
};

struct TXMLImp : TXMLNode {
    XML_CHILD(ICMS, TXMLTImp);
    XML_TEXT(vTotTrib, infAdFisco);
};

// The normal CT-e

struct TXMLInfQ : TXMLNode {
    // Entries may measure the same load in different units, so qCarga means nothing without cUnid
    // and must not be summed across entries.
    XML_TEXT(cUnid, tpMed, qCarga);
};
using TXMLInfQList = TXMLItemList<TXMLInfQ>;

struct TXMLInfCarga : TXMLNode {
    XML_TEXT(vCarga, proPred, xOutCat);
    XML_LIST(infQ, TXMLInfQList);
};

// A macro and not a base struct, as the two layouts put these tags in types with different bases.
// It expands inside XML_TEXT, where each name becomes a member of its own.
#define CTE_PAPER_INVOICE nRoma, nPed, mod, serie, nDoc, dEmi, vBC, vICMS, vBCST, vST, vProd, vNF, nCFOP, nPeso, PIN

struct TXMLIdDocAntPap : TXMLNode {
    XML_TEXT(tpDoc, serie, subser, nDoc, dEmi);
};
using TXMLIdDocAntPapList = TXMLItemList<TXMLIdDocAntPap>;

struct TXMLIdDocAntEle : TXMLNode {
    XML_TEXT(chave);
};
using TXMLIdDocAntEleList = TXMLItemList<TXMLIdDocAntEle>;

// Paper and electronic documents are kept in separate lists, so a full walk from docAnt goes
// through emiDocAnt, then idDocAnt, then both lists.
struct TXMLIdDocAnt : TXMLNode {
    XML_LIST(idDocAntPap, TXMLIdDocAntPapList);
    XML_LIST(idDocAntEle, TXMLIdDocAntEleList);
};
using TXMLIdDocAntList = TXMLItemList<TXMLIdDocAnt>;

struct TXMLEmiDocAnt : TXMLNode {
    XML_TEXT(CNPJ, CPF, IE, UF, xNome);
    XML_LIST(idDocAnt, TXMLIdDocAntList);
};

struct TXMLDocAnt : TXMLItemList<TXMLEmiDocAnt> {
    // Gathers the emiDocAnt elements at construction, so docAnt is itself the list. The
    // constructor is not explicit, which lets a plain node convert to this type; without an
    // argument it starts from an empty node.
    TXMLDocAnt(const TXMLNode& node = {}) : TXMLItemList(node.Items("emiDocAnt")) {}

    // Only gives Get_Item the name of the tag, so the index follows the rules of that method.
    TXMLEmiDocAnt Get_emiDocAnt(int index) const { return Get_Item(index); }
};

struct TXMLSeg : TXMLNode {
    XML_TEXT(respSeg, xSeg, nApol, nAver, vCarga);
};
using TXMLSegList = TXMLItemList<TXMLSeg>;

/// Its content follows the layout of the transport mode, and is read through the operations of any node.
struct TXMLInfModal : TXMLNode {
    XML_ATTRIBUTE(versaoModal);
};

struct TXMLPeri : TXMLNode {
    XML_TEXT(nONU, xNomeAE, xClaRisco, grEmb, qTotProd, qVolTipo, pontoFulgor);
};
using TXMLPeriList = TXMLItemList<TXMLPeri>;

struct TXMLVeicNovos : TXMLNode {
    XML_TEXT(chassi, cCor, xCor, cMod, vUnit, vFrete);
};
using TXMLVeicNovosList = TXMLItemList<TXMLVeicNovos>;

struct TXMLCobr : TXMLNode {
    XML_CHILD(fat, TXMLFat);
    XML_LIST(dup, TXMLDupList);
};

// The carried invoices are not here because their place depends on the layout: under rem in 1.04,
// under infDoc in 2.00. infCteSub is also left to the layouts, as the reference to an invoice
// inside it differs.
struct InfCTeNormBase : TXMLNode {
    XML_CHILD(infCarga, TXMLInfCarga);
    XML_CHILD(docAnt, TXMLDocAnt);
    XML_LIST(seg, TXMLSegList);
    XML_CHILD(infModal, TXMLInfModal);
    XML_LIST(peri, TXMLPeriList);
    XML_LIST(veicNovos, TXMLVeicNovosList);
    XML_CHILD(cobr, TXMLCobr);
};

// Substitution and voiding

struct RefNFBase : TXMLNode {
    // The tag is subserie here, while TXMLIdDocAntPap has subser; the two cannot be swapped.
    XML_TEXT(CNPJ, mod, serie, subserie, nro, valor, dEmi);
};

struct TXMLTomaNaoICMS : TXMLNode {
    XML_TEXT(refCteAnu);
};

struct TXMLInfCteAnu : TXMLNode {
    XML_TEXT(chCte, dEmi);
};

// The document

struct InfCteBase : TXMLNode {
    // Id is the access key with a prefix: "CTe" and 44 digits, 47 characters in all. chCTe in the
    // protocol holds the bare 44 digits, so strip the prefix before comparing them.
    XML_ATTRIBUTE(versao, Id);
    XML_CHILD(ide, TXMLIde);
    XML_CHILD(compl, TXMLCompl);
    XML_CHILD(emit, TXMLEmit);
    XML_CHILD(exped, TXMLExped);
    XML_CHILD(receb, TXMLReceb);
    XML_CHILD(dest, TXMLDest);
    XML_CHILD(vPrest, TXMLVPrest);
    XML_CHILD(imp, TXMLImp);
    XML_CHILD(infCteAnu, TXMLInfCteAnu);
};

// The tag is chCTe, with a capital T, unlike chCte in the groups for substitution and voiding.
struct TXMLInfProt : ProtocolData {
    XML_TEXT(chCTe);
};

// The protocol can carry a signature of its own, reached through SignedGroup and distinct from the
// one on the CT-e.
struct TXMLTProtCTe : SignedGroup {
    XML_ATTRIBUTE(versao);
    XML_CHILD(infProt, TXMLInfProt);
};

} // namespace cte_groups
