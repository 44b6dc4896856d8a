// The wizard that leads a user through the consequences of a return prepared on the host's return screen: the return
// recorded against the returned order, then the steps that settle it.
#pragma once

#include "contract/DevolucaoMercadoria.h"
#include "frame/Frame.h"
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.sql.h"
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente_pedido.sql.h"

/// The return screen that opened the wizard.
inline FormVar<TF_DevolucaoMercadoria> F_DevolucaoMercadoria;

/// The return types that the order update fixes, by kind of return and weight break.
QString TipoDevolucao(int tipo, bool quebraPeso);

class TF_DevolucaoMercadoriaAssistente : public TForm {
    using sql = U_DevolucaoMercadoriaAssistente_sql;

public:
    TF_DevolucaoMercadoriaAssistente();

    void FormShow() override;
    /// The wizard has no close button of its own: it is left through its pages' buttons alone.
    void FormCloseQuery(bool& canClose) override;

    /// Key of the replacement order made in the order record.
    double pedido = 0;
    double sequencial_pedido_abatimento = 0;
    bool atualiza_item = false;
    bool titulo_devolucao = false;
    double gerou_titulo = 0;
    QString tipo_devolucao;

    /// The order record that the replacement-order screen edits.
    TQuery Q_Pedido{this, U_DevolucaoMercadoriaAssistente_pedido_sql::Q_Pedido};
    TDataSource DS_Pedido{this, &Q_Pedido};

    TQuery Q_Verifica_Categoria{this, sql::Q_Verifica_Categoria};
    TQuery Q_PedidoAgrupado{this, sql::Q_PedidoAgrupado};
    TQuery Q_ValidaPedido{this, sql::Q_PedidosAbatimento};

    // The reason.
    TPanel Pagina6{this};
    TNumEdit CurrencyEdit1{this,
                           {.chars = 8, .column = "TALVO_VEN.DEVOLUCAO_PEDIDO.CODIGO_MOTIVO_DEVOLUCAO", .format = "0"}};
    TSpeedButton SpeedButton17{this, Icon::Search, {.hint = "Pesquisa motivos"}};
    TLabel Label16{this, "-", {.stretch = true}};
    TSpeedButton SpeedButton21{this, Icon::Edit, {.hint = "Cadastro de motivos", .shortcut = "F4"}};
    TSpeedButton SpeedButton14{this, "&Avançar>", Icon::Right};
    TSpeedButton SpeedButton13{this, "&Cancelar", Icon::Cancel};

    // The order of another sale, for an abatement there.
    TPanel Pagina10{this};
    TNumEdit CurrencyEdit2{this, {.chars = 10, .format = "0", .readOnly = true}};
    TSpeedButton SpeedButton38{this, Icon::Search, {.hint = "Pesquisa pedidos"}};
    TButton SpeedButton39{this, "&Avançar >", Icon::Right};
    TButton SpeedButton40{this, "< &Voltar", Icon::Left};
    TButton SpeedButton41{this, "&Cancelar", Icon::Cancel};

    // The update of the returned order.
    TPanel Pagina0{this};
    TButton B_GerarPedido{this, "&Atualiza Pedido Devolvido", Icon::Save};
    TButton SpeedButton2{this, "&Avançar >", Icon::Right};
    TButton SpeedButton1{this, "< &Voltar", Icon::Left};
    TButton SpeedButton25{this, "&Cancelar", Icon::Cancel};

    // An abatement instruction.
    TPanel Pagina1{this};
    TButton B_Instrucao{this, "&Instrução", Icon::Edit};
    TButton SpeedButton3{this, "&Concluir", Icon::Ok};
    TButton SpeedButton5{this, "< &Voltar", Icon::Left};
    TButton SpeedButton6{this, "&Cancelar", Icon::Cancel};

    // A receivable title.
    TPanel Pagina7{this};
    TButton SpeedButton20{this, "&Título a Receber", Icon::Money};
    TButton SpeedButton18{this, "&Concluir", Icon::Ok};
    TButton SpeedButton19{this, "< &Voltar", Icon::Left};
    TButton SpeedButton26{this, "&Cancelar", Icon::Cancel};

