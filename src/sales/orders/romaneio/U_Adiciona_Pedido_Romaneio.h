// The screens on which the sales office puts orders onto load lists, in loading order, and hands the lists over to
// expedition. The order list opens one of the two and reads nothing back; both read its company, dates and rights.
#pragma once

#include "frame/Frame.h"

class TF_AdicionaPedidoRomaneio : public TF_Single_Form5 {
public:
    TF_AdicionaPedidoRomaneio();

    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;

    /// "R": the orders are worked by sales region; otherwise by sales team.
    QString vFiltro_digitacao_pedido;

    // The current load list; the chooser sets both.
    QString sequencial_romaneio;
    bool existe_romaneio = false;

    // ---- The orders that may go on a load list

    /// The SQL donors. The order list may narrow the two base members to the orders that it hands over.
    TQuery Q_PedidosEquipe{this};
    TQuery Q_PedidosRegiao{this};
    TQuery Q_PedidoEquipeFiltroData{this};
    TQuery Q_PedidoRegiaoFiltroData{this};
    TQuery Q_Pedidos{this};

    TCheckBox chkMeusPedidos{this, "Visualizar Somente  meus Pedidos"};
    TCheckBox CHK_FiltroData{this, "Data Entrega"};
    TDateEdit EDT_DataInicial{this, {.enabled = false}};
    TLabel Label3{this, "a"};
    TDateEdit EDT_DataFinal{this, {.enabled = false}};
    TSpeedButton B_Filtrar{this, "&Filtrar", Icon::Filter, {.enabled = false}};
    TRadioGroup rdgNomeSocialRazaoSocial{
        this, "Identificar clientes por", {{"Nome Fantasia", "F"}, {"Razão Social", "R"}}, {.columns = 2}};
    TLabel Label1{this, "Observações"};
    TEdit Edit1{this, {.column = "TALVO_VEN.ROMANEIO.OBSERVACOES", .stretch = true}};

    TGroupBox GroupBox1{this, "Pedidos"};
    TDBGrid DBGrid1{
        this,
        Q_Pedidos,
        {.hint = "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"}};

    // ---- The load list

    TQuery Q_Pedido_Romaneio{this};
    TButton b_Adiciona_Todos{this, ">>", {.enabled = false}};
    TButton b_Adiciona{this, ">", {.enabled = false}};
    TButton b_Remove_Todos{this, "<<", {.enabled = false}};
    TButton b_Remove{this, "<", {.enabled = false}};
    TGroupBox GroupBox2{this, "Romaneio"};
    TDBGrid DBGrid2{this, Q_Pedido_Romaneio};
    TButton b_Sobe{this, "", Icon::Up, {.enabled = false, .hint = "Carregar antes"}};
    TButton b_Desce{this, "", Icon::Down, {.enabled = false, .hint = "Carregar depois"}};
    TLabel Label4{this, "0"};
    // The caption of a screen without a load list, as it stands; a list's weight is formatted when it is counted.
    static constexpr const char* PesoVazio = "0.000";
    TLabel Label5{this, PesoVazio};

    TSpeedButton b_enviar{
        this, "&Enviar Expedição", Icon::Send, {.bold = true, .enabled = false, .fontColor = Color::Navy}};
    TSpeedButton b_Romaneio{this, "&Romaneio", Icon::Open, {.bold = true, .enabled = false, .fontColor = Color::Navy}};

    void b_AdicionaClick();
    void b_Adiciona_TodosClick();
    void b_RemoveClick();
    void b_Remove_TodosClick();
    void b_SobeClick();
    void b_DesceClick();
    void b_RomaneioClick();
    void b_EnviarClick();

protected:
    /// The loading-order screen: what differs is said where it differs.
    explicit TF_AdicionaPedidoRomaneio(bool carregamento);

    const bool carregamento;

private:
    /// The keys that one add joins at most.
    static constexpr size_t MaximoPedidosIncluir = 1000;

    struct Inclusao {
        double pedido;
        std::optional<int> ordem;
    };

    void Arrange();
    void Liga();
    /// One of the four order queries of this screen.
    QString Membro(bool regiao, bool filtroData) const;
    /// The statement with this screen's tag.
    QString Tag(const QString& statement) const;

    // The orders (U_Adiciona_Pedido_Romaneio.cpp)
    void AtribuiParametrosPedidos();
    void ReabrePedidos();
    void AbreBase();
    void chkMeusPedidosClick();
    void CHK_FiltroDataClick();
    void B_FiltrarClick();
    void rdgNomeSocialRazaoSocialPropertiesChange();
    void Q_PedidosBeforeOpen();
    void Q_PedidosAfterOpen();
    QString FSQLRomaneio;
    bool FIsRegiao = false, FIsEquipe = false;
    bool filtrarPorPedido = false;

    // The load list (U_Adiciona_Pedido_Romaneio_inclusao.cpp)
    void ReabreRomaneio();
    void FechaRomaneio();
    void ContaEPesa();
    int MaiorOrdem() const;
    void Numera(const QString& coluna);
    void CriaOuEscolheRomaneio(const TDataSet& origem);
    void ValidaRomaneioRoteirizado(const QString& romaneio);
    void HabilitaBotoesRoteirizacao(const QString& romaneio);
    void HabilitaBotaoRomaneio();
    /// Stops an add that would join more orders than it may, before anything is created or changed.
    void LimitaInclusao(size_t quantidade) const;
    void IncluiPedidosRomaneio(const std::vector<Inclusao>& pedidos);
    /// The orders with the positions that follow ordem_carregamento, or with none; their keys go to clausula_in.
    std::vector<Inclusao> Posicoes(const std::vector<double>& pedidos, bool numera);
    /// Joins the orders to the list just created or chosen.
    void JuntaNovo(const std::vector<double>& pedidos, bool numera);
    std::vector<Inclusao> MesmaPosicao(const std::vector<Variant>& pedidos);
    void JuntaUmAUm(const std::vector<Variant>& pedidos);
    /// Counts and weighs the list, which can no longer be left without handing it over or emptying it.
    void FimInclusao();
    void ReposicionaRegistro();
    void Q_Pedido_RomaneioAfterOpen();
    void Q_Pedido_RomaneioAfterScroll();
    /// Takes those orders off the load list, unless one of them is invoiced, and reopens both lists.
    void RetiraPedidos(const std::vector<Variant>& pedidos);
    void AdicionaTodosCarregamento();
    void AdicionaSelecionadosCarregamento();

    std::vector<Variant> clausula_in;
    int ordem = 0;
    int ordem_carregamento = 0;
    std::vector<double> sequencialPedidosIncluir;
};

inline FormVar<TF_AdicionaPedidoRomaneio> F_AdicionaPedidoRomaneio;

/// For companies that work with a loading order: each order joins with its position, and the screen stays open while
/// it holds a load list.
class TF_AdicionaPedidoRomaneioCarregamento : public TF_AdicionaPedidoRomaneio {
public:
    TF_AdicionaPedidoRomaneioCarregamento() : TF_AdicionaPedidoRomaneio(true) {}
};

inline FormVar<TF_AdicionaPedidoRomaneioCarregamento> F_AdicionaPedidoRomaneioCarregamento;
