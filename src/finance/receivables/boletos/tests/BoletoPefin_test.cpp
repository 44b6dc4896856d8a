/*
 * Checks that showing the boleto of a Pefin item keeps the result in the item and leaves no
 * receivable title behind. A title is made for the item, its boleto is produced and stored, and
 * the title is removed again, also when the run fails. The fixture builds a closed batch with one
 * item, and each failing case changes one condition before the call.
 */
#include "finance/receivables/boletos/BoletoPefin.h"

#include "platform/core/Event.h"
#include "testing/Pdf.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

namespace {

struct BoletoPefin : ScreenTest {
    RecordingDesktop desktop;
    // Declared after the recorder it points to, so it is destroyed before it.
    Temporarily<Desktop*> swap{Desktop::Current, &desktop};

    BoletoPefin()
    {
        // The closing date and user make the batch closed, without which the boleto is refused.
        // Number 77 is the one that the refusal names.
        Sql("INSERT INTO TALVO_FIN.SERASA_PEFIN (ID_SERASA_PEFIN, NUMERO_REMESSA, DATA_FECHAMENTO, USUARIO_FECHAMENTO) "
            "VALUES (1, 77, TRUNC(SYSDATE), 'FINANCEIRO')");
        // The item is 40 days past its original due date, but its new one is five days ahead.
        Sql("INSERT INTO TALVO_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, ID_SERASA_PEFIN, CODIGO_EMPRESA, "
            "CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
            "ID_ESPECIE_COBRANCA, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_BASE, VALOR) "
            "SELECT 1, 1, 1, 1, 105, '4810-01', 1, 1, 1, TRUNC(SYSDATE) - 60, TRUNC(SYSDATE) + 5, "
            "TRUNC(SYSDATE) - 40, TRUNC(SYSDATE), 5200 FROM DUAL");
    }
    qint64 Titulos() { return SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER").AsInteger(); }
};

TEST_F(BoletoPefin, StoresTheBoletoInTheItemShowsItAndRemovesTheTitleMadeForIt)
{
    // Counted before the call, because the title made on the way must be gone again afterwards.
    const qint64 antes = Titulos();
    VisualizaBoletoPefin(1);

    auto item = CriaQuery("SELECT * FROM TALVO_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 1");
    // The reference is cleared along with the title, so the item does not point to a removed row.
    EXPECT_TRUE(item["SEQUENCIAL_TITULO_GERADO"].IsNull());
    EXPECT_EQ(Titulos(), antes);
    // A boleto's typed line has 47 digits; with its three dots and four spaces it takes 54
    // characters.
    EXPECT_EQ(item["LINHA_DIGITAVEL"].AsString().size(), 54);
    EXPECT_EQ(PdfReader(item["BOLETO_IMPRESSO"].AsBytes()).Barcodes().size(), 1);
    EXPECT_EQ(desktop.pedidos.size(), 1);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 0);
}

TEST_F(BoletoPefin, RemovesTheTitleMadeForItWhenItsBoletoFails)
{
    const qint64 antes = Titulos();
    // A wallet species has no boleto, so the run finds nothing to produce.
    Sql("UPDATE TALVO_FIN.SERASA_PEFIN_ITEM SET ID_ESPECIE_COBRANCA = 3");
    try {
        VisualizaBoletoPefin(1, true);
        // Reached when no exception came, which is a failure here too. The try block is used
        // because the message is checked, not just the type.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Não há boletos a serem impressos!");
    }
    EXPECT_EQ(Titulos(), antes);
    EXPECT_TRUE(SelectValue("SELECT SEQUENCIAL_TITULO_GERADO FROM TALVO_FIN.SERASA_PEFIN_ITEM").IsNull());
}

TEST_F(BoletoPefin, RefusesAnItemOfABatchThatIsNotClosed)
{
    Sql("UPDATE TALVO_FIN.SERASA_PEFIN SET DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL");
    user.Expect("Atenção! Não é possivel visualizar o boleto pois a remessa 77 ainda não foi fechada. Por favor, "
                "verifique!");
    // The user sees the message first, then the call is aborted; the item still names no generated
    // title.
    EXPECT_THROW(VisualizaBoletoPefin(1), EAbort);
    EXPECT_TRUE(SelectValue("SELECT SEQUENCIAL_TITULO_GERADO FROM TALVO_FIN.SERASA_PEFIN_ITEM").IsNull());
}

} // namespace
