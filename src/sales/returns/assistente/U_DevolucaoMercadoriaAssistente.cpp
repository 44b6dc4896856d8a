/*
 * Leads the user page by page through settling a goods return, with the path chosen by the kind of
 * return. AssistenteDevolucao publishes the opener's screen in F_DevolucaoMercadoria, which the
 * handlers read through Devolucao(), and shows the wizard modally. FormShow picks the first page,
 * and the buttons then move on with MostraPagina, mostly unlocking the way on once a page's work
 * is done. B_GerarPedidoClick records the return in one transaction, and the settlement steps come
 * after it. Conclui and Cancela end the wizard, both setting saindo before Close and leaving the
 * outcome in the opener's Concluido.
 */
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"

#include "sales/returns/reasons/U_MotivoDevolucao.h"

namespace {

namespace Kind {
// Tipo() returns these numbers from the opener's screen, so they cannot be renumbered here alone.
enum {
    Devolucao = 0,
    Refaturamento = 1,
    Instrucoes = 2,
    Bonificacao = 3,
    RetornoBonificacao = 4,
    Rejeitada = 5,
    Classificacao = 6,
    TituloPagar = 7,
    AbatimentoOutraVenda = 8,
};
} // namespace Kind

// The caption is also state: several click handlers compare a button's caption with this constant
// to decide whether to finish or go on, so code that sets it must use the same constant.
constexpr char Concluir[] = "&Concluir";
constexpr char Avancar[] = "&Avançar >";

} // namespace

// The order of the tests matters, as a weight break overrides the kind: kind 1 gives "R", but "Q"
// with quebraPeso. Kinds 3 and 4 share "B", 8 gives "O", and 0, 2, 5, 6 and 7 fall through to "D".
QString TipoDevolucao(int tipo, bool quebraPeso)
{
    if (quebraPeso)
        return "Q";
    if (tipo == Kind::Bonificacao || tipo == Kind::RetornoBonificacao)
        return "B";
    if (tipo == Kind::Refaturamento)
        return "R";
    if (tipo == Kind::AbatimentoOutraVenda)
        return "O";
    return "D";
}

