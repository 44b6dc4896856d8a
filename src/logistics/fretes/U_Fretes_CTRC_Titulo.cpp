/*
 * Proposes, checks and collects the data of a freight bill's payable and receivable titles, then
 * hands it to the list that owns the bill. The constructor wires queries, exits and searches;
 * FormShow loads the proposals, lets the cargo nature override them and runs the exits once, so
 * that proposed codes get the same checks as typed ones. Edit1 and Edit5 hold the payable cost
 * object and account, Edit2 and Edit4 the receivable ones. With a unified chart the account
 * governs its cost object through Q_ContaContabil, which both kinds share. Nothing reaches the
 * list until OK.
 */
#include "logistics/fretes/U_Fretes_CTRC_Titulo.h"

#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_Fretes_CTRC_Titulo.sql.h"
#include "platform/core/Guard.h"

using sql = U_Fretes_CTRC_Titulo_sql;

// The list is kept by reference and must outlive the form. The queries only get their SQL here;
// they are opened in FormShow and verifica_conta_contabil, when the bill and the account are
// known.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC& lista) : TFilter("Informações para o Título"), lista(lista)
{
    Arrange();
    Q_Parametro_Receber.SetSQL(sql::Q_Parametro_Receber);
    Q_FreteCTRC.SetSQL(sql::Q_FreteCTRC);
    Q_NaturezaCarga.SetSQL(sql::Q_NaturezaCarga);
    Q_ContaContabil.SetSQL(sql::Q_ContaContabil);

    Edit1.OnExit = {this, &TF_Fretes_CTRC_Titulo::Edit1Exit};
    Edit2.OnExit = {this, &TF_Fretes_CTRC_Titulo::Edit2Exit};
    Edit3.OnExit = {this, &TF_Fretes_CTRC_Titulo::Edit3Exit};
    Edit4.OnExit = {this, &TF_Fretes_CTRC_Titulo::Edit4Exit};
    Edit5.OnExit = {this, &TF_Fretes_CTRC_Titulo::Edit5Exit};
    // Both due dates share one check, so a lambda passes the control that was left.
    Vencimento_Pagar.OnExit = [this] { VencimentoExit(Vencimento_Pagar); };
    Vencimento_Receber.OnExit = [this] { VencimentoExit(Vencimento_Receber); };

    LigaPesquisa(Edit1, SpeedButton17, [this] { return PesquisaObjetoCusto(Edit1, "P"); });
    LigaPesquisa(Edit2, SpeedButton1, [this] { return PesquisaObjetoCusto(Edit2, "R"); });
    LigaPesquisa(Edit3, SpeedButton2, {.Sql = sql::PesquisaEspecie, .ResultField = 1, .DefaultField = 2});
    // The choice is made when the search runs, not when it is wired: plano_contas_unificado is
    // still 0 in the constructor and is read from the configuration in FormShow.
    const auto empenhos = [this] {
        if (plano_contas_unificado == 1)
            return Pesquisar({.Sql = sql::PesquisaEmpenhoUnificado,
                              .Values = {{"EMPRESA", this->lista.Empresa()}},
                              .ResultField = 2,
                              .DefaultField = 1});
        return Pesquisar({.Sql = sql::PesquisaEmpenho, .ResultField = 2, .DefaultField = 1});
    };
    LigaPesquisa(Edit4, SpeedButton3, empenhos);
    LigaPesquisa(Edit5, SpeedButton4, empenhos);
}

// Before the first FormShow the query is closed and the answer is false, so it can be asked at any
// time.
bool TF_Fretes_CTRC_Titulo::IncluiTituloPagar() const
{
    return Q_NaturezaCarga.Active() && Q_NaturezaCarga["INCLUI_TITULO_PAGAR"].AsInteger() == 1;
}

bool TF_Fretes_CTRC_Titulo::NaturezaFixaObjeto(const QString& tipo) const
{
    return Q_NaturezaCarga.Active() &&
           !Q_NaturezaCarga[tipo == "P" ? "OBJETO_CUSTO_PAGAR" : "OBJETO_CUSTO_RECEBER"].IsNull();
}

