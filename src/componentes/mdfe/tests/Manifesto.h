// The manifests of the MDF-e tests and benchmarks: a road trip from Curitiba to São Paulo, as XML data and as the
// consoles' TX2 text.
#pragma once

#include "componentes/mdfe/MDFeUtils.h"

#include <QStringList>

namespace mdfe::teste {

// The same CNPJ goes into the key, the XML and the TX2 text, and the service tests use it to set
// up the component, so the issuer agrees wherever it appears.
inline const QString Emitente = "11222333000181";

/// The key of the manifest of that number.
inline QString ChaveDoManifesto(int numero = 77)
{
    // The arguments follow the order of the key: state 41, the issue moment, of which year and
    // month count (2412), the CNPJ, model 58, series 1, the number, emission type 1 and the code
    // 12345678. Series and number are widened with zeros, so 77 becomes 000000077, and a check
    // digit brings the key to 44 digits. The same values are written out again in the texts below,
    // so a change here has to be made there too.
    return MontarChaveMDFe("41", "2024-12-10T08:00:00-03:00", Emitente, "58", "1", QString::number(numero), "1",
                           "12345678");
}

/// The data of a manifest from Curitiba to São Paulo, by road, with one NF-e; `emitente` is the issuer's name.
inline QString InfMDFe(int numero = 77, const QString& emitente = "FRIGORIFICO BOA CARNE LTDA")
{
    // The key is built from the number, so two manifests with different numbers have different Ids
    // and may stand in one test together.
    const QString chave = ChaveDoManifesto(numero);
    // The last digit of the key is also the cDV field, so it is cut from the key and stays right
    // for any number. The text has no namespace of its own: whoever puts it into a document gives
    // it one. The issuer's name goes in as it stands, so a caller whose name has an ampersand or a
    // less-than sign must pass it already escaped.
    return "<infMDFe versao=\"3.00\" Id=\"MDFe" + chave +
           "\"><ide><cUF>41</cUF><tpAmb>2</tpAmb><tpEmit>2</tpEmit><mod>58</mod><serie>1</serie><nMDF>" +
           QString::number(numero) + "</nMDF><cMDF>12345678</cMDF><cDV>" + chave.right(1) +
           "</cDV><modal>1</modal><dhEmi>2024-12-10T08:00:00-03:00</dhEmi><tpEmis>1</tpEmis><procEmi>0</procEmi>"
           "<verProc>1.0</verProc><UFIni>PR</UFIni><UFFim>SP</UFFim><infMunCarrega><cMunCarrega>4106902</cMunCarrega>"
           "<xMunCarrega>CURITIBA</xMunCarrega></infMunCarrega></ide><emit><CNPJ>" +
           Emitente + "</CNPJ><IE>1234567890</IE><xNome>" + emitente +
           "</xNome><enderEmit><xLgr>RODOVIA DO BOI</xLgr><nro>100</nro><xBairro>INDUSTRIAL</xBairro><cMun>4106902"
           "</cMun><xMun>CURITIBA</xMun><UF>PR</UF></enderEmit></emit><infModal versaoModal=\"3.00\"><rodo><infANTT>"
           "<RNTRC>12345678</RNTRC></infANTT><veicTracao><placa>ABC1D23</placa><tara>8000</tara><condutor><xNome>JOAO "
           "DA SILVA</xNome><CPF>52998224725</CPF></condutor><tpRod>03</tpRod><tpCar>02</tpCar><UF>PR</UF>"
           "</veicTracao></rodo></infModal><infDoc><infMunDescarga><cMunDescarga>3550308</cMunDescarga><xMunDescarga>"
           "SAO PAULO</xMunDescarga><infNFe><chNFe>35240511222333000181550010000000011876543216</chNFe></infNFe>"
           "</infMunDescarga></infDoc><tot><qNFe>1</qNFe><vCarga>18412.50</vCarga><cUnid>01</cUnid><qCarga>512.3000"
           "</qCarga></tot></infMDFe>";
}

/// A road manifest from Curitiba to São Paulo and Campinas as the consoles write it: NF-e and CT-e, seals, a traction
/// vehicle with a trailer and a driver, CIOT, a toll voucher, a contractor, an insurance with two endorsements and a
/// payment with two components and two instalments, which come after all the payments.
inline QString Tx2(const QStringList& extras = {}, int notas = 1)
{
    // The text is for manifest 77, the default number, so files named after ChaveDoManifesto()
    // belong to this manifest as well as to the XML one.
    const QString chave = ChaveDoManifesto();
    // Each line is a command or a field, and a block runs from its incluir line to the salvar line
    // of the same name. Blocks can be nested, as the documents are within their unloading
    // municipality. The number of NF-e is notas + 1, because one invoice is fixed under Campinas
    // and the others are added under São Paulo: the default of 1 gives qNFe 2. This list ends
    // inside the São Paulo block, which is still open when the loop begins.
    QStringList linhas{"incluirenviMDFe",
                       "idLote=15",
                       "versao=3.00",
                       "versao_2=3.00",
                       "id_3=MDFe" + chave,
                       "cUF_5=41",
                       "tpAmb_6=2",
                       "tpEmit_7=1",
                       "mod_8=58",
                       "serie_9=1",
                       "nMDF_10=77",
                       "cMDF_11=12345678",
                       "cDV_12=" + chave.right(1),
                       "modal_13=1",
                       "dhEmi_14=2024-12-10T08:00:00-03:00",
                       "tpEmis_15=1",
                       "procEmi_16=0",
                       "verProc_17=3.00",
                       "UFIni_18=PR",
                       "UFFim_19=SP",
                       "CNPJ_26=" + Emitente,
                       "IE_27=1234567890",
                       "xNome_28=FRIGORIFICO BOA CARNE LTDA",
                       "xLgr_31=RODOVIA DO BOI",
                       "nro_32=100",
                       "xBairro_34=INDUSTRIAL",
                       "cMun_35=4106902",
                       "xMun_36=CURITIBA",
                       "CEP_37=81000000",
                       "UF_38=PR",
                       "versaoModal_42=3.00",
                       "qCTe_69=1",
                       "qNFe_71=" + QString::number(notas + 1),
                       "vCarga_73=18412.50",
                       "cUnid_74=01",
                       "qCarga_75=512.3001",
                       "infCpl_80=CARGA REFRIGERADA|MANTER A -18 GRAUS",
                       "salvarenviMDFe",
                       "incluirinfMunCarrega",
                       "cMunCarrega_21=4106902",
                       "xMunCarrega_22=CURITIBA",
                       "salvarinfMunCarrega",
                       "incluirinfMunDescarga",
                       "cMunDescarga_46=3509502",
                       "xMunDescarga_47=CAMPINAS",
                       "incluirinfCTe",
                       "chCTe_49=41241211222333000181570010000000771123456780",
                       "salvarinfCTe",
                       "incluirinfNFe",
                       "chNFe_58=35240511222333000181550010000000021876543212",
                       "salvarinfNFe",
                       "salvarinfMunDescarga",
                       "incluirinfMunDescarga",
                       "cMunDescarga_46=3550308",
                       "xMunDescarga_47=SAO PAULO"};
    // Each pass adds one invoice to the open São Paulo block. Its key is made of 25 fixed digits,
    // the counter widened to 9 digits and 10 fixed digits, 44 together: invoice 1 has 000000001 in
    // the middle. With notas at 0 the municipality stays without invoices and qNFe is 1.
    for (int i = 1; i <= notas; ++i)
        linhas << "incluirinfNFe"
               << "chNFe_58=3524051122233300018155001" + QString("%1").arg(i, 9, 10, QChar('0')) + "1876543210"
               << "salvarinfNFe";
    // The first line closes the São Paulo block, so this list has to follow the loop directly. The
    // amounts agree with each other: components of 1000.00 and 500.00 and two instalments of
    // 750.00 each make the contract's 1500.00. Some commands are in capitals, so a reader of this
    // text has to accept both spellings. The lines in extras come last, after the final block is
    // closed, and therefore have to open any block that they need.
    linhas << QStringList{"salvarinfMunDescarga",
                          "incluirlacres",
                          "nLacre_77=LAC-001",
                          "salvarlacres",
                          "incluirRodo",
                          "RNTRC_rodo_2=12345678",
                          "cInt_rodo_5=7",
                          "placa_rodo_6=ABC1D23",
                          "tara_rodo_7=8000",
                          "capKG_rodo_8=20000",
                          "tpRod_rodo_34=03",
                          "tpCar_rodo_35=02",
                          "UF_rodo_36=PR",
                          "salvarRodo",
                          "INCLUIRINFCIOT",
                          "CIOT_rodo_3=123456789012",
                          "CNPJ_rodo_161=11444777000161",
                          "SALVARINFCIOT",
                          "incluircondutor",
                          "xNome_rodo_13=JOAO DA SILVA",
                          "CPF_rodo_14=52998224725",
                          "salvarcondutor",
                          "incluirveicReboque",
                          "cInt_rodo_16=8",
                          "placa_rodo_17=XYZ9A87",
                          "tara_rodo_18=6000",
                          "capKG_rodo_19=30000",
                          "tpCar_rodo_43=02",
                          "UF_rodo_44=PR",
                          "salvarveicReboque",
                          "incluirdisp",
                          "CNPJForn_rodo_25=11444777000161",
                          "nCompra_rodo_27=998877",
                          "vValePed_rodo_71=85.40",
                          "salvardisp",
                          "INCLUIRINFCONTRATANTE",
                          "CNPJ_rodo_173=11444777000161",
                          "SALVARINFCONTRATANTE",
                          "incluirseg",
                          "respSeg_153=1",
                          "xSeg_156=SEGURADORA BOA VIAGEM",
                          "CNPJ_157=11444777000161",
                          "nApol_158=APOLICE-1",
                          "INCLUIRNAVER",
                          "nAver_159=AVERB-1",
                          "SALVARNAVER",
                          "INCLUIRNAVER",
                          "nAver_159=AVERB-2",
                          "SALVARNAVER",
                          "salvarseg",
                          "incluirinfPag",
                          "xnome_185=TRANSPORTES BOA VIAGEM",
                          "CNPJ_187=11444777000161",
                          "vContrato_189=1500.00",
                          "indPag_190=1",
                          "codBanco_191=001",
                          "codAgencia_192=12345",
                          "salvarinfPag",
                          "incluirComp",
                          "tpComp_194=01",
                          "vComp_195=1000.00",
                          "salvarComp",
                          "incluirComp",
                          "tpComp_194=02",
                          "vComp_195=500.00",
                          "salvarComp",
                          "incluirinfPrazo",
                          "nParcela_197=001",
                          "dVenc_198=2024-12-20",
                          "vParcela_199=750.00",
                          "salvarinfPrazo",
                          "incluirinfPrazo",
                          "nParcela_197=002",
                          "dVenc_198=2025-01-20",
                          "vParcela_199=750.00",
                          "salvarinfPrazo"}
           << extras;
    // Lines are parted by CR and LF, and the last one is ended in the same way, so a caller can
    // append further lines to the text directly.
    return linhas.join("\r\n") + "\r\n";
}

} // namespace mdfe::teste
