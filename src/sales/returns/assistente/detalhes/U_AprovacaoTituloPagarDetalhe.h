// The details of a return behind a receivable title: its collection instructions, the returned lines with their
// discounts, and the agent's commission entries of the order.
#pragma once

#include "frame/Frame.h"
#include "sales/returns/assistente/detalhes/U_AprovacaoTituloPagarDetalhe.sql.h"

class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
    using sql = U_AprovacaoTituloPagarDetalhe_sql;

public:
    TF_AprovacaoTituloPagarDetalhe();

    void FormShow() override;

    /// Opened from a replacement order, whose key is then sequencial_pedido, rather than from a title's approval.
    bool titulo_historico = false;
    /// The title, as the opener's current row gives it.
    Variant sequencial_titulo_receber;
    Variant sequencial_pedido;

    TQuery Q_Detalhes{this, sql::Q_Detalhes};
    TQuery Q_Instrucao{this, sql::Q_Instrucao};
    TQuery Q_Comissao{this, sql::Q_Comissao};
    TQuery Q_ContaCorrente{this, sql::Q_ContaCorrente};

    TDBText T_Pedido{this, {Q_Detalhes, "SEQUENCIAL_PEDIDO"}};
    TDBText T_Nota{this, {Q_Detalhes, "NOTA_SAIDA"}};
    TDBText T_Titulo{this, {Q_Detalhes, "NUMERO_TITULO"}};
    TDBText T_Agente{this, {Q_Detalhes, "REPRESENTANTE"}};
    TDBText T_ValorPedido{this, {Q_ContaCorrente, "VALOR_PEDIDO"}, {.chars = 14}};
    TDBText T_Comissao{this, {Q_ContaCorrente, "VALOR_COMISSAO"}, {.chars = 14}};
    TDBText T_Extorno{this, {Q_ContaCorrente, "EXTORNO_COMISSAO"}, {.chars = 14}};

    TPageControl PageControl1{this};
    TTabSheet TabInstrucoes{this, "Instruções"};
    TDBGrid GridInstrucao{this, Q_Instrucao};
    TDBGrid GridComissao{this, Q_Comissao};
    TDBGrid GridContaCorrente{this, Q_ContaCorrente};
    TMenuItem TituloReceber1{this, b_detalhe, "Ctrl+T"};
    TPopupMenu PopupGrids{this, {&TituloReceber1}};

private:
    void Arrange();
    void b_detalheClick();
    void b_imprimeClick();
};

inline FormVar<TF_AprovacaoTituloPagarDetalhe> F_AprovacaoTituloPagarDetalhe;
