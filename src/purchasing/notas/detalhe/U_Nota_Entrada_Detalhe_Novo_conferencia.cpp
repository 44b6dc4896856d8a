// The conference tab: the note's divergences and the physical reception, the write-off of divergences (at once, or
// through the approval workflow that locks the editor until it is decided), and the check of the items' cost
// distribution before payable titles are added.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Baixar.h"

#include "frame/Controles.h"
#include "frame/dialogs/U_Login_Confirmacao.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_conferencia.sql.h"

#include <cmath>

using sql = U_Nota_Entrada_Detalhe_Novo_conferencia_sql;

namespace {

// Prepares the conference grids, loads their queries, and drives the two ways of writing off
// divergences. The company's setting picks the way: b_baixarClick either closes the note itself,
// or hands over to verificaAdvertencia, which stores an approval request, and verificaWorkflow,
// which reads the request's status and locks or frees the editor. TravaEditor and
// DevolveTravaWorkflow share travadosPeloWorkflow, the list of what each control looked like
// before the lock. The pages share Q_Compra, whose filter one of them switches on. LigaConferencia
// has to run before the rest, because it gives the queries their SQL. The cost check at the end
// walks Q_Item_Entrada and moves its cursor.
const Color Selecionado = Rgb(10, 36, 106);

// True when the control is one of the listed classes or derives from one of them, since
// dynamic_cast accepts descendants. A null pointer gives false, and so does an empty list of
// kinds.
template <class... Kinds>
bool Is(const TControl* control)
{
    return (dynamic_cast<const Kinds*>(control) || ...);
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaConferencia()
{
    // The texts are only assigned here. The queries run later, at the Reopen calls that supply
    // their parameters, so a query added to this tab needs its SetSQL here first.
    Q_Compra.SetSQL(sql::Q_Compra);
    Q_DivergenciaRecepcaoFisica.SetSQL(sql::Q_DivergenciaRecepcaoFisica);
    Q_DivergenciaRecepcaoFisicaDet.SetSQL(sql::Q_DivergenciaRecepcaoFisicaDet);
    Q_Divergencias.SetSQL(sql::Q_Divergencias);
    qryWorkflow.SetSQL(sql::qryWorkflow);
    Q_DivergenciaCompra.SetSQL(sql::Q_DivergenciaCompra);
    Q_ItensOcorencias.SetSQL(sql::Q_ItensOcorencias);
    Q_PermissaoBaixarDivergencias.SetSQL(sql::Q_PermissaoBaixarDivergencias);

    b_conferir_nota.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick};
    b_baixar.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_baixarClick};
    b_reabrir.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick};
    Abas.TabSheetConferencia.OnShow = {this, &TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow};
    Abas.pgcConferencia.OnChange = {this, &TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange};
    Abas.tbsDivergenciaNota.OnShow = {this, &TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaNotaShow};
    Abas.tbsDivergenciaCompra.OnShow = {this, &TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaCompraShow};

    auto& c = Conferencia;
    // Builds one painter per grid. The inner lambda outlives this call and keeps a reference to
    // the dataset, so it must be given a dataset that lives as long as the form, not a local one.
    const auto vermelhasAsObrigatorias = [](const TDataSet& dados) {
        return [&dados](GridCell& cell) {
            cell.color = cell["TIPO"] == "O" ? Color::Red : Color::Black;
            MarcaLinhaAtual(cell, dados, "ID_NOTA_ENTRADA_DIVERGENCIA");
        };
    };
    c.view_Conferencia.OnDrawCell = vermelhasAsObrigatorias(Q_Compra);
    c.grdDivergenciaCompra.OnDrawCell = vermelhasAsObrigatorias(Q_DivergenciaCompra);
    // A loss of the reception, to the nearest kilogram, stands out.
    c.view_RecepcaoFisica.OnDrawCell = [this](GridCell& cell) {
        // The other columns keep their default look, including when their row is selected.
        if (cell.column.FieldName() != "DIFERENCA_PESO")
            return;
        // Rounding comes before the sign test, with halves going away from zero: -0.4 becomes zero
        // and stays black, while -0.5 becomes -1 and turns red and bold. Null is tested first so
        // that a missing difference is not taken for a number.
        const bool perda = !cell["DIFERENCA_PESO"].IsNull() && std::round(cell["DIFERENCA_PESO"].AsFloat()) < 0;
        cell.color = perda ? Color::Red : Color::Black;
        cell.bold = perda;
        // Only the background depends on the selection; the red or black text chosen above is kept
        // on it.
        if (cell.selected && !itemRecepcaoSelect)
            cell.background = Selecionado;
    };
    // Moving to another row drops the flag, so the difference cell of the newly selected row gets
    // the Selecionado background again.
    c.view_RecepcaoFisica.OnRowChanged = [this] { itemRecepcaoSelect = false; };
    // Links the components to their product: the product's CODIGO_MATERIAL is matched with the
    // component's CODIGO_MATERIAL_PAI, not with the component's own code.
    c.view_RecepcaoFisica.SetDetail(c.view_RecepcaoFisicaDet, "CODIGO_MATERIAL", "CODIGO_MATERIAL_PAI");
}

