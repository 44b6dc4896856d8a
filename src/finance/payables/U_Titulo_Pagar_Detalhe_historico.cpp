// The payment history of a payable title: its movements, what was paid without a modality row, and its print.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/Relatorios.h"

namespace {

constexpr char Mascara[] = "##,###,##0.00";
// Millimetres in an inch. The summary's line positions are given in inches while the rest of the
// report is laid out in millimetres.
constexpr double Polegada = 25.4;

// One printed column: heading, field of Q_Baixa and width in millimetres. With mascara set, the
// heading and the value are aligned right and the value takes the amount format.
struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;
    bool mascara = false;
};
// The widths add up to 178, and the 12 gaps of 1 between the columns bring the row to 190. A new
// or wider column has to fit within the report's Width().
const Coluna Colunas[] = {
    {"Conc.", "CONCILIADO", 8},           {"Data", "DATA", 17},
    {"Tipo", "CODIGO_TIPO_BAIXA", 8},     {"Moeda", "CIFRA", 10},
    {"Bruto", "VALOR_BRUTO", 18, true},   {"Acréscimos", "ACRESCIMOS", 17, true},
    {"Descontos", "DESCONTOS", 16, true}, {"Líquido", "VALOR_LIQUIDO", 18, true},
    {"Banco", "CODIGO_BANCO", 9},         {"Agência", "CODIGO_AGENCIA", 11},
    {"Conta", "NUMERO_CONTA", 14},        {"Documento", "DOCUMENTO", 18},
    {"Usuário", "USUARIO", 14},
};

/// The print of the history: the title over the movements, and its settled amounts under them.
class THistoricoPagamento : public TF_Relatorio_Default {
public:
    // Builds all the bands from queries the editor has already opened. It reads them without
    // copying, so they must stay open while the report is in use.
    THistoricoPagamento(TF_Titulo_Pagar_Detalhe& editor, TQuery& titulo) : TF_Relatorio_Default("Histórico Pagamento")
    {
        SetMargins({6.35, 6.35, 6.35, 6.35});
        SetEmissao("Emissão : {now():dd/mm/yyyy hh:nn}     Página: {page} de {pages}");
        SetDataSet(editor.Q_Baixa);
        // The names given here are the prefixes in the placeholders, as in {Titulo.VALOR}. One
        // without a prefix, such as {VALOR_ABERTO}, is a field of the main dataset, Q_Baixa.
        AddSource("Titulo", titulo);
        AddSource("Resumo", editor.Q_Resumo);
        const double w = Width();

        ReportBand& cabecalho = ColumnHeader(24);
        cabecalho.Text({0, 0, w / 2, 0}, "Empresa: {Titulo.RAZAO_SOCIAL_EMPRESA}");
        cabecalho.Text({w / 2, 0, w / 2, 0}, "N° Título: {Titulo.NUMERO_TITULO}");
        cabecalho.Text({0, 5, w / 2, 0}, "Fornecedor: {Titulo.RAZAO_SOCIAL_FORNECEDOR}");
        cabecalho.Text({w / 2, 5, 45, 0}, "Vencimento: {Titulo.DATA_VENCIMENTO}");
        cabecalho.Text({w / 2 + 46, 5, w / 2 - 46, 0}, "Valor: {Titulo.VALOR:##,###,##0.00}");
        double x = 0;
        for (const Coluna& coluna : Colunas) {
            ReportItem& titulo = cabecalho.Label({x, 15, coluna.largura, 0}, coluna.titulo).Bold();
            if (coluna.mascara)
                titulo.Right();
            x += coluna.largura + 1;
        }
        cabecalho.Line(0, 20, w, 20);

        ReportBand& detalhe = Detail(5);
        // Starts again at 0 and steps as the header loop does, which keeps values under their
        // headings: the columns begin at 0, 9, 27 and so on.
        x = 0;
        for (const Coluna& coluna : Colunas) {
            ReportItem& campo =
                detalhe.Field({x, 0, coluna.largura, 0}, coluna.campo, coluna.mascara ? Mascara : QString());
            if (coluna.mascara)
                campo.Right();
            campo.Squeeze();
            x += coluna.largura + 1;
        }

        // The summary shows the foreign settled line as the screen does; without it "Em Aberto" takes its place and
        // the one settled line bears the screen's caption, with its currency.
        const bool estrangeira = editor.LbEstrangeira1.Visible();
        ReportBand& resumo = Summary(30);
        // Turns inches into millimetres and moves up 6: 0.3646 gives about 9.3, so the line stands
        // at 3.3. The steps of 0.1667 inch put the lines some 4.2 apart.
        const auto linha = [&](double polegadas, const QString& rotulo, const QString& valor) {
            resumo.Label({w - 90, polegadas * Polegada - 6, 40, 0}, rotulo);
            resumo.Text({w - 48, polegadas * Polegada - 6, 48, 0}, valor).Right();
        };
        linha(0.3646, "Original", "{Titulo.VALOR:##,###,##0.00}");
        linha(0.5313, "Atualizado", "{Titulo.VALOR_LIQUIDO:##,###,##0.00}");
        linha(0.6979, estrangeira ? QString("Liquidado") : editor.LbNacional.Caption(),
              "{Resumo.VALOR_LIQUIDADO_N:##,###,##0.00}");
        if (estrangeira)
            linha(0.8646, "Liquidado", "{Resumo.VALOR_LIQUIDADO1_E:##,###,##0.00}");
        // Takes the fourth place, or the fifth when the foreign line fills the fourth.
        linha(estrangeira ? 1.0313 : 0.8646, "Em Aberto", "{VALOR_ABERTO:##,###,##0.00}");
    }
};
} // namespace

