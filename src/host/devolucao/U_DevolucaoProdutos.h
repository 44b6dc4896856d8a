// The host's return screen: the returned order, the kind of return and the returned products, from which the
// library's wizard records and settles the return.
#pragma once

#include "contract/DevolucaoMercadoria.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

class TF_DevolucaoProdutos : public TF_DevolucaoMercadoria {
public:
    TF_DevolucaoProdutos();

    TNumEdit E_Pedido{this, {.chars = 10}};
    TDBText T_Cliente{this, {Q_Devolucao, "RAZAO_SOCIAL"}};
    TDBGrid Grid{this, Q_WorkItemPedido};
    TButton B_ExcluiItem{this, "E&xclui Item", Icon::Remove, {.changes = true}};
    TButton B_Assistente{this, "&Assistente", Icon::Run, {.changes = true}};
    TButton B_Sair{this, "&Sair", Icon::Exit};

private:
    void AbrePedido();
    void Assistente();
    /// The return's totals, from the products as they are returned.
    void SomaTotais();
};

inline FormVar<TF_DevolucaoProdutos> F_DevolucaoProdutos;
