// The endorsement of a CT-e's cargo after its authorisation and its withdrawal after its cancellation, against a
// recording stand-in of the insurer's service.
#include "fiscal/edoc/AverbacaoCTe.h"

#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/tests/Manifesto.h"
#include "fiscal/edoc/tests/Seguradora.h"
#include "testing/Generators.h"
#include "testing/Screen.h"

#include <rapidcheck/gtest.h>

namespace {

using seguradora::Averbado;

const QString AutorizadoXml = "<cteProc><CTe><infCte Id=\"CTe35\"/></CTe></cteProc>";
const QString CanceladoXml = "<procEventoCTe><evento>cancelamento</evento></procEventoCTe>";

// CT-e 31 of company 1, insured by its issuer with insurer 5, is carried by manifest 71, which the same insurer
// covers; the insurer's service is a peer that records what it is sent.
struct Averbacao : ScreenTest {
    seguradora::Seguradora seguradora{*this};
    QStringList& respostas = seguradora.respostas;
    QStringList& enviados = seguradora.enviados;

    Averbacao()
    {
        manifesto::Insere(*this);
        Sql("UPDATE TALVO_FIS.MDFE_DOCUMENTO SET ID_CTE = 31 WHERE ID_MDFE_DOCUMENTO = 712");
        Sql("DELETE FROM TALVO_FIS.MDFE_SEGURO_AVERBACAO");
        Sql("INSERT INTO TALVO_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO, TIPO_CTE, ARQUIVO_CTE, "
            "XML_CANCELAMENTO, DATA_EMISSAO) VALUES (31, 1, 901, 'A', 0, :A, :C, SYSDATE)",
            {{"A", AutorizadoXml}, {"C", CanceladoXml}});
        seguradora::Seguradora::Segura(*this, {31});
    }

    /// The run on CT-e 31 as the console's send and cancellation call it; what the console logs.
    QString Averba()
    {
        ScopedForm<TF_eDoc> console(F_eDoc.Create());
        DefineClausulaIn(1, {31});
        console->Q_CTeSelecionado.Reopen();
        bool reselecionado = false;
        executarAverbacaoSeguro(*console, console->Q_CTeSelecionado, {}, [&] { reselecionado = true; });
        EXPECT_TRUE(reselecionado);
        return console->RichProgresso.Text();
    }

    QStringList Seguro()
    {
        return SqlRows("SELECT SITUACAO_AVERBACAO || ' ' || NUMERO_AVERBACAO || ' ' || NVL2(XML_RETORNO_AVERBACAO, "
                       "'x', '-') || NVL2(XML_RETORNO_CANCELAMENTO, 'x', '-') FROM TALVO_FIS.CTE_SEGURO");
    }

