/*
 * Runs the report of load list 470 against the local service and checks both sides: the messages
 * it received and the rows the report left in the database.
 */
#include "host/leitorcarnes/LeitorCarnesLocal.h"

#include "logistics/safetrace/U_IntegracaoSafeTrace.h"
#include "testing/Screen.h"

namespace {

struct Rastreabilidade : ScreenTest {
    LeitorCarnesLocal servico;

    // The settings must name the service before a test body sends anything.
    Rastreabilidade() { servico.ApontaEmpresaExemplo(DatabaseFile()); }
};

} // namespace

TEST_F(Rastreabilidade, TheHeadOfficesLoadListIsReportedOrderByOrderWithItsPlantsRegistration)
{
    QString texto;
    EnviaRomaneioSafeTrace(texto, true, 1, 470);

    const QString sif = Scalar("SELECT SIF FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    const QStringList recebidas = servico.Recebidas();
    ASSERT_EQ(recebidas.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // An order's number is the load list's followed by its position: 470 and i + 1 = 2 give
        // 4702.
        EXPECT_TRUE(recebidas[i].contains(QString("<numeroPedido>470%1</numeroPedido>").arg(i + 1))) << recebidas[i];
        EXPECT_TRUE(recebidas[i].contains("<sifFrigorifico>" + sif + "</sifFrigorifico>"));
        EXPECT_TRUE(recebidas[i].contains("<emailRetorno>rastreabilidade@valejatoba.example</emailRetorno>"));
    }
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PEDIDO, SITUACAO FROM TALVO_VEN.SAFETRACE_PEDIDO ORDER BY 1"),
              (QStringList{"4701|E", "4702|E"}));
}
