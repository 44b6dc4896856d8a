/*
 * Drives the dialog on two queries that belong to the settlement screen, one with the titles and
 * one with the cheques, so a change made here is seen there at once. The actions on both grids
 * join the shared connection's transaction, hand the current row to a detail editor and then
 * refresh the totals. OK compares the two sums, links titles and cheques when operacao_cheque is
 * "N", commits and reruns the settlement screen. Cancel rolls back and empties both queries.
 * operacao_cheque must be set before the dialog is shown, as FormShow decides from it which
 * buttons work.
 */
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque.h"

#include "finance/receivables/settlement/Liquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque.sql.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

using sql = U_Recebimento_Titulo_Cheque_sql;

namespace {

TQuery& Trabalho()
{
    return F_Recebimento_Titulo->Q_Recebimento_Titulo;
}

TQuery& Cheques()
{
    return F_Recebimento_Titulo->Q_Cheque_Pre;
}

// This reads the settlement screen's Edit3, which holds the type; the Edit3 of this dialog holds
// the account number. Empty or non-numeric text gives 0.
int TipoBaixa()
{
    return F_Recebimento_Titulo->Edit3.Text().trimmed().toInt();
}

/// Each action of the dialog works in the shared connection's transaction.
void Transacao()
{
    if (!DefaultDatabase().InTransaction())
        IniciaTransacao(DefaultDatabase());
}

// The sum is a double and may carry a tiny binary remainder, so compare it as formatted text and
// not with ==.
double Soma(TQuery& query, const QString& campo)
{
    double soma = 0;
    for (TDataSet& row : query)
        soma += row[campo].AsFloat();
    return soma;
}

} // namespace

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque() : TFilter("Detalhes Recebimento")
{
    Arrange();
    // It ends by OK or Cancel alone: the window offers no close box.
    CloseButton = false;
    // Both grids show the settlement screen's own data sources, so that form must exist before
    // this one is built.
    DBGrid1.SetDataSource(&F_Recebimento_Titulo->DS_Recebimento_Titulo);
    DBGrid2.SetDataSource(&F_Recebimento_Titulo->DS_Cheque_Pre);
    F_Recebimento_Titulo_Banco_Detalhe.Create(*this);
    F_Recebimento_Titulo_Cheque_Detalhe.Create(*this);
    utilizaEmpresaLocal = LeConfiguracao("UTILIZA_EMPRESA_LOCAL").AsInteger() == 1;

    Edit3.OnExit = [this] { Edit3Exit(true); };
    LigaPesquisa(Edit3, b_conta, [this] {
        TQuery pesquisa(sql::PesquisaConta);
        HabilitaTrechoSQL(pesquisa, {"EMPRESA_LOCAL"}, utilizaEmpresaLocal);
        NamedValues valores{{"tipo_baixa", TipoBaixa()}};
        // The company is passed under the same flag that switches the EMPRESA_LOCAL part of the
        // query, so that text and values agree.
        if (utilizaEmpresaLocal)
            valores.push_back({"codigo_empresa", F_Recebimento_Titulo->EmpresaLocal()});
        return Pesquisar({.Sql = pesquisa.SQL(), .Values = valores});
    });
    b_modifica.OnClick = {this, &TF_Recebimento_Titulo_Cheque::b_modificaClick};
    b_exclui.OnClick = {this, &TF_Recebimento_Titulo_Cheque::b_excluiClick};
    SpeedButton1.OnClick = {this, &TF_Recebimento_Titulo_Cheque::SpeedButton1Click};
    SpeedButton2.OnClick = {this, &TF_Recebimento_Titulo_Cheque::SpeedButton2Click};
    SpeedButton3.OnClick = {this, &TF_Recebimento_Titulo_Cheque::SpeedButton3Click};
    DBGrid1.OnDblClick = [this] { b_modifica.Click(); };
    DBGrid2.OnDblClick = [this] { SpeedButton2.Click(); };
    PopupTitulos.Add({&Modifica1, &Exclui1});
    DBGrid1.SetPopupMenu(&PopupTitulos);
    PopupCheques.Add({&Modifica2, &Exclui2});
    DBGrid2.SetPopupMenu(&PopupCheques);
}

