// The TX2 text of a note as both consoles write it.
#include "fiscal/edoc/Tx2NFe.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocContingenciaEPEC.h"
#include "fiscal/edoc/tests/ServidorEmpresa1.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/edoc/ServidorEdocLocal.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Query.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Database.h"
#include "testing/Geometry.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"
#include "testing/Teclado.h"
#include "testing/nfe/NFeTest.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

/// The message that the call raises, or "" when it raises none.
QString Erro(const std::function<void()>& chamada)
{
    // Only exceptions derived from std::exception become text here; anything else leaves the
    // helper and fails the test. The message itself is the result, so an exception with an empty
    // message would look the same as a call that raised nothing.
    try {
        chamada();
    } catch (const std::exception& erro) {
        // The bytes of what() are read as UTF-8, so that accented messages such as "Atenção!"
        // compare equal to the literals of this source.
        return QString::fromUtf8(erro.what());
    }
    return {};
}

// The sample load list's note to the Três Irmãos market, as its fields and the layout give it. Beef sold within São
// Paulo bears 7 % ICMS: 710,64 of 10.152,06 and 205,28 of 2.932,60, and PIS/COFINS at rate zero. The NCM is the
// product's fiscal classification's. It is paid by Banco do Brasil's boletos, which its agency 4321 collects.
constexpr char NotaDoRomaneio[] =
    "INCLUIR|VERSAO_A02=4.00|ID_A03=NFe%1|CUF_B02=35|CNF_B03=%2|"
    "NATOP_B04=VENDA DE PRODUCAO DO ESTABELECIMENTO|MOD_B06=55|SERIE_B07=1|NNF_B08=1521|"
    "DHEMI_B09=%4|DHSAIENT_B10=%4|TPNF_B11=1|CMUNFG_B12=3541406|TPIMP_B21=1|TPEMIS_B22=1|CDV_B23=%3|"
    "TPAMB_B24=2|FINNFE_B25=1|INDFINAL_B25A=0|INDPRES_B25B=9|INDINTERMED_B25C=0|PROCEMI_B26=0|VERPROC_B27=1|"
    "CNPJ_C02=48217365000107|XNOME_C03=Frigorífico Vale do Jatobá Ltda|XFANT_C04=Vale do Jatobá|"
    "XLGR_C06=Rodovia do Jatobá|NRO_C07=4500|XBAIRRO_C09=Distrito Industrial|CMUN_C10=3541406|"
    "XMUN_C11=Presidente Prudente|UF_C12=SP|CEP_C13=19053205|CPAIS_C14=1058|XPAIS_C15=BRASIL|"
    "FONE_C16=1839005001|IE_C17=562000374110|CRT_C21=3|CNPJ_E02=37450928000188|"
    "XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL|XLGR_E06=Rua das Paineiras|"
    "NRO_E07=733|XBAIRRO_E09=Centro|CMUN_E10=3541406|XMUN_E11=Presidente Prudente|UF_E12=SP|CEP_E13=19010080|"
    "CPAIS_E14=1058|XPAIS_E15=BRASIL|FONE_E16=1839005104|INDIEDEST_E16A=1|IE_E17=562038488118|VBC_W03=13084.66|"
    "VICMS_W04=915.92|VICMSDESON_W04A=0.00|VFCP_W04H=0.00|VBCST_W05=0.00|VST_W06=0.00|VFCPST_W06A=0.00|"
    "VFCPSTRET_W06B=0.00|VPROD_W07=13084.66|VFRETE_W08=0.00|VSEG_W09=0.00|VDESC_W10=0.00|VII_W11=0.00|"
    "VIPI_W12=0.00|VIPIDEVOL_W12A=0.00|VPIS_W13=0.00|VCOFINS_W14=0.00|VOUTRO_W15=0.00|VNF_W16=13084.66|"
    "MODFRETE_X02=0|CNPJ_X04=26541839000120|XNOME_X06=Transportes Rota Fria Ltda|IE_X07=562111370118|"
    "XENDER_X08=Rodovia do Jatobá 3800|XMUN_X09=Presidente Prudente|UF_X10=SP|PLACA_X19=VGP7C08|"
    "ESP_X28=CAIXAS|MARCA_X29=PROPRIA|PESOL_X31=279.650|PESOB_X32=279.650|INFCPL_Z03=Entregar pela doca 3.|"
    "IDDEST_B11A=1|CNPJ_ZD02=48217365000107|XCONTATO_ZD04=Helena Prado Martins|"
    "EMAIL_ZD05=ti@valedojatoba.example|FONE_ZD06=1839005011|INCLUIRCOBRANCA|NFAT_Y03=1521|VORIG_Y04=13084.66|VDESC_Y05=0.00|VLIQ_Y06=13084.66|"
    "SALVARCOBRANCA|INCLUIRCOBRANCA|NDUP_Y08=001|DVENC_Y09=%5|VDUP_Y10=6542.33|SALVARCOBRANCA|"
    "INCLUIRCOBRANCA|NDUP_Y08=002|DVENC_Y09=%6|VDUP_Y10=6542.33|SALVARCOBRANCA|INCLUIRITEM|NITEM_H02=1|"
    "CPROD_I02=1001|CEAN_I03=SEM GTIN|XPROD_I04=PICANHA RESFRIADA|NCM_I05=02013000|CFOP_I08=5101|UCOM_I09=KG|"
    "QCOM_I10=161.4000|VUNCOM_I10A=62.9000|VPROD_I11=10152.06|CEANTRIB_I12=SEM GTIN|UTRIB_I13=KG|"
    "QTRIB_I14=161.4000|VUNTRIB_I14A=62.9000|INDTOT_I17B=1|ORIG_N11=0|CST_N12=00|MODBC_N13=3|VBC_N15=10152.06|"
    "PICMS_N16=7.00|VICMS_N17=710.64|CST_Q06=06|CST_S06=06|SALVARITEM|INCLUIRITEM|NITEM_H02=2|CPROD_I02=2001|"
    "CEAN_I03=SEM GTIN|XPROD_I04=TRASEIRO BOVINO COM OSSO|NCM_I05=02012020|CFOP_I08=5101|UCOM_I09=KG|"
    "QCOM_I10=118.2500|VUNCOM_I10A=24.8000|VPROD_I11=2932.60|CEANTRIB_I12=SEM GTIN|UTRIB_I13=KG|"
    "QTRIB_I14=118.2500|VUNTRIB_I14A=24.8000|INDTOT_I17B=1|ORIG_N11=0|CST_N12=00|MODBC_N13=3|VBC_N15=2932.60|"
    "PICMS_N16=7.00|VICMS_N17=205.28|CST_Q06=06|CST_S06=06|SALVARITEM|INCLUIRPARTE=YA|TPAG_YA02=15|"
    "VPAG_YA03=13084.66|CNPJPAG_YA03C=00000000432148|UFPAG_YA03D=SP|SALVARPARTE=YA|EmailDestinatario=compras@tresirmaos.example|"
    "EmailCCo=cargas@rotafria.example|Assunto=NOTA FISCAL ELETRÔNICA : 1521|"
    "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica |AnexaPDF=1|SALVAR";

// Base fixture. Its constructor prepares the sample load list, invoices it and finds the
// electronic document of order 7; the tests then move that document to processing, call
// gerarTx2NFe and read the lines it left in nota.NFe. After invoicing alone the document is not
// ready to be written: generation refuses it for want of an access key, so a test that writes the
// note calls EmProcessamento first.
struct Tx2NFe : ScreenTest {
    /// Before the fixture invoices its load list.
    const TDateTime inicio = Now();

    // Member initialisers run before this body, so inicio is already taken when the invoicing
    // starts and can serve as the lower bound for the moment of issue.
    Tx2NFe()
    {
        // The order of these steps matters: the load list has to be prepared before it can be
        // invoiced, and the document of order 7 is looked up only after the invoicing. The lookup
        // goes through the outgoing invoice of that order, so no test depends on which document id
        // the invoicing gave.
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        nota.id_nota = Scalar("SELECT F.ID_NOTA_FISCAL FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                              "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_PEDIDO = 7")
                           .AsInteger();
    }

    // A plain UPDATE is enough to give the note its access key: tests read CHAVE_ACESSO right
    // after it with no program code in between. So the database does that work when SITUACAO
    // becomes 'P', and the C++ side only reads the result.
    void EmProcessamento()
    {
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});
    }

    // Fills the sample text with what changes from run to run: the key and its parts, the moment
    // of issue and the two due dates. They are read from the database, so the note must already
    // have its key when this is called. Splitting at '|' then gives one list element for each line
    // of the text.
    QStringList Esperada()
    {
        const QString chave =
            Scalar("SELECT CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}})
                .AsString();
        // The ordering makes the first element the due date of title 001 and the second that of
        // title 002. If a title were missing, value() below would give an empty text, and the
        // comparison would fail on that line instead of the test stopping on an index.
        const QStringList vencimentos =
            SqlRows("SELECT TO_CHAR(T.DATA_VENCIMENTO, 'YYYY-MM-DD') FROM TALVO_FIN.TITULO_RECEBER T, "
                    "TALVO_NFE.NOTA_FISCAL F WHERE F.ID_NOTA_FISCAL = :ID AND T.SEQUENCIAL_NOTA_SAIDA = "
                    "F.SEQUENCIAL_NOTA ORDER BY T.DATA_VENCIMENTO",
                    {{"ID", nota.id_nota}});
        // The note is issued at the moment it was invoiced, which it names as the instant it is in Brasília.
        const QString emissao = BrasiliaDateTime(
            Scalar("SELECT DATA_EMISSAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}})
                .AsDateTime());
        // In a 44-digit access key the eight digits from position 35, counted from zero, are the
        // numeric code written in CNF_B03, and the last digit is the check digit written in
        // CDV_B23. All six values are replaced in one call, and %4 stands twice because issue and
        // departure are given the same moment.
        return QString(NotaDoRomaneio)
            .arg(chave, chave.mid(35, 8), chave.right(1), emissao, vencimentos.value(0), vencimentos.value(1))
            .split('|');
    }

    /// The text converted and signed by the NF-e engine, judged by the authority's schema; the XML it became.
    QString Convertido(const QString& texto)
    {
        // The note goes through the engine as a real one would: configuration from a local
        // authority, conversion, signature, then the schema. Callers must have required the
        // "fiscal" shared data, where the schemas are. The schema's verdict is an EXPECT, so a
        // refused note still returns its XML and the caller's own checks run too, while an
        // exception of the engine ends the test.
        TrustPeers();
        SefazLocal sefaz{SharedPath("fiscal/schemas/nfe")};
        TKitNFe nfe;
        nfe.LoadConfig(sefaz.Instalar(TestPath("nfe"), CnpjDoEmitente, "SP", SenhaDoCertificado));
        const QString arquivo = TestPath("nota.xml");
        // Conversion comes first and the signature second, since the signature is made over the
        // finished XML. The file is written once, judged and read back, so callers search the same
        // bytes that the schema judged.
        WriteFile(arquivo, nfe.AssinarNota(nfe.ConverterLoteParaXml(texto)).toUtf8());
        EXPECT_TRUE(XmllintAceita(arquivo, "nfe_v4.00.xsd"));
        return QString::fromUtf8(ReadFile(arquivo));
    }

    /// The sample note's text with these "Nref" groups before its billing, converted.
    QString ComReferencias(const QStringList& referencias)
    {
        // Writes the note afresh, so it must already be in processing. The lines are then copied,
        // and the groups go into the copy while nota.NFe stays as generated.
        gerarTx2NFe(nota, contexto);
        QStringList linhas = nota.NFe;
        // References belong to the header of the note, and the first INCLUIRCOBRANCA is where the
        // billing begins. This relies on the sample note having titles: a note without them has no
        // such line, and the index would be -1.
        const qsizetype cobranca = linhas.indexOf("INCLUIRCOBRANCA");
        // Inserting from the last to the first at one fixed position keeps the order. With lines
        // A, B and C, C goes in first, B then pushes it down and A pushes both, which leaves A, B,
        // C before the billing.
        for (qsizetype i = referencias.size() - 1; i >= 0; --i)
            linhas.insert(cobranca, referencias[i]);
        return Convertido(textoParaConversor(linhas));
    }

    // Gives adicionarCamposTx2 an open query and an empty list, so what comes back is exactly what
    // that function adds for the query's row. This lets the rules for single fields be tested
    // without a whole note.
    QStringList Linhas(const QString& consulta)
    {
        TQuery q(consulta);
        q.Open();
        QStringList lista;
        adicionarCamposTx2(lista, q);
        return lista;
    }

    // The note under test. Several tests generate it more than once in a row, and every generation
    // replaces the lines of the one before, so a line that no longer applies must be gone after
    // the next call.
    TNFe nota;
    // Stands in for what an open console would supply. The environment is the one the expected
    // text carries as TPAMB_B24=2, and it is also the one named in the refusal of payment codes.
    ContextoTx2 contexto{.ambiente = "Homologação"};
};

} // namespace

