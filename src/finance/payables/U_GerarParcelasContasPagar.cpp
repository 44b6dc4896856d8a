/*
 * Creates further instalments of a payable title from the one open in the title editor. The form
 * reads its defaults from the editor and the list through their global pointers, so both must
 * exist before it is shown. On confirmation it works out a due date, an amount and a number for
 * each instalment, checks that the number is free, inserts the title and copies the cost data. The
 * key of the last instalment stored is left in v_new_sequencial, which is zero when the form is
 * shown.
 */
#include "finance/payables/U_GerarParcelasContasPagar.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/Pesquisa.h"
#include "platform/ui/Layout.h"

// Splits a number such as "123-2/5" into prefix "123", suffix "5" and next counter 3, from which
// NumeroParcela builds "123-3/5".
NumeroParcelado DivideNumeroTitulo(const QString& numero)
{
    // Positions count from 1, as the rule was written.
    QString f = numero;
    // Both separators count alike. The replacement keeps the length, so positions found in the
    // copy also hold in `numero`, from which prefix and suffix are cut.
    f.replace('/', '-');
    const int primeiro = f.indexOf('-');
    // `s` is the 1-based position just after the first separator and `e` the one just before the
    // second: for "123-10/12" they are 5 and 6, which select "10".
    const int s = primeiro + 2;
    const int segundo = primeiro < 0 ? -1 : f.indexOf('-', primeiro + 1);
    const int e = segundo < 0 ? -1 : segundo;
    NumeroParcelado partes;
    partes.prefixo = numero.left(std::max(s - 2, 0));
    if (e > 0)
        partes.sufixo = numero.mid(e + 1);
    QString parcela = (e >= s ? f.mid(s - 1, e - s + 1) : f.mid(s - 1)).trimmed();
    if (parcela.isEmpty())
        parcela = "1";
    const std::optional<qint64> contador = TryStrToInt(parcela);
    // An empty counter was set to "1" above and so continues at 2, while one that isn't a number,
    // as in "123-A", starts again at 1.
    partes.proximo = contador ? static_cast<int>(*contador) + 1 : 1;
    return partes;
}

QString NumeroParcela(const NumeroParcelado& numero, int contador)
{
    // The suffix is rejoined with a slash whatever separator it had, so "123-2-5" continues as
    // "123-3/5".
    QString texto = numero.prefixo + "-" + QString::number(contador);
    if (!numero.sufixo.isEmpty())
        texto += "/" + numero.sufixo;
    return texto;
}

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar() : TF_Single_Form("Gerar Parcelas Contas Pagar")
{
    Arrange();
    Edit2.SetText("30");
    // Set before the handler is attached, because that handler may read the title editor, which
    // need not exist when the form is constructed.
    AdrockRadioGroup1.SetItemIndex(2);
    AdrockRadioGroup1.OnClick = [this] { AdrockRadioGroup1Click(); };
    cxRadioGroup1.OnClick = [this] { cxRadioGroup1Click(); };
    Edit1.OnExit = [this] {
        if (Edit1.Text().trimmed().isEmpty()) {
            ShowError("Digite a quantidade de parcelas !");
            Edit1.SetFocus();
            return;
        }
        lblValorParcela.SetVisible(true);
    };
    LigaPesquisa(EditEmpresaLocal, B_Local, {.Sql = sql::PesquisaEmpresasLocais, .ResultField = 1});
    EditEmpresaLocal.OnExit = [this] {
        if (!EditEmpresaLocal.Text().trimmed().isEmpty())
            Label10.SetCaption(BuscaCampo("TALVO_FIS.EMPRESA", "Razao_Social", "Codigo_Empresa",
                                          EditEmpresaLocal.Text().trimmed().toLongLong())
                                   .AsString());
    };
    B_OK.OnClick = {this, &TF_GerarParcelasContasPagar::B_OKClick};
}

void TF_GerarParcelasContasPagar::Arrange()
{
    SetSize(70, 13);
    AddButtons({B_OK});
    SetBody(Column{
        Form{
            {"Parcelas", Row{Edit1, lblValorParcela, Label7, Stretch}},
            {"", Row{Label5, Label8, Label6, DBText1, Stretch}},
        },
        AdrockRadioGroup1,
        Form{
            {"Data Base", Row{cxDateEdit1, Stretch}},
            {"Intervalo (dias)", Row{Edit2, Stretch}},
            {"Dia", Row{edtDiaFixo, Stretch}},
        },
        cxRadioGroup1,
        Panel{Panel2,
              Form{
                  {"Empresa Local", Row{EditEmpresaLocal, B_Local, Label10, Stretch}},
                  {"Emissão", Row{cxDateEdit2, Stretch}},
              }},
    });
}

