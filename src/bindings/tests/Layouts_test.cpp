// A small document of each layout, read the way that an importer does.
#include "bindings/procCTe_v104.h"
#include "bindings/procCTe_v200.h"
#include "bindings/procNFe_v200.h"
#include "bindings/procNFe_v310.h"
#include "bindings/procNFe_v400.h"
#include "testing/Test.h"

#include <QRegularExpression>

namespace {

/// Each test reads its document as it is written, and with a prefix on every element.
struct Layout : testing::TestWithParam<bool> {
    // The text comes by value, so the prefixing below changes a copy. The reference returned is to
    // the fixture's own document, which the getters then bind and, where a test writes or reads
    // something absent, change.
    TXMLDocument& Load(QString text)
    {
        // Turns <det nItem="1"> into <p:det nItem="1">, </det> into </p:det> and <fat/> into
        // <p:fat/>; attributes keep their plain names. Since whatever follows a "<" gets the
        // prefix, a document here can hold no comment, CDATA section or XML declaration. A nested
        // xmlns= becomes a second xmlns:p=, so inside that element the same prefix stands for the
        // inner namespace.
        if (GetParam())
            text.replace(QRegularExpression("<(/?)"), "<\\1p:").replace("xmlns=", "xmlns:p=");
        document.SetXML(text);
        return document;
    }

