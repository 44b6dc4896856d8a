/*
 * Lays out and previews promissory notes, each followed by the titles it replaces. The constructor
 * fixes the layout, and callbacks supply what changes with the record: the due date and amount in
 * words before the note band prints, and the query of replaced titles when its section starts.
 * ImprimeNotaPromissoria must fill key list 0 before it opens the main query, which takes its
 * titles from there.
 */
#include "finance/receivables/promissoria/U_RRelatorioNotaPromissoria.h"

#include "finance/receivables/promissoria/U_RRelatorioNotaPromissoria.sql.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Brazil.h"

using sql = U_RRelatorioNotaPromissoria_sql;

namespace {

constexpr char Referente[] = "Nota Promissória referente ao(s) Título(s) :";
constexpr char Valores[] = ",0.00";

/// The dotted lines under a text of two lines whose first starts at `x`, past a caption.
void Pauta(ReportBand& banda, double x, double y, double fim)
{
    const PrintPen pontilhado{.Pattern = Dash::Dotted};
    banda.Line(x, y + 4.5, fim, y + 4.5, pontilhado);
    // The second rule starts at the margin because the second line of text has no caption before
    // it. For the due date at y = 20 the rules fall at 24.5 and 30.5, each 4.5 below the top of
    // its label.
    banda.Line(4, y + 10.5, fim, y + 10.5, pontilhado);
}

} // namespace

LinhasNota QuebraEmDuasLinhas(const QString& texto, const PrintStyle& fonte, double largura)
{
    // The stars are wrapped together with the words, so a short text still gives a full second
    // line. Whatever falls on a third line or later is dropped.
    const QStringList linhas = fonte.Wrap(texto + RepeteTexto(" *", 300), largura);
    // Added after the wrapping to close the gap a line break leaves, so the returned lines are
    // wider than `largura`.
    const QString estrelas = RepeteTexto(" *", 80);
    return {linhas.value(0) + estrelas, linhas.value(1) + estrelas};
}

QString VencimentoPorExtenso(int dia, const QString& mes, int ano)
{
    // The month comes in as a word already; only the day and the year are spelled out here.
    return NumberInWords(dia) + " dia(s) do mês de " + mes + " do ano de " + NumberInWords(ano);
}

