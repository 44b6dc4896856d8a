/*
 * Prints payment receipts through three report classes and asks for the payment date that layouts
 * C and D need. The caller opens the company with AbreEmpresa, opens Q_Recibo with AbreRecibo for
 * every layout but A, and then calls ImprimeRecibo, which picks the class. The constructors only
 * lay out the page: in the payee receipts, OnBeforePrint works out a payee's figures just before
 * the band is printed, and the label lambdas read them afterwards. The reports use the form's
 * queries directly, so the form must outlive the preview.
 */
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"

#include "frame/Relatorios.h"
#include "platform/core/Brazil.h"
#include "platform/ui/Layout.h"

namespace {

// The second part is for negative values, so -1234.5 shows with a leading minus and two decimals.
constexpr char Valor[] = "#,0.00;-#,0.00";

// The amount passes through Currency before it is spelled, so the words do not come from the raw
// double.
QString PorExtenso(double valor)
{
    return "(" + TExtenso{.Value = Currency(valor)}.Text() + ")";
}

// Only the layouts that share TReciboPorFornecedor; A, C and D have classes of their own.
enum class Leiaute { B, E, F };

/// A receipt of layout B, E or F: both copies of one payee's receipt, the amount being what was paid to that payee, in
/// figures and in words alike. Layout E adds the due dates; F its remarks and how it was paid, a page for each payee.
class TReciboPorFornecedor : public Report {
public:
    // The lambdas below write this->recibos because the bare name is the constructor's parameter,
    // which they do not capture.
    TReciboPorFornecedor(TF_Titulo_Pagar_DataPagamento& recibos, Leiaute leiaute) : Report("Recibo"), recibos(recibos)
    {
        const bool f = leiaute == Leiaute::F;
        // d is the difference between the two heights, 138 - 125 = 13. What stands below the
        // payment list moves down by it: the signature line is at 96 in layouts B and E and at 109
        // in F.
        const double via = f ? 138 : 125, d = f ? 13 : 0; // layout F lists how the payee was paid
        Source = ReportSourceOf(recibos.Q_Recibo);
        AddSource("Empresa", recibos.Q_Empresa_Report);
        AddSource("Firma", recibos.Q_Firma);
        const PrintImage logo = LogotipoEmpresa();
        const double w = Width();
        Group("CODIGO_FORNECEDOR").NewPage = f;
        // Room for two copies and the gap of 4 between them: 254 in layouts B and E, 280 in F.
        ReportBand& detalhe = Detail(2 * via + 4);
        // Runs once per payee before both copies are drawn, so they show the same amount. Layouts
        // B and E need nothing more than the amount and leave early.
        detalhe.OnBeforePrint = [this, f] {
            const Variant fornecedor = this->recibos.Q_Recibo["CODIGO_FORNECEDOR"].Value();
            pago = this->recibos.ValorPago(fornecedor);
            if (!f)
                return;
            // Any value other than "0" counts as settled, an empty one included.
            quitado = this->recibos.Q_Recibo["BAIXA_LIQUIDADA"].AsString() != "0";
            // Cleared for each payee, or the list would still hold the payments of the one before.
            formas.clear();
            TQuery& linhas = this->recibos.Q_FormaPagamento;
            linhas.Reopen({{"CODIGO_FORNECEDOR", fornecedor}});
            for (linhas.First(); !linhas.Eof(); linhas.Next())
                formas << linhas["TIPO"].AsString() + " " + linhas["DOCUMENTO"].AsString() + " " +
                              linhas["DATA"].AsString() + " " + linhas["VALOR"].AsString();
        };
        for (int copia = 0; copia < 2; ++copia) {
            // The second copy starts at 129 in layouts B and E and at 142 in F; linha turns an
            // offset within the copy into a position on the band.
            const double y = copia * (via + 4);
            const auto linha = [&](double dy) { return y + dy; };
            detalhe.Frame({0, y, w, via});
            detalhe.Image({3, linha(3), 30, 14}, logo);
            detalhe.Label({w / 2 - 30, linha(4), 60, 0}, "  Recibo").Size(16).Bold().Center();
            detalhe.Label({w - 60, linha(3), 28, 0}, "Valor Recebido");
            detalhe.Label({w - 60, linha(9), 8, 0}, "R$").Bold();
            // A lambda and not a fixed text, because the amount is not known yet while the page is
            // being laid out.
            detalhe.Label({w - 50, linha(9), 46, 0}, [this] { return FormatFloat(Valor, pago); }).Bold().Right();
            detalhe.Text({36, linha(20), w - 40, 0}, "Empresa: {Empresa.RAZAO_SOCIAL}").Bold();
            detalhe.Text({36, linha(25), w - 40, 0}, "Filial: {Empresa.FILIAL}");
            detalhe.Text({36, linha(30), w - 40, 0}, "Endereço: {Empresa.ENDERECO}");
            detalhe.Text({36, linha(35), 80, 0}, "Inscr. Est.: {Empresa.INSCRICAO_ESTADUAL_FORMATADO}");
            detalhe.Text({w / 2 + 20, linha(35), w / 2 - 24, 0}, "CNPJ: {Empresa.CGC_FORMATADO}");
            detalhe.Text({36, linha(40), w - 40, 0}, "Fone/Fax: {Empresa.FAX}");
            detalhe.Text({4, linha(48), w - 8, 0},
                         f ? "DECLARO, para os devidos fins de direito, ter recebido da empresa {Firma.RAZAO_SOCIAL}"
                           : "DECLARO, para os devidos fins de direito, ter recebido da firma {Firma.RAZAO_SOCIAL}");
            detalhe.Label({4, linha(54), w - 8, 0}, [this] {
                return "a importância líquida de R$ " + FormatFloat(Valor, pago) + " " + PorExtenso(pago);
            });
            detalhe.Label({4, linha(60), w - 8, 0}, "referente ao pagamento do(s):");
            detalhe.Text({4, linha(66), w - 8, 0}, "Título(s): {NUMERO_TITULO}").Squeeze();
            detalhe.Text({4, linha(71), w - 8, 0}, f ? "Data de Emissão: {EMISSAO}" : "Emissão(ões): {EMISSAO}")
                .Squeeze();
            if (leiaute == Leiaute::E)
                detalhe.Text({4, linha(76), w - 8, 0}, "Vencimento(s): {VENCIMENTO}").Squeeze();
            if (f) {
                detalhe.Text({w / 2, linha(60), w / 2 - 4, 10}, "Observação: {OBSERVACAO}").Wrap();
                detalhe.Label({4, linha(78), w - 8, 0}, "Através das formas de Pagamento:").Bold();
                // The box runs from 83 to 91, clear of the closing sentence, which layout F has at
                // 82 + 13 = 95.
                detalhe.Label({4, linha(83), w - 8, 8}, [this] { return formas.join("\n"); }).Wrap().Size(7);
            }
            // Layouts B and E always give full discharge. Layout F gives it only when quitado is
            // true, and otherwise just confirms the receipt.
            detalhe.Label({4, linha(82 + d), w - 8, 0}, [this, f] {
                return !f || quitado ? QString("Por ser verdade, firmo o presente recibo, dando ampla, geral e "
                                               "irrevogável quitação, nada mais tendo a receber. ")
                                     : QString("Por ser verdade, firmo o presente recibo. ");
            });
            detalhe.Text({4, linha(89 + d), w / 2, 0},
                         f ? "{Firma.CIDADE_UF}, {ATUAL_EMISSAO}" : "{Firma.CIDADE}, {ATUAL_EMISSAO}");
            detalhe.Line(w / 2 + 10, linha(96 + d), w - 6, linha(96 + d));
            detalhe.Label({w / 2 + 10, linha(97 + d), w / 2 - 16, 0}, "Assinatura").Center();
            detalhe.Text({4, linha(103 + d), w - 8, 0}, "Nome: {RAZAO_SOCIAL_FORNECEDOR}");
            detalhe.Text({4, linha(108 + d), w - 8, 0}, "Endereço: {ENDERECO_FORNECEDOR}");
            detalhe.Text({4, linha(113 + d), w / 2, 0}, "Cidade: {CIDADE_FORNECEDOR}");
            detalhe.Text({w / 2, linha(113 + d), w / 2 - 4, 0}, "CPF/CNPJ: {CGC}");
            detalhe.Label({w - 30, linha(via - 6), 26, 0}, copia == 0 ? "1ª Via" : "2ª Via").Bold().Right();
        }
    }

private:
    TF_Titulo_Pagar_DataPagamento& recibos;
    // Holds the amount of the payee being printed; OnBeforePrint sets it and the labels of both
    // copies read it.
    double pago = 0;
    // Set for layout F only; the closing sentence does not look at it in the others.
    bool quitado = true;
    QStringList formas;
};

/// Layout A: one receipt for each chosen title, with its amounts.
class TReciboPorTitulo : public Report {
public:
    // The report keeps a reference to the query for the words of the amount, so the query must
    // stay open until the preview ends.
    explicit TReciboPorTitulo(TQuery& titulos) : Report("Recibo")
    {
        Source = ReportSourceOf(titulos);
        const double w = Width();
        Group("NUMERO_TITULO");
        ReportBand& recibo = Detail(120);
        recibo.Frame({0, 0, w, 116});
        recibo.Label({0, 4, w, 0}, "R E C I B O").Size(14).Bold().Center();
        // Each pair is a caption and a field template; the part after the colon is the number
        // format, the same as in Valor.
        const std::pair<const char*, QString> valores[] = {
            {"VALOR .....................", "{VALOR:#,0.00;-#,0.00}"},
            {"ACRÉSCIMOS..........", "{ACRESCIMOS:#,0.00;-#,0.00}"},
            {"DESCONTOS...........", "{DESCONTOS:#,0.00;-#,0.00}"},
            {"LÍQUIDO...................", "{VALOR_LIQUIDO:#,0.00;-#,0.00}"},
        };
        // The four lines fall at 14, 19, 24 and 29, above the payer's line at 38. A further line
        // would still fit at 34.
        double y = 14;
        for (const auto& [rotulo, campo] : valores) {
            recibo.Label({w - 95, y, 45, 0}, rotulo);
            recibo.Label({w - 48, y, 8, 0}, "R$");
            recibo.Text({w - 40, y, 34, 0}, campo).Right();
            y += 5;
        }
        recibo.Field({6, 38, w - 12, 0}, "RECEBEMOS_DE");
        // Read while drawing, so the words follow the row of the receipt being printed.
        recibo.Label({6, 44, w - 12, 0},
                     [&titulos] { return "A Importância de : " + PorExtenso(titulos["VALOR"].AsFloat()); });
        recibo.Text({6, 50, w - 12, 0}, "Referente a: {NUMERO_TITULO}");
        recibo.Text({6, 58, 50, 0}, "BANCO: {CODIGO_BANCO}");
        recibo.Text({60, 58, 50, 0}, "AGENCIA: {CODIGO_AGENCIA}");
        recibo.Text({115, 58, w - 121, 0}, "C/ CORRENTE: {CONTA_CORRENTE}");
        recibo.Field({6, 68, w - 12, 0}, "DATA_VENCIMENTO_DESC");
        recibo.Line(w / 2, 88, w - 6, 88);
        recibo.Field({w / 2, 90, w / 2 - 6, 0}, "RAZAO_SOCIAL").Center();
        recibo.Text({6, 96, w - 12, 0}, "{ENDERECO} - {CIDADE}/{UF}");
        recibo.Text({6, 102, w / 2, 0}, "CNPJ/CPF: {CGC}");
        recibo.Text({w / 2, 102, w / 2 - 6, 0}, "FONE: {FONE}");
    }
};

/// Layouts C (two copies, four payments listed) and D (one copy, every payment): the receipt of what each payee was
/// paid on the prompt's date, worded as the part, the whole or the end of the titles' payment.
class TReciboDaData : public Report {
public:
    TReciboDaData(TF_Titulo_Pagar_DataPagamento& recibos, bool duasVias) : Report("Recibo"), recibos(recibos)
    {
        Source = ReportSourceOf(recibos.Q_Recibo);
        AddSource("Empresa", recibos.Q_Empresa_Report);
        AddSource("Firma", recibos.Q_Firma);
        const PrintImage logo = LogotipoEmpresa();
        const double w = Width();
        // Caps only the payments that are listed. The amount comes from the query's total, so it
        // does not depend on this number.
        const int limite = duasVias ? 4 : 1000;
        Group("CODIGO_FORNECEDOR");
        const int vias = duasVias ? 2 : 1;
        // Two copies take 2 * (137 + 4) = 282 and a single one takes 141.
        ReportBand& detalhe = Detail(vias * (Via + 4));
        // Apura fills the amount, the wording and the lists that the lambdas below read, so it has
        // to run before the band is drawn.
        detalhe.OnBeforePrint = [this, limite] { Apura(limite); };
        for (int via = 0; via < vias; ++via) {
            const double y = via * (Via + 4);
            detalhe.Frame({0, y, w, Via});
            detalhe.Image({3, y + 3, 30, 14}, logo);
            detalhe.Label({w / 2 - 30, y + 4, 60, 0}, "  Recibo").Size(16).Bold().Center();
            detalhe.Label({w - 60, y + 3, 28, 0}, "Valor Recebido");
            detalhe.Label({w - 60, y + 9, 8, 0}, "R$").Bold();
            // The amount lives in the form and not in the report; Apura writes it anew for each
            // payee.
            detalhe.Label({w - 50, y + 9, 46, 0}, [this] { return FormatFloat(",0.00", this->recibos.v_valor_titulo); })
                .Bold()
                .Right();
            detalhe.Text({36, y + 18, w - 40, 0}, "Empresa: {Empresa.RAZAO_SOCIAL}").Bold();
            detalhe.Text({36, y + 22.5, w - 40, 0}, "Filial: {Empresa.FILIAL}");
            detalhe.Text({36, y + 27, w - 40, 0}, "Endereço: {Empresa.ENDERECO}");
            detalhe.Text({36, y + 31.5, 80, 0}, "Inscrição Estadual: {Empresa.INSCRICAO_ESTADUAL_FORMATADO}");
            detalhe.Text({w / 2 + 20, y + 31.5, w / 2 - 24, 0}, "CNPJ: {Empresa.CGC_FORMATADO}");
            detalhe.Text({36, y + 36, w - 40, 0}, "Fone/Fax: {Empresa.FAX}");
            detalhe.Text({4, y + 42, w - 8, 0},
                         "DECLARO, para os devidos fins de direito, ter recebido da firma {Firma.RAZAO_SOCIAL}");
            detalhe.Label({4, y + 47, w - 8, 0}, [this] {
                const double valor = this->recibos.v_valor_titulo;
                return "a importância líquida de R$ " + FormatFloat(",0.00", valor) + " " + PorExtenso(valor);
            });
            detalhe.Label({4, y + 52, w - 8, 0}, [this] { return redacao; });
            detalhe.Text({4, y + 57, w - 8, 0}, "Título(s): {NUMERO_TITULO}").Squeeze();
            detalhe.Text({4, y + 62, w - 8, 0}, "Emissão(ões): {EMISSAO}").Squeeze();
            // The list under this heading starts at 73. In layout C it ends at 91, just above the
            // remarks heading at 92; in D it ends at 108, just above the closing sentence at 110.
            detalhe.Label({4, y + 68, w - 8, 0}, "Através das formas de pagamento:").Bold();
            // Layout D lists every payment, down to the closing sentence.
            detalhe.Label({4, y + 73, w - 8, duasVias ? 18.0 : 35.0}, [this] { return formas.join("\n"); }).Wrap();
            // Layout D's one memo is the payments'; only the copies of layout C note the titles' remarks.
            if (duasVias) {
                detalhe.Label({4, y + 92, w - 8, 0}, "Observações:").Bold();
                // The two columns are parallel: line n on the left is the title of the remark on
                // line n on the right, which is why Apura also stores empty title entries.
                detalhe.Label({4, y + 97, w / 2 - 6, 12}, [this] { return titulos.join("\n"); }).Wrap();
                detalhe.Label({w / 2, y + 97, w / 2 - 4, 12}, [this] { return observacoes.join("\n"); }).Wrap();
            }
            detalhe.Label({4, y + 110, w - 8, 0}, "Por ser verdade, firmo o presente recibo, dando ampla, geral e "
                                                  "irrevogável quitação, nada mais tendo a receber. ");
            detalhe.Text({4, y + 115, w / 2, 0}, "{Firma.CIDADE}, {ATUAL_EMISSAO}");
            detalhe.Line(w / 2 + 10, y + 121, w - 6, y + 121);
            detalhe.Label({w / 2 + 10, y + 122, w / 2 - 16, 0}, "Assinatura").Center();
            detalhe.Text({4, y + 127, w / 2, 0}, "Nome: {RAZAO_SOCIAL_FORNECEDOR}");
            detalhe.Text({w / 2, y + 127, w / 2 - 4, 0}, "CPF/CNPJ: {CGC}");
            detalhe.Text({4, y + 132, w / 2 - 6, 0}, "Endereço: {ENDERECO_FORNECEDOR}");
            detalhe.Text({w / 2, y + 132, w / 2 - 36, 0}, "Cidade: {CIDADE_FORNECEDOR}");
            if (duasVias)
                detalhe.Label({w - 30, y + 132, 26, 0}, via == 0 ? "1ª Via" : "2ª Via").Bold().Right();
        }
    }

private:
    /// Two copies fill an A4 page.
    static constexpr double Via = 137;

