// The fixture of the order screens' tests.
#pragma once

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "testing/Screen.h"

class PedidoTest : public ScreenTest {
protected:
    ~PedidoTest() override { Descarta(); }

    /// Shows a stored order, modeless, over a list that is not shown. Sample order 1 is open and 2 is closed.
    TF_DigitacaoPedidoDetalhe& AbrePedido(int pedido)
    {
        return OpenEdit(F_DigitacaoPedidoDetalhe, ListaCom(pedido).MainTable);
    }

    TF_DigitacaoPedidoDetalhe& NovoPedido() { return OpenNew(F_DigitacaoPedidoDetalhe, ListaCom(0).MainTable); }

    /// Frees both screens without any of their questions, as between the cases of a table.
    static void Descarta()
    {
        F_DigitacaoPedidoDetalhe.Free();
        F_DigitacaoPedido.Free();
    }

    /// A column of the stored order.
    static Variant Gravado(const Variant& pedido, const QString& coluna)
    {
        return BuscaCampo("TALVO_VEN.PEDIDO", coluna, "SEQUENCIAL_PEDIDO", pedido);
    }

    /// As in `Parametros("CORTE_AUTOMATICO_PEDIDO = 1")`; before the order is opened.
    void Parametros(const QString& valores) { Sql("UPDATE TALVO_VEN.PARAMETROS SET " + valores); }
    void AlteraPedido(int pedido, const QString& valores)
    {
        Sql("UPDATE TALVO_VEN.PEDIDO SET " + valores + " WHERE SEQUENCIAL_PEDIDO = " + IntToStr(pedido));
    }

    static TF_DigitacaoPedido& ListaCom(int pedido)
    {
        Descarta();
        auto& lista = F_DigitacaoPedido.Create();
        lista.AbrePedido(EmpresaAtual(), pedido, Gravado(pedido, "DATA_EMISSAO").Or(Today()).AsDateTime());
        return lista;
    }
};
