/*
 * Runs the conversion of the title open in the title editor into a new title, and the printing of
 * the new title's boleto. FormShow copies the bank, account, species and due date of that title
 * into the edits and proposes a free number; the exit handlers then check what the user changes.
 * Gravar and Desfazer call database procedures and read Q_TituloReceberGerado again to learn
 * whether they worked, and Modo switches the buttons accordingly. The account travels as a key in
 * v_sequencial_conta_corrente, which has to stay in step with the number and name on screen.
 */
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "finance/collection/boletoweb/Impressao.h"
#include "finance/collection/boletoweb/Registro.h"
#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.sql.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.sql.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.sql.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.sql.h"
#include "platform/core/Format.h"
#include "platform/core/Guard.h"
#include "platform/ui/Layout.h"

using sql = U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar_sql;
using dialogo_sql = U_Titulo_Receber_Novo_Detalhe_Boleto_sql;
using conversao_sql = U_Recebimento_Titulo_Conversao_Detalhe_sql;
using titulo_sql = U_Titulo_Receber_Novo_Detalhe_sql;

namespace {

const QString BancoInvalido = "Banco inválido! Verifique!";

// Text that is empty or not a number gives 0, which the handlers below take as "nothing entered";
// " 12 " gives 12.
double Numero(const TEdit& edit)
{
    return edit.Text().trimmed().toDouble();
}

/// How the account sends its boletos to the bank: "PM" and "PA" through the web service.
QString TipoParametrizacao(const Variant& conta)
{
    return BuscaCampo("TALVO_FIN.CONTA_CORRENTE", "TIPO_REMESSA", "SEQUENCIAL_CONTA_CORRENTE", conta).AsString();
}

} // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar()
    : TF_Consult_Form5("Título a Receber Detalhe - Boleto Complementar"),
      Q_NumeroTitulo(this, sql::Q_NumeroTitulo),
      Q_LocalizaTitulo(this, sql::Q_LocalizaTitulo),
      Q_TituloReceberGerado(this, sql::Q_TituloReceberGerado),
      Q_VerificaBoleto(this, sql::Q_VerificaBoleto),
      Q_ParametrosBoletoWeb(this, SqlParametrosBoletoWeb()),
      Q_Obs_Banco(this, dialogo_sql::Q_Obs_Banco),
      Q_SolicitaBoletoWeb(this, dialogo_sql::Q_SolicitaBoletoWeb)
{
    // Done before the query is first opened, so that each later Reopen runs with the SoCobranca
    // condition in place of the marker.
    Q_ParametrosBoletoWeb.ReplaceSQL("/*TIPO_COBRANCA*/", sql::SoCobranca);
    // The bank's remarks follow the current row of the parameters, so they need no parameter
    // values of their own here.
    Q_Obs_Banco.SetMaster(&Q_ParametrosBoletoWeb);
    Arrange();
    // B_Localiza serves as the anchor that places B_Gravar on the bar, and is hidden afterwards.
    ToolBar.InsertBefore(B_Localiza, {B_Gravar});
    B_Localiza.SetVisible(false);
    // Index 1 is "Atualizado" (VT). It is set before OnClick is assigned, so ValorClick, which
    // reads the title, cannot run from here; FormShow calls it.
    cxRadioGroupValor.SetItemIndex(1);

    // The statement is put together on each search rather than once, because
    // plano_contas_unificado and the company belong to the title then open in the editor.
    LigaPesquisa(edtContaContabil, btnContaContabil, [this] {
        QString texto = sql::PesquisaEmpenhos;
        NamedValues valores;
        // The condition and the EMPRESA value go in together: the value is supplied only when the
        // text that needs it has been inserted.
        if (F_Titulo_Receber_Novo_Detalhe->plano_contas_unificado == 1) {
            texto.replace("/*CONTA_CONTABIL*/", conversao_sql::SoContasSemFilhos);
            valores.push_back({"EMPRESA", Titulo()["CODIGO_EMPRESA"].Value()});
        }
        return Pesquisar({.Sql = texto, .Values = valores, .ResultField = 2});
    });
    edtContaContabil.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit};
    LigaPesquisa(edtEspecieCobranca, btnEspecieCobranca,
                 TParametrosPesquisa{.Sql = titulo_sql::PesquisaEspeciesCobranca});
    edtEspecieCobranca.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit};
    LigaPesquisa(edtBanco, btnBanco, {.Sql = titulo_sql::PesquisaBancos, .ResultField = 2});
    // The account's look-up gives its key, and shows its number.
    edtContaCorrente.SetLookupButton(btnContaCorrente);
    // The bank is remembered on entering either edit, so that edtBancoExit can tell a real change
    // from merely passing through.
    edtBanco.OnEnter = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::GuardaBanco};
    edtContaCorrente.OnEnter = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::GuardaBanco};
    edtBanco.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit};
    btnContaCorrente.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick};
    edtContaCorrente.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit};
    cxRadioGroupValor.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ValorClick};
    B_Gravar.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick};
    b_detalhe.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick};
    b_imprime.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick};
}