TEST_F(Tx2NFe, TheSampleNoteIsWrittenLineByLineAndStored)
{
    EmProcessamento();
    gerarTx2NFe(nota, contexto);
    EXPECT_EQ(QStringList(nota.NFe), Esperada());
    // The third line of the expected text is "ID_A03=NFe" followed by the key. That prefix has ten
    // characters, so what is left from position 10 is the bare 44-digit key.
    EXPECT_EQ(nota.chave_acesso, Esperada()[2].mid(10));
    // The stored copy ends every line with CR LF, the last one included, hence the extra line end
    // after the joined lines.
    EXPECT_EQ(Scalar("SELECT ARQUIVO_TX2 FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}})
                  .AsString(),
              Esperada().join("\r\n") + "\r\n");
}

// An invoiced note is issued at the moment of its invoicing, which its dhEmi names as the instant it is in Brasília,
// and its key and its printed day name that instant's date there, whatever the machine's zone.
TEST_F(Tx2NFe, AnInvoicedNoteNamesTheMomentOfItsIssue)
{
    REQUIRE_SHARED("fiscal");
    EmProcessamento();
    gerarTx2NFe(nota, contexto);
    const QString dhEmi = nota.NFe.Value("DHEMI_B09");
    // Fatal on purpose: the next line takes the value of an optional, which raises when the text
    // cannot be read as a moment, and this message shows the offending text first.
    ASSERT_TRUE(dhEmi.endsWith("-03:00")) << dhEmi;
    const TDateTime emissao = TKitGovUtils::MomentoLocal(dhEmi).value();
    // A TDateTime counts in days, so 1.0 / 86400 is one second. The text carries whole seconds: an
    // issue at 10:00:00.7 is written as 10:00:00 and would otherwise seem to lie before a start
    // taken at 10:00:00.5.
    EXPECT_GE(emissao, inicio - 1.0 / 86400) << dhEmi;
    EXPECT_LE(emissao, Now()) << dhEmi;
    // Positions 2 to 5 of the key hold the year and month of issue. A dhEmi that begins with
    // "2026-12" gives "26" and "12", so the key must have "2612" there. Near the turn of a month
    // this fails if key and text are taken in different zones.
    EXPECT_EQ(nota.chave_acesso.mid(2, 4), dhEmi.mid(2, 2) + dhEmi.mid(5, 2));
    // What the DANFE prints as its day.
    const QString xml = Convertido(textoParaConversor(nota.NFe));
    // Both sides arrive at the day in Brasília by different routes: the left from the text in the
    // XML, the right from the local moment moved to Brasília's offset. A machine in another zone,
    // where it may already be the next day, must still get the same date.
    EXPECT_EQ(FormatarDataXmlPorVersao(ExtrairValorTag("dhEmi", xml), "3.10"),
              FormatDateTime("dd/mm/yyyy", AtUtcOffset(emissao, BrasiliaUtcOffsetMinutes)));
}

// The sample's return 885 gives goods back to the supplier 401: it goes to him, at his invoicing address, says it is a
// return and names his note 1801.
TEST_F(Tx2NFe, AReturnToASupplierGoesToHimAndNamesHisNote)
{
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 885");
    // The return has its own TNFe, so the fixture's note and its lines stay out of this test.
    // Document 885 is already in the sample data and only needs to be moved to processing.
    TNFe devolucao;
    devolucao.id_nota = 885;
    gerarTx2NFe(devolucao, contexto);
    // The expected reference is read from the supplier's entry note rather than written out, so
    // the test checks the link between return and purchase and not one particular key.
    const QString comprada =
        Scalar("SELECT CHAVE_ACESSO_NFE FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101").AsString();
    // In the layout 4 marks a return of goods, where the ordinary sale of the sample note has 1.
    EXPECT_EQ(devolucao.NFe.Value("FINNFE_B25"), "4");
    EXPECT_EQ(devolucao.NFe.Value("CNPJ_E02"), "57913026000148");
    EXPECT_EQ(devolucao.NFe.Value("UF_E12"), "MS");
    EXPECT_EQ(devolucao.NFe.Value("REFNFE_BA02"), comprada);
    EXPECT_EQ(devolucao.NFe.Value("EmailDestinatario"), "fiscal@camposereno.example");
}

// An entry note's mail goes to its own supplier, never to the customer of the outgoing invoice that shares its
// number of note.
TEST_F(Tx2NFe, AnEntryNotesMailGoesToItsOwnSupplier)
{
    // The sequence number of the outgoing invoice is reused below for an entry note. The two kinds
    // live in separate tables with separate numbering, so such a coincidence is legitimate, and a
    // lookup by number alone would find the wrong partner.
    const int saida =
        Scalar("SELECT SEQUENCIAL_NOTA FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}})
            .AsInteger();
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA, "
        "SERIE) VALUES (:S, 1, 401, 77, '1')",
        {{"S", saida}});
    // TIPO_DOCUMENTO 0 makes this an entry document, where outgoing ones have 1. Together with the
    // shared sequence number it is what must lead the lookup to NOTA_ENTRADA, and so to supplier
    // 401.
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO, CODIGO_EMPRESA, "
        "ORIGEM, NUMERO_DOCUMENTO) VALUES (9001, :S, 0, 'D', 1, 'ES', 77)",
        {{"S", saida}});
    // The three texts are results filled by the call. The carrier's must stay empty: the outgoing
    // invoice with the same number does have a carrier with an address, so text here would show
    // that the wrong invoice was read.
    QString destinatarios, numero, transportadora;
    carregarEmailsNota(9001, destinatarios, numero, transportadora);
    EXPECT_EQ(destinatarios, "fiscal@camposereno.example");
    EXPECT_EQ(transportadora, "");
    EXPECT_EQ(numero, "77");
}

// A standalone note (the sample's price complement 880, its note for a coupon 881 and its return to a supplier 882)
// whose record has no moment of issue is issued at the moment it enters processing, which its dhEmi and its key name.
TEST_F(Tx2NFe, AStandaloneNoteIsIssuedAtTheMomentItEntersProcessing)
{
    // Each document takes its invoice's sequence number as its own id, so one number serves both
    // tables in the rest of the test. DATA_EMISSAO is not given, which leaves the moment of issue
    // to be set on the way into processing.
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO, CODIGO_EMPRESA) "
        "SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, 1, 'D', CODIGO_EMPRESA FROM TALVO_MAT.NOTA_SAIDA "
        "WHERE SEQUENCIAL_NOTA_SAIDA IN (880, 881, 882)");
    // Taken after the insert and before the change to processing, so the lower bound belongs to
    // the change of state and not to the creation of the record.
    const TDateTime antes = Now();
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL IN (880, 881, 882)");
    for (int id : {880, 881, 882}) {
        // A fresh note for each id, so no line of the previous one can satisfy the checks.
        TNFe avulsa;
        avulsa.id_nota = id;
        gerarTx2NFe(avulsa, contexto);
        const QString dhEmi = avulsa.NFe.Value("DHEMI_B09");
        // An unreadable text becomes the zero date, which fails the lower bound below. The failure
        // is then reported with its id and text, and the loop goes on to the other notes.
        const TDateTime emissao = TKitGovUtils::MomentoLocal(dhEmi).value_or(TDateTime());
        EXPECT_TRUE(dhEmi.endsWith("-03:00") && emissao >= antes - 1.0 / 86400 && emissao <= Now()) << id << dhEmi;
        EXPECT_EQ(avulsa.chave_acesso.mid(2, 4), dhEmi.mid(2, 2) + dhEmi.mid(5, 2)) << id;
    }
}

TEST_F(Tx2NFe, FieldLinesLeaveOutNullsAndTheKeyAndJoinLinesIntoOne)
{
    // Names are written in upper case. Oracle treats '' as NULL, so y_A02 and z_A03 both
    // disappear. The line break inside w_A04 and the blanks around it shrink to one blank and the
    // ends are trimmed, because a field must stay on a single line of the text. The column chave
    // yields no line.
    EXPECT_EQ(Linhas("SELECT 'a' x_A01, NULL y_A02, '' z_A03, 'um ' || CHR(13) || CHR(10) || '  dois ' w_A04, "
                     "7 chave FROM DUAL"),
              (QStringList{"X_A01=a", "W_A04=um dois"}));
    // The same x_A01 that gave a line above gives none when it stands alone, so a query must bring
    // a key column besides its fields.
    EXPECT_TRUE(Linhas("SELECT 'a' x_A01 FROM DUAL").isEmpty());
}

TEST_F(Tx2NFe, TheEmailLinesFollowTheAddressesOfRecipientAndCarrier)
{
    EmProcessamento();
    // Generates the note again at each call, so the lines reflect the addresses left at that
    // moment. The pattern leaves out the message body, which is checked once at the end.
    const auto emails = [&] {
        gerarTx2NFe(nota, contexto);
        return nota.NFe.filter(QRegularExpression("^(EmailDestinatario|EmailCCo|Assunto|AnexaPDF)="));
    };
    // With the recipient's address gone, the carrier's moves up from EmailCCo to EmailDestinatario
    // and no copy line is written, so the mail still has a main addressee.
    Sql("DELETE FROM TALVO_VEN.ENTIDADE_EMAIL WHERE EMAIL = 'compras@tresirmaos.example'");
    EXPECT_EQ(emails(), (QStringList{"EmailDestinatario=cargas@rotafria.example",
                                     "Assunto=NOTA FISCAL ELETRÔNICA : " + nota.NFe.Value("NNF_B08"), "AnexaPDF=1"}));
    // With neither address nothing about mail may remain, neither the subject nor the PDF
    // instruction: those lines make sense only when there is somebody to send to.
    Sql("DELETE FROM TALVO_VEN.ENTIDADE_EMAIL WHERE EMAIL = 'cargas@rotafria.example'");
    EXPECT_TRUE(emails().isEmpty());
    EXPECT_EQ(nota.NFe.filter("Texto=").size(), 0);
}

TEST_F(Tx2NFe, AnInvoiceWithoutTitlesWritesNoBillingAndIsPaidWithNothing)
{
    EmProcessamento();
    // The titles are cut loose from their invoices, not deleted. The note then finds none of its
    // own, which is how a sale without anything to collect looks to the generator.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = NULL");
    gerarTx2NFe(nota, contexto);
    EXPECT_FALSE(nota.NFe.contains("INCLUIRCOBRANCA"));
    // The layout requires a payment group even when nothing is to be paid: 90 is its code for no
    // payment, and the amount that goes with it is zero instead of the note's total.
    EXPECT_EQ(nota.NFe.Value("TPAG_YA02"), "90");
    EXPECT_EQ(nota.NFe.Value("VPAG_YA03"), "0.00");
}

TEST_F(Tx2NFe, ANoteWithoutKeyOrWithAForbiddenSeriesIsRefused)
{
    // EmProcessamento is left out on purpose: a note that was only invoiced has no key yet, and
    // generation must stop instead of writing a text with an empty one.
    EXPECT_EQ(Erro([&] { gerarTx2NFe(nota, contexto); }), "Atenção! A Chave de acesso não foi gerada corretamente!");
    // Tries both edges of the range for a natural person: 920 and 969 are accepted, 919 and 970
    // refused. Series 1 with a company as issuer passes, which shows that the range binds natural
    // persons only.
    for (const auto& [serie, pessoaFisica, recusada] :
         {std::tuple{919, true, true}, {920, true, false}, {969, true, false}, {970, true, true}, {1, false, false}})
        EXPECT_EQ(!Erro([&] { validarSeriePessoaFisica(serie, pessoaFisica); }).isEmpty(), recusada) << serie;
    EXPECT_EQ(Erro([] { validarSeriePessoaFisica(919, true); }),
              "Atenção! Série 919 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série "
              "entre 920 e 969");
}

TEST_F(Tx2NFe, TheLocalConsolesTextConvertsToANoteTheSchemaAccepts)
{
    REQUIRE_SHARED("fiscal");
    EmProcessamento();
    // The printer chosen in the context becomes a line of the text. It is set here so that the
    // filter below has such a line to remove.
    contexto.impressora = "Expedicao";
    gerarTx2NFe(nota, contexto);
    EXPECT_EQ(nota.NFe.Value("IMPRESSORA"), "Expedicao");
    QStringList linhas = nota.NFe;
    // The line that sets the server's mode aside does not come from gerarTx2NFe, so it is put in
    // by hand to have every instruction present before the filter runs.
    linhas.prepend("ignorarmodo=true");
    const QString texto = textoParaConversor(linhas);
    // These lines tell a document server what to do with the note and are no fields of the layout.
    // textoParaConversor must take them out and leave the fields, since the conversion reads the
    // rest as the note itself.
    for (const QString instrucao :
         {"ignorarmodo", "IMPRESSORA", "EmailDestinatario", "EmailCCo", "Assunto", "Texto", "AnexaPDF"})
        EXPECT_FALSE(texto.contains(instrucao + "=")) << instrucao;

    Convertido(texto);
}

