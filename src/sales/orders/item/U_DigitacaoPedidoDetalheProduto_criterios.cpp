// The shipping-criterion page: the day's production, the sales order and the slaughter destination of the line, the
// stock that may serve it and the pallets and boxes reserved for it.
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProdutoReserva.h"

#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.sql.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto_criterios.sql.h"

#include "platform/ui/Layout.h"

using sql = U_DigitacaoPedidoDetalheProduto_criterios_sql;
using sqlItem = U_DigitacaoPedidoDetalheProduto_sql;

// Sets up the page's queries, grid columns, buttons and lookups. The handlers capture this and
// read MainTable when they run, so they work on whichever line is current at that moment.
void TF_DigitacaoPedidoDetalheProduto::LigaCriterios()
{
    Q_CriterioExpedicao.SetSQL(sql::Q_CriterioExpedicao);
    // Posted changes are held in the data set, and the update object names the key and the columns
    // that are written back. A column added to the query has to be added to this list too before
    // edits to it are stored.
    Q_CriterioExpedicao.CachedUpdates = true;
    Q_CriterioExpedicao.UpdateObject = UpdateTable("TALVO_VEN.CRITERIO_EXPEDICAO", {"ID_CRITERIO_EXPEDICAO"},
                                                   {"SEQUENCIAL_ITEM_PEDIDO", "DATA_INICIAL", "DATA_FINAL",
                                                    "QUANTIDADE", "USUARIO_CRIACAO", "NUMERO_LOTE", "CRITERIO"});
    // The line's key is copied when the criterion is inserted, not when it is posted, which is why
    // EditaCriterio stores a line under edit before it opens the dialog.
    Q_CriterioExpedicao.AfterInsert = [this](TDataSet& c) {
        c["ID_CRITERIO_EXPEDICAO"] = ProximoSequencial("Talvo_Ven.SQ_Criterio_Expedicao");
        c["SEQUENCIAL_ITEM_PEDIDO"] = MainTable["SEQUENCIAL_ITEM_PEDIDO"];
    };
    Q_CriterioExpedicao.BeforePost = [this](TDataSet&) { Q_CriterioExpedicaoBeforePost(); };
    // Runs after each post, so the first criterion entered locks the type buttons straight away.
    Q_CriterioExpedicao.AfterPost = [this](TDataSet&) { ConfiguraCriterio(); };
    Q_ReservaPallet.SetSQL(sql::Q_ReservaPallet);
    Q_ReservaCaixa.SetSQL(sql::Q_ReservaCaixa);
    Q_Reserva.SetSQL(sql::Q_Reserva);
    DBGrid1.SetColumns({
        {"DATA_INICIAL", "Data Inicial"},
        {"DATA_FINAL", "Data Final"},
        {"QUANTIDADE", "Quantidade", ",0.000"},
    });
    DBGridResrvaPallet.SetColumns({
        {"ID_PALLET", "Pallet"},
        {"CAMARA", "Câmara", Col::Width{14}},
        {"ENDERECO", "Endereço", Col::Width{12}},
        {"QUANTIDADE", "Qtde.", ",0.000"},
        {"DATA_RESERVA", "Reserva"},
    });
    DBGridReservaCaixas.SetColumns({
        {"ID_LOTE_ENTRADA", "Número Caixa"},
        {"ID_PALLET", "Pallet"},
        {"CAMARA", "Câmara", Col::Width{14}},
        {"ENDERECO", "Endereço", Col::Width{12}},
    });
    // Clicking a type swaps the visible grid columns; the type reaches the record later, in
    // Q_CriterioExpedicaoBeforePost.
    RBDataProducao.OnClick = [this] { ConfiguraColunasCriterio(); };
    RbDataValidade.OnClick = [this] { ConfiguraColunasCriterio(); };
    B_Adiciona.OnClick = [this] { EditaCriterio(false); };
    B_Altera.OnClick = [this] { EditaCriterio(true); };
    DBGrid1.OnDblClick = [this] { EditaCriterio(true); };
    B_Exclui.OnClick = [this] { ExcluiCriterio(); };

    // Drops an earlier instance and builds a new one, so no search text or marks remain from the
    // last use. The handlers copy this lambda, because the local itself is gone by the time a
    // button is clicked.
    const auto reserva = [this](auto& dialogo) {
        dialogo.Free();
        dialogo.Create(*this).ShowModal();
    };
    btnReservaPallet.OnClick = [reserva] { reserva(F_DigitacaoPedidoDetalheReservaPallet); };
    btnReservaCaixa.OnClick = [reserva] { reserva(F_DigitacaoPedidoDetalheReservaCaixa); };
    // Serves both reservation lists. The text in chave is the column read from the current row and
    // also the parameter name in the delete statement, so the two have to match. An empty list or
    // a declined question changes nothing.
    const auto exclui = [this](TQuery& reservas, const QString& pergunta, const QString& texto, const char* chave) {
        if (reservas.IsEmpty() || !Confirm(pergunta))
            return;
        ExecSQL(texto, {{chave, reservas[chave]}});
        AtualizaDadosReserva();
    };
    btnExcluiReservaPallet.OnClick = [this, exclui] {
        exclui(Q_ReservaPallet, "Deseja excluir o Pallet da reserva?", sql::ExcluiReservaPallet,
               "ID_ITEM_RESERVA_PALLET");
    };
    btnExcluiReservaCaixa.OnClick = [this, exclui] {
        exclui(Q_ReservaCaixa, "Deseja excluir a Caixa da reserva?", sql::ExcluiReservaCaixa, "ID_ITEM_RESERVA_CAIXA");
    };

    // While the button is disabled, as it is after DBCheckBox2 is checked, the lookup gives Null
    // and opens no search. Otherwise the search takes the current product as its parameter.
    LigaPesquisa(DBEdit9, b_OrdemVenda, [this]() -> Variant {
        if (!b_OrdemVenda.Enabled())
            return Null;
        return Pesquisar({.Sql = sqlItem::PesquisaOrdensVenda, .Values = {{"SEQUENCIAL_PRODUTO", sequencial_produto}}});
    });
    // A field can be assigned only while its row is in edit or insert state, so passing through
    // this control on a line that is merely being viewed must not touch the description.
    DBEdit9.OnExit = [this] {
        if (MainTable->Editing())
            MainTable["DESC_ORDEM_VENDA"] =
                BuscaCampo("TALVO_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA", MainTable["ID_ORDEM_VENDA"]);
    };
    // Once EXPEDIDO is set on the line, the controls and the sales order stay as they are,
    // whatever the box shows.
    DBCheckBox2.OnClick = [this] {
        if (MainTable["EXPEDIDO"].AsInteger() != 0)
            return;
        const bool desativada = DBCheckBox2.Checked();
        for (TControl* controle : std::initializer_list<TControl*>{&DBEdit9, &DBText9, &b_OrdemVenda})
            controle->SetEnabled(!desativada);
        DBEdit9.SetColor(desativada ? Color::Locked : Color::Window);
        // Checking the box also empties the order and its description; otherwise the locked field
        // would still carry its old value into the saved line.
        if (desativada && MainTable->Editing()) {
            MainTable["ID_ORDEM_VENDA"].Clear();
            MainTable["DESC_ORDEM_VENDA"].Clear();
        }
    };

    LigaPesquisa(dbedtDestinoAbate, btnDestinoAbate, [this]() -> Variant {
        if (!btnDestinoAbate.Enabled())
            return Null;
        return Pesquisar({.Sql = sqlItem::PesquisaDestinos});
    });
    // Resolves the destination when the field is left. An empty code empties the description too.
    // A code that DestinoAtivo does not find is cleared before the refusal, so an unknown or
    // inactive destination does not stay in the row.
    dbedtDestinoAbate.OnExit = [this] {
        TQuery& linha = MainTable;
        if (!linha.Editing())
            return;
        if (linha["ID_DESTINO_ABATE"].IsNull())
            return linha["DESCRICAO_DESTINO_ABATE"].Clear();
        const Variant descricao = SelectValue(sqlItem::DestinoAtivo, {{"ID_DESTINO_ABATE", linha["ID_DESTINO_ABATE"]}});
        if (descricao.IsNull()) {
            linha["ID_DESTINO_ABATE"].Clear();
            Refuse("Destino Abate não cadastrado ou inativo!");
        }
        linha["DESCRICAO_DESTINO_ABATE"] = descricao;
    };
}

