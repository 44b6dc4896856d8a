// A small document of each older layout, read the way that an importer does.
#include "bindings/procCTe_v104.h"
#include "bindings/procCTe_v200.h"
#include "bindings/procNFe_v200.h"
#include "bindings/procNFe_v310.h"
#include "testing/Test.h"

#include <QRegularExpression>

namespace {

/// Each test reads its document as it is written, and with a prefix on every element.
struct Layout : testing::TestWithParam<bool> {
    TXMLDocument& Load(QString text)
    {
        if (GetParam())
            text.replace(QRegularExpression("<(/?)"), "<\\1p:").replace("xmlns=", "xmlns:p=");
        document.SetXML(text);
        return document;
    }

    TXMLDocument document;
};

INSTANTIATE_TEST_SUITE_P(, Layout, testing::Bool(), [](const auto& info) { return info.param ? "Prefixed" : "Plain"; });

TEST_P(Layout, NFe200)
{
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
    EXPECT_EQ(infNFe.Get_ide().Get_NFref()[1].Get_refECF().Get_nCOO(), "7");
    EXPECT_EQ(infNFe.Get_dest().Get_CNPJ(), "");
    EXPECT_EQ(infNFe.Get_dest().Get_CPF(), "01234567890");
    EXPECT_EQ(imposto.Get_ICMS().Get_ICMS00().Get_CST(), "");
    EXPECT_EQ(imposto.Get_ICMS().Get_ICMS40().Get_vICMS(), "1.20");
    EXPECT_EQ(imposto.Get_IPI().Get_IPINT().Get_CST(), "52");
    EXPECT_EQ(infNFe.Get_infAdic().Get_procRef()[1].Get_nProc(), "2");
    EXPECT_EQ(nfeProc.Get_protNFe().Get_infProt().Get_nProt(), "");

    QStringList instalments;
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
    const auto first = infNFe.Get_det()[0];

    EXPECT_EQ(infNFe.Get_ide().Get_dhEmi(), "2016-03-01T08:00:00-03:00");
    EXPECT_EQ(first.Get_nItem(), "2");
    EXPECT_EQ(first.Get_prod().Get_med()[1].Get_nLote(), "B");
    EXPECT_EQ(first.Get_imposto().Get_IPI().Get_IPITrib().Get_vIPI(), "5.00");
    EXPECT_EQ(first.Get_impostoDevol().Get_IPI().Get_vIPIDevol(), "2.50");
    EXPECT_EQ(first.Get_prod().Get_comb().Get_CIDE().Get_vCIDE(), "");
    EXPECT_EQ(infNFe.Get_det()[1].Get_imposto().Get_ICMS().Get_ICMS40().Get_vICMSDeson(), "0.70");
    EXPECT_EQ(infNFe.Get_transp().Get_reboque()[0].Get_placa(), "BBB2222");
    EXPECT_EQ(infNFe.Get_transp().Get_vol().Count(), 0);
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
    EXPECT_EQ(infCte.Get_compl().Get_ObsCont().Get_xCampo(), "rota");
    EXPECT_EQ(infCte.Get_rem().Get_infNF()[1].Get_locRet().Get_UF(), "SC");
    EXPECT_EQ(infCte.Get_rem().Get_infNFe().Count(), 1);
    EXPECT_EQ(infCte.Get_infCteComp().Get_impComp().Get_ICMSComp().Get_ICMS00().Get_vICMS(), "12.00");
    EXPECT_EQ(infCte.Get_infCTeNorm().Get_cobr().Get_fat().Get_vOrig(), "");

    const auto toma03 = infCte.Get_ide().Get_toma03();
    toma03.Set_toma("3");
    EXPECT_EQ(infCte.Get_ide().Get_toma03().Get_toma(), "3");
    EXPECT_EQ(toma03.NodeName(), GetParam() ? "p:toma03" : "toma03");
}

TEST_P(Layout, CTe200)
{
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

    EXPECT_EQ(infCte.Get_vPrest().Get_Comp()[1].Get_vComp(), "50.00");
    EXPECT_EQ(note.Get_chave(), "41");
    EXPECT_EQ(note.Get_infUnidTransp()[0].Get_infUnidCarga().Count(), 2);
    EXPECT_EQ(note.Get_infUnidCarga().Count(), 0);
    EXPECT_EQ(normal.Get_docAnt().Get_emiDocAnt(1).Get_xNome(), "Rodo Sul");
    EXPECT_EQ(normal.Get_infModal().Child("rodo").ChildText("RNTRC"), "00123456");
    EXPECT_EQ(infCte.Get_infCteComp().ChildValue("chCTe").AsString(), "35");
    EXPECT_FALSE(normal.Get_cobr().ChildNodes().FindNode("fat"));
    EXPECT_EQ(infCte.Get_imp().Get_ICMS().Get_ICMS90().Get_vCred(), "");
}

} // namespace
