#include "sales/orders/testing/PedidoTest.h"

namespace {

struct Fechamento : PedidoTest {};

} // namespace

TEST_F(Fechamento, OpensAStoredOrder)
{
    auto& form = AbrePedido(1);
    user.Screenshot(form);
    EXPECT_EQ(form.B_FecharPedido.Caption(), "&Fechar");
}
