#include "finance/collection/boletoweb/Impressao.h"
#include "finance/collection/boletoweb/Registro.h"
#include "finance/collection/boletoweb/tests/BoletoWebTest.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/Pdf.h"
#include "testing/RecordingDesktop.h"

namespace {

struct Impressao : BoletoWebTest {
    Impressao()
    {
        IncluiBoletos(titulos, observacao);
        Reabre();
    }

    QByteArray Guardado(int titulo)
    {
        return SelectValue(
                   "SELECT BOLETO_IMPRESSO FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = " +
                   QString::number(titulo) + " ORDER BY ID_TITULO_RECEBER_BOLETO DESC")
            .AsBytes();
    }
    int Guardados(int titulo)
    {
        return SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = " +
                           QString::number(titulo))
            .AsInteger();
    }

    RecordingDesktop area;
    Temporarily<Desktop*> troca{Desktop::Current, &area};
};

} // namespace

TEST_F(Impressao, StoresEachTitlesPdfByteForByte)
{
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER) VALUES (900, 3)");
    GeraPDFBoletos(titulos, "FINANCEIRO", "E-DOC", "Pedido do cliente");

    EXPECT_EQ(Guardados(3), 1) << "a title that had a boleto keeps it";
    const QByteArray pdf = Guardado(4);
    EXPECT_TRUE(pdf.contains("%\xE2\xE3\xCF\xD3\n")) << "bytes above 127 survive";
    EXPECT_TRUE(pdf.endsWith("%%EOF\n\r\n"));
    EXPECT_CONTAINS(PdfReader(pdf).Text(), "nosso numero 00000004");
    const QString id = IdDoTitulo(4).AsString();
    EXPECT_EQ(
        SqlRows("SELECT NOME_ARQUIVO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA, USUARIO_CRIACAO FROM "
                "TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 4"),
        QStringList{"pb_" + FormatDateTime("dd-mm-yyyy", Now()) + "_" + id + ".pdf|M|42315,9|Pedido do cliente|ADMIN"});
    EXPECT_EQ(Historico(4).last(), "Sucesso|Impressão em processamento");

    GeraPDFBoletos(titulos, "OUTRO", "TITULOS_RECEBER", "Nada");
    EXPECT_EQ(Guardados(4), 2);
    EXPECT_EQ(SqlRows("SELECT NVL(ORIGEM, '-') || NVL(JUSTIFICATIVA, '-') FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = 4 ORDER BY ID_TITULO_RECEBER_BOLETO DESC")
                  .first(),
              "--");
}

TEST_F(Impressao, ABoletoInFailureIsDiscardedAndStopsTheRun)
{
    servico.DefineSituacao(IdDoTitulo(3).AsString(), "FALHA");
    user.Expect("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.");
    EXPECT_THROW(GeraPDFBoletos(titulos, "FINANCEIRO", "TITULOS_RECEBER", ""), EAbort);
    EXPECT_EQ(servico.Boletos()[IdDoTitulo(3).AsString()].situacao, "DESCARTADO");
    EXPECT_EQ(Historico(3).last(), "Erro|");
    EXPECT_EQ(Guardados(3) + Guardados(4), 0);
}

TEST_F(Impressao, APdfThatCannotBeStoredIsLoggedAsAnError)
{
    Sql("CREATE OR REPLACE TRIGGER TALVO_FIN.TRG_RECUSA_BOLETO BEFORE INSERT ON TALVO_FIN.TITULO_RECEBER_BOLETO "
        "FOR EACH ROW BEGIN IF :NEW.SEQUENCIAL_TITULO_RECEBER = 3 THEN "
        "RAISE_APPLICATION_ERROR(-20001, 'Sem espaço para o boleto'); END IF; END;");
    user.Expect("Sem espaço para o boleto");
    GeraPDFBoletos(titulos, "FINANCEIRO", "TITULOS_RECEBER", "");
    EXPECT_CONTAINS(Historico(3).last(), "Erro|ORA-20001: Sem espaço para o boleto");
    EXPECT_EQ(Guardados(4), 1) << "the run goes on";
}

TEST_F(Impressao, PrintsOnePdfOfAllTheBoletos)
{
    ImprimeBoletos(titulos, "Print");
    const QString arquivo = TempFolder() + "BRANTOVABoletoWeb.pdf";
    EXPECT_EQ(area.pedidos, QStringList{"print " + arquivo});
    const QString texto = PdfReader::FromFile(arquivo).Text();
    EXPECT_CONTAINS(texto, "nosso numero 00000003");
    EXPECT_CONTAINS(texto, "nosso numero 00000004");
    // Each boleto shows its payer, due date and amount as the title has them.
    for (const QString& titulo : SqlRows("SELECT C.RAZAO_SOCIAL || '|' || TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') "
                                         "|| '|' || T.VALOR FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.CLIENTE C "
                                         "WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE "
                                         "AND T.SEQUENCIAL_TITULO_RECEBER IN (3, 4)")) {
        const QStringList campos = titulo.split('|');
        EXPECT_CONTAINS(texto, "Pagador: " + campos[0]);
        EXPECT_CONTAINS(texto, "Vencimento: " + campos[1]);
        EXPECT_CONTAINS(texto, "Valor: R$ " + FormatFloat("#,##0.00", QString(campos[2]).replace(",", ".").toDouble()));
    }

    // The folder with or without its final separator, as a user types it.
    for (const QString& pasta : {TestPath() + "/", TestPath()}) {
        ImprimeBoletos(titulos, "Open", nullptr, pasta);
        EXPECT_EQ(area.pedidos.last(), "open " + TestPath("BRANTOVABoletoWeb.pdf")) << pasta;
    }
}

TEST_F(Impressao, AnyHttpErrorIsToldAndAbandonsTheAction)
{
    for (const int status : {404, 500, 502}) {
        servico.Homologacao().On("POST", "/api/v1/boletos/impressao/lote", PeerReply{"{}", status});
        user.Expect("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos.");
        EXPECT_THROW(ImprimeBoletos(titulos, "Print"), EAbort);
        user.Verify();
    }
    EXPECT_TRUE(area.pedidos.isEmpty());
}
