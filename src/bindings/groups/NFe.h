// The groups that are the same in NF-e layouts 2.00, 3.10 and 4.00, and what the others have in common.
// The item's taxes are in NFeTaxes.h.
#pragma once

#include "bindings/groups/Common.h"

namespace nfe_groups {

using namespace common_groups;

// Identification

struct TXMLRefNF : TXMLNode {
    // AAMM is the year and month of issue in two digits each: 2403 is March 2024.
    XML_TEXT(cUF, AAMM, CNPJ, mod, serie, nNF);
};

// A rural producer's note. Its issuer may be a person, hence CPF beside CNPJ.
struct TXMLRefNFP : TXMLNode {
    XML_TEXT(cUF, AAMM, CNPJ, CPF, IE, mod, serie, nNF);
};

struct TXMLRefECF : TXMLNode {
    XML_TEXT(mod, nECF, nCOO);
};

// Each entry refers to one document, so one of the five members is filled and the reader has to
// find out which. An invoice that refers to three documents has three NFref entries.
struct TXMLNFref : TXMLNode {
    XML_TEXT(refNFe);
    XML_CHILD(refNF, TXMLRefNF);
    XML_CHILD(refNFP, TXMLRefNFP);
    XML_TEXT(refCTe);
    XML_CHILD(refECF, TXMLRefECF);
};
using TXMLNFrefList = TXMLItemList<TXMLNFref>;

// The dates are left to the layouts: 2.00 has dEmi, dSaiEnt and hSaiEnt, while later ones join
// date and time in dhEmi and dhSaiEnt. indPag is left out as well, since 4.00 moves it to the
// payment.
struct IdeBase : TXMLNode {
    XML_TEXT(cUF, cNF, natOp, mod, serie, nNF, tpNF, cMunFG, tpImp, tpEmis, cDV, tpAmb, finNFe, procEmi, verProc,
             dhCont, xJust);
    XML_LIST(NFref, TXMLNFrefList);
};

// Parties and places

struct Endereco : TXMLNode {
    XML_TEXT(xLgr, nro, xCpl, xBairro, cMun, xMun, UF, CEP, cPais, xPais, fone);
};

/// The layout's two address types, a party's and the issuer's: the same tags in the same order, and still two types,
/// neither of which stands for the other.
struct TXMLTEndereco : Endereco {};
struct TXMLTEnderEmi : Endereco {};

/// Where the goods are picked up or delivered.
struct TXMLTLocal : TXMLNode {
    // The address is flat here, beside the CNPJ or CPF, and has no CEP, so code written for
    // Endereco does not fit it.
    XML_TEXT(CNPJ, CPF, xLgr, nro, xCpl, xBairro, cMun, xMun, UF);
};

struct TXMLEmit : TXMLNode {
    XML_TEXT(CNPJ, CPF, xNome, xFant);
    XML_CHILD(enderEmit, TXMLTEnderEmi);
    // CRT tells which ICMS groups to expect in the items: with 1, Simples Nacional, they are the
    // ICMSSN ones with CSOSN; with 3, the normal regime, the ones with CST.
    XML_TEXT(IE, IEST, IM, CNAE, CRT);
};

/// The tax office that issued a standalone note.
struct TXMLAvulsa : TXMLNode {
    XML_TEXT(CNPJ, xOrgao, matr, xAgente, fone, UF, nDAR, dEmi, vDAR, repEmi, dPag);
};

struct DestBase : TXMLNode {
    XML_TEXT(CNPJ, CPF, xNome);
    XML_CHILD(enderDest, TXMLTEndereco);
    XML_TEXT(IE, ISUF, email);
};

// Products

struct AdiBase : TXMLNode {
    XML_TEXT(nAdicao, nSeqAdic, cFabricante, vDescDI);
};

// The additions are not here because their type depends on the layout: adi is added beside these
// tags, with nDraw from 3.10 on.
struct DIBase : TXMLNode {
    XML_TEXT(nDI, dDI, xLocDesemb, UFDesemb, dDesemb, cExportador);
};

struct TXMLVeicProd : TXMLNode {
    XML_TEXT(tpOp, chassi, cCor, xCor, pot, cilin, pesoL, pesoB, nSerie, tpComb, nMotor, CMT);
    XML_TEXT(dist, anoMod, anoFab, tpPint, tpVeic, espVeic, VIN, condVeic, cMod, cCorDENATRAN, lota, tpRest);
};

struct TXMLArma : TXMLNode {
    XML_TEXT(tpArma, nSerie, nCano, descr);
};
using TXMLArmaList = TXMLItemList<TXMLArma>;

struct TXMLCIDE : TXMLNode {
    XML_TEXT(qBCProd, vAliqProd, vCIDE);
};

// Each layout adds its own fuel tags, or none, and names the result TXMLComb.
struct CombBase : TXMLNode {
    XML_TEXT(cProdANP, CODIF, qTemp, UFCons);
    XML_CHILD(CIDE, TXMLCIDE);
};

struct ProdBase : TXMLNode {
    // The goods are stated twice, in the unit of sale and in the unit of taxation, and both lead
    // to vProd. Ten boxes at 24.00 may also be 120 pieces at 2.00: 240.00 either way. Do not mix
    // qCom with vUnTrib.
    XML_TEXT(cProd, cEAN, xProd, NCM, EXTIPI, CFOP, uCom, qCom, vUnCom, vProd, cEANTrib, uTrib, qTrib, vUnTrib);
    // indTot says whether the item's vProd counts in the invoice total: 1 if it does, 0 if not. A
    // sum over the items that ignores it can differ from vProd in ICMSTot.
    XML_TEXT(vFrete, vSeg, vDesc, vOutro, indTot, xPed, nItemPed);
    XML_CHILD(veicProd, TXMLVeicProd);
    XML_LIST(arma, TXMLArmaList);
};

// prod and imposto are added by each layout, whose types for them differ.
struct DetBase : TXMLNode {
    XML_ATTRIBUTE(nItem);
    XML_TEXT(infAdProd);
};

// Totals

struct ICMSTotBase : TXMLNode {
    // These are the sums stated in the document; nothing is added up here. Later layouts append
    // their own totals in a derived type.
    XML_TEXT(vBC, vICMS, vBCST, vST, vProd, vFrete, vSeg, vDesc, vII, vIPI, vPIS, vCOFINS, vOutro, vNF);
};

struct ISSQNtotBase : TXMLNode {
    XML_TEXT(vServ, vBC, vISS, vPIS, vCOFINS);
};

struct TXMLRetTrib : TXMLNode {
    XML_TEXT(vRetPIS, vRetCOFINS, vRetCSLL, vBCIRRF, vIRRF, vBCRetPrev, vRetPrev);
};

// Transport

struct TXMLTransporta : TXMLNode {
    XML_TEXT(CNPJ, CPF, xNome, IE, xEnder, xMun, UF);
};

struct TXMLRetTransp : TXMLNode {
    XML_TEXT(vServ, vBCRet, pICMSRet, vICMSRet, CFOP, cMunFG);
};

struct TXMLTVeiculo : TXMLNode {
    XML_TEXT(placa, UF, RNTC);
};
using TXMLTVeiculoList = TXMLItemList<TXMLTVeiculo>;

// A wrapper around one number: each seal is a lacres element, so a volume with three seals has
// three entries with one nLacre each.
struct TXMLLacres : TXMLNode {
    XML_TEXT(nLacre);
};
using TXMLLacresList = TXMLItemList<TXMLLacres>;

struct TXMLVol : TXMLNode {
    XML_TEXT(qVol, esp, marca, nVol, pesoL, pesoB);
    XML_LIST(lacres, TXMLLacresList);
};
using TXMLVolList = TXMLItemList<TXMLVol>;

struct TXMLTransp : TXMLNode {
    XML_TEXT(modFrete);
    XML_CHILD(transporta, TXMLTransporta);
    XML_CHILD(retTransp, TXMLRetTransp);
    // The vehicle and the trailers share a type, but veicTransp is a single element and reboque a
    // list.
    XML_CHILD(veicTransp, TXMLTVeiculo);
    XML_LIST(reboque, TXMLTVeiculoList);
    XML_TEXT(vagao, balsa);
    XML_LIST(vol, TXMLVolList);
};

// Billing, additional information, purchase and sugar cane

/// `Get_dup` is the first instalment; `Every<TXMLDup>("dup")` gives them all.
struct TXMLCobr : TXMLNode {
    XML_CHILD(fat, TXMLFat);
    XML_CHILD(dup, TXMLDup);
};

struct TXMLProcRef : TXMLNode {
    XML_TEXT(nProc, indProc);
};

// procRef is missing on purpose of typing: layout 2.00 offers it as a list, the later ones as a
// single child, and each adds its own form.
struct InfAdicBase : TXMLNode {
    XML_TEXT(infAdFisco, infCpl);
    // XML_CHILD gives the first obsCont, as with dup in TXMLCobr. Where several are present, use
    // `Every<TXMLObsCont>("obsCont")`; the same goes for obsFisco.
    XML_CHILD(obsCont, TXMLObsCont);
    XML_CHILD(obsFisco, TXMLObsFisco);
};

struct TXMLCompra : TXMLNode {
    XML_TEXT(xNEmp, xPed, xCont);
};

struct TXMLForDia : TXMLNode {
    // The day is an attribute and the quantity a child element, so the two are read in different
    // ways.
    XML_ATTRIBUTE(dia);
    XML_TEXT(qtde);
};
using TXMLForDiaList = TXMLItemList<TXMLForDia>;

struct TXMLDeduc : TXMLNode {
    XML_TEXT(xDed, vDed);
};

struct TXMLCana : TXMLNode {
    XML_TEXT(safra, ref);
    XML_LIST(forDia, TXMLForDiaList);
    XML_TEXT(qTotMes, qTotAnt, qTotGer);
    XML_CHILD(deduc, TXMLDeduc);
    // The net value is stated, not computed: supplies of 1000.00 less deductions of 150.00 appear
    // with vLiqFor 850.00.
    XML_TEXT(vFor, vTotDed, vLiqFor);
};

// The document

struct InfNFeBase : TXMLNode {
    // Id is "NFe" followed by the 44 digits of the access key, whereas chNFe in the protocol has
    // the digits alone. ide, det, total, dest and infAdic are absent because their types vary with
    // the layout.
    XML_ATTRIBUTE(versao, Id);
    XML_CHILD(emit, TXMLEmit);
    XML_CHILD(avulsa, TXMLAvulsa);
    XML_CHILD(retirada, TXMLTLocal);
    XML_CHILD(entrega, TXMLTLocal);
    XML_CHILD(transp, TXMLTransp);
    XML_CHILD(cobr, TXMLCobr);
    XML_CHILD(compra, TXMLCompra);
    XML_CHILD(cana, TXMLCana);
};

struct TXMLInfProt : ProtocolData {
    XML_TEXT(chNFe);
};

// Its signature is separate from the invoice's, though both are read through SignedGroup.
struct TXMLTProtNFe : SignedGroup {
    XML_ATTRIBUTE(versao);
    XML_CHILD(infProt, TXMLInfProt);
};

} // namespace nfe_groups

/// The same in layouts 2.00 and 3.10.
namespace nfe_until310 {

// One entry per batch, with the price beside it. Layout 4.00 moves the batch to TXMLRastro and has
// a different TXMLMed, so this one must stay out of the types shared with it.
struct TXMLMed : TXMLNode {
    XML_TEXT(nLote, qLote, dFab, dVal, vPMC);
};
using TXMLMedList = TXMLItemList<TXMLMed>;

} // namespace nfe_until310
