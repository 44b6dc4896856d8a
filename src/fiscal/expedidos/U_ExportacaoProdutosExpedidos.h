// The transfer of the goods already shipped on one order to another: the boxes that expedition assigned to the
// origin's lines go to the destination's lines of the same products.
#pragma once

#include "fiscal/expedidos/U_ExportacaoProdutosExpedidos.sql.h"
#include "frame/Frame.h"

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form {
    using sql = U_ExportacaoProdutosExpedidos_sql;

public:
    TF_ExportacaoProdutosExpedidos();

    /// Opened by a return, whose replacement order is the destination.
    bool executandoDevolucao = false;
    /// After `SetarPedidoOrigemDestino`: every shipped box of the origin went to the destination.
    bool vFinalizadaTransferencia = false;

    /// An invoice cancellation moves the goods of the cancelled note's order to the order that will be invoiced in
    /// its place: the screen opens on both orders, modally.
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
    /// Takes the goods back to the origin without showing the screen. False, after a warning, when boxes stay on the
    /// destination because the origin has no line of their product (compositions and similar products).
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

    TQuery Q_Origem{this, sql::Q_Expedidos};
    TQuery Q_Destino{this, sql::Q_Expedidos};
    TNumEdit nedtPedOrigem{this, {.chars = 10, .format = "0"}};
    TLabel lblClienteOrigem{this, "", {.stretch = true}};
    TNumEdit nedtPedDestino{this, {.chars = 10, .format = "0"}};
    TLabel lblClienteDestino{this, "", {.stretch = true}};
    TDBGrid gridOrigem{this, Q_Origem};
    TDBGrid gridDestino{this, Q_Destino};
    TButton btnOrigemDestinoTodos{this, "&Todos >>", Icon::AllRight};

    void FormShow() override;

private:
    void Arrange();
    void Abre(TNumEdit& pedido, TLabel& cliente, TQuery& expedidos);
    void MoveTodos();
};

inline FormVar<TF_ExportacaoProdutosExpedidos> F_ExportacaoProdutosExpedidos;