void TF_Nota_Entrada_Detalhe_Novo::ArrangeConferencia()
{
    auto& c = Conferencia;
    c.view_Conferencia.SetColumns({
        {"TIPO", "Tipo", Col::Width{6}, Col::Center},
        {"OCORRENCIA", "Ocorrência", Col::Width{70}},
        // The values are shown as compared, without a format of their own: a price that differs in its fourth decimal
        // must not look equal.
        {"VALOR_A", "Valor A"},
        {"VALOR_B", "Valor B"},
    });
    // Four decimals show small weight differences that the red mark ignores: a difference of
    // -0.3000 is visible in the grid, yet it is not painted as a loss.
    const char* const peso = "#,###,###,##0.0000";
    const char* const quantidade = "#,###,###,##0.00";
    // A band heads the columns listed after it, up to the next band, so the position of a column
    // in this list also decides the group it appears under.
    c.view_RecepcaoFisica.SetColumns({
        Col::Band{"Produto"},
        {"PRODUTO", "Produto", Col::Width{Sessao.v_larguracoluna}},
        {"TOLERANCIA_DESC", "Tolerância", Col::Width{LarguraTolerancia}},
        Col::Band{"Nota"},
        {"QTDE_NOTA", "Qtde Nota", quantidade},
        {"PESO_NOTA", "Peso Nota", peso},
        Col::Band{"Recepção"},
        {"QTDE_RECEPCAO", "Qtde Recepção", quantidade},
        {"PESO_RECEPCAO", "Peso Recepção", peso},
        Col::Band{"Refaturamento"},
        {"QTDE_REFATURAMENTO", "Qtde Refat.", quantidade},
        {"PESO_REFATURAMENTO", "Peso Refat.", peso},
        Col::Band{"NF Dev."},
        {"QTDE_NF_DEVOLUCAO", "Qtde Devolução", quantidade},
        {"PESO_NF_DEVOLUCAO", "Peso Devolução", peso},
        Col::Band{"NF Compl."},
        {"QTDE_NF_COMPLEMENTO", "Qtde Complemento", quantidade},
        {"PESO_NF_COMPLEMENTO", "Peso Complemento", peso},
        Col::Band{"NF Saída"},
        {"QUANTIDADE_SAIDA", "Qtde Saída", quantidade},
        {"PESO_SAIDA", "Peso Saída", "#,###,###,##0.000"},
        Col::Band{"Ajustes"},
        {"AJUSTE_ENTRADA_PC", "Ajuste Entrada Pç", quantidade},
        {"AJUSTE_ENTRADA", "Ajuste Entrada", peso},
        {"AJUSTE_SAIDA_PC", "Ajuste Saída Pç", quantidade},
        {"AJUSTE_SAIDA", "Ajuste Saída", peso},
        Col::Band{"Diferença"},
        {"DIFERENCA_QTDE", "Diferença Qtde", quantidade},
        {"DIFERENCA_PESO", "Diferença Peso", peso},
    });
    // Components show weights with three decimals against the four of most product weights:
    // 12.3456 reads 12.346 here. Compare the fields, not the displayed texts, when matching a
    // product with its components.
    const char* const pesoDet = "#,###,###,##0.000";
    c.view_RecepcaoFisicaDet.SetColumns({
        {"CODIGO_MATERIAL", "Componente"},
        {"DESCRICAO_MATERIAL", "Descrição", Col::Width{30}},
        {"QTDE_NOTA", "Qtde Nota", quantidade},
        {"PESO_NOTA", "Peso Nota", pesoDet},
        {"QTDE_RECEPCAO", "Qtde Recepção", quantidade},
        {"PESO_RECEPCAO", "Peso Recepção", pesoDet},
        {"QTDE_REFATURAMENTO", "Qtde Refat.", "#,###,###,##0"},
        {"PESO_REFATURAMENTO", "Peso Refat.", pesoDet},
        {"QTDE_DEVOLUCAO", "Qtde Devolução", quantidade},
        {"PESO_DEVOLUCAO", "Peso Devolução", pesoDet},
        {"QTDE_COMPLEMENTO", "Qtde Complemento", quantidade},
        {"PESO_COMPLEMENTO", "Peso Complemento", pesoDet},
        {"QTDE_AJUSTE_ENTRADA", "Ajuste Entrada", pesoDet},
        {"QTDE_AJUSTE_SAIDA", "Ajuste Saída", pesoDet},
    });
    c.grdDivergenciaCompra.SetColumns({
        {"TIPO", "Tipo", Col::Width{6}, Col::Center},
        {"OCORRENCIA", "Ocorrência", Col::Width{60}},
        {"VALOR_A", "Valor A"},
        {"VALOR_B", "Valor B"},
        {"SITUACAO_OCORRENCIA", "Situação"},
    });
    // Rows are grouped by occurrence, which is why pgcConferenciaChange expands the view after
    // each load; otherwise the divergences would sit inside closed groups.
    c.view_ItensOcorrencias.SetColumns({
        {"ID_NOTA_ENTRADA_OCORRENCIA", "Ocorrência", Col::GroupBy},
        {"DESCRICAO", "Descrição", Col::Width{30}},
        {"DIVERGENCIA", "Divergência", Col::Width{40}},
        {"TIPO", "Tipo"},
        {"SITUACAO", "Situação"},
        {"JUSTIFICATIVA", "Justificativa", Col::Width{30}},
    });
}

