/*
 * Converts settled titles into new ones: the origins are the rows of the settlement screen's
 * query, and the new titles are held in Q_Titulo_Destino with cached updates. Adding a title first
 * runs BeforeInsert, which works out the amount still to be distributed, and then OnNewRecord,
 * which fills the row from the current origin. OK demands equal amounts on both sides, records the
 * conversion with its items in one transaction and reruns the settlement screen. Closing in any
 * other way empties the list of origins and deletes the new titles.
 */
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.h"

#include "finance/receivables/promissoria/U_RRelatorioNotaPromissoria.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.sql.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "platform/core/Format.h"

using sql = U_Recebimento_Titulo_Conversao_sql;

namespace {

// The columns that are written to the title table. Names and descriptions that NovoTitulo looks up
// for display, such as RAZAO_SOCIAL_CLIENTE, stay out because they belong to other tables; a new
// stored field has to be added here to be saved.
const QStringList ColunasTitulo{"SEQUENCIAL_TITULO_RECEBER",
                                "CODIGO_EMPENHO",
                                "CODIGO_CLIENTE",
                                "DATA_EMISSAO",
                                "DATA_VENCIMENTO_ORIGINAL",
                                "DATA_VENCIMENTO",
                                "VALOR",
                                "NUMERO_TITULO",
                                "MULTA",
                                "MORA_DIARIA",
                                "DESCONTO",
                                "DATA_DESCONTO",
                                "SEQUENCIAL_ESPECIE_TITULO",
                                "ORIGEM",
                                "CODIGO_REPRESENTANTE",
                                "CODIGO_EMPRESA",
                                "NUMERO_TITULO_BANCO",
                                "ABATIMENTO",
                                "DESPESAS",
                                "CODIGO_EMPRESA_ORIGEM",
                                "CODIGO_INDICE",
                                "CODIGO_BANCO",
                                "JUROS",
                                "JUROS_BANCO",
                                "JUROS_CHEQUE",
                                "JUROS_DINHEIRO",
                                "OBSERVACAO",
                                "SITUACAO",
                                "CODIGO_EMPRESA_LOCAL",
                                "ID_ESPECIE_COBRANCA"};

TQuery& Origens()
{
    return F_Recebimento_Titulo->Q_Recebimento_Titulo;
}

} // namespace

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao()
    : TFilter("Detalhes Recebimento"), Q_Total(this, sql::Q_Total), Q_Titulo_Destino(this, sql::Q_Titulo_Destino)
{
    // Changes stay in memory until they are applied, and UpdateObject tells how each one is
    // written to the table.
    Q_Titulo_Destino.CachedUpdates = true;
    Q_Titulo_Destino.UpdateObject =
        UpdateTable("TALVO_FIN.TITULO_RECEBER", {"SEQUENCIAL_TITULO_RECEBER"}, ColunasTitulo);
    Arrange();
    DBGridOrigem.SetDataSource(&F_Recebimento_Titulo->DS_Recebimento_Titulo);
    // The reference names the form itself, so its capture in BeforePost outlives this constructor
    // and holds for as long as the form exists.
    auto& editor = F_Recebimento_Titulo_Conversao_Detalhe.Create(*this);
    // Summed before the insertion, while no half-filled row exists that walking through the rows
    // would disturb. With a total of 1000.00 and titles of 400.00 and 250.00, 350.00 is left for
    // the new one.
    Q_Titulo_Destino.BeforeInsert = [this](TDataSet& destinos) {
        double distribuido = 0;
        for (TDataSet& titulo : destinos)
            distribuido += titulo["VALOR"].AsFloat();
        valor_novo_titulo = Q_Total["VALOR"].AsFloat() - distribuido;
    };
    Q_Titulo_Destino.OnNewRecord = [this](TDataSet& titulo) { NovoTitulo(titulo); };
    Q_Titulo_Destino.BeforePost = [&editor](TDataSet& titulo) { editor.AntesDeGravar(titulo); };

    b_adiciona.OnClick = [this] {
        F_Recebimento_Titulo_Conversao_Detalhe->NovoRegistro(Q_Titulo_Destino);
        AtualizaTotal();
    };
    b_modifica.OnClick = [this] {
        if (Q_Titulo_Destino.IsEmpty())
            return;
        F_Recebimento_Titulo_Conversao_Detalhe->AlteraRegistro(Q_Titulo_Destino);
        AtualizaTotal();
    };
    b_exclui.OnClick = [this] {
        if (Q_Titulo_Destino.IsEmpty())
            return;
        F_Recebimento_Titulo_Conversao_Detalhe->ExcluiRegistro(Q_Titulo_Destino);
        AtualizaTotal();
    };
    b_exclui_origem.OnClick = {this, &TF_Recebimento_Titulo_Conversao::b_exclui_origemClick};
    B_Imprime.OnClick = {this, &TF_Recebimento_Titulo_Conversao::B_ImprimeClick};
    DBGridDestino.OnDblClick = [this] { b_modifica.Click(); };
    // The keys act through the buttons' Click, so they follow the same path as the mouse. A key
    // not handled here returns early, unswallowed, and still reaches the grid.
    DBGridDestino.OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_Insert))
            b_adiciona.Click();
        else if (key.Is(Qt::Key_Return))
            b_modifica.Click();
        else if (key.Is(Qt::Key_Delete, Qt::ControlModifier))
            b_exclui.Click();
        else
            return;
        key.Swallow();
    };
    DBGridOrigem.OnKeyDown = [this](KeyEvent& key) {
        if (!key.Is(Qt::Key_Delete, Qt::ControlModifier))
            return;
        key.Swallow();
        b_exclui_origem.Click();
    };
}