// The order matters. The chart setting comes first because the exits branch on it; the nature
// comes after the parameters because it overwrites them, and before the exits because
// verifica_conta_contabil asks whether it fixes the cost object.
void TF_Fretes_CTRC_Titulo::FormShow()
{
    TFilter::FormShow();
    plano_contas_unificado = LeConfiguracao("PLANO_CONTAS_UNIFICADO").AsInteger();
    L_ContaReceber.SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");

    Q_Parametro_Receber.Reopen({{"EMPRESA", lista.Empresa()}});
    // Without a parameter row for the company no receivable proposal is made, the due date
    // included.
    if (!Q_Parametro_Receber.IsEmpty()) {
        Edit2.SetText(Q_Parametro_Receber["OBJETO_CUSTO_RECEBER_FRETE"].AsString());
        Edit3.SetText(Q_Parametro_Receber["ESPECIE_COBRANCA_FRETE"].AsString());
        Vencimento_Receber.SetDate(lista.vencimento_receber);
        Edit5.SetText(Q_Parametro_Receber["EMPENHO_FRETE"].AsString());
        // The receivable account depends on the sender's region: "DE" takes
        // EMPENHO_RECEBER_DE_FRETE, any other value EMPENHO_RECEBER_FE_FRETE.
        Q_FreteCTRC.Reopen({{"ID_FRETE_CTRC", lista.Q_Fretes["ID_FRETE_CTRC"].Value()}});
        if (!Q_FreteCTRC.IsEmpty())
            Edit4.SetText(
                Q_Parametro_Receber[Q_FreteCTRC["REGIAO_UF_REMETENTE"].AsString() == "DE" ? "EMPENHO_RECEBER_DE_FRETE"
                                                                                          : "EMPENHO_RECEBER_FE_FRETE"]
                    .AsString());
    }

    // What the cargo nature fixes wins over the parameters, and cannot be changed.
    Q_NaturezaCarga.Reopen({{"ID_NATUREZA_CARGA", lista.Q_Fretes["ID_NATUREZA_CARGA"].Value()}});
    // Each entry ties a nature field to the edit it fixes and to that edit's search button, so
    // that both are locked together.
    const std::tuple<const char*, TEdit*, TSpeedButton*> fixos[] = {
        {"CODIGO_EMPENHO_PAGAR", &Edit5, &SpeedButton4},
        {"OBJETO_CUSTO_PAGAR", &Edit1, &SpeedButton17},
        {"CODIGO_EMPENHO_RECEBER", &Edit4, &SpeedButton3},
        {"OBJETO_CUSTO_RECEBER", &Edit2, &SpeedButton1},
    };
    for (const auto& [campo, edit, botao] : fixos) {
        const bool fixo = !Q_NaturezaCarga.IsEmpty() && !Q_NaturezaCarga[campo].IsNull();
        if (fixo)
            edit->SetText(Q_NaturezaCarga[campo].AsString());
        // Set in both directions, since the bill shown before may have had a nature that locked
        // the field.
        edit->SetEnabled(!fixo);
        edit->SetColor(fixo ? Color::Locked : Color::Window);
        botao->SetEnabled(!fixo);
    }

    // The failure of one exit, a warning or the error of an account that it emptied, stops that exit alone: the
    // panels below are laid out for the bill all the same.
    for (void (TF_Fretes_CTRC_Titulo::*saida)() :
         {&TF_Fretes_CTRC_Titulo::Edit1Exit, &TF_Fretes_CTRC_Titulo::Edit2Exit, &TF_Fretes_CTRC_Titulo::Edit3Exit,
          &TF_Fretes_CTRC_Titulo::Edit4Exit, &TF_Fretes_CTRC_Titulo::Edit5Exit})
        Guarded([this, saida] { (this->*saida)(); });

    const bool gerarTitulo = LeConfiguracao("GERAR_TITULO_FRETE_CTRC").AsInteger() == 1;
    // With title generation on, the receivable panel shows, and the payable one if the nature
    // includes it. With it off but rows in Q_Verifica_Coligada, the first panel serves as an
    // incoming note without due date, and the receivable panel is hidden. In the remaining case
    // the panels are left as they are.
    if (gerarTitulo || !lista.Q_Verifica_Coligada.IsEmpty()) {
        Panel1.SetVisible(IncluiTituloPagar());
        Panel2.SetVisible(gerarTitulo);
        PanelVencimentoPagar.SetVisible(gerarTitulo);
        Panel1.SetCaption(gerarTitulo ? "Título a Pagar" : "Nota de Entrada");
        if (gerarTitulo)
            Vencimento_Pagar.SetDate(lista.vencimento_pagar);
    }
    // Comes last because it overrides the choice above: with rows in Q_Terceiros just the
    // receivable title is asked for.
    if (!lista.Q_Terceiros.IsEmpty()) {
        Panel1.SetVisible(false);
        Panel2.SetVisible(true);
    }
}