// ---- Shipping criteria

void TF_DigitacaoPedidoDetalheProduto::AtualizaCriterios()
{
    Q_CriterioExpedicao.Reopen({{"SEQUENCIAL_ITEM_PEDIDO", MainTable["SEQUENCIAL_ITEM_PEDIDO"]}});
}

// Takes the type for the whole line from its first criterion: P checks the production date, V the
// validity date, and another value, such as the L written before posting, checks neither. The
// buttons are enabled only while the line has no criterion, which keeps the criteria entered here
// on a single type.
void TF_DigitacaoPedidoDetalheProduto::ConfiguraCriterio()
{
    const bool semCriterio = Q_CriterioExpedicao.IsEmpty();
    RBDataProducao.SetEnabled(semCriterio);
    RbDataValidade.SetEnabled(semCriterio);
    if (!semCriterio) {
        Q_CriterioExpedicao.First();
        const QString tipo = Q_CriterioExpedicao["CRITERIO"].AsString();
        RBDataProducao.SetChecked(tipo == "P");
        RbDataValidade.SetChecked(tipo == "V");
    }
    ConfiguraColunasCriterio();
}

// Date range and quantity are never shown together in the grid: either type button brings up the
// two dates, and with neither checked the quantity column takes their place.
void TF_DigitacaoPedidoDetalheProduto::ConfiguraColunasCriterio()
{
    const bool porData = RBDataProducao.Checked() || RbDataValidade.Checked();
    DBGrid1["DATA_INICIAL"].SetVisible(porData);
    DBGrid1["DATA_FINAL"].SetVisible(porData);
    DBGrid1["QUANTIDADE"].SetVisible(!porData);
}

