// The TX2 text of a CT-e as both consoles write it, and the checks before it is written.
#include "fiscal/edoc/Tx2CTe.h"

#include "fiscal/edoc/Tx2NFe.h"

#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitGovUtils.h"
#include "host/sefaz/CteLocal.h"
#include "platform/core/Files.h"
#include "testing/Database.h"
#include "testing/Judges.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

namespace {

// The sample trip's CT-e 101, from the branch in Campo Grande to the Três Irmãos market, in the test environment,
// written by hand from the layout: "%1" is its access key, "%2" its moment of issue and "%3" the key of the note it
// carries, which the sample makes on the day of its database, and "%4" the key's check digit.
constexpr char CTe101[] =
    "incluirCTe|VERSAO_2=4.00|ID_3=CTe%1|CUF_5=50|CCT_6=10000101|"
    "CFOP_7=6353|NATOP_8=PRESTACAO DE SERVICO DE TRANSPORTE A ESTABELECIMENTO COMERCI|MOD_10=57|SERIE_11=1|"
    "NCT_12=101|DHEMI_13=%2-04:00|TPIMP_14=1|TPEMIS_15=1|CDV_16=%4|TPAMB_17=2|TPCTE_18=0|PROCEMI_19=0|"
    "VERPROC_20=1|CMUNENV_672=5002704|XMUNENV_673=Campo Grande|UFENV_674=MS|MODAL_25=01|TPSERV_26=0|"
    "CMUNINI_27=5002704|XMUNINI_28=Campo Grande|UFINI_29=MS|CMUNFIM_30=3541406|XMUNFIM_31=Presidente Prudente|"
    "UFFIM_32=SP|RETIRA_33=1|INDIETOMA_1406=1|TOMA_36=3|XOBS_87=Entregar pela doca 3.|CNPJ_95=48217365000280|"
    "IE_96=283000740|XNOME_97=Frigorífico Vale do Jatobá Ltda - Filial MS|XFANT_98=Vale do Jatobá MS|"
    "XLGR_100=Avenida do Boiadeiro|NRO_101=1200|XBAIRRO_103=Núcleo Industrial|CMUN_104=5002704|"
    "XMUN_105=Campo Grande|CEP_106=79108550|UF_107=MS|FONE_110=1839005002|CRT_1573=3|CNPJ_112=48217365000280|"
    "IE_114=283000740|XNOME_115=Frigorífico Vale do Jatobá Ltda - Filial MS|XFANT_116=Vale do Jatobá MS|"
    "FONE_117=1839005002|XLGR_119=Avenida do Boiadeiro|NRO_120=1200|XBAIRRO_122=Núcleo Industrial|"
    "CMUN_123=5002704|XMUN_124=Campo Grande|CEP_125=79108550|UF_126=MS|CPAIS_127=1058|XPAIS_128=BRASIL|"
    "CNPJ_199=37450928000188|IE_201=562038488118|XNOME_202=Frigorífico Vale do Jatobá Ltda - Filial MS|"
    "FONE_203=1839005104|XLGR_206=Rua das Paineiras|NRO_207=733|XBAIRRO_209=Centro|CMUN_210=3541406|"
    "XMUN_211=Presidente Prudente|CEP_212=19010080|UF_213=SP|CPAIS_214=1058|XPAIS_215=BRASIL|"
    "EMAIL_608=compras@tresirmaos.example|VTPREST_228=1250.00|VREC_229=1250.00|CST_609=00|VBC_610=1250.00|"
    "PICMS_611=12.00|VICMS_612=150.00|VCARGA_671=13084.66|PROPRED_271=CARNE BOVINA RESFRIADA|"
    "VERSAOMODAL_636=4.00|NFAT_637=101|VORIG_638=1250.00|VLIQ_640=1250.00|RNTRC_305=04718233|"
    "CNPJ_471=48217365000107|XCONTATO_472=Helena Prado Martins|EMAIL_473=ti@valedojatoba.example|"
    "FONE_474=1839005011|salvarCTe|"
    "incluirInfNFe|CHAVE_156=%3|salvarInfNFe|"
    "incluirComp|XNOME_231=FRETE PESO REFR|VCOMP_232=1100.00|salvarComp|"
    "incluirComp|XNOME_231=PEDAGIO|VCOMP_232=150.00|salvarComp|"
    "incluirinfQ|CUNID_274=01|TPMED_275=PESO BRUTO|QCARGA_276=279.6500|salvarinfQ|"
    "incluirObsCont|XCAMPO_89=PLACA|XTEXTO_90=FRG2B34|salvarObsCont|"
    "incluirObsCont|XCAMPO_89=PLACA|XTEXTO_90=FRI4A21|salvarObsCont|"
    "incluirObsCont|XCAMPO_89=MOTORISTA|XTEXTO_90=João Batista Arruda|salvarObsCont|"
    "emaildestinatario=compras@tresirmaos.example";

// The name that layouts 3.00 and 2.00 give every checked party in the test environment; layout
// 4.00 uses the sender's name there.
constexpr auto Homologacao = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

// The tests alter the rows of the sample's CT-e 211, number 101, through SQL, build its text again
// with Monta and look at single groups or fields with Grupos and Campo. Valida runs the checks
// without building. Builder and checks write to the same log, which nobody empties between calls,
// so a test that compares it after several runs has to clear it itself.
struct Tx2CTe : DatabaseTest {
    /// What the builder and the checks logged, a line each, red ones marked "!".
    QStringList log;
    // Marks red lines, so that a test can tell an error from a notice by text alone. An empty red
    // line is logged as a lone "!", which is how the expected lists of the failed checks begin.
    LogCTe registra = [this](const QString& texto, Color cor) { log << (cor == Color::Red ? "!" : "") + texto; };

