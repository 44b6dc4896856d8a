// The consoles' cancellation dialog: the justification that the authority requires and, for notes of a load list whose
// order had goods read by the scanner, why the sale is undone. "Desistência da Venda" takes the goods back to stock
// through a closed physical reception; "Novo Faturamento" moves the shipped boxes to the order that will be invoiced in
// the note's place. The dialog writes each note's reception, destination and transfer into the console's selected
// notes, where the database cancellation reads them.
#pragma once

#include <set>

#include "fiscal/edoc/U_eDocCancelamento.sql.h"
#include "frame/Frame.h"

class TF_eDoc;

class TF_eDocCancelamento : public TF_Single_Form5 {
    using sql = U_eDocCancelamento_sql;

public:
    /// The console's dialog, which answers through its `dadosCancelamento`.
    explicit TF_eDocCancelamento(TF_eDoc& console);

    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    void B_SairClick() override;

    /// The document type does not change what the dialog asks.
    void validaReimpressao(const QString&) {}

    QString vMotivoCancelamento;
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;
    int vQtdNfeSelecComLeitor = 0;
    bool vExistePedidoItensLeitor = false;
    bool vConfirma = false;
    double oldPedido = 0;
    double newPedido = 0;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vNotaFaturamento = false;
    bool vRecepcaoAutomatica = false;
    bool vVariosDocumentosComLeitor = false;
    /// 0 the whole invoice, 1 only its printed form; a company with NF-e always cancels the whole invoice.
    int imprime = 0;

    // The authority takes a justification of at most 255 characters, which the manifest's column also holds.
    TMemo MemoJustificativaCancelamento{this, {.column = "TALVO_FIS.MDFE.JUSTIFICATIVA_CANCELAMENTO", .lines = 5}};
    TPanel pnlMotivoCancelamento{this};
    TRadioButton rdbDesistenciaVenda{this, "Desistência da Venda", {.checked = true}};
    TRadioButton rdbNovoFaturamento{this, "Novo Faturamento"};
    TPanel pnlRecepcaoFisica{this};
    TNumEdit edtRecepcaoFisica{this, {.chars = 10, .column = "TALVO_VEN.RECEPCAO_PRODUTO.ID_RECEPCAO_PRODUTO"}};
    TSpeedButton btnRecepcaoFisica{this, Icon::Search, {.hint = "Pesquisa a recepção física (F3)"}};
    TPanel pnlPedidoDestino{this};
    TNumEdit edtPedidoDestino{this, {.chars = 10, .column = "TALVO_VEN.PEDIDO.SEQUENCIAL_PEDIDO"}};
    TSpeedButton btnPedidoDestino{this, Icon::Search, {.hint = "Pesquisa o pedido de destino (F3)"}};
    TButton btnTranferenciaExpedicao{this, "Transferir Expedição", Icon::AllRight};
    TPanel pnlRealizouTransferencia{this};
    TCheckBox ckbRealizaTransferencia{this, "Realizou Transferência dos Produtos Expedidos", {.enabled = false}};
    TPanel pnlDocumentosItensLeitor{this};
    TGroupBox gbDocumentosItensLeitor{this, " Documentos com Leitor "};
    TDBGrid gridDocumentos{this, {.lines = 4}};
    TSpeedButton SpeedButton3{this, "&OK", Icon::Ok, {.hint = "Confirma o cancelamento"}};

protected:
    /// The dialog of either console: the console's selected notes (with cached updates), its company's sales
    /// parameters (`UTILIZA_NFE`) and whether the notes come from the load-list tab.
    TF_eDocCancelamento(TDataSet& notas, TDataSet& parametrosVendas, bool notaFaturamento);

    /// Hands the answers over, from OK (confirmed) or from Sair.
    virtual void Responder(int reimprime, bool confirmado);

private:
    void Arrange();
    void ConfiguraGrid();

    void verificarItensLeitor();
    void prepararDocumentosComLeitor();
    void configurarPaineisCancelamento();
    void atualizarCamposMotivo();
    void atualizarControlesTransferencia();
    void coletarDadosCancelamento();
    void validaJustificativa(const QString& justificativa);
    void ValidarRecepcaoFisica();
    bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);
    void ValidaPedidoDestino();
    void validarTransferenciaConcluida();
    bool desfazerTransferencias();
    bool desfazerTransferenciaPedido(double destino, double origem);
    /// Runs the expedition-transfer screen on the two orders; true when every shipped box went over.
    bool transferir(double origem, double destino);
    void DescartaDestino();
    void removerFiltro();

    void rdbMotivoClick();
    void edtPedidoDestinoExit();
    void btnTranferenciaExpedicaoClick();
    void gridRecepcaoButtonClick();
    void gridPedidoButtonClick();
    void gridTransferenciaButtonClick();
    void gridKeyDown(KeyEvent& key);
    void SpeedButton3Click();

    /// Null is 0.
    static double Numero(const Variant& valor);
    /// One note with scanner items shows the edits; several show the grid.
    bool variosDocumentos() const { return vQtdNfeSelecComLeitor > 1; }
    Variant pesquisaRecepcao();
    Variant pesquisaPedido(int campoPadrao);

    TF_eDoc* console = nullptr;
    TDataSet& notas;
    TDataSet& parametrosVendas;
    /// The destination that the grid's current row had before the user typed over it.
    Variant destinoAnterior;
    /// The (origin, destination) orders of every transfer that the grid tried, finished or not: a transfer that moved
    /// only some boxes leaves its row's flag at 0, and those boxes must still go back.
    std::set<std::pair<double, double>> transferenciasTentadas;
};

inline FormVar<TF_eDocCancelamento> F_eDocCancelamento;

/// The local console's dialog, which keeps its answers in fields and tells its caller through a callback.
class TF_eDocNFeCancelamento final : public TF_eDocCancelamento {
public:
    using Retorno = std::function<void(TForm& sender)>;

    TF_eDocNFeCancelamento(Retorno informacoes, bool abaRomaneioVisivel, TDataSet& parametrosVendas,
                           TDataSet& notasSelecionadas);

    int vReimprime = 0;
    bool vCancelar = false;

private:
    void Responder(int reimprime, bool confirmado) override;

    Retorno informacoes;
};

inline FormVar<TF_eDocNFeCancelamento> F_eDocNFeCancelamento;