TEST_F(Tx2NFe, ReferencesExportsAndACardSoldThroughAnIntermediaryConvertToANoteTheSchemaAccepts)
{
    REQUIRE_SHARED("fiscal");
    EmProcessamento();
    const QString devolvida = "35261137450928000188550010000042101000042109";
    const QString comprada = "35261126541839000120550010000088011000088011";
    // The note gives back an incoming invoice, and its first item exports a purchase indirectly under a drawback;
    // the second has the drawback alone.
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CHAVE_ACESSO_NFE) VALUES "
        "(9101, 4210, :C)",
        {{"C", devolvida}});
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CHAVE_ACESSO_NFE) VALUES "
        "(9102, 8801, :C)",
        {{"C", comprada}});
    // A return is tied to the outgoing note in two steps: record 91 names the outgoing invoice,
    // and the next insert names the incoming invoice 9101 under that record. Without both, the
    // reference to the returned note would not be found.
    Sql("INSERT INTO TALVO_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) SELECT 91, SEQUENCIAL_NOTA "
        "FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
        {{"ID", nota.id_nota}});
    Sql("INSERT INTO TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_DEVOLUCAO) VALUES (9101, 91)");
    // Ordered as the items are numbered in the note, so the first element is the item written as
    // NITEM_H02=1 and the second as NITEM_H02=2.
    const QStringList itens =
        SqlRows("SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TALVO_MAT.ITEM_NOTA_SAIDA I, "
                "TALVO_NFE.NOTA_FISCAL F WHERE F.ID_NOTA_FISCAL = :ID AND "
                "I.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA ORDER BY I.SEQUENCIAL_ITEM_NOTA_SAIDA",
                {{"ID", nota.id_nota}});
    // Fatal, because the elements are indexed below and the checks for the first and the second
    // item assume exactly two.
    ASSERT_EQ(itens.size(), 2);
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (1, :I, 9102, 80.5, '260012345678')",
        {{"I", itens[0]}});
    // Without a condition on purpose: both items get the drawback, so the only difference between
    // them is the indirect export of the first.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET NUMERO_DRAWNBACK = '20260001234'");
    // Paid by a Visa card on the marketplace that the order's category names.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET CNPJ_INTERMEDIADOR = '15436940000103', IDENTIFICACAO_PERFIL = "
        "'FRIGOJATOBA' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = (SELECT N.SEQUENCIAL_CATEGORIA_PEDIDO FROM "
        "TALVO_MAT.NOTA_SAIDA N WHERE N.ID_NOTA_FISCAL = :ID)",
        {{"ID", nota.id_nota}});
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET TIPO = 'CT', MEIO_PAGAMENTO_SEFAZ = 3 WHERE ID_ESPECIE_COBRANCA = "
        "(SELECT P.ID_ESPECIE_COBRANCA FROM TALVO_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 7)");
    // Two card records for the same order with different operations, brands and authorisation
    // codes. The expected group takes brand and code from the one with operation 'V', so use of
    // this 'A' record would show at once in TBAND_YA06 and CAUT_YA07.
    Sql("INSERT INTO TALVO_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
        "OPERACAO, BANDEIRA, CODIGO_AUTORIZACAO) VALUES (1, 7, 'A', 'Master', 'A0001')");
    // The brand is in lower case here and must still be recognised, which gives code 01 below.
    Sql("INSERT INTO TALVO_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
        "OPERACAO, BANDEIRA, CODIGO_AUTORIZACAO) VALUES (2, 7, 'V', 'visa', 'V7788')");

    gerarTx2NFe(nota, contexto);
    const QStringList& linhas = nota.NFe;
    // Everything from the first occurrence of a line to the end. The checks below cut a few lines
    // off its front, so they compare the group together with the order of its lines and not just
    // their presence.
    const auto depois = [&](const QString& linha) { return linhas.mid(linhas.indexOf(linha)); };
    EXPECT_EQ(nota.NFe.Value("INDINTERMED_B25C"), "1");
    // The purchase behind the indirect export comes before the returned invoice, each in a group
    // of its own: the layout takes one referenced document for each group.
    EXPECT_EQ(depois("INCLUIRPARTE=Nref").mid(0, 6),
              (QStringList{"INCLUIRPARTE=Nref", "REFNFE_BA02=" + comprada, "SALVARPARTE=Nref", "INCLUIRPARTE=Nref",
                           "REFNFE_BA02=" + devolvida, "SALVARPARTE=Nref"}));
    // ExportInd is nested in detExport and has to be closed before it. The quantity 80.5 is
    // written with four decimals, and the key is that of the purchase, found through entry note
    // 9102.
    EXPECT_EQ(depois("INCLUIRPARTE=detExport").mid(0, 8),
              (QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=20260001234", "INCLUIRPARTE=ExportInd",
                           "NRE_I53=260012345678", "CHNFE_I54=" + comprada, "QEXPORT_I55=80.5000",
                           "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"}));
    // The search starts at the second item, so the first item's group cannot satisfy it. That item
    // has the drawback number but no export record, hence no ExportInd inside.
    EXPECT_EQ(depois("NITEM_H02=2").filter(QRegularExpression("detExport|nDraw")),
              (QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=20260001234", "SALVARPARTE=detExport"}));
    // The company receives the card's payment, which the technical note of 2023 has the group name.
    EXPECT_EQ(depois("INCLUIRPARTE=YA").mid(0, 14),
              (QStringList{"INCLUIRPARTE=YA", "TPAG_YA02=03", "VPAG_YA03=13084.66", "TPINTEGRA_YA04A=1",
                           "CNPJ_YA05=15436940000103", "TBAND_YA06=01", "CAUT_YA07=V7788",
                           "CNPJRECEB_YA07A=48217365000107", "VTROCO_YA09=0.00", "SALVARPARTE=YA", "INCLUIRPARTE=YB",
                           "CNPJ_YB02=15436940000103", "IDCADINTTRAN_YB03=FRIGOJATOBA", "SALVARPARTE=YB"}));

    const QString xml = Convertido(textoParaConversor(linhas));
    // The text check proves what the generator writes; these fragments prove that the engine put
    // it into the right elements, which the schema alone would not tell for optional groups.
    for (const QString& trecho : QStringList{
             "<NFref><refNFe>" + devolvida + "</refNFe></NFref>", "<detExport><nDraw>20260001234</nDraw></detExport>",
             "<infIntermed><CNPJ>15436940000103</CNPJ><idCadIntTran>FRIGOJATOBA</idCadIntTran>",
             "<CNPJReceb>48217365000107</CNPJReceb>"})
        EXPECT_TRUE(xml.contains(trecho)) << trecho.toStdString();
}

TEST_F(Tx2NFe, TheIntermediaryIsTheOneOfTheCategoryTheNoteIsIssuedUnder)
{
    EmProcessamento();
    // Invoicing records the order's category on the note.
    EXPECT_EQ(
        Scalar("SELECT CATEGORIA FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}})
            .AsInteger(),
        Scalar("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7").AsInteger());
    // The note goes under a marketplace's category; its outgoing invoice keeps the category it was invoiced under.
    Sql("INSERT INTO TALVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CNPJ_INTERMEDIADOR, "
        "IDENTIFICACAO_PERFIL) VALUES (91, 'VENDA NO MARKETPLACE', '15436940000103', 'FRIGOJATOBA')");
    // Only the electronic document changes its category; the outgoing invoice keeps the old one.
    // If the generator took the category from the invoice, the indicator and the YB group checked
    // below would not be those of category 91.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET CATEGORIA = 91 WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});

    gerarTx2NFe(nota, contexto);
    EXPECT_EQ(nota.NFe.Value("INDINTERMED_B25C"), "1");
    const QStringList& linhas = nota.NFe;
    const qsizetype yb = linhas.indexOf("INCLUIRPARTE=YB");
    // Fatal, and it prints the whole text: with an index of -1 the slice below would compare
    // unrelated lines.
    ASSERT_GE(yb, 0) << linhas.join('|').toStdString();
    EXPECT_EQ(linhas.mid(yb, 4), (QStringList{"INCLUIRPARTE=YB", "CNPJ_YB02=15436940000103",
                                              "IDCADINTTRAN_YB03=FRIGOJATOBA", "SALVARPARTE=YB"}));
}

TEST_F(Tx2NFe, AnEntryNoteRefersToTheNoteItComplementsItsDocumentsAndItsProducerInvoices)
{
    REQUIRE_SHARED("fiscal");
    EmProcessamento();
    // These three keys are written out again in the SQL script below, because a raw string cannot
    // refer to constants. A change here has to be made there too.
    const QString origem = "50261103777504000133550010000007611000007610";
    const QString cte = "50261103777504000133570010000012341000012342";
    const QString eletronica = "50261131840276000117550010000099011000099015";
    // The company's entry note 77 of the farmer complements his note 76; it names a CT-e, a paper producer invoice
    // typed by hand and the electronic one of a cattle reception.
    SqlScript(R"(
INSERT INTO TALVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, UF)
VALUES (9290, 'JOAO PEDRO DA SILVA', 'F', '318.402.765-17', '28.111.222-3', 'MS');
INSERT INTO TALVO_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, INSCRICAO_ESTADUAL)
VALUES (9291, 'FAZENDA BOA VISTA', '28.345.678-9');
INSERT INTO TALVO_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ENTIDADE, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, CHAVE_ACESSO)
VALUES (9292, 9290, 9901, '1', '50261131840276000117550010000099011000099015');
INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, CODIGO_FORNECEDOR, CHAVE_ACESSO_NFE)
VALUES (9200, 76, '1', 402, '50261103777504000133550010000007611000007610');
INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, CODIGO_FORNECEDOR, NOTA_COMPLEMENTO,
                                    SERIE_COMPLEMENTO)
VALUES (9201, 77, '1', 402, 76, '1');
INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO, CODIGO_EMPRESA)
VALUES (9201, 9201, 0, 'D', 1);
INSERT INTO TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, CHAVE_ACESSO)
VALUES (1, 9201, 'C', '50261103777504000133570010000012341000012342');
INSERT INTO TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO,
       NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE, NP_DATA_EMISSAO, NP_ID_ENTIDADE, NP_ID_PROPRIEDADE_RURAL)
VALUES (2, 9201, 'P', 5512, '2', TO_DATE('20/11/2026', 'DD/MM/YYYY'), 9290, 9291);
INSERT INTO TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO,
       ID_NOTA_FISCAL_PRODUTOR)
VALUES (3, 9201, 'R', 9292);
)");
    QStringList referencias;
    // Only the references are built, straight from the database by document id. The entry document
    // is still in state 'D' and has no key, and neither is needed for this part.
    gerarTx2ReferenciasNFe(referencias, 9201);
    // A paper producer invoice is the layout's refNFP: the farmer's state, the month, his CPF and the property's
    // registration, model 04.
    const QStringList produtor = {"CUF_BA11=50", "AAMM_BA12=2611", "CPF_BA14=31840276517", "IE_BA15=283456789",
                                  "MOD_BA16=04", "SERIE_BA17=2",   "NNF_BA18=5512"};
    // The expected order is the complemented note, the CT-e, the paper invoice and the electronic
    // one. The paper invoice's punctuation is removed, so 318.402.765-17 becomes 31840276517. Its
    // IE comes from the rural property, 28.345.678-9, and not from the farmer's own record,
    // 28.111.222-3; the month of 20/11/2026 is written 2611.
    const QStringList esperadas =
        QStringList{"INCLUIRPARTE=Nref",  "REFNFE_BA02=" + origem, "SALVARPARTE=Nref", "INCLUIRPARTE=Nref",
                    "REFCTE_BA19=" + cte, "SALVARPARTE=Nref",      "INCLUIRPARTE=Nref"} +
        produtor +
        QStringList{"SALVARPARTE=Nref", "INCLUIRPARTE=Nref", "REFNFE_BA02=" + eletronica, "SALVARPARTE=Nref"};
    EXPECT_EQ(referencias, esperadas);
    // An outgoing note refers to none of them.
    QStringList saida;
    // The same function with the id of an outgoing document: the entry tables must not be read for
    // it, and the list stays empty.
    gerarTx2ReferenciasNFe(saida, nota.id_nota);
    EXPECT_TRUE(saida.isEmpty()) << saida.join('\n').toStdString();

    // The groups as the layout reads them, inside the sample note.
    const QString xml = ComReferencias(referencias);
    // The same fields once more, now as nested elements. The paper invoice is spelled out
    // completely because it is the only group here made of several fields, whose order the schema
    // fixes.
    for (const QString& trecho :
         QStringList{"<NFref><refNFe>" + origem + "</refNFe></NFref>", "<NFref><refCTe>" + cte + "</refCTe></NFref>",
                     "<NFref><refNFP><cUF>50</cUF><AAMM>2611</AAMM><CPF>31840276517</CPF><IE>283456789</IE>"
                     "<mod>04</mod><serie>2</serie><nNF>5512</nNF></refNFP></NFref>"})
        EXPECT_TRUE(xml.contains(trecho)) << trecho.toStdString() << "\n" << xml.toStdString();
}