    // Builds the text from the current state of the database and, on each call, checks that the
    // record received the access key stored for that CT-e. The record is a new one every time, so
    // nothing carries over between two builds.
    QStringList Monta(int id_cte = 211)
    {
        TCTe cte{.id_cte = id_cte};
        montarTx2CTe(cte, registra);
        EXPECT_EQ(cte.chave_acesso,
                  Scalar("SELECT CHAVE_ACESSO FROM TALVO_FIS.CTE WHERE ID_CTE = :ID", {{"ID", id_cte}}).AsString());
        return cte.CTe;
    }

    // Changes the layout in the parameters of company 2, the issuer. It holds for the builds that
    // follow until the next call; a test that never calls it works with layout 4.00.
    void Versao(const QString& versao)
    {
        Sql("UPDATE TALVO_NFE.PARAMETROS SET VERSAO_CTE_MODAL = :V WHERE CODIGO_EMPRESA = 2", {{"V", versao}});
    }

    // Fills the hand-written text with what varies by database: the key, the moment of issue, the
    // note's key and the check digit, which is the last character of the key.
    QStringList Esperado()
    {
        const QString chave = Chave(211);
        // The four values go in through a single arg() call, which replaces all the markers in one
        // pass, so a "%" inside a value would not be taken for a marker. The split comes last,
        // hence no value may contain "|".
        return QString(CTe101)
            .arg(
                chave, Emissao(211),
                Scalar("SELECT NFE_CHAVE_ACESSO FROM TALVO_FIS.CTE_DOCUMENTO WHERE ID_CTE_DOCUMENTO = 2111").AsString(),
                chave.right(1))
            .split('|');
    }

    /// The access key that the sample gave the CT-e.
    QString Chave(int id_cte)
    {
        return Scalar("SELECT CHAVE_ACESSO FROM TALVO_FIS.CTE WHERE ID_CTE = :ID", {{"ID", id_cte}}).AsString();
    }

