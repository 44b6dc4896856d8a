// The left side of the load-list screens: the orders that may still be loaded, their filters, sorting and naming.
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.h"

#include "frame/Consultas.h"
#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.sql.h"

#include "platform/ui/Application.h"

using sql = U_Adiciona_Pedido_Romaneio_sql;

namespace {

// The marker is itself an SQL comment, so a member that nobody narrows still runs with it in
// place.
constexpr char MarcadorPedidos[] = "/*FILTRO_PEDIDOS*/";

// Sets a parameter only where the loaded statement has it. The members differ in their sections,
// so callers can offer the same values to any of them.
void Define(TQuery& query, const QString& name, const Variant& value)
{
    if (query.HasParam(name))
        query.Param(name) = value;
}

} // namespace

TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio() : TF_AdicionaPedidoRomaneio(false) {}

TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(bool carregamento)
    : TF_Single_Form5(carregamento ? "-" : "Adiciona Pedido ao Romaneio"), carregamento(carregamento)
{
    Maximized = true;
    // The loading-order screen knows its grouping only once the order list has set it.
    vFiltro_digitacao_pedido = carregamento ? "R" : "";
    // The arguments are region first, then date filter. These queries only hold statements;
    // Q_Pedidos takes over the text of one of them and is the one opened for the grid.
    Q_PedidosEquipe.SetSQL(Membro(false, false));
    Q_PedidosRegiao.SetSQL(Membro(true, false));
    Q_PedidoEquipeFiltroData.SetSQL(Membro(false, true));
    Q_PedidoRegiaoFiltroData.SetSQL(Membro(true, true));
    Q_Pedido_Romaneio.SetSQL(HabilitaTrechoSQL(
        HabilitaTrechoSQL(Tag(sql::Q_Pedido_Romaneio), {"ROMANEIO"}, !carregamento), {"CARREGAMENTO"}, carregamento));
    // Set before Liga attaches the handler. FormShow calls that handler itself, which gives the
    // grids their matching column.
    rdgNomeSocialRazaoSocial.SetItemIndex(0);
    Arrange();
    Liga();
}

QString TF_AdicionaPedidoRomaneio::Tag(const QString& statement) const
{
    // Works on a copy, and a statement without that tag comes back unchanged.
    return carregamento ? QString(statement).replace("/*PRG# 0231*/", "/*PRG# 6544*/") : statement;
}

// Builds one member from a common statement by switching its named sections on or off. For the
// first screen, region without date filter keeps REGIAO, ROMANEIO, MESMA_ENTREGA and POR_SELECAO.
// Team without date filter keeps EQUIPE, ROMANEIO, SITUACAO and POR_SELECAO. In each case exactly
// one of POR_SELECAO and POR_EMISSAO is on, so a change to one condition must be mirrored in the
// other.
QString TF_AdicionaPedidoRomaneio::Membro(bool regiao, bool filtroData) const
{
    QString membro = Tag(sql::Pedidos);
    const std::vector<std::pair<const char*, bool>> trechos{
        {"EQUIPE", !regiao},
        {"REGIAO", regiao},
        {"ROMANEIO", !carregamento},
        {"CARREGAMENTO", carregamento},
        {"SITUACAO", carregamento || !regiao},
        {"MESMA_ENTREGA", !carregamento && (regiao || filtroData)},
        {"POR_SELECAO", !carregamento && !filtroData},
        {"POR_EMISSAO", carregamento || filtroData},
        {"FILTRO_DATA", filtroData},
    };
    for (const auto& [nome, ligado] : trechos)
        membro = HabilitaTrechoSQL(membro, {nome}, ligado);
    // Only the base members of the first screen may be narrowed to the orders handed over.
    if (carregamento || filtroData)
        membro.replace(MarcadorPedidos, "");
    return membro;
}