void AssistenteDevolucao(TF_DevolucaoMercadoria& devolucao)
{
    F_DevolucaoMercadoria = &devolucao;
    // Clears the global pointer on the way out, also when the modal form throws, so that it does
    // not outlive the reference passed in.
    const Finally esquece([] { F_DevolucaoMercadoria = nullptr; });
    F_DevolucaoMercadoriaAssistente.Scoped()->ShowModal();
}

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente() : TForm("Assistente - Devolução Mercadoria")
{
    Arrange();
    // The wizard is left through its own buttons alone, each of which settles what was done.
    CloseButton = false;
    LigaPedido();

    LigaPesquisa(CurrencyEdit1, SpeedButton17,
                 [] { return Pesquisar({.Sql = sql::Q_Motivos, .ResultField = 1, .DefaultField = 2}); });
    CurrencyEdit1.OnExit = {this, &TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit};
    SpeedButton21.OnClick = [] { F_MotivoDevolucao.Scoped()->ShowModal(); };
    SpeedButton14.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::SpeedButton14Click};
    // The reason page comes before anything is recorded, so its cancel asks no question, unlike
    // those of the later pages.
    SpeedButton13.OnClick = [this] { Cancela(false); };

    SpeedButton38.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::PesquisaPedidoAbatimento};
    CurrencyEdit2.OnExit = {this, &TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit};
    CurrencyEdit2.SetLookupButton(SpeedButton38);
    // Brings Pagina0 to the state in which SpeedButton14Click shows it for the other kinds: back
    // is open, and the way on stays locked until the update has run.
    SpeedButton39.OnClick = [this] {
        MostraPagina(Pagina0);
        SpeedButton1.SetEnabled(true);
        SpeedButton2.SetEnabled(false);
    };
    SpeedButton40.OnClick = [this] { MostraPagina(Pagina6); };

    B_GerarPedido.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick};
    SpeedButton1.OnClick = [this] { MostraPagina(Pagina6); };
    SpeedButton2.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::SpeedButton2Click};

    B_Instrucao.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::Instrucao};
    SpeedButton4.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::Instrucao};
    SpeedButton33.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::Instrucao};
    SpeedButton3.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::SpeedButton3Click};
    SpeedButton5.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::VoltaDaInstrucao};
    SpeedButton11.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::VoltaDaInstrucao};
    SpeedButton35.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::VoltaDaInstrucao};

    SpeedButton20.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::TituloReceber};
    SpeedButton18.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::Conclui};
    SpeedButton19.OnClick = [this] {
        MostraPagina(Pagina1);
        SpeedButton5.SetEnabled(true);
        SpeedButton3.SetEnabled(false);
    };

    b_Pedido.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::GeraPedido};
    SpeedButton15.OnClick = [this] {
        MostraPagina(Pagina8);
        // Decided on entry from the order page; coming back from Pagina11 through SpeedButton43
        // keeps the earlier answer.
        b_ExpManual.SetVisible(LeConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_E");
    };
    SpeedButton16.OnClick = [this] {
        if (Tipo() == Kind::Refaturamento)
            MostraPagina(Pagina0);
    };

    SpeedButton22.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::ExportaProdutosExpedidos};
    b_ExpManual.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::ExportaProdutosManual};
    SpeedButton23.OnClick = [this] {
        if (Tipo() != Kind::Refaturamento)
            return;
        MostraPagina(Pagina11);
        for (TCustomButton* button : {&SpeedButton42, &SpeedButton43, &SpeedButton44})
            button->SetEnabled(true);
    };
    SpeedButton24.OnClick = [this] {
        MostraPagina(Pagina4);
        SpeedButton16.SetEnabled(false);
        SpeedButton15.SetEnabled(true);
        // With the replacement order made, the page's way on is its only action left.
        if (!b_Pedido.Enabled())
            SpeedButton15.SetFocus();
    };

    cxRadioGroup1.SetItemIndex(0);
    SpeedButton42.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::SpeedButton42Click};
    SpeedButton43.OnClick = [this] { MostraPagina(Pagina8); };

    SpeedButton8.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::SpeedButton8Click};
    SpeedButton34.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::Conclui};
    SpeedButton37.OnClick = {this, &TF_DevolucaoMercadoriaAssistente::TituloPagarDoDesconto};

    for (TCustomButton* cancela : {&SpeedButton41, &SpeedButton25, &SpeedButton6, &SpeedButton26, &SpeedButton27,
                                   &SpeedButton28, &SpeedButton44, &SpeedButton12, &SpeedButton36})
        cancela->OnClick = [this] { Cancela(true); };
    // This loop must stay after the assignments above: it wraps the handler each button has at
    // this moment, and one assigned later would replace the wrapper and lose the focus step. The
    // focused control is noted before the step runs, because the step may disable it or change the
    // page. If the step throws, the focus is left alone.
    for (TButton* botao : ControlsOf<TButton>())
        botao->OnClick = [this, passo = botao->OnClick] {
            const TControl* antes = ActiveControl();
            passo();
            SegueTeclado(antes);
        };
}

// Keeps one of the ten pages visible. A page missing from this list would be neither shown nor
// hidden.
void TF_DevolucaoMercadoriaAssistente::MostraPagina(TPanel& page)
{
    for (TPanel* each :
         {&Pagina6, &Pagina10, &Pagina0, &Pagina1, &Pagina7, &Pagina4, &Pagina8, &Pagina11, &Pagina5, &Pagina9})
        each->SetVisible(each == &page);
    // The new page is stored before SegueTeclado reads it. The result is true on the first call,
    // when pagina is still null, and false when the current page is shown again, which lets a
    // usable focus stay where it is.
    const bool outra = std::exchange(pagina, &page) != &page;
    SegueTeclado(nullptr, outra);
}