    /// The CT-e's moment of issue, which the sample stored on this machine's clock, as the clocks of its issuer's
    /// state, Mato Grosso do Sul, read it: "YYYY-MM-DDTHH:MI:SS".
    QString Emissao(int id_cte)
    {
        // Returns the time without its zone: the template adds "-04:00" itself after "%2", and
        // layout 2.00 writes no zone.
        return TKitGovUtils::DataHoraNoFusoSemZona(
            Scalar("SELECT DATA_EMISSAO FROM TALVO_FIS.CTE WHERE ID_CTE = :ID", {{"ID", id_cte}}).AsDateTime(),
            "-04:00");
    }

    // The number goes along as text because the messages quote it, as in "CTe 101"; the id is what
    // selects the row.
    bool Valida(int id_cte = 211)
    {
        return validarTagsCTe(
            Scalar("SELECT NUMERO_DOCUMENTO FROM TALVO_FIS.CTE WHERE ID_CTE = :ID", {{"ID", id_cte}}).AsString(),
            id_cte, registra);
    }
};

/// The lines between the first "incluir<grupo>" and its "salvar<grupo>" onwards, each group's lines joined by "|".
QStringList Grupos(const QStringList& linhas, const QString& grupo)
{
    QStringList grupos;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        // The whole line must match, so a search for "Comp" does not also pick up
        // "incluircompComp".
        if (linhas[i] != "incluir" + grupo)
            continue;
        const qsizetype fim = linhas.indexOf("salvar" + grupo, i);
        grupos << linhas.mid(i + 1, fim - i - 1).join('|');
    }
    return grupos;
}

// The value of the first line with that name. The "=" belongs to the comparison, so that "UF_34"
// would not match "UF_342=SP". A missing line gives "(none)", which keeps it apart from a line
// that is present with an empty value.
QString Campo(const QStringList& linhas, const QString& nome)
{
    for (const QString& linha : linhas)
        if (linha.startsWith(nome + "="))
            return linha.mid(nome.size() + 1);
    return "(none)";
}

} // namespace