void TF_AdicionaPedidoRomaneio::Liga()
{
    DBGrid1.SetMultiSelect(true);
    DBGrid2.SetMultiSelect(true);
    // Q_PedidosBeforeOpen supplies the "only my orders" parameter, which is used on the first
    // screen alone.
    if (!carregamento)
        Q_Pedidos.BeforeOpen = {this, &TF_AdicionaPedidoRomaneio::Q_PedidosBeforeOpen};
    Q_Pedidos.AfterOpen = {this, &TF_AdicionaPedidoRomaneio::Q_PedidosAfterOpen};
    Q_Pedido_Romaneio.AfterOpen = {this, &TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen};
    Q_Pedido_Romaneio.AfterScroll = {this, &TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll};

    chkMeusPedidos.OnClick = {this, &TF_AdicionaPedidoRomaneio::chkMeusPedidosClick};
    CHK_FiltroData.OnClick = {this, &TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick};
    B_Filtrar.OnClick = {this, &TF_AdicionaPedidoRomaneio::B_FiltrarClick};
    rdgNomeSocialRazaoSocial.OnClick = {this, &TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange};
    DBGrid1.OnTitleClick = [this](GridColumn& coluna) { OrdenaPorTitulo(Q_Pedidos, coluna.FieldName()); };
    if (carregamento)
        DBGrid2.OnTitleClick = [this](GridColumn& coluna) { OrdenaPorTitulo(Q_Pedido_Romaneio, coluna.FieldName()); };
    DBGrid1.OnDblClick = {this, &TF_AdicionaPedidoRomaneio::b_AdicionaClick};
    // Enter is the keyboard's double click: it adds the order under the cursor, or those selected.
    DBGrid1.OnKeyDown = [this](KeyEvent& key) {
        // With no order to add, the key is left to its usual handling.
        if (!key.Is(Qt::Key_Return) || Q_Pedidos.IsEmpty())
            return;
        key.Swallow();
        // b_AdicionaClick works on the selection, so the row under the cursor is selected when
        // there is none.
        if (DBGrid1.SelectedCount() == 0)
            DBGrid1.SelectCurrentRow();
        b_AdicionaClick();
    };

    b_Adiciona.OnClick = {this, &TF_AdicionaPedidoRomaneio::b_AdicionaClick};
    b_Adiciona_Todos.OnClick = {this, &TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick};
    b_Remove.OnClick = {this, &TF_AdicionaPedidoRomaneio::b_RemoveClick};
    b_Remove_Todos.OnClick = {this, &TF_AdicionaPedidoRomaneio::b_Remove_TodosClick};
    b_Sobe.OnClick = {this, &TF_AdicionaPedidoRomaneio::b_SobeClick};
    b_Desce.OnClick = {this, &TF_AdicionaPedidoRomaneio::b_DesceClick};
    b_Romaneio.OnClick = {this, &TF_AdicionaPedidoRomaneio::b_RomaneioClick};
    b_enviar.OnClick = {this, &TF_AdicionaPedidoRomaneio::b_EnviarClick};
}

void TF_AdicionaPedidoRomaneio::FormShow()
{
    TF_Single_Form5::FormShow();
    existe_romaneio = false;
    FIsRegiao = FIsEquipe = false;
    // Has to be known before AbreBase, whose parameters depend on it.
    filtrarPorPedido = !carregamento && SelectValue(sql::FiltrarPorPedido).AsInteger() == 1;
    AbreBase();
    if (!carregamento) {
        TF_DigitacaoPedido& pedidos = *F_DigitacaoPedido;
        if (!pedidos.Q_VerificaPermissao.Active())
            pedidos.BuscaPermissaoUsuario();
        const bool somenteMeus = pedidos.Q_VerificaPermissao["VISUALIZA_PEDIDOS_USUARIO"].AsInteger() == 1;
        {
            // Setting the box would otherwise run its click handler and reopen the list. The list
            // is reopened once below, and only when the user is limited to their own orders.
            Detached quieto{chkMeusPedidos.OnClick};
            chkMeusPedidos.SetChecked(somenteMeus);
        }
        // A user limited to their own orders cannot untick the box.
        chkMeusPedidos.SetEnabled(!somenteMeus);
        if (somenteMeus)
            ReabrePedidos();
    }
    for (TControl* controle : std::initializer_list<TControl*>{&EDT_DataInicial, &EDT_DataFinal, &B_Filtrar})
        controle->SetEnabled(CHK_FiltroData.Checked());
    rdgNomeSocialRazaoSocialPropertiesChange();
    HabilitaBotaoRomaneio();
}

/// The base member of the mode, as the screen opened with it.
void TF_AdicionaPedidoRomaneio::AbreBase()
{
    // From here on the two flags are opposites; any mode other than "R" works by team.
    FIsRegiao = vFiltro_digitacao_pedido == "R";
    FIsEquipe = !FIsRegiao;
    Q_Pedidos.SetSQL(FIsRegiao ? Q_PedidosRegiao.SQL() : Q_PedidosEquipe.SQL());
    // Keeps the statement as it stands now, with any narrowing that the order list made. The date
    // filter and the check box go back to this text, so narrowing a base member later has no
    // effect until the screen is shown again.
    FSQLRomaneio = Q_Pedidos.SQL();
    ReabrePedidos();
}

// Runs after the statement is set and before it opens, since Define looks for the parameters in
// the current text.
void TF_AdicionaPedidoRomaneio::AtribuiParametrosPedidos()
{
    TF_DigitacaoPedido& pedidos = *F_DigitacaoPedido;
    if (FIsEquipe)
        Define(Q_Pedidos, "CODIGO_EQUIPE_VENDA", pedidos.EqpVenda().trimmed());
    else
        Define(Q_Pedidos, "SEQUENCIAL_REGIAO_VENDA", pedidos.RegVenda().toLongLong());
    Define(Q_Pedidos, "CODIGO_EMPRESA", pedidos.ComboEmpresa.KeyValue());
    if (carregamento) {
        Define(Q_Pedidos, "DATA", pedidos.Data.Date());
        Define(Q_Pedidos, "DATA_FINAL", pedidos.DataFinal.Date());
    } else {
        Define(Q_Pedidos, "DATA", pedidos.MainTable.Param("DATA"));
        Define(Q_Pedidos, "DATA_FINAL", pedidos.MainTable.Param("DATA_FINAL"));
    }
    // The two settings are opposites: when filtrarPorPedido is on, FILTRAR_DATA is 0, otherwise 1.
    Define(Q_Pedidos, "FILTRAR_DATA", filtrarPorPedido ? 0 : 1);
}