    // Works out one payee's receipt for the chosen date: the amount paid, the wording, the
    // payments and the remarks. limite bounds the listed payments only.
    void Apura(int limite)
    {
        TQuery& historico = recibos.Q_HistoricoPagamento;
        // Everything is reset before the query is read, so a payee without payments on that date
        // gets zero and empty lists and not the figures of the previous one.
        recibos.v_valor_titulo = 0;
        redacao.clear();
        formas.clear();
        titulos.clear();
        observacoes.clear();
        historico.Reopen({{"CODIGO_FORNECEDOR", recibos.Q_Recibo["CODIGO_FORNECEDOR"].Value()},
                          {"DATA", recibos.data_pagamento.Date()}});
        if (historico.IsEmpty())
            return;
        const int baixas = historico["QTD_BAIXAS"].AsInteger();
        // The payment settled the title when both dates are equal. With the count this picks the
        // wording: 1 and equal is "total", 3 and equal is "final", and different dates give
        // "parcial" either way. A count of 0 leaves the wording empty.
        const bool quitou = historico["DATA_BAIXA"].AsDateTime() == historico["DATA_PAGAMENTO"].AsDateTime();
        if (baixas == 1)
            redacao = quitou ? "referente ao pagamento total do(s):" : "referente ao pagamento parcial do(s):";
        else if (baixas > 1)
            redacao = quitou ? "referente ao pagamento final do(s):" : "referente ao pagamento parcial do(s):";
        // The total is taken from the first row and not summed in the loop, so neither the cap nor
        // a skipped row changes it.
        recibos.v_valor_titulo = historico["TOTAL_VALOR_LIQUIDO"].AsFloat();
        // Empty at first, so the first title with a remark shows its number.
        Variant anterior;
        for (historico.First(); !historico.Eof(); historico.Next()) {
            if (formas.size() < limite)
                formas << historico["DESCRICAO"].AsString();
            // Skips only the remark; the payment of this row has already been listed above. At
            // most four remarks are kept.
            if (historico["OBSERVACAO"].AsString().isEmpty() || observacoes.size() >= 4)
                continue;
            const Variant titulo = historico["SEQUENCIAL_TITULO_PAGAR"].Value();
            // The number is written once for consecutive remarks of the same title: titles 10, 10
            // and 11 give a number, a blank and a number. Rows of one title must come together for
            // this to hold.
            titulos << (titulo.AsString() != anterior.AsString() ? historico["NUMERO_TITULO"].AsString() : QString());
            anterior = titulo;
            observacoes << historico["OBSERVACAO"].AsString();
        }
    }