TEST_F(Tx2NFe, AnOutgoingNoteRefersToWhatItComplementsTheReceiptsAndCouponsItIsIssuedForAndThePurchasesItReturns)
{
    REQUIRE_SHARED("fiscal");
    EmProcessamento();
    // The sample's standalone invoices 880 (a price complement of the note 4461), 881 (for a counter coupon and a
    // fiscal printer's receipt) and 882 (a return of cattle bought to be exported), as their e-documents.
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO, CODIGO_EMPRESA) "
        "SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, 1, 'D', CODIGO_EMPRESA FROM TALVO_MAT.NOTA_SAIDA "
        "WHERE SEQUENCIAL_NOTA_SAIDA IN (880, 881, 882)");
    const auto chave = [&](const QString& consulta) { return Scalar(consulta).AsString(); };
    const QString complementada = chave("SELECT CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO = 4461");
    const QString cupom = chave("SELECT CHAVE_ACESSO FROM TALVO_PDV.CUPOM WHERE NUMERO_CUPOM = 501");
    const QString comprada = chave(
        "SELECT CHAVE_ACESSO_NFE FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1801 AND CODIGO_FORNECEDOR = 401");
    // Starts from an empty list at each call, so every result holds the references of one document
    // only. The lambda is used again after the data is changed below.
    const auto referencias = [](int id_nota) {
        QStringList lista;
        gerarTx2ReferenciasNFe(lista, id_nota);
        return lista;
    };
    // The receipt of a fiscal printer has no access key, so it is named by model, printer number
    // and counter. The leading zeros of 001 and 004821 are part of the text and must survive.
    const QStringList recibo = {"INCLUIRPARTE=Nref", "MOD_BA21=2D", "NECF_BA22=001", "NCOO_BA23=004821",
                                "SALVARPARTE=Nref"};
    EXPECT_EQ(referencias(880), (QStringList{"INCLUIRPARTE=Nref", "REFNFE_BA02=" + complementada, "SALVARPARTE=Nref"}));
    // The receipt comes before the coupon, whatever order they were typed in.
    EXPECT_EQ(referencias(881),
              (recibo + QStringList{"INCLUIRPARTE=Nref", "REFNFE_BA02=" + cupom, "SALVARPARTE=Nref"}));
    EXPECT_EQ(referencias(882), (QStringList{"INCLUIRPARTE=Nref", "REFNFE_BA02=" + comprada, "SALVARPARTE=Nref"}));

    // A receipt without its counter, a coupon without a key and a return of goods not bought to be exported refer to
    // nothing; an entry note never reads the outgoing references.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_DOCUMENTOS SET NUMERO_COO = NULL WHERE TIPO = 'F'");
    // Document 881 has two sources of references, the receipt and the coupon, so both have to lose
    // what identifies them before its list can be empty.
    Sql("UPDATE TALVO_PDV.CUPOM SET CHAVE_ACESSO = NULL WHERE NUMERO_CUPOM = 501");
    // Keeps the link to the purchase and changes only the nature of the operation, so an empty
    // list shows that the nature decides whether a return is referenced in this way.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_NATUREZA_OPERACAO = 6202 WHERE SEQUENCIAL_NOTA_SAIDA = 882");
    // The price complement itself stays as it is. Turning its document into an entry is enough to
    // keep the outgoing references from being read.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0 WHERE ID_NOTA_FISCAL = 880");
    for (int id : {880, 881, 882})
        EXPECT_TRUE(referencias(id).isEmpty()) << id;

    // The fiscal printer's receipt as the layout reads it, inside the sample note.
    const QString xml = ComReferencias(recibo);
    EXPECT_TRUE(xml.contains("<NFref><refECF><mod>2D</mod><nECF>001</nECF><nCOO>004821</nCOO></refECF></NFref>"))
        << xml.toStdString();
}

TEST_F(Tx2NFe, TheIcmsTotalsAreZeroWithoutABaseInTheSimplifiedRegimeWithoutCst900AndWithAMonophasicCst)
{
    EmProcessamento();
    // Picks the second item of order 7's invoice by excluding product 1. The picanha keeps its tax
    // code in all cases, so the test shows how one item's code acts on the totals of the whole
    // note.
    const QString traseiro = "SEQUENCIAL_PRODUTO <> 1 AND SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM "
                             "TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7)";
    // One combination of the company's tax regime, the traseiro's tax code and the base. The base
    // works as a switch: zero clears it on both items, and any other number sets it to each item's
    // own total.
    struct Caso {
        int regime;
        QString cst; // of the traseiro
        double base;
        QString totais;
    };
    // The full totals are sums of the two items: 10152.06 + 2932.60 = 13084.66 and 710.64 + 205.28
    // = 915.92. Regime 1 zeroes them unless an item has code 900, and one such item is enough.
    // Regime 2 behaves like regime 3. Code 002 on a single item zeroes the totals of the whole
    // note, and so does a base of zero.
    for (const auto& [regime, cst, base, totais] :
         {Caso{3, "000", 13084.66, "13084.66 915.92"}, Caso{1, "000", 13084.66, "0.00 0.00"},
          Caso{1, "900", 13084.66, "13084.66 915.92"}, Caso{2, "000", 13084.66, "13084.66 915.92"},
          Caso{3, "002", 13084.66, "0.00 0.00"}, Caso{3, "051", 0, "0.00 0.00"}}) {
        // Regime, tax code and base are all written again in every round, so no case inherits
        // anything from the one before it.
        Sql("UPDATE TALVO_FIS.EMPRESA SET REGIME_TRIBUTARIO = :R WHERE CODIGO_EMPRESA = 1", {{"R", regime}});
        Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET CODIGO_SITUACAO_TRIBUTARIA = :C WHERE " + traseiro, {{"C", cst}});
        // The note's base is its lines'.
        Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET BASE_ICMS = DECODE(:B, 0, 0, TOTAL_ITEM) WHERE SEQUENCIAL_NOTA_SAIDA = "
            "(SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7)",
            {{"B", base}});
        gerarTx2NFe(nota, contexto);
        const QString escrito = nota.NFe.Value("VBC_W03") + " " + nota.NFe.Value("VICMS_W04");
        EXPECT_EQ(escrito, totais) << regime << " " << cst.toStdString();
        EXPECT_EQ(nota.NFe.Value("CRT_C21"), QString::number(regime));
    }
}

// A code that is no GTIN goes apart as the product's own bar code, once the technical note that brings it applies.
TEST_F(Tx2NFe, AnItemCarriesItsProductsBarCodeWhenItIsAGtinAndAnyOtherApartOnceTheTechnicalNoteApplies)
{
    EmProcessamento();
    // One bar code with the lines it must lead to. The starting day is relative to today, so the
    // cases do not age.
    struct Caso {
        const char* codigo;
        const char* gtin;
        const char* proprio; // cBarra and cBarraTrib, or none
        int vigencia;        // days from today that the technical note applies from
    };
    // The hyphens of the first code are dropped, which leaves 13 digits, and the second is a valid
    // length of 14. Seven digits make no GTIN, so 1234567 is replaced by SEM GTIN and goes apart,
    // but only when the technical note already applies: with a start of tomorrow it is not written
    // at all. A product without a code gets no line of its own either.
    for (const auto& [codigo, gtin, proprio, vigencia] :
         {Caso{"789-5620-00374-5", "7895620003745", "", -1}, Caso{"17895620003742", "17895620003742", "", -1},
          Caso{"1234567", "SEM GTIN", "1234567", -1}, Caso{"1234567", "SEM GTIN", "", 1},
          Caso{"", "SEM GTIN", "", -1}}) {
        Sql("UPDATE TALVO_VEN.PRODUTO SET CODIGO_BARRA = :C WHERE SEQUENCIAL_PRODUTO = 1", {{"C", QString(codigo)}});
        // Counted from midnight in the database's clock, so -1 is a date already reached and 1 a
        // date still to come, whatever the hour of the test.
        Sql("UPDATE TALVO_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = TRUNC(SYSDATE) + :D "
            "WHERE CODIGO = '2020.005' AND VERSAO = 1",
            {{"D", vigencia}});
        gerarTx2NFe(nota, contexto);
        const QStringList& linhas = nota.NFe;
        const qsizetype picanha = linhas.indexOf("CPROD_I02=1001");
        // At least 1, because the line that opens the item stands before its product code.
        ASSERT_GE(picanha, 1);
        // The slice runs from the product code to the line that closes this item, so a bar code of
        // the second item cannot be mistaken for one of the picanha.
        const QStringList item = linhas.mid(picanha, linhas.indexOf("SALVARITEM", picanha) - picanha);
        EXPECT_EQ(item.filter("CEAN_I03=").value(0), "CEAN_I03=" + QString(gtin)) << codigo;
        EXPECT_EQ(item.filter("CEANTRIB_I12=").value(0), "CEANTRIB_I12=" + QString(gtin)) << codigo;
        // The pointer is tested for a first character: an empty text means that no line is
        // expected, while a code must appear both for the commercial and for the taxable unit.
        const QStringList esperado =
            *proprio ? QStringList{"CBARRA_I03A=" + QString(proprio), "CBARRATRIB_I71=" + QString(proprio)}
                     : QStringList{};
        EXPECT_EQ(item.filter(QRegularExpression("^CBARRA")), esperado) << codigo << " " << vigencia;
    }
}

TEST_F(Tx2NFe, ThePovertyFundInTheIcmsAndTheStIsGivenApartInTheItemsAndTheTotals)
{
    REQUIRE_SHARED("fiscal");
    EmProcessamento();
    // The picanha's 9 % of ICMS are 7 % and 2 % of the fund; the traseiro's ST of 150,00 holds 25,00 of it.
    SqlScript(R"(
UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET ALIQUOTA_ICMS = 9, VALOR_ICMS = 913.68, ALIQUOTA_FCP = 2, VALOR_FCP = 203.04
 WHERE SEQUENCIAL_PRODUTO = 1
   AND SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7);
UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
   SET CODIGO_SITUACAO_TRIBUTARIA = '010', MVA_ICMS_ST = 40, ALIQUOTA_ICMS_ST = 18, ALIQUOTA_FCP_ST = 2.08,
       BASE_ICMS_ST = 1200, VALOR_ICMS_ST = 150, VALOR_FCP_ST = 25
 WHERE SEQUENCIAL_PRODUTO <> 1
   AND SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7);
UPDATE TALVO_MAT.NOTA_SAIDA
   SET IMPOSTO_ICMS = IMPOSTO_ICMS + 203.04, VALOR_FCP = 203.04, BASE_ICMS_SUBSTITUICAO = 1200,
       IMPOSTO_ICMS_SUBSTITUICAO = 150, VALOR_FCP_ST = 25
 WHERE SEQUENCIAL_PEDIDO = 7;
)");
    gerarTx2NFe(nota, contexto);
    const QStringList& linhas = nota.NFe;
    // The tables hold ICMS and fund together, the note wants them apart. In the header 915.92 +
    // 203.04 was stored, so taking the fund of 203.04 off gives 915.92 again. For the picanha
    // 913.68 - 203.04 = 710.64, and 9 % - 2 % = 7 %.
    EXPECT_EQ(nota.NFe.Value("VICMS_W04"), "915.92");
    EXPECT_EQ(nota.NFe.Value("VFCP_W04H"), "203.04");
    // The tax substitution follows the same rule: of the 150.00 stored, 25.00 belong to the fund
    // and are written in VFCPST_W06A, which leaves 125.00 here.
    EXPECT_EQ(nota.NFe.Value("VST_W06"), "125.00");
    EXPECT_EQ(nota.NFe.Value("VFCPST_W06A"), "25.00");
    const qsizetype picanha = linhas.indexOf("XPROD_I04=PICANHA RESFRIADA");
    ASSERT_GE(picanha, 0);
    // The expression must match a whole line, and the search starts at the picanha, so this finds
    // that item's rate. The four lines in a row show that the fund follows directly on the ICMS.
    EXPECT_EQ(linhas.mid(linhas.indexOf(QRegularExpression("PICMS_N16=.*"), picanha), 4),
              (QStringList{"PICMS_N16=7.00", "VICMS_N17=710.64", "PFCP_N17B=2.00", "VFCP_N17C=203.04"}));
    // The traseiro has no fund: no fund lines in its group.
    EXPECT_EQ(linhas.mid(picanha).filter(QRegularExpression("^[PV]FCP_N17")).size(), 2);

    const QString xml = Convertido(textoParaConversor(linhas));
    // The fragments cover both levels: the ICMS group of each item and the totals. The fund's base
    // for the substitution is not set by the script; it comes out equal to the substitution base
    // of 1200.00.
    for (const QString& trecho : QStringList{
             "<pICMS>7.00</pICMS><vICMS>710.64</vICMS><pFCP>2.00</pFCP><vFCP>203.04</vFCP></ICMS00>",
             "<vICMS>915.92</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>203.04</vFCP>",
             "<vBCST>1200.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>125.00</vICMSST><vBCFCPST>1200.00</vBCFCPST>"
             "<pFCPST>2.08</pFCPST><vFCPST>25.00</vFCPST></ICMS10>",
             "<vST>125.00</vST><vFCPST>25.00</vFCPST>"})
        EXPECT_TRUE(xml.contains(trecho)) << trecho.toStdString() << "\n" << xml.toStdString();
}

TEST_F(Tx2NFe, TheExportPlaceTheTaxpayersObservationAndTheXmlDownloadersConvertToANoteTheSchemaAccepts)
{
    REQUIRE_SHARED("fiscal");
    EmProcessamento();
    // All four values are kept on the outgoing invoice and written in different groups of the
    // note: the place of export and the taxpayer's free field with its text.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET UF_EMBARQUE = 'SP', LOCAL_EMBARQUE = 'Porto de Santos', "
        "OBS_CONTRIBUINTE_CAMPO = 'Pedido', OBS_CONTRIBUINTE_TEXTO = 'PC-7781' WHERE ID_NOTA_FISCAL = :ID",
        {{"ID", nota.id_nota}});
    // The accountant's firm and its partner may download the company's notes.
    Sql("INSERT INTO TALVO_NFE.AUTORIZACAO_XML (ID_AUTORIZACAO_XML, CODIGO_EMPRESA, CPF_CNPJ) "
        "SELECT 1, 1, '33.728.146/0001-07' FROM DUAL UNION ALL SELECT 2, 1, '318.402.765-17' FROM DUAL");

    gerarTx2NFe(nota, contexto);
    const QStringList& linhas = nota.NFe;
    EXPECT_EQ(nota.NFe.Value("UFSAIDAPAIS_ZA02"), "SP");
    EXPECT_EQ(nota.NFe.Value("XLOCEXPORTA_ZA03"), "Porto de Santos");
    EXPECT_EQ(nota.NFe.Value("XCAMPO_Z05"), "Pedido");
    // The punctuation of the stored numbers is dropped, and the kind of number decides the field:
    // the 14 digits of a CNPJ go to CNPJ_GA02, the 11 of a CPF to CPF_GA03. Each authorised party
    // has a group of its own.
    EXPECT_EQ(linhas.mid(linhas.indexOf("INCLUIRPARTE=AUTXML"), 6),
              (QStringList{"INCLUIRPARTE=AUTXML", "CNPJ_GA02=33728146000107", "SALVARPARTE=AUTXML",
                           "INCLUIRPARTE=AUTXML", "CPF_GA03=31840276517", "SALVARPARTE=AUTXML"}));

    const QString xml = Convertido(textoParaConversor(linhas));
    for (const QString& trecho :
         QStringList{"<autXML><CNPJ>33728146000107</CNPJ></autXML><autXML><CPF>31840276517</CPF></autXML>",
                     "<obsCont xCampo=\"Pedido\"><xTexto>PC-7781</xTexto></obsCont>",
                     "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta>Porto de Santos</xLocExporta></exporta>"})
        EXPECT_TRUE(xml.contains(trecho)) << trecho.toStdString() << "\n" << xml.toStdString();
}