// Runs the same SQL as the Q_DivergenciaCompra dataset but leaves that dataset alone, so the
// answer does not depend on whether its page has been opened, and the grid keeps its rows and
// position.
bool TF_Nota_Entrada_Detalhe_Novo::PossuiDivergenciasCompra() const
{
    return Existe(sql::Q_DivergenciaCompra, {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
}

// The setting belongs to the company of the note, not to the user's session. Only the value 1
// turns the console on; other values count as off.
bool TF_Nota_Entrada_Detalhe_Novo::UtilizaConsoleDivergencia() const
{
    return BuscaCampo("TALVO_MAT.NOTA_ENTRADA_PARAMETROS", "UTILIZA_CONSOLE_DIVERGENCIA", "CODIGO_EMPRESA",
                      MainTable["CODIGO_EMPRESA"])
               .AsInteger() == 1;
}

void TF_Nota_Entrada_Detalhe_Novo::AbreCompra()
{
    // The query takes the setting as a number, 1 or 0, so the same SQL serves companies with and
    // without the console.
    const qint64 console = UtilizaConsoleDivergencia() ? 1 : 0;
    Q_Compra.Reopen(
        {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}, {"UTILIZA_CONSOLE_DIVERGENCIA", console}});
}

void TF_Nota_Entrada_Detalhe_Novo::AbreDivergenciasRecepcao()
{
    // One key feeds both queries, but the parameter names differ: P_SEQUENCIAL_NOTA_ENTRADA for
    // the products and P_SEQUENCIAL_NOTA for the components. Both are loaded before the rows are
    // expanded, so that the components are there to be shown.
    const Variant chave = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    Q_DivergenciaRecepcaoFisica.Reopen({{"P_SEQUENCIAL_NOTA_ENTRADA", chave}});
    Q_DivergenciaRecepcaoFisicaDet.Reopen({{"P_SEQUENCIAL_NOTA", chave}});
    Conferencia.view_RecepcaoFisica.ExpandAll();
}

// ---- Writing off

void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick()
{
    TQuery& nota = *MainTable;
    const Variant empresa = nota["CODIGO_EMPRESA"].Value();
    // 1-2
    Sessao.EnviaWebHooks = "N";
    // Reads the divergences afresh at each click, as the note may have changed since the last one.
    // Finding rows is not enough to refuse: the stock control version must also be 2.
    Q_Divergencias.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    if (!Q_Divergencias.IsEmpty() && LeConfiguracao("VERSAO_CONTROLE_ESTOQUE").AsInteger() == 2)
        Refuse("Não é possível baixar divergências do tipo Recepção Física.");

    // 3: the company may want a listed user to log in for it.
    if (SelectValue(sql::PermiteBaixarDivergencia, {{"CODIGO_EMPRESA", empresa}}).AsInteger() == 1) {
        // Cancelling the login aborts without a message. The permission is then looked up for the
        // user who has just logged in and for the company of this note, so a right in another
        // company does not count.
        const std::optional<QString> usuario = ConfirmaLogin();
        if (!usuario)
            Abort();
        Q_PermissaoBaixarDivergencias.Reopen({{"CODIGO_EMPRESA", empresa}, {"USUARIO", *usuario}});
        if (Q_PermissaoBaixarDivergencias.IsEmpty())
            Refuse("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, "
                   "aba Compras, sub-aba Usuários!");
    }

    // 4-5
    if (SelectValue(sql::FormaBaixarDivergencia, {{"CODIGO_EMPRESA", empresa}}).AsInteger() != 0) {
        // The order matters: the first call stores the request, and the second reads it back and
        // locks the editor. When there is nothing to ask for, or the justification is cancelled,
        // no request is stored and the second call just applies the status already there.
        verificaAdvertencia();
        verificaWorkflow();
        return;
    }

    // 6: the write-off closes the note at once, without the checks of a close.
    verificaAdvertenciaObrigatoria();
    {
        const auto justificativa = F_Consulta_Divergencia_Baixar.Scoped();
        if (justificativa->Execute()) {
            // User and date come from one query and are read by position, user first, so the
            // column order in UsuarioEData must not change.
            const auto agora = CriaQuery(sql::UsuarioEData);
            if (!nota.Editing())
                nota.Edit();
            nota["USUARIO_BAIXA_DIVERGENCIA"] = agora.Fields()[0]->Value();
            nota["DATA_BAIXA_DIVERGENCIA"] = agora.Fields()[1]->Value();
            nota["JUSTIFICATIVA_BAIXA_DIVERGEN"] = justificativa->Memo1.Text();
            // The description and the code of the status are separate fields and have to be set
            // together: FECHADA goes with F.
            nota["DESCRICAO_SITUACAO"] = "FECHADA";
            nota["SITUACAO"] = "F";
            // The flag was set to N at the start and returns to S only here, once the write-off is
            // confirmed, and before Grava so that the save runs with it. The save of a workflow
            // request goes through with N.
            Sessao.EnviaWebHooks = "S";
            Sessao.Tipo_Operacao = "I";
            // Anything other than N triggers the update, an empty setting included. It comes
            // before Grava, while the note is still being edited.
            if (Sessao.V_Ressarcimento_Automatico != "N")
                AtualizaValorRessarcimento();
            Grava();
            // The screen goes on working on a note in edit mode, so editing is opened again after
            // the save.
            nota.Edit();
        }
    }
    // Reached after a cancelled justification too. After a write-off the status is F and the
    // screen is disabled; after a cancel the unchanged status decides, so a note in D stays
    // enabled.
    ativaDesativaTela(!IsOneOf(Situacao(), {"F", "C", "R"}));
}

// Guards the immediate write-off. It returns nothing: a blocking divergence ends the operation
// through Refuse, so the caller goes on only when the note passed.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria()
{
    ValidarNota();
    // Resolved blocking divergences refuse the write-off too, although a close passes over them.
    if (Existe(sql::PossuiDivergenciaTipo, {{"SEQUENCIAL_NOTA_ENTRADA", ChaveNota()}, {"TIPO", "O"}}))
        Refuse("É necessário resolver todas as divergências do tipo \"Obrigatório!\"", Msg::Information);
}

void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia()
{
    TQuery& nota = *MainTable;
    const Variant chave = ChaveNota();
    ValidarNota();
    // The blocking type O is tested before type A, so a note that has both is refused and no
    // request is created for it.
    if (Existe(sql::PossuiDivergenciaTipo, {{"SEQUENCIAL_NOTA_ENTRADA", chave}, {"TIPO", "O"}}))
        Refuse("Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo "
               "\"Obrigatório!\"",
               Msg::Information);
    // With no divergence of type A there is nothing to approve, and the note is left unsaved and
    // without a request.
    if (!Existe(sql::PossuiDivergenciaTipo, {{"SEQUENCIAL_NOTA_ENTRADA", chave}, {"TIPO", "A"}}))
        return;
    const auto justificativa = F_Consulta_Divergencia_Baixar.Scoped();
    if (!justificativa->Execute())
        return;
    // The note may already be in edit mode with changes typed by the user; calling Edit only when
    // needed keeps those as they are, and the Grava below saves them with the justification.
    if (!nota.Editing())
        nota.Edit();
    nota["JUSTIFICATIVA_BAIXA_DIVERGEN"] = justificativa->Memo1.Text();
    // The request carries the justification too, so that those who decide it read why it was asked.
    ExecSQL(sql::SolicitaAprovacao,
            {{"ID_APROVACAO_DIVERG_WORKFLOW", ProximoSequencial("talvo_mat.sq_aprovacao_diverg_workflow")},
             {"SEQUENCIAL_NOTA_ENTRADA", chave},
             {"DATA", DataHoraServidor()},
             {"USUARIO", UsuarioBanco()},
             {"JUSTIFICATIVA", justificativa->Memo1.Text()}});
    Grava();
    nota.Edit();
}

// Makes no change to the request itself: after validating the note, it reads the status again and
// lets verificaWorkflow decide between locking and freeing.
void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick()
{
    ValidarNota();
    verificaWorkflow();
}

// Brings buttons, panels and locks in line with the company's setting and the note's request. It
// can be called repeatedly, because TravaEditor does not overwrite the stored states with locked
// ones.
void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow()
{
    auto& c = Conferencia;
    // Zero means immediate write-off: the workflow controls are hidden and the method ends without
    // reading any request.
    if (SelectValue(sql::FormaBaixarDivergencia, {{"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"]}}).AsInteger() == 0) {
        b_reabrir.SetEnabled(false);
        b_reabrir.SetVisible(false);
        ReabrirDivergncias1.SetEnabled(false);
        c.Panel36.SetVisible(true);
        c.pnlWorkflow.SetVisible(false);
        return;
    }
    // The protocol button keeps its place in the toolbar: the row of the write-off buttons closes up by itself when
    // the reopen button hides.
    b_reabrir.SetVisible(true);
    c.Panel36.SetVisible(false);
    c.pnlWorkflow.SetVisible(true);
    qryWorkflow.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    // The button's caption serves as the state here, ampersand included. If that text is changed
    // where it is set, this test has to change with it, or the request's status would no longer be
    // applied.
    if (b_conferir_nota.Caption() != "&Fechar Nota") {
        b_reabrir.SetEnabled(false);
        return;
    }
    // The newest request decides.
    const QString situacao = Trim(qryWorkflow["SITUACAO"].AsString());
    // An empty status, as when nothing was requested, is handled like a rejection: the note can be
    // edited and a request made. Pendente and Vistado lock. Another status changes nothing, so the
    // controls keep the state they had.
    if (situacao.isEmpty() || situacao == "Reprovado") {
        DestravaEditor();
        ExibeChaveAcesso();
    } else if (situacao == "Pendente" || situacao == "Vistado") {
        TravaEditor();
    }
}