// Opens the dialog on a new criterion, or on the current one when altera is true. Lines with a
// campaign accept no manual additions and criteria flagged AUTOMATICO no changes; both are refused
// before anything is stored.
void TF_DigitacaoPedidoDetalheProduto::EditaCriterio(bool altera)
{
    if (!altera && MainTable["ID_CAMPANHA_FIFO"].AsInteger() != 0)
        Refuse("Para a campanha FIFO o critério de Expedição será incluido automaticamente!", Answers::Yes);
    if (altera && Q_CriterioExpedicao["AUTOMATICO"].AsInteger() == 1)
        Refuse("Critério de Expedição incluido automaticamente, não será possível Alterar !", Answers::Yes);
    if (altera && Q_CriterioExpedicao.IsEmpty())
        return;
    // The dialog lives until the method ends. Because it is declared before reabre, and locals are
    // destroyed in reverse order, the refresh below runs while the dialog still exists.
    auto dialogo = F_DigitacaoPedidoDetalheProdutoCriterioExpedicao.Scoped();
    // A criterion always refers to a stored line.
    if (MainTable->Editing()) {
        // Edit returns the line to the state the user left it in. If Grava fails with an
        // exception, neither the dialog nor the refresh is reached.
        Grava();
        MainTable->Edit();
    }
    // Runs on every way out, an exception included. After an addition the list is read from the
    // database again, while a change works on the rows already open; the buttons and columns are
    // set afresh in both cases.
    const Finally reabre{[this, altera] {
        if (!altera)
            AtualizaCriterios();
        ConfiguraCriterio();
    }};
    // These members pass the context to Q_CriterioExpedicaoBeforePost, which fires while the
    // dialog is at work, so they have to be set before it opens. The ordered quantity is read
    // after Grava, so that the query sees the line as just stored.
    situacao_alteracao = altera ? 1 : 0;
    quantidade_pedido =
        SelectValue(sql::Q_Peso, {{"SEQUENCIAL_ITEM_PEDIDO", MainTable["SEQUENCIAL_ITEM_PEDIDO"]}}).AsFloat();
    if (altera) {
        peso_anterior = Q_CriterioExpedicao["QUANTIDADE"].AsInteger();
        dialogo->AlteraRegistro(Q_CriterioExpedicao);
    } else
        dialogo->NovoRegistro(Q_CriterioExpedicao);
}

// Refuses criteria flagged AUTOMATICO. On the way out the list is read again, and
// ConfiguraCriterio enables the type buttons if the line has no criterion left.
void TF_DigitacaoPedidoDetalheProduto::ExcluiCriterio()
{
    if (Q_CriterioExpedicao["AUTOMATICO"].AsInteger() == 1)
        Refuse("Critério de Expedição incluido automaticamente, não será possível Excluir !");
    auto dialogo = F_DigitacaoPedidoDetalheProdutoCriterioExpedicao.Scoped();
    const Finally reabre{[this] {
        AtualizaCriterios();
        criterio = 1;
        ConfiguraCriterio();
    }};
    dialogo->ExcluiRegistro(Q_CriterioExpedicao);
}

