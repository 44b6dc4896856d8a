// The right side of the load-list screens: creating or choosing the load list, moving orders on and off it, and their
// loading order. No action opens a transaction: each statement stands once it has run.
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.h"

#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.sql.h"
#include "sales/orders/romaneio/U_DigitacaoPedidoSelecionaRomaneio.h"

using sql = U_Adiciona_Pedido_Romaneio_sql;

namespace {

constexpr char SelecionePedidos[] =
    "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !";
constexpr char UmRomaneioPorMarchant[] =
    " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ";

/// The keys of the selected rows, in the order that the grid shows them.
std::vector<Variant> Selecionados(const TDBGrid& grid)
{
    // The rows are walked rather than the marks, because the positions on the load list follow
    // from the order of this result and the marks need not be in grid order.
    const auto& marcadas = grid.SelectedRows();
    std::vector<Variant> chaves;
    for (const GridRow& linha : grid.Rows())
        if (std::find(marcadas.begin(), marcadas.end(), linha.Bookmark()) != marcadas.end())
            chaves.push_back(linha["SEQUENCIAL_PEDIDO"]);
    return chaves;
}

QString Chave(const Variant& pedido)
{
    // Order keys are carried as doubles. Going through an integer writes 1234567 in full, where
    // formatting the double directly would give 1.23457e+06.
    return QString::number(pedido.AsInteger());
}

/// A Marchant order travels on a load list of its own.
bool EhMarchant(const TDataSet& pedido)
{
    // Both conditions must hold: an order with composition "R" whose QTDE_MARCHANT is 0 counts as
    // an ordinary one.
    return pedido["COMPOSICAO"].AsString() == "R" && pedido["QTDE_MARCHANT"].AsInteger() > 0;
}

/// The orders sorted into ordinary and Marchant ones, in the order walked.
struct Triagem {
    // Each order walked lands in exactly one of the two vectors, so an empty `ordinarios` after a
    // walk over some rows means that all of them were Marchant orders.
    std::vector<double> ordinarios, marchants;
    QString textoMarchant;

    void Separa(const TDataSet& pedido)
    {
        const double chave = pedido["SEQUENCIAL_PEDIDO"].AsFloat();
        if (EhMarchant(pedido)) {
            marchants.push_back(chave);
            textoMarchant += Chave(chave) + ", ";
        } else {
            ordinarios.push_back(chave);
        }
    }

    QString Mensagem() const
    {
        // The text already ends in ", ", so the sentence goes on directly after it: "101, 102, não
        // serão incluidos".
        return " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: " +
               textoMarchant + "não serão incluidos no romaneio!";
    }

    /// For a new load list: one Marchant order may have it to itself, several may not, and among ordinary orders
    /// they are left out.
    void ConfereNovo() const
    {
        // Two Marchant orders alone are refused. One Marchant order with three ordinary ones only
        // brings the message, and ParaNovo then yields the three. A single Marchant order alone
        // passes without a word.
        if (marchants.size() > 1 && ordinarios.empty())
            Refuse(UmRomaneioPorMarchant, Msg::Error);
        if (!marchants.empty() && !ordinarios.empty())
            Inform(Mensagem());
    }

    /// For the open load list, which takes no Marchant order.
    void ConfereAberto(const TDataSet& romaneio, const TDataSet& focado) const
    {
        // The first check looks at the list, the second at the focused order. After the message
        // the work goes on if ordinary orders remain, since the callers then join `ordinarios`
        // alone.
        if (romaneio["MARCHANT"].AsInteger() > 0) {
            Inform("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! ");
            Abort();
        }
        if (EhMarchant(focado)) {
            Inform(Mensagem());
            if (ordinarios.empty())
                Abort();
        }
    }

    /// Those that a new load list takes: the ordinary orders, or else the one Marchant order.
    const std::vector<double>& ParaNovo() const { return ordinarios.empty() ? marchants : ordinarios; }
};

} // namespace

// ---- The load list as shown

void TF_AdicionaPedidoRomaneio::ReabreRomaneio()
{
    // The parameters come from the company box and `sequencial_romaneio`, so that member must hold
    // the list's number before this call. Reopening also loses the current row, so callers that
    // need a certain row go to it afterwards. The count is a column of the rows themselves, hence
    // the separate "0" for an empty list.
    Q_Pedido_Romaneio.Close();
    Q_Pedido_Romaneio.SetParams({{"CODIGO_EMPRESA", F_DigitacaoPedido->ComboEmpresa.KeyValue()},
                                 {"ROMANEIO", sequencial_romaneio.toLongLong()}});
    Q_Pedido_Romaneio.Open();
    Label4.SetCaption(Q_Pedido_Romaneio.IsEmpty() ? "0" : Q_Pedido_Romaneio["QUANTIDADE_REGISTROS"].AsString());
}