// A code that the lookup does not find is cleared from the field. The exits of Edit2 and Edit3
// work the same way with their own fields.
void TF_Fretes_CTRC_Titulo::Edit1Exit()
{
    if (Edit1.Text().isEmpty())
        return;
    const Variant descricao = SelectValue(sql::DescricaoObjetoCusto, {{"CODIGO", Edit1.Text()}});
    if (descricao.IsNull())
        Edit1.SetText({});
    L_ObjetoCustoPagar.SetCaption(descricao.AsString());
}

void TF_Fretes_CTRC_Titulo::Edit2Exit()
{
    if (Edit2.Text().isEmpty())
        return;
    const Variant descricao = SelectValue(sql::DescricaoObjetoCusto, {{"CODIGO", Edit2.Text()}});
    if (descricao.IsNull())
        Edit2.SetText({});
    L_ObjetoCustoReceber.SetCaption(descricao.AsString());
}

void TF_Fretes_CTRC_Titulo::Edit3Exit()
{
    if (Edit3.Text().isEmpty())
        return;
    const Variant descricao = SelectValue(sql::DescricaoEspecie, {{"CODIGO", Edit3.Text()}});
    if (descricao.IsNull())
        Edit3.SetText({});
    L_EspecieCobranca.SetCaption(descricao.AsString());
}

void TF_Fretes_CTRC_Titulo::Edit4Exit()
{
    EmpenhoExit(Edit4, L_EmpenhoReceber, "R");
}

void TF_Fretes_CTRC_Titulo::Edit5Exit()
{
    EmpenhoExit(Edit5, L_EmpenhoPagar, "P");
}