void TF_DevolucaoMercadoriaAssistente::SegueTeclado(const TControl* antes, bool entrou)
{
    // The keyboard follows the wizard: a page is entered at its first control that takes the focus, its main action;
    // where a step locked the control it was in, the focus goes to the page's way on, its last usable button.
    if (!pagina)
        return;
    const TControl* ativo = ActiveControl();
    // Only a control of the current page counts as locked. After a change of page, antes belongs
    // to the old one, so the search runs forwards from the first control.
    const bool travou = antes && pagina->Contains(antes) && !antes->CanFocus();
    // After a step that changed the page, MostraPagina has already placed the focus, so the
    // wrapper's second call usually ends here.
    if (!entrou && !travou && ativo && pagina->Contains(ativo) && ativo->CanFocus())
        return;
    std::vector<TControl*> controles = pagina->AllControls();
    // For example, B_GerarPedidoClick disables the very button that was pressed, so the search
    // then starts from the end of the page.
    if (travou)
        std::reverse(controles.begin(), controles.end());
    for (TControl* controle : controles)
        if (controle->TabStop && controle->CanFocus())
            return controle->SetFocus();
}

// Kind 2 starts at the instruction page, with no reason asked and no way back. Other kinds start
// at the reason, with SpeedButton14 locked until CurrencyEdit1Exit accepts a code.
void TF_DevolucaoMercadoriaAssistente::FormShow()
{
    // Zero means that no abatement order is chosen; AtualizaPedido turns it into null.
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    saindo = false;
    if (Tipo() == Kind::Instrucoes) {
        MostraPagina(Pagina5);
        SpeedButton11.SetEnabled(false);
        SpeedButton8.SetCaption(Concluir);
        SpeedButton8.SetEnabled(false);
    } else {
        MostraPagina(Pagina6);
        SpeedButton14.SetEnabled(false);
        CurrencyEdit1.SetFocus();
    }
    SpeedButton1.SetEnabled(false);
    Devolucao().AssistenteAtivo = 1;
}

void TF_DevolucaoMercadoriaAssistente::FormCloseQuery(bool& canClose)
{
    // Refuses to close until an exit has set saindo, whatever asked for the close.
    canClose = saindo;
}

void TF_DevolucaoMercadoriaAssistente::Conclui()
{
    Devolucao().Concluido = true;
    // Must be set before Close, which FormCloseQuery would otherwise refuse.
    saindo = true;
    Close();
}

// Empties the opener's work items through its own ExcluiItem callback, then closes with Concluido
// false. Answering no to the question leaves everything as it was.
void TF_DevolucaoMercadoriaAssistente::Cancela(bool pergunta)
{
    if (pergunta &&
        !Confirm("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ", Msg::Warning))
        return;
    TQuery& itens = Devolucao().Q_WorkItemPedido;
    // The callback is optional; without it the items are left untouched.
    if (Devolucao().ExcluiItem)
        while (itens.Active() && !itens.IsEmpty()) {
            // The count must fall in each round. With 3 items, a round that leaves 2 goes on, but
            // a next one that still leaves 2 ends the loop, and the wizard closes all the same.
            const int antes = itens.RecordCount();
            Devolucao().ExcluiItem();
            if (itens.RecordCount() >= antes)
                break; // the opener would not remove it: stop rather than loop
        }
    Devolucao().Concluido = false;
    saindo = true;
    Close();
}

// ---- The reason ----

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit()
{
    // Zero counts as no reason. Abort leaves the handler, so the lines below that unlock
    // SpeedButton14 are not reached.
    if (CurrencyEdit1.AsInteger() == 0) {
        Inform("É necessário informar o motivo da Devolução! ");
        CurrencyEdit1.SetFocus();
        Abort();
    }
    // The code is not checked against the register: an unknown one only shows no description.
    Label16.SetCaption(SelectValue(sql::DescricaoMotivo, {{"CODIGO", CurrencyEdit1.AsInteger()}}).AsString());
    SpeedButton14.SetEnabled(true);
}

