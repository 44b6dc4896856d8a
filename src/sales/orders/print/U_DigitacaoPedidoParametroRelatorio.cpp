/*
 * Prints the orders of Q_Pedidos, either as a banded report or line by line in an 80-column
 * dot-matrix layout. Two radio groups choose layout and paging, unless the order list asks for
 * print model "B", which fixes both. B_ImprimeClick reopens Q_Pedidos and hands over to
 * ImprimeRelatorio or ImprimeMatricial. Both paths reopen Q_ItemPedido with the key of the order
 * on which Q_Pedidos stands, so code that moves that cursor decides whose lines are printed. They
 * also share vQtdePedidos, which counts orders to place two on a page.
 */
#include "sales/orders/print/U_DigitacaoPedidoParametroRelatorio.h"

#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/print/U_DigitacaoPedidoParametroRelatorio.sql.h"

#include "frame/Relatorios.h"
#include "platform/ui/Layout.h"

using sql = U_DigitacaoPedidoParametroRelatorio_sql;

namespace {

// The part after the semicolon formats negative numbers: -1.5 comes out in parentheses, with three
// decimals and no minus sign.
constexpr char Quantidade[] = "#,0.000;(#,0.000)";
constexpr char Valor[] = "#,0.00;(#,0.00)";
constexpr char Divergencia[] = "* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)";

/// A column of the lines of a banded layout: width in millimetres, and whether its summary sums it.
struct ColunaItem {
    const char* titulo;
    const char* campo;
    double largura;
    // Null marks a text column. Any other value marks a number, whose title and cells are
    // right-aligned.
    const char* formato = nullptr;
    // A summed column needs formato too, because the summary formats its total with it.
    bool soma = false;
};

// The widths add up to 194 mm, and a new column has to fit beside them in the report's width.
// "{unitario}" is not a number format: ImprimeRelatorio recognises it and picks the decimals line
// by line.
const std::vector<ColunaItem> ColunasVenda{
    {"Produto", "CODIGO_PRODUTO", 18},
    {"Descrição", "NOME", 70},
    {"Quantidade", "QUANTIDADE", 22, Quantidade, true},
    {"Peso", "PESO_LIQUIDO", 22, Quantidade, true},
    {"Un.", "TIPO_UNIDADE", 10},
    {"Val.Unitário", "VALOR_UNITARIO", 20, "{unitario}"},
    {"Valor Total", "VALOR_TOTAL", 24, Valor, true},
    {"Div", "PROBLEMA_CADASTRAL", 8},
};

const std::vector<ColunaItem> ColunasDistribuicao{
    {"Produto", "CODIGO_PRODUTO", 20},
    {"Descrição", "NOME", 100},
    {"Qtde. Solicitada", "QUANTIDADE", 30, Quantidade, true},
    {"Unid.", "TIPO_UNIDADE", 15},
};

// These widths add up to 185 mm. ImprimeRelatorio puts an 8 mm item number in front, which makes
// 193. The quantity has no total here, unlike in the two other layouts.
const std::vector<ColunaItem> ColunasModeloB{
    {"Produto", "COD_NOME_PRODUTO", 48},
    {"Quantidade", "QUANTIDADE", 16, "#,0.00;(#,0.00)"},
    {"", "TIPO_UNIDADE", 8},
    {"Valor Un.", "VALOR_UNITARIO", 14, Valor},
    {"Total Produto", "VALOR_TOTAL", 17, Valor, true},
    {"ICMS (%)", "ALIQ_ICMS", 10, Valor},
    {"IPI (%)", "ALIQ_IPI", 10, Valor},
    {"Valor IPI", "VALOR_IPI", 13, Valor, true},
    {"Total Item", "TOTAL_ITEM", 17, Valor, true},
    {"Peso Bruto", "PESO_BRUTO", 13, Quantidade, true},
    {"Peso Líquido", "PESO_LIQUIDO", 14, Quantidade, true},
    {"Div", "PROBLEMA_CADASTRAL", 5},
};

} // namespace

TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio() : TF_Print_Form5("Impressão de Pedidos")
{
    SetBody(Column{Form{{"Empresa", Label2}}, Row{RadioGroup1, RadioGroup2}, CheckBox2});
    Q_Pedidos.SetSQL(sql::Q_Pedidos);
    Q_ItemPedido.SetSQL(sql::Q_ItemPedido);
    // The button positions match the first three values of Layout, so index 0 is Venda, 1
    // Matricial and 2 Distribuicao. ModeloB has no button. Reordering the captions or the enum
    // alone would print the wrong layout.
    RadioGroup1.SetItemIndex(0);
    RadioGroup2.SetItemIndex(0);
    RadioGroup1.OnClick = [this] {
        CheckBox2.SetEnabled(RadioGroup1.ItemIndex() == Distribuicao);
        // The dot-matrix layout has no continuous paging, so choosing it moves the format to two
        // per page, which is index 2.
        if (RadioGroup1.ItemIndex() == Matricial)
            RadioGroup2.SetItemIndex(2);
    };
    RadioGroup2.OnClick = [this] {
        // Refuses continuous paging for the dot-matrix layout. Index 2 does not meet this
        // condition, so setting it cannot bring the message up again.
        if (RadioGroup1.ItemIndex() == Matricial && RadioGroup2.ItemIndex() == 0) {
            Inform("Opção não permitida para \"Venda (Matricial)\"");
            RadioGroup2.SetItemIndex(2);
        }
    };
    RDprint1.TitulodoRelatorio = "Impressão de Pedidos";
    RDprint1.OpcoesPreview.CaptionPreview = "Impressão de Pedidos";
}

// Read from the current row of the order list's main table at each call, so the order list has to
// be open while this dialog is in use.
QString TF_DigitacaoPedidoParametroRelatorio::ModeloImpressao() const
{
    return F_DigitacaoPedido->MainTable["MODELO_IMPRESSAO_PEDIDO"].AsString();
}

void TF_DigitacaoPedidoParametroRelatorio::SelecionaPedidosMarcados()
{
    // Puts the condition in place of the marker in the statement that the constructor loaded. It
    // has to happen before B_ImprimeClick opens the query.
    SubstituiTextoSQL(Q_Pedidos, "/*FILTRO*/", sql::PedidosMarcados);
}

void TF_DigitacaoPedidoParametroRelatorio::FormShow()
{
    TF_Print_Form5::FormShow();
    // Model "B" has its own layout, one order to a page. Index 1 gives that paging in
    // ImprimeRelatorio, and both groups are locked so that the choice stands.
    if (ModeloImpressao() == "B") {
        RadioGroup1.SetItemIndex(Venda);
        RadioGroup2.SetItemIndex(1);
        RadioGroup1.SetEnabled(false);
        RadioGroup2.SetEnabled(false);
    }
    Label2.SetCaption(F_DigitacaoPedido->Q_Empresa["RAZAO_SOCIAL"].AsString());
    CheckBox2.SetEnabled(false);
}