/// Back to the state without a load list.
void TF_AdicionaPedidoRomaneio::FechaRomaneio()
{
    // A closed dataset is what marks "no load list": the add buttons test Active() to decide
    // between creating or choosing a list and joining the open one. `sequencial_romaneio` keeps
    // its value here; the add buttons clear it before they start another list.
    Q_Pedido_Romaneio.Close();
    Label4.SetCaption("0");
    Label5.SetCaption(PesoVazio);
    GroupBox2.SetCaption("Romaneio");
    B_Sair.SetEnabled(true);
    b_enviar.SetEnabled(false);
    b_Romaneio.SetEnabled(false);
    b_Romaneio.SetVisible(false);
    b_Sobe.SetEnabled(false);
    b_Desce.SetEnabled(false);
}

void TF_AdicionaPedidoRomaneio::ContaEPesa()
{
    // This replaces whatever keys `clausula_in` held with those of the whole list, so a caller
    // that still needs the keys of the orders it has just added must use them before this runs.
    clausula_in = ValoresDe(Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO");
    if (!clausula_in.empty()) {
        // The weight query is given no parameters; the orders to weigh reach it through this
        // object, which has to be in scope while the query runs.
        ClausulaIn pedidos{0, clausula_in};
        const Variant peso = SelectValue(carregamento ? sql::PesoItensRomaneio : sql::PesoRomaneio);
        Label5.SetCaption(FormatFloat("###,###,##0.000", peso.AsFloat()) + " KG");
    }
    Label4.SetCaption(Q_Pedido_Romaneio.IsEmpty() ? "0" : Q_Pedido_Romaneio["QUANTIDADE_REGISTROS"].AsString());
}

int TF_AdicionaPedidoRomaneio::MaiorOrdem() const
{
    // The position is asked of the database and not of the open dataset, so it also counts orders
    // joined since the dataset was last opened.
    return static_cast<int>(
        SelectValue(Tag(sql::Q_OrdemCarregamento), {{"sequencial_romaneio", sequencial_romaneio.toLongLong()}})
            .AsInteger());
}

/// Every order of the load list, in the list's order, takes that column as its position, or 1, 2... for "".
void TF_AdicionaPedidoRomaneio::Numera(const QString& coluna)
{
    // With "" three orders become 1, 2, 3, whatever positions they had, which closes gaps. With a
    // column name the counter is ignored and each row's own value in that column is written.
    int posicao = 0;
    for (TDataSet& pedido : Q_Pedido_Romaneio) {
        ++posicao;
        ExecSQL(Tag(sql::Renumera), {{"ordem", coluna.isEmpty() ? posicao : pedido[coluna].AsInteger()},
                                     {"pedido", pedido["SEQUENCIAL_PEDIDO"]}});
    }
    // The loop wrote only to the database, so the grid shows the new positions after this
    // reopening. It also leaves the cursor where opening puts it.
    ReabreRomaneio();
}

void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen()
{
    Q_Pedido_Romaneio["VALOR_TOTAL"].DisplayFormat = ",0.00";
    Q_Pedido_Romaneio["PESO_TOTAL_PEDIDO"].DisplayFormat = "###,###0.000";
    // These settings hold for the list as a whole. AfterScroll, called last, then narrows them for
    // the current order. On an empty list it returns at once, so the remove and move buttons stay
    // disabled.
    const bool linhas = !Q_Pedido_Romaneio.IsEmpty();
    b_Remove.SetEnabled(linhas);
    b_Remove_Todos.SetEnabled(linhas);
    if (carregamento)
        B_Sair.SetEnabled(!linhas);
    b_Sobe.SetEnabled(linhas);
    b_Desce.SetEnabled(linhas);
    Q_Pedido_RomaneioAfterScroll();
}

void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll()
{
    if (Q_Pedido_Romaneio.IsEmpty())
        return;
    // Both remove buttons follow the current row, so they can change as the user moves through the
    // list.
    const bool semLotes = Q_Pedido_Romaneio["QDTE_EXPEDIDO"].AsInteger() <= 0;
    b_Remove.SetEnabled(semLotes);
    b_Remove_Todos.SetEnabled(semLotes);
    const qint64 posicao = Q_Pedido_Romaneio["ORDEM_CARREGAMENTO"].AsInteger();
    // On a list numbered 1 to 3, the order at 1 can only go down and the one at 3 only up; an
    // order alone at position 1 can do neither. The highest position is queried on each call, as
    // moving and renumbering change it.
    b_Sobe.SetEnabled(posicao != 1);
    b_Desce.SetEnabled(posicao !=
                       SelectValue(Tag(sql::MaiorOrdem), {{"romaneio", sequencial_romaneio.toLongLong()}}).AsInteger());
}

// ---- Creating or choosing the load list

void TF_AdicionaPedidoRomaneio::CriaOuEscolheRomaneio(const TDataSet& origem)
{
    // `origem` is read at its current row, and that one order supplies the new list's company,
    // departure date, sales region, cost object and freight. Callers must place the cursor first.
    // Freight falls back from the order to the company's parameter, and to "0" when the company
    // has no parameter row.
    Variant frete = origem["CODIGO_MODALIDADE_FRETE"].Value();
    if (frete.IsNull()) {
        const auto parametros = CriaQuery(Tag(sql::FretePadrao), {{"CODIGO_EMPRESA", origem["CODIGO_EMPRESA"]}});
        frete = parametros.IsEmpty() ? Variant("0") : parametros["FRETE_PADRAO"].Value();
    }

    TF_DigitacaoPedido& pedidos = *F_DigitacaoPedido;
    pedidos.BuscaPermissaoUsuario();
    // Without this permission the question is not asked and a new list is made straight away;
    // choosing an existing one is open only to those who may alter orders.
    const bool pergunta = pedidos.Q_VerificaPermissao["ALTERAR_PEDIDOS"].AsInteger() == 1;
    if (pergunta && !Confirm("Deseja gerar um novo romaneio? ")) {
        {
            auto seletor = F_DigitacaoPedidoSelecionaRomaneio.Scoped();
            seletor->vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
            seletor->ShowModal();
            if (seletor->cancela != 0)
                Abort();
            // From here on `existe_romaneio` tells the add methods that the list may already hold
            // orders, so newcomers go after its highest position instead of the whole list being
            // renumbered.
            sequencial_romaneio = seletor->romaneio;
            existe_romaneio = true;
        }
        // A chosen list has to pass both checks before any order is joined: routing first, then
        // that it carries no Marchant order, which must travel alone.
        ValidaRomaneioRoteirizado(sequencial_romaneio);
        if (SelectValue(Tag(sql::Q_Marchant), {{"SEQUENCIAL_ROMANEIO", sequencial_romaneio.toLongLong()}}).AsInteger() >
            0)
            Refuse(UmRomaneioPorMarchant, Msg::Error);
    } else {
        // The number is drawn before the insert because the same value identifies the header row,
        // the caption and the orders joined afterwards.
        sequencial_romaneio = QString::number(ProximoSequencial("Talvo_Ven.SQ_Romaneio"));
        const Variant objeto = SelectValue(sql::BuscaObjetoCusto, {{"SEQUENCIAL_PEDIDO", origem["SEQUENCIAL_PEDIDO"]}});
        ExecSQL(Tag(sql::InsereRomaneio), {{"Sequencial_Romaneio", sequencial_romaneio.toLongLong()},
                                           {"Codigo_Empresa", origem["CODIGO_EMPRESA"]},
                                           {"Data_Saida", origem["DATA_EMISSAO"]},
                                           {"Sequencial_Regiao_Venda", origem["SEQUENCIAL_REGIAO_VENDA"]},
                                           {"Usuario_visto", UsuarioBanco()},
                                           {"codigo_objeto_custo", objeto},
                                           {"frete", frete.AsString()}});
    }
    GroupBox2.SetCaption(" Romaneio Número - " + sequencial_romaneio);
}

void TF_AdicionaPedidoRomaneio::ValidaRomaneioRoteirizado(const QString& romaneio)
{
    // The refusal needs both facts: the list has been routed and the user lacks the permission.
    // For a list that has not been routed the permission is not even queried.
    const auto roteirizacao = CriaQuery(sql::Q_VerificaRoteirizacao, {{"SEQUENCIAL_ROMANEIO", romaneio.toLongLong()}});
    if (roteirizacao["POSSUI_ROTEIRIZACAO"].AsInteger() == 1 &&
        SelectValue(sql::PermiteAlterarIntegrado).AsInteger() != 1)
        Refuse("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no " +
               roteirizacao["ROTEIRIZADOR"].AsString() + "! Verifique!");
}

void TF_AdicionaPedidoRomaneio::HabilitaBotoesRoteirizacao(const QString& romaneio)
{
    const auto roteirizacao = CriaQuery(sql::Q_VerificaRoteirizacao, {{"SEQUENCIAL_ROMANEIO", romaneio.toLongLong()}});
    // This is the same test as in ValidaRomaneioRoteirizado, but it ends in disabled buttons
    // instead of a refusal, so a blocked list can still be looked at.
    const bool bloqueado = roteirizacao["POSSUI_ROTEIRIZACAO"].AsInteger() == 1 &&
                           SelectValue(sql::PermiteAlterarIntegrado).AsInteger() != 1;
    for (TButton* botao : {&b_Adiciona_Todos, &b_Adiciona, &b_Remove_Todos, &b_Remove, &b_Sobe, &b_Desce})
        botao->SetEnabled(!bloqueado);
    // Removing and moving still follow the current order, as on every change of row.
    if (!bloqueado)
        Q_Pedido_RomaneioAfterScroll();
}

void TF_AdicionaPedidoRomaneio::HabilitaBotaoRomaneio()
{
    // The button is hidden as well as disabled when there is no open list to choose. Handing a
    // list over changes that answer, so b_EnviarClick asks again.
    const bool abertos = Existe(Tag(sql::RomaneiosAbertos));
    b_Romaneio.SetEnabled(abertos);
    b_Romaneio.SetVisible(abertos);
}

// ---- Joining

void TF_AdicionaPedidoRomaneio::LimitaInclusao(size_t quantidade) const
{
    // Exactly MaximoPedidosIncluir orders still pass; one more is refused as a whole rather than
    // cut down to the limit.
    if (quantidade > MaximoPedidosIncluir)
        Refuse("Atenção! Não é possível incluir mais de " + QString::number(MaximoPedidosIncluir) +
                   " pedidos no Romaneio de uma só vez.",
               Msg::Error);
}

void TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(const std::vector<Inclusao>& pedidos)
{
    // The limit and the cost object are checked for the whole batch before anything is written.
    // After that each order is judged alone: one that fails is skipped and the rest still join, so
    // callers can't assume that all they passed are on the list.
    LimitaInclusao(pedidos.size());
    sequencialPedidosIncluir.clear();
    for (const Inclusao& inclusao : pedidos)
        sequencialPedidosIncluir.push_back(inclusao.pedido);

    if (carregamento && !pedidos.empty()) {
        // The list of keys must not be empty here, hence the condition above. A single order with
        // another cost object refuses the whole batch, and the message names the first one found.
        ClausulaIn chaves{0, {sequencialPedidosIncluir.begin(), sequencialPedidosIncluir.end()}};
        const auto outroObjeto =
            SelectColumn(sql::ValidaObjetoCusto, {{"SEQUENCIAL_ROMANEIO", sequencial_romaneio.toLongLong()}});
        if (!outroObjeto.empty())
            Refuse("A categoria do pedido (" + Chave(outroObjeto.front()) +
                       ") não possui o mesmo objeto de custo do romaneio!",
                   Msg::Error);
    }

    TF_DigitacaoPedido& lista = *F_DigitacaoPedido;
    // Production status matters only for companies that produce to order. A blank status passes,
    // as do "ES" and "FI"; any other one skips the order with a message.
    const bool producaoEncomenda = lista.Q_Empresa["UTILIZA_PRODUCAO_ENCOMENDA"].AsInteger() == 1;
    for (const Inclusao& inclusao : pedidos) {
        // An order that has left the list since it was chosen is not joined.
        if (!Q_Pedidos.Locate({{"SEQUENCIAL_PEDIDO", inclusao.pedido}}))
            continue;
        const QString producao = Trim(Q_Pedidos["SITUACAO_PRODUCAO"].AsString());
        if (!producao.isEmpty() && producaoEncomenda && !IsOneOf(producao, {"ES", "FI"})) {
            Inform("Atenção! Pedido " + Chave(inclusao.pedido) +
                   " está em produção! É necessário fazer a Liberação para Expedição antes de incluir no Romaneio.");
            continue;
        }
        // The customer and company are read from the row that Locate has just found, so nothing
        // may move Q_Pedidos between the two.
        if (!lista.validaClienteInadimplenteRomaneio(Q_Pedidos["CODIGO_CLIENTE"].AsFloat(),
                                                     Q_Pedidos["CODIGO_EMPRESA"].AsFloat()))
            continue;
        const NamedValues inclusaoRomaneio{{"sequencial_romaneio", sequencial_romaneio.toLongLong()},
                                           {"usuario_inclusao_romaneio", lista.usuarioInclusaoRomaneio},
                                           {"data_inclusao_romaneio", lista.dataInclusaoRomaneio},
                                           {"sequencial_pedido", inclusao.pedido}};
        if (carregamento) {
            // On the loading-order screen the position travels in the same statement as the
            // joining. An order without one is written with 0, whereas the other screen leaves its
            // stored position alone.
            NamedValues comOrdem = inclusaoRomaneio;
            comOrdem.push_back({"ordem_carregamento", inclusao.ordem.value_or(0)});
            ExecSQL(sql::IncluiPedidoOrdem, comOrdem);
            continue;
        }
        // The position is written only now, so that an order refused above keeps none.
        if (inclusao.ordem)
            ExecSQL(Tag(sql::AtualizaOrdemCarregamento),
                    {{"ordem_carregamento", *inclusao.ordem}, {"sequencial_pedido", inclusao.pedido}});
        ExecSQL(sql::IncluiPedido, inclusaoRomaneio);
    }
}

// ---- Adding

std::vector<TF_AdicionaPedidoRomaneio::Inclusao> TF_AdicionaPedidoRomaneio::Posicoes(const std::vector<double>& pedidos,
                                                                                     bool numera)
{
    // The keys are appended to `clausula_in`, and counting goes on from `ordem_carregamento`, so
    // callers set both beforehand. With the highest position at 4, two orders get 5 and 6. When
    // `numera` is false the counter still advances, but the orders carry no position.
    std::vector<Inclusao> inclusoes;
    for (const double pedido : pedidos) {
        clausula_in.push_back(pedido);
        ++ordem_carregamento;
        inclusoes.push_back({pedido, numera ? std::optional(ordem_carregamento) : std::nullopt});
    }
    return inclusoes;
}

void TF_AdicionaPedidoRomaneio::JuntaNovo(const std::vector<double>& pedidos, bool numera)
{
    // The starting position must be read before Posicoes counts on from it. Both datasets are
    // reopened after joining, because Numera walks the load list and has to find the new orders
    // there.
    ordem_carregamento = MaiorOrdem();
    IncluiPedidosRomaneio(Posicoes(pedidos, numera));
    ReabrePedidos();
    ReabreRomaneio();
    // A list made just now is numbered as it is listed.
    if (!existe_romaneio)
        Numera("POSICAO");
}

void TF_AdicionaPedidoRomaneio::b_AdicionaClick()
{
    if (carregamento) {
        AdicionaSelecionadosCarregamento();
        return;
    }
    clausula_in.clear();
    if (DBGrid1.SelectedCount() == 0)
        Refuse(SelecionePedidos, Msg::Error);

    // Sorting moves the cursor through the selected orders. The focused row has to be restored,
    // since it supplies the header data of a new list and is the order that ConfereAberto looks
    // at.
    const TBookmark focado = Q_Pedidos.Bookmark();
    Triagem triagem;
    for (const Variant& pedido : Selecionados(DBGrid1)) {
        Q_Pedidos.Locate({{"SEQUENCIAL_PEDIDO", pedido}});
        triagem.Separa(Q_Pedidos);
    }
    Q_Pedidos.GotoBookmark(focado);
    // Only one of the two groups is ever joined, so the larger one is measured and not their sum.
    // Checking here, before a list is created, keeps a refusal from leaving an empty list behind.
    LimitaInclusao(std::max(triagem.ordinarios.size(), triagem.marchants.size()));

    if (!Q_Pedido_Romaneio.Active()) {
        ordem = 1;
        sequencial_romaneio.clear();
        // This has to come before CriaOuEscolheRomaneio, which may insert the list at once and
        // outside any transaction.
        triagem.ConfereNovo();
        CriaOuEscolheRomaneio(Q_Pedidos);
        // `existe_romaneio` is read only now, after the user's choice may have set it: a chosen
        // list gets explicit positions, a new one is numbered by JuntaNovo.
        JuntaNovo(triagem.ParaNovo(), existe_romaneio);
    } else {
        triagem.ConfereAberto(Q_Pedido_Romaneio, Q_Pedidos);
        ordem_carregamento = MaiorOrdem();
        clausula_in.clear();
        IncluiPedidosRomaneio(Posicoes(triagem.ordinarios, existe_romaneio));
        ReabrePedidos();
        ReabreRomaneio();
        if (!existe_romaneio) {
            // On a list made here the orders are numbered afresh from 1 in the order shown, and
            // the cursor then goes to the last one.
            Numera({});
            Q_Pedido_Romaneio.Last();
        }
    }
    FimInclusao();
    ReabreRomaneio();
}

void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick()
{
    if (carregamento) {
        AdicionaTodosCarregamento();
        return;
    }
    clausula_in.clear();
    // The list is refreshed first, so that the sorting, the limit and the joining all work on the
    // orders available now.
    ReabrePedidos();
    Triagem triagem;
    for (TDataSet& pedido : Q_Pedidos)
        triagem.Separa(pedido);
    // The walk has moved the cursor; the first order shown is the one that gives a new list its
    // header data.
    Q_Pedidos.First();
    LimitaInclusao(std::max(triagem.ordinarios.size(), triagem.marchants.size()));

    if (!Q_Pedido_Romaneio.Active()) {
        triagem.ConfereNovo();
        sequencial_romaneio.clear();
        CriaOuEscolheRomaneio(Q_Pedidos);
        // Numbered after the list's highest position, so that the orders already on a chosen list keep theirs.
        JuntaNovo(triagem.ParaNovo(), true);
    } else {
        triagem.ConfereAberto(Q_Pedido_Romaneio, Q_Pedidos);
        JuntaUmAUm({triagem.ordinarios.begin(), triagem.ordinarios.end()});
        ReabrePedidos();
        ReabreRomaneio();
    }
    FimInclusao();
}

/// Each order joins the open list alone: after the highest position when the list was chosen, else after the list's
/// last order, and not at all while the list holds none.
void TF_AdicionaPedidoRomaneio::JuntaUmAUm(const std::vector<Variant>& pedidos)
{
    // On a chosen list whose highest position is 7, the orders get 8, 9 and so on, and an order
    // skipped on joining still uses up its number. Otherwise the position is taken anew from the
    // last row on each pass, which is why the list is reopened inside the loop.
    ordem_carregamento = MaiorOrdem();
    for (const Variant& pedido : pedidos) {
        ReabreRomaneio();
        if (existe_romaneio) {
            IncluiPedidosRomaneio({{pedido.AsFloat(), ordem_carregamento + 1}});
        } else if (!Q_Pedido_Romaneio.IsEmpty()) {
            Q_Pedido_Romaneio.Last();
            ordem_carregamento = static_cast<int>(Q_Pedido_Romaneio["ORDEM_CARREGAMENTO"].AsInteger()) + 1;
            IncluiPedidosRomaneio({{pedido.AsFloat(), ordem_carregamento}});
        }
        ++ordem_carregamento;
    }
}

void TF_AdicionaPedidoRomaneio::FimInclusao()
{
    // The totals are taken from the open dataset, so it must be reopened before this call. From
    // then on the exit button is off and the list can be sent to expedition.
    ContaEPesa();
    B_Sair.SetEnabled(false);
    b_enviar.SetEnabled(true);
}

// The loading-order screen: no sorting into two lists, and each order joins with its position.

/// The orders of one join share the position that follows them all: the list's highest plus their number.
std::vector<TF_AdicionaPedidoRomaneio::Inclusao>
TF_AdicionaPedidoRomaneio::MesmaPosicao(const std::vector<Variant>& pedidos)
{
    // With the highest position at 4 and three orders to join, all three get 7. The keys stay in
    // `clausula_in` for the renumbering that may follow.
    ordem_carregamento = MaiorOrdem() + static_cast<int>(pedidos.size());
    clausula_in = pedidos;
    std::vector<Inclusao> inclusoes;
    for (const Variant& pedido : pedidos)
        inclusoes.push_back({pedido.AsFloat(), ordem_carregamento});
    return inclusoes;
}

void TF_AdicionaPedidoRomaneio::AdicionaSelecionadosCarregamento()
{
    clausula_in.clear();
    if (DBGrid1.SelectedCount() == 0)
        Refuse(SelecionePedidos, Msg::Error);
    int marchants = 0;
    // No sorting takes place here, so a Marchant order selected together with any other is refused
    // outright, where the other screen would leave it out and go on.
    DBGrid1.ForEachSelected([&] { marchants += EhMarchant(Q_Pedidos) ? 1 : 0; });
    if (marchants > 1 || (marchants == 1 && DBGrid1.SelectedCount() > 1))
        Refuse(UmRomaneioPorMarchant, Msg::Error);
    LimitaInclusao(DBGrid1.SelectedCount());

    // This must be noted before joining: ReabreRomaneio opens the dataset, after which a new list
    // could no longer be told from one that was already open.
    const bool aberto = Q_Pedido_Romaneio.Active();
    if (!aberto) {
        ordem = 1;
        sequencial_romaneio.clear();
        CriaOuEscolheRomaneio(Q_Pedidos);
    } else if (Q_Pedido_Romaneio["MARCHANT"].AsInteger() > 0 && Q_Pedidos["COMPOSICAO"].AsString() == "R") {
        Inform("O Romaneio já possui um represente Marchant. Crie um novo Romaneio!! ");
        Abort();
    }
    IncluiPedidosRomaneio(MesmaPosicao(Selecionados(DBGrid1)));
    ReabrePedidos();
    ReabreRomaneio();
    if (!existe_romaneio) {
        if (!aberto) {
            Numera("POSICAO");
        } else {
            ClausulaIn adicionados{0, clausula_in};
            // The record count already includes the orders just joined. If two bring the list to
            // five, both take position 5.
            ExecSQL(sql::RenumeraChaves, {{"ordem", Q_Pedido_Romaneio.RecordCount()}});
            ReabreRomaneio();
            Q_Pedido_Romaneio.Last();
        }
    }
    FimInclusao();
    ReabreRomaneio();
}

void TF_AdicionaPedidoRomaneio::AdicionaTodosCarregamento()
{
    if (Q_Pedidos.Active() && Q_Pedidos["QTDE_MARCHANT"].AsInteger() > 1)
        Refuse(UmRomaneioPorMarchant, Msg::Error);
    clausula_in.clear();
    // Reopening precedes the count and the selection, so both cover the orders available now.
    ReabrePedidos();
    DBGrid1.SelectAll();
    LimitaInclusao(Q_Pedidos.RecordCount());

    if (!Q_Pedido_Romaneio.Active()) {
        sequencial_romaneio.clear();
        Q_Pedidos.First();
        CriaOuEscolheRomaneio(Q_Pedidos);
        // The keys are gathered into a vector before joining, because IncluiPedidosRomaneio moves
        // the cursor of this same dataset.
        IncluiPedidosRomaneio(MesmaPosicao(ValoresDe(Q_Pedidos, "SEQUENCIAL_PEDIDO")));
        ReabrePedidos();
        ReabreRomaneio();
        if (!existe_romaneio)
            Numera("POSICAO");
    } else {
        // The whole batch passed the limit above; from here each order is joined in a call of its
        // own.
        JuntaUmAUm(ValoresDe(Q_Pedidos, "SEQUENCIAL_PEDIDO"));
        ReabrePedidos();
        ReabreRomaneio();
    }
    FimInclusao();
}

// ---- Removing

void TF_AdicionaPedidoRomaneio::RetiraPedidos(const std::vector<Variant>& pedidos)
{
    ClausulaIn retirados{0};
    for (const Variant& pedido : pedidos) {
        // The status is read from the row located here. One invoiced order refuses the whole
        // removal, and since the update runs only after the loop, no order has left the list by
        // then.
        Q_Pedido_Romaneio.Locate({{"SEQUENCIAL_PEDIDO", pedido}});
        if (Q_Pedido_Romaneio["SITUACAO"].AsString() == "F")
            Refuse("Operação não Permitida! O Pedido (" + Chave(pedido) + "), está Faturado!", Msg::Error);
        GravaClausulaIn(0, pedido);
    }
    // The null number takes the orders off the list. With no keys the statement is skipped, but
    // both datasets are still refreshed, and callers rely on that to test whether the list is
    // empty.
    if (!pedidos.empty())
        ExecSQL(Tag(sql::RetiraPedidos), {{"sequencial_romaneio", Variant()}});
    ReabrePedidos();
    ReabreRomaneio();
}

void TF_AdicionaPedidoRomaneio::b_RemoveClick()
{
    // Keys left in slot 0 by earlier work would be taken off along with the selected ones, so it
    // is cleared before RetiraPedidos fills it.
    LimpaClausulaIn(0);
    if (DBGrid2.SelectedCount() == 0)
        Refuse(SelecionePedidos, Msg::Error);
    RetiraPedidos(Selecionados(DBGrid2));
    if (!Q_Pedido_Romaneio.IsEmpty()) {
        ContaEPesa();
        ReabrePedidos();
        ReabreRomaneio();
        // Removing the second of three orders leaves positions 1 and 3; this makes them 1 and 2
        // again.
        Numera({});
    } else {
        // A list without orders is not kept: its record is deleted before the screen returns to
        // the state without a list.
        ExecSQL(carregamento ? sql::ExcluiRomaneioVazioCarregamento : sql::ExcluiRomaneioVazio,
                {{"sequencial_romaneio", sequencial_romaneio.toLongLong()}});
        FechaRomaneio();
    }
}

void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick()
{
    LimpaClausulaIn(0);
    std::vector<Variant> selecionados;
    DBGrid2.ClearSelection();
    Q_Pedido_Romaneio.First();
    for (TDataSet& pedido : Q_Pedido_Romaneio)
        // The loading-order screen leaves on the list the orders whose items already have batches.
        if (!carregamento || pedido["QDTE_EXPEDIDO"].AsInteger() == 0) {
            DBGrid2.SelectCurrentRow();
            selecionados.push_back(pedido["SEQUENCIAL_PEDIDO"].Value());
        }
    RetiraPedidos(selecionados);
    // This must be tested before FechaRomaneio closes the dataset. If orders with batches stayed
    // behind, the list keeps its record and the screen merely lets go of it. FormCloseQuery relies
    // on the dataset being closed at the end.
    if (Q_Pedido_Romaneio.IsEmpty())
        ExecSQL(carregamento ? sql::ExcluiRomaneioVazioCarregamento : sql::ExcluiRomaneioVazio,
                {{"sequencial_romaneio", sequencial_romaneio.toLongLong()}});
    FechaRomaneio();
}

// ---- Loading order

void TF_AdicionaPedidoRomaneio::b_SobeClick()
{
    // The statement gets only the list and the current order; the new positions are worked out in
    // the database, and the screen reads them back.
    ExecSQL(sql::AdiantaOrdem, {{"SEQUENCIAL_ROMANEIO", sequencial_romaneio.toLongLong()},
                                {"SEQUENCIAL_PEDIDO", Q_Pedido_Romaneio["SEQUENCIAL_PEDIDO"]}});
    ReposicionaRegistro();
}

void TF_AdicionaPedidoRomaneio::b_DesceClick()
{
    ExecSQL(sql::RetardaOrdem, {{"SEQUENCIAL_ROMANEIO", sequencial_romaneio.toLongLong()},
                                {"SEQUENCIAL_PEDIDO", Q_Pedido_Romaneio["SEQUENCIAL_PEDIDO"]}});
    ReposicionaRegistro();
}

void TF_AdicionaPedidoRomaneio::ReposicionaRegistro()
{
    // The key has to be copied before reopening, which loses the current row. Finding the order
    // again keeps it selected, so that repeated clicks go on moving the same one.
    const Variant pedido = Q_Pedido_Romaneio["SEQUENCIAL_PEDIDO"].Value();
    ReabreRomaneio();
    Q_Pedido_Romaneio.Locate({{"SEQUENCIAL_PEDIDO", pedido}});
}

void TF_AdicionaPedidoRomaneio::b_RomaneioClick()
{
    const Variant escolhido = Pesquisar(
        {.Sql = Tag(sql::PesquisaRomaneiosAbertos), .ResultField = 1, .DefaultField = 1, .Operador = "Iniciado"});
    if (escolhido.IsNull())
        return;
    const QString romaneio = QString::number(escolhido.AsInteger());
    // The check uses the local copy, so a refusal leaves the number of the current list untouched.
    // Cancelling the search likewise changes nothing.
    ValidaRomaneioRoteirizado(romaneio);
    sequencial_romaneio = romaneio;
    ReabreRomaneio();
    GroupBox2.SetCaption(" Romaneio Número - " + sequencial_romaneio);
    // This has to follow ReabreRomaneio: opening the list enables the buttons by its rows and
    // would undo a block set earlier.
    HabilitaBotoesRoteirizacao(sequencial_romaneio);
    B_Sair.SetEnabled(false);
    b_enviar.SetEnabled(true);
    if (carregamento)
        existe_romaneio = true;
}