    // GoogleTest builds a new fixture for each run of a test, so what one run adds to the tree
    // does not reach the next.
    TXMLDocument document;
};

/// The tags of an element's children, in document order.
QString Children(const TXMLNode& node)
{
    // Local names leave the prefix out, so one expected string serves both runs. Text nodes are
    // skipped, which keeps the result free of the documents' white space and of the indentation
    // put around created elements.
    QStringList tags;
    const TXMLNodeList children = node.ChildNodes();
    for (int index = 0; index < children.Count(); ++index)
        if (children[index].IsElement())
            tags << children[index].LocalName();
    return tags.join(' ');
}

// The empty first argument leaves the suite's name without a prefix, so the runs are called
// Layout.NFe200/Plain and Layout.NFe200/Prefixed.
INSTANTIATE_TEST_SUITE_P(, Layout, testing::Bool(), [](const auto& info) { return info.param ? "Prefixed" : "Plain"; });

TEST_P(Layout, NFe200)
{
    // The two dup elements have a space between them and fat is empty, so the loop over dup
    // further down has both a text node and another element to pass over.
    const auto nfeProc = procNFe_v200::GetnfeProc(Load(R"(
        <nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="2.00"><NFe><infNFe Id="NFe3512">
          <ide><dEmi>2012-05-04</dEmi><NFref><refNFe>41</refNFe></NFref><NFref><refECF><nCOO>7</nCOO></refECF></NFref></ide>
          <dest><CPF>01234567890</CPF></dest>
          <det nItem="1"><prod><qCom>3.0000</qCom></prod>
            <imposto><ICMS><ICMS40><CST>40</CST><vICMS>1.20</vICMS></ICMS40></ICMS><IPI><IPINT><CST>52</CST></IPINT></IPI></imposto>
          </det>
          <cobr><fat/><dup><vDup>10.50</vDup></dup> <dup><vDup>4.00</vDup></dup></cobr>
          <infAdic><procRef><nProc>1</nProc></procRef><procRef><nProc>2</nProc></procRef></infAdic>
        </infNFe></NFe></nfeProc>)"));
    const auto infNFe = nfeProc.Get_NFe().Get_infNFe();
    const auto imposto = infNFe.Get_det()[0].Get_imposto();

    EXPECT_EQ(infNFe.Get_Id(), "NFe3512");
    EXPECT_EQ(infNFe.Get_ide().Get_dEmi(), "2012-05-04");
    // Positions start at 0: the first NFref holds a refNFe, the second the refECF with nCOO 7.
    EXPECT_EQ(infNFe.Get_ide().Get_NFref()[1].Get_refECF().Get_nCOO(), "7");
    // dest holds a CPF and no CNPJ. The absent one reads as an empty text instead of failing, and
    // the CPF is still found after it.
    EXPECT_EQ(infNFe.Get_dest().Get_CNPJ(), "");
    EXPECT_EQ(infNFe.Get_dest().Get_CPF(), "01234567890");
    // A whole absent group can be read through as well: ICMS00 is not in the document, and its CST
    // is empty. ICMS40 beside it is found by its name, whatever was asked for before.
    EXPECT_EQ(imposto.Get_ICMS().Get_ICMS00().Get_CST(), "");
    EXPECT_EQ(imposto.Get_ICMS().Get_ICMS40().Get_vICMS(), "1.20");
    EXPECT_EQ(imposto.Get_IPI().Get_IPINT().Get_CST(), "52");
    EXPECT_EQ(infNFe.Get_infAdic().Get_procRef()[1].Get_nProc(), "2");
    // No protNFe is in this document, so each of the three steps passes through something absent.
    EXPECT_EQ(nfeProc.Get_protNFe().Get_infProt().Get_nProt(), "");
    // The issuer's address and a party's bind the same tags, yet neither is the other.
    static_assert(!std::is_convertible_v<decltype(infNFe.Get_emit().Get_enderEmit()), nfe_groups::TXMLTEndereco>);
    // The operand of decltype is not evaluated, so these two checks call no getter and leave the
    // tree as it is; a mix-up of the two types stops the build.
    static_assert(!std::is_convertible_v<decltype(infNFe.Get_dest().Get_enderDest()), nfe_groups::TXMLTEnderEmi>);

    QStringList instalments;
    // Get_dup() in this layout gives a single element, so the instalments after the first are
    // reached by tag, in document order.
    for (const auto& dup : infNFe.Get_cobr().Every<procNFe_v200::TXMLDup>("dup"))
        instalments << dup.Get_vDup();
    EXPECT_EQ(instalments.join(' '), "10.50 4.00");
    EXPECT_EQ(infNFe.Get_cobr().Get_dup().Get_vDup(), "10.50");
}

TEST_P(Layout, NFe310)
{
    const auto nfeProc = procNFe_v310::GetnfeProc(Load(R"(
        <nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10"><NFe><infNFe>
          <ide><dhEmi>2016-03-01T08:00:00-03:00</dhEmi></ide>
          <det nItem="2"><prod><med><nLote>A</nLote></med><med><nLote>B</nLote></med></prod>
            <imposto><IPI><IPITrib><vIPI>5.00</vIPI></IPITrib></IPI></imposto>
            <impostoDevol><IPI><vIPIDevol>2.50</vIPIDevol></IPI></impostoDevol>
          </det>
          <det nItem="1"><imposto><ICMS><ICMS40><vICMSDeson>0.70</vICMSDeson></ICMS40></ICMS></imposto></det>
          <transp><veicTransp><placa>AAA1111</placa></veicTransp><reboque><placa>BBB2222</placa></reboque></transp>
          <pag><tPag>01</tPag></pag><pag><tPag>03</tPag></pag>
        </infNFe></NFe><protNFe><infProt><cStat>100</cStat></infProt></protNFe></nfeProc>)"));
    const auto infNFe = nfeProc.Get_NFe().Get_infNFe();
    // Items go by their place in the document and not by their number: position 0 holds the det
    // with nItem 2.
    const auto first = infNFe.Get_det()[0];

    EXPECT_EQ(infNFe.Get_ide().Get_dhEmi(), "2016-03-01T08:00:00-03:00");
    EXPECT_EQ(first.Get_nItem(), "2");
    // med is a list in this layout, so it takes a position; in 4.00 the same getter gives a single
    // element.
    EXPECT_EQ(first.Get_prod().Get_med()[1].Get_nLote(), "B");
    EXPECT_EQ(first.Get_imposto().Get_IPI().Get_IPITrib().Get_vIPI(), "5.00");
    // Two different IPI groups stand in this det, one under imposto with vIPI 5.00 and one under
    // impostoDevol with vIPIDevol 2.50. Each is sought among the children of its own parent.
    EXPECT_EQ(first.Get_impostoDevol().Get_IPI().Get_vIPIDevol(), "2.50");
    EXPECT_EQ(first.Get_prod().Get_comb().Get_CIDE().Get_vCIDE(), "");
    EXPECT_EQ(infNFe.Get_det()[1].Get_imposto().Get_ICMS().Get_ICMS40().Get_vICMSDeson(), "0.70");
    // reboque is a list even where the document has just one, whereas veicTransp is a single
    // element.
    EXPECT_EQ(infNFe.Get_transp().Get_reboque()[0].Get_placa(), "BBB2222");
    // A list with no elements counts 0 and raises nothing.
    EXPECT_EQ(infNFe.Get_transp().Get_vol().Count(), 0);
    // The document has two pag, and this layout's getter takes no position: it reaches the first,
    // with tPag 01.
    EXPECT_EQ(infNFe.Get_pag().Get_tPag(), "01");
    EXPECT_EQ(nfeProc.Get_protNFe().Get_infProt().Get_cStat(), "100");
}

TEST_P(Layout, CTe104)
{
    const auto cteProc = procCTe_v104::GetcteProc(Load(R"(
        <cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="1.04"><CTe><infCte>
          <ide><nCT>88</nCT><toma4><CNPJ>11222333000181</CNPJ><enderToma><UF>PR</UF></enderToma></toma4></ide>
          <compl><ObsCont xCampo="rota"><xTexto>Sul</xTexto></ObsCont><ObsCont xCampo="doca"/></compl>
          <rem><infNF><nDoc>1</nDoc></infNF><infNFe><chave>41</chave></infNFe><infNF><locRet><UF>SC</UF></locRet></infNF></rem>
          <infCteComp><impComp><ICMSComp><ICMS00><vICMS>12.00</vICMS></ICMS00></ICMSComp></impComp></infCteComp>
        </infCte></CTe></cteProc>)"));
    const auto infCte = cteProc.Get_CTe().Get_infCte();

    EXPECT_EQ(cteProc.Get_versao(), "1.04");
    EXPECT_EQ(infCte.Get_ide().Get_toma4().Get_enderToma().Get_UF(), "PR");
    // Of the two ObsCont the first is reached, hence "rota" and not "doca".
    EXPECT_EQ(infCte.Get_compl().Get_ObsCont().Get_xCampo(), "rota");
    // An infNFe stands between the two infNF, yet position 1 is the second infNF: a list counts
    // the elements of its own tag and passes over the rest.
    EXPECT_EQ(infCte.Get_rem().Get_infNF()[1].Get_locRet().Get_UF(), "SC");
    // Tags are compared in full, so the two infNF are not counted here.
    EXPECT_EQ(infCte.Get_rem().Get_infNFe().Count(), 1);
    EXPECT_EQ(infCte.Get_infCteComp().Get_impComp().Get_ICMSComp().Get_ICMS00().Get_vICMS(), "12.00");
    EXPECT_EQ(infCte.Get_infCTeNorm().Get_cobr().Get_fat().Get_vOrig(), "");

    // The document has toma4 and no toma03, so the getter adds the element. The node held is part
    // of the tree: what is set through it is read back by a second walk down from infCte.
    const auto toma03 = infCte.Get_ide().Get_toma03();
    toma03.Set_toma("3");
    EXPECT_EQ(infCte.Get_ide().Get_toma03().Get_toma(), "3");
    // A created element takes over the prefix in use around it, without which the two runs would
    // give the same name.
    EXPECT_EQ(toma03.NodeName(), GetParam() ? "p:toma03" : "toma03");
}

TEST_P(Layout, CTe200)
{
    // The versao of 4.00 does not hinder this binding: the root is known by its name and
    // namespace.
    const auto cteProc = procCTe_v200::GetcteProc(Load(R"(
        <cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe><infCte>
          <vPrest><Comp><vComp>900.00</vComp></Comp><vTPrest>950.00</vTPrest><Comp><vComp>50.00</vComp></Comp></vPrest>
          <infCTeNorm>
            <infDoc><infNFe><chave>41</chave><infUnidTransp><infUnidCarga/><infUnidCarga/></infUnidTransp></infNFe></infDoc>
            <docAnt><emiDocAnt/><emiDocAnt><xNome>Rodo Sul</xNome></emiDocAnt></docAnt>
            <infModal versaoModal="4.00"><rodo><RNTRC>00123456</RNTRC></rodo></infModal>
          </infCTeNorm>
          <infCteComp><chCTe>35</chCTe></infCteComp>
        </infCte></CTe></cteProc>)"));
    const auto infCte = cteProc.Get_CTe().Get_infCte();
    const auto normal = infCte.Get_infCTeNorm();
    const auto note = normal.Get_infDoc().Get_infNFe()[0];

    // vTPrest stands between the two Comp; position 1 is still the second Comp, with 50.00.
    EXPECT_EQ(infCte.Get_vPrest().Get_Comp()[1].Get_vComp(), "50.00");
    EXPECT_EQ(note.Get_chave(), "41");
    EXPECT_EQ(note.Get_infUnidTransp()[0].Get_infUnidCarga().Count(), 2);
    // A list sees direct children and not deeper ones: the two infUnidCarga belong to the
    // infUnidTransp, so the note itself counts none.
    EXPECT_EQ(note.Get_infUnidCarga().Count(), 0);
    // Here the getter takes the position itself, counted from 0; the first emiDocAnt is empty.
    EXPECT_EQ(normal.Get_docAnt().Get_emiDocAnt(1).Get_xNome(), "Rodo Sul");
    // What infModal holds is reached by tag through the general node methods. The plain tag is
    // enough in the prefixed run too.
    EXPECT_EQ(normal.Get_infModal().Child("rodo").ChildText("RNTRC"), "00123456");
    EXPECT_EQ(infCte.Get_infCteComp().ChildValue("chCTe").AsString(), "35");
    // Get_cobr() adds the absent cobr, but FindNode() merely looks, so no fat comes into being and
    // the result tests false.
    EXPECT_FALSE(normal.Get_cobr().ChildNodes().FindNode("fat"));
    EXPECT_EQ(infCte.Get_imp().Get_ICMS().Get_ICMS90().Get_vCred(), "");
}

TEST_P(Layout, NFe400)
{
    const auto nfeProc = procNFe_v400::GetnfeProc(Load(R"(
        <nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe4119">
          <det nItem="3"><prod><cProd>0042</cProd><NVE>AA0001</NVE><NVE>AB0002</NVE><NVE>AC0003</NVE><vProd>1234,50</vProd>
              <DI><nDI>1</nDI><adi><nAdicao>11</nAdicao></adi><adi><nAdicao>12</nAdicao></adi></DI><DI><nDI>2</nDI></DI>
              <xExtra>kept</xExtra><med><cProdANVISA>1057</cProdANVISA></med>
              <arma><nSerie>A1</nSerie></arma><arma><nSerie>A2</nSerie></arma></prod>
            <imposto><ICMS><ICMS00><CST>00</CST><vICMS>12.00</vICMS></ICMS00></ICMS>
              <PIS><PISNT><CST>07</CST></PISNT></PIS></imposto>
            <impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>2.50</vIPIDevol></IPI></impostoDevol></det>
          <det nItem="4"><prod/><imposto><ICMS><ICMS60><CST>60</CST></ICMS60></ICMS><ISSQN><vISSQN>5.00</vISSQN></ISSQN></imposto></det>
          <transp><veicTransp><placa>AAA1A11</placa></veicTransp>
            <reboque><placa>BBB2B22</placa><UF>PR</UF><RNTC>123</RNTC></reboque><reboque><placa>CCC3C33</placa></reboque>
            <vol><qVol>1</qVol></vol><vol/><vol><qVol>3</qVol><lacres><nLacre>9</nLacre></lacres></vol></transp>
          <cobr><dup><nDup>001</nDup></dup><dup><nDup>002</nDup></dup><dup><nDup>003</nDup></dup></cobr>
          <infAdic><infCpl>Entrega em Londrina</infCpl><obsCont xCampo="Pedido"><xTexto>77</xTexto></obsCont></infAdic>
          <cana><safra>2026</safra><forDia dia="1"><qtde>10</qtde></forDia><forDia dia="2"><qtde>20</qtde></forDia></cana>
          <autXML><CPF>01234567890</CPF></autXML>
        </infNFe></NFe>
        <protNFe versao="4.00"><infProt><chNFe>41190148217365000107550010000015211000015218</chNFe>
          <dhRecbto>2019-01-07T10:15:00-02:00</dhRecbto><cStat>100</cStat></infProt>
          <Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><Reference URI="#ID41">
            <Transforms><Transform Algorithm="a"/><Transform Algorithm="b"><XPath>p</XPath></Transform></Transforms>
            <DigestValue>ZGlnZXN0</DigestValue></Reference></SignedInfo>
            <KeyInfo><X509Data><X509Certificate>Y2VydA==</X509Certificate></X509Data></KeyInfo></Signature>
        </protNFe></nfeProc>)"));
    const auto infNFe = nfeProc.Get_NFe().Get_infNFe();
    const auto det = infNFe.Get_det()[0];
    const auto prod = det.Get_prod();

    EXPECT_EQ(det.Get_nItem(), "3");
    // The setter writes straight to the attribute in the tree, where DOMNode() finds it. Both det
    // now carry the number 4, which matters to nothing below, as they are told apart by position.
    det.Set_nItem("4");
    EXPECT_EQ(det.DOMNode().Attribute("nItem"), "4");
    EXPECT_EQ(infNFe.Get_autXML().Get_CPF(), "01234567890");
    EXPECT_EQ(infNFe.Get_autXML().Get_CNPJ(), "");
    // The first of a repeated group is the one reached; values are the document's texts.
    EXPECT_EQ(prod.Get_DI().Get_nDI(), "1");
    EXPECT_EQ(prod.Get_DI().Get_adi().Get_nAdicao(), "11");
    EXPECT_EQ(prod.Get_vProd(), "1234,50");
    EXPECT_EQ(prod.Get_NVE().Count(), 3);
    // The items of this list are read as texts and not as nodes with members.
    EXPECT_EQ(prod.Get_NVE().Get_Item(0), "AA0001");
    EXPECT_EQ(prod.Get_arma().Count(), 2);
    EXPECT_EQ(prod.Get_arma()[1].Get_nSerie(), "A2");
    // Two arma give the positions 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(prod.Get_arma().Get_Item(2), EXmlError);
    EXPECT_EQ(prod.Get_med().Get_cProdANVISA(), "1057");
    // An absent group reads empty and is added at the end; an element without a member stays where it was.
    EXPECT_EQ(prod.Get_veicProd().Get_chassi(), "");
    // Add() appends a rastro and returns it; reading its nLote adds that element inside it, not
    // beside it.
    EXPECT_EQ(prod.Get_rastro().Add().Get_nLote(), "");
    EXPECT_EQ(prod.Get_rastro().Count(), 1);
    prod.Get_NVE().Add("AD0004");
    // The last three tags follow the order of the calls above: veicProd came with the read of
    // chassi, rastro with its Add(), NVE with the last one, which goes to the end and not next to
    // its like. Another read of an absent member before this line would change the string.
    EXPECT_EQ(Children(prod), "cProd NVE NVE NVE vProd DI DI xExtra med arma arma veicProd rastro NVE");

    const auto imposto = det.Get_imposto();
    EXPECT_EQ(imposto.Get_ICMS().Get_ICMS00().Get_CST(), "00");
    EXPECT_EQ(imposto.Get_ICMS().Get_ICMS00().Get_vICMS(), "12.00");
    EXPECT_EQ(imposto.Get_ICMS().Get_ICMS20().Get_CST(), "");
    // Reading ICMS20 has added it; ICMS00, read twice, is still there once.
    EXPECT_EQ(Children(imposto.Get_ICMS()), "ICMS00 ICMS20");
    EXPECT_EQ(imposto.Get_PIS().Get_PISNT().Get_CST(), "07");
    EXPECT_EQ(imposto.Get_vTotTrib(), "");
    EXPECT_EQ(det.Get_impostoDevol().Get_IPI().Get_vIPIDevol(), "2.50");
    const auto servico = infNFe.Get_det()[1].Get_imposto();
    EXPECT_EQ(servico.Get_ICMS().Get_ICMS60().Get_vBCSTRet(), "");
    EXPECT_EQ(servico.Get_ISSQN().Get_vISSQN(), "5.00");

    const auto transp = infNFe.Get_transp();
    EXPECT_EQ(transp.Get_veicTransp().Get_placa(), "AAA1A11");
    EXPECT_EQ(transp.Get_reboque().Count(), 2);
    EXPECT_EQ(transp.Get_reboque()[0].Get_UF() + transp.Get_reboque()[0].Get_RNTC(), "PR123");
    // An empty vol is an item like the others, so the three are counted and qVol 3 is at position
    // 2.
    EXPECT_EQ(transp.Get_vol().Count(), 3);
    EXPECT_EQ(transp.Get_vol()[2].Get_lacres()[0].Get_nLacre(), "9");
    EXPECT_EQ(transp.Get_vol()[1].Get_lacres().Count(), 0);
    // Asking for lacres has added nothing to the empty vol: a getter that returns a list creates
    // no element, unlike one that returns a single group.
    EXPECT_EQ(Children(transp.Get_vol()[1]), "");

    EXPECT_EQ(infNFe.Get_cobr().Get_dup().Get_nDup(), "001");
    // The dup read above was found and not created, so there are still three.
    EXPECT_EQ(Children(infNFe.Get_cobr()), "dup dup dup");
    const auto obsCont = infNFe.Get_infAdic().Get_obsCont();
    EXPECT_EQ(obsCont.Get_xCampo() + " " + obsCont.Get_xTexto(), "Pedido 77");
    obsCont.Set_xCampo("Romaneio");
    EXPECT_EQ(obsCont.DOMNode().Attribute("xCampo"), "Romaneio");
    // xCampo is an attribute, so setting it adds no child element.
    EXPECT_EQ(Children(obsCont), "xTexto");
    const auto cana = infNFe.Get_cana();
    EXPECT_EQ(cana.Get_forDia().Count(), 2);
    EXPECT_EQ(cana.Get_forDia()[1].Get_dia() + " " + cana.Get_forDia()[1].Get_qtde(), "2 20");

    const auto protNFe = nfeProc.Get_protNFe();
    EXPECT_EQ(protNFe.Get_infProt().Get_cStat(), "100");
    EXPECT_EQ(protNFe.Get_infProt().Get_chNFe().size(), 44);
    EXPECT_EQ(protNFe.Get_infProt().Get_dhRecbto(), "2019-01-07T10:15:00-02:00");
    // The signature has a namespace of its own, and this layout seeks it there. In the prefixed
    // run p: is bound anew on the Signature element, so the names below it belong to that
    // namespace.
    const auto reference = protNFe.Get_Signature().Get_SignedInfo().Get_Reference();
    EXPECT_EQ(reference.Get_URI() + " " + reference.Get_DigestValue(), "#ID41 ZGlnZXN0");
    EXPECT_EQ(reference.Get_Transforms().Count(), 2);
    EXPECT_EQ(reference.Get_Transforms().Get_Transform(1).Get_Algorithm(), "b");
    // A Transform counts the XPath elements in it: the one at position 0 has none, the one at
    // position 1 has one.
    EXPECT_EQ(reference.Get_Transforms().Get_Transform(0).Count(), 0);
    EXPECT_EQ(protNFe.Get_Signature().Get_KeyInfo().Get_X509Data().Get_X509Certificate(), "Y2VydA==");
}

} // namespace
