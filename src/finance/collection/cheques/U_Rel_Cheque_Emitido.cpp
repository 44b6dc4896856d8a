/*
 * Builds two reports on cheques and runs the dialog that prints or previews the receipts. Both
 * reports find their movements through a numbered key list in the database, so the list has to be
 * filled before their queries open. The list of issued cheques opens its query while it is being
 * constructed; the receipt waits until its caller or the print run opens it. The dialog takes the
 * rows selected in the cheque screen's grid, fills the key list with them and prints only if the
 * receipt query returns something.
 */
#include "finance/collection/cheques/U_Rel_Cheque_Emitido.h"

#include "finance/collection/cheques/Extenso.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.sql.h"

using sql = U_Impressao_Cheque_Pellaston_sql;

namespace {

// Shared by the lines, the supplier totals and the grand total, so their amounts line up: 3500
// prints as 3.500,00.
constexpr char Mascara[] = "###,###,##0.00";
// Must stay the number of the key list that sql::Q_Recibo reads, or the receipt would not find the
// chosen movements.
constexpr int ChaveMovimentos = 5;

const char* const Meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                             "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

} // namespace

TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido(const QString& banco)
    : TF_Relatorio_Default("Relação Cheques Emitidos", PaperSize{215.9, 279.4}), Q_Relatorio(sql::Q_Relatorio)
{
    Q_Relatorio.Open();
    SetDataSet(Q_Relatorio);
    const double w = Width();

    ReportBand& colunas = ColumnHeader(10);
    colunas.Label({0, 0, w, 0}, "Banco: " + banco).Bold();
    // These offsets are repeated by the detail fields below: move a heading and its field
    // together.
    const std::pair<double, const char*> titulos[] = {{0, "Cta. Contabil"}, {22, "No. Título"}, {46, "No. Tit. Banco"},
                                                      {72, "Data"},         {92, "Cheque"},     {110, "Favorecido"}};
    for (const auto& [x, titulo] : titulos)
        colunas.Label({x, 5, 20, 0}, titulo).Underline();
    colunas.Label({w - 28, 5, 28, 0}, "Valor").Underline().Right();

    // Grouped by code rather than by the printed name, so two suppliers of the same name keep
    // separate totals.
    ReportGroup& fornecedor = Group("CODIGO_FORNECEDOR");
    fornecedor.Header(5).Text({0, 0, w, 0}, "Fornecedor {RAZAO_SOCIAL_FORNECEDOR}").Bold();
    fornecedor.Footer(6).Sum({w - 28, 0, 28, 0}, "VALOR", Mascara).Bold().Right();

    ReportBand& detalhe = Detail(5);
    detalhe.Field({0, 0, 20, 0}, "CODIGO_CONTA_CONTABIL");
    detalhe.Field({22, 0, 22, 0}, "NUMERO_TITULO");
    detalhe.Field({46, 0, 24, 0}, "NUMERO_TITULO_BANCO");
    detalhe.Field({72, 0, 18, 0}, "DATA");
    detalhe.Field({92, 0, 16, 0}, "DOCUMENTO");
    detalhe.Field({110, 0, w - 140, 0}, "NOMINAL").Squeeze();
    detalhe.Field({w - 28, 0, 28, 0}, "VALOR", Mascara).Right();

    Summary(7).Sum({w - 40, 1, 40, 0}, "VALOR", Mascara).Bold().Right();
    // The list carries no footer of issue date and page.
    Rodape.Visible = false;
}

