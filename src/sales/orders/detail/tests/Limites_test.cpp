/*
 * Checks the limit rules on two levels: the plain functions of Limites.h with bare numbers, and
 * the SQL texts behind them against the sample data. Credito and Dia run those texts without
 * opening the order form, so a failure here points at the query or the function and not at the
 * screen. The expected figures are written as sums of titles and orders, which shows what each
 * result is made of.
 */
#include "sales/orders/detail/Limites.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_limites.sql.h"

#include "testing/Screen.h"

namespace {

using sql = U_DigitacaoPedidoDetalhe_limites_sql;

// Gives the tests the queries with their parameters already filled in; what varies is the
// customer, the text, the order left out and the network limit.
struct Limites : ScreenTest {
    static TOpenQuery Credito(int cliente, const QString& texto = sql::Q_CreditoCliente)
    {
        NamedValues valores{{"CODIGO_CLIENTE", cliente},
                            {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
                            {"DATA_ENTREGA", Today()},
                            {"SEQUENCIAL_CONDICAO_PAGAMENTO", 4},
                            {"CODIGO_EMPRESA", 1}};
        // The order's number is passed just to a text that has this parameter. The colon in the
        // search keeps a column of the same name from being taken for it.
        if (texto.contains(":SEQUENCIAL_PEDIDO"))
            valores.push_back({"SEQUENCIAL_PEDIDO", 1.0});
        return CriaQuery(texto, valores);
    }

    // The sum of today's orders of the customer, leaving out the given one; 0 leaves out none. A
    // limiteRede above zero widens the sum to the whole network.
    static double Dia(int cliente, int pedido, double limiteRede)
    {
        return SelectValue(sql::Q_Pedidos_Dia, {{"P_CODIGO_CLIENTE", cliente},
                                                {"P_SEQUENCIAL_PEDIDO", pedido},
                                                {"P_DATA_EMISSAO", Today()},
                                                {"LIMITE_REDE", limiteRede}})
            .AsFloat();
    }
};

} // namespace

TEST(LimiteDoPedido, TheCustomersOwnElseItsHeadOfficesAndNoneBelowZero)
{
    // Zero and below zero differ: 0 falls back to the head office's 1000, while -5 gives 0, no
    // limit, without looking at the head office.
    EXPECT_EQ(LimiteDoPedido(500, 1000), 500);
    EXPECT_EQ(LimiteDoPedido(0, 1000), 1000);
    EXPECT_EQ(LimiteDoPedido(-5, 1000), 0);
    EXPECT_EQ(LimiteDoPedido(0, 0), 0);

    EXPECT_TRUE(UltrapassaLimite(10000, 12500));
    EXPECT_FALSE(UltrapassaLimite(10000, 9900));
    // Reaching the limit exactly is allowed; it takes more than 10000 to exceed it. A limit of 0
    // is never exceeded.
    EXPECT_FALSE(UltrapassaLimite(10000, 10000));
    EXPECT_FALSE(UltrapassaLimite(0, 1e9));
}

TEST_F(Limites, TheCreditPositionFollowsTitlesOrdersAndTheCategory)
{
    // 105 owes two overdue titles and has no open order.
    auto atrasado = Credito(105);
    EXPECT_EQ(atrasado["VALOR_CREDITO_TOTAL"].AsFloat(), 10000);
    EXPECT_EQ(atrasado["VALOR_DEBITO_FINANCEIRO"].AsFloat(), 8350.5);
    // 10000 of credit less 8350.5 of titles; without open orders nothing else is taken off.
    EXPECT_EQ(atrasado["VALOR_DISPONIVEL"].AsFloat(), 1649.5);
    // With delivery today, payment condition 4 gives due dates 14 and 28 days ahead, joined into
    // one text.
    EXPECT_EQ(atrasado["VENCIMENTOS"].AsString(),
              FormatDateTime("dd/mm/yyyy", Today() + 14) + " - " + FormatDateTime("dd/mm/yyyy", Today() + 28));

    // 104 has one title and the open orders 1 and 2; the cancelled ones do not count.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET TOLERANCIA = 10 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    auto comum = Credito(104);
    EXPECT_EQ(comum["VALOR_DEBITO_PEDIDOS_PENDENTES"].AsFloat(), 9266 + 11185);
    // The tolerance is a percentage of the credit limit: 10 % of 80000 is 8000. It is added before
    // the debts are taken off, which leaves 60069.
    EXPECT_EQ(comum["VALOR_TOLERANCIA_CTG"].AsFloat(), 8000);
    EXPECT_EQ(comum["VALOR_DISPONIVEL"].AsFloat(), 80000 + 8000 - 7480 - 9266 - 11185);

    // A raised limit is available at once, with the category's tolerance.
    Sql("UPDATE TALVO_FIN.CLIENTE SET LIMITE_CREDITO = 12000 WHERE CODIGO_CLIENTE = 105");
    // The tolerance of 10 set above still holds, so 12000 gains 1200, and 4849.5 remain after the
    // titles.
    EXPECT_EQ(Credito(105)["VALOR_DISPONIVEL"].AsFloat(), 12000 + 1200 - 8350.5);
}

TEST_F(Limites, TheNetworkLimitIsTheHeadOffices)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET LIMITE_PEDIDO = 0 WHERE CODIGO_CLIENTE = 102");
    Sql("UPDATE TALVO_FIN.CLIENTE SET LIMITE_PEDIDO = 1000 WHERE CODIGO_CLIENTE = 101");
    auto loja = Credito(102);
    // The two limits come back in separate columns: the store's own 0 is not replaced here by the
    // head office's 1000. Choosing between them is left to LimiteDoPedido.
    EXPECT_EQ(loja["VALOR_LIMITE_PEDIDO"].AsFloat(), 0);
    EXPECT_EQ(loja["VALOR_LIMITE_PEDIDO_REDE"].AsFloat(), 1000);
    EXPECT_EQ(Credito(104)["VALOR_LIMITE_PEDIDO_REDE"].AsFloat(), 0);
}

