#include "sales/orders/detail/Mix.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "testing/Test.h"

TEST(Mix, TheRemainderCountsTheLinesInWholeUnitsTiesToEven)
{
    EXPECT_EQ(RestanteMix(100, 99.5), 0);
    EXPECT_EQ(RestanteMix(100, 98.5), 2);
    EXPECT_EQ(RestanteMix(100, 120), 0);
    EXPECT_EQ(RestanteMix(0, 0), 0);
}

TEST(Mix, RoundsAndCutsPrices)
{
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::Arredondar(4, 10.12345), 10.1234);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::Arredondar(2, 2.675), 2.68);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::Arredondar(2, 2.665), 2.66);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::TruncarCasas(2, 9.999), 9.99);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::TruncarCasas(4, -1.23456), -1.2345);
}
