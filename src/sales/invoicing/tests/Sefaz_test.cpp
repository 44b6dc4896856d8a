/*
 * Checks how a customer's standing in the tax register is read and how it holds back a load list.
 * SituacaoCadastro is tested alone on literal XML, F_SEFAZ->ConsultaCNPJ against the local
 * authority of SefazTest, and the screen on top of both. The three levels share one code: 0 for
 * enabled, 1 for not enabled, -1 for no usable answer.
 */
#include "sales/invoicing/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "sales/invoicing/testing/SefazTest.h"

namespace {

using Consulta = TF_ExpedicaoNovoConsultaClienteSefaz;

struct Sefaz : SefazTest {
    /// Load list 40 holds orders 2 (customer 104) and 6 (customer 102), of a category that asks the register.
    void Prepara() override
    {
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (40, 1)");
        Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 40 WHERE SEQUENCIAL_PEDIDO IN (2, 6)");
        Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    }

    // Runs the screen for load list 40 and returns the form, whose fields stay readable after it
    // is closed. The list has to hold an order that makes the screen show itself, because a modal
    // is expected here.
    Consulta& Consulta40()
    {
        auto& consulta = F_ExpedicaoNovoConsultaClienteSefaz.Create();
        // Registered before the call below, since that call shows the form modally and returns
        // only once B_Sair has closed it.
        user.ExpectModal<Consulta>([&](Consulta& form) {
            user.Screenshot(form);
            user.Click(form.B_Sair);
        });
        consulta.gerenciaConsultaClienteSefaz(40);
        return consulta;
    }
};

} // namespace

TEST(SituacaoCadastro, ReadsTheRegistrationOfTheCustomersStateRegistration)
{
    const QString um = "<retConsCad><infCons><cStat>111</cStat><infCad><IE>1</IE><cSit>1</cSit></infCad>"
                       "</infCons></retConsCad>";
    const QString varios = "<retConsCad><infCons><cStat>112</cStat><infCad><IE>1</IE><cSit>0</cSit></infCad>"
                           "<infCad><IE>2</IE><cSit>1</cSit></infCad></infCons></retConsCad>";
    // With an empty inscricao the single infCad decides. With two of them the IE must match: "2"
    // has cSit 1 and gives 0, "1" has cSit 0 and gives 1, "3" matches neither and gives -1.
    const std::tuple<QString, QString, int> casos[] = {
        {um, "", 0},       {QString(um).replace("<cSit>1", "<cSit>0"), "", 1},
        {varios, "2", 0},  {varios, "1", 1},
        {varios, "3", -1}, {"<retConsCad><infCons><cStat>259</cStat></infCons></retConsCad>", "", -1},
        {"", "", -1},
    };
    for (const auto& [resposta, inscricao, situacao] : casos)
        EXPECT_EQ(SituacaoCadastro(resposta, inscricao), situacao) << resposta.toStdString() << inscricao.toStdString();
}

TEST_F(Sefaz, TheRegisterAnswersForTheCustomer)
{
    EXPECT_EQ(F_SEFAZ->ConsultaCNPJ("37.450.928/0001-88", "SP", 1), 0);
    EXPECT_CONTAINS(F_SEFAZ->XMLCadastro.XML, "<cSit>1</cSit>");
    Inabilita();
    // The same customer gave 0 above, so only the changed flag can turn the result into 1. The
    // CNPJ is accepted with or without its punctuation.
    EXPECT_EQ(F_SEFAZ->ConsultaCNPJ("37450928000188", "SP", 1), 1);
    EXPECT_EQ(F_SEFAZ->ConsultaCNPJ("11444777000161", "SP", 1), -1);
    // From here the peer answers with status 500 and plain text. The lookup that gave 1 a moment
    // ago must now give -1, so that an outage is not taken for a customer who is not enabled.
    sefaz.Peer().On("", "/", PeerReply{.body = "fora do ar", .status = 500, .contentType = "text/plain"});
    EXPECT_EQ(F_SEFAZ->ConsultaCNPJ("37450928000188", "SP", 1), -1);
}

TEST_F(Sefaz, ALoadListWithACustomerWhoIsNotEnabledIsBlocked)
{
    Inabilita();
    auto& consulta = Consulta40();
    EXPECT_TRUE(consulta.bloqueado);
    EXPECT_CONTAINS(consulta.sMsg, "Pedido 2 - Cliente 104");
    // Customer 102 is not in the register.
    EXPECT_EQ(consulta.qtdeNaoConsultado, 1);
    // Both orders stay listed, the blocked one and the one that got no answer.
    EXPECT_EQ(consulta.Q_Consulta.RecordCount(), 2);
}

TEST_F(Sefaz, OnlyTheCategoriesThatAskAreConsulted)
{
    // Undoes the flag that Prepara set, so list 40 keeps its orders but none of them asks. No
    // modal is expected, and the peer must not have seen a single request.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
    auto& consulta = F_ExpedicaoNovoConsultaClienteSefaz.Create();
    consulta.gerenciaConsultaClienteSefaz(40);
    EXPECT_FALSE(consulta.bloqueado);
    EXPECT_EQ(consulta.qtdeNaoConsultado, 0);
    EXPECT_TRUE(sefaz.Peer().Requests().empty());
}

TEST_F(Sefaz, OrdersNotConsultedAreReleasedByAnAuthorisedLogin)
{
    auto& consulta = F_ExpedicaoNovoConsultaClienteSefaz.Create();
    ExpectLogin("GERENTE", "gerente");
    EXPECT_TRUE(consulta.validarPedidosSemConsulta());

    // Under this user the release is turned down with a message and the method returns false.
    LoginAs("VENDAS");
    auto& outra = F_ExpedicaoNovoConsultaClienteSefaz.Create();
    user.Expect("Usuário sem permissão para Liberar Romaneio");
    EXPECT_FALSE(outra.validarPedidosSemConsulta());
}
