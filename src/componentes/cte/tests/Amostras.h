// Sample documents that the CT-e engine's tests and benchmarks share.
#pragma once

#include "componentes/cte/CTeUtils.h"

namespace cte::teste {

/// A road CT-e in TX2 as the console writes it, carrying that many NF-e, each with a valid key; `campos` are lines of
/// the CT-e's own, `grupos` further groups.
inline QString Tx2(int notas, const QString& campos = {}, const QString& grupos = {})
{
    // Lines end in CR LF, and `campos` is spliced in just before salvarCTe, while the CT-e is
    // still open. Each extra line therefore needs its own final CR LF, or salvarCTe would be glued
    // to the last value and the record would not be closed. The amounts agree with each other:
    // 850.00 at 12.00 per cent is the 102.00 of vICMS_612.
    QString texto =
        "Formato=tx2\r\nincluirCTe\r\nversao_2=4.00\r\ncUF_5=35\r\ncCT_6=12345678\r\nCFOP_7=5353\r\n"
        "natOp_8=PRESTACAO DE SERVICO DE TRANSPORTE\r\nmod_10=57\r\nserie_11=1\r\nnCT_12=77\r\n"
        "dhEmi_13=2024-12-10T08:00:00-03:00\r\ntpImp_14=1\r\ntpEmis_15=1\r\ntpAmb_17=2\r\ntpCTE_18=0\r\n"
        "procEmi_19=0\r\nverProc_20=1.0\r\ncMunEnv_672=3505500\r\nxMunEnv_673=BARRETOS\r\nUFEnv_674=SP\r\n"
        "modal_25=01\r\ntpServ_26=0\r\ncMunIni_27=3505500\r\nxMunIni_28=BARRETOS\r\nUFini_29=SP\r\n"
        "cMunFim_30=3550308\r\nxMunFim_31=SAO PAULO\r\nUFFim_32=SP\r\nretira_33=1\r\nindIEToma_1406=1\r\n"
        "toma_36=0\r\ncnpj_95=11222333000181\r\nie_96=110042490114\r\nxNome_97=TRANSPORTES BOA VIAGEM LTDA\r\n"
        "xLgr_100=RODOVIA DO BOI\r\nnro_101=100\r\nxBairro_103=INDUSTRIAL\r\ncMun_104=3505500\r\n"
        "xMun_105=BARRETOS\r\nuf_107=SP\r\nCRT_1573=3\r\ncnpj_112=11444777000161\r\nie_114=110042490114\r\n"
        "xNome_115=FRIGORIFICO BOA CARNE LTDA\r\nxLgr_119=RUA DAS FLORES\r\nnro_120=25\r\nxBairro_122=CENTRO\r\n"
        "cMun_123=3505500\r\nxMun_124=BARRETOS\r\nuf_126=SP\r\ncnpj_199=11444777000161\r\nie_201=110042490114\r\n"
        "xNome_202=MERCADO BOM CORTE LTDA\r\nxLgr_206=RUA DAS FLORES\r\nnro_207=25\r\nxBairro_209=CENTRO\r\n"
        "cMun_210=3550308\r\nxMun_211=SAO PAULO\r\nuf_213=SP\r\nvTPrest_228=850.00\r\nvRec_229=850.00\r\n"
        "cst_609=00\r\nvBC_610=850.00\r\npICMS_611=12.00\r\nvICMS_612=102.00\r\nvCarga_671=18412.50\r\n"
        "proPred_271=CARNE BOVINA\r\nversaoModal_636=4.00\r\nrntrc_305=12345678\r\n" +
        campos +
        "salvarCTe\r\n"
        "incluirinfQ\r\ncUnid_274=01\r\ntpMed_275=PESO BRUTO\r\nqCarga_276=512.3000\r\nsalvarinfQ\r\n";
    // Counts from 1, so the invoice number in the key is never zero; with `notas` at 0 the text
    // has no NF-e group.
    for (int i = 1; i <= notas; ++i) {
        // These are the 43 digits ahead of the check digit: 25 fixed ones, the counter padded to
        // nine, one digit and a code of eight. Padding keeps the length right whatever the count,
        // and the counter keeps the keys distinct. For i = 1 the middle part is 000000001.
        const QString digitos =
            "3524051122233300018155001" + QString("%1").arg(i, 9, 10, QChar('0')) + "1" + "87654321";
        // The check digit makes 44. For i = 1 the weighted sum is 555, which leaves 5 on division
        // by 11, so the digit is 11 - 5 = 6; that gives the same key CTeSimplificado carries in
        // chNFe. Opening and saving a group on every pass makes each NF-e a record of its own.
        texto += "incluirInfNFe\r\nchave_156=" + digitos + cte::TKitCTEUtils::DigVerificador(digitos, 9, false) +
                 "\r\nsalvarInfNFe\r\n";
    }
    // `grupos` comes after the CT-e and its NF-e have been saved, so it has to bring its own
    // commands to open and save.
    return texto + grupos;
}
/// A simplified road CT-e of Paraná with one delivery and its NF-e, unsigned.
inline QString CTeSimplificado(const QString& chave = "41241211222333000181570010000000781123456784")
{
    // `chave` goes into the Id and the QR code and nowhere else. The fields that a key is made of
    // stay as written here (cUF 41, nCT 78, cCT 12345678, cDV 4), so they agree with the default
    // key but not with another one passed in. The ampersand of the QR code's address is written as
    // an entity, since a bare one would make the XML malformed.
    return "<CTeSimp xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao=\"4.00\" Id=\"CTe" + chave +
           "\"><ide><cUF>41</cUF><cCT>12345678</cCT><CFOP>6353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp>"
           "<mod>57</mod><serie>1</serie><nCT>78</nCT><dhEmi>2024-12-10T08:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1"
           "</tpEmis><cDV>4</cDV><tpAmb>2</tpAmb><tpCTe>5</tpCTe><procEmi>0</procEmi><verProc>1.0</verProc><cMunEnv>"
           "4106902</cMunEnv><xMunEnv>CURITIBA</xMunEnv><UFEnv>PR</UFEnv><modal>01</modal><tpServ>0</tpServ><UFIni>PR"
           "</UFIni><UFFim>SP</UFFim><retira>1</retira></ide><emit><CNPJ>11222333000181</CNPJ><IE>1234567890</IE><xNome>"
           "TRANSPORTES DAVILA LTDA</xNome><enderEmit><xLgr>RUA XV</xLgr><nro>10</nro><xBairro>CENTRO</xBairro><cMun>"
           "4106902</cMun><xMun>CURITIBA</xMun><UF>PR</UF></enderEmit><CRT>3</CRT></emit><toma><toma>0</toma><indIEToma>1"
           "</indIEToma><CNPJ>11444777000161</CNPJ><IE>110042490114</IE><xNome>MERCADO BOM CORTE LTDA</xNome><enderToma>"
           "<xLgr>RUA DAS FLORES</xLgr><nro>25</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun>"
           "<UF>SP</UF></enderToma></toma><infCarga><vCarga>1000.00</vCarga><proPred>CARNE BOVINA</proPred><infQ><cUnid>"
           "01</cUnid><tpMed>01</tpMed><qCarga>100.0000</qCarga></infQ></infCarga><det nItem=\"1\"><cMunIni>4106902"
           "</cMunIni><xMunIni>CURITIBA</xMunIni><cMunFim>3550308</cMunFim><xMunFim>SAO PAULO</xMunFim><vPrest>500.00"
           "</vPrest><vRec>500.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>500.00</vComp></Comp><infNFe><chNFe>"
           "35240511222333000181550010000000011876543216</chNFe></infNFe></det><infModal versaoModal=\"4.00\"><rodo>"
           "<RNTRC>12345678</RNTRC></rodo></infModal><imp><ICMS><ICMS00><CST>00</CST><vBC>500.00</vBC><pICMS>12.00"
           "</pICMS><vICMS>60.00</vICMS></ICMS00></ICMS></imp><total><vTPrest>500.00</vTPrest><vTRec>500.00</vTRec>"
           "</total></infCte><infCTeSupl><qrCodCTe>https://www.fazenda.pr.gov.br/cte/qrcode?chCTe=" +
           chave + "&amp;tpAmb=2</qrCodCTe></infCTeSupl></CTeSimp>";
}

} // namespace cte::teste