// Gives the editor back in two steps: first the states stored by the lock, then the fixed rules of
// this screen. Some header fields stay disabled, and a few more open only while the note is being
// inserted.
void TF_Nota_Entrada_Detalhe_Novo::DestravaEditor()
{
    TQuery& nota = *MainTable;
    const bool inserindo = nota.State() == DataSetState::Insert;
    auto& h = Cabecalho;
    FecharNota1.SetEnabled(true);
    BaixarDivergncias1.SetEnabled(true);
    ReabrirDivergncias1.SetEnabled(false);

    // Must come before the settings below. The stored states would otherwise overwrite them, for
    // example enabling a date field that is only open during insertion.
    DevolveTravaWorkflow();
    for (TControl* campo : {&h.DBEdit4, &h.DBEdit25, &h.DBEdit30, &h.DBEdit32, &h.DBEdit2, &h.DBEdit3})
        campo->SetEnabled(false);
    for (TDBDateEdit* data : {&h.DBDateEdit1, &h.dbDataEmissao}) {
        data->SetEnabled(inserindo);
        data->SetColor(inserindo ? Color::Window : Color::Locked);
    }
    if (inserindo) {
        h.DBEdtCNPJPessoa.SetEnabled(true);
        h.DBEdit1.SetEnabled(true);
    }
    b_baixar.SetEnabled(true);
    Abas.b_EnviarAnalise.SetEnabled(PossuiDivergenciasCompra());
    b_reabrir.SetEnabled(false);
    // The button survives for status D, and for V once the note exists. A note in V that is still
    // being inserted passes the first test but is caught by the second; a note in A fails the
    // first.
    if (!IsOneOf(Situacao(), {"D", "V"}) || (inserindo && Situacao() == "V"))
        b_baixar.SetEnabled(false);
}