    // The replacement order.
    TPanel Pagina4{this};
    TButton b_Pedido{this, "&Gerar Pedido", Icon::New};
    TButton SpeedButton15{this, "&Avançar >", Icon::Right};
    TButton SpeedButton16{this, "< &Voltar", Icon::Left};
    TButton SpeedButton27{this, "&Cancelar", Icon::Cancel};

    // The products already shipped.
    TPanel Pagina8{this};
    TButton SpeedButton22{this, "Exportação dos Produtos &Expedidos", Icon::Send};
    TButton b_ExpManual{this, "Exportação dos Produtos - &Manual", Icon::Edit};
    TButton SpeedButton23{this, "&Avançar >", Icon::Right};
    TButton SpeedButton24{this, "< &Voltar", Icon::Left};
    TButton SpeedButton28{this, "&Cancelar", Icon::Cancel};

    // How a re-billing is settled.
    TPanel Pagina11{this};
    TRadioGroup cxRadioGroup1{this, "", {{"Instrução", 0}, {"Título a Pagar", 1}}};
    TButton SpeedButton42{this, "&Avançar >", Icon::Right};
    TButton SpeedButton43{this, "< &Voltar", Icon::Left};
    TButton SpeedButton44{this, "&Cancelar", Icon::Cancel};

    // An instruction.
    TPanel Pagina5{this};
    TButton SpeedButton4{this, "&Instrução", Icon::Edit};
    TButton SpeedButton8{this, "&Concluir", Icon::Ok};
    TButton SpeedButton11{this, "< &Voltar", Icon::Left};
    TButton SpeedButton12{this, "&Cancelar", Icon::Cancel};

    // An instruction, or a payable title of the discount.
    TPanel Pagina9{this};
    TButton SpeedButton33{this, "&Instrução", Icon::Edit};
    TButton SpeedButton37{this, "&Título Pagar", Icon::Money};
    TButton SpeedButton34{this, "&Concluir", Icon::Ok};
    TButton SpeedButton35{this, "< &Voltar", Icon::Left};
    TButton SpeedButton36{this, "&Cancelar", Icon::Cancel};

    /// The page shown; the others are hidden.
    TPanel* Pagina() const { return pagina; }
    void MostraPagina(TPanel& page);
    void SegueTeclado(const TControl* antes = nullptr, bool entrou = false);

private:
    void Arrange();
    TF_DevolucaoMercadoria& Devolucao() const { return *F_DevolucaoMercadoria; }
    int Tipo() const { return Devolucao().Tipo(); }
    Variant PedidoDevolvido() const { return Devolucao().Devolucao("SEQUENCIAL_PEDIDO"); }

    void Conclui();
    void Cancela(bool pergunta);

    // The reason and the abatement order.
    void PesquisaMotivo();
    void CurrencyEdit1Exit();
    /// The customer's and agent's orders open for an abatement; only that one, when given.
    NamedValues PedidosAbatimento(const Variant& pedido) const;
    void PesquisaPedidoAbatimento();
    void CurrencyEdit2Exit();

    // The order update.
    void B_GerarPedidoClick();
    void AtualizaPedido();

    // Navigation.
    void SpeedButton14Click();
    void SpeedButton2Click();
    void VoltaDaInstrucao();
    void SpeedButton3Click();
    void SpeedButton42Click();
    void SpeedButton8Click();

    // The settlement steps.
    void Instrucao();
    void TituloPagar();
    void TituloPagarDoDesconto();
    void TituloReceber();
    void GeraPedido();
    void ExportaProdutosExpedidos();
    void ExportaProdutosManual();

    // The order record.
    void LigaPedido();
    void Q_PedidoAfterOpen();
    void Q_PedidoAfterInsert();
    void Q_PedidoBeforePost();
    void VerificaEquipe();
    void VerificaCategoria();
    void VerificaCondicaoEspecie();

    TPanel* pagina = nullptr;
    bool saindo = false;
    int v_controla_numeracao_pedido = 0;
};

inline FormVar<TF_DevolucaoMercadoriaAssistente> F_DevolucaoMercadoriaAssistente;

/// What the host's return screen calls: shows the wizard over it.
void AssistenteDevolucao(TF_DevolucaoMercadoria& devolucao);