TEST_F(Tx2NFe, AnImportedItemCarriesItsDeclarationWithItsAdditionsAndItsPresumedCredit)
{
    REQUIRE_SHARED("fiscal");
    EmProcessamento();
    const QStringList itens =
        SqlRows("SELECT I.SEQUENCIAL_ITEM_NOTA_SAIDA FROM TALVO_MAT.ITEM_NOTA_SAIDA I, "
                "TALVO_NFE.NOTA_FISCAL F WHERE F.ID_NOTA_FISCAL = :ID AND "
                "I.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA ORDER BY I.SEQUENCIAL_ITEM_NOTA_SAIDA",
                {{"ID", nota.id_nota}});
    ASSERT_EQ(itens.size(), 2);
    // The declaration hangs on the first item only. Its VALOR_AFRMM is zero, and the expected
    // group below has no line for that value. The dates go in as day, month and year and must come
    // out as 2026-12-02 and 2026-12-05.
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA_DI (ID_ITEM_NOTA_SAIDA_DI, SEQUENCIAL_ITEM_NOTA_SAIDA, NUMERO_DI, "
        "DATA_DI, LOCAL_DESEMBARACO, UF_DESEMBARACO, DATA_DESEMBARACO, VIA_TRANSPORTE, VALOR_AFRMM, TIPO_INTERMEDIO, "
        "CODIGO_EXPORTADOR) VALUES (1, :I, '2612345678', TO_DATE('02/12/2026', 'DD/MM/YYYY'), 'Porto de Santos', "
        "'SP', TO_DATE('05/12/2026', 'DD/MM/YYYY'), 1, 0, 1, 'FRIGOURUGUAY')",
        {{"I", itens[0]}});
    // Entered out of order; the second has no discount.
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA_DI_ADICAO (ID_ITEM_NOTA_SAIDA_DI_ADICAO, ID_ITEM_NOTA_SAIDA_DI, "
        "NUMERO_ADICAO, CODIGO_FABRICANTE, VALOR_DESCONTO) SELECT 2, 1, 2, 'FAB-02', 0 FROM DUAL UNION ALL "
        "SELECT 1, 1, 1, 'FAB-01', 15.5 FROM DUAL");
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET CODIGO_CREDITO_PRESUMIDO = 'SP000207', PERCENTUAL_CREDITO_PRESUMIDO = "
        "12.5, VALOR_CREDITO_PRESUMIDO = 100 WHERE SEQUENCIAL_ITEM_NOTA_SAIDA = :I",
        {{"I", itens[0]}});
    // Tied to the second item, so the test can tell whether the group is written for the right
    // one. The state MS is written as its numeric code 50.
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA_ORIGEM_COMB (ID_ITEM_NOTA_SAIDA_ORIGEM_COMB, "
        "SEQUENCIAL_ITEM_NOTA_SAIDA, INDICADOR_IMPORTACAO, UF_ORIGEM, PERCENTUAL_ORIGEM) VALUES (1, :I, 0, 'MS', 100)",
        {{"I", itens[1]}});

    gerarTx2NFe(nota, contexto);
    const QStringList& linhas = nota.NFe;
    const auto depois = [&](const QString& linha) { return linhas.mid(linhas.indexOf(linha)); };
    // One group nested in another: each ADI opens and closes within the DI. The additions come out
    // by number although they were entered in reverse, and the second has no VDESCDI_I29 line
    // because its discount is zero, while 15.5 is written as 15.50.
    EXPECT_EQ(depois("INCLUIRPARTE=DI").mid(0, 20), (QStringList{"INCLUIRPARTE=DI",
                                                                 "NDI_I19=2612345678",
                                                                 "DDI_I20=2026-12-02",
                                                                 "XLOCDESEMB_I21=Porto de Santos",
                                                                 "UFDESEMB_I22=SP",
                                                                 "DDESEMB_I23=2026-12-05",
                                                                 "TPVIATRANSP_I23A=1",
                                                                 "TPINTERMEDIO_I23C=1",
                                                                 "CEXPORTADOR_I24=FRIGOURUGUAY",
                                                                 "INCLUIRPARTE=ADI",
                                                                 "NADICAO_I26=1",
                                                                 "NSEQADIC_I27=1",
                                                                 "CFABRICANTE_I28=FAB-01",
                                                                 "VDESCDI_I29=15.50",
                                                                 "SALVARPARTE=ADI",
                                                                 "INCLUIRPARTE=ADI",
                                                                 "NADICAO_I26=2",
                                                                 "NSEQADIC_I27=2",
                                                                 "CFABRICANTE_I28=FAB-02",
                                                                 "SALVARPARTE=ADI"}));
    // Percentage and amount have different precision: 12.5 becomes 12.5000, while 100 becomes
    // 100.00.
    EXPECT_EQ(depois("INCLUIRPARTE=I05G").mid(0, 5),
              (QStringList{"INCLUIRPARTE=I05G", "CCREDPRESUMIDO_I05H=SP000207", "PCREDPRESUMIDO_I05I=12.5000",
                           "VCREDPRESUMIDO_I05J=100.00", "SALVARPARTE=I05G"}));
    // Only the second item has fuel of some origin, in one group for each.
    EXPECT_EQ(depois("NITEM_H02=2").filter(QRegularExpression("LA1|LA2|=DI$")),
              (QStringList{"INCLUIRPARTE=LA18", "INDIMPORT_LA19=0", "CUFORIG_LA20=50", "PORIG_LA21=100.0000",
                           "SALVARPARTE=LA18"}));

    // Without the fuel, which a meat packer's product does not declare, the note is what the schema describes.
    Sql("DELETE FROM TALVO_MAT.ITEM_NOTA_SAIDA_ORIGEM_COMB");
    // The note has to be generated again, since the lines already in nota.NFe still contain the
    // fuel group that was just deleted from the tables.
    gerarTx2NFe(nota, contexto);
    const QString xml = Convertido(textoParaConversor(nota.NFe));
    for (const QString& trecho :
         QStringList{"<gCred><cCredPresumido>SP000207</cCredPresumido><pCredPresumido>12.5000</pCredPresumido>",
                     "<cExportador>FRIGOURUGUAY</cExportador><adi><nAdicao>1</nAdicao><nSeqAdic>1</nSeqAdic>"})
        EXPECT_TRUE(xml.contains(trecho)) << trecho.toStdString() << "\n" << xml.toStdString();
}

TEST_F(Tx2NFe, TheTechnicalResponsibleSendsItsCsrtAndItsHashOnceTheTechnicalNoteApplies)
{
    EmProcessamento();
    Sql("UPDATE TALVO_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = 3 WHERE CODIGO_EMPRESA = 1");
    gerarTx2NFe(nota, contexto);
    const QString chave =
        Scalar("SELECT CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}})
            .AsString();
    EXPECT_EQ(nota.NFe.Value("CNPJ_ZD02"), "48217365000107");
    EXPECT_EQ(nota.NFe.Value("IDCSRT_ZD08"), "3");
    EXPECT_EQ(nota.NFe.Value("HASHCSRT_ZD09"),
              QString::fromLatin1(QCryptographicHash::hash(("3" + chave).toUtf8(), QCryptographicHash::Sha1).toHex()));

    // Before the version of the technical note that brings them applies the responsible goes without them, even
    // when its first version already does.
    Sql("UPDATE TALVO_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = SYSDATE + 30 WHERE CODIGO = '2020.005' "
        "AND VERSAO = 1.20");
    gerarTx2NFe(nota, contexto);
    EXPECT_EQ(nota.NFe.Value("CNPJ_ZD02"), "48217365000107");
    EXPECT_TRUE(nota.NFe.filter(QRegularExpression("^(IDCSRT|HASHCSRT)_")).isEmpty()) << nota.NFe.Text().toStdString();
}

TEST_F(Tx2NFe, TheIntermediaryLineGoesBeforeTheTechnicalNoteAppliesAndNewPaymentCodesAreRefused)
{
    EmProcessamento();
    Sql("UPDATE TALVO_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = TO_DATE('01/01/2021', 'DD/MM/YYYY') "
        "WHERE CODIGO = '2020.006'");
    gerarTx2NFe(nota, contexto);
    EXPECT_EQ(nota.NFe.indexOf(QRegularExpression("^INDINTERMED_B25C=.*")), -1);

    // A PIX payment before the technical note applies sends the note back to typing.
    Sql("UPDATE TALVO_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = TRUNC(SYSDATE) + 30 WHERE CODIGO = '2020.006'");
    // Changes the kind of collection that order 7 uses, which is where the payment code of the
    // note is taken from; 17 is one of the codes listed in the refusal.
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET TIPO = 'CT', MEIO_PAGAMENTO_SEFAZ = 17 WHERE ID_ESPECIE_COBRANCA = "
        "(SELECT P.ID_ESPECIE_COBRANCA FROM TALVO_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 7)");
    Sql("INSERT INTO TALVO_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
        "OPERACAO, BANDEIRA) VALUES (1, 7, 'V', 'PIX')");
    // Read from the database in the format of the message, so the text agrees with the date that
    // the UPDATE above has set by the same clock. This local name hides the fixture's inicio.
    const QString inicio = Scalar("SELECT TO_CHAR(TRUNC(SYSDATE) + 30, 'DD/MM/YYYY HH24:MI:SS') FROM DUAL").AsString();
    EXPECT_EQ(Erro([&] { gerarTx2NFe(nota, contexto); }),
              "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
                  inicio + " para o ambiente de Homologação.");
    // The refusal does more than raise: it also moves the document out of processing. For that
    // reason the test has to put it in processing again before the second attempt.
    EXPECT_EQ(Scalar("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}})
                  .AsString(),
              "D");

    // A console that shows no environment takes the document server's.
    EmProcessamento();
    // The environment is left empty and only the callback is given, so the environment named in
    // the message can come from nowhere but the server.
    const ContextoTx2 semAmbiente{.ambienteServidor = [] { return QString("Homologação"); }};
    EXPECT_EQ(Erro([&] { gerarTx2NFe(nota, semAmbiente); }),
              "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
                  inicio + " para o ambiente de Homologação.");
}

namespace {

/// The sample load list's company, pointed at a document server of this machine.
struct EnvioServidor : Tx2NFe {
    // Builds the whole sending path around the invoiced load list: example services on the test
    // database, a local document server and the entry that the console needs to open.
    // REQUIRE_SHARED may skip the test and leave this method early, in which case servidor stays
    // null; a derived SetUp has to look at IsSkipped before going on.
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        // The names that the server offers, separated by semicolons. The first acts as its default
        // in the printer test, and the last has accents, blanks and an ampersand, which a
        // form-encoded request must carry unharmed.
        servidor = ServidorEmpresa1(*this, "Impressora Padrão eDoc;Expedicao-2;Expedição & Doca 2");
        // Done before every opening of the console on the load list. This call covers the first
        // one; a test that opens it again repeats the call beforehand.
        GravaClausulaIn(14, 1);
    }

    /// "Envia" on the load-list tab with every note ticked.
    QString Envia()
    {
        QString log;
        // The steps are registered before the console opens, because gerenciarRomaneio returns
        // only once the dialog is closed. The progress text is copied while the form is still
        // open.
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnEnvia);
            log = tela.RichProgresso.Text();
            user.Close(tela);
        });
        criarGerenciadorEdoc(0, 1).gerenciarRomaneio();
        return log;
    }

    // The columns of one row come back joined by '|' in a single element, so three columns read as
    // "A|1|1". Without a row the list is empty, and value(0) gives an empty text.
    QStringList Nota(const QString& colunas)
    {
        return SqlRows("SELECT " + colunas + " FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                       {{"ID", nota.id_nota}});
    }

    /// The URL-decoded `arquivo` of each send; a blank travels as "+".
    QStringList Enviados()
    {
        // The plus signs become blanks before the decoding. A real plus travels encoded as %2B, so
        // it is not touched by the replacement and returns as a plus afterwards; the other order
        // would turn it into a blank.
        QStringList textos;
        for (const PeerRequest& pedido : servidor->Requisicoes())
            if (pedido.path.endsWith("nfe/envia"))
                textos << QUrlQuery(pedido.Text().replace('+', ' ')).queryItemValue("arquivo", QUrl::FullyDecoded);
        return textos;
    }

    ServicosEdocExemplo servicos;
    std::unique_ptr<ServidorEdocLocal> servidor;
};

} // namespace

