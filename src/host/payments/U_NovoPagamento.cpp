/*
 * Builds a payment from the titles ticked for one paying account. Choosing an account refills the
 * grid for that account's bank, and Gera checks the input, gathers the ticked rows and writes the
 * payment with its items in one transaction. The caller reads Pagamento only after the dialog
 * returns OK.
 */
#include "host/payments/U_NovoPagamento.h"

#include "host/payments/U_NovoPagamento.sql.h"
#include "host/shell/Host.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_NovoPagamento_sql;

TF_NovoPagamento::TF_NovoPagamento()
{
    SetCaption("Novo pagamento");
    Q_Contas.SetSQL(sql::Q_Contas);
    Q_Modalidades.SetSQL(sql::Q_Modalidades);
    // The ticks are kept in the data set and not written to the database; Gera reads them from
    // there.
    Q_Modalidades.CachedUpdates = true;
    SetSize(110, 22);
    SetBody(Column{
        Form{{"Conta pagadora", Row{C_Conta, Stretch}}, {"Data do pagamento", Row{E_Data, Stretch}}},
        Group{"Títulos a pagar", Grid},
    });
    SetFooter(Row{Stretch, B_Gera, B_Cancela});
    Grid.SetColumns({
        {"MARCADO", "Pagar", Col::Mark},
        {"NUMERO_TITULO", "Título", Col::Width{14}},
        {"RAZAO_SOCIAL", "Fornecedor", Col::Width{30}},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"DESCRICAO_MODALIDADE", "Modalidade", Col::Width{24}},
        {"VALOR", "Valor", ",0.00", Col::Sum},
    });

    Q_Contas.Reopen({{"EMPRESA", Host::Current().Login().company}});
    E_Data.SetDate(Today());
    C_Conta.OnChange = [this] { Lista(); };
    B_Gera.OnClick = [this] { Gera(); };
    B_Cancela.OnClick = [this] { Close(); };
    B_Cancela.IsCancel = true;
    Lista();
}

void TF_NovoPagamento::Lista()
{
    // Locate also moves Q_Contas to the chosen account, so CODIGO_BANCO is read from the right
    // row. Without an account the bank is null and the list comes back empty.
    const Variant banco =
        C_Conta.KeyValue().IsNull() || !Q_Contas.Locate({{"SEQUENCIAL_CONTA_CORRENTE", C_Conta.KeyValue()}})
            ? Variant()
            : Q_Contas["CODIGO_BANCO"].Value();
    Q_Modalidades.Reopen({{"EMPRESA", Host::Current().Login().company}, {"BANCO", banco}});
}

void TF_NovoPagamento::Gera()
{
    if (C_Conta.KeyValue().IsNull())
        Refuse("Informe a conta pagadora.", C_Conta);
    if (E_Data.Date().IsEmpty())
        Refuse("Informe a data do pagamento.", E_Data);
    // Posts a tick still being edited; otherwise the loop could miss the last one.
    Q_Modalidades.CheckBrowseMode();
    std::vector<std::pair<Variant, Variant>> marcados;
    for (TDataSet& row : Q_Modalidades)
        if (row["MARCADO"].AsInteger() == 1)
            marcados.emplace_back(row["SEQUENCIAL_TITULO_PAGAR"].Value(), row["ID_TITULO_PAGAR_MODALIDADE"].Value());
    if (marcados.empty())
        Refuse("Marque os títulos a pagar.", Grid);

    // Fetched first because the payment and each of its items carry the same key.
    const Variant pagamento = SelectValue(sql::ProximoPagamento);
    Transaction transaction;
    ExecSQL(sql::NovoPagamento, {{"SEQUENCIAL_PAGAMENTO", pagamento},
                                 {"EMPRESA", Host::Current().Login().company},
                                 {"DATA_PAGAMENTO", E_Data.Date()},
                                 {"CONTA", C_Conta.KeyValue()}});
    for (const auto& [titulo, modalidade] : marcados)
        ExecSQL(sql::NovoItem, {{"SEQUENCIAL_PAGAMENTO", pagamento},
                                {"SEQUENCIAL_TITULO_PAGAR", titulo},
                                {"ID_TITULO_PAGAR_MODALIDADE", modalidade}});
    transaction.Commit();
    // Set only after the commit, so an insert that fails leaves the dialog without a key or an OK.
    Pagamento = pagamento;
    SetModalResult(ModalResult::Ok);
}
