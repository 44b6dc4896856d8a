/*
 * Tests two checks made when orders go onto a load list: whether its orders mix freight
 * modalities, and whether an overdue customer may be included. Each is called first before its
 * parameter is switched on, when it lets the order through, and again after Parametros has done
 * so.
 */
#include "sales/orders/list/U_DigitacaoPedido.h"

#include "testing/Screen.h"

namespace {

struct Romaneio : ScreenTest {
    TF_DigitacaoPedido& lista = F_DigitacaoPedido.Create();

    // The text goes into the SET clause as it is, and the query is then reopened so that the form
    // sees the new values.
    void Parametros(const QString& valores)
    {
        Sql("UPDATE TALVO_VEN.PARAMETROS SET " + valores);
        lista.Q_Parametros.Reopen({{"CODIGO_EMPRESA", 1}});
    }
};

} // namespace

TEST_F(Romaneio, ALoadListTakesOneFreightModality)
{
    Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (40, 1)");
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 40 WHERE SEQUENCIAL_PEDIDO IN (2, 6)");
    // An order without a modality next to one with modality 1 already counts as a mixture.
    Sql("UPDATE TALVO_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = NULL WHERE SEQUENCIAL_PEDIDO = 6");
    Sql("UPDATE TALVO_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = 1 WHERE SEQUENCIAL_PEDIDO = 2");
    EXPECT_TRUE(lista.ValidaTipoFretePedidoRomaneio(40));

    Parametros("VALIDAR_TIPO_FRETE_ROMANEIO = 1");
    // No order here is on list 41, and an empty list has nothing to mix.
    EXPECT_TRUE(lista.ValidaTipoFretePedidoRomaneio(41));
    user.Expect("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. "
                "Verifique!");
    EXPECT_FALSE(lista.ValidaTipoFretePedidoRomaneio(40));
}

TEST_F(Romaneio, AnOverdueCustomerNeedsAnAllowedSupervisor)
{
    EXPECT_TRUE(lista.validaClienteInadimplenteRomaneio(105, 1));
    // With the check off, nobody logs in and the inclusion stands under ADMIN.
    EXPECT_EQ(lista.usuarioInclusaoRomaneio, "ADMIN");

    Parametros("VALIDA_CLIENTE_DEV_ROMANEIO = 1");
    // A cheque returned by the bank counts whatever its due date.
    Sql("INSERT INTO TALVO_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_CHEQUE, VENCIMENTO, "
        "VALOR) VALUES (1, 1, 104, 851, TRUNC(SYSDATE) + 5, 900)");
    Sql("INSERT INTO TALVO_FIN.MOVIMENTO_CHEQUE_PRE (ID_MOVIMENTO_CHEQUE_PRE, ID_CHEQUE_PRE, TIPO, ID_MOTIVO_DEVOLUCAO) "
        "VALUES (1, 1, 2, 11)");
    const QString vencido = FormatDateTime("dd/mm/yyyy", Today() - 40);
    const QString razao = BuscaCampo("TALVO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", 105).AsString();
    const QString pergunta = "O cliente \"105 - " + razao + "\" possui título vencido desde " + vencido +
                             ". Confirma a inclusão deste pedido no Romaneio?";

    // Answering No refuses at once, with no login asked.
    user.Expect(pergunta, Answer::No);
    EXPECT_FALSE(lista.validaClienteInadimplenteRomaneio(105, 1));

    user.Expect(pergunta, Answer::Yes);
    // Yes alone is not enough: the user who logs in must hold the permission, which VENDAS lacks
    // and GERENTE has.
    ExpectLogin("VENDAS", "vendas");
    user.Expect("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!");
    EXPECT_FALSE(lista.validaClienteInadimplenteRomaneio(105, 1));

    user.Expect(pergunta, Answer::Yes);
    ExpectLogin("GERENTE", "gerente");
    EXPECT_TRUE(lista.validaClienteInadimplenteRomaneio(105, 1));
    // The supervisor who allowed it replaces the earlier name.
    EXPECT_EQ(lista.usuarioInclusaoRomaneio, "GERENTE");

    // The message shows the returned cheque's own due date, here five days ahead.
    user.Expect(QString("O cliente \"104 - ") +
                    BuscaCampo("TALVO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", 104).AsString() +
                    "\" possui título vencido desde " + FormatDateTime("dd/mm/yyyy", Today() + 5) +
                    ". Confirma a inclusão deste pedido no Romaneio?",
                Answer::No);
    EXPECT_FALSE(lista.validaClienteInadimplenteRomaneio(104, 1));
}
