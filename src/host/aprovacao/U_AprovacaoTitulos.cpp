/*
 * Shows the titles that wait for approval and records the approver's answer, with one form for
 * receivables and payables. The public constructors choose a constant set of statements, key and
 * columns, and the form works from a reference to it. A decision runs from the question through
 * one transaction to a reloaded list, and the message comes last.
 */
#include "host/aprovacao/U_AprovacaoTitulos.h"

#include "host/aprovacao/U_AprovacaoTitulos.sql.h"
#include "host/shell/Host.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_AprovacaoTitulos_sql;

namespace {

// Lives as long as the program, as the form keeps a reference to it and not a copy. No marca means
// that the decision is the single statement written.
const CarteiraAprovacao Receber{
    .caption = "Aprovação de Títulos a Receber",
    .lista = sql::Q_Lista,
    .decide = sql::Decide,
    .marca = nullptr,
    .chave = "SEQUENCIAL_TITULO_RECEBER",
    .colunas =
        {
            {"NUMERO_TITULO", "Título"},
            {"NOME_CLIENTE", "Cliente", Col::Width{40}},
            {"DATA_EMISSAO", "Emissão"},
            {"DATA_VENCIMENTO", "Vencimento"},
            {"VALOR", "Valor", ",0.00", Col::Sum},
            {"USUARIO_CRIACAO", "Criado por", Col::Width{12}},
        },
};

// The approvers see to whom and how the title is to be paid: what they approve is what its payment sends.
const CarteiraAprovacao Pagar{
    .caption = "Aprovação de Títulos a Pagar",
    .lista = sql::Q_ListaPagar,
    .decide = sql::DecidePagar,
    .marca = &sql::MarcaPagar,
    .chave = "SEQUENCIAL_TITULO_PAGAR",
    .colunas =
        {
            {"NUMERO_TITULO", "Título"},
            {"RAZAO_SOCIAL", "Fornecedor", Col::Width{32}},
            {"DATA_VENCIMENTO", "Vencimento"},
            {"VALOR", "Valor", ",0.00", Col::Sum},
            {"MODALIDADE", "Modalidade", Col::Width{24}},
            {"CONTA", "Banco-Agência-Conta", Col::Width{20}},
            {"USUARIO_CRIACAO", "Criado por", Col::Width{12}},
        },
};

} // namespace

TF_AprovacaoTitulos::TF_AprovacaoTitulos() : TF_AprovacaoTitulos(Receber) {}

TF_AprovacaoTitulosPagar::TF_AprovacaoTitulosPagar() : TF_AprovacaoTitulos(Pagar) {}

TF_AprovacaoTitulos::TF_AprovacaoTitulos(const CarteiraAprovacao& carteira)
    : TForm(carteira.caption), carteira(carteira)
{
    Q_Lista.SetSQL(carteira.lista);

    SetSize(110, 20);
    SetBody(Column{Grid, Row{B_Aprovar, B_Reprovar, Stretch, B_Sair}});
    Grid.SetColumns(carteira.colunas);

    B_Aprovar.OnClick = [this] { Decide("A"); };
    B_Reprovar.OnClick = [this] { Decide("R"); };
    B_Sair.OnClick = [this] { Close(); };
    B_Sair.IsCancel = true;
    Lista();
}

void TF_AprovacaoTitulos::Lista()
{
    Q_Lista.Reopen({{"EMPRESA", Host::Current().Login().company}});
}

// Refuse does not return here: an empty list ends the method before any field is read, and a
// decision that came too late ends it before the success message.
void TF_AprovacaoTitulos::Decide(const QString& situacao)
{
    if (Q_Lista.IsEmpty())
        Refuse("Nenhum título aguardando aprovação.");
    // Read before the list is reloaded, because the decided title is no longer in it when the
    // message needs its number.
    const QString numero = Q_Lista["NUMERO_TITULO"].AsString();
    const bool aprova = situacao == "A";
    if (!Confirm(QString("Deseja %1 o título %2?").arg(aprova ? "aprovar" : "reprovar", numero)))
        return;
    const NamedValues decisao{{"SITUACAO", situacao}, {"TITULO", Q_Lista[carteira.chave].Value()}};
    Transaction transaction;
    // Zero rows means that someone else decided since the list was loaded. The statement then
    // writes nothing over that decision.
    const qint64 feitos = ExecSQL(carteira.decide, decisao);
    // The mark is written only along with a decision that took effect, and in the same
    // transaction, so neither stays without the other.
    if (feitos > 0 && carteira.marca)
        ExecSQL(*carteira.marca, decisao);
    transaction.Commit();
    // Reloaded before either message, so a title that no longer waits has left the list in both
    // cases.
    Lista();
    if (feitos == 0)
        Refuse("O título " + numero + " já não aguarda aprovação.");
    Inform(QString("Título %1 %2.").arg(numero, aprova ? "aprovado" : "reprovado"));
}
