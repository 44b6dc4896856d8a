// The moments that the documents name, sent from a machine on UTC whose clock stands at 23:30 of a month's last day:
// each names that instant in its own zone, its key bears the month of that, the authority answers after it, and
// refuses a document dated an hour ahead.
#include "fiscal/edoc/U_eDoc.h"

#include "componentes/cte/CTeUtils.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "fiscal/edoc/tests/Manifesto.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/edoc/ServidorEdocLocal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/MachineZone.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

namespace {

struct MomentoDaEmissao : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
    }

    void TearDown() override { Clock::Release(); }

    /// Stops the clock at that time of the UTC day: that of this month's last day, or `dias` after it.
    void Relogio(int hora, int minuto, int dias = 0)
    {
        dia = Today().EndOfMonth() + dias;
        Clock::Set(dia + EncodeTime(hora, minuto));
    }

    /// The day as a document writes it, `dias` after the clock's.
    QString Dia(int dias = 0) const { return FormatDateTime("yyyy-mm-dd", dia + dias); }
    QString AnoMes(int dias = 0) const { return FormatDateTime("yymm", dia + dias); }

    /// The instant that an XML date-time names, on this machine's clock.
    static TDateTime Instante(const QString& dataHora)
    {
        const auto momento = TKitGovUtils::MomentoLocal(dataHora);
        EXPECT_TRUE(momento.has_value()) << dataHora;
        return momento.value_or(TDateTime());
    }

    /// The load list's notes of company 1, invoiced now and sent from the local console to the authority here; the
    /// log of the send. `adiante` dates them that many hours after the clock.
    QString EnviaNFe(int adiante = 0)
    {
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        // Invoiced at that moment: the sample's invoicing dates an invoice by its day alone.
        for (const char* tabela : {"TALVO_MAT.NOTA_SAIDA", "TALVO_NFE.NOTA_FISCAL"})
            Sql(QString("UPDATE %1 SET DATA_EMISSAO = SYSDATE + :H / 24 WHERE ID_NOTA_FISCAL IN "
                        "(SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1)")
                    .arg(tabela),
                {{"H", adiante}});
        GravaClausulaIn(14, 1);
        auto& console = dynamic_cast<TF_eDoc_Nativo&>(criarGerenciadorEdoc(0, 1));
        console.kitNFe.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
        QString log;
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
            user.Click(tela.btnEnvia);
            log = tela.RichProgresso.Text();
            user.Close(tela);
        });
        console.gerenciarRomaneio();
        return log;
    }

    QString NFe(const QString& coluna)
    {
        return Scalar("SELECT " + coluna +
                      " FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL "
                      "AND N.SEQUENCIAL_ROMANEIO = 1 AND N.SEQUENCIAL_PEDIDO = 7")
            .AsString();
    }

    /// "Envia" on the tab that `aba` opens on the console of company 2, whose documents go through its document
    /// server; the log of the send.
    QString EnviaPeloServidor(void (IImplementsEdoc::*aba)())
    {
        IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
        QString log;
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnEnvia);
            log = tela.RichProgresso.Text();
            user.Close(tela);
        });
        (console.*aba)();
        return log;
    }

    /// CT-e 101 of the trip, of the branch in Mato Grosso do Sul, issued now or `adiante` hours later with a key of
    /// the month of its issue there, and sent through the branch's document server; the log of the send.
    QString EnviaCTe(int adiante = 0)
    {
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        const QString digitos = "50" + AnoMes() + "48217365000280570010000001011" + "10000101";
        Sql("UPDATE TALVO_FIS.CTE SET DATA_EMISSAO = SYSDATE + :H / 24, CHAVE_ACESSO = :CHAVE WHERE ID_CTE = 211",
            {{"H", adiante}, {"CHAVE", digitos + cte::TKitCTEUtils::DigVerificador(digitos, 9, false)}});
        DefineClausulaIn(14, {21});
        return EnviaPeloServidor(&IImplementsEdoc::gerenciarViagem);
    }

    QString CTe(const QString& coluna)
    {
        return Scalar("SELECT " + coluna + " FROM TALVO_FIS.CTE WHERE ID_CTE = 211").AsString();
    }

    /// Manifest 77 of company 2, issued now or `adiante` hours later with a key of the month of its issue in the
    /// session's zone, Brasília's, and sent through the document server; the log of the send.
    QString EnviaMDFe(int adiante = 0)
    {
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        const QString digitos = "35" + AnoMes() + "48217365000107" + "58" + "001" + "000000077" + "1" + "00000071";
        const QString chave = digitos + cte::TKitCTEUtils::DigVerificador(digitos, 9, false);
        manifesto::Insere(*this, 71, 77, chave);
        Sql("UPDATE TALVO_FIS.MDFE SET CODIGO_EMPRESA = 2, DATA_EMISSAO = SYSDATE + :H / 24, "
            "CHAVE_ACESSO_DIGITO = :DV WHERE ID_MDFE = 71",
            {{"H", adiante}, {"DV", chave.right(1)}});
        DefineClausulaIn(16, {71});
        return EnviaPeloServidor(&IImplementsEdoc::gerenciarMDFe);
    }

    QString MDFe(const QString& coluna)
    {
        return Scalar("SELECT " + coluna + " FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString();
    }

    /// A field of a TX2 text, "name=value" on its line.
    static QString Campo(const QString& texto, const QString& nome)
    {
        for (const QString& linha : texto.split("\r\n"))
            if (linha.section('=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0)
                return linha.section('=', 1);
        return {};
    }

    /// Whether the authorisation's moment as the prints show it, the authority's clock, comes no sooner than the
    /// issue that they show, the document's.
    static bool ProtocoloDepois(const QString& autorizacao, const QString& dhEmi)
    {
        return StrToDateTime(autorizacao) >= TryIsoToDateTime(dhEmi.left(19)).value_or(TDateTime(1e9));
    }

    /// The TX2 text that a document stored: its dhEmi (the field `campo`) is `dhEmi`, the key after `prefixo` in its
    /// id_3 bears that month, and the authorisation, "dd/mm/yyyy hh:nn:ss" as the prints show it, comes after it.
    static void ConfereTexto(const QString& tx2, const QString& campo, const QString& prefixo, const QString& dhEmi,
                             const QString& autorizacao)
    {
        EXPECT_EQ(Campo(tx2, campo), dhEmi);
        EXPECT_EQ(Campo(tx2, "id_3").mid(prefixo.size() + 2, 4), dhEmi.mid(2, 2) + dhEmi.mid(5, 2));
        EXPECT_TRUE(ProtocoloDepois(autorizacao, dhEmi)) << autorizacao;
    }

    MachineZone zona{"UTC"};
    TDateTime dia;
    ServicosEdocExemplo servicos;
};

} // namespace

TEST_F(MomentoDaEmissao, AnNFeNamesItsIssueInBrasiliaWithTheKeyOfThatMonthAndIsAuthorisedAfterIt)
{
    Relogio(23, 30);
    const QString log = EnviaNFe();
    ASSERT_EQ(NFe("F.SITUACAO"), "A") << log;
    const QString xml = NFe("F.ARQUIVO_NFE");
    const QString dhEmi = ExtrairValorTag("dhEmi", xml);
    EXPECT_EQ(dhEmi, Dia() + "T20:30:00-03:00");
    EXPECT_EQ(NFe("F.CHAVE_ACESSO").mid(2, 4), AnoMes());
    const QString dhRecbto = ExtrairValorTagFilho("infProt", "dhRecbto", xml);
    EXPECT_GE(Instante(dhRecbto), Instante(dhEmi)) << dhRecbto;
    EXPECT_TRUE(ProtocoloDepois(NFe("TO_CHAR(F.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), dhEmi));
}

TEST_F(MomentoDaEmissao, AnNFeInvoicedAfterMidnightUtcIsStillOfTheMonthBeforeInBrasilia)
{
    Relogio(1, 30, 1);
    const QString log = EnviaNFe();
    ASSERT_EQ(NFe("F.SITUACAO"), "A") << log;
    EXPECT_EQ(ExtrairValorTag("dhEmi", NFe("F.ARQUIVO_NFE")), Dia(-1) + "T22:30:00-03:00");
    EXPECT_EQ(NFe("F.CHAVE_ACESSO").mid(2, 4), AnoMes(-1));
}

TEST_F(MomentoDaEmissao, AnNFeDatedAnHourAheadIsRefusedByTheAuthority)
{
    Relogio(23, 30);
    const QString log = EnviaNFe(1);
    EXPECT_CONTAINS(log, "Código 703  Rejeição: Data-Hora de Emissão posterior ao horário de recebimento");
    EXPECT_NE(NFe("F.SITUACAO"), "A");
}

TEST_F(MomentoDaEmissao, ACTeOfTheBranchInMatoGrossoDoSulNamesItsIssueInItsStatesZoneAndIsAuthorisedAfterIt)
{
    Relogio(23, 30);
    const QString log = EnviaCTe();
    ASSERT_EQ(CTe("SITUACAO"), "A") << log;
    const QString dhEmi = Campo(CTe("ARQUIVO_TX2"), "dhEmi_13");
    ConfereTexto(CTe("ARQUIVO_TX2"), "dhEmi_13", "CTe", Dia() + "T19:30:00-04:00",
                 CTe("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"));
    const QString dhRecbto = ExtrairValorTagFilho("protCTe", "dhRecbto", CTe("ARQUIVO_CTE"));
    EXPECT_GE(Instante(dhRecbto), Instante(dhEmi)) << dhRecbto;
}

TEST_F(MomentoDaEmissao, ACTeDatedAnHourAheadIsRefusedByTheAuthority)
{
    Relogio(23, 30);
    EnviaCTe(1);
    const auto resposta = servicos.servidor->Conhecimentos().value(CTe("CHAVE_ACESSO"));
    EXPECT_EQ(resposta.cstat, "212");
    EXPECT_EQ(resposta.motivo, "Rejeição: Data de emissão CT-e posterior a data de recebimento");
    EXPECT_NE(CTe("SITUACAO"), "A");
}

TEST_F(MomentoDaEmissao, AnMDFeNamesItsIssueInTheSessionsZoneAndIsAuthorisedAfterIt)
{
    Relogio(23, 30);
    const QString log = EnviaMDFe();
    ASSERT_EQ(MDFe("SITUACAO_MDFE"), "A") << log;
    ConfereTexto(MDFe("ARQUIVO_TX2"), "dhEmi_14", "MDFe", Dia() + "T20:30:00-03:00",
                 MDFe("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"));
}

TEST_F(MomentoDaEmissao, AnMDFeDatedAnHourAheadIsRefusedByTheAuthority)
{
    Relogio(23, 30);
    const QString log = EnviaMDFe(1);
    EXPECT_CONTAINS(log, "212");
    EXPECT_CONTAINS(log, "Rejeição: Data de emissão do MDF-e posterior a data de recebimento");
    EXPECT_NE(MDFe("SITUACAO_MDFE"), "A");
}