// The order of the members matters. lbVencimento1 creates the note's band, the next three labels
// reach that band through Body.back(), and lbReferente comes last because its subreport then takes
// over the back of Body.
TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria()
    : TF_Relatorio_Default("Nota Promissória", PaperSize{210, 297}),
      Q_Relatorio(sql::Q_Relatorio),
      Q_Titulos(sql::Q_Titulos),
      lbVencimento1(Detail(92).Label({18, 20, Width() - 22, 0})),
      lbVencimento2(Body.back().Band->Label({4, 26, Width() - 8, 0})),
      lbExtenso1(Body.back().Band->Label({56, 44, Width() - 60, 0})),
      lbExtenso2(Body.back().Band->Label({4, 50, Width() - 8, 0})),
      lbReferente(SubReport(Q_Titulos).Detail(5).Label({0, 0, 86, 0}, Referente))
{
    Cabecalho.Visible = false;
    Rodape.Visible = false;
    SetDataSet(Q_Relatorio);
    const double w = Width();

    ReportBand& nota = *Body.front().Band;
    nota.Frame({0, 0, w, 88});
    nota.Text({w - 94, 3, 90, 0}, "Vencimento {DIA_VENCIMENTO} de {MES_VENCIMENTO} de {ANO_VENCIMENTO}").Right();
    nota.Text({4, 10, 90, 0}, "Nº {NUMERO_TITULO}").Size(12).Bold();
    nota.Field({w - 64, 10, 60, 0}, "VALOR", "R$,0.00").Size(12).Bold().Right();
    nota.Label({4, 20, 14, 0}, "Ao (s)");
    Pauta(nota, 18, 20, w - 4);
    nota.Label({4, 32, w - 8, 0}, "pagarei por esta única via de NOTA PROMISSÓRIA");
    nota.Label({4, 38, 8, 0}, "ao");
    nota.Field({12, 38, 112, 0}, "RAZAO_SOCIAL_EMPRESA").Bold();
    nota.Label({126, 38, 18, 0}, "CPF/CNPJ");
    nota.Field({144, 38, w - 148, 0}, "CGC_EMPRESA");
    nota.Label({4, 44, 52, 0}, "ou à sua ordem, a quantia de");
    Pauta(nota, 56, 44, w - 4);
    nota.Text({4, 57, w - 8, 0}, "em moeda corrente deste país, pagável em {CIDADE_UF}");
    // The issuer: the customer.
    const std::tuple<double, const char*, const char*, double> emitente[] = {
        {66, "Emitente:", "RAZAO_SOCIAL_CLIENTE", 96},
        {71, "CPF/CNPJ:", "CGC_CLIENTE", 40},
        {76, "Endereço:", "ENDERECO_CLIENTE", 96}};
    for (const auto& [y, rotulo, campo, largura] : emitente) {
        nota.Label({4, y, 20, 0}, rotulo);
        nota.Field({24, y, largura, 0}, campo).Squeeze();
    }
    nota.Field({66, 71, 54, 0}, "RG_CLIENTE");
    nota.Field({w - 66, 70, 62, 0}, "DATA_EMISSAO").Center().Squeeze();
    nota.Line(w - 66, 81, w - 4, 81);
    nota.OnBeforePrint = [this] {
        // Both lines are broken at the width of the first label, the narrower one since it starts
        // after a caption; the second label has room to spare, which the extra stars fill.
        const LinhasNota data = QuebraEmDuasLinhas(VencimentoPorExtenso(Q_Relatorio["DIA_VENCIMENTO"].AsInteger(),
                                                                        Q_Relatorio["MES_VENCIMENTO"].AsString(),
                                                                        Q_Relatorio["ANO_VENCIMENTO"].AsInteger()),
                                                   lbVencimento1.Style, lbVencimento1.Box.Width);
        lbVencimento1.Caption = data.primeira;
        lbVencimento2.Caption = data.segunda;
        const TExtenso extenso{.Value = Q_Relatorio["VALOR"].AsCurrency()};
        const LinhasNota valor = QuebraEmDuasLinhas(extenso.Text(), lbExtenso1.Style, lbExtenso1.Box.Width);
        lbExtenso1.Caption = valor.primeira;
        lbExtenso2.Caption = valor.segunda;
    };

    ReportSection& titulos = *Body.back().Section;
    titulos.OnStart = [this] {
        // Runs once per note, so that each list holds the titles of the note just printed.
        Q_Titulos.Reopen({{"SEQUENCIAL_TITULO_RECEBER", Q_Relatorio["SEQUENCIAL_TITULO_RECEBER"].Value()}});
    };
    ReportBand& cabecalho = titulos.ColumnHeader(6);
    cabecalho.Label({90, 1, 30, 0}, "Número Título").Bold();
    cabecalho.Label({122, 1, 32, 0}, "Valor Título").Bold().Right();
    cabecalho.Label({156, 1, w - 156, 0}, "Valor Liquidado").Bold().Right();
    // Shown again with each header and hidden after the first row, so the message stands beside
    // the first title only. A note that replaces nothing prints the header without it.
    cabecalho.OnBeforePrint = [this] { lbReferente.Visible = true; };

    ReportBand& linha = *titulos.Body.front().Band;
    linha.Field({90, 0, 30, 0}, "NUMERO_TITULO");
    linha.Field({122, 0, 32, 0}, "VALOR", Valores).Right();
    linha.Field({156, 0, w - 156, 0}, "VALOR_LIQUIDO", Valores).Right();
    linha.OnAfterPrint = [this] { lbReferente.Visible = false; };

    titulos.Summary(6).Line(0, 1, w, 1, {.Width = 0.1});
}

void ImprimeNotaPromissoria(const std::vector<Variant>& titulos)
{
    // Keys left in the list by an earlier use would otherwise print as further notes.
    LimpaClausulaIn(0);
    for (const Variant& titulo : titulos)
        GravaClausulaIn(0, titulo);
    TF_RRelatorioNotaPromissoria nota;
    nota.Q_Relatorio.Close();
    nota.Q_Relatorio.Open();
    nota.Preview();
}