void TF_Recebimento_Titulo_Cheque::FormShow()
{
    TFilter::FormShow();
    // The flag may still be true from an earlier showing; left so, it would let the window close
    // without OK or Cancel.
    encerrando = false;
    // Outside a new settlement, titles cannot be removed and cheques can be neither added nor
    // removed; changing a row stays possible.
    if (operacao_cheque != "N")
        for (TSpeedButton* botao : {&SpeedButton1, &SpeedButton3, &b_exclui})
            botao->SetEnabled(false);
    Transacao();
    AtualizaTotais();
    // The settlement type proposes its account and decides through PERMITE_ALTERAR_CONTA whether
    // the user may replace it.
    auto tipo = CriaQuery(sql::ContaDoTipo, {{"tipo_baixa", TipoBaixa()}});
    Edit3.SetText(tipo["NUMERO_CONTA"].AsString());
    // A type without a usable account of its own leaves the choice to the user.
    Edit3Exit(false);
    const bool alteraConta = tipo["PERMITE_ALTERAR_CONTA"].AsInteger() != 0;
    Edit3.SetReadOnly(!alteraConta);
    b_conta.SetEnabled(alteraConta);
    LiberaAdiciona();
}

void TF_Recebimento_Titulo_Cheque::FormKeyDown(KeyEvent& key)
{
    if (key.Is(Qt::Key_F4))
        key.Swallow();
}

// encerrando turns true only in B_OKClick, after the commit, and in B_CancelaClick; until then
// each attempt to close is turned down.
void TF_Recebimento_Titulo_Cheque::FormCloseQuery(bool& canClose)
{
    canClose = encerrando;
}

void TF_Recebimento_Titulo_Cheque::Edit3Exit(bool avisa)
{
    const std::optional<liquidacao::ContaDaBaixa> conta = liquidacao::LeContaDaBaixa(
        Edit3.Text(), TipoBaixa(),
        utilizaEmpresaLocal ? std::optional<int>(F_Recebimento_Titulo->EmpresaLocal()) : std::nullopt);
    // Key and labels are cleared before the refusal, so a rejected account leaves nothing of the
    // previous one behind.
    seq_conta = conta ? conta->chave : 0;
    Label_NomeConta.SetCaption(conta ? conta->nome : QString());
    Label_Banco.SetCaption(conta ? conta->codigoBanco : QString());
    Label_Agencia.SetCaption(conta ? conta->codigoAgencia : QString());
    Label_NomeBanco.SetCaption(conta ? conta->nomeBanco : QString());
    Label_NomeAgencia.SetCaption(conta ? conta->nomeAgencia : QString());
    if (!conta && avisa)
        Refuse("Número de Conta Corrente Inválido !", Edit3, Msg::Error);
}

void TF_Recebimento_Titulo_Cheque::AtualizaTotais()
{
    // The titles' total is read by a query of its own, while the cheques' total is summed from the
    // rows held in the grid's query.
    Label_Total.SetCaption(FormatFloat(",0.00", SelectValue(sql::Q_Total).AsFloat()));
    lbTotalCheque.SetCaption(FormatFloat(",0.00", Soma(Cheques(), "VALOR")));
}