TEST_F(EnvioServidor, TheSampleNoteIsPostedAsWrittenByHandAndEndsAuthorisedWithTheBatchXml)
{
    const QString log = Envia();
    EXPECT_TRUE(log.contains("Montando lote de envio NFe...")) << log;
    const QStringList enviados = Enviados();
    ASSERT_EQ(enviados.size(), 1) << log;
    // The first two lines belong to the batch and not to a note: its number, which varies, and the
    // format. They are taken off so that what remains is notes only.
    QStringList linhas = enviados[0].split("\r\n");
    ASSERT_GE(linhas.size(), 2);
    EXPECT_TRUE(linhas.takeFirst().startsWith("NumLote="));
    EXPECT_EQ(linhas.takeFirst(), "Formato=tx2");
    // The load list's other note follows in the same batch.
    const QStringList esperada = Esperada();
    // The third expected line holds the key, which no other note of the batch shares. The first
    // two, INCLUIR and the version, are the same in every note, so the start is found from the key
    // and two steps back.
    const qsizetype inicio = linhas.indexOf(esperada[2]) - 2;
    ASSERT_GE(inicio, 0);
    EXPECT_EQ(linhas.mid(inicio, esperada.size()), esperada);
    EXPECT_TRUE(log.contains("NFe " + Nota("NUMERO_DOCUMENTO").value(0) + " adicionado ao lote.")) << log;

    // NVL2 reduces protocol and date to 1 when they have a value, so the test does not depend on
    // what the server assigned.
    EXPECT_EQ(Nota("SITUACAO, NVL2(NUMERO_PROTOCOLO, 1, 0), NVL2(DATA_AUTORIZACAO, 1, 0), FORMA_EMISSAO"),
              QStringList{"A|1|1|1"})
        << log;
    const QString chave = Nota("CHAVE_ACESSO").value(0);
    // The console must store the authorised document as the server keeps it, with protocol, and
    // not the XML or text that it sent.
    EXPECT_EQ(Nota("ARQUIVO_NFE").value(0), servidor->Documentos().value(chave).xml);
    EXPECT_TRUE(Nota("ARQUIVO_NFE").value(0).contains("<nfeProc"));
}

TEST_F(EnvioServidor, ARejectedNoteIsDiscardedAndBackInTypingInTheNormalForm)
{
    // The server must be told which key to reject before anything is sent. Going into processing
    // gives the note its key, and the step back to 'D' lets the console send it as usual; the key
    // stays with the note.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});
    const QString chave = Nota("CHAVE_ACESSO").value(0);
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});
    servidor->Rejeitar(chave, "Rejeicao: IE do destinatario nao cadastrada");

    const QString log = Envia();
    EXPECT_EQ(Nota("SITUACAO, FORMA_EMISSAO"), QStringList{"D|1"}) << log;
    EXPECT_TRUE(log.contains("NFe: " + Nota("NUMERO_DOCUMENTO").value(0) +
                             " : Código 225  Rejeicao: IE do destinatario nao cadastrada"))
        << log;
    EXPECT_FALSE(servidor->Documentos().contains(chave));
    // A discard that names this key counts 1 and any other counts 100. The expected 1 therefore
    // says two things at once: the note was discarded exactly once, and no other note was.
    int descartes = 0;
    for (const PeerRequest& pedido : servidor->Requisicoes())
        if (pedido.path.endsWith("nfe/descarta"))
            descartes += pedido.Text().contains(chave) ? 1 : 100;
    EXPECT_EQ(descartes, 1);
    // The load list's other note is authorised.
    EXPECT_EQ(SqlRows("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = 1 AND ID_NOTA_FISCAL <> :ID "
                      "AND SEQUENCIAL_NOTA IN (SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                      "WHERE SEQUENCIAL_ROMANEIO = 1)",
                      {{"ID", nota.id_nota}}),
              QStringList{"A"})
        << log;
}

TEST_F(EnvioServidor, ResolveFinishesANoteHeldInProcessingAndSendsBackOneTheServerDoesNotKnow)
{
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});
    const QString chave = Nota("CHAVE_ACESSO").value(0);
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});
    // The server accepts the note but holds its answer back, so the send ends with the note still
    // in processing. That is the state "Resolve" exists for.
    servidor->Reter(chave);
    Envia();
    ASSERT_EQ(Nota("SITUACAO"), QStringList{"P"});

    // The load list's other note is in processing too, under a key that the server never received and without the
    // authorisation that it had.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_EMISSAO = 6, NUMERO_PROTOCOLO = NULL, "
        "CHAVE_ACESSO = SUBSTR(CHAVE_ACESSO, 1, 35) || '99999999' || SUBSTR(CHAVE_ACESSO, 44, 1) WHERE SITUACAO = 'A' "
        "AND SEQUENCIAL_NOTA IN (SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1)");
    // The other note had the eight digits of its numeric code replaced by nines, and the
    // underscore stands for the one check digit after them. The id is found by that mark.
    const QString outra =
        Scalar("SELECT ID_NOTA_FISCAL FROM TALVO_NFE.NOTA_FISCAL WHERE CHAVE_ACESSO LIKE '%99999999_'").AsString();
    // The number of requests up to here, so that the loop at the end looks only at what "Resolve"
    // itself sent.
    const size_t antes = servidor->Requisicoes().size();

    GravaClausulaIn(14, 1);
    QString log;
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnResolve);
        log = tela.RichProgresso.Text();
        user.Close(tela);
    });
    criarGerenciadorEdoc(0, 1).gerenciarRomaneio();

    EXPECT_EQ(Nota("SITUACAO, NVL2(NUMERO_PROTOCOLO, 1, 0)"), QStringList{"A|1"}) << log;
    EXPECT_EQ(Nota("ARQUIVO_NFE").value(0), servidor->Documentos().value(chave).xml);
    // Unknown to the server: back to typing, with no discard asked and its form as it was.
    EXPECT_EQ(SqlRows("SELECT SITUACAO, FORMA_EMISSAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                      {{"ID", outra}}),
              QStringList{"D|6"})
        << log;
    EXPECT_TRUE(log.contains("EKitManNFeHandleNotFoundException")) << log;
    const auto pedidos = servidor->Requisicoes();
    for (size_t i = antes; i < pedidos.size(); ++i)
        EXPECT_FALSE(pedidos[i].path.endsWith("nfe/descarta")) << pedidos[i].path.toStdString();
}

TEST_F(EnvioServidor, TheServerPrintsOnThePrinterOfTheUsersPreferenceUnlessItIsItsDefault)
{
    // Preferences belong to the employee's record, which is found through the database user; the
    // names are stored in upper case.
    const QString entidade =
        Scalar("SELECT ID_ENTIDADE FROM TALVO_RH.FUNCIONARIO WHERE USERNAME = :U", {{"U", UsuarioBanco().toUpper()}})
            .AsString();
    ASSERT_FALSE(entidade.isEmpty());
    // The printer is named in the text only if the preference is switched on and differs from the
    // server's default. The second case fails the latter condition and the third the former, and
    // both expect no line.
    const std::tuple<int, QString, QString> casos[] = {
        {1, "Expedicao-2", "IMPRESSORA=Expedicao-2"},
        {1, "Impressora Padrão eDoc", ""},
        {0, "Expedicao-2", ""},
    };
    for (const auto& [uso, impressora, linha] : casos) {
        // Closing the console saves the preference, so the record left by the previous round has
        // to go before the new one is inserted with the same id.
        Sql("DELETE FROM TALVO.USUARIO_PREFERENCIAS");
        Sql("INSERT INTO TALVO.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, ID_ENTIDADE, UTILIZA_IMPRESSAO_EDOC, "
            "IMPRESSORA) VALUES (1, :E, :U, :I)",
            {{"E", entidade}, {"U", uso}, {"I", impressora}});
        // The note was authorised in the round before. Without number and key, and back in 'D', it
        // counts as not yet sent and goes out again under new ones.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_DOCUMENTO = NULL, CHAVE_ACESSO = NULL "
            "WHERE ID_NOTA_FISCAL = :ID",
            {{"ID", nota.id_nota}});
        Envia();
        // Each note of the batch names it.
        QStringList impressoras = Enviados().last().split("\r\n").filter(QRegularExpression("^IMPRESSORA="));
        // The batch has more than one note. After this only one line may be left, which shows that
        // all that carry a printer carry the same; an empty list joins to an empty text for the
        // cases without a line.
        impressoras.removeDuplicates();
        EXPECT_EQ(impressoras.join(','), linha) << impressora.toStdString();
        GravaClausulaIn(14, 1);
    }
}

TEST_F(EnvioServidor, ThePreviewFetchesEachDanfeFromTheServerAndOpensThemJoined)
{
    Envia();
    ASSERT_EQ(Nota("SITUACAO"), QStringList{"A"});
    RecordingDesktop mesa;
    // Opened files are recorded instead of reaching the real desktop. The exchange is declared
    // after mesa and thus undone before it is destroyed, so Desktop::Current never points to a
    // dead object.
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    GravaClausulaIn(14, 1);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnSelecionarTodos);
        user.Click(tela.btnPreview);
        // A DANFE that the server cannot give is said in red, and nothing opens.
        servidor->DefineFalha(ServidorEdocLocal::Falha::ErroDoKit);
        // The second preview meets the server's error. The log must end in red, and the count of
        // opened files at the end must still be the one of the first preview.
        user.Click(tela.btnPreview);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "EKitMan");
        EXPECT_EQ(tela.RichProgresso.LineColor(tela.RichProgresso.Lines().size() - 1), Color::Red);
        servidor->DefineFalha(ServidorEdocLocal::Falha::Nenhuma);
        user.Close(tela);
    });
    criarGerenciadorEdoc(0, 1).gerenciarRomaneio();
    // One file although every note is ticked and the preview was pressed twice: the DANFEs are
    // joined, and the failed attempt adds nothing.
    ASSERT_EQ(mesa.abertos.size(), 1);
    // Blanks are removed from the printed text before the search, since a key may be printed in
    // groups of digits.
    EXPECT_TRUE(PdfReader::FromFile(mesa.abertos[0]).Text().remove(' ').contains(Nota("CHAVE_ACESSO").value(0)));
}

TEST_F(EnvioServidor, TheDirectPrintGoesToTheServersPrinterOfTheUsersChoiceWithTheTaxableUnitSetFirst)
{
    // The server's machine has the printer that the user chose.
    RecordingDesktop mesa;
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    prints.Installed << "Expedição & Doca 2";
    Envia();
    ASSERT_EQ(Nota("SITUACAO"), QStringList{"A"});
    Sql("UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = 0");
    const QString entidade =
        Scalar("SELECT ID_ENTIDADE FROM TALVO_RH.FUNCIONARIO WHERE USERNAME = :U", {{"U", UsuarioBanco().toUpper()}})
            .AsString();
    // The send saved the user's preference as the console closed.
    Sql("DELETE FROM TALVO.USUARIO_PREFERENCIAS");
    Sql("INSERT INTO TALVO.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, ID_ENTIDADE, UTILIZA_IMPRESSAO_EDOC, "
        "IMPRESSORA) VALUES (1, :E, 1, 'Expedição & Doca 2')",
        {{"E", entidade}});
    // Used twice, before and after the taxable unit is changed, so that only the data differs
    // between the two prints. The message is announced before the click that brings it up.
    const auto imprime = [&] {
        GravaClausulaIn(14, 1);
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnSelecionarTodos);
            user.Expect("Documentos impressos na impressora padrão!");
            user.Click(tela.btnImprime);
            user.Close(tela);
        });
        criarGerenciadorEdoc(0, 1).gerenciarRomaneio();
    };
    imprime();
    const auto impressoes = servidor->Impressoes();
    // Both notes of the load list.
    ASSERT_EQ(impressoes.size(), 2u);
    EXPECT_EQ(impressoes[0].chave, Nota("CHAVE_ACESSO").value(0));
    for (const auto& impressao : impressoes)
        EXPECT_EQ(impressao.impressora, "Expedição & Doca 2");
    EXPECT_EQ(mesa.impressoras, QStringList(2, "Expedição & Doca 2"));
    // No item is sold in a unit other than its taxable one.
    EXPECT_EQ(servidor->UnidadeTributada(), "0");

    // Gives every classification a taxable unit of UN, which the items sold by the kilogram do not
    // share. The server's setting must then change to "1" before printing.
    Sql("UPDATE TALVO_FIS.CLASSIFICACAO_FISCAL SET UNIDADE_TRIBUTAVEL = 'UN'");
    imprime();
    EXPECT_EQ(servidor->UnidadeTributada(), "1");
    // The server's list grows over both prints: two notes each time.
    EXPECT_EQ(servidor->Impressoes().size(), 4u);
}