// Gives the editor's own table, not a copy: the title editor has to exist with its table on the
// wanted title for as long as this screen is used.
TDataSet& TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Titulo() const
{
    return *F_Titulo_Receber_Novo_Detalhe->MainTable;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow()
{
    TF_Consult_Form5::FormShow();
    TDataSet& titulo = Titulo();
    txtCliente.SetCaption(titulo["CODIGO_CLIENTE"].AsString() + " - " + titulo["RAZAO_SOCIAL_CLIENTE"].AsString());
    edtContaContabil.SetText(titulo["CODIGO_EMPENHO"].AsString());
    lblContaContabil.SetCaption(titulo["DESCRICAO_EMPENHO"].AsString());
    edtEspecieCobranca.SetText(titulo["ID_ESPECIE_COBRANCA"].AsString());
    lblEspecieCobranca.SetCaption(titulo["DESCRICAO_ESPECIE_COBRANCA"].AsString());
    // A title with a corresponding bank shows that bank and its account; otherwise it shows its
    // own. The four captions and the key below follow this one choice, so bank and account cannot
    // come from different sides.
    const bool proprio = titulo["BANCO_CORRESPONDENTE"].IsNull();
    edtBanco.SetText(titulo[proprio ? "CODIGO_BANCO" : "BANCO_CORRESPONDENTE"].AsString());
    lblBanco.SetCaption(titulo[proprio ? "NOME_BANCO" : "NOME_BANCO_CORRESPONDENTE"].AsString());
    edtContaCorrente.SetText(titulo[proprio ? "NUMERO_CONTA" : "NUMERO_CONTA_CORRES"].AsString());
    lblContaCorrente.SetCaption(titulo[proprio ? "NOME_CONTA_CORRENTE" : "NOME_CONTA_CORRES"].AsString());
    v_sequencial_conta_corrente = titulo[proprio ? "SEQUENCIAL_CONTA_CORRENTE" : "SEQ_CONTA_CORRESPONDENTE"].AsFloat();
    // Nothing has been clicked yet: the call fills the amount for the option chosen in the
    // constructor.
    ValorClick();
    const TDateTime hoje = DataHoraServidor().DateOnly();
    const TDateTime vencimento = titulo["DATA_VENCIMENTO"].AsDateTime();
    // The new title is never proposed as already overdue: a title due on the 10th and opened on
    // the 15th proposes the 15th, while one due on the 20th keeps the 20th.
    edtDataVencimento.SetDate(hoje > vencimento ? hoje : vencimento);
    v_numero_titulo = ProximoNumeroTitulo();
    edtTitulo.SetText(v_numero_titulo);
    // Each showing starts ready to convert, with the detail and print buttons off until Gravar
    // succeeds.
    Modo(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(CloseAction& action)
{
    fechaQueriesBoletoWeb();
    TF_Consult_Form5::FormClose(action);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::fechaQueriesBoletoWeb()
{
    Q_ParametrosBoletoWeb.Close();
    Q_Obs_Banco.Close();
    Q_SolicitaBoletoWeb.Close();
}

// The convertido flag also decides what the button does, since B_GravarClick tests it to choose
// between Desfazer and Gravar. Caption and action therefore change only here, together.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Modo(bool conversao)
{
    convertido = conversao;
    B_Gravar.SetCaption(conversao ? "&Desfazer" : "&Gravar");
    b_detalhe.SetEnabled(conversao);
    b_imprime.SetEnabled(conversao);
    B_Gravar.SetEnabled(true);
}

// VT shows the updated value and any other choice the open one. The amount is for display only:
// Gravar sends the option's code and leaves the value to the database.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ValorClick()
{
    const char* coluna = cxRadioGroupValor.Value() == "VT" ? "VALOR_ATUALIZADO" : "VALOR_ABERTO";
    txtValor.SetCaption(FormatFloat("###,###,##0.00", Titulo()[coluna].AsFloat()));
}

// Walks from title to title until a number is free. Each turn takes the parcel of the current
// title plus one; if the company already has that number for the same client and species, the
// search goes on from the title that holds it. From parcel 1, number 2 is tried; if it is taken by
// a title whose parcel is 2, number 3 comes next.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ProximoNumeroTitulo()
{
    TDataSet& titulo = Titulo();
    const Variant empresa = titulo["CODIGO_EMPRESA"].Value();
    Variant chave = titulo["CHAVE"].Value();
    for (;;) {
        Q_NumeroTitulo.Reopen({{"sequencial", chave}});
        const QString prefixo = Q_NumeroTitulo["PREFIXO"].AsString();
        const QString sufixo = Q_NumeroTitulo["SUFIXO"].AsString();
        const qint64 parcela = Q_NumeroTitulo["PARCELA"].AsInteger() + 1;
        // Without a prefix the parcel itself takes the prefix's place: parcel 3 is formatted with
        // "3" as prefix. A suffix is added after a slash, so "A" ends the number in "/A".
        QString numero = FormataNumeroTituloReceber(
            empresa, prefixo.trimmed().isEmpty() ? QString::number(parcela) : prefixo, parcela, {}, {});
        if (!sufixo.isEmpty())
            numero += "/" + sufixo;
        Q_LocalizaTitulo.Reopen({{"NUMERO_TITULO", numero},
                                 {"CODIGO_EMPRESA", empresa},
                                 {"CODIGO_CLIENTE", titulo["CODIGO_CLIENTE"].Value()},
                                 {"SEQUENCIAL_ESPECIE_TITULO", titulo["SEQUENCIAL_ESPECIE_TITULO"].Value()}});
        if (Q_LocalizaTitulo.IsEmpty())
            return numero;
        // Moving on to the title in the way is what makes the loop advance; with the old key the
        // same number would be tried again without end.
        chave = Q_LocalizaTitulo["SEQUENCIAL_TITULO_RECEBER"].Value();
    }
}

// Checks the code according to the chart in use. An empty edit is accepted, and a refusal names
// the cause and points at this edit.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit()
{
    const QString codigo = edtContaContabil.Text().trimmed();
    if (codigo.isEmpty())
        return;
    const auto empenho = CriaQuery(sql::SituacaoEmpenho, {{"CODIGO", codigo}});
    lblContaContabil.SetCaption(empenho["DESCRICAO"].AsString());
    if (empenho.IsEmpty())
        return;
    // Without the unified chart the code alone identifies the record, so being active and enabled
    // for finance is enough.
    if (F_Titulo_Receber_Novo_Detalhe->plano_contas_unificado != 1) {
        if (empenho["ATIVO"].AsInteger() != 1)
            Refuse("Empenho Desativado!!", edtContaContabil);
        if (empenho["TIPO_EMPENHO_FINANCEIRO"].AsInteger() == 0)
            Refuse("Empenho não ativado para Financeiro!!", edtContaContabil);
        return;
    }
    // With the unified chart the code must be a childless account of the ledger of the title's company.
    F_Titulo_Receber_Novo_Detalhe->verifica_conta_contabil();
    QString texto = sql::SituacaoEmpenho;
    texto.replace("/*CONTA_CONTABIL*/", conversao_sql::SoContasSemFilhos);
    // The same statement is read again, now limited to childless accounts of the title's company.
    // No row here means that the code exists but does not meet those conditions.
    const auto conta = CriaQuery(texto, {{"CODIGO", codigo}, {"EMPRESA", Titulo()["CODIGO_EMPRESA"].Value()}});
    if (conta.IsEmpty())
        Refuse(ContaContabilInvalida, edtContaContabil);
    if (conta["ATIVO"].AsInteger() != 1)
        Refuse("Conta Contábil Desativada!!", edtContaContabil);
    if (conta["TIPO_EMPENHO_FINANCEIRO"].AsInteger() == 0)
        Refuse("Conta Contábil não ativada para Financeiro!!", edtContaContabil);
}

// Key, number and name are emptied together: Gravar checks the number on screen but sends the key,
// so neither may outlive the other.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LimpaContaCorrente()
{
    v_sequencial_conta_corrente = 0;
    edtContaCorrente.SetText("");
    lblContaCorrente.SetCaption("");
}

// A species can bring its own bank, so leaving this edit clears the account and may fill in the
// bank and lock it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit()
{
    const QString codigo = edtEspecieCobranca.Text().trimmed();
    // With no species the bank, the account and the enabled state of the bank edit stay as they
    // were.
    if (codigo.isEmpty()) {
        lblEspecieCobranca.SetCaption("< Todos >");
        return;
    }
    const auto especie = CriaQuery(sql::EspecieCobranca, {{"CODIGO", codigo}});
    lblEspecieCobranca.SetCaption(especie["DESCRICAO"].AsString());
    LimpaContaCorrente();
    // The species imposes its bank only when its type is CO and the title has no corresponding
    // bank; otherwise the bank stays open to the user.
    const bool doBanco = especie["TIPO"].AsString() == "CO" && Titulo()["BANCO_CORRESPONDENTE"].IsNull();
    if (doBanco) {
        edtBanco.SetText(especie["CODIGO_BANCO"].AsString());
        // A bank that its own rule refuses still belongs to the species: the edit is fixed all the same.
        Guarded([this] { edtBancoExit(); });
        // The bank just set by code becomes the remembered one, so a later exit without a change
        // does not load the default account again.
        GuardaBanco();
    }
    edtBanco.SetEnabled(!doBanco);
    btnBanco.SetEnabled(!doBanco);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::GuardaBanco()
{
    OldCodBanco = Numero(edtBanco);
}

// Edits the caller's statement in place and returns the value that the edit requires, so both
// results must be used together. When accounts are not restricted, the marker remains, a plain SQL
// comment, and no value is returned. Callers add their own values to the returned list.
NamedValues TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Restringe(QString& texto, const Variant& empresa) const
{
    if (F_Titulo_Receber_Novo_Detalhe->nUtilizaEmpresaLocal != 1)
        return {};
    texto.replace("/*EMPRESA_LOCAL*/", sql::DaEmpresa);
    return {{"EMPRESA", empresa}};
}

// Shows the bank's name and, when the bank has changed, proposes its default account. It can leave
// by Abort or Refuse, which is why edtEspecieCobrancaExit calls it under Guarded.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit()
{
    const double banco = Numero(edtBanco);
    // Zero stands for an empty or non-numeric edit. Abort stops the exit without a message, after
    // clearing the name of the former bank.
    if (banco == 0) {
        NewCodBanco = 0;
        lblBanco.SetCaption("");
        Abort();
    }
    const auto nome = CriaQuery(titulo_sql::NomeBanco, {{"CODIGO", banco}});
    if (nome.IsEmpty())
        Refuse(BancoInvalido, edtBanco);
    lblBanco.SetCaption(nome["NOME"].AsString());
    NewCodBanco = banco;
    // The default account is looked up only if the configuration asks for it and the bank differs
    // from the one on entry. Going from 10 to 20 looks it up; entering and leaving with 10 keeps
    // the account chosen by hand.
    if (LeConfiguracao("CONTA_CORRENTE_TITULO_RECEBER").AsInteger() != 1 || NewCodBanco == OldCodBanco)
        return;
    QString texto = sql::ContaPadraoDoBanco;
    NamedValues valores = Restringe(texto, Titulo()["CODIGO_EMPRESA"].Value());
    valores.push_back({"BANCO", banco});
    const auto conta = CriaQuery(texto, valores);
    if (!conta.IsEmpty() && !conta["NUMERO_CONTA"].IsNull())
        MostraConta(conta["SEQUENCIAL_CONTA_CORRENTE"].Value());
}

// Takes the key, not the number, because several accounts may share a number. It sets key, number
// and name in one go.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::MostraConta(const Variant& chave)
{
    const auto conta = CriaQuery(sql::ContaPorId, {{"ID", chave}});
    v_sequencial_conta_corrente = chave.AsFloat();
    edtContaCorrente.SetText(conta["NUMERO_CONTA"].AsString());
    lblContaCorrente.SetCaption(conta["NOME"].AsString());
}

// The argument chooses which column of the search is returned. Both callers pass 5, which they
// treat as the account's key, and get null when nothing is chosen.
Variant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int resultado)
{
    QString texto = sql::PesquisaContas;
    NamedValues valores = Restringe(texto, Titulo()["CODIGO_EMPRESA_LOCAL"].Value());
    valores.push_back({"BANCO", Numero(edtBanco)});
    return Pesquisar({.Sql = texto, .Values = valores, .ResultField = resultado, .DefaultField = 2});
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick()
{
    const Variant chave = pesquisaContaCorrente(5);
    // Leaving the search without a choice keeps the present account, unlike edtContaCorrenteExit,
    // where the typed number is still ambiguous and is cleared.
    if (!chave.IsNull())
        MostraConta(chave);
}

// Turns a typed number into a key. A number with a single match is taken directly; with two or
// more the user has to choose in the search.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit()
{
    // The key has to go as well, or Gravar would still hold the key of the account shown before.
    if (Numero(edtContaCorrente) == 0) {
        v_sequencial_conta_corrente = 0;
        lblContaCorrente.SetCaption("");
        return;
    }
    try {
        // The key is looked for under the bank and the company whose accounts were counted, so that an account of
        // another bank or company with the same number is never taken.
        QString texto = sql::ContasDoNumero;
        NamedValues valores = Restringe(texto, Titulo()["CODIGO_EMPRESA_LOCAL"].Value());
        valores.push_back({"BANCO", Numero(edtBanco)});
        valores.push_back({"NUMERO_CONTA", edtContaCorrente.Text().trimmed()});
        const auto contas = CriaQuery(texto, valores);
        if (contas.RecordCount() < 2) {
            v_sequencial_conta_corrente = contas["SEQUENCIAL_CONTA_CORRENTE"].AsFloat();
            lblContaCorrente.SetCaption(contas["NOME"].AsString());
            return;
        }
        Warn("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa "
             "a seguir!");
        const Variant chave = pesquisaContaCorrente(5);
        if (chave.IsNull())
            LimpaContaCorrente();
        else
            MostraConta(chave);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        LimpaContaCorrente();
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick()
{
    if (convertido)
        Desfazer();
    else
        Gravar();
}

// Checks bank and account once more instead of relying on the exit handlers, then lets the
// database create the title. The edits are sent as they stand, with zero for an empty number.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Gravar()
{
    if (!Existe(sql::ExisteBanco, {{"CODIGO", Numero(edtBanco)}})) {
        Warn(BancoInvalido);
        // The bank edit is disabled when the species imposes the bank, so focus is moved only if
        // the edit can take it.
        if (edtBanco.CanFocus())
            edtBanco.SetFocus();
        Abort();
    }
    // The bank may have been changed after the account was chosen, so the number is looked for
    // under the bank now on screen.
    QString texto = sql::ContasDoNumero;
    NamedValues valores = Restringe(texto, Titulo()["CODIGO_EMPRESA_LOCAL"].Value());
    valores.push_back({"BANCO", Numero(edtBanco)});
    valores.push_back({"NUMERO_CONTA", edtContaCorrente.Text().trimmed()});
    if (!Existe(texto, valores))
        Refuse("Número da conta inválido ou não pertence ao Banco! Verifique!", edtContaCorrente);

    const Variant origem = Titulo()["CHAVE"].Value();
    // The procedure receives the key of the source title. The account goes as its key, while bank,
    // species and ledger account go as the codes typed.
    ExecSQL(sql::GeraTituloComplementar, {{"p_sequencial_titulo_receber", origem},
                                          {"p_numero_titulo", edtTitulo.Text()},
                                          {"p_conta_contabil", Numero(edtContaContabil)},
                                          {"p_especie_cobranca", Numero(edtEspecieCobranca)},
                                          {"p_banco", Numero(edtBanco)},
                                          {"p_conta_corrente", v_sequencial_conta_corrente},
                                          {"p_data_vencimento", edtDataVencimento.Date()},
                                          {"p_origem_processo", v_origem_processo},
                                          {"p_tipo_valor", cxRadioGroupValor.Value()}});
    // Reading the generated title back is the test of success: without a row there is no message
    // and the screen stays in Gravar mode.
    Q_TituloReceberGerado.Reopen({{"sequencial_titulo_receber", origem}});
    if (Q_TituloReceberGerado.IsEmpty())
        return;
    Inform("Conversão realizada com sucesso! Gerado a Chave " +
           Q_TituloReceberGerado["SEQUENCIAL_TITULO_RECEBER"].AsString());
    Modo(true);
}

// Undoes the conversion unless the new title already has a boleto. The generated title is read
// again first, so the test uses the key now in the database.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Desfazer()
{
    if (!Confirm("Deseja realmente desfazer a Conversão do Título?"))
        return;
    const Variant origem = Titulo()["CHAVE"].Value();
    Q_TituloReceberGerado.Reopen({{"sequencial_titulo_receber", origem}});
    Q_VerificaBoleto.Reopen({{"TITULO", Q_TituloReceberGerado["SEQUENCIAL_TITULO_RECEBER"].Value()}});
    if (!Q_VerificaBoleto.IsEmpty()) {
        ShowError("Operação não permitida o boleto já foi impresso!");
        return;
    }
    // The procedure is given the source title, not the generated one. Here success is the reverse
    // of Gravar's: the row has to be gone.
    ExecSQL(sql::ExcluiTituloComplementar, {{"p_sequencial_titulo_receber", origem}});
    Q_TituloReceberGerado.Reopen({{"sequencial_titulo_receber", origem}});
    if (!Q_TituloReceberGerado.IsEmpty())
        return;
    Inform("Conversão desfeita com sucesso!");
    Modo(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick()
{
    Q_TituloReceberGerado.Reopen({{"sequencial_titulo_receber", Titulo()["CHAVE"].Value()}});
    for (const char* campo : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
        Q_TituloReceberGerado[campo].DisplayFormat = ",0.00";
    // Four decimals, because daily interest is often a fraction of a cent: 0.0333 would show as
    // 0.03 with the format of the other amounts.
    Q_TituloReceberGerado["MORA_DIARIA"].DisplayFormat = ",0.0000";
    // The window reads this form's data source directly. Being modal and local, it is gone before
    // the query can be reopened by another button.
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza visualiza(DS_TituloReceberGerado);
    visualiza.ShowModal();
}

// Takes one of three ways: a title without a boleto goes to the options dialog, one with a boleto
// is printed again, and one whose account uses the web service is included and printed through it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick()
{
    TDataSet& titulo = Titulo();
    Q_TituloReceberGerado.Reopen({{"sequencial_titulo_receber", titulo["CHAVE"].Value()}});
    const Variant novo = Q_TituloReceberGerado["SEQUENCIAL_TITULO_RECEBER"].Value();
    Q_VerificaBoleto.Reopen({{"TITULO", novo}});
    // The corresponding account, when there is one, takes the place of the title's own in the
    // approval test.
    const Variant conta = Q_TituloReceberGerado["SEQ_CONTA_CORRESPONDENTE"].IsNull()
                              ? Q_TituloReceberGerado["SEQUENCIAL_CONTA_CORRENTE"].Value()
                              : Q_TituloReceberGerado["SEQ_CONTA_CORRESPONDENTE"].Value();
    if (Q_VerificaBoleto.IsEmpty()) {
        // A first boleto is produced only if the approval test passes; on false the dialog is not
        // opened at all.
        if (!BoletoHomologado(Q_TituloReceberGerado["NUMERO_CONTA"].AsString(), true,
                              Q_TituloReceberGerado["ID_ESPECIE_COBRANCA"].Value(), conta))
            return;
        auto opcoes = F_Titulo_Receber_Novo_Detalhe_Boleto.Scoped();
        // The dialog has no other source for the title, so the key and the value option are set
        // before it is shown.
        opcoes->setSequencialTitulo(novo);
        opcoes->habilitaOpcaoValorDocumento(
            BuscaCampo("TALVO_VEN.PARAMETROS", "DESCONTO_ABATIMENTO_BOLETO", "CODIGO_EMPRESA", titulo["CODIGO_EMPRESA"])
                .AsInteger() == 1);
        opcoes->ShowModal();
        return;
    }
    const QString remessa = TipoParametrizacao(Q_TituloReceberGerado["SEQUENCIAL_CONTA_CORRENTE"].Value());
    if (remessa != "PM" && remessa != "PA") {
        TF_eDocImpressaoBoleto boleto;
        boleto.Empresa = titulo["CODIGO_EMPRESA"].Value();
        boleto.ImprimeBoletoGerado(novo, true);
        return;
    }
    // Option 0 and the server's date of today are fixed here, as no options dialog is shown on
    // this way. The parameters are opened first because IncluiBoletos works from them; the request
    // is read only after that, and then printed.
    Q_ParametrosBoletoWeb.Reopen(
        {{"OPCAO_VALOR", 0}, {"DATA_BASE", DataHoraServidor().DateOnly()}, {"TITULO_RECEBER", novo}});
    IncluiBoletos(Q_ParametrosBoletoWeb, Q_Obs_Banco);
    Q_SolicitaBoletoWeb.Reopen({{"TITULO_RECEBER", novo}});
    ImprimeBoletos(Q_SolicitaBoletoWeb, "Print");
}

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TDataSource& titulo)
    : TF_Single_Form5("Detalhes Título Receber")
{
    Layout campos(Layout::Kind::Form);
    // The order of the pairs is the order on the form; a new line needs only its label and a
    // column of the generated title.
    const std::pair<const char*, const char*> rotulos[] = {
        {"Chave", "SEQUENCIAL_TITULO_RECEBER"},
        {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
        {"Empresa", "RAZAO_SOCIAL_EMPRESA"},
        {"Espécie", "DESCRICAO_ESPECIE_TITULO"},
        {"Número", "NUMERO_TITULO"},
        {"Cliente", "RAZAO_SOCIAL_CLIENTE"},
        {"Emitente", "EMITENTE"},
        {"Agente", "RAZAO_SOCIAL_REPRESENTANTE"},
        {"Empenho", "DESCRICAO_EMPENHO"},
        {"Espécie Cobrança", "DESCRICAO_ESPECIE_COBRANCA"},
        {"Banco", "NOME_BANCO"},
        {"Objeto Custo", "DESCRICAO_OBJETO_CUSTO"},
        {"Conta Corrente", "NOME_CONTA_CORRENTE"},
        {"Emissão", "DATA_EMISSAO"},
        {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
        {"Vencimento", "DATA_VENCIMENTO"},
        {"Moeda", "DESCRICAO_INDICE"},
        {"Valor", "VALOR"},
        {"Multa", "MULTA"},
        {"Mora Diária", "MORA_DIARIA"},
        {"Desconto", "DESCONTO"},
        {"Abatimento", "ABATIMENTO"},
        {"Valor Atualizado", "VALOR_ATUALIZADO"},
        {"Nº Título Banco", "NUMERO_TITULO_BANCO"},
        {"Observação", "DESC_OBSERVACAO"},
    };
    for (const auto& [rotulo, campo] : rotulos) {
        // The layout is given a reference to each text. A deque keeps references valid while it
        // grows at the end, whereas a vector could move the controls.
        TDBText& texto = textos.emplace_back(this, FieldRef{titulo, campo}, ControlOptions{.stretch = true});
        campos.Add(Row{rotulo, texto});
    }
    SetBody(campos);
}

// The origin has to be set before showing, because Gravar sends it to the procedure. Only "S"
// changes the caption; any other value keeps the complementary one.
void MostraBoletoComplementar(const QString& origem)
{
    auto tela = F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.Scoped();
    tela->v_origem_processo = origem;
    if (origem == "S")
        tela->SetCaption("Título a Receber Detalhe - Boleto Substituto");
    tela->ShowModal();
}