void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick()
{
    // Closed first, so that the Open below runs the query again and a second print from the same
    // dialog reads the orders afresh.
    Q_Pedidos.Close();
    // Once applied, the "not printed" filter stays for the later prints of this dialog.
    if (ModeloImpressao() != "B" && RadioGroup1.ItemIndex() == Distribuicao && CheckBox2.Checked() &&
        !filtroNaoImpressos) {
        Q_Pedidos.SetFilter(" IMPRESSO = 0 ");
        Q_Pedidos.SetFiltered(true);
        filtroNaoImpressos = true;
    }
    Q_Pedidos.Open();
    // The print model goes before the radio buttons: with "B", RadioGroup1 stands on Venda but
    // ModeloB is printed.
    if (ModeloImpressao() == "B")
        ImprimeRelatorio(ModeloB);
    else if (RadioGroup1.ItemIndex() == Matricial)
        ImprimeMatricial();
    else
        ImprimeRelatorio(RadioGroup1.ItemIndex() == Distribuicao ? Distribuicao : Venda);
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimeRelatorio(Layout layout)
{
    // Matricial does not come here, as B_ImprimeClick sends it to ImprimeMatricial. Any layout
    // other than Venda and Distribuicao would take the columns of model B.
    const auto& colunas = layout == Venda          ? ColunasVenda
                          : layout == Distribuicao ? ColunasDistribuicao
                                                   : ColunasModeloB;
    TF_Relatorio_Default report{"Pedidos de Venda"};
    report.SetDataSet(Q_Pedidos);
    report.SetMargins({6.35, 6.35, 6.35, 6.35});
    const double largura = report.Width();

    ReportGroup& pedido = report.Group("NUMERO_PEDIDO");
    // Only "Um por Página" breaks before each order from the start. For two per page, the handler
    // set further down switches this flag while the report runs.
    pedido.NewPage = RadioGroup2.ItemIndex() == 1;
    vQtdePedidos = 1;
    // Model B stands its four heads one under the other, which takes the lines below them further down.
    const double abaixo = layout == ModeloB ? 8 : 0;
    // The height has to hold the lowest line of the head. For Venda that line starts at 31 of 36
    // mm; for model B both move down by 8, to 39 of 44.
    ReportBand& cabecalho = pedido.Header(layout == Distribuicao ? 23 : 36 + abaixo);
    cabecalho.Line(0, 0.5, largura, 0.5);
    if (layout == Distribuicao) {
        cabecalho.Text({0, 2}, "Número Pedido: {NUMERO_PEDIDO}").Bold();
        cabecalho.Text({0, 7}, "Cliente: {NOME_CLIENTE}");
        cabecalho.Text({0, 12}, "Cidade: {CLIENTE_CIDADE}    UF: {CLIENTE_UF}    CEP: {CLIENTE_CEP}");
        cabecalho.Text({0, 17}, "Data Emissão: {DATA_EMISSAO}    Data Entrega: {DATA_ENTREGA}    Data Embarque: "
                                "{DATA_FATURAMENTO}");
    } else {
        const bool b = layout == ModeloB;
        if (b) {
            cabecalho.Text({0, 2}, "Número Pedido: {NUMERO_PEDIDO}").Bold();
            cabecalho.Text({0, 6}, "Romaneio: {SEQUENCIAL_ROMANEIO}").Bold();
            cabecalho.Text({0, 10}, "Ordem Entrega: {ORDEM_CARREGAMENTO}").Bold();
            cabecalho.Text({0, 14}, "Situação: {SITUACAO_PED}").Bold();
        } else {
            cabecalho
                .Text({0, 2}, "Número Pedido: {NUMERO_PEDIDO}    Romaneio: {SEQUENCIAL_ROMANEIO}    Ordem de "
                              "Entrega: {ORDEM_CARREGAMENTO}    Situação: {SITUACAO_PED}")
                .Bold();
        }
        cabecalho.Text({0, 11 + abaixo},
                       "Empresa: {RAZAO_SOCIAL_EMPRESA}    CNPJ: {CNPJ_EMPRESA:99.999.999/9999-99;0;_}");
        cabecalho.Text({0, 15 + abaixo}, "Agente: {RAZAO_SOCIAL_REPRESENTANTE}");
        cabecalho.Text({0, 19 + abaixo}, b ? "Emissão: {DATA_EMISSAO}    Data Entrega: {DATA_ENTREGA}"
                                           : "Data Emissão: {DATA_EMISSAO}    Data Entrega: {DATA_ENTREGA}");
        // A customer may be a person: the CNPJ mask would scramble a CPF, so each number takes its own mask.
        cabecalho.Label({0, 23 + abaixo, largura, 0}, [this] {
            return "Cliente: " + Q_Pedidos["NOME_CLIENTE"].AsString() +
                   "    CNPJ: " + FormataCpfCnpj(Q_Pedidos["CGC_CLIENTE"].AsString());
        });
        cabecalho.Text({0, 27 + abaixo},
                       "Endereço: {ENDERECO_CLIENTE}    Cidade: {CLIENTE_CIDADE}    UF: {CLIENTE_UF}    "
                       "CEP: {CLIENTE_CEP}");
        cabecalho.Text({0, 31 + abaixo},
                       QString("Categoria: {DESCRICAO_CATEGORIA}    ") + (b ? "Tabela de Preço: " : "Tabela Preço: ") +
                           "{DESCRICAO_TABELA_PRECO}    Condição Pgto: {DESCRICAO_CONDICAO_PAGAMENTO}    "
                           "Espécie Pgto: {DESCRICAO_ESPECIE_COBRANCA}");
    }

    ReportSection& itens = report.SubReport(Q_ItemPedido);
    // Shared by the two functions below: OnStart sets it back to zero for each order, and the item
    // cell counts it up. Holding it by shared pointer keeps it alive for as long as either
    // function exists.
    auto contador = std::make_shared<int>(0);
    itens.OnStart = [this, contador] {
        *contador = 0;
        // Loads the lines of the order being printed. Without this the section would show the
        // lines of whichever order was loaded last.
        Q_ItemPedido.Reopen({{"SEQUENCIAL_PEDIDO", Q_Pedidos["SEQUENCIAL_PEDIDO"].AsFloat()}});
    };
    ReportBand& titulos = itens.ColumnHeader(5);
    ReportBand& linha = itens.Detail(4.5);
    ReportBand& total = itens.Summary(6);
    total.Label({0, 1}, "TOTAL").Bold();
    double x = layout == ModeloB ? 8 : 0;
    if (layout == ModeloB) {
        titulos.Label({0, 0, 8, 0}, "Item").Bold();
        // Reading the cell advances the count, so it must be evaluated once per line. The first
        // line shows 01, the twelfth 12 and the hundredth 100, since padding does not cut longer
        // numbers.
        linha.Label({0, 0, 8, 0}, [contador] { return QString::number(++*contador).rightJustified(2, '0'); });
    }
    bool aposNumero = false;
    for (const ColunaItem& coluna : colunas) {
        const bool numero = coluna.formato != nullptr;
        // A text right after a right-aligned number starts a little apart, so that the two do not read as one.
        const double recuo = !numero && aposNumero ? 2 : 0;
        aposNumero = numero;
        // The gap is taken out of the column's own width, so later columns stay put. In Venda,
        // "Un." would start at 132 with 10 mm; after a number it starts at 134 with 8, and the
        // next column still begins at 142.
        x += recuo;
        const double espaco = coluna.largura - recuo;
        auto& titulo = titulos.Label({x, 0, espaco - 1, 0}, coluna.titulo).Bold();
        // The mark counts as a format, so the column is right-aligned like other numbers, but it
        // must not reach Field, which would take it for a real format.
        if (coluna.formato && QString(coluna.formato) == "{unitario}") {
            // An order with a unit value of more than two decimals shows all of them, to four.
            linha
                .Label({x, 0, espaco - 1, 0},
                       [this] {
                           const bool curto = Q_ItemPedido["QTDE_DECIMAL"].AsInteger() < 3;
                           return FormatFloat(curto ? "#,0.00" : "#,0.0000", Q_ItemPedido["VALOR_UNITARIO"].AsFloat());
                       })
                .Right();
        } else {
            auto& campo = linha.Field({x, 0, espaco - 1, 0}, coluna.campo, numero ? coluna.formato : "");
            if (numero)
                campo.Right();
        }
        if (numero)
            titulo.Right();
        // Uses the x and width of the column, so that each total stands right under its figures.
        if (coluna.soma)
            total.Sum({x, 1, espaco - 1, 0}, coluna.campo, coluna.formato).Right().Bold();
        x += espaco;
    }

    ReportBand& rodape = pedido.Footer(layout == Distribuicao ? 16 : 22);
    rodape.Label({0, 1}, layout == Distribuicao ? "Observações:" : "Observações").Bold();
    rodape.Field({0, 5, largura, 10}, "OBSERVACOES_CONCATENADAS").Wrap();
    if (layout != Distribuicao) {
        // The warning stands under the orders of this print once any of their lines lacks its tax set-up.
        bool divergente = false;
        // Reads the lines of all orders before the report runs, at the cost of one item query per
        // order. The result is a single answer for the whole print, so one faulty line puts the
        // warning in the footer of every order.
        for (TDataSet& ordem : Q_Pedidos) {
            Q_ItemPedido.Reopen({{"SEQUENCIAL_PEDIDO", ordem["SEQUENCIAL_PEDIDO"].AsFloat()}});
            for (TDataSet& item : Q_ItemPedido)
                divergente = divergente || item["PROBLEMA_CADASTRAL"].AsString() == "*";
        }
        // The loop has run Q_Pedidos to its end, so it goes back to the first order before the
        // report reads it. Q_ItemPedido needs no such step, because OnStart reopens it.
        Q_Pedidos.First();
        if (divergente)
            rodape.Label({0, 16, largura, 0}, Divergencia).Bold().Color(Ink::Red);
    }
    if (layout == ModeloB)
        report.Rodape.Text({70, 2}, "Usuário: {USUARIO_DIGITACAO}");

    if (RadioGroup2.ItemIndex() == 2) {
        // Counts the heads printed and sets the break for the next order. After the first head the
        // count is 2 and order 2 stays on the page. After the second it is 3, so order 3 breaks
        // and the count returns to 1. After the third it is 2 again, the flag goes off and order 4
        // joins order 3.
        pedido.Headers.front().OnAfterPrint = [this, &pedido] {
            ++vQtdePedidos;
            pedido.NewPage = vQtdePedidos >= 3;
            if (vQtdePedidos >= 3)
                vQtdePedidos = 1;
        };
    }
    // The mark depends on what Emite returns, so a report that was not emitted leaves the orders
    // as they were.
    if (Emite(report))
        MarcaImpressos();
}

void TF_DigitacaoPedidoParametroRelatorio::MarcaImpressos()
{
    ExecSQL(sql::MarcaImpressos);
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimeMatricial()
{
    RDprint1.TamanhoQteLinhas = RadioGroup2.ItemIndex() == 1 ? 33 : 66;
    RDprint1.OpcoesPreview.Preview = Visualizando();
    RDprint1.Abrir();
    qint16 inicio = 1;
    vQtdePedidos = 1;
    for (Q_Pedidos.First(); !Q_Pedidos.Eof(); Q_Pedidos.Next()) {
        ImprimePedidoMatricial(inicio);
        if (RadioGroup2.ItemIndex() == 1) {
            RDprint1.Novapagina();
            inicio = 1;
        } else if (vQtdePedidos < 2) {
            inicio = 35;
        } else {
            RDprint1.Novapagina();
            vQtdePedidos = 0;
            inicio = 1;
        }
        ++vQtdePedidos;
    }
    RDprint1.Fechar();
}

// Every position is counted from a, the first line of the order's half page: the head takes a+1 to
// a+9 and the items start at a+10. A line added to the head has to move the items and shorten
// their room.
void TF_DigitacaoPedidoParametroRelatorio::ImprimePedidoMatricial(qint16 a)
{
    const QString regua(80, '-');
    const auto& p = Q_Pedidos;
    RDprint1.Imp(a + 1, 2, "PEDIDO " + p["NUMERO_PEDIDO"].AsString());
    RDprint1.ImpD(a + 1, 80, "DATA " + FormatDateTime("dd/mm/yyyy", p["DATA_EMISSAO"].AsDateTime()));
    RDprint1.Imp(a + 2, 1, regua);
    RDprint1.Imp(a + 3, 2,
                 ("CLIENTE    " + p["CODIGO_CLIENTE"].AsString() + " - " + p["NOME_CLIENTE"].AsString()).left(49));
    RDprint1.Imp(a + 3, 50, ("VENDEDOR " + p["NOME_FANTASIA_REPRESENTANTE"].AsString()).left(40));
    RDprint1.Imp(a + 4, 2, "ENDERECO   " + p["CLIENTE_ENDERECO_NUMERO"].AsString());
    RDprint1.Imp(a + 4, 50, "BAIRRO   " + p["CLIENTE_BAIRRO"].AsString());
    RDprint1.Imp(a + 5, 2, "CIDADE     " + p["CLIENTE_CIDADE"].AsString() + "-" + p["CLIENTE_UF"].AsString());
    RDprint1.Imp(a + 5, 50, "FONE     " + p["FONE_CLIENTE"].AsString());
    RDprint1.Imp(a + 6, 2,
                 "COND PAGTO " + p["DESCRICAO_CONDICAO_PAGAMENTO"].AsString() + " - " +
                     p["ESPECIE_COBRANCA"].AsString());
    RDprint1.Imp(a + 7, 1, regua);
    RDprint1.Imp(a + 8, 2, "PRODUTO");
    RDprint1.Imp(a + 8, 10, "DESCRIÇÃO");
    RDprint1.Imp(a + 8, 52, "UNID.");
    RDprint1.Imp(a + 8, 60, "QTDE");
    RDprint1.ImpD(a + 8, 80, "UNITÁRIO");
    RDprint1.Imp(a + 9, 1, regua);

    // The lines belong to the order on which Q_Pedidos stands, so the caller's loop must not have
    // moved on yet.
    Q_ItemPedido.Reopen({{"SEQUENCIAL_PEDIDO", p["SEQUENCIAL_PEDIDO"].AsFloat()}});
    int linha = a + 10;
    for (TDataSet& item : Q_ItemPedido) {
        // A page of an order holds its lines up to line a+28; the footer then follows the last of them, on a+28 when
        // the order ends above it, below it otherwise, so that no line of the order shares a line with the footer.
        if (linha > a + 28) {
            RDprint1.ImpD(linha, 80, "**Continua**");
            RDprint1.Novapagina();
            linha = a + 11;
        }
        // The # adds one more decimal only when the value has it. Below three decimals 1.5 prints
        // with two and 1.125 with three; from three upwards 1.5 prints with four.
        const QString unitario = item["QTDE_DECIMAL"].AsInteger() < 3 ? ",0.00#" : ",0.0000#";
        RDprint1.Imp(linha, 2, item["CODIGO_PRODUTO"].AsString());
        // Forty characters from column 10 end at column 49, which keeps a long name clear of the
        // unit at column 52.
        RDprint1.Imp(linha, 10, item["NOME"].AsString().left(40));
        RDprint1.Imp(linha, 52, item["TIPO_UNIDADE_MEDIDA_PRODUTO"].AsString());
        RDprint1.Imp(linha, 60, FormatFloat(",0.00#", item["QUANTIDADE"].AsFloat()));
        RDprint1.ImpD(linha, 80, FormatFloat(unitario, item["VALOR_UNITARIO"].AsFloat()));
        ++linha;
    }
    RDprint1.Imp(std::max(linha, a + 28), 3, "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
    RDprint1.Imp(std::max(linha, a + 28) + 1, 3, "NAO ACEITAREMOS RECLAMACOES POSTERIORES");
}