void TF_GerarParcelasContasPagar::FormShow()
{
    TF_Single_Form::FormShow();
    Edit1.SetText(FormatFloat("####", StrToFloatDef(Edit1.Text(), 0)));
    v_new_sequencial = 0;
    cxRadioGroup1.SetItemIndex(0);
    Panel2.SetVisible(false);
    // Called directly so that the visible date fields match the chosen mode each time the form is
    // shown, even if the choice hasn't changed.
    AdrockRadioGroup1Click();
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click()
{
    const int modo = AdrockRadioGroup1.ItemIndex();
    cxDateEdit1.SetVisible(modo == 0);
    if (modo == 0)
        cxDateEdit1.SetDate(F_Titulo_Pagar_Detalhe->DBDateEdit2.Date());
    edtDiaFixo.SetVisible(modo == 1);
    Edit2.SetVisible(modo == 2);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click()
{
    // Choosing the forecast refills company and issue date from the editor, replacing whatever had
    // been typed in them.
    const bool previsao = cxRadioGroup1.ItemIndex() == 1;
    Panel2.SetVisible(previsao);
    if (!previsao)
        return;
    TF_Titulo_Pagar_Detalhe& editor = *F_Titulo_Pagar_Detalhe;
    EditEmpresaLocal.SetText(editor.DBEdit13.Text());
    Label10.SetCaption(editor.T_Local.Text());
    cxDateEdit2.SetDate(editor.DBDateEdit1.Date());
}

void TF_GerarParcelasContasPagar::B_OKClick()
{
    const std::optional<qint64> quantidade = TryStrToInt(Edit1.Text().trimmed());
    if (!quantidade)
        Raise("'" + Edit1.Text() + "' não é um número inteiro válido");
    if (!Confirm("Confirma a criação das parcelas?")) {
        Edit1.SetFocus();
        return;
    }
    TF_Titulo_Pagar_Detalhe& editor = *F_Titulo_Pagar_Detalhe;
    TQuery& titulo = F_Titulo_Pagar->Q_TituloPagar;
    // Pending edits are saved first, because the instalments are built in the database from the
    // stored title; a title already written off is not saved here.
    if (editor.AtivaOuDesativa && titulo["DATA_BAIXA"].IsNull() && titulo.Editing())
        editor.Grava();

    const Variant origemChave = titulo["SEQUENCIAL_TITULO_PAGAR"].Value();
    const double valor = editor.MainTable["VALOR"].AsFloat();
    const int modo = AdrockRadioGroup1.ItemIndex();
    const bool previsao = cxRadioGroup1.ItemIndex() == 1;
    QString vencimento = DateToStr(cxDateEdit1.Date());
    QString base;
    NumeroParcelado numero;
    int contador = 0;
    for (int i = 1; i <= *quantidade; ++i) {
        if (modo == 2) {
            // Each date starts from the previous one, so the interval accumulates: with 30 days, 1
            // January leads to 31 January and then, in a common year, to 2 March.
            vencimento = DateToStr(StrToDate(vencimento) + StrToInt(Edit2.Text().trimmed()));
        } else if (modo == 1) {
            // The first date is kept as the base because `vencimento` is overwritten below; each
            // instalment is computed from that base and its own index.
            if (i == 1)
                base = vencimento;
            vencimento = SelectValue(sql::VencimentoDiaFixo, {{"DATA", base}, {"PARCELA", i}}).AsString();
        }
        const QString origem = previsao ? "P" : titulo["ORIGEM"].AsString();
        editor.Verifica_Rateio();
        if (previsao && EditEmpresaLocal.Text().trimmed().isEmpty())
            Refuse("É necessário informar a Empresa Local!  ", Msg::Error);
        if (previsao && cxDateEdit2.Date().IsEmpty())
            Refuse("É necessário informar data de Emissão!  ", Msg::Error);

        const qint64 chave = ProximoSequencial("talvo_fin.sq_titulo_pagar");
        double valorParcela = valor;
        if (origem != "P" && i == *quantidade && !titulo["SEQUENCIAL_NOTA_ENTRADA"].IsNull()) {
            // The last instalment of an incoming invoice takes what its titles still leave uncovered.
            const double resto =
                SelectValue(sql::SaldoNota, {{"NOTA", titulo["SEQUENCIAL_NOTA_ENTRADA"].Value()}}).AsFloat();
            // A remainder of zero or less leaves the amount at the title's value. Forecasts, of
            // origin "P", never reach this query.
            if (resto > 0) {
                valorParcela = resto;
                Label7.SetCaption(FormatFloat(",0.00", resto));
            }
        }

        // The stored number is read and split only once; later rounds just advance the counter, so
        // "123-2/5" yields 123-3/5, then 123-4/5.
        if (i == 1) {
            numero = DivideNumeroTitulo(SelectValue(sql::NumeroTitulo, {{"CHAVE", origemChave}}).AsString());
            contador = numero.proximo;
        } else {
            ++contador;
        }
        v_numero_titulo = NumeroParcela(numero, contador);
        if (SelectValue(sql::NumeroRepetido, {{"ORIGEM", origemChave}, {"NUMERO", v_numero_titulo}}).AsInteger() > 0)
            Refuse("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
                   "empresa!",
                   Msg::Warning);

        try {
            ExecSQL(sql::InsereParcela,
                    {{"CHAVE", chave},
                     {"NUMERO", v_numero_titulo},
                     {"VENCIMENTO", vencimento},
                     {"VALOR", valorParcela},
                     {"ORIGEM", origem},
                     {"EMISSAO", previsao ? Variant(cxDateEdit2.Date()) : Variant()},
                     {"EMPRESA_LOCAL", previsao ? Variant(EditEmpresaLocal.Text().trimmed().toLongLong()) : Variant()},
                     {"ORIGEM_CHAVE", origemChave}});
            // Only an instalment that was stored is the one the list goes back to.
            v_new_sequencial = static_cast<double>(chave);
            CopiaCustoParcela(valorParcela, chave, origemChave);
        } catch (...) {
            // If the insert or the cost copy fails, the key is cleared before the error goes on,
            // so the caller isn't sent to an instalment that was not completed.
            v_new_sequencial = 0;
            throw;
        }
    }
    Inform("Parcelas geradas com sucesso !");
    Edit1.SetFocus();
}

// Takes the instalment's own amount, which on the last one may differ from the original title's.
void TF_GerarParcelasContasPagar::CopiaCustoParcela(double valor, const Variant& chave, const Variant& origem)
{
    ExecSQL(sql::CopiaCustoParcela, {{"VALOR", valor}, {"CHAVE", chave}, {"ORIGEM_CHAVE", origem}});
}