// The cursor keeps its place in the list as shown: once an order has gone onto the load list, the next one is at hand.
void TF_AdicionaPedidoRomaneio::ReabrePedidos()
{
    std::optional<size_t> lugar;
    if (Q_Pedidos.Active() && !Q_Pedidos.IsEmpty()) {
        // Takes the position from the grid's rows and not from the query, so it matches what the
        // user sees. If nothing is open or the list is empty, lugar stays unset and the cursor is
        // left where Open puts it.
        const std::vector<GridRow> antes = DBGrid1.Rows();
        const Variant atual = Q_Pedidos["SEQUENCIAL_PEDIDO"].Value();
        for (size_t i = 0; i < antes.size() && !lugar; ++i)
            if (antes[i]["SEQUENCIAL_PEDIDO"] == atual)
                lugar = i;
    }
    Q_Pedidos.Close();
    AtribuiParametrosPedidos();
    Q_Pedidos.Open();
    // With three orders and the cursor on the second, adding that order leaves two rows, and
    // position 1 now holds the former third. If the last one went, position 2 is cut to 1, the new
    // last row. The empty check also keeps size() - 1 from wrapping round.
    if (const std::vector<GridRow> depois = DBGrid1.Rows(); lugar && !depois.empty())
        Q_Pedidos.Locate({{"SEQUENCIAL_PEDIDO", depois[std::min(*lugar, depois.size() - 1)]["SEQUENCIAL_PEDIDO"]}});
}

void TF_AdicionaPedidoRomaneio::Q_PedidosBeforeOpen()
{
    TF_DigitacaoPedido& pedidos = *F_DigitacaoPedido;
    if (!pedidos.Q_VerificaPermissao.Active())
        pedidos.BuscaPermissaoUsuario();
    // Set at each opening, so the parameter follows the box whichever method opens the list.
    Define(Q_Pedidos, "VISUALIZA_PEDIDOS_USUARIO", chkMeusPedidos.Checked() ? 1 : 0);
}

void TF_AdicionaPedidoRomaneio::Q_PedidosAfterOpen()
{
    Q_Pedidos["VALOR_TOTAL"].DisplayFormat = ",0.00";
    Q_Pedidos["PESO_TOTAL_PEDIDO"].DisplayFormat = "###,###0.000";
    // Follows the list just opened, so an empty one offers nothing to add.
    b_Adiciona.SetEnabled(!Q_Pedidos.IsEmpty());
    b_Adiciona_Todos.SetEnabled(!Q_Pedidos.IsEmpty());
}

void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick()
{
    // Goes back to the base statement, so a date filter in force is dropped until B_Filtrar is
    // pressed again.
    Q_Pedidos.SetSQL(FSQLRomaneio);
    ReabrePedidos();
    HabilitaBotaoRomaneio();
}

void TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick()
{
    const bool ligado = CHK_FiltroData.Checked();
    for (TDateEdit* data : {&EDT_DataInicial, &EDT_DataFinal}) {
        // Switching the filter on proposes today for both dates; switching it off empties them
        // again.
        data->SetDate(Today());
        data->SetEnabled(ligado);
        if (!ligado)
            data->Clear();
    }
    B_Filtrar.SetEnabled(ligado);
    // The button that would restore the list is disabled now, so switching the filter off restores it at once.
    if (!ligado && Q_Pedidos.SQL() != FSQLRomaneio)
        B_FiltrarClick();
}

void TF_AdicionaPedidoRomaneio::B_FiltrarClick()
{
    Q_Pedidos.DisableControls();
    // Turns the grid's updates back on however the method ends, including the early return and an
    // exception.
    Finally fim{[this] { Q_Pedidos.EnableControls(); }};
    if (CHK_FiltroData.Checked()) {
        Q_Pedidos.SetSQL(FIsRegiao ? Q_PedidoRegiaoFiltroData.SQL() : Q_PedidoEquipeFiltroData.SQL());
        Define(Q_Pedidos, "DATA_INICIAL_FILTRO", EDT_DataInicial.Date());
        Define(Q_Pedidos, "DATA_FINAL_FILTRO", EDT_DataFinal.Date());
        Q_Pedidos.Close();
        Q_Pedidos.Open();
        return;
    }
    // With the box unticked, the button puts the base list back, and ReabrePedidos keeps the
    // cursor's place.
    Q_Pedidos.SetSQL(FSQLRomaneio);
    ReabrePedidos();
}

void TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange()
{
    const bool razao = rdgNomeSocialRazaoSocial.Value() == "R";
    for (TDBGrid* grid : {&DBGrid1, &DBGrid2}) {
        // Columns are counted from 0, so this is the sixth one. Both grids must keep the
        // customer's name in that place, or another column would be overwritten.
        GridColumn& sexta = *grid->Columns()[5];
        sexta.SetFieldName(razao ? "RAZAO_SOCIAL_CLIENTE" : "FANTASIA");
        sexta.SetCaption(razao ? "Razão Social" : "Nome Fantasia");
    }
}