namespace {

/// A supplier's note that the incoming-invoice screen imported from the distribution.
struct DocumentoRecebido : EnvioServidor {
    // Gets a received document by a detour: the company's own note is sent and authorised, which
    // gives the server a real key and XML, and is then registered as if a supplier had issued it.
    // The entry record 9001 carries the same key.
    void SetUp() override
    {
        EnvioServidor::SetUp();
        // A skip in the base method returns only from that method. Without this check the steps
        // below would run with no server.
        if (IsSkipped())
            return;
        Envia();
        chave = Nota("CHAVE_ACESSO").value(0);
        // The server found the note for the company, as it finds a supplier's.
        servidor->Destinar(chave, servidor->Documentos().value(chave).xml);
        Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, ESPECIE, ID_NOTA_FISCAL, "
            "CODIGO_EMPRESA, IMPORTADA, CHAVE_ACESSO_NFE, SITUACAO, VALOR_TOTAL) "
            "VALUES (9001, 4321, '1', 'NFE', 9001, 1, 1, :C, 'A', 100)",
            {{"C", chave}});
    }

    // Opens the console on the received document, runs the given steps, keeps the log and closes.
    // A fatal assertion inside the steps returns only from them, so log and closing still follow
    // and no dialog is left open.
    void Console(const std::function<void(TF_eDoc&)>& passos)
    {
        IImplementsEdoc& console = criarGerenciadorEdoc(0, 1);
        // Only the local console has an engine of its own that needs a configuration; for the
        // other kind the cast gives null and nothing is loaded.
        if (auto* local = dynamic_cast<TF_eDoc_Nativo*>(&console))
            local->kitNFe.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
        console.fncSetIdentificador("Ex_F_Nota_Entrada_Novo");
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            passos(tela);
            log = tela.RichProgresso.Text();
            user.Close(tela);
        });
        console.gerenciarNFe(9001);
    }

    // Counts the requests made since the server started, so a test compares the number before and
    // after its steps instead of expecting zero.
    int Impressos(const QString& acao)
    {
        int quantos = 0;
        for (const PeerRequest& pedido : servidor->Requisicoes())
            quantos += pedido.path.endsWith(acao) ? 1 : 0;
        return quantos;
    }

    RecordingDesktop mesa;
    // Declared after mesa for the same reason as in any such pair: members are destroyed in
    // reverse order, so the old desktop is back before the recording one goes away.
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    QString chave, log;
};

} // namespace

TEST_F(DocumentoRecebido, ItsDanfeComesFromTheServerAndItsXmlFromTheDistribution)
{
    // The company's own notes that wait in EPEC are no business of a received document.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5 WHERE CODIGO_EMPRESA = 1");
    // Puts an own note in the state that raises the contingency banner when the console is opened
    // on the load list. The banner staying hidden below therefore means that the received document
    // suppresses it, not that there was nothing to show.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_EMISSAO = 4 WHERE ID_NOTA_FISCAL = :ID",
        {{"ID", nota.id_nota}});
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 402 WHERE SEQUENCIAL_NOTA_ENTRADA = 9001");
    Console([&](TF_eDoc& tela) {
        EXPECT_EQ(tela.T_DFeEmitente.Caption(), "402");
        EXPECT_EQ(tela.T_DFeNome.Caption(), "Embalagens Guapuruvu Ltda");
        EXPECT_TRUE(tela.TabSheetDFe.IsCurrent());
        EXPECT_EQ(tela.TabSheetDFe.Caption(), " NFe ");
        EXPECT_EQ(tela.LblDanfeDacte.Caption(), "DANFE");
        EXPECT_FALSE(tela.GroupOperacoes.Visible());
        EXPECT_FALSE(tela.GroupBoxEdoc.Visible());
        EXPECT_FALSE(tela.pnlAlerta.Visible());
        EXPECT_FALSE(tela.pnlVerificaCertificado.Visible());
        EXPECT_FALSE(tela.comboModo.Enabled());
        EXPECT_EQ(tela.T_DFeSituacao.Caption(), "Aberta");
        // Its prints and its XML in one row under "DANFE", and no other box of buttons.
        EXPECT_EQ(tela.btnExportaXml.Parent(), &tela.LblDanfeDacte);
        EXPECT_EQ(PlaceOnForm(tela.btnExportaXml).top(), PlaceOnForm(tela.btnPreview).top());
        EXPECT_GT(PlaceOnForm(tela.btnExportaXml).left(), PlaceOnForm(tela.btnPreview).right());
        EXPECT_FALSE(tela.GroupExtras.Visible());
        user.Screenshot(tela, "TF_eDoc_recebido");

        user.Click(tela.btnPreview);
        ASSERT_EQ(mesa.abertos.size(), 1);
        EXPECT_TRUE(QFileInfo(mesa.abertos[0]).fileName().contains(QRegularExpression("^Danfe\\d{14}\\.pdf$")));
        EXPECT_TRUE(PdfReader::FromFile(mesa.abertos[0]).Text().remove(' ').contains(chave));
        EXPECT_TRUE(tela.RichProgresso.Text().contains("Realizando download da NF-e 4321 ..."));

        user.Expect("Documento impresso na impressora padrão!");
        user.Click(tela.btnImprime);
        ASSERT_EQ(servidor->Impressoes().size(), 1u);
        EXPECT_EQ(servidor->Impressoes()[0].chave, chave);

        // The first click happens before the distribution has delivered the XML, so the console
        // can only say that it is not available. The record inserted next makes the second click
        // succeed on the same open form.
        user.Click(tela.btnExportaXml);
        EXPECT_TRUE(tela.RichProgresso.Text().contains("Documento eletrônico ainda não disponibilizado pela Sefaz..."));
        Sql("INSERT INTO TALVO_FIS.MDE_XMLNFE (ID_MDE_XMLNFE, CHAVE, CODIGO_EMPRESA, ARQUIVO_ZIP_NOME, ARQUIVO_XML) "
            "VALUES (1, :C, 1, :N, '<nfeProc>recebida</nfeProc>')",
            {{"C", chave}, {"N", "NFe" + chave}});
        // The answer to the file dialog must be prepared before the click, because the dialog
        // opens within it.
        user.ExpectFile(TestPath("recebida.xml"));
        user.Click(tela.btnExportaXml);
        EXPECT_EQ(ReadTextFile(TestPath("recebida.xml"), Encoding::Utf8), "<nfeProc>recebida</nfeProc>");
        EXPECT_TRUE(tela.RichProgresso.Text().contains("Documento eletrônico salvo na pasta selecionada..."));
    });
}

TEST_F(DocumentoRecebido, OnTheLocalConsoleItsDanfeComesFromTheServerUnderTheCertificatesValidity)
{
    // The company issues its own notes through the local engine; the document server keeps what it received.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET MENSAGEIRO = 'C' WHERE CODIGO_EMPRESA = 1");
    // A customer's return, received as well, is shown under its customer.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = 107 WHERE SEQUENCIAL_NOTA_ENTRADA = 9001");
    Console([&](TF_eDoc& tela) {
        // Fatal, since the remaining checks are about the local console; the messenger setting 'C'
        // is what selects it.
        ASSERT_NE(dynamic_cast<TF_eDoc_Nativo*>(&tela), nullptr);
        EXPECT_EQ(tela.T_DFeEmitente.Caption(), "107");
        EXPECT_EQ(tela.T_DFeNome.Caption(), "Distribuidora Araucária de Alimentos S.A.");
        EXPECT_TRUE(tela.TabSheetDFe.IsCurrent());
        EXPECT_FALSE(tela.GroupOperacoes.Visible());
        EXPECT_FALSE(tela.GroupBoxEdoc.Visible());
        // Here the certificate's validity is shown, whereas the console of the document server
        // hides this panel for the same document.
        EXPECT_TRUE(tela.pnlVerificaCertificado.Visible());
        EXPECT_TRUE(tela.lblInfoDataCertificado.Caption().contains(QRegularExpression("^\\d{2}/\\d{2}/\\d{4}")))
            << tela.lblInfoDataCertificado.Caption().toStdString();
        EXPECT_TRUE(tela.btnImprime.Visible() && tela.btnPreview.Visible() && tela.btnExportaXml.Visible());
        user.Screenshot(tela, "TF_eDoc_Nativo_recebido");

        // By the keyboard alone: Tab reaches its three buttons, and the space bar presses "Preview".
        Teclado teclado{user};
        // Starts the tour from a known control, so the list of stops does not depend on where the
        // form put the focus when it opened.
        user.Focus(tela.RichProgresso);
        const QList<TControl*> paradas = teclado.Volta(tela, "DocumentoRecebido_");
        for (TControl* botao : {static_cast<TControl*>(&tela.btnImprime), static_cast<TControl*>(&tela.btnPreview),
                                static_cast<TControl*>(&tela.btnExportaXml)})
            EXPECT_TRUE(paradas.contains(botao)) << Teclado::Descreve(botao).toStdString();
        teclado.TabAte(tela.btnPreview);
        user.Press(Qt::Key_Space);
        ASSERT_EQ(mesa.abertos.size(), 1);
        EXPECT_TRUE(QFileInfo(mesa.abertos[0]).fileName().contains(QRegularExpression("^Danfe\\d{14}\\.pdf$")));
        EXPECT_TRUE(PdfReader::FromFile(mesa.abertos[0]).Text().remove(' ').contains(chave));
    });
    // The log is complete only after Console has returned. The message is compared letter by
    // letter as the console writes it.
    EXPECT_TRUE(log.contains("Donwload realizado com sucesso, abrindo arquivo ...")) << log;
}

TEST_F(DocumentoRecebido, AKeyOutsideTheAuthoritysPatternReachesNeitherTheServerNorTheTemporaryFolder)
{
    const int antes = Impressos("nfe/imprime");
    // Three of the four have 44 characters like a real key: 6 + 38, 40 + 4 and 43 + 1. So the
    // length alone does not decide, the characters must be digits too. The third consists of
    // digits but is one short.
    for (const QString& ruim :
         {"../../" + chave.left(38), chave.left(40) + "&a=b", chave.left(43), chave.left(43) + "a"}) {
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = :C WHERE SEQUENCIAL_NOTA_ENTRADA = 9001",
            {{"C", ruim}});
        Console([&](TF_eDoc& tela) {
            user.Click(tela.btnPreview);
            user.Click(tela.btnImprime);
        });
        // Preview and print are both pressed, yet the message is expected once in the log.
        EXPECT_EQ(log.count("Chave de acesso inválida"), 1) << log;
    }
    EXPECT_EQ(Impressos("nfe/imprime"), antes);
    EXPECT_TRUE(mesa.abertos.isEmpty());
}

TEST_F(DocumentoRecebido, AServerErrorOnAReceivedCteIsLoggedInRed)
{
    // The kind of the entry record alone turns the console to a CT-e. The key still belongs to an
    // NF-e, so the server does not know it as a CT-e and answers with its error.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ESPECIE = 'CTe' WHERE SEQUENCIAL_NOTA_ENTRADA = 9001");
    Console([&](TF_eDoc& tela) {
        EXPECT_EQ(tela.LblDanfeDacte.Caption(), "DACTE");
        user.Click(tela.btnPreview);
    });
    EXPECT_TRUE(log.contains("Realizando download da CT-e 4321 ...")) << log;
    EXPECT_TRUE(log.contains("EKitManCTeHandleNotFoundException")) << log;
    EXPECT_TRUE(mesa.abertos.isEmpty());
}

TEST_F(DocumentoRecebido, ADownloadThatFailsIsToldWithItsReasonAndOpensNothing)
{
    // The temporary file cannot be written: a folder of that name, with something in it, is in the way.
    ForceDirectories(TempFolder() + chave + ".pdf/ocupado");
    Console([&](TF_eDoc& tela) {
        user.Click(tela.btnPreview);
        user.Screenshot(tela, "TF_eDoc_recebido_falha");
    });
    // The general message ends in a colon and is followed by the reason, where the next check
    // looks for the name of the file that could not be written.
    EXPECT_TRUE(log.contains("Não foi possível realizar o download do documento eletrônico: ")) << log;
    EXPECT_TRUE(log.contains(chave + ".pdf")) << log;
    EXPECT_FALSE(log.contains("Donwload realizado com sucesso")) << log;
    EXPECT_TRUE(mesa.abertos.isEmpty());
}

TEST_F(EnvioServidor, TheEpecListTransmitsTheTickedNotesThroughItsConsoleAndKeepsThemListed)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});
    const QString chave = Nota("CHAVE_ACESSO").value(0);
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});
    // With the answer held back the note stays in processing after the send, which leaves it for
    // the contingency list to finish.
    servidor->Reter(chave);
    Envia();
    ASSERT_EQ(Nota("SITUACAO"), QStringList{"P"});
    // Registered in EPEC: the note itself still waits for the state authority.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 4 WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});

    GravaClausulaIn(14, 1);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_TRUE(tela.pnlAlerta.Visible());
        EXPECT_EQ(tela.lblTextoDocumentosPendentes.Caption(),
                  "Documentos em Contingência não Autorizados: 1 (Transmitir)");
        // A warning, not a line of text: white on a red panel.
        EXPECT_EQ(tela.pnlDocumentosPendentes.BackColor(), Color::Red);
        EXPECT_EQ(tela.lblTextoDocumentosPendentes.FontColor(), Color::White);
        user.Screenshot(tela, "TF_eDoc_epec_pendente");
        // The list opens from inside the console, so its steps are registered within the outer
        // ones and before the click on btnContingencia further down.
        user.ExpectModal<TF_eDocContingenciaEPEC>([&](TF_eDocContingenciaEPEC& epec) {
            ASSERT_EQ(epec.Q_Nota.RecordCount(), 1);
            EXPECT_EQ(epec.Q_Nota["SEL"].AsInteger(), 1);
            EXPECT_EQ(epec.lblErrosQTD.Caption(), "1");
            user.Click(epec.B_Grava);
            EXPECT_TRUE(epec.RichProgresso.Text().endsWith("Processo Concluído")) << epec.RichProgresso.Text();
            EXPECT_EQ(epec.lblTransmQTD.Caption(), "1 / 1");
            // Authorised, it stays on the list, unticked.
            user.Click(epec.b_localiza);
            ASSERT_EQ(epec.Q_Nota.RecordCount(), 1);
            EXPECT_EQ(epec.lblAutorizadosQTD.Caption(), "1");
            EXPECT_EQ(epec.Q_Nota["SEL"].AsInteger(), 0);
            user.Screenshot(epec);
            user.Close(epec);
        });
        user.Click(tela.btnContingencia);
        // The banner is counted again when the list closes: the only pending note was authorised
        // there, so it must be gone without waiting for the timer.
        EXPECT_FALSE(tela.pnlAlerta.Visible());
        user.Close(tela);
    });
    criarGerenciadorEdoc(0, 1).gerenciarRomaneio();
    EXPECT_EQ(Nota("SITUACAO, NVL2(NUMERO_PROTOCOLO, 1, 0)"), QStringList{"A|1"});
}