void TF_Recebimento_Titulo_Cheque::LiberaAdiciona()
{
    // Two titles and no cheque: enabled. Two titles and one cheque: disabled. One title and three
    // cheques: still enabled.
    SpeedButton1.SetEnabled(operacao_cheque == "N" && !(Trabalho().RecordCount() > 1 && Cheques().RecordCount() >= 1));
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick()
{
    if (Trabalho().IsEmpty())
        return;
    Transacao();
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(Trabalho());
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick()
{
    if (Trabalho().IsEmpty() || !b_exclui.Enabled())
        return;
    Transacao();
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(Trabalho());
    AtualizaTotais();
    // Removing a title may leave just one, which admits further cheques again.
    LiberaAdiciona();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click()
{
    if (!SpeedButton1.Enabled())
        return;
    Transacao();
    operacao = "N";
    // This must be decided before NovoRegistro, because the new row itself would make the query
    // non-empty. The editor reads it, like operacao, when it is shown.
    F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = Cheques().IsEmpty();
    F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(Cheques());
    AtualizaTotais();
    LiberaAdiciona();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click()
{
    if (Cheques().IsEmpty())
        return;
    Transacao();
    operacao = "A";
    F_Recebimento_Titulo_Cheque_Detalhe->B_Novo.SetEnabled(operacao_cheque == "N");
    F_Recebimento_Titulo_Cheque_Detalhe->AlteraRegistro(Cheques());
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click()
{
    if (Cheques().IsEmpty() || !SpeedButton3.Enabled())
        return;
    Transacao();
    F_Recebimento_Titulo_Cheque_Detalhe->ExcluiRegistro(Cheques());
    AtualizaTotais();
    LiberaAdiciona();
}

void TF_Recebimento_Titulo_Cheque::B_OKClick()
{
    CommitActiveControl();
    // Comparing the text with two decimals ignores binary remainders: 0.1 + 0.2 against 0.3 gives
    // "0,30" or "0.30" on both sides, while a difference of one cent still counts.
    if (FormatFloat(",##0.00", Soma(Trabalho(), "VALOR_LIQUIDO")) != FormatFloat(",##0.00", Soma(Cheques(), "VALOR")))
        Refuse("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado.",
               Msg::Warning);
    Transacao();
    // For any other operation OK only commits what the editors have changed.
    if (operacao_cheque == "N") {
        try {
            RegistraRecebimentos();
        } catch (...) {
            // A failed insert undoes the whole transaction. As encerrando is still false, the
            // dialog stays open.
            CancelaTransacao(DefaultDatabase());
            throw;
        }
    }
    ConfirmaTransacao(DefaultDatabase());
    F_Recebimento_Titulo->b_executa.Click();
    // Must be set before the base handler closes the form, or FormCloseQuery would refuse.
    encerrando = true;
    TFilter::B_OKClick();
}

// Writes one record per title and ties it to each cheque: two titles with one cheque give two
// records and two links, one title with three cheques gives one record and three links. It relies
// on the caller's transaction to keep them together.
void TF_Recebimento_Titulo_Cheque::RegistraRecebimentos()
{
    Trabalho().CommitUpdates();
    const std::vector<Variant> cheques = ValoresDe(Cheques(), "SEQUENCIAL_CHEQUE_PRE");
    for (TDataSet& row : Trabalho()) {
        // The key is drawn before the insert because the links below need it too.
        const Variant id = SelectValue(sql::Q_Sequence);
        NamedValues valores{{"ID_RECEBIMENTO_TITULO_CHEQUE", id}};
        for (const char* campo : {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO",
                                  "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA",
                                  "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
            valores.push_back({campo, row[campo].Value()});
        ExecSQL(sql::InsereRecebimentoCheque, valores);
        for (const Variant& cheque : cheques)
            ExecSQL(sql::InsereLink, {{"ID_RECEBIMENTO_TITULO_CHEQUE", id}, {"SEQUENCIAL_CHEQUE_PRE", cheque}});
    }
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick()
{
    encerrando = true;
    TFilter::B_CancelaClick();
    if (DefaultDatabase().InTransaction())
        CancelaTransacao(DefaultDatabase());
    while (!Trabalho().IsEmpty())
        Trabalho().Delete();
    // The cheques were saved one by one as they were entered.
    TQuery& cheques = Cheques();
    try {
        // Each Delete makes another row current, so the loop runs until none is left.
        // AplicaAlteracoes then carries the deletions to the database, after the rollback above so
        // that they are not undone by it.
        while (!cheques.IsEmpty())
            cheques.Delete();
        AplicaAlteracoes(cheques);
    } catch (...) {
        // If the deletions fail, the pending ones are dropped and the cheques return to the list
        // before the error goes on.
        cheques.CancelUpdates();
        throw;
    }
}