    TF_Titulo_Pagar_DataPagamento& recibos;
    QString redacao;
    QStringList formas, titulos, observacoes;
};

} // namespace

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento() : TFilter("Informe a data")
{
    SetBody(Form{{"Data Pagamento", data_pagamento}});
    // Parameters are bound at each opening, so the date is the one in the box at that moment. An
    // empty date, one before 1970 or one more than 3650 days after the server's day is sent as
    // null; both limits themselves are accepted.
    Q_Recibo.BeforeOpen = [this] {
        const TDateTime data = data_pagamento.Date();
        const bool valida =
            !data.IsEmpty() && data >= EncodeDate(1970, 1, 1) && data <= DataHoraServidor().DateOnly() + 3650;
        Q_Recibo.SetParams(
            {{"DATA", valida ? Variant(data) : Variant()}, {"LISTA_VALOR_LIQUIDADO", v_lista_valor_liquidado}});
    };
    // Reapplied after each opening, on the fields of the new result.
    Q_Recibo_layoutA.AfterOpen = [this] {
        for (const char* campo : {"VALOR", "VALOR_LIQUIDO"})
            Q_Recibo_layoutA[campo].DisplayFormat = Valor;
    };
}

// Without a date no modal result is set, so the dialog stays open with the focus back on the box.
// ImprimeRecibo and the queries can then count on a date after a confirmed prompt.
void TF_Titulo_Pagar_DataPagamento::B_OKClick()
{
    if (data_pagamento.Date().IsEmpty()) {
        ShowError("Informe uma data válida !");
        data_pagamento.SetFocus();
        return;
    }
    SetModalResult(ModalResult::Ok);
}

