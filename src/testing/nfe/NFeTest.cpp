/*
 * Writes sale notes as TX2 text and takes them through the component to the local authority.
 * NotaTx2 fills the two templates below; Assinada converts and signs its text, and Emitir goes on
 * to send it and query the receipt. SetUp must have loaded the settings before either is called.
 */
#include "testing/nfe/NFeTest.h"

#include "componentes/nfe/NFeUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "testing/Judges.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

#include <QRegularExpression>

namespace {

// %1 is the key, %2 the number, %3 the key's last digit, %4 the total of the items and %5 their
// ICMS. The state, CNPJ, model, series, emission type and cNF stand here and again in ChaveDaNota,
// so they must change together.
constexpr char Cabecalho[] =
    "INCLUIR|Id_A03=NFe%1|versao_A02=4.00|cUF_B02=35|cNF_B03=87654321|natOp_B04=VENDA|mod_B06=55|serie_B07=1|"
    "nNF_B08=%2|dhEmi_B09=2024-05-02T10:11:12-03:00|tpNF_B11=1|cMunFG_B12=3505500|tpImp_B21=1|tpEmis_B22=1|cDV_B23=%3|"
    "tpAmb_B24=2|finNFe_B25=1|indFinal_B25a=0|indPres_B25b=9|procEmi_B26=0|verProc_B27=1|"
    "CNPJ_C02=11222333000181|xNome_C03=FRIGORIFICO BOA CARNE LTDA|xLgr_C06=RODOVIA DO BOI|nro_C07=100|"
    "xBairro_C09=INDUSTRIAL|cMun_C10=3505500|xMun_C11=BARRETOS|UF_C12=SP|CEP_C13=14780000|IE_C17=110042490114|CRT_C21=3|"
    "CNPJ_E02=11444777000161|xNome_E04=MERCADO BOM CORTE LTDA|xLgr_E06=RUA DAS FLORES|nro_E07=25|xBairro_E09=CENTRO|"
    "cMun_E10=3550308|xMun_E11=SAO PAULO|UF_E12=SP|indIEDest_E16a=1|IE_E17=110042490114|"
    "vBC_W03=%4|vICMS_W04=%5|vICMSDeson_W04a=0.00|vFCP_W04h=0.00|vBCST_W05=0.00|vST_W06=0.00|vFCPST_W06a=0.00|"
    "vFCPSTRet_W06b=0.00|vProd_W07=%4|vFrete_W08=0.00|vSeg_W09=0.00|vDesc_W10=0.00|vII_W11=0.00|vIPI_W12=0.00|"
    "vIPIDevol_W12a=0.00|vPIS_W13=0.00|vCOFINS_W14=0.00|vOutro_W15=0.00|vNF_W16=%4|modFrete_X02=9|idDest_B11a=1|"
    "INCLUIRPARTE=YA|TPAG_YA02=15|VPAG_YA03=%4|SALVARPARTE=YA";

// %1 is the item's number. The amounts agree with each other, 4 x 25.00 = 100.00 and 12% of that =
// 12.00, and NotaTx2 multiplies the same 100 and 12 for the totals.
constexpr char Item[] =
    "INCLUIRITEM|nItem_H02=%1|cProd_I02=P%1|cEAN_I03=SEM GTIN|xProd_I04=CORTE BOVINO %1|NCM_I05=02013000|CFOP_I08=5101|"
    "uCom_I09=KG|qCom_I10=4.0000|vUnCom_I10a=25.00|vProd_I11=100.00|cEANTrib_I12=SEM GTIN|uTrib_I13=KG|qTrib_I14=4.0000|"
    "vUnTrib_I14a=25.00|indTot_I17b=1|orig_N11=0|CST_N12=00|modBC_N13=3|vBC_N15=100.00|pICMS_N16=12.00|vICMS_N17=12.00|"
    "CST_Q06=06|CST_S06=06";

} // namespace

QString ChaveDaNota(int numero, const QString& dia)
{
    return MontarChaveNFe(dia, "35", CnpjDoEmitente, "55", "1", QString::number(numero), "1", "87654321");
}

QString NotaTx2(int numero, int itens, const QStringList& extras, const QStringList& extrasDoItem)
{
    // The key bears the month of the issue.
    const QStringList emissao = extras.filter(QRegularExpression("^dhEmi_B09="));
    // Of several dhEmi lines the last one counts. The ten characters after the "=" are the day:
    // dhEmi_B09=2024-07-15T08:00:00-03:00 gives 2024-07-15.
    const QString chave = emissao.isEmpty() ? ChaveDaNota(numero)
                                            : ChaveDaNota(numero, emissao.last().mid(QString("dhEmi_B09=").size(), 10));
    // Two items give a total of 200.00 and an ICMS of 24.00. Only the template is split at "|";
    // each extra is added as one line.
    QStringList linhas = QString(Cabecalho)
                             .arg(chave, QString::number(numero), chave.right(1),
                                  QString::number(itens * 100.0, 'f', 2), QString::number(itens * 12.0, 'f', 2))
                             .split('|');
    // The item's extras go in before SALVARITEM, while its fields are still being given.
    for (int item = 1; item <= itens; ++item)
        linhas << QString(Item).arg(item).split('|') << extrasDoItem << "SALVARITEM";
    return JoinLines(linhas << extras << "SALVAR");
}

testing::AssertionResult XmllintAceita(const QString& arquivo, const QString& esquema)
{
    return SchemaAccepts(arquivo, SharedPath("fiscal/schemas/nfe/" + esquema));
}

testing::AssertionResult XmlsecAceita(const QString& arquivo, const QString& elemento)
{
    return SignatureAccepts(arquivo, elemento);
}

void NFeTest::SetUp()
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    nfe.LoadConfig(sefaz.Instalar(TestPath("nfe"), CnpjDoEmitente, "SP", SenhaDoCertificado));
    Prepara();
}

QString NFeTest::Assinada(const QString& tx2)
{
    return nfe.AssinarNota(nfe.ConverterLoteParaXml(tx2));
}

QString NFeTest::Emitir(const QString& tx2)
{
    // Only the receipt number is used from EnviarNF's reply; the caller gets ConsultarRecibo's.
    return nfe.ConsultarRecibo(ExtrairNumeroRecibo(nfe.EnviarNF("1", Assinada(tx2))));
}

QStringList NFeTest::Arquivados() const
{
    return ListFiles(nfe.DiretorioXmlDestinatario(), "*.xml");
}