// Completes the record and checks the quantities before the post goes through. The type comes from
// the buttons on the page, and the fields foreign to it are cleared: a date criterion keeps no lot
// number, a lot criterion no dates.
void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoBeforePost()
{
    TQuery& c = Q_CriterioExpedicao;
    c["USUARIO_CRIACAO"] = UsuarioBanco();
    const bool porData = RBDataProducao.Checked() || RbDataValidade.Checked();
    if (porData)
        c["NUMERO_LOTE"].Clear();
    else {
        c["DATA_INICIAL"].Clear();
        c["DATA_FINAL"].Clear();
    }
    c["CRITERIO"] = RBDataProducao.Checked() ? "P" : RbDataValidade.Checked() ? "V" : "L";
    // Lines of another measure type are posted without the quantity check below.
    if (MainTable["TIPO_UNIDADE_MEDIDA"].AsString() != "U")
        return;
    // The stored sum still holds the old quantity of a row being changed, so that is taken out
    // before the new one is added. With 100 ordered, a stored sum of 80 and a row going from 30 to
    // 45, the total is 80 - 30 + 45 = 95 and passes. Going to 55 instead gives 105 and is refused,
    // while exactly 100 is accepted.
    double total =
        SelectValue(sql::QuantidadeCriterios, {{"SEQUENCIAL_ITEM_PEDIDO", MainTable["SEQUENCIAL_ITEM_PEDIDO"]}})
            .AsFloat();
    if (situacao_alteracao == 1)
        total -= peso_anterior;
    total += c["QUANTIDADE"].AsFloat();
    if (total > quantidade_pedido)
        Refuse("Quantidade do critério(" + FloatToStr(total) + ") deve ser menor ou igual a quantidade do Pedido(" +
               FloatToStr(quantidade_pedido) + ")!!\r\rObs: Aqui é considerado a quantidade da composição do produto.");
}

// ---- Reservations

void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva()
{
    // Rereads both lists and the reserved total for the current line, then shows what is still to
    // be reserved.
    const NamedValues linha{{"SEQUENCIAL_ITEM_PEDIDO", MainTable["SEQUENCIAL_ITEM_PEDIDO"]}};
    Q_ReservaPallet.Reopen(linha);
    Q_ReservaCaixa.Reopen(linha);
    Q_Reserva.Reopen(linha);
    const qint64 quantidade = ArredondaMoeda(Currency(MainTable["QUANTIDADE"].AsFloat()));
    // Both amounts become whole numbers before the subtraction: 120 ordered and 95 reserved leave
    // 25.
    const qint64 faltam = quantidade - ArredondaMoeda(Currency(Q_Reserva["TOTAL_RESERVA"].AsFloat()));
    // A line reserved in full or beyond its quantity shows 0 and never a negative number. The
    // format pads to two digits, so 5 appears as 05.
    lblFaltamValor.SetCaption(faltam < 1 ? "0" : FormatFloat("00", faltam));
    lblTotalDoITemValor.SetCaption(FormatFloat("00", quantidade));
}

// ---- The criterion dialog

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao()
    : TF_DetailGrid5("Detalhes Critério Expedição"), Item(*F_DigitacaoPedidoDetalheProduto)
{
    // Item is bound to the item form by reference, so that form must exist before this dialog is
    // built and must outlive it.
    Arrange();
}