TEST_F(Tx2CTe, TheSampleCTeOfLayout400IsWrittenLineByLineAndStored)
{
    // Compares whole lists, so a line too many, a missing one or a changed order fails as well as
    // a wrong value.
    EXPECT_EQ(Monta(), Esperado());
    // The stored text ends every line with a carriage return and line feed, the last one included,
    // hence the extra one after the join.
    EXPECT_EQ(Scalar("SELECT ARQUIVO_TX2 FROM TALVO_FIS.CTE WHERE ID_CTE = 211").AsString(),
              Esperado().join("\r\n") + "\r\n");
    // A complete CT-e must raise neither errors nor notices; if it does, they are printed with the
    // failure.
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

TEST_F(Tx2CTe, InTheTestEnvironmentLayout400NamesEveryPartyByTheSenderAndEarlierLayoutsByTheHomologationText)
{
    // A shipper and a receiver of their own, and a sender who is not the issuer.
    Sql("UPDATE TALVO_FIS.CTE SET REMETENTE_ID_ENTIDADE = 5101, EXPEDIDOR_ID_ENTIDADE = 5002, "
        "RECEBEDOR_ID_ENTIDADE = 5104 WHERE ID_CTE = 211");
    // Read from the register instead of being written out, so the test follows the sample's own
    // name for entity 5101.
    const QString remetente = Scalar("SELECT NOME FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = 5101").AsString();
    for (const auto& [versao, nome] :
         {std::pair{"4.00", remetente}, {"3.00", QString(Homologacao)}, {"2.00", QString(Homologacao)}}) {
        Versao(versao);
        const QStringList linhas = Monta();
        // XNOME_168 and XNOME_185 do not occur in the sample's text; they appear here because the
        // update above gives the CT-e a shipper and a receiver.
        for (const char* campo : {"XNOME_97", "XNOME_115", "XNOME_168", "XNOME_185", "XNOME_202"})
            EXPECT_EQ(Campo(linhas, campo), nome) << versao << " " << campo;
    }
    // In production each party has its own name.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 2");
    // The loop ended on 2.00, so this build in production uses that layout.
    const QStringList producao = Monta();
    EXPECT_EQ(Campo(producao, "XNOME_115"), remetente);
    EXPECT_EQ(Campo(producao, "XNOME_202"), "Casa de Carnes Três Irmãos Ltda");
}

TEST_F(Tx2CTe, EarlierLayoutsNameTheTestEnvironmentAndLayout200DescribesVehiclesAndDrivers)
{
    Versao("3.00");
    const QStringList tres = Monta();
    EXPECT_EQ(Campo(tres, "VERSAO_2"), "3.00");
    for (const char* nome : {"XNOME_97", "XNOME_115", "XNOME_202"})
        EXPECT_EQ(Campo(tres, nome), Homologacao) << nome;
    // The sample of layout 4.00 carries CRT_1573=3; layout 3.00 has no such line at all.
    EXPECT_EQ(Campo(tres, "CRT_1573"), "(none)");
    // Two plates and one driver, written as remarks in layout 3.00 just as in 4.00.
    EXPECT_EQ(Grupos(tres, "ObsCont").size(), 3);

    Versao("2.00");
    const QStringList dois = Monta();
    EXPECT_EQ(Campo(dois, "VERSAO_2"), "2.00");
    EXPECT_EQ(Campo(dois, "DHEMI_13"), Emissao(211)) << "layout 2.00 names no zone";
    EXPECT_EQ(Campo(dois, "INDIETOMA_1406"), "(none)");
    // Layout 2.00 has groups for vehicles and drivers, checked below, and so repeats none of them
    // as remarks.
    EXPECT_EQ(Grupos(dois, "ObsCont"), QStringList());
    EXPECT_EQ(Grupos(dois, "veic"),
              (QStringList{"CINT_332=72|RENAVAM_333=05566778899|PLACA_334=FRG2B34|TARA_335=7400|CAPKG_336=27000|"
                           "CAPM3_337=90|TPPROP_338=P|TPVEIC_339=1|TPROD_340=00|TPCAR_341=02|UF_342=SP",
                           "CINT_332=71|RENAVAM_333=01122334455|PLACA_334=FRI4A21|TARA_335=8900|CAPKG_336=27000|"
                           "CAPM3_337=0|TPPROP_338=P|TPVEIC_339=0|TPROD_340=03|TPCAR_341=02|UF_342=SP"}))
        << "by tpVeic descending: the trailer first";
    EXPECT_EQ(Grupos(dois, "moto"), QStringList{"XNOME_354=João Batista Arruda|CPF_355=08527394197"});
}

TEST_F(Tx2CTe, AVehicleOfAnotherOwnerCarriesItsOwnerAndAFifthVehicleIsNeverWritten)
{
    Versao("2.00");
    // With the two vehicles of the sample this makes five, one above the four that are written.
    // The ids run from 2113 to 2115 and the plates from AGR1C11 to AGR3C11.
    for (int i = 1; i <= 3; ++i)
        Sql("INSERT INTO TALVO_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA, TIPO_PROPRIEDADE_VEICULO, TIPO_RODADO, "
            "UF, PROPRIETARIO_TIPO, PROPRIETARIO_CPF_CNPJ, PROPRIETARIO_RNTRC, PROPRIETARIO_NOME, PROPRIETARIO_IE, "
            "PROPRIETARIO_UF) VALUES (:ID, 211, :PLACA, 'T', '03', 'MS', 'F', '067.394.128-04', '4412', "
            "'Valdir Gomes Pacheco', 'isento', 'SP')",
            {{"ID", 2112 + i}, {"PLACA", QString("AGR%1C11").arg(i)}});
    const QStringList veiculos = Grupos(Monta(), "veic");
    // Traction first: of the five, the trailer is the one left out.
    ASSERT_EQ(veiculos.size(), 4);
    EXPECT_FALSE(veiculos.join("\n").contains("FRG2B34"));
    // Shows how the stored values are rewritten: the CPF loses its punctuation, the RNTRC 4412 is
    // padded to 00004412 and "isento" becomes ISENTO. Weights and volume that were not given are
    // written as 0, and the missing body type as 00.
    EXPECT_EQ(
        veiculos[1],
        "PLACA_334=AGR1C11|TARA_335=0|CAPKG_336=0|CAPM3_337=0|TPPROP_338=T|TPVEIC_339=0|"
        "TPROD_340=03|TPCAR_341=00|UF_342=MS|CPF_344=06739412804|RNTRC_346=00004412|XNOME_347=Valdir Gomes Pacheco|IE_348=ISENTO|UF_349=SP|"
        "TPPROP_350=2");
}

TEST_F(Tx2CTe, ATractionUnitIsNeverLeftOutForATrailerAndEachConsoleWritesItsOwnOrder)
{
    // Together with FRG2B34 these make four trailers beside the one traction unit, again five
    // vehicles for four places.
    for (int i = 1; i <= 3; ++i)
        Sql("INSERT INTO TALVO_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA, TIPO_PROPRIEDADE_VEICULO, TIPO_RODADO, "
            "UF) VALUES (:ID, 211, :PLACA, 'P', '00', 'SP')",
            {{"ID", 2112 + i}, {"PLACA", QString("REB%1A11").arg(i)}});
    // Builds with the order asked for and returns the plates alone. The layout is still 4.00, so
    // the plates stand in the remarks, where the driver's remark must be passed over.
    const auto placas = [&](OrdemVeiculos ordem) {
        TCTe cte{.id_cte = 211};
        montarTx2CTe(cte, registra, ordem);
        QStringList lista;
        for (const QString& grupo : Grupos(cte.CTe, "ObsCont"))
            if (grupo.startsWith("XCAMPO_89=PLACA|"))
                lista << grupo.section('=', -1);
        // Taking the text after the last "=" turns "XCAMPO_89=PLACA|XTEXTO_90=FRG2B34" into
        // "FRG2B34" before it gets here.
        return lista;
    };
    // The traction unit FRI4A21 and four trailers: the last trailer is the one left out.
    EXPECT_EQ(placas(OrdemVeiculos::ReboquesPrimeiro), (QStringList{"FRG2B34", "REB1A11", "REB2A11", "FRI4A21"}));
    // Both orders hold the same four vehicles, so the choice of the one to leave out does not
    // depend on the order of writing. Cutting a list with trailers first after its fourth place
    // would have lost FRI4A21.
    EXPECT_EQ(placas(OrdemVeiculos::TracaoPrimeiro), (QStringList{"FRI4A21", "FRG2B34", "REB1A11", "REB2A11"}));
}

TEST_F(Tx2CTe, ThePreviousDocumentsIssuerIsTheNamedPartyWholeOrElseTheEntityOfTheKeysTaxNumber)
{
    const auto entidade = [&](const QString& coluna) {
        return Scalar("SELECT " + coluna + " FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = 5101").AsString();
    };
    const QString cnpj = entidade("TALVO.SO_NUMERO(CPF_CNPJ)");
    // Puts the tax number of entity 5101 after the first six digits, where an access key holds its
    // issuer's. With a 14-digit CNPJ that makes 6 + 14 + 23 + 1 = 44 digits.
    const QString chave = "352412" + cnpj + "57001000000555100000555" + "0";
    Sql("INSERT INTO TALVO_FIS.CTE_DOCANTERIOR (ID_CTE_DOCANTERIOR, ID_CTE, CHAVE_ACESSO) VALUES (1, 211, :K)",
        {{"K", chave}});
    // The nested group comes out of Grupos with its opening and closing lines, so it is part of
    // the expected text of each issuer.
    const QString documento = "|incluiridDocAntEle|CHCTE_1410=" + chave + "|salvaridDocAntEle";

    // Nobody named: the entity whose tax number the key holds.
    EXPECT_EQ(Grupos(Monta(), "emiDocAnt"),
              QStringList{"CNPJ_284=" + cnpj + "|IE_286=" + entidade("RG_INSCRICAO") + "|UF_287=" + entidade("UF") +
                          "|XNOME_288=" + entidade("NOME") + documento});
    // The sender named, without a state registration: it lends none from that entity.
    Sql("UPDATE TALVO_FIS.CTE SET EMISSOR_DOC_ANTERIOR_PAPEL = 0 WHERE ID_CTE = 211");
    Sql("UPDATE TALVO_VEN.ENTIDADE SET RG_INSCRICAO = NULL WHERE ID_ENTIDADE = 5002");
    // The IE_286 line is left out altogether, not written empty. Taking it from entity 5101, which
    // the key still points to, would join one party's registration to another's tax number.
    EXPECT_EQ(Grupos(Monta(), "emiDocAnt"),
              QStringList{"CNPJ_284=48217365000280|UF_287=MS|XNOME_288=Frigorífico Vale do Jatobá Ltda - Filial MS" +
                          documento});
}

TEST_F(Tx2CTe, ATakerWithoutAnInvoicingAddressIsToldInRedAndTheLineStaysEmpty)
{
    // 5104 is the recipient and, in the sample, also the taker whose address closes the text.
    Sql("DELETE FROM TALVO_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 5104");
    // The build has to run before the log is compared, since it is what writes the three lines.
    // The missing address does not stop it: the text is still complete up to its last line.
    EXPECT_EQ(Monta().last(), "emaildestinatario=");
    EXPECT_EQ(log, (QStringList{"!Email não enviado ao Destinatario",
                                "!Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"",
                                "!Destinatario: 5104 - Casa de Carnes Três Irmãos Ltda"}));
}

TEST_F(Tx2CTe, AComplementOfLayout400NamesTheComplementedCTeOnceMoreWithoutComponents)
{
    // The complemented key in the CT-e's own row ends in 991, the one in the complement's row
    // below ends in 985, so the expected groups show which source each line came from.
    Sql("UPDATE TALVO_FIS.CTE SET TIPO_CTE = 1, CHAVE_ACESSO_COMPLEMENTO = '50261248217365000280570010000000991100000991' "
        "WHERE ID_CTE = 211");
    Sql("INSERT INTO TALVO_FIS.CTE_COMPLEMENTO (ID_CTE_COMPLEMENTO, ID_CTE, CHAVE_ACESSO_COMPLEMENTO) "
        "VALUES (7, 211, '50261248217365000280570010000000981100000985')");
    Sql("INSERT INTO TALVO_FIS.CTE_COMPLEMENTO_COMPONENTE (ID_CTE_COMPLEMENTO_COMPONENTE, ID_CTE_COMPLEMENTO, "
        "ID_CTE_COMPONENTE_TRANSPORTE, VALOR) VALUES (1, 7, 1, 80)");
    const QStringList linhas = Monta();
    // Two groups of the same name: the complement's row gives CHAVE_467, and the CT-e's own column
    // gives CHCTE_1414 in a group without components.
    EXPECT_EQ(Grupos(linhas, "infCTeComp"), (QStringList{"CHAVE_467=50261248217365000280570010000000981100000985",
                                                         "CHCTE_1414=50261248217365000280570010000000991100000991"}));
    // The name is written in full here, while the sample's XNOME_231 ends after 15 characters, at
    // "FRETE PESO REFR". The 80 stored becomes 80.00.
    EXPECT_EQ(Grupos(linhas, "compComp"), QStringList{"XNOME_471=FRETE PESO REFRIGERADO|VCOMP_472=80.00"});
    // A complement carries no documents, components, cargo, vehicles nor drivers of its own.
    for (const char* grupo : {"InfNFe", "Comp", "infQ", "ObsCont"})
        EXPECT_EQ(Grupos(linhas, grupo), QStringList()) << grupo;
}

TEST_F(Tx2CTe, OnlyLayoutsBefore400HeadTheBatch)
{
    TStringList linhas;
    // Under layout 4.00 nothing is added to the list, yet a batch number is returned.
    const double primeiro = montarCabecalhoLoteCTe(linhas, 2);
    EXPECT_TRUE(linhas.isEmpty());
    Versao("3.00");
    const double segundo = montarCabecalhoLoteCTe(linhas, 2);
    // The first call used up a number although it wrote no heading, so the second gets the next
    // one.
    EXPECT_EQ(segundo, primeiro + 1);
    EXPECT_EQ(QStringList(linhas),
              (QStringList{"incluirenviCTe", "idLote=" + QString::number(segundo), "versao=3.00", "salvarenviCTe"}));
}

TEST_F(Tx2CTe, TheChecksNameTheFieldsThatStopACTe)
{
    // The later layouts name a vehicle by its plate alone, so that only layout 2.00 has capacities and states to check.
    Versao("2.00");
    // A change to the sample, the verdict expected and the log expected. The capacity 1250000 has
    // seven characters against a limit of six. A state of two blanks counts as wrong, and a
    // reduction of 0 under CST 20 counts as not filled in. With the simplified regime the missing
    // tax base is not reported.
    struct Caso {
        const char* mudanca;
        bool valido;
        QStringList linhas;
    } casos[] = {
        {"UPDATE TALVO_FIS.CTE_VEICULO SET CAPACIDADE_KG = 1250000 WHERE ID_CTE_VEICULO = 2111",
         false,
         {"!", "!ERRO TAG CTe 101.O campo Capacidade (KG) do Veículo FRI4A21 ultrapassou 6 caracteres."}},
        {"UPDATE TALVO_FIS.CTE_VEICULO SET UF = 'XX', PROPRIETARIO_UF = 'ZZ', TIPO_PROPRIEDADE_VEICULO = 'T' "
         "WHERE ID_CTE_VEICULO = 2112",
         false,
         {"!", "!ERRO TAG CTe 101.O campo UF Placa do Veículo FRG2B34 está incorreto.",
          "!ERRO TAG CTe 101.O campo UF do Proprietário do Veículo FRG2B34 está incorreto."}},
        {"UPDATE TALVO_FIS.CTE_VEICULO SET UF = '  ' WHERE ID_CTE_VEICULO = 2112",
         false,
         {"!", "!ERRO TAG CTe 101.O campo UF Placa do Veículo FRG2B34 está incorreto."}},
        {"UPDATE TALVO_FIS.CTE SET ICMS_CST = '20', ICMS_ALIQUOTA_REDUCAO = 0, ICMS_VALOR = NULL WHERE ID_CTE = 211",
         false,
         {"!", "!ERRO TAG CTe 101.O campo Alíquota Redução ICMS deverá ser preenchido.",
          "!ERRO TAG CTe 101.O campo Valor Imposto ICMS deverá ser preenchido."}},
        {"UPDATE TALVO_FIS.CTE SET ICMS_CST = '60', ICMS_BASE_CALCULO = NULL WHERE ID_CTE = 211",
         false,
         {"!", "!ERRO TAG CTe 101.O campo Base de Cálculo ICMS deverá ser preenchido."}},
        {"UPDATE TALVO_FIS.CTE SET ICMS_SIMPLES_NACIONAL = 1, ICMS_BASE_CALCULO = NULL WHERE ID_CTE = 211", true, {}},
        // Without vehicles the CT-e is told so, and may still go.
        {"DELETE FROM TALVO_FIS.CTE_VEICULO WHERE ID_CTE = 211",
         true,
         {"ERRO CTE: 101. É necessário informar um veículo."}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mudanca);
        Sql(caso.mudanca);
        // Empties what the previous case logged, since the comparison covers the whole log.
        log.clear();
        EXPECT_EQ(Valida(), caso.valido);
        EXPECT_EQ(log, caso.linhas);
        // Back to the sample's CT-e, each case on its own.
        Sql("UPDATE TALVO_FIS.CTE SET ICMS_CST = '00', ICMS_BASE_CALCULO = 1250, ICMS_VALOR = 150, "
            "ICMS_ALIQUOTA_REDUCAO = NULL, ICMS_SIMPLES_NACIONAL = 0 WHERE ID_CTE = 211");
        // Puts both vehicles back to the values they share in the sample. An update cannot bring
        // back deleted rows, so the case that deletes the vehicles has to stay the last in the
        // list.
        Sql("UPDATE TALVO_FIS.CTE_VEICULO SET CAPACIDADE_KG = 27000, UF = 'SP', PROPRIETARIO_UF = NULL, "
            "TIPO_PROPRIEDADE_VEICULO = 'P' WHERE ID_CTE = 211");
    }
}

TEST_F(Tx2CTe, ASimplifiedRegimeCTeWritesOnlyItsFlag)
{
    Sql("UPDATE TALVO_FIS.CTE SET ICMS_SIMPLES_NACIONAL = 1 WHERE ID_CTE = 211");
    const QStringList linhas = Monta();
    // The flag takes the place of the tax group, whose CST_609 disappears, and the regime code in
    // CRT_1573 changes from the sample's 3 to 1.
    EXPECT_EQ(Campo(linhas, "INDSN_635"), "1");
    EXPECT_EQ(Campo(linhas, "CST_609"), "(none)");
    EXPECT_EQ(Campo(linhas, "CRT_1573"), "1");
}

// The text the console writes is what the CT-e engine converts: the XML, signed, is what the authority's schema
// describes, and its signature holds.
TEST_F(Tx2CTe, TheEngineTurnsTheTextIntoACTeThatTheSchemaAccepts)
{
    REQUIRE_SHARED("fiscal/schemas/cte");
    TrustPeers();
    CteLocal sefaz{SharedPath("fiscal/schemas/cte")};
    cte::TKitCTe kit;
    kit.AtualizarArquivoServidores = false;
    kit.LoadConfig(sefaz.Instalar(TestPath("cte"), "48217365000280", "MS", "s3nha"));
    // The same issuer and state as in the text itself, CNPJ_95 and UF_107.
    kit.CNPJ = "48217365000280";
    kit.SetUF("MS");

    // The converter is given the name of the format as a first line of its own, which the stored
    // text does not contain.
    QString xml = kit.GerarXMLporTX2("Formato=tx2\r\n" + textoParaConversor(Monta()));
    EXPECT_TRUE(xml.contains("<infCte Id=\"CTe" + Chave(211) + "\" versao=\"4.00\">")) << xml.toStdString();
    const QString arquivo = TestPath("cte") + "/cte101.xml";
    // Signed before it is written, so that the schema and the signature are judged on the same
    // file. UTF-8 keeps the accents of the names.
    WriteTextFile(arquivo, kit.AssinarCT(xml), Encoding::Utf8);
    EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/cte/cte_v4.00.xsd")));
    EXPECT_TRUE(SignatureAccepts(arquivo, "infCte"));
}

TEST_F(Tx2CTe, TheRecipientsSuframaRegistrationComesFromItsCustomerInEveryLayout)
{
    // The blanks around the number are there on purpose: the text must carry it trimmed.
    Sql("UPDATE TALVO_FIN.CLIENTE SET SUFRAMA = ' 210012345 ' WHERE ID_ENTIDADE = 5104");
    for (const char* versao : {"4.00", "3.00", "2.00"}) {
        Versao(versao);
        const QStringList linhas = Monta();
        EXPECT_EQ(Campo(linhas, "ISUF_204"), "210012345") << versao;
        // The registration has to come directly after the recipient's telephone. If both lines
        // were missing, indexOf would give -1 on each side and the comparison of -1 with 0 would
        // still fail.
        EXPECT_EQ(linhas.indexOf("ISUF_204=210012345"), linhas.indexOf("FONE_203=1839005104") + 1) << versao;
    }
}
