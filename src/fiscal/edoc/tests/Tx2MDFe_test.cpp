// The TX2 text of an MDF-e as both consoles write it, judged against a text written by hand and by the MDF-e engine's
// converter and the published schemas.
#include "fiscal/edoc/Tx2MDFe.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "fiscal/edoc/tests/Manifesto.h"
#include "host/sefaz/MdfeLocal.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "testing/Judges.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

#include <QCryptographicHash>

namespace {

// Manifest 71 as its tables give it, line by line.
const QStringList Cabecalho{
    "incluirenviMDFe", "idLote=15", "versao=3.00", "VERSAO_2=3.00", "ID_3=MDFe" + manifesto::Chave, "CUF_5=35",
    "TPAMB_6=2", "TPEMIT_7=2", "MOD_8=58", "SERIE_9=1", "NMDF_10=77", "CMDF_11=00000071", "CDV_12=0", "MODAL_13=1",
    // The sample's 08:00 of this machine's clock, in the session's zone.
    "DHEMI_14=" + TKitGovUtils::DataHoraNoFuso(EncodeDate(2024, 12, 10) + EncodeTime(8, 0), "-03:00"), "TPEMIS_15=1",
    "PROCEMI_16=0", "VERPROC_17=3.00", "UFINI_18=SP", "UFFIM_19=SP", "CNPJ_26=48217365000107", "IE_27=562000374110",
    "XNOME_28=Frigorífico Vale do Jatobá Ltda", "XFANT_29=Vale do Jatobá", "XLGR_31=Rodovia do Jatobá", "NRO_32=4500",
    "XBAIRRO_34=Distrito Industrial", "CMUN_35=3541406", "XMUN_36=Presidente Prudente", "CEP_37=19053205", "UF_38=SP",
    "FONE_39=1839005001", "VERSAOMODAL_42=3.00", "QCTE_69=1", "QNFE_71=2", "VCARGA_73=18412.50", "CUNID_74=01",
    "QCARGA_75=512.3001", "INFCPL_80=Carga refrigerada Manter a -18 graus", "TPCARGA_200=05",
    "XPROD_201=CARNE BOVINA RESFRIADA", "CEP_204=19053205", "CEP_207=01310100", "CNPJ_179=48217365000107",
    "XCONTATO_180=Helena Prado Martins", "EMAIL_181=ti@valedojatoba.example", "FONE_182=1839005011", "salvarenviMDFe"};

// The places and documents, which follow the header. Each town of unloading encloses its own
// documents, CT-e before NF-e, and is closed before the next begins. The one CT-e and two NF-e
// here agree with QCTE_69=1 and QNFE_71=2 in the header.
const QStringList Documentos{"incluirinfMunCarrega",
                             "CMUNCARREGA_21=3541406",
                             "XMUNCARREGA_22=Presidente Prudente",
                             "salvarinfMunCarrega",
                             "incluirinfPercurso",
                             "UFPER_24=SP",
                             "salvarinfPercurso",
                             "incluirinfMunDescarga",
                             "CMUNDESCARGA_46=3509502",
                             "XMUNDESCARGA_47=Campinas",
                             "incluirinfCTe",
                             "CHCTE_49=" + manifesto::ChaveCTe,
                             "salvarinfCTe",
                             "incluirinfNFe",
                             "CHNFE_58=" + manifesto::ChaveNFeCampinas,
                             "salvarinfNFe",
                             "salvarinfMunDescarga",
                             "incluirinfMunDescarga",
                             "CMUNDESCARGA_46=3550308",
                             "XMUNDESCARGA_47=São Paulo",
                             "incluirinfNFe",
                             "CHNFE_58=" + manifesto::ChaveNFeSaoPaulo,
                             "salvarinfNFe",
                             "salvarinfMunDescarga",
                             "incluirlacres",
                             "NLACRE_77=LAC-001",
                             "salvarlacres"};

// The road part: the traction unit, the CIOT, the driver and the trailer, in that order. The
// trailer names its owner while the traction unit has no owner lines. The CIOT markers are in
// capitals, unlike those around them, and the comparison with the built text is case-sensitive.
const QStringList Rodoviario{"incluirRodo",
                             "RNTRC_RODO_2=01234567",
                             "CINT_RODO_5=7",
                             "PLACA_RODO_6=ABC1D23",
                             "TARA_RODO_7=8000",
                             "CAPKG_RODO_8=20000",
                             "TPROD_RODO_34=03",
                             "TPCAR_RODO_35=02",
                             "UF_RODO_36=SP",
                             "salvarRodo",
                             "INCLUIRINFCIOT",
                             "CIOT_RODO_3=123456789012",
                             "CNPJ_RODO_161=26541839000120",
                             "SALVARINFCIOT",
                             "incluircondutor",
                             "XNOME_RODO_13=João da Silva",
                             "CPF_RODO_14=52998224725",
                             "salvarcondutor",
                             "incluirveicReboque",
                             "CINT_RODO_16=8",
                             "PLACA_RODO_17=XYZ9A87",
                             "TARA_RODO_18=6000",
                             "CAPKG_RODO_19=30000",
                             "CNPJ_RODO_38=26541839000120",
                             "RNTRC_RODO_22=07654321",
                             "XNOME_RODO_39=Transportes Rota Fria Ltda",
                             "IE_RODO_40=562111370118",
                             "UF_RODO_41=SP",
                             "TPPROP_42=2",
                             "TPCAR_RODO_43=02",
                             "UF_RODO_44=SP",
                             "salvarveicReboque"};

// One insurance with two endorsements: each endorsement opens and closes a group of its own, in
// capitals, inside the single group of the insurance.
const QStringList Seguro{"incluirseg",
                         "RESPSEG_153=1",
                         "CNPJ_154=48217365000107",
                         "XSEG_156=Seguradora Boa Viagem",
                         "CNPJ_157=11444777000161",
                         "NAPOL_158=APOLICE-1",
                         "INCLUIRNAVER",
                         "NAVER_159=AVERB-1",
                         "SALVARNAVER",
                         "INCLUIRNAVER",
                         "NAVER_159=AVERB-2",
                         "SALVARNAVER",
                         "salvarseg"};

// Each payment is followed by its own components and instalments.
const QStringList Pagamentos{"incluirinfPag",
                             "XNOME_185=Transportes Rota Fria Ltda",
                             "CNPJ_187=26541839000120",
                             "VCONTRATO_189=500.00",
                             "INDPAG_190=0",
                             "CODBANCO_191=001",
                             "CODAGENCIA_192=12345",
                             "salvarinfPag",
                             "incluirComp",
                             "TPCOMP_194=04",
                             "VCOMP_195=500.00",
                             "XCOMP_196=Frete",
                             "salvarComp",
                             "incluirinfPag",
                             "XNOME_185=Transportes Rota Fria Ltda",
                             "CNPJ_187=26541839000120",
                             "VCONTRATO_189=1000.00",
                             "INDPAG_190=1",
                             "CODBANCO_191=237",
                             "CODAGENCIA_192=43210",
                             "salvarinfPag",
                             "incluirComp",
                             "TPCOMP_194=04",
                             "VCOMP_195=900.00",
                             "XCOMP_196=Frete",
                             "salvarComp",
                             "incluirComp",
                             "TPCOMP_194=01",
                             "VCOMP_195=100.00",
                             "XCOMP_196=Pedágio",
                             "salvarComp",
                             "incluirinfPrazo",
                             "NPARCELA_197=001",
                             "DVENC_198=2025-01-10",
                             "VPARCELA_199=400.00",
                             "salvarinfPrazo",
                             "incluirinfPrazo",
                             "NPARCELA_197=002",
                             "DVENC_198=2025-01-20",
                             "VPARCELA_199=600.00",
                             "salvarinfPrazo"};

// Each test starts from manifest 71 as manifesto::Insere stores it, changes some rows and reads
// the text that results. The constants above are the consecutive parts of the text for the
// unchanged manifest, so a row added to the sample must be added to the matching part.
class Tx2MDFe : public DatabaseTest {
protected:
    void SetUp() override { manifesto::Insere(*this); }