// A new record starts with today in both dates, a one-day range that already passes the checks in
// Grava. A lot criterion receives the dates as well, but they are cleared again before the post.
void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow()
{
    TF_DetailGrid5::FormShow();
    Item.criterio = 1;
    if (MainTable->Inserting()) {
        MainTable["DATA_INICIAL"] = Today();
        MainTable["DATA_FINAL"] = Today();
    }
    pnlData.SetVisible(Item.RBDataProducao.Checked() || Item.RbDataValidade.Checked());
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::Grava()
{
    // The focused editor has to hand over its value first, or the checks would read the fields
    // without the user's last entry.
    CommitActiveControl();
    TQuery& c = MainTable;
    // The visible panel decides what is mandatory: both dates in order, or a lot number that is
    // more than blanks. Equal dates pass, since the refusal needs an end earlier than the start.
    if (pnlData.Visible()) {
        if (c["DATA_INICIAL"].IsNull())
            Refuse("Data Inicial Deve Ser Preenchida.", AdrockDBDateTimeEdit1, Msg::Information);
        if (c["DATA_FINAL"].IsNull())
            Refuse("Data Final Deve Ser Preenchida.", AdrockDBDateTimeEdit2, Msg::Information);
        if (c["DATA_FINAL"].AsDateTime() < c["DATA_INICIAL"].AsDateTime())
            Refuse("Data Inicial Deve Ser Menor Que a Data Final", AdrockDBDateTimeEdit1, Msg::Information);
    } else if (c["NUMERO_LOTE"].AsString().trimmed().isEmpty())
        Refuse("Número do Lote dev ser Preenchido.", DBEdit1, Msg::Information);
    TF_DetailGrid5::Grava();
}

// ---- The reservation dialogs

TF_DigitacaoPedidoDetalheReserva::TF_DigitacaoPedidoDetalheReserva(const QString& caption, const QString& pesquisa,
                                                                   const QString& chave, const QString& pergunta)
    : TF_DetailGrid5(caption),
      Item(*F_DigitacaoPedidoDetalheProduto),
      B_Pesquisa{this, pesquisa, Icon::Search},
      chave(chave),
      pergunta(pergunta)
{
    // Holds what the pallet and box dialogs share; the derived classes supply the columns, the
    // query and the reservation itself. No search is made here, because a derived Selecao cannot
    // be reached while the base is still being constructed, so the first one waits for FormShow.
    B_Novo.SetVisible(false);
    B_Grava.SetCaption("&Reservar");
    // Enter in the search searches; it does not move on.
    KeyPreview = false;
    Word_Search.OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_Return)) {
            key.Swallow();
            B_Pesquisa.Click();
        }
    };
    B_Pesquisa.OnClick = [this] { Pesquisa(); };
    b_SelecionarTodos.OnClick = [this] { MarcaTodos(1); };
    b_DesmarcarTodos.OnClick = [this] { MarcaTodos(0); };
    // Marks are posted into cached rows, where Reserva reads them back, instead of going to the
    // database one at a time.
    Q_Selecao.CachedUpdates = true;
    SetSize(124, 24);
    SetBody(Column{Row{Word_Search, B_Pesquisa, Stretch, b_SelecionarTodos, b_DesmarcarTodos}, Grid});
}

void TF_DigitacaoPedidoDetalheReserva::FormShow()
{
    Pesquisa();
    TF_DetailGrid5::FormShow();
}

// The PESQUISA value is bound only when there is search text, in step with ComCandidatas, which
// puts the search condition into the SQL in that same case. Blanks alone count as no text. A new
// search reopens the query, so marks set before it are lost.
void TF_DigitacaoPedidoDetalheReserva::Pesquisa()
{
    const QString texto = Word_Search.Text().trimmed();
    Q_Selecao.SetSQL(Selecao(!texto.isEmpty()));
    NamedValues valores{{"SEQUENCIAL_PRODUTO", Item.MainTable["SEQUENCIAL_PRODUTO"]}};
    if (!texto.isEmpty())
        valores.push_back({"PESQUISA", texto});
    Q_Selecao.Reopen(valores);
}

// Goes through the grid's rows, expanded first, and finds each one in Q_Selecao by its key, so
// chave must be a column of both. A row whose key is not found is skipped.
void TF_DigitacaoPedidoDetalheReserva::MarcaTodos(int valor)
{
    Grid.ExpandAll();
    for (const GridRow& linha : Grid.Rows())
        if (Q_Selecao.Locate({{chave, linha[chave]}})) {
            Q_Selecao.Edit();
            Q_Selecao["SELECIONADO"] = valor;
            Q_Selecao.Post();
        }
}

void TF_DigitacaoPedidoDetalheReserva::B_GravaClick()
{
    // Posts a mark that is still being edited, so that Reserva finds it in the data set.
    Q_Selecao.CheckBrowseMode();
    if (!Confirm(pergunta))
        return;
    // If Reserva fails partway, the figures on the item form are still read again and the dialog
    // still closes.
    const Finally atualiza{[this] {
        Item.AtualizaDadosReserva();
        Close();
    }};
    Reserva();
}

