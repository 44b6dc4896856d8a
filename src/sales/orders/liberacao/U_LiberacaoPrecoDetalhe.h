// The editor of one price release, over the release list's current row. Opened by order entry for an order line, it
// takes the line's data and leaves open only the released price and the forced sale.
#pragma once

#include "frame/Frame.h"
#include "sales/orders/liberacao/RegrasLiberacao.h"

class TF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
    static constexpr ControlOptions Codigo{.chars = 8};
    static constexpr ControlOptions Preco{.chars = 14, .decimals = 4, .format = "##,###,##0.0000"};

public:
    TF_LiberacaoPrecoDetalhe();

    void FormShow() override;
    void FormClose(CloseAction& action) override;

    /// Order entry gives it one element before it opens the screen, and empties it afterwards.
    std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;
    bool CondicaoAtiva = true;
    bool Ativo = false;

    TPanel Panel1{this};
    TDBEdit DBEdit3{this, "CODIGO_ENTIDADE_REPRESENTANTE", Codigo};
    TSpeedButton SpeedButton2{this, Icon::Search, {.hint = "Pesquisa Representantes"}};
    TDBText DBText3{this, "REPRESENTANTE", {.stretch = true}};
    TDBEdit DBEdit1{this, "CODIGO_ENTIDADE_CLIENTE", Codigo};
    TSpeedButton SpeedButton8{this, Icon::Search, {.hint = "Pesquisa Clientes"}};
    TDBText DBText1{this, "CLIENTE", {.stretch = true}};
    TDBCheckBox ckhLiberarRede{this, "REDE", "Liberar Rede"};
    TDBEdit DBEdit5{this, "NUMERO_TABELA", Codigo};
    TSpeedButton SpeedButton3{this, Icon::Search, {.hint = "Pesquisa Tabela de Preços"}};
    TDBText DBText5{this, "TABELA_PRECO", {.stretch = true}};
    TDBEdit DBEdit6{this, "CODIGO_CONDICAO_PAGAMENTO", Codigo};
    TSpeedButton SpeedButton4{this, Icon::Search, {.hint = "Pesquisa Condições de Pagamento"}};
    TDBText DBText6{this, "CONDICAO_PAGAMENTO", {.stretch = true}};
    TDBEdit DBEdit2{this, "CODIGO_PRODUTO", Codigo};
    TSpeedButton SpeedButton1{this, Icon::Search, {.hint = "Pesquisa Produtos"}};
    TDBText DBText2{this, "PRODUTO", {.stretch = true}};
    TDBDateEdit AdrockDBDateTimeEdit1{this, "DATA"};

    TPanel Panel2{this};
    TDBNumEdit DBEdit9{this, "PESO_MINIMO_LIBERACAO", {.chars = 14, .decimals = 3}};

    TPanel Panel3{this};
    TDBText DBText4{this, "PRECO_ANTERIOR", Preco};
    TDBNumEdit DBEdit4{this, "PRECO_LIBERADO", Preco};
    TDBCheckBox DBChk_VendaLiberada{
        this,
        "VENDA_LIBERADA",
        "Forçar Venda Liberada",
        {.hint = "A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços"}};
    TDBText DBText8{this, "PRECO_CUSTO_ANTERIOR", Preco};
    TDBNumEdit DBEdit8{this, "PRECO_CUSTO_LIBERADO", Preco};
    TDBCheckBox cxDBCheckBox1{this, "ALTERA_PRECO_CUSTO", "Altera Preço Custo"};
    TDBNumEdit DBEdit7{this, "COMISSAO", {.chars = 8, .decimals = 2}};
    TDBCheckBox AdrockDBCheckBox1{this, "ALTERA_COMISSAO", "Altera Comissão"};
    TDBText DBText7{this, "USUARIO_LIBERACAO"};

    TGroupBox gbAcordoComercial{this, "Acordo Comercial", {.bold = true, .visible = false}};
    TLabel dblblDescontoFixo{this, "", {.align = Align::Right, .chars = 8}};
    TLabel lblVlrValorTabela{this, "", {.align = Align::Right, .chars = 14}};
    TCheckBox chkDescontoAcrescido{this, "Desconto Acrescido", {.enabled = false}};

private:
    void Arrange();
    void LigaPesquisas();

    void DBEdit3Exit();
    void DBEdit1Exit();
    void DBEdit5Exit();
    void DBEdit6Exit();
    void DBEdit2Exit();
    void AdrockDBDateTimeEdit1Exit();
    void DBEdit4Exit();
    void AdrockDBCheckBox1Click();
    void cxDBCheckBox1Click();

    void CarregaDadosPedido();
    void SugereTabelaCondicao();
    void SugereTabelaPreco();
    void SugereCondicaoPagamento();
    void HabilitaCondicaoPagamento(bool Habilita);
    void ExibeQuantidadePrevista(bool Exibe);
    void AtualizaAcordoComercial();
    void ExibeValorTabela(const Variant& DescontoAcrescido, double DescontoFixo, double PrecoAnterior);
    /// A check box that opens or locks the value it governs, which is zeroed when locked.
    void HabilitaValor(TDBCheckBox& marca, TDBNumEdit& valor, bool focaAberto);
    /// Takes the representative's or the customer's code from its entity's.
    bool ResolveEntidade(const char* campoEntidade, const char* tabela, const char* campoCodigo, const char* nome,
                         const QString& naoCadastrado, const QString& inativo, TControl& edit, bool mesmoZero);

    TQuery qryAcordoComercial{this};
    /// The current table's price varies with the quantity sold.
    bool variaComQuantidade = false;
};

inline FormVar<TF_LiberacaoPrecoDetalhe> F_LiberacaoPrecoDetalhe;