TEST_F(EnvioServidor, InEpecWhileTheAuthorityIsDownTheNotesAreRegisteredOnceAndTransmittedOnceItAnswers)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5, "
        "EDOC_MOTIVOS_CONTINGENCIA = 'Sefaz fora do ar;Problemas técnicos na empresa' WHERE CODIGO_EMPRESA = 1");
    // State and form of emission are joined into one short text such as "P4" for each note of the
    // load list. Ordering by that text makes the result independent of the order of the notes.
    const QString notas = "SELECT F.SITUACAO || F.FORMA_EMISSAO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                          "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 1 ORDER BY 1";
    servidor->DefineAutoridadeFora(true);
    QStringList verdes;
    QString log;
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // Changing the mode first asks and then informs, and both answers have to be in place
        // before the choice is made in the combo box.
        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        user.Expect("Modo de Emissão alterado com sucesso para Contingência EPEC\nInforme o Motivo da Contingência.");
        user.Pick(tela.comboModo, "EPEC");
        EXPECT_EQ(servidor->Modo(), "EPEC");
        user.Pick(tela.ComboBoxMotivoContingencia, "Sefaz fora do ar");
        user.Click(tela.btnEnvia);
        user.Screenshot(tela, "TF_eDoc_epec_envio");
        log = tela.RichProgresso.Text();
        const QStringList linhas = tela.RichProgresso.Lines();
        for (int i = 0; i < linhas.size(); ++i)
            if (tela.RichProgresso.LineColor(i) == Color::Green)
                verdes << linhas[i];
        user.Close(tela);
    });
    criarGerenciadorEdoc(0, 1).gerenciarRomaneio();
    EXPECT_EQ(verdes.filter("NFe emitida em Contingência EPEC").size(), 2) << log;
    // One batch with both notes, then each note once more on its own with the mode set aside.
    QStringList enviados = Enviados();
    // The batch with both notes is the first request; each note is then sent again alone, which
    // makes 1 + 2 = 3.
    ASSERT_EQ(enviados.size(), 3) << log;
    EXPECT_FALSE(enviados[0].contains("ignorarmodo=true"));
    EXPECT_TRUE(enviados[1].endsWith("ignorarmodo=true") && enviados[2].endsWith("ignorarmodo=true"));
    EXPECT_EQ(SqlRows(notas), (QStringList{"P4", "P4"})) << log;

    // The console opens in the server's mode; once the authority answers, the user goes back to the normal one.
    servidor->DefineAutoridadeFora(false);
    GravaClausulaIn(14, 1);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_EQ(tela.comboModo.Text(), "EPEC");
        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        user.Expect("Modo de Emissão alterado com sucesso para Normal");
        user.Pick(tela.comboModo, "Normal");
        EXPECT_EQ(servidor->Modo(), "Normal");
        // The EPEC control counts the notes at its next turn.
        ASSERT_TRUE(tela.TimerStandBy.Enabled());
        // The test ticks the timer itself instead of waiting for the configured minutes.
        tela.TimerStandBy.Tick();
        ASSERT_TRUE(tela.pnlAlerta.Visible());
        EXPECT_EQ(tela.lblTextoDocumentosPendentes.Caption(),
                  "Documentos em Contingência não Autorizados: 2 (Transmitir)");
        user.ExpectModal<TF_eDocContingenciaEPEC>([&](TF_eDocContingenciaEPEC& epec) {
            EXPECT_EQ(epec.Q_Nota.RecordCount(), 2);
            user.Click(epec.B_Grava);
            EXPECT_EQ(epec.lblTransmQTD.Caption(), "2 / 2") << epec.RichProgresso.Text();
            user.Close(epec);
        });
        user.Click(tela.btnContingencia);
        EXPECT_FALSE(tela.pnlAlerta.Visible());
        user.Close(tela);
    });
    criarGerenciadorEdoc(0, 1).gerenciarRomaneio();
    // The notes are authorised now, but the form of emission stays 4, so the record keeps showing
    // that they were issued in contingency.
    EXPECT_EQ(SqlRows(notas), (QStringList{"A4", "A4"}));
    // The count has not moved since the first console: the transmission finished the notes that
    // the server already had and posted none of them again.
    EXPECT_EQ(Enviados().size(), 3);
}

TEST_F(EnvioServidor, TheEpecControlRunsTheStandByTimerEveryConfiguredMinutesAndEachTickRecountsTheBanner)
{
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});
    // The parameters are kept as the text of the SET clause, so each case reads as the setting it
    // makes. Only the control switched on with an interval above zero starts the timer.
    const struct {
        const char* parametros;
        bool ligado;
    } casos[] = {
        {"ATIVA_CONTROLE_EPEC = 0, CONTROLE_EPEC_INTERVALO = 5", false},
        {"ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5", true},
        {"ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = NULL", false},
        {"ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 0", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.parametros);
        GravaClausulaIn(14, 1);
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_EMISSAO = 4 WHERE ID_NOTA_FISCAL = :ID",
            {{"ID", nota.id_nota}});
        Sql(QString("UPDATE TALVO_NFE.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = 1").arg(caso.parametros));
        // Derived from the text of the case: the control is on but has no usable interval. The
        // console then complains once on opening, still shows the banner and leaves the timer off.
        const bool semIntervalo =
            QString(caso.parametros).contains("INTERVALO = 0") || QString(caso.parametros).contains("NULL");
        if (semIntervalo)
            user.Expect("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por "
                        "favor Verique!");
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            EXPECT_EQ(tela.TimerStandBy.Enabled(), caso.ligado) << caso.parametros;
            // The banner follows the control, whether or not its timer could be set.
            EXPECT_EQ(tela.pnlAlerta.Visible(), caso.ligado || semIntervalo);
            if (caso.ligado) {
                // The interval is configured in minutes and the timer counts in milliseconds, so 5
                // becomes 300000.
                EXPECT_EQ(tela.TimerStandBy.Interval(), 5 * 60000);
                ASSERT_TRUE(tela.pnlAlerta.Visible());
                // The note is authorised behind the console's back. The banner can notice that
                // only by counting again at the next tick.
                Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID",
                    {{"ID", nota.id_nota}});
                // A tick that finds the parameters closed reads them again for the company of the notes shown.
                tela.Q_Parametros.Close();
                tela.TimerStandBy.Tick();
                EXPECT_TRUE(tela.Q_Parametros.Active());
                EXPECT_FALSE(tela.pnlAlerta.Visible());
            }
            user.Close(tela);
        });
        criarGerenciadorEdoc(0, 1).gerenciarRomaneio();
    }
}

TEST_F(EnvioServidor, TheEpecListOpensInTheNormalModeAndMayWriteTheNotesAgainBeforeTheirResolve)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_EMISSAO = 4 WHERE ID_NOTA_FISCAL = :ID",
        {{"ID", nota.id_nota}});
    GravaClausulaIn(14, 1);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // Sets the combo box directly and not as the user would, so neither the question nor the
        // message about the change of mode appears. Only the console's own mode matters for the
        // refusal that follows.
        tela.comboModo.SetItemIndex(3);
        user.Expect("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique");
        user.Click(tela.btnContingencia);

        // Back in the normal mode, "Resolver" writes the note's record again from its invoice and transmits it;
        // the server never received it.
        tela.comboModo.SetItemIndex(0);
        // An emptied moment of issue makes it visible whether the record is written again: it has
        // a value at the end only if "Resolver" filled it from the invoice.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET DATA_EMISSAO = NULL WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota.id_nota}});
        user.ExpectModal<TF_eDocContingenciaEPEC>([&](TF_eDocContingenciaEPEC& epec) {
            user.Click(epec.b_Resolver);
            EXPECT_TRUE(epec.RichProgresso.Text().contains("EKitManNFeHandleNotFoundException"))
                << epec.RichProgresso.Text();
            user.Close(epec);
        });
        user.Click(tela.btnContingencia);
        user.Close(tela);
    });
    criarGerenciadorEdoc(0, 1).gerenciarRomaneio();
    // Both effects together: the server did not know the note, so it went back to 'D', and
    // DATA_EMISSAO has a value again.
    EXPECT_EQ(Nota("SITUACAO, NVL2(DATA_EMISSAO, 1, 0)"), QStringList{"D|1"});
}

TEST_F(Tx2NFe, EachLineGoesByTheQuantityItsPriceIsOfSoItsValueIsQuantityTimesPrice)
{
    // Order 9's hamburgers, 15 boxes of 48,6 kg at 78,00 a box; a line priced by the unit, and beef sold in pieces
    // and priced by the kilogram, are added to its note.
    const int saida =
        Scalar("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 9").AsInteger();
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA (SEQUENCIAL_ITEM_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
        "CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, TIPO_UNIDADE_MEDIDA, QUANTIDADE, PESO_LIQUIDO, "
        "VALOR_UNITARIO, TOTAL_ITEM) "
        "SELECT 987001, :N, 8, '000', 'UN', 'U', 3, 0.75, 12.3333, 37 FROM DUAL UNION ALL "
        "SELECT 987002, :N, 5, '000', 'KG', 'P', 2, 118.25, 24.8, 2932.6 FROM DUAL",
        {{"N", saida}});
    // From here on nota is the document of order 9, so EmProcessamento and the generation work on
    // that one.
    nota.id_nota =
        Scalar("SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", {{"N", saida}})
            .AsInteger();
    EmProcessamento();
    gerarTx2NFe(nota, contexto);

    QStringList itens;
    QStringList item;
    // Collects seven chosen fields of each item and joins them when the item is closed. The field
    // name is what stands before the first '=' and the value what follows it.
    for (const QString& linha : QStringList(nota.NFe)) {
        const QString campo = linha.section('=', 0, 0);
        if (campo == "SALVARITEM")
            itens << item.join('|'), item.clear();
        else if (IsOneOf(campo, {"UCOM_I09", "QCOM_I10", "VUNCOM_I10A", "VPROD_I11", "UTRIB_I13", "QTRIB_I14",
                                 "VUNTRIB_I14A"}))
            item << linha.section('=', 1);
    }
    // Three ways of pricing. Boxes: 15 x 78.00 = 1170.00, with the weight left aside. By the unit:
    // 3 pieces, not 0.75 kg. By weight: 118.25 kg x 24.80 = 2932.60, not the 2 pieces.
    EXPECT_EQ(itens,
              (QStringList{"CX|15.0000|78.0000|1170.00|CX|15.0000|78.0000", "UN|3.0000|12.3333|37.00|UN|3.0000|12.3333",
                           "KG|118.2500|24.8000|2932.60|KG|118.2500|24.8000"}));
    for (const QString& linha : itens) {
        const QStringList c = linha.split('|');
        // The tolerance covers the rounding of the unit price to four decimals: 3 x 12.3333 =
        // 36.9999, while the line's value is 37.00.
        EXPECT_NEAR(c[1].toDouble() * c[2].toDouble(), c[3].toDouble(), 0.01) << linha;
        EXPECT_NEAR(c[5].toDouble() * c[6].toDouble(), c[3].toDouble(), 0.01) << linha;
    }
}

TEST_F(Tx2NFe, AnItemSoldInBoxesAndTaxedByWeightNamesTheBoxesAsWhatWasBought)
{
    EmProcessamento();
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET UNIDADE_COMERCIAL = 'CX', QUANTIDADE_COMERCIAL = 4, "
        "VALOR_UNITARIO_COMERCIAL = 250.5 WHERE SEQUENCIAL_PRODUTO = 1");
    gerarTx2NFe(nota, contexto);
    const QStringList& linhas = nota.NFe;
    const qsizetype picanha = linhas.indexOf("CPROD_I02=1001");
    ASSERT_GE(picanha, 1);
    const QStringList item = linhas.mid(picanha, linhas.indexOf("SALVARITEM", picanha) - picanha);
    // The commercial columns, where filled, replace unit, quantity and price of what was bought: 4
    // boxes at 250.50. They leave the taxable unit alone.
    EXPECT_EQ(item.filter(QRegularExpression("^(UCOM_I09|QCOM_I10|VUNCOM_I10A)=")),
              (QStringList{"UCOM_I09=CX", "QCOM_I10=4.0000", "VUNCOM_I10A=250.5000"}));
    // What is taxed stays the weight.
    EXPECT_EQ(item.filter("UTRIB_I13=").value(0), "UTRIB_I13=KG");
}