TEST_F(Limites, TheReplicatedPositionIsTheLatestHistoryRow)
{
    // Without any history row the query still returns one, with a warning text and situation 0, so
    // the screen has something to show.
    EXPECT_EQ(Credito(104, sql::Q_CreditoClienteRPL)["OBSERVACAO_ATUALIZACAO"].AsString(), "LIMITE DESATUALIZADO!!!");
    EXPECT_EQ(Credito(104, sql::Q_CreditoClienteRPL)["SITUACAO_ATUALIZACAO"].AsInteger(), 0);

    // The rows are chosen to separate date from key: row 3 has the highest key but is of
    // yesterday, and rows 1 and 2 are both of today. Row 2 must win, by date first and then by the
    // higher key.
    Sql("INSERT INTO TALVO_VEN.HISTORICO_LIMITE_CREDITO_RPL (ID_HISTORICO_LIMITE_CREDITO, CODIGO_CLIENTE, "
        "DATA_ATUALIZACAO, VALOR_CREDITO_TOTAL, VALOR_DEBITO_TOTAL, VALOR_DISPONIVEL, OBSERVACAO, SITUACAO_ATUALIZACAO) "
        "SELECT 1, 104, TRUNC(SYSDATE), 70000, 30000, 40000, 'Ontem', 1 FROM DUAL UNION ALL "
        "SELECT 3, 104, TRUNC(SYSDATE) - 1, 90000, 0, 90000, 'Anteontem', 1 FROM DUAL UNION ALL "
        "SELECT 2, 104, TRUNC(SYSDATE), 80000, 30000, 50000, 'Hoje', 1 FROM DUAL");
    auto replicado = Credito(104, sql::Q_CreditoClienteRPL);
    EXPECT_EQ(replicado["OBSERVACAO_ATUALIZACAO"].AsString(), "Hoje");
    // The available value is taken from the row as it stands, while the debit below is reduced by
    // order 1, from 30000 to 20734.
    EXPECT_EQ(replicado["VALOR_DISPONIVEL"].AsFloat(), 50000);
    // The order being viewed is already in the history's debit.
    EXPECT_EQ(replicado["VALOR_DEBITO_TOTAL"].AsFloat(), 30000 - 9266);
}

TEST_F(Limites, TheDayCountsTheOtherOrdersOfTheCustomerOrOfTheWholeNetwork)
{
    // Customer 104 has orders 1 and 2 today: leaving out the first gives the second's value, and
    // the other way round.
    EXPECT_EQ(Dia(104, 1, 0), 11185);
    EXPECT_EQ(Dia(104, 2, 0), 9266);
    Sql("UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 2");
    // Order 1 is left out and order 2 is now cancelled, so the sum is 0 and not null.
    EXPECT_EQ(Dia(104, 1, 0), 0);

    // Orders 3 (101, the head office) and 6 (store 102), of boxes priced by the kilogram.
    const double pedido3 = 10 * 20 * 61.59 + 40 * 25 * 21.93, pedido6 = 12 * 22 * 36.13;
    // The products are sums of floating-point numbers, hence a tolerance. Without a network limit,
    // store 102 counts its own 9538.32; with one, order 3's 34248 is added, making 43786.32, and
    // store 103 gets the same total.
    EXPECT_NEAR(Dia(102, 0, 0), pedido6, 0.001);
    EXPECT_NEAR(Dia(102, 0, 5000), pedido3 + pedido6, 0.001);
    EXPECT_NEAR(Dia(103, 0, 5000), pedido3 + pedido6, 0.001);
}