// The list is emptied as it is taken, so a second call finds nothing and cannot bring back old
// states. Entries whose control pointer has become null are skipped.
void TF_Nota_Entrada_Detalhe_Novo::DevolveTravaWorkflow()
{
    // Each control gets back what the lock took from it; what the note's own state locks stays locked, on every
    // tab that asks the workflow again.
    for (const TravadoPeloWorkflow& travado : std::exchange(travadosPeloWorkflow, {}))
        if (TControl* controle = travado.controle) {
            controle->SetEnabled(travado.habilitado);
            controle->SetColor(travado.cor);
        }
}

// Disables the editing controls and remembers how each one was, so that DevolveTravaWorkflow can
// undo it. Controls already disabled are stored as disabled and therefore stay so after the
// unlock.
void TF_Nota_Entrada_Detalhe_Novo::TravaEditor()
{
    FecharNota1.SetEnabled(false);
    BaixarDivergncias1.SetEnabled(false);
    ReabrirDivergncias1.SetEnabled(true);
    const auto trava = [this](TControl& controle, bool habilitado, std::optional<Color> cor) {
        const auto guardado = std::ranges::find_if(
            travadosPeloWorkflow, [&controle](const TravadoPeloWorkflow& t) { return t.controle.Get() == &controle; });
        // A lock asked again keeps what the screen gave the control since the first one.
        const TravadoPeloWorkflow antes{&controle, controle.Enabled(), controle.BackColor()};
        // Suppose a field was enabled and got locked. On a second lock it is found disabled in the
        // locked colour, so the stored enabled state stays. Had the screen changed it in between,
        // it would no longer match the lock, and its present state would replace the stored one.
        if (guardado == travadosPeloWorkflow.end())
            travadosPeloWorkflow.push_back(antes);
        else if (controle.Enabled() != habilitado || (cor && controle.BackColor() != *cor))
            *guardado = antes;
        controle.SetEnabled(habilitado);
        if (cor)
            controle.SetColor(*cor);
    };
    // Radio groups are disabled but keep their colour: the empty optional makes trava skip the
    // colour both when comparing and when setting.
    for (TFieldControl* campo : ComponentsOf<TFieldControl>())
        if (Is<TCustomEdit, TLookupCombo, TMemo, TChoiceControl>(campo))
            trava(*campo, false, Is<TRadioGroup>(campo) ? std::nullopt : std::optional(Color::Locked));
    // What a pending request leaves: reopening its divergences, and the new, save and exit buttons as the user's
    // rights and the note's state have them.
    for (TCustomButton* botao : ComponentsOf<TCustomButton>())
        if (Is<TSpeedButton, TToolButton>(botao) && botao != &B_Novo && botao != &B_Grava && botao != &B_Sair)
            trava(*botao, botao == &b_reabrir && !SaveObjectsNow, std::nullopt);
}

