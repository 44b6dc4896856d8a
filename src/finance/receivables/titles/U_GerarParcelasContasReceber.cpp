/*
 * Creates further parcels from the title open in the list and its editor. B_OKClick saves pending
 * edits, then for each parcel works out the due date, takes a new key, builds the number, refuses
 * a duplicate and inserts. Due date and parcel number carry over from one pass of the loop to the
 * next, so the parcels must be made in order.
 */
#include "finance/receivables/titles/U_GerarParcelasContasReceber.h"

#include "finance/receivables/titles/U_GerarParcelasContasReceber.sql.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/ui/Layout.h"

using sql = U_GerarParcelasContasReceber_sql;

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber() : TF_Single_Form("Gerar Parcelas Contas Receber")
{
    Arrange();
    Edit2.SetText("30");
    AdrockRadioGroup1.SetItemIndex(1);
    // Called by hand because its handler is attached only on the next line; it brings the visible
    // controls in step with the default choice.
    PrazoClick();
    AdrockRadioGroup1.OnClick = {this, &TF_GerarParcelasContasReceber::PrazoClick};
    Edit1.OnExit = [this] {
        if (Edit1.IsEmpty())
            Refuse("Digite a quantidade de parcelas !", Edit1, Msg::Error);
        Label4.SetVisible(true);
    };
    B_OK.OnClick = {this, &TF_GerarParcelasContasReceber::B_OKClick};
}

void TF_GerarParcelasContasReceber::Arrange()
{
    AddButtons({B_OK});
    SetBody(Form{
        {"Parcelas", Edit1},
        {"", AdrockRadioGroup1},
        {"Vencimento", Row{Label3, Edit2, Stretch}},
        {Label4, Label7},
        {Label5, Label8},
        {"", Label6},
    });
}

void TF_GerarParcelasContasReceber::FormShow()
{
    TF_Single_Form::FormShow();
    v_new_sequencial = 0;
}

void TF_GerarParcelasContasReceber::PrazoClick()
{
    // With a fixed term the interval box is hidden, and every parcel gets the due date of the
    // editor.
    const bool fixo = AdrockRadioGroup1.ItemIndex() == 0;
    Label3.SetVisible(fixo);
    Edit2.SetVisible(!fixo);
}

void TF_GerarParcelasContasReceber::B_OKClick()
{
    // Reads a box as a whole number and refuses text such as "2,5", naming what was typed.
    const auto inteiro = [](TEdit& edit) {
        bool ok = false;
        const int valor = Trim(edit.Text()).toInt(&ok);
        if (!ok)
            Refuse("'" + edit.Text() + "' não é um número inteiro válido.", edit, Msg::Error);
        return valor;
    };
    const int quantidade = Edit1.IsEmpty() ? 0 : inteiro(Edit1);
    if (!Confirm("Confirma a criação das parcelas?", Msg::Information))
        return;
    TQuery& titulo = F_Titulo_Receber_Novo->Q_Titulo_Receber;
    // The insert receives the source title by its key alone, so edits still pending in the editor
    // are saved before it runs.
    if (titulo.Editing())
        F_Titulo_Receber_Novo_Detalhe->Grava();
    if (Edit1.IsEmpty())
        Refuse("Digite a quantidade de parcelas !", Edit1, Msg::Error);

    const Variant chave = titulo["CHAVE"].Value();
    TDateTime vencimento = F_Titulo_Receber_Novo_Detalhe->E_Vencimento.Date();
    int parcela = 0;
    QString prefixo;
    for (int i = 1; i <= quantidade; ++i) {
        // The interval is added to the previous due date, before the first insert too: from 10
        // January with 30 days, the parcels fall due on 9 February, 11 March and 10 April in a
        // common year.
        if (AdrockRadioGroup1.ItemIndex() == 1)
            vencimento = vencimento + inteiro(Edit2);
        v_new_sequencial = SelectValue(sql::ProximaChave).AsFloat();
        // The numbering is read once, from the source title: parcel 3 makes the first new one 4,
        // and later passes just count on. A parcel that is no number starts the series at 1.
        if (i == 1) {
            auto numeracao = CriaQuery(sql::NumeracaoParcela, {{"SEQUENCIAL", chave}});
            prefixo = numeracao["PREFIXO"].AsString();
            bool numero = false;
            const int lida = numeracao["PARCELA"].AsString().toInt(&numero);
            parcela = numero ? lida + 1 : 1;
        } else
            ++parcela;
        v_numero_titulo = FormataNumeroTituloReceber(titulo["CODIGO_EMPRESA"].Value(), prefixo, parcela);
        if (Existe(sql::TituloDuplicado, {{"NUMERO_TITULO", v_numero_titulo},
                                          {"CODIGO_EMPRESA", titulo["CODIGO_EMPRESA"].Value()},
                                          {"SEQUENCIAL_ESPECIE_TITULO", titulo["SEQUENCIAL_ESPECIE_TITULO"].Value()},
                                          {"DATA_EMISSAO", titulo["DATA_EMISSAO"].Value()},
                                          {"CODIGO_CLIENTE", titulo["CODIGO_CLIENTE"].Value()}}))
            Refuse("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data "
                   "emissão, espécie e empresa!");
        GravaClausulaIn(33, v_new_sequencial);
        // The title stands for one parcel of the series (its number carries the parcel), so each new parcel repeats
        // its value and the title keeps its own.
        try {
            ExecutaBloco(sql::InsereParcela, {{"SEQUENCIAL_TITULO_RECEBER", v_new_sequencial},
                                              {"DATA_VENCIMENTO", vencimento.DateOnly()},
                                              {"PARCELA", v_numero_titulo},
                                              {"SEQUENCIAL", chave}});
        } catch (...) {
            // The key was taken before the insert, so a failure clears it, or it would pass for
            // the key of a parcel that was made.
            v_new_sequencial = 0;
            throw;
        }
    }
    MessageDlg("Parcelas geradas com sucesso !", Msg::Warning);
    Edit1.SetFocus();
}