    QStringList AverbacoesMDFe()
    {
        return SqlRows("SELECT NUMERO_AVERBACAO FROM TALVO_FIS.MDFE_SEGURO_AVERBACAO ORDER BY 1");
    }
};

TEST_F(Averbacao, AnAuthorisedCTeIsEndorsedAndOnceCancelledWithdrawnWithItsManifestsNumber)
{
    const TDateTime momento = NowAt(-3 * 60);
    respostas << Averbado("0600109281", "901", momento);
    EXPECT_CONTAINS(Averba(), "Averbação Seguro. CTe 901 Averbado com Sucesso! Protocolo Averbação: 0600109281");
    EXPECT_EQ(enviados, QStringList{AutorizadoXml});
    EXPECT_EQ(Seguro(), QStringList{"A 0600109281 x-"});
    // The insurer's own date and time are kept.
    EXPECT_EQ(SqlRows("SELECT TO_CHAR(DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI') || ' ' || USUARIO_AVERBACAO || ' ' || "
                      "ORIGEM_AVERBACAO FROM TALVO_FIS.CTE_SEGURO"),
              QStringList{FormatDateTime("dd/mm/yyyy hh:nn", momento) + " ADMIN A"});
    EXPECT_EQ(AverbacoesMDFe(), QStringList{"0600109281"});

    Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'C'");
    respostas << Averbado("0600109281");
    EXPECT_CONTAINS(Averba(), "CTe 901 Cancelamento Averbação com Sucesso! Protocolo Averbação: 0600109281");
    EXPECT_EQ(enviados.value(1), CanceladoXml);
    EXPECT_EQ(Seguro(), QStringList{"C 0600109281 xx"});
    EXPECT_TRUE(AverbacoesMDFe().isEmpty());
}

TEST_F(Averbacao, ARefusalIsKeptPendingAndRetriedWhileTheInsurerAsks)
{
    respostas << "<Resposta><ERRO><NUMDOC>901</NUMDOC><ERRODETALHE><CODIGO>002</CODIGO><DESCCOMPLETA>Apólice "
                 "vencida</DESCCOMPLETA></ERRODETALHE></ERRO></Resposta>";
    EXPECT_CONTAINS(Averba(), "Averbação Seguro. CTe 901. Erro: 002 | Apólice vencida");
    EXPECT_EQ(Seguro(), QStringList{"P  --"});

    // A withdrawal refused after the endorsement: retried by the next run while within the insurer's days.
    Sql("UPDATE TALVO_FIS.CTE_SEGURO SET XML_RETORNO_AVERBACAO = 'averbado', NUMERO_AVERBACAO = '77'");
    Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'C'");
    Sql("UPDATE TALVO_FIS.SEGURADORA SET BO_ENVIAR_AVERBACAO_PENDENTE = 1, NUMERO_DIA_ENVIO = 5");
    respostas << "<Resposta><ERRO><NUMDOC>901</NUMDOC><ERRODETALHE><CODIGO>003</CODIGO><DESCCOMPLETA>Serviço "
                 "indisponível</DESCCOMPLETA></ERRODETALHE></ERRO></Resposta>"
              << Averbado("0600109282");
    const QString log = Averba();
    EXPECT_CONTAINS(log, "Averbação Seguro. CTe 901. Erro: 003 | Serviço indisponível");
    EXPECT_CONTAINS(log, "Cancelamento Averbação com Sucesso! Protocolo Averbação: 0600109282");
    EXPECT_EQ(enviados.size(), 3);
    EXPECT_EQ(Seguro(), QStringList{"C 0600109282 xx"});
}

TEST_F(Averbacao, APendingWithdrawalIsRetriedOnlyWithinTheInsurersDays)
{
    // CT-e 31 was cancelled after its endorsement and its withdrawal was refused; it was issued today.
    Sql("UPDATE TALVO_FIS.CTE_SEGURO SET XML_RETORNO_AVERBACAO = 'averbado', NUMERO_AVERBACAO = '77', "
        "SITUACAO_AVERBACAO = 'P'");
    Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'C'");
    const QString recusa = "<Resposta><ERRO><NUMDOC>901</NUMDOC><ERRODETALHE><CODIGO>003</CODIGO><DESCCOMPLETA>"
                           "Serviço indisponível</DESCCOMPLETA></ERRODETALHE></ERRO></Resposta>";
    // The run withdraws the selection's CT-e, then the pending one once more when the insurer's days allow.
    for (const auto& [dias, envios] : {std::pair{"NULL", 1}, std::pair{"0", 2}}) {
        Sql(QString("UPDATE TALVO_FIS.SEGURADORA SET BO_ENVIAR_AVERBACAO_PENDENTE = 1, NUMERO_DIA_ENVIO = %1")
                .arg(dias));
        enviados.clear();
        respostas << recusa << recusa;
        Averba();
        EXPECT_EQ(enviados.size(), envios) << dias;
        respostas.clear();
    }
}

TEST_F(Averbacao, ADocumentAlreadyEndorsedIsStoredUnderTheProtocolThatTheInsurerGives)
{
    const TDateTime momento = NowAt(-3 * 60);
    respostas << "<Resposta><ERRO><NUMDOC>901</NUMDOC><ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Documento já "
                 "averbado</DESCCOMPLETA>" +
                     seguradora::Protocolo("0600109277", momento) + "</ERRODETALHE></ERRO></Resposta>";
    EXPECT_CONTAINS(Averba(), "Averbação Seguro. CTe 901 Averbado com Sucesso! Protocolo Averbação: 0600109277");
    EXPECT_EQ(Seguro(), QStringList{"A 0600109277 x-"});
    EXPECT_EQ(SqlRows("SELECT TO_CHAR(DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI') FROM TALVO_FIS.CTE_SEGURO"),
              QStringList{FormatDateTime("dd/mm/yyyy hh:nn", momento)});
    EXPECT_EQ(AverbacoesMDFe(), QStringList{"0600109277"});
}

// The insurer's endorsement is the CT-e's proof of cover: a protocol that is empty or shows nothing (blanks of any
// kind, invisible characters), in an endorsement, a test or a "001", endorses nothing, and the run says so.
TEST_F(Averbacao, AProtocolThatShowsNothingEndorsesNothing)
{
    const auto resposta = [](int desfecho, const QString& protocolo) {
        QString referencias;
        for (const char32_t letra : protocolo.toUcs4())
            referencias += QString("&#x%1;").arg(static_cast<uint>(letra), 0, 16);
        const QString numero = seguradora::Protocolo(referencias);
        switch (desfecho) {
        case 0:
            return "<Resposta><AVERBADO><NUMDOC>901</NUMDOC>" + numero + "</AVERBADO></Resposta>";
        case 1:
            return "<Resposta><TESTE><NUMDOC>901</NUMDOC>" + numero + "</TESTE></Resposta>";
        default:
            return "<Resposta><ERRO><NUMDOC>901</NUMDOC><ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Documento já "
                   "averbado</DESCCOMPLETA>" +
                   numero + "</ERRODETALHE></ERRO></Resposta>";
        }
    };
    const auto nadaAverbado = [&](int desfecho, const QString& protocolo) {
        respostas = {resposta(desfecho, protocolo)};
        const QString log = Averba();
        return !log.contains("com Sucesso") && Seguro() == QStringList{"P  --"} && AverbacoesMDFe().isEmpty();
    };
    for (const int desfecho : {0, 1, 2})
        for (const char16_t* protocolo : {u"", u"\u00A0", u"\u200B", u"\u3000", u"\u2028", u"\u0085", u" \t "})
            EXPECT_TRUE(nadaAverbado(desfecho, QString::fromUtf16(protocolo)))
                << desfecho << " " << QString::fromUtf16(protocolo).toUcs4().value(0);
    respostas = {resposta(0, "")};
    EXPECT_CONTAINS(Averba(), "Resposta da averbação sem o número do protocolo (AVERBADO/PROTOCOLO/PROTOCOLONUMERO)");

    const std::u32string blancos = U" \t\u00A0\u1680\u2003\u200B\u2028\u2029\u2060\u3000\u3164\uFEFF\u0085";
    EXPECT_TRUE(rc::check("no blank protocol endorses", [&] {
        const int desfecho = *rc::gen::inRange(0, 3);
        const QString protocolo = *generated::TextOf(blancos);
        RC_ASSERT(nadaAverbado(desfecho, protocolo));
    }));

    // A protocol with blanks around it is stored without them.
    respostas = {resposta(0, QString::fromUtf16(u"\u00A00600109281\u200B"))};
    EXPECT_CONTAINS(Averba(), "Averbado com Sucesso! Protocolo Averbação: 0600109281");
    EXPECT_EQ(Seguro(), QStringList{"A 0600109281 x-"});
}

// An endorsement proves the cover of the CT-e that it names, under a protocol that shows, given between the CT-e's
// issue and now: any other reply endorses nothing, says why, and the next run asks again.
TEST_F(Averbacao, AReplyForAnotherCTeOrWithoutProofEndorsesNothing)
{
    const TDateTime agora = NowAt(-3 * 60);
    const auto averbado = [](const QString& corpo) {
        return "<Resposta><AVERBADO>" + corpo + "</AVERBADO></Resposta>";
    };
    const struct {
        const char* caso;
        QString resposta;
        const char* motivo;
    } casos[] = {
        {"another CT-e", Averbado("0600109282", "902"), "o número do retorno (\"902\") não é o do documento (901)"},
        {"no CT-e", averbado(seguradora::Protocolo("0600109282")), "o número do retorno (em branco)"},
        {"another issuer",
         averbado("<NUMDOC>901</NUMDOC><CNPJEMISSOR>11222333000181</CNPJEMISSOR>" +
                  seguradora::Protocolo("0600109282")),
         "o emitente do retorno (\"11222333000181\") não é o do CT-e"},
        {"U+200B in the protocol", Averbado("0600&#x200B;109282"), "protocolo de averbação"},
        {"line feed in the protocol", Averbado("0600&#xA;109282"), "protocolo de averbação"},
        {"2099", Averbado("0600109282", "901", EncodeDate(2099, 1, 1) + EncodeTime(10, 0, 0)), "data de averbação"},
        {"1990", Averbado("0600109282", "901", EncodeDate(1990, 1, 1) + EncodeTime(10, 0, 0)), "data de averbação"},
        {"the day before the issue", Averbado("0600109282", "901", agora - 1), "data de averbação"},
        {"already endorsed, another CT-e",
         "<Resposta><ERRO><NUMDOC>902</NUMDOC><ERRODETALHE><CODIGO>001</CODIGO>" + seguradora::Protocolo("0600109282") +
             "</ERRODETALHE></ERRO></Resposta>",
         "o número do retorno (\"902\")"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        respostas = {caso.resposta};
        const QString log = Averba();
        EXPECT_CONTAINS(log, "Averbação Seguro. CTe 901. Retorno recusado: ");
        EXPECT_CONTAINS(log, caso.motivo);
        EXPECT_FALSE(log.contains("com Sucesso")) << log;
        EXPECT_EQ(Seguro(), QStringList{"P  --"});
        EXPECT_TRUE(AverbacoesMDFe().isEmpty());
    }
    // Asked again, the insurer's answer for this CT-e endorses it.
    respostas = {Averbado("0600109281", "0901", agora)};
    EXPECT_CONTAINS(Averba(), "Averbado com Sucesso! Protocolo Averbação: 0600109281");
    EXPECT_EQ(Seguro(), QStringList{"A 0600109281 x-"});
}

TEST_F(Averbacao, WithoutTheInsurersServiceTheRunLogsTheErrorInRed)
{
    WriteSetting("Averbacao", "Host", "");
    const QString log = Averba();
    EXPECT_FALSE(log.trimmed().isEmpty());
    EXPECT_EQ(Seguro(), QStringList{"P  --"});
}

TEST_F(Averbacao, TheButtonOfTheCTeTabEndorsesTheTickedCTe)
{
    Sql("UPDATE TALVO_FIS.CTE SET FECHADO = 1");
    DefineClausulaIn(15, {31});
    respostas << Averbado("0600109281");
    ScopedForm<TF_eDoc> console(F_eDoc.Create());
    console->TabSheetCTe.SetTabVisible(true);
    console->Q_Cte.Reopen();
    user.ClickCell(console->GridCTe, {"ID_CTE", "31"}, "SEL");
    // Shown without its server, the console has no control of the process; give it the control it would have.
    console->FSemControle = false;
    user.Click(console->btnAverbarSeguroCTe);
    EXPECT_CONTAINS(console->RichProgresso.Text(), "Iniciando processo de Averbação Seguro CTe...");
    EXPECT_EQ(Seguro(), QStringList{"A 0600109281 x-"});
    // Without control of the process nothing is sent.
    console->FSemControle = true;
    user.Expect("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.");
    user.Click(console->btnAverbarSeguroCTe);
    EXPECT_EQ(enviados.size(), 1);
}

} // namespace

// A protocol longer than its column is refused in the column's words in the console's log, not as the database's own
// text, and endorses nothing.
TEST_F(Averbacao, AProtocolLongerThanItsColumnIsLoggedInWords)
{
    for (const int tamanho : {41, 300}) {
        respostas = {Averbado(QString(tamanho, '7'))};
        const QString log = Averba();
        EXPECT_CONTAINS(log, QString("O campo \"NUMERO_AVERBACAO\" comporta no máximo 40 caracteres, e o valor "
                                     "informado tem %1.")
                                 .arg(tamanho));
        EXPECT_FALSE(log.contains("ORA-")) << log;
        EXPECT_EQ(Seguro(), QStringList{"P  --"});
    }
}