void TF_Titulo_Pagar_Detalhe::LigaHistorico()
{
    // The formats are set after every opening because Q_Baixa is closed and given its SQL anew by
    // two methods below.
    Q_Baixa.AfterOpen = [this] {
        for (const char* campo : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO",
                                  "VALOR_ABERTO", "VALOR_COTACAO"})
            Q_Baixa[campo].DisplayFormat = Mascara;
        Q_Baixa["VALOR_LIQUIDADO"].DisplayFormat = Mascara;
    };
    // A reversal is the red one of its pair.
    grdBaixa.OnDrawCell = [](GridCell& cell) {
        cell.color = cell["ESTORNO"].AsInteger() == 1 ? Color::Red : Color::Black;
    };
    Q_HistoricoCancelamento.AfterOpen = [this] { Q_HistoricoCancelamento["VALOR"].DisplayFormat = Mascara; };
    b_imprimir.OnClick = {this, &TF_Titulo_Pagar_Detalhe::b_imprimirClick};
    grdBaixa.SetPopupMenu(&PopupHistorico);
    PopupHistorico.Add({&MenuItem6});
}

void TF_Titulo_Pagar_Detalhe::AbreHistoricoPagamento()
{
    Q_Baixa.Close();
    // Sets the unfiltered text again, since TotalPagoSemModalidade may have left its filter in the
    // same query.
    Q_Baixa.SetSQL(sql_baixa);
    Q_Baixa.SetParams({{"SEQUENCIAL_TITULO_PAGAR", MainTable["SEQUENCIAL_TITULO_PAGAR"].Value()},
                       {"HOJE", DataHoraServidor().DateOnly()}});
    Q_Baixa.Open();
    b_imprimir.SetEnabled(!Q_Baixa.IsEmpty());
    // Without payments "Em Aberto" is what the title now comes to.
    if (Q_Baixa.IsEmpty())
        DBText11.Bind("VALOR_ATUALIZADO");
    else
        DBText11.Bind({Q_Baixa, "VALOR_ABERTO"});
}

// Reads the approval and cancellation histories of the current title. Q_Parametros has to be open
// before the last line, which takes the number of approvals from it.
void TF_Titulo_Pagar_Detalhe::AbreHistoricosAprovacao()
{
    const Variant chave = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
    Q_HistoricoCancelamentoPagFor.Reopen({{"CHAVE", chave}});
    TabSheet7.SetTabVisible(!Q_HistoricoCancelamentoPagFor.IsEmpty());
    Q_Parametros.Reopen({{"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}});
    Q_HistoricoAprovacao.Reopen({{"CHAVE", chave}});
    Q_HistoricoCancelamento.Reopen({{"CHAVE", chave}});
    // One approval needs no history of them.
    tbsHistoricoAprovacao.SetTabVisible(Q_Parametros["QTDE_APROVACAO_FINANCEIRA"].AsInteger() > 1);
}

// Adds the gross value of the payments that have no modality row. It borrows Q_Baixa, the query
// behind the payment history, and leaves it on the filtered rows; AbreHistoricoPagamento brings
// the full list back.
double TF_Titulo_Pagar_Detalhe::TotalPagoSemModalidade()
{
    Q_Baixa.Close();
    Q_Baixa.SetSQL(sql_baixa);
    // The filter replaces the FILTRO marker in sql_baixa, so that text has to keep the marker and
    // the name pagamento_titulo.
    SubstituiTextoSQL(Q_Baixa, "/*FILTRO*/", "AND pagamento_titulo.id_titulo_pagar_modalidade is null");
    Q_Baixa.SetParams({{"SEQUENCIAL_TITULO_PAGAR", MainTable["SEQUENCIAL_TITULO_PAGAR"].Value()},
                       {"HOJE", DataHoraServidor().DateOnly()}});
    Q_Baixa.Open();
    if (Q_Baixa.IsEmpty())
        return 0;
    double total = 0;
    grdBaixa.ForEachRow([&] {
        const double bruto = Q_Baixa["VALOR_BRUTO"].AsFloat();
        // A reversal takes its amount off again: payments of 100 and 50 with a reversal of 50
        // total 100.
        total += Q_Baixa["ESTORNO"].AsInteger() != 0 ? -bruto : bruto;
    });
    return total;
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick()
{
    if (Q_Baixa.IsEmpty()) {
        Inform("Não há Dados para Imprimir! ");
        return;
    }
    // The report lives only until this method returns, so Preview must have finished with it by
    // then.
    THistoricoPagamento relatorio(*this, MainTable);
    relatorio.Preview();
}