namespace {

// Fills the markers in a selection statement. Without a search the second marker stays in the
// text, where SQL reads it as an ordinary comment, so the statement is valid in both shapes.
QString ComCandidatas(QString texto, bool pesquisa, const QString& condicao)
{
    texto.replace("/*CANDIDATAS*/", sql::CaixasCandidatas);
    if (pesquisa)
        texto.replace("/*PESQUISA*/", condicao);
    return texto;
}

} // namespace

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet()
    : TF_DigitacaoPedidoDetalheReserva("Detalhe - Seleção de Pallet", "&Pesquisar Pallet", "ID_PALLET",
                                       "Deseja incluir os Pallet's selecionados na reserva?")
{
    Grid.SetColumns({
        {"SELECIONADO", "", Col::Mark},
        {"ID_PALLET", "Pallet"},
        {"CAMARA", "Câmara", Col::Width{24}},
        {"ENDERECO", "Endereço", Col::Width{20}},
        {"DATA_PRODUCAO", "Menor Data Produção"},
        {"DATA_VALIDADE", "Menor Data Validade"},
        {"QUANTIDADE", "Disponível", ",0.000"},
    });
}

QString TF_DigitacaoPedidoDetalheReservaPallet::Selecao(bool pesquisa) const
{
    return ComCandidatas(sql::SelecaoPallets, pesquisa, sql::PesquisaPallet);
}

// Reserves the marked pallets in list order until the line is covered. With 100 missing and marked
// pallets of 60, 70 and 20, the first gives 60, the second only the remaining 40, and the third is
// not reached.
void TF_DigitacaoPedidoDetalheReservaPallet::Reserva()
{
    TQuery& linha = Item.MainTable;
    // The reserved total is read again here, so the remainder starts from what is stored and not
    // from the figures on the page.
    Item.Q_Reserva.Reopen({{"SEQUENCIAL_ITEM_PEDIDO", linha["SEQUENCIAL_ITEM_PEDIDO"]}});
    double faltam = ArredondaMoeda(Currency(linha["QUANTIDADE"].AsFloat())) -
                    ArredondaMoeda(Currency(Item.Q_Reserva["TOTAL_RESERVA"].AsFloat()));
    for (TDataSet& pallet : Q_Selecao) {
        if (faltam <= 0)
            break;
        if (pallet["SELECIONADO"].AsInteger() != 1)
            continue;
        const double conteudo = pallet["QUANTIDADE"].AsFloat();
        ExecSQL(sql::ReservaPallet, {{"SEQUENCIAL_ITEM_PEDIDO", linha["SEQUENCIAL_ITEM_PEDIDO"]},
                                     {"ID_PALLET", pallet["ID_PALLET"]},
                                     {"QUANTIDADE_RESERVADA", std::min(conteudo, faltam)}});
        // The full content is subtracted, not the part reserved. This can take the remainder below
        // zero, which ends the loop just as zero does.
        faltam -= ArredondaMoeda(Currency(conteudo));
    }
}

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa()
    : TF_DigitacaoPedidoDetalheReserva("Detalhe - Seleção de Caixas", "&Pesquisar Caixa", "ID_LOTE_ENTRADA",
                                       "Deseja incluir as Caixas selecionados na reserva?")
{
    Grid.SetColumns({
        {"SELECIONADO", "", Col::Mark},
        {"NUMERO_CAIXA", "Caixa"},
        {"ID_PALLET", "Pallet"},
        {"CAMARA", "Câmara", Col::Width{24}},
        {"ENDERECO", "Endereço", Col::Width{20}},
        {"DATA_PRODUCAO", "Data Produção"},
        {"DATA_VALIDADE", " Data Validade"},
    });
}

QString TF_DigitacaoPedidoDetalheReservaCaixa::Selecao(bool pesquisa) const
{
    return ComCandidatas(sql::SelecaoCaixas, pesquisa, sql::PesquisaCaixa);
}

// Marked boxes are reserved whole. There is no remainder to stop the loop as there is for pallets,
// so the marks alone decide how many are taken.
void TF_DigitacaoPedidoDetalheReservaCaixa::Reserva()
{
    for (TDataSet& caixa : Q_Selecao)
        if (caixa["SELECIONADO"].AsInteger() == 1)
            ExecSQL(sql::ReservaCaixa, {{"SEQUENCIAL_ITEM_PEDIDO", Item.MainTable["SEQUENCIAL_ITEM_PEDIDO"]},
                                        {"ID_LOTE_ENTRADA", caixa["ID_LOTE_ENTRADA"]}});
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::Arrange()
{
    SetBody(Column{
        Panel{pnlData, Form{{"Data Inicial", Row{AdrockDBDateTimeEdit1, "Data Final", AdrockDBDateTimeEdit2}}}},
        Panel{pnlNumeroLote, Form{{"Número Lote", DBEdit1}}},
        Form{{"Quantidade", DBEdit4}},
    });
}