TF_Recibo_Cheque::TF_Recibo_Cheque(const Variant& empresa, const Variant& conta)
    : Report("Recibo de Cheque"), Q_Recibo(sql::Q_Recibo)
{
    // With OBRIGATORIO_BANCO_PAGAR at 1, titles without a bank give no receipt row, so a chosen
    // cheque may yield nothing.
    Q_Recibo.SetParams({{"EMPRESA", empresa},
                        {"SEQUENCIAL_CONTA_CORRENTE", conta},
                        {"OBRIGATORIO_BANCO_PAGAR", LeConfiguracao("OBRIGATORIO_BANCO_PAGAR").AsInteger()}});
    Source = ReportSourceOf(Q_Recibo);
    // Runs the query afresh for each print or preview, replacing the result that B_ImprimeClick
    // opened for its check.
    OnBeforePrint = [this] {
        Q_Recibo.Close();
        Q_Recibo.Open();
    };
    const double w = Width();

    ReportBand& recibo = Detail(120);
    recibo.Frame({0, 0, w, 116});
    recibo.Label({0, 4, w, 0}, "R E C I B O").Size(14).Bold().Center();
    recibo.Text({6, 14, 90, 0}, "NUMERO DO CHEQUE: {DOCUMENTO}").Bold();
    recibo.Text({6, 20, 120, 0}, "Banco: {NOME_BANCO}");
    const std::pair<const char*, const char*> valores[] = {
        {"VALOR............... R$", "VALOR_BRUTO"}, {"ACRÉSCIMOS.......... R$", "ACRESCIMO1"},
        {".....................R$", "ACRESCIMO2"},  {"DESCONTOS........... R$", "DESCONTO1"},
        {".....................R$", "DESCONTO2"},   {"LÍQUIDO............. R$", "VALOR_LIQUIDO"},
    };
    // Six rows, 5 apart, run from 14 to 39 and so end above the "Recebemos de" line at 50.
    double y = 14;
    for (const auto& [rotulo, campo] : valores) {
        recibo.Label({w - 90, y, 50, 0}, rotulo);
        recibo.Field({w - 38, y, 32, 0}, campo, "##,###,##0.00").Right();
        y += 5;
    }
    // Given as a function because the query is still closed while the report is being built; the
    // text is read when a receipt is drawn.
    recibo.Label({6, 50, w - 12, 0},
                 [this] { return "Recebemos de " + Q_Recibo["RAZAO_SOCIAL_EMPRESA"].AsString().toUpper(); });
    recibo.Label({6, 57, 40, 0}, "A Importância de :");
    recibo.Label({46, 57, w - 52, 12}, [this] { return PalavrasDoValor(Q_Recibo["LIQUIDO"].AsCurrency()); }).Wrap();
    recibo.Label({6, 71, 30, 0}, "Referente a:");
    recibo.Field({36, 71, w - 42, 10}, "RELACAO_TITULOS").Wrap();
    recibo.Label({6, 84, w - 12, 0}, [this] {
        // The text is cut by position: 05/03/2024 gives day "05", month "03" and year "2024", and
        // month 3 picks Meses[2], MARÇO.
        const QString data = FormatDateTime("dd/mm/yyyy", Q_Recibo["DATA"].AsDateTime());
        return Q_Recibo["CIDADE_EMPRESA"].AsString().toUpper() + ", " + data.left(2) + " de " +
               Meses[data.mid(3, 2).toInt() - 1] + " de " + data.mid(6, 4);
    });
    recibo.Line(6, 100, 110, 100);
    recibo.Field({6, 101, 110, 0}, "RAZAO_SOCIAL");
    recibo.Field({6, 106, 110, 0}, "ENDERECO");
    recibo.Text({6, 111, 110, 0}, "{CIDADE} {UF}");
    recibo.Text({w - 80, 101, 74, 0}, "CNPJ/CPF {CGC}");
}

TF_Relatorio_Recibo::TF_Relatorio_Recibo() : TF_Print_Form("Impressão de Recibos") {}

void TF_Relatorio_Recibo::B_ImprimeClick()
{
    TF_Impressao_Cheque_Pellaston& cheques = *F_Impressao_Cheque_Pellaston;
    if (!PrintDialog1.Execute())
        return;
    std::vector<Variant> movimentos;
    cheques.DBGrid1.ForEachSelected(
        [&] { movimentos.push_back(cheques.TB_Work_Cheque["SEQUENCIAL_MOVIMENTO_BANCARIO"].Value()); });
    if (!Visualizando() && !PrintDialog1.Execute())
        return;
    // Declared before the receipt, so it is destroyed after it and outlasts the receipt's query.
    const ClausulaIn escolhidos{ChaveMovimentos, movimentos};
    // One account serves the whole selection, since the screen lists the cheques of a single
    // account at a time.
    TF_Recibo_Cheque recibo{EmpresaAtual(), cheques.TB_Work_Cheque["SEQUENCIAL_CONTA_CORRENTE"].Value()};
    if (movimentos.empty())
        return;
    // A receipt names the titles that a cheque pays for the company: with none that count, no sheet is printed.
    recibo.Q_Recibo.Open();
    if (recibo.Q_Recibo.IsEmpty()) {
        Inform("Nenhum dos cheques selecionados tem recibo a imprimir.");
        return;
    }
    // The preview comes through this same method, so the check for an empty result covers it too.
    if (Visualizando())
        recibo.Preview();
    else
        recibo.Print(PrintDialog1);
}