// ---- The pages

void TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow()
{
    const bool console = UtilizaConsoleDivergencia();
    Abas.tbsDivergenciaCompra.SetTabVisible(console);
    Abas.tbsDivergenciaResolvida.SetTabVisible(console);
    // Loads only what is not open yet, so returning to the tab does not repeat the queries. Code
    // that changes the divergences has to reopen them itself.
    if (!Q_Compra.Active())
        AbreCompra();
    if (!Q_DivergenciaRecepcaoFisica.Active())
        AbreDivergenciasRecepcao();
}

void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaNotaShow()
{
    // The filter belongs to the shared Q_Compra dataset; left on by the purchase page, it would
    // hide here the rows whose status is not P.
    Q_Compra.SetFiltered(false);
}

void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaCompraShow()
{
    Q_Compra.SetFilter("Situacao = 'P' ");
    Q_Compra.SetFiltered(true);
    Abas.b_EnviarAnalise.SetEnabled(PossuiDivergenciasCompra());
}

// With the console on, each page reads its data again when it is chosen. Without it, only the
// filter is removed and the rows loaded when the tab was shown remain.
void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange()
{
    Q_Compra.SetFiltered(false);
    if (!UtilizaConsoleDivergencia())
        return;
    const Variant chave = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    if (Abas.tbsDivergenciaNota.IsCurrent()) {
        AbreCompra();
    } else if (Abas.tbsDivergenciaCompra.IsCurrent()) {
        Q_DivergenciaCompra.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
        Abas.b_EnviarAnalise.SetEnabled(!Q_DivergenciaCompra.IsEmpty());
        // The same button sends and takes back. What it offers depends on SITUACAO_NOTA, a
        // different field from the SITUACAO that the write-off sets to F.
        Abas.b_EnviarAnalise.SetCaption(MainTable["SITUACAO_NOTA"].AsString() == "O" ? "Desfazer Envio"
                                                                                     : "Enviar para Análise");
    } else if (Abas.tbsDivergenciaResolvida.IsCurrent()) {
        Q_ItensOcorencias.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
        Conferencia.view_ItensOcorrencias.ExpandAll();
    }
}

