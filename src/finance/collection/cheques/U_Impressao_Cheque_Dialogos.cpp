/*
 * Holds the behaviour of three dialogs that serve the cheque screen F_Impressao_Cheque_Pellaston,
 * which must exist while the last two work. One changes a payee through the inherited record
 * dialog. Another queries cheques of the screen's account and puts the chosen one on its list,
 * then refreshes both the list and its own queries. The third asks for a number and hands it back
 * through the screen's inicial_copia.
 */
#include "finance/collection/cheques/U_Impressao_Cheque_Dialogos.h"

#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.sql.h"

using sql = U_Impressao_Cheque_Pellaston_sql;

TF_Impressao_Cheque_Modifica_Pellaston::TF_Impressao_Cheque_Modifica_Pellaston(TDataSource& cheques)
    : TF_Detail_Grid("Modificar Cheque"),
      DBEdit1(this, {cheques, "DOCUMENTO"}, {.chars = 10, .enabled = false}),
      DBEdit2(this, {cheques, "NOMINAL"}, {.chars = 40}),
      DBEdit3(this, {cheques, "VALOR"}, {.chars = 14, .enabled = false})
{
    Arrange();
    // FormShow gives this field the focus; the other two are shown but locked, so the payee is
    // what can be changed.
    FirstTabField = &DBEdit2;
}

TF_Impressao_Cheque_Adiciona_Pellaston::TF_Impressao_Cheque_Adiciona_Pellaston() : TF_Single_Form("Adicionar Cheques")
{
    Arrange();
    // The OK adds the chosen cheque and leaves the dialog open: it shows the mark of a confirmation, not a way out.
    B_Sair.SetCaption("&OK");
    B_Sair.SetIcon(Icon::Ok);
    // Esc leaves, as everywhere: it must not add the cheque that happens to be current.
    Sair1.StandFor(b_cancela);
    Q_Nao_Impresso.SetSQL(sql::Q_Nao_Impresso);
    Q_Impresso.SetSQL(sql::Q_Impresso);
    // The pointer is captured by copy: the handler runs long after the loop variable is gone.
    for (TQuery* cheques : {&Q_Nao_Impresso, &Q_Impresso})
        cheques->AfterOpen = [cheques] { cheques->Field("VALOR").DisplayFormat = "###,###,##0.00"; };
    AdrockRadioGroup1.SetItemIndex(0);
    AdrockRadioGroup1.OnClick = {this, &TF_Impressao_Cheque_Adiciona_Pellaston::AdrockRadioGroup1Click};
    b_executa.OnClick = {this, &TF_Impressao_Cheque_Adiciona_Pellaston::b_executaClick};
    b_cancela.OnClick = [this] { Close(); };
    DBGrid1.OnDblClick = [this] {
        // A double click calls the handler directly, so it has to ask for itself whether the
        // button is enabled.
        if (B_Sair.Enabled())
            B_SairClick();
    };
}

// Both the query button and the OK choose their query here, so they agree on what the radio group
// means.
TQuery& TF_Impressao_Cheque_Adiciona_Pellaston::Cheques()
{
    return AdrockRadioGroup1.ItemIndex() == 0 ? Q_Nao_Impresso : Q_Impresso;
}

// The period applies to printed cheques alone. On the way back to the unprinted ones the dates are
// cleared before they are locked.
void TF_Impressao_Cheque_Adiciona_Pellaston::AdrockRadioGroup1Click()
{
    const bool impressos = AdrockRadioGroup1.ItemIndex() == 1;
    for (TDateEdit* data : {&AdrockDateTimeEdit1, &AdrockDateTimeEdit2}) {
        if (!impressos)
            data->Clear();
        data->SetEnabled(impressos);
    }
}

void TF_Impressao_Cheque_Adiciona_Pellaston::b_executaClick()
{
    DBGrid1.SetFocus();
    const qint64 conta = F_Impressao_Cheque_Pellaston->seq_conta;
    if (AdrockRadioGroup1.ItemIndex() == 0) {
        Q_Nao_Impresso.Reopen({{"CONTA", conta}});
    } else {
        if (AdrockDateTimeEdit1.IsEmpty() || AdrockDateTimeEdit2.IsEmpty())
            Refuse("Período inicial e/ou final não pode ficar em branco !", AdrockDateTimeEdit1, Msg::Error);
        // Equal dates pass, which gives a period of a single day.
        if (AdrockDateTimeEdit2.Date() < AdrockDateTimeEdit1.Date())
            Refuse("Período inicial não pode ser maior que o final !", AdrockDateTimeEdit1, Msg::Error);
        Q_Impresso.Reopen(
            {{"INICIAL", AdrockDateTimeEdit1.Date()}, {"FINAL", AdrockDateTimeEdit2.Date()}, {"CONTA", conta}});
    }
    DS_Cheques.SetDataSet(&Cheques());
}

// A query not yet run stays closed. Close and Open hand over no parameters, so the account and
// period of the last Reopen remain in force.
void TF_Impressao_Cheque_Adiciona_Pellaston::ReabreConsultas()
{
    for (TQuery* cheques : {&Q_Nao_Impresso, &Q_Impresso})
        if (cheques->Active()) {
            cheques->Close();
            cheques->Open();
        }
}

// Three cases: a cheque whose row has IMPRIME 1 is refused, one with a row but another value goes
// through VoltaParaLista, and one with no row goes through IncluiNaLista. The code below the check
// counts on Refuse not returning.
void TF_Impressao_Cheque_Adiciona_Pellaston::B_SairClick()
{
    TQuery& cheques = Cheques();
    if (!cheques.Active() || cheques.IsEmpty())
        return;
    const Variant movimento = cheques["SEQUENCIAL_MOVIMENTO_BANCARIO"].Value();
    const auto naLista = CriaQuery(sql::ImprimeDaLista, {{"SEQUENCIAL_MOVIMENTO_BANCARIO", movimento}});
    if (!naLista.IsEmpty() && naLista["IMPRIME"].AsInteger() == 1)
        Refuse("Este registro já existe !", DBGrid1, Msg::Error);
    ExecSQL(naLista.IsEmpty() ? sql::IncluiNaLista : sql::VoltaParaLista,
            {{"SEQUENCIAL_MOVIMENTO_BANCARIO", movimento}});
    F_Impressao_Cheque_Pellaston->AtualizaLista();
    ReabreConsultas();
}

TF_Impressao_Cheque_Pellaston_Numero::TF_Impressao_Cheque_Pellaston_Numero()
    : TFilter("Informe o número da cópia cheque...")
{
    Arrange();
    AdrockSpinEdit1.SetValue(0);
    // Enter takes the number shown, the proposed one too.
    B_OK.IsDefault = true;
}

// Cancel also leaves the number shown in inicial_copia, before the base class handles the button.
// After an OK the caller reads the box itself.
void TF_Impressao_Cheque_Pellaston_Numero::B_CancelaClick()
{
    F_Impressao_Cheque_Pellaston->inicial_copia = AdrockSpinEdit1.AsInteger();
    TFilter::B_CancelaClick();
}