    // Builds manifest 71 as batch 15, the number that the header shows as idLote. It starts from a
    // new record on each call, so two texts in one test are independent, and checks on the way
    // that the record received the manifest's key.
    QStringList Texto()
    {
        TMDFe mdfe{.id_mdfe = 71};
        gerarTx2MDFe(mdfe, 15, "Homologação");
        EXPECT_EQ(mdfe.chave_acesso, manifesto::Chave);
        return mdfe.MDFe;
    }
};

TEST_F(Tx2MDFe, TheSampleManifestIsWrittenAsByHandAndStored)
{
    const QStringList texto = Texto();
    // The five parts joined are the entire text: their order is checked too, and nothing may stand
    // between or after them.
    EXPECT_EQ(texto, Cabecalho + Documentos + Rodoviario + Seguro + Pagamentos);
    // The stored text is the same list as TStringList joins it, not a second rendering.
    EXPECT_EQ(Scalar("SELECT ARQUIVO_TX2 FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString(),
              TStringList(texto).Text());
}

TEST_F(Tx2MDFe, TheTechnicalNotesBringThePixTheVoucherTypeAndTheContract)
{
    // The three notes take effect before the manifest's issue in December 2024. The sample text,
    // built without these rows, has none of the lines that this test looks for.
    Sql("INSERT INTO TALVO_PDV.NOTA_TECNICA_VIGENCIA (CODIGO, VERSAO, DATA_VIGENCIA) "
        "SELECT '2021.001', 1.01, DATE '2021-06-01' FROM DUAL UNION ALL "
        "SELECT '2021.002', 1.02, DATE '2021-06-01' FROM DUAL UNION ALL "
        "SELECT '2022.001', 1, DATE '2022-06-01' FROM DUAL");
    // 712 is the payment written last, which is why the check below looks for the last
    // incluirinfPag.
    Sql("UPDATE TALVO_FIS.MDFE_PAGAMENTO_FRETE SET CHAVE_PIX = 'frete@rotafria.example', VALOR_ADIANTAMENTO = 100, "
        "PERMITE_ANTECIPAR_ADIANTAMENTO = 1, TRANSPORTE_ALTO_DESEMPENHO = 1 WHERE ID_MDFE_PAGAMENTO_FRETE = 712");
    // In the sample the CIOT stands where the contractor would, so it has to go before the
    // contractor is written.
    Sql("DELETE FROM TALVO_FIS.MDFE_CIOT");
    Sql("UPDATE TALVO_FIS.MDFE_CONTRATANTE SET NUMERO_CONTRATO = 'C-9', VALOR_GLOBAL_CONTRATO = 1500");
    const QStringList texto = Texto();
    // Eleven lines are the whole group, from opening to closing. The Pix key replaces the bank and
    // branch lines that this payment has in the sample.
    const QString pagamento = texto.mid(texto.lastIndexOf("incluirinfPag"), 11).join('|');
    EXPECT_EQ(pagamento, "incluirinfPag|XNOME_185=Transportes Rota Fria Ltda|CNPJ_187=26541839000120|"
                         "VCONTRATO_189=1000.00|INDALTODESEMP_214=1|INDPAG_190=1|PIX_215=frete@rotafria.example|"
                         "VADIANT_216=100.00|INDANTECIPAADIANT_217=1|TPANTECIP_218=0|salvarinfPag");
    // Without a CIOT and a voucher the contractor says who pays, with its contract under the note of 2022.
    EXPECT_EQ(texto.mid(texto.indexOf("INCLUIRINFCONTRATANTE"), 6).join('|'),
              "INCLUIRINFCONTRATANTE|CNPJ_RODO_173=37450928000188|XNOME_210=Mercado Três Irmãos|"
              "NROCONTRATO_219=C-9|VCONTRATOGLOBAL_220=1500.00|SALVARINFCONTRATANTE");
    EXPECT_FALSE(texto.contains("INCLUIRINFCIOT"));

    // A toll voucher takes the contractor's place again, and gives its type and the vehicles' category.
    Sql("INSERT INTO TALVO_FIS.MDFE_VALE_PEDAGIO (ID_MDFE_VALE_PEDAGIO, ID_MDFE, VALE_PEDAGIO_FORNECEDOR_CNPJ, "
        "VALE_PEDAGIO_NUM_COMPROVANTE, VALOR, TIPO, COMBINACAO_VEICULAR) "
        "VALUES (71, 71, '11444777000161', '998877', 85.4, '01', 4)");
    // Built anew after the voucher was added; the text above still shows the state before it.
    const QStringList comVale = Texto();
    EXPECT_FALSE(comVale.contains("INCLUIRINFCONTRATANTE"));
    // The stored 4 is written with two digits, and the voucher's 85.4 below with two decimals.
    EXPECT_TRUE(comVale.contains("CATEGCOMBVEIC_RODO_213=04"));
    EXPECT_EQ(comVale.mid(comVale.indexOf("incluirdisp"), 6).join('|'),
              "incluirdisp|CNPJFORN_RODO_25=11444777000161|NCOMPRA_RODO_27=998877|VVALEPED_RODO_71=85.40|"
              "TPVALEPED_RODO_212=01|salvardisp");
}

TEST_F(Tx2MDFe, ThePaymentsResponsibleIsWrittenWithItsDocumentAsStored)
{
    // The kind of the entity chooses the field; the document goes as the register holds it.
    const struct {
        // The entity type, the document as stored and the line expected from the two. F leads to
        // CPF_186, J to CNPJ_187 and E to IDESTRANGEIRO_188.
        const char* tipo;
        const char* documento;
        const char* linha;
    } casos[] = {{"F", "123.456.789-09", "CPF_186=123.456.789-09"},
                 {"J", "26.541.839/0001-20", "CNPJ_187=26.541.839/0001-20"},
                 {"E", "AR-30-71234567-9", "IDESTRANGEIRO_188=AR-30-71234567-9"}};
    for (const auto& caso : casos) {
        // 5301 is the party responsible for the sample's payments. Its name is not touched, so the
        // line before the document stays the same in all three cases.
        Sql(QString("UPDATE TALVO_VEN.ENTIDADE SET TIPO_ENTIDADE = '%1', CPF_CNPJ = '%2' WHERE ID_ENTIDADE = 5301")
                .arg(caso.tipo, caso.documento));
        const QStringList texto = Texto();
        // The opening line and the three after it; of these the name and the document are
        // compared, which also shows that the punctuation is kept.
        const QStringList pagamento = texto.mid(texto.indexOf("incluirinfPag"), 4);
        EXPECT_EQ(pagamento.mid(1, 2), (QStringList{"XNOME_185=Transportes Rota Fria Ltda", caso.linha})) << caso.tipo;
    }
}

TEST_F(Tx2MDFe, ABareManifestHasItsHeaderItsPlacesAndTheRoadOnly)
{
    // Empties the tables behind the optional groups. The towns, the route and the documents are
    // left, as is the first vehicle.
    for (const char* tabela :
         {"MDFE_LACRE", "MDFE_MOTORISTA", "MDFE_CIOT", "MDFE_CONTRATANTE", "MDFE_SEGURO", "MDFE_PAGAMENTO_FRETE"})
        Sql(QString("DELETE FROM TALVO_FIS.%1").arg(tabela));
    // The second vehicle is the trailer, so its incluirveicReboque group goes with it.
    Sql("DELETE FROM TALVO_FIS.MDFE_VEICULO WHERE ORDEM = 2");
    Sql("UPDATE TALVO_FIS.MDFE SET TOTAL_PESO_BRUTO_CARGA = 0, QUANTIDADE_CTE = 0");
    const QStringList texto = Texto();
    // Collects the opening lines alone. The comparison ignores case because some groups, such as
    // INCLUIRINFCIOT, open in capitals and would otherwise slip through unnoticed.
    QStringList grupos;
    for (const QString& linha : texto)
        if (linha.startsWith("incluir", Qt::CaseInsensitive))
            grupos << linha;
    // incluirinfCTe is still there although the manifest's CT-e quantity is now 0: the groups come
    // from the document rows, and the header's count from the manifest's own column.
    EXPECT_EQ(grupos,
              (QStringList{"incluirenviMDFe", "incluirinfMunCarrega", "incluirinfPercurso", "incluirinfMunDescarga",
                           "incluirinfCTe", "incluirinfNFe", "incluirinfMunDescarga", "incluirinfNFe", "incluirRodo"}));
    // A weight of 0 is written as 0.0001, the smallest amount that four decimals can show, while a
    // quantity of 0 drops its line altogether.
    EXPECT_TRUE(texto.contains("QCARGA_75=0.0001"));
    EXPECT_FALSE(texto.join('|').contains("QCTE_69"));
}

TEST_F(Tx2MDFe, AManifestWithoutKeyOrNFeParametersIsRefusedAndNotStored)
{
    // A known text in the column, so that the last check can tell an untouched row from one that
    // was overwritten or emptied.
    Sql("UPDATE TALVO_FIS.MDFE SET ARQUIVO_TX2 = 'anterior'");
    Sql("UPDATE TALVO_FIS.MDFE SET CHAVE_ACESSO = NULL");
    // The record of a batch still holds the previous manifest's text; the refused build leaves none of it.
    TMDFe mdfe{.id_mdfe = 71, .MDFe = {"incluirenviMDFe", "idLote=1"}};
    EXPECT_ERROR(gerarTx2MDFe(mdfe, 1, ""), "Atenção! A Chave de acesso não foi gerada corretamente!");
    EXPECT_TRUE(mdfe.MDFe.isEmpty());
    // The key comes back before the parameters are deleted, so the second refusal can have no
    // cause but the missing parameters. The message is the same for both.
    Sql("UPDATE TALVO_FIS.MDFE SET CHAVE_ACESSO = :C", {{"C", manifesto::Chave}});
    Sql("DELETE FROM TALVO_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    EXPECT_ERROR(gerarTx2MDFe(mdfe, 1, ""), "Atenção! A Chave de acesso não foi gerada corretamente!");
    // Checked once after both refusals: neither of them may have replaced the stored text.
    EXPECT_EQ(Scalar("SELECT ARQUIVO_TX2 FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString(), "anterior");
}

TEST_F(Tx2MDFe, TheResponsibleTechniciansHashIsSentOnlyWhenTheCompanyAsksForIt)
{
    // The identifier is set but the switch for sending is not, so the technician's data alone must
    // not bring any CSRT line.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET CNPJ_RESP_TECNICO = '11222333000181', NOME_RESP_TECNICO = 'Suporte', "
        "ID_CSRT_RESP_TECNICO = 1 WHERE CODIGO_EMPRESA = 1");
    EXPECT_FALSE(Texto().join('|').contains("CSRT"));
    Sql("UPDATE TALVO_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1 WHERE CODIGO_EMPRESA = 1");
    const QString texto = Texto().join('|');
    // The CNPJ and the name now come from the technician's columns. The e-mail and telephone were
    // not set there and remain those of the sample's header.
    EXPECT_CONTAINS(texto, "CNPJ_179=11222333000181|XCONTATO_180=Suporte|EMAIL_181=ti@valedojatoba.example|"
                           "FONE_182=1839005011|IDCSRT_183=1|HASHCSRT_184=");
    // Takes what follows the marker up to the next "|", which leaves the value of that one line.
    const QString hash = texto.section("HASHCSRT_184=", 1).section('|', 0, 0);
    // The expected value is the SHA-1 of the text "1" followed by the access key, in lower-case
    // hexadecimal.
    EXPECT_EQ(hash, QCryptographicHash::hash(("1" + manifesto::Chave).toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The engine's converter reads the text into a batch that the published schemas accept, each payment with its own
// components and instalments.
TEST_F(Tx2MDFe, TheEngineConvertsTheTextIntoABatchThatTheSchemasAccept)
{
    REQUIRE_SHARED("fiscal/schemas/mdfe");
    TrustPeers();
    MdfeLocal sefaz{SharedPath("fiscal/schemas/mdfe")};
    mdfe::TKitMDFe motor;
    motor.AtualizarArquivoServidores = false;
    // Set up for the manifest's own issuer, the CNPJ and state that the header gives in CNPJ_26
    // and UF_38.
    motor.LoadConfig(sefaz.Instalar(TestPath("mdfe"), "48217365000107", "SP", "s3nha"));
    motor.SetDiretorioTemporario(TestPath("mdfe/Temp"));

    // The converter needs the format named in a line ahead of the text. Texto() checks the key
    // again on the way.
    const QString lote = motor.ConverterTx2ParaXml("Formato=tx2\r\n" + TStringList(Texto()).Text());
    const QString assinado = motor.AssinarMDFe(lote);
    const QString arquivo = TestPath("enviMDFe.xml");
    WriteTextFile(arquivo, assinado, Encoding::Utf8);
    EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/mdfe/enviMDFe_v3.00.xsd"))) << lote;
    // The road part is taken from the batch and judged by its own schema, after its namespace has
    // been dealt with. The unsigned batch will do, since this schema covers the road part alone.
    const QString rodo = mdfe::NoNamespaceMDFe(ExtrairElemento("rodo", lote));
    WriteTextFile(TestPath("rodo.xml"), rodo, Encoding::Utf8);
    EXPECT_TRUE(SchemaAccepts(TestPath("rodo.xml"), SharedPath("fiscal/schemas/mdfe/mdfeModalRodoviario_v3.00.xsd")))
        << rodo;
    const QStringList pagamentos = ExtrairElementos("infPag", rodo);
    // Stops the test here if the number differs, because the lines below index both payments.
    ASSERT_EQ(pagamentos.size(), 2);
    // The counts follow the expected payments: one component and no instalments in the first, two
    // of each in the second. A component or instalment attached to the wrong payment would shift
    // them, even if the schema still accepted the result.
    EXPECT_EQ(ExtrairElementos("Comp", pagamentos[0]).size(), 1);
    EXPECT_EQ(ExtrairElementos("infPrazo", pagamentos[0]).size(), 0);
    EXPECT_EQ(ExtrairElementos("Comp", pagamentos[1]).size(), 2);
    EXPECT_EQ(ExtrairElementos("infPrazo", pagamentos[1]).size(), 2);
    // The endorsements AVERB-1 and AVERB-2 must both survive the conversion, as separate elements.
    EXPECT_EQ(ExtrairElementos("nAver", lote).size(), 2);
    EXPECT_CONTAINS(lote, "Id=\"MDFe" + manifesto::Chave + "\"");
}

} // namespace