// ---- The items' cost distribution

bool TF_Nota_Entrada_Detalhe_Novo::itemComDivergenciaRateio()
{
    TQuery& nota = *MainTable;
    TQuery& item = Q_Item_Entrada;
    double esperado = item["VALOR_TOTAL"].AsFloat();
    // The item's discount counts only when the note has a discount and its products and services
    // add up to more than zero.
    if (nota["DESCONTOS"].AsFloat() > 0 && nota["TOTAL_PRODUTOS"].AsFloat() + nota["VALOR_SERVICO"].AsFloat() > 0)
        esperado -= item["DESCONTO_NOTA"].AsFloat();
    esperado += item["VALOR_FRETE"].AsFloat() + item["DESPESAS_ACESSORIAS"].AsFloat();
    // A free item is expected to distribute nothing, and is compared as such. Left as an empty text, its expected
    // value would match no sum at all: the item would stay divergent whatever was distributed, and the note could never
    // take its payable titles.
    const QString textoEsperado = FormatFloat("##,###,###,##0.00", esperado);
    const double rateado = SelectValue(sql::TotalRateado, {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]},
                                                           {"CODIGO_MATERIAL", item["CODIGO_MATERIAL"]},
                                                           {"CODIGO_ALMOXARIFADO", item["CODIGO_ALMOXARIFADO"]}})
                               .AsFloat();
    // Both sides are compared as texts with two decimals, so differences beyond the cent do not
    // count: 107.001 equals 107.00, while 106.99 makes the item divergent. Comparing the doubles
    // directly would report mere rounding noise.
    return textoEsperado != FormatFloat("##,###,###,##0.00", rateado);
}

// Collects the failing items first and refuses once with the whole list, for example (10,25), so
// that the user can correct them together. A note without such items passes silently.
void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem()
{
    const bool categoriaRateia =
        SelectValue(sql::CategoriaRateiaCusto,
                    {{"SEQUENCIAL_CATEGORIA_ENTRADA", MainTable["SEQUENCIAL_CATEGORIA_ENTRADA"]}})
            .AsInteger() == 1;
    QStringList materiais;
    TQuery& item = Q_Item_Entrada;
    for (item.First(); !item.Eof(); item.Next())
        if ((categoriaRateia || item["APLICACAO_DIRETA"].AsInteger() == 1) && itemComDivergenciaRateio())
            materiais << item["CODIGO_MATERIAL"].AsString();
    // Rewinds before the refusal, because Refuse does not come back. The cursor ends on the first
    // item, not on the one selected before the check.
    item.First();
    if (!materiais.isEmpty())
        Refuse("Existem os itens (" + materiais.join(',') +
                   ") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!",
               Msg::Information);
}
