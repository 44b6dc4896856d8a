// The dialog of one indirect-export link of an order line: the purchase invoice, how much of it the line exports and
// under which export registration. It edits the item form's Q_ItemPedidoExportacao.
#pragma once

#include "frame/Frame.h"

class TF_DigitacaoPedidoDetalheProdutoExportacao : public TF_DetailGrid5 {
public:
    TF_DigitacaoPedidoDetalheProdutoExportacao();

    TDBEdit DBEditRE{this, "NUMERO_RE", {.chars = 20}};
    TDBEdit DBEditnota{this, "SEQUENCIAL_NOTA_ENTRADA", {.chars = 10}};
    TSpeedButton btnNE{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText DBTextnfe{this, "NOTA_ENTRADA"};
    TDBText DBTextSerie{this, "SERIE"};
    TDBText DBTextDataEntrada{this, "DATA_ENTRADA"};
    TDBText DBTextForn{this, "FORNECEDOR"};
    TDBEdit DBEditqtd{this, "QUANTIDADE_EXPORTADA", {.chars = 12}};

private:
    void Arrange();
    void DBEditnotaExit();
};

inline FormVar<TF_DigitacaoPedidoDetalheProdutoExportacao> F_DigitacaoPedidoDetalheProdutoExportacao;
