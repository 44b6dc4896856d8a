/*
 * Shows the stock balance of products in a grid and prints the same rows as a report. On showing,
 * the form reads the company's FILTRO_DIGITACAO_PEDIDO parameter and opens either the query by
 * sales region or the one by sales team. The parameter's value is kept, and the print button later
 * uses it to find the query that was opened. Company, date, region and team come from the order
 * list, so F_DigitacaoPedido must exist before this form is shown.
 */
#include "sales/orders/stock/U_DigitacaoPedidoConsultaSaldo.h"

#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/stock/U_DigitacaoPedidoConsultaSaldo.sql.h"

#include "frame/Relatorios.h"
#include "platform/ui/Layout.h"

using sql = U_DigitacaoPedidoConsultaSaldo_sql;

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo() : TF_Single_Form5("Consulta Saldo Estoque")
{
    AddButtons({SpeedButton1});
    SetSize(110, 22);
    SetBody(Column{DBGrid1});
    DBGrid1.SetColumns({
        {"DESCRICAO_PRODUTO", "Descrição Produto", Col::CenteredTitle, Col::Width{60}},
        {"ESTOQUE", "Alocado ", ",0.000", Col::CenteredTitle},
        {"VENDIDOS", "Vendidos", ",0.000", Col::CenteredTitle},
        {"DISPONIVEL", "Saldo p/ Venda", ",0.000", Col::CenteredTitle, Rgb(190, 222, 222)},
    });
    Q_ConsultaEstoqueR.SetSQL(sql::Q_ConsultaEstoqueR);
    Q_ConsultaEstoqueE.SetSQL(sql::Q_ConsultaEstoqueE);
    SpeedButton1.OnClick = {this, &TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click};
}

void TF_DigitacaoPedidoConsultaSaldo::FormShow()
{
    TF_Single_Form5::FormShow();
    const TF_DigitacaoPedido& lista = *F_DigitacaoPedido;
    const Variant empresa = lista.Q_Empresa["CODIGO_EMPRESA"].Value();
    vFiltro_digitacao_pedido =
        BuscaCampo("TALVO_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", empresa).AsString();
    // "R" selects by region and "E" by team; with another value neither query is opened here and
    // SpeedButton1Click returns at once.
    if (vFiltro_digitacao_pedido == "R") {
        DBGrid1.SetDataSet(&Q_ConsultaEstoqueR);
        Q_ConsultaEstoqueR.Reopen(
            {{"CODIGO_EMPRESA", empresa}, {"DATA", lista.Data.Date()}, {"REGIAO_VENDA", StrToInt(lista.RegVenda())}});
    } else if (vFiltro_digitacao_pedido == "E") {
        DBGrid1.SetDataSet(&Q_ConsultaEstoqueE);
        Q_ConsultaEstoqueE.Reopen({{"CODIGO_EMPRESA", empresa},
                                   {"DATA", lista.Data.Date()},
                                   {"CODIGO_EQUIPE_VENDA", Trim(lista.EqpVenda())}});
    }
}

void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click()
{
    const bool regiao = vFiltro_digitacao_pedido == "R";
    if (!regiao && vFiltro_digitacao_pedido != "E")
        return;
    // The report reads the query that FormShow opened, so it prints under the same filters as the
    // grid.
    TQuery& saldo = regiao ? Q_ConsultaEstoqueR : Q_ConsultaEstoqueE;
    TF_Relatorio_Default report{"Saldo Estoque"};
    report.SetDataSet(saldo);
    report.Cabecalho.Height = 30;
    report.Cabecalho.Text({0, 18}, regiao ? "Região de Venda: {REGIAO_VENDA}" : "Equipe de Venda: {EQUIPE_VENDA}");
    report.Cabecalho.Text({120, 18}, "Data: {DATA:dd/mm/yyyy}");
    const double colunas[] = {0, 110, 135, 160};
    const char* titulos[] = {"Produto", "Alocado", "Vendido", "Saldo para Venda"};
    const char* campos[] = {"DESCRICAO_PRODUTO", "ESTOQUE", "VENDIDOS", "DISPONIVEL"};
    ReportBand& detalhe = report.Detail(5);
    // Alternate rows are grey, the first one too.
    auto cinza = std::make_shared<bool>(false);
    ReportItem& fundo = detalhe.Frame({0, 0, report.Width(), 5}, PrintPen{.Width = 0, .Color = Ink::None});
    // The flag sits behind a shared pointer because a lambda that is not mutable cannot change a
    // bool captured by value.
    detalhe.OnBeforePrint = [cinza, &fundo] {
        *cinza = !*cinza;
        fundo.Background = *cinza ? static_cast<Ink>(0xDBDBDB) : Ink::None;
    };
    for (int i = 0; i < 4; ++i) {
        // A column ends 1 unit before the next begins: the first is 110 - 0 - 1 = 109 wide, the
        // second 135 - 110 - 1 = 24. The last has no successor and runs to the report's width.
        const double largura = (i == 3 ? report.Width() : colunas[i + 1]) - colunas[i] - 1;
        auto& titulo = report.Cabecalho.Label({colunas[i], 24, largura, 0}, titulos[i]).Bold();
        // Only column 0 is text; the others are quantities, with three decimals and right
        // alignment.
        auto& campo = detalhe.Field({colunas[i], 0.5, largura, 0}, campos[i], i ? ",0.000" : "");
        if (i) {
            titulo.Right();
            campo.Right();
        }
    }
    report.Rodape.Text({70, 2}, "Usuário: {USUARIO}");
    report.SetEmissao("Emissão: {now():dd/mm/yyyy}     Pag.: {page}");
    report.Preview();
}
