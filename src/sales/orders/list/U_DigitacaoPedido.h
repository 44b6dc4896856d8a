// The list of sales orders. It owns the order header, MainTable, which the detail screen edits: the header's defaults
// and checks are events of that query, and run whichever screen saves it.
#pragma once

#include "frame/Frame.h"

/// The currency index of the open order's price table.
inline double CodigoIndiceAtual = 0;

/// Whether the company is in the country (5860) where orders may be priced in a foreign currency.
bool UsaMoedaEstrangeira();

class TF_DigitacaoPedido : public TF_EntryGrid5 {
public:
    TF_DigitacaoPedido();

    // ---- The company, its parameters and the user's rights

    /// Reopens Q_VerificaPermissao, as every decision that reads it does first.
    void BuscaPermissaoUsuario();

    TQuery Q_Empresa{this};
    TQuery Q_Parametros{this};
    TQuery Q_VerificaPermissao{this};
    TLookupCombo ComboEmpresa{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 44}};

    QString origem;
    /// "R": orders are organised by sales region; "E": by sales team.
    QString vFiltro_digitacao_pedido;
    qint64 vGerarRomaneioPedido = 0;
    bool ProcessoSimplificadoExpedicaoManual = false;
    /// These two are read when the list is shown, and stay empty while it only holds an order.
    qint64 v_controla_numeracao_pedido = 0;
    QString vCalculoFaturamento;

    // ---- The header record

    /// Narrows MainTable to one order, for a caller that does not show the list.
    void AbrePedido(const Variant& empresa, const Variant& pedido, TDateTime emissao);
    void MainTableAfterOpen() override;
    void MainTableAfterPost() override;

    /// The observation texts of one order, which are saved with its header.
    TQuery Q_Observacoes{this};
    /// The order query with its markers, from which every search starts.
    QString MainTableOriginal;
    /// The post under way only changes the mark SELECIONA, so the header's rules do not apply.
    bool vSelecao = false;
    bool validarGravacaoPedido = true;
    bool vValidouDuplicidadePedido = false;
    /// Why the detail screen was opened.
    bool novo = false, altera = false;
    /// How the open order's price table negotiates quantities: for the whole order, or line by line.
    bool vExibirQtdeNegociadaMixProduto = false, vQtdeNegociadaPorItem = false;

    // ---- The search

    /// The sales team, and the sales region, that is being searched for; otherwise "0".
    QString EqpVenda() const;
    QString RegVenda() const;

    TDateEdit Data{this};
    TDateEdit DataFinal{this};
    TLabel lbRegiaoVenda{this, "", {.stretch = true}};

    // ---- Tax registration

    void ConsultaClienteNotaRemessaSituacaoSEFAZ();

private:
    // The header record
    void LigaCabecalho();
    void MainTableAfterInsert();
    void PreencheEquipeVenda();
    void verificaPedidoPedentes();
    void verificaPedidoEntregaFutura();
    void ValidaPrazoEntrega();
};

inline FormVar<TF_DigitacaoPedido> F_DigitacaoPedido;