// ---- The abatement order ----

NamedValues TF_DevolucaoMercadoriaAssistente::PedidosAbatimento(const Variant& pedido) const
{
    // The search and Q_ValidaPedido use the same query with these values, so an order is validated
    // by the rules under which it was offered. A null order lists the candidates, a number narrows
    // them to that one.
    return {{"CODIGO_CLIENTE", Devolucao().Devolucao("CODIGO_CLIENTE")},
            {"CODIGO_REPRESENTANTE", SelectValue(sql::RepresentantePedido, {{"SEQUENCIAL_PEDIDO", PedidoDevolvido()}})},
            {"SEQUENCIAL_PEDIDO", pedido}};
}

void TF_DevolucaoMercadoriaAssistente::PesquisaPedidoAbatimento()
{
    CurrencyEdit2.SetFocus();
    const Variant escolhido = Pesquisar({.Sql = sql::Q_PedidosAbatimento, .Values = PedidosAbatimento({})});
    if (escolhido.IsNull())
        return;
    CurrencyEdit2.SetValue(escolhido);
    // Called directly so that the chosen order is validated at once, without waiting for the user
    // to leave the field.
    CurrencyEdit2Exit();
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit()
{
    if (CurrencyEdit2.Value() <= 0)
        return;
    Q_ValidaPedido.Reopen(PedidosAbatimento(CurrencyEdit2.AsInteger()));
    // The key is stored only for an order that the query returns. Otherwise the stored key is
    // unchanged and the way on is locked.
    if (!Q_ValidaPedido.IsEmpty())
        sequencial_pedido_abatimento = CurrencyEdit2.Value();
    SpeedButton39.SetEnabled(!Q_ValidaPedido.IsEmpty());
}

// ---- The order update ----

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick()
{
    if (!Confirm("Confirma atualização do pedido? "))
        return;
    // Fixed before the transaction, because AtualizaPedido sends it both with the return record
    // and with each item.
    tipo_devolucao = TipoDevolucao(Tipo(), Devolucao().QuebraPeso());
    // AtualizaPedido writes the new key into the opener before the item calls run. If one of them
    // fails, the record is rolled back and the opener must get its earlier key back.
    const Variant anterior = Devolucao().ID_DEVOLUCAO_PEDIDO;
    try {
        // The return record and the calls for its items stand or fall together, so that a second press after an
        // error does not record a second return.
        EmTransacao([&] { AtualizaPedido(); });
    } catch (...) {
        Devolucao().ID_DEVOLUCAO_PEDIDO = anterior;
        atualiza_item = false;
        // Puts the page back as it was before the press, so the user can correct the cause and try
        // again or go back.
        SpeedButton2.SetEnabled(false);
        SpeedButton1.SetEnabled(true);
        B_GerarPedido.SetEnabled(true);
        // The database's reason is shown rather than swallowed: a disabled "Avançar" alone does not tell the user
        // that nothing was recorded, nor why.
        throw;
    }
    Inform("Processamento Concluído!");
    atualiza_item = true;
    // Once recorded, the update and the way back are locked, so that the same return is not
    // recorded twice.
    SpeedButton1.SetEnabled(false);
    SpeedButton2.SetEnabled(true);
    B_GerarPedido.SetEnabled(false);
}

// Records the return, then calls the update once per work item with the key just obtained. It
// opens no transaction itself and relies on the one in B_GerarPedidoClick.
void TF_DevolucaoMercadoriaAssistente::AtualizaPedido()
{
    TF_DevolucaoMercadoria& devolucao = Devolucao();
    Variant nota = devolucao.Devolucao("SEQUENCIAL_NOTA_SAIDA");
    // For a grouped order the invoice comes from Q_PedidoAgrupado; if that finds no row, the
    // invoice of the return itself is kept.
    if (devolucao.Devolucao("PEDIDO_AGRUPADO").AsInteger() == 1) {
        Q_PedidoAgrupado.Reopen({{"SEQUENCIAL_PEDIDO", PedidoDevolvido()}});
        if (!Q_PedidoAgrupado.IsEmpty())
            nota = Q_PedidoAgrupado["SEQUENCIAL_NOTA_SAIDA"].Value();
    }
    const Variant abatimento = sequencial_pedido_abatimento != 0 ? Variant(sequencial_pedido_abatimento) : Variant();
    // P_ID_DEVOLUCAO_PEDIDO goes in as 0 and is read back after the block has run as the key of
    // the return.
    const Variant id = ExecutaBloco(sql::IncluiDevolucao, {
                                                              {"P_SEQUENCIAL_PEDIDO", PedidoDevolvido()},
                                                              {"P_SEQUENCIAL_NOTA_SAIDA", nota},
                                                              {"P_CODIGO_MOTIVO_DEVOLUCAO", CurrencyEdit1.AsInteger()},
                                                              {"P_SEQUENCIAL_PEDIDO_ABATIMENTO", abatimento},
                                                              {"P_TIPO_DEVOLUCAO", tipo_devolucao},
                                                              {"P_ID_DEVOLUCAO_PEDIDO", 0},
                                                          })["P_ID_DEVOLUCAO_PEDIDO"];
    devolucao.ID_DEVOLUCAO_PEDIDO = id;

    for (TDataSet& item : devolucao.Q_WorkItemPedido)
        ExecSQL(sql::AtualizaPedido, {
                                         {"id_devolucao_pedido", id},
                                         {"sequencial_pedido", PedidoDevolvido()},
                                         {"codigo_motivo_devolucao", CurrencyEdit1.AsInteger()},
                                         {"sequencial_produto", item["SEQUENCIAL_PRODUTO"].Value()},
                                         {"tipo_devolucao", tipo_devolucao},
                                         {"desconto", item["DESCONTO"].Value()},
                                         {"quantidade_devolvida", item["QUANTIDADE"].Value()},
                                         {"sequencial_pedido_abatimento", abatimento},
                                     });
}

// ---- Navigation ----

void TF_DevolucaoMercadoriaAssistente::SpeedButton14Click()
{
    // Most kinds go straight to the update. Kind 8 must first choose the order that takes the
    // abatement, because AtualizaPedido sends its key.
    switch (Tipo()) {
    case Kind::Devolucao:
    case Kind::Refaturamento:
    case Kind::Bonificacao:
    case Kind::RetornoBonificacao:
    case Kind::Classificacao:
    case Kind::TituloPagar:
        MostraPagina(Pagina0);
        SpeedButton1.SetEnabled(true);
        SpeedButton2.SetEnabled(false);
        break;
    case Kind::AbatimentoOutraVenda:
        MostraPagina(Pagina10);
        // Locked on each entry, even with an order already in the field, until CurrencyEdit2Exit
        // validates it.
        SpeedButton39.SetEnabled(false);
        SpeedButton40.SetEnabled(true);
        SpeedButton41.SetEnabled(true);
        break;
    default:
        break; // a rejected return can only be cancelled
    }
}

// Chooses the settlement that follows the update. Buttons are set on each entry because pages are
// shared between kinds: Pagina1 is the last step for kinds 0 and 3 but leads on to Pagina7 for
// kind 4.
void TF_DevolucaoMercadoriaAssistente::SpeedButton2Click()
{
    switch (Tipo()) {
    case Kind::Devolucao:
    case Kind::Bonificacao:
        MostraPagina(Pagina1);
        SpeedButton5.SetEnabled(true);
        SpeedButton3.SetCaption(Concluir);
        SpeedButton3.SetEnabled(false);
        break;
    case Kind::Refaturamento:
        MostraPagina(Pagina4);
        SpeedButton16.SetEnabled(true);
        SpeedButton15.SetCaption(Avancar);
        SpeedButton15.SetEnabled(false);
        break;
    case Kind::Classificacao:
        MostraPagina(Pagina9);
        SpeedButton33.SetEnabled(true);
        SpeedButton37.SetEnabled(true);
        break;
    case Kind::RetornoBonificacao:
        Q_Verifica_Categoria.Reopen({{"SEQUENCIAL_PEDIDO", PedidoDevolvido()}});
        // A returned order whose category operation is "B" needs no further step, so the wizard
        // finishes here.
        if (!Q_Verifica_Categoria.IsEmpty() && Q_Verifica_Categoria["OPERACAO_CATEGORIA"].AsString() == "B")
            return Conclui();
        MostraPagina(Pagina1);
        SpeedButton5.SetEnabled(true);
        SpeedButton3.SetCaption(Avancar);
        SpeedButton3.SetEnabled(false);
        break;
    case Kind::TituloPagar:
        // This kind stays on Pagina0 and uses the button twice: one press runs TituloPagar, and
        // once gerou_titulo is nonzero the caption becomes Concluir and the next press finishes.
        if (SpeedButton2.Caption() == Concluir)
            return Conclui();
        TituloPagar();
        {
            const bool criou = gerou_titulo != 0;
            SpeedButton2.SetCaption(criou ? Concluir : "&Avançar");
            SpeedButton2.SetEnabled(true);
            // With a title made, back, cancel and update are locked, leaving only the finish.
            for (TCustomButton* button : {&SpeedButton1, &SpeedButton25, &B_GerarPedido})
                button->SetEnabled(!criou);
        }
        break;
    case Kind::AbatimentoOutraVenda:
        MostraPagina(Pagina5);
        SpeedButton11.SetEnabled(true);
        SpeedButton8.SetCaption(Concluir);
        SpeedButton8.SetEnabled(false);
        break;
    default:
        break;
    }
}

// Returns to the page that led to the instruction: Pagina11 for a re-billing, Pagina0 for the
// others. Kinds 2 and 5 have no such page and stay where they are.
void TF_DevolucaoMercadoriaAssistente::VoltaDaInstrucao()
{
    if (Tipo() == Kind::Refaturamento)
        MostraPagina(Pagina11);
    else if (Tipo() != Kind::Instrucoes && Tipo() != Kind::Rejeitada)
        MostraPagina(Pagina0);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton3Click()
{
    // SpeedButton2Click and SpeedButton42Click set this caption; only kind 4 gets the one that
    // leads on to the receivable title.
    if (SpeedButton3.Caption() == Concluir)
        return Conclui();
    MostraPagina(Pagina7);
    SpeedButton18.SetEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton42Click()
{
    if (SpeedButton42.Caption() == Concluir) {
        Conclui();
        Devolucao().AssistenteAtivo = 0;
        return;
    }
    if (Tipo() != Kind::Refaturamento)
        return;
    // Index 0 is the instruction, also the choice preset by the constructor, and it ends on
    // Pagina1. Index 1 makes the payable title on this page.
    if (cxRadioGroup1.ItemIndex() == 0) {
        MostraPagina(Pagina1);
        SpeedButton5.SetEnabled(true);
        SpeedButton3.SetCaption(Concluir);
        SpeedButton3.SetEnabled(false);
        return;
    }
    TituloPagar();
    const bool criou = gerou_titulo != 0;
    // As on Pagina0, a nonzero gerou_titulo turns the next press into the finish, and the way back
    // is locked so that the settlement cannot be chosen again.
    SpeedButton42.SetCaption(criou ? Concluir : "&Avançar");
    SpeedButton42.SetEnabled(true);
    SpeedButton43.SetEnabled(!criou);
    SpeedButton44.SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton8Click()
{
    // FormShow for kind 2 and SpeedButton2Click for kind 8 both set this caption, so the press
    // finishes the wizard.
    if (SpeedButton8.Caption() == Concluir)
        return Conclui();
    MostraPagina(Pagina4);
}