void TF_Recebimento_Titulo_Conversao::FormShow()
{
    TFilter::FormShow();
    // A query that is already open keeps its rows, including changes not yet applied.
    if (!Q_Titulo_Destino.Active())
        Q_Titulo_Destino.Open();
    for (const char* campo : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"})
        Q_Titulo_Destino[campo].DisplayFormat = ",0.00";
    Q_Titulo_Destino["MORA_DIARIA"].DisplayFormat = ",0.0000";
    const Variant cliente = Origens()["CODIGO_CLIENTE"].Value();
    lbCliente.SetCaption(cliente.AsString() + " - " +
                         BuscaCampo("TALVO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", cliente).AsString());
    Q_Total.Reopen();
    Q_Total["VALOR"].DisplayFormat = ",0.00";
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Conversao::AtualizaTotal()
{
    // Sums the rows in memory, so titles not yet written to the database count too.
    Currency total;
    for (TDataSet& titulo : Q_Titulo_Destino)
        total += titulo["VALOR"].AsCurrency();
    lbTotalTitulo.SetCaption(FormatFloat(",0.00", total.ToDouble()));
}

void TF_Recebimento_Titulo_Conversao::NovoTitulo(TDataSet& titulo)
{
    const TQuery& origem = Origens();
    // The key is drawn at once because it also serves as the proposed title number: key 5012 gives
    // the number "5012".
    const Variant chave = ProximoSequencial("talvo_fin.sq_titulo_receber");
    titulo["SEQUENCIAL_TITULO_RECEBER"] = chave;
    titulo["NUMERO_TITULO"] = chave.AsString();
    // The new title takes all three company codes from the one CODIGO_EMPRESA of the origin.
    for (const char* empresa : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
        titulo[empresa] = origem["CODIGO_EMPRESA"].Value();
    titulo["RAZAO_SOCIAL_EMPRESA_ORIGEM"] =
        BuscaCampo("TALVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", origem["CODIGO_EMPRESA"].Value());
    titulo["ORIGEM"] = "D";
    for (const char* campo :
         {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"})
        titulo[campo] = origem[campo].Value();
    titulo["RAZAO_SOCIAL_CLIENTE"] =
        BuscaCampo("TALVO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", origem["CODIGO_CLIENTE"].Value());
    const std::tuple<const char*, const char*, const char*, const char*> descricoes[] = {
        {"DESCRICAO_EMPENHO", "TALVO_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO"},
        {"DESCRICAO_INDICE", "TALVO_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE"},
        {"RAZAO_SOCIAL_REPRESENTANTE", "TALVO_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE"},
        {"DESCRICAO_ESPECIE_COBRANCA", "TALVO_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA"}};
    // Here chave is the name of the code column and hides the new title's key above. The same name
    // serves the lookup and the origin's field, as with CODIGO_INDICE.
    for (const auto& [campo, tabela, descricao, chave] : descricoes)
        titulo[campo] = BuscaCampo(tabela, descricao, chave, origem[chave].Value());
    // The new title is issued on the date of the settlement, not on the issue date of the old
    // title.
    titulo["DATA_EMISSAO"] = origem["DATA"].Value();
    // Charges and reductions of the origin are not carried over; the new title starts with zeros.
    for (const char* zero : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
        titulo[zero] = 0;
    titulo["NUMERO_TITULO_BANCO"] = ".";
    const auto npr = CriaQuery(sql::EspecieNPR);
    // When the query finds no row, the species is left unset here.
    if (!npr.IsEmpty()) {
        titulo["CODIGO_ESPECIE"] = npr["CODIGO_ESPECIE"].Value();
        titulo["DESCRICAO_ESPECIE_TITULO"] = npr["DESCRICAO"].Value();
    }
    // If 1100.00 is already distributed out of 1000.00, the remainder is -100.00 and the proposal
    // becomes 0.
    titulo["VALOR"] = valor_novo_titulo > 0 ? valor_novo_titulo : 0.0;
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick()
{
    TQuery& origens = Origens();
    if (origens.IsEmpty())
        return;
    if (!Confirm("Deseja excluir registro?"))
        return;
    // A settlement that stays in the database comes back into the list: nothing else of it waits to be saved here,
    // and the conversion must not leave it out of its origins while the total still counts it.
    try {
        EmTransacao([&] {
            origens.Delete();
            origens.ApplyUpdates();
        });
    } catch (...) {
        origens.CancelUpdates();
        throw;
    }
    // The cached deletion is settled only after the transaction has succeeded; before that,
    // CancelUpdates must still be able to bring the row back.
    origens.CommitUpdates();
    // The total comes from its own query and would still include the removed settlement without
    // this.
    Q_Total.Reopen();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick()
{
    if (Q_Titulo_Destino.IsEmpty())
        return;
    // Prints the promissory note of the current title only, not of the whole list.
    ImprimeNotaPromissoria({Q_Titulo_Destino["SEQUENCIAL_TITULO_RECEBER"].Value()});
}

void TF_Recebimento_Titulo_Conversao::B_OKClick()
{
    TQuery& origens = Origens();
    if (Q_Titulo_Destino.IsEmpty() && origens.IsEmpty())
        Refuse("Dados inválidos ! Processo Cancelado.", Msg::Error);
    // The total is read afresh, so the comparison does not rest on the figure from when the dialog
    // was shown.
    Q_Total.Reopen();
    double destinos = 0;
    for (TDataSet& titulo : Q_Titulo_Destino)
        destinos += titulo["VALOR"].AsFloat();
    // Both sums are compared as text with two decimals: 1000.001 equals 1000.00 here, while
    // 1000.01 does not.
    if (FormatFloat(",##0.00", Q_Total["VALOR"].AsFloat()) != FormatFloat(",##0.00", destinos))
        Refuse("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado.",
               Msg::Warning);

    // The conversion and its items are written together, so a failure leaves no conversion with
    // only part of its titles.
    EmTransacao([&] {
        const Variant conversao = ProximoSequencial("talvo_fin.sq_conversao_titulo_receber");
        // Date and customer are taken from the current origin and stand for the whole conversion.
        ExecSQL(sql::NovaConversao, {{"SEQUENCIAL_CONVERSAO", conversao},
                                     {"DATA", origens["DATA"].AsDateTime().DateOnly()},
                                     {"CODIGO_CLIENTE", origens["CODIGO_CLIENTE"].Value()}});
        origens.CommitUpdates();
        for (TDataSet& origem : origens)
            ExecSQL(sql::ItemOrigem,
                    {{"SEQUENCIAL_CONVERSAO", conversao}, {"TITULO", origem["SEQUENCIAL_TITULO_RECEBER"].Value()}});
        Q_Titulo_Destino.CommitUpdates();
        for (TDataSet& destino : Q_Titulo_Destino)
            ExecSQL(sql::ItemDestino,
                    {{"SEQUENCIAL_CONVERSAO", conversao}, {"TITULO", destino["SEQUENCIAL_TITULO_RECEBER"].Value()}});
    });
    // Runs only once the transaction is over, so the settlement screen works on the recorded
    // conversion.
    F_Recebimento_Titulo->b_executa.Click();
    TFilter::B_OKClick();
}

// Never refuses to close, hence the unnamed parameter; it serves to clean up after every ending
// but OK.
void TF_Recebimento_Titulo_Conversao::FormCloseQuery(bool&)
{
    if (Result() == ModalResult::Ok)
        return;
    // A transaction still open is dropped first, so the deletions below run in one of their own.
    if (DefaultDatabase().InTransaction())
        DefaultDatabase().Rollback();
    TQuery& origens = Origens();
    // No ApplyUpdates follows for the origins, unlike in b_exclui_origemClick: the rows only leave
    // the list.
    while (!origens.IsEmpty())
        origens.Delete();
    try {
        EmTransacao([&] {
            while (!Q_Titulo_Destino.IsEmpty())
                Q_Titulo_Destino.Delete();
            // The deletions of the new titles are applied, so a title already saved while the
            // dialog was open does not outlive it.
            Q_Titulo_Destino.ApplyUpdates();
        });
        Q_Titulo_Destino.CommitUpdates();
    } catch (...) {
        // If the deletion fails, the titles return to the list and the error goes on to the
        // caller.
        Q_Titulo_Destino.CancelUpdates();
        throw;
    }
}