// Shared by the two account fields; tipo tells verifica_conta_contabil which cost object follows
// the account.
void TF_Fretes_CTRC_Titulo::EmpenhoExit(TEdit& edit, TLabel& descricao, const QString& tipo)
{
    if (edit.Text().isEmpty())
        return;
    const Variant nome = SelectValue(sql::DescricaoEmpenho, {{"CODIGO", edit.Text()}});
    if (nome.IsNull())
        edit.SetText({});
    descricao.SetCaption(nome.AsString());
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(tipo, edit.Text());

    const bool unificado = plano_contas_unificado != 0;
    const auto situacao =
        unificado ? CriaQuery(sql::SituacaoContaUnificada, {{"CODIGO", edit.Text()}, {"EMPRESA", lista.Empresa()}})
                  : CriaQuery(sql::SituacaoEmpenho, {{"CODIGO", edit.Text()}});
    // Being active and being released for finance are separate conditions, each with its own
    // message that sends the focus back to the account.
    if (situacao["ATIVO"].AsInteger() != 1) {
        MessageDlg(unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!", Msg::Warning);
        edit.SetFocus();
    }
    if (situacao["TIPO_EMPENHO_FINANCEIRO"].AsInteger() != 1) {
        MessageDlg(unificado ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!",
                   Msg::Warning);
        edit.SetFocus();
    }
}

void TF_Fretes_CTRC_Titulo::VencimentoExit(TDateEdit& data)
{
    if (DataHoraServidor() > data.Date()) {
        MessageDlg("Data Inválida para o Vencimento", Msg::Information);
        data.SetFocus();
    }
}

void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(const QString& tipo, const QString& conta)
{
    // Reopened before the early return below, because PesquisaObjetoCusto reads this query
    // afterwards even when the nature fixes the object. The account has to be numeric text.
    Q_ContaContabil.Reopen({{"CONTA", StrToFloat(conta)}, {"EMPRESA", lista.Empresa()}});
    TEdit& objeto = tipo == "P" ? Edit1 : Edit2;
    TSpeedButton& botao = tipo == "P" ? SpeedButton17 : SpeedButton1;
    TLabel& descricao = tipo == "P" ? L_ObjetoCustoPagar : L_ObjetoCustoReceber;
    // An object fixed by the nature stays as FormShow set it; going on could overwrite it or
    // enable its search button again.
    if (NaturezaFixaObjeto(tipo))
        return;
    // POSSUI_OBJETO_CUSTO works as a count. With a cost centre and exactly 1 object, that object
    // is filled in and locked. With a cost centre and 3 objects, the field is freed for a choice.
    // Without a cost centre, the last branch empties and locks it.
    if (Q_ContaContabil["POSSUI_CENTRO_CUSTO"].AsInteger() == 1 &&
        Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger() == 1) {
        objeto.SetText(Q_ContaContabil["CODIGO_OBJETO_CUSTO"].AsString());
        descricao.SetCaption(Q_ContaContabil["DESCRICAO"].AsString());
        objeto.SetReadOnly(true);
        botao.SetEnabled(false);
    } else if (Q_ContaContabil["POSSUI_CENTRO_CUSTO"].AsInteger() != 0) {
        objeto.SetReadOnly(false);
        botao.SetEnabled(true);
    } else {
        objeto.SetText({});
        descricao.SetCaption({});
        objeto.SetReadOnly(true);
        botao.SetEnabled(false);
    }
}

Variant TF_Fretes_CTRC_Titulo::PesquisaObjetoCusto(TEdit& edit, const QString& tipo)
{
    edit.SetFocus();
    if (plano_contas_unificado == 1) {
        // The query may still hold the other kind's account, so it is reloaded for this kind:
        // Edit5 for "P", Edit4 for "R".
        verifica_conta_contabil(tipo, (tipo == "P" ? Edit5 : Edit4).Text());
        // With several objects on the account the search offers those of the account; otherwise it
        // falls through to the general search.
        if (Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger() > 1)
            return Pesquisar({.Sql = sql::PesquisaObjetoCustoConta,
                              .Values = {{"CONTA_CONTABIL", Q_ContaContabil["CODIGO_CONTA_CONTABIL"].Value()}},
                              .DefaultField = 2});
    }
    return Pesquisar({.Sql = sql::PesquisaObjetoCusto, .DefaultField = 2});
}

// The list's fields are filled before the base handler runs, so they are complete by the time the
// dialog is accepted. Fields of a hidden panel are copied too.
void TF_Fretes_CTRC_Titulo::B_OKClick()
{
    lista.objeto_custo = Edit1.Text();
    lista.observacao = Memo1.Text();
    lista.vencimento_pagar = Vencimento_Pagar.Date();
    lista.empenho_pagar = Edit5.Text();
    lista.objeto_custo_receber = Edit2.Text();
    lista.especie_cobranca_receber = Edit3.Text();
    lista.vencimento_receber = Vencimento_Receber.Date();
    lista.observacao_receber = Memo2.Text();
    lista.empenho_receber = Edit4.Text();
    TFilter::B_OKClick();
}

// Copies nothing, so the list keeps the values it had before the form was shown.
void TF_Fretes_CTRC_Titulo::B_CancelaClick()
{
    TFilter::B_CancelaClick();
}