// Must run before a receipt in layouts B to F is printed, since their headings and declaration
// take the company from these two queries. Layout A uses neither.
void TF_Titulo_Pagar_DataPagamento::AbreEmpresa(const Variant& empresa)
{
    Q_Empresa_Report.Reopen({{"CODIGO_EMPRESA", empresa}});
    Q_Firma.Reopen({{"CODIGO_EMPRESA", empresa}});
}

void TF_Titulo_Pagar_DataPagamento::AbreRecibo()
{
    // Closed first, so that opening it runs BeforeOpen and binds the current date.
    Q_Recibo.Close();
    Q_Recibo.Open();
}

// The caller must test the result for null before using it as a date; B_ReciboClick takes null as
// no payment.
Variant TF_Titulo_Pagar_DataPagamento::UltimoPagamento(const Variant& titulo)
{
    return SelectValue(sql::UltimoPagamento, {{"CHAVE", titulo}});
}

// Each call reopens Q_Pagamento for the given payee. It serves both the check in B_ReciboClick
// before printing and each payee's amount in TReciboPorFornecedor.
double TF_Titulo_Pagar_DataPagamento::ValorPago(const Variant& fornecedor)
{
    Q_Pagamento.Reopen({{"CODIGO_FORNECEDOR", fornecedor}});
    return Q_Pagamento["VALOR_PAGO"].AsFloat();
}

// Expects Q_Recibo to be open already for layouts B to F. Any other value, an empty setting
// included, prints layout A.
void TF_Titulo_Pagar_DataPagamento::ImprimeRecibo(const QString& layout)
{
    if (IsOneOf(layout, {"LAYOUT_B", "LAYOUT_E", "LAYOUT_F"})) {
        // The report is a temporary that lives until Preview returns, so the lambdas holding its
        // this pointer must not be used after that.
        TReciboPorFornecedor(*this, layout == "LAYOUT_B"   ? Leiaute::B
                                    : layout == "LAYOUT_E" ? Leiaute::E
                                                           : Leiaute::F)
            .Preview();
        return;
    }
    if (layout == "LAYOUT_C" || layout == "LAYOUT_D") {
        TReciboDaData(*this, layout == "LAYOUT_C").Preview();
        return;
    }
    // Layout A has its own query, reopened here so that it reads the titles chosen for this
    // receipt.
    Q_Recibo_layoutA.Close();
    Q_Recibo_layoutA.Open();
    TReciboPorTitulo(Q_Recibo_layoutA).Preview();
}
