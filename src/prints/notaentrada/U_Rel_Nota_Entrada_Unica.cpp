/*
 * Asks for a destination company and prints the current invoice's summary for it. Leaving the
 * company field looks the code up and records in EmpresaDestinoOK whether it exists, and printing
 * is refused without that. The report is then built over the list's own dataset: the heading's
 * values are functions that read the current row, while the materials come from a second query
 * opened just before printing.
 */
#include "prints/notaentrada/U_Rel_Nota_Entrada_Unica.h"

#include "platform/core/Format.h"
#include "platform/ui/Layout.h"
#include "prints/notaentrada/U_Rel_Nota_Entrada_Unica.sql.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include <algorithm>

using sql = U_Rel_Nota_Entrada_Unica_sql;

namespace {

// Groups thousands and keeps two decimals: 3180 prints as 3.180,00 with the separators the tests
// expect.
constexpr char Moeda[] = "###,##0.00";
/// The heading's boxes reach this far, 5 mm past the right margin; the band's frame closes on their right edge, lest
/// its side run through the invoice's total and the average costs.
constexpr double LarguraDesenhada = 151.6 + 43.4;

} // namespace

TF_Relatorio_Nota_Entrada_Unica::TF_Relatorio_Nota_Entrada_Unica(TDataSet& nota)
    : TF_Relatorio_Default("Nota de Entrada"),
      Query1(sql::Query1),
      Q_Item_Entrada(sql::Q_Item_Entrada),
      TituloRelatorio(Cabecalho.Label({}, "Nota de Entrada").Face(Typeface::Tahoma).Size(14).Right()),
      nota(nota)
{
    SetMargins({10, 5, 10, 10});
    // The header shows the report's title alone, without the company's logo.
    QRImage1.Visible = false;
    // The title was made with an empty box in the initialisers. It takes the place of the default
    // title, which is then blanked and hidden.
    TituloRelatorio.Box = QRLabel1.Box;
    QRLabel1.Caption.clear();
    QRLabel1.Visible = false;
    Query1.Open();
    SetDataSet(Query1);
    OnBeforePrint = {this, &TF_Relatorio_Nota_Entrada_Unica::F_Relatorio_Nota_Entrada_UnicaBeforePrint};

    ReportBand& corpo = Detail(25.4);
    corpo.NewPageBefore = true;
    // Each box starts 0.2 or 0.3 mm before the last one ends, so that neighbouring borders
    // overlap: the first ends at 19.3 and the second starts at 19.1.
    for (const auto& [esquerda, largura] :
         {std::pair{0.0, 19.3}, {19.1, 27.8}, {46.6, 27.8}, {74.1, 23.5}, {97.4, 23.5}, {120.7, 31.2}, {151.6, 43.4}})
        corpo.Frame({esquerda, 0, largura, 10.8});
    const auto legenda = [&](double x, double y, double w, const char* texto) -> ReportItem& {
        return corpo.Label({x, y, w, 0}, texto).Size(8).Squeeze();
    };
    // Takes a function and not a text, because not every value is known yet: the destination
    // company is set after the constructor has run.
    const auto valor = [&](double x, double w, std::function<QString()> texto) -> ReportItem& {
        return corpo.Label({x, 4.8, w, 0}, std::move(texto)).Size(10).Bold();
    };
    legenda(2.4, 0.3, 10.1, "Número");
    // A plain nota would be the constructor's parameter, which these functions do not capture;
    // this->nota is the member, still there when they run.
    corpo.Label({2.4, 4.5, 15.3, 0}, [this] { return this->nota["NOTA_ENTRADA"].AsString(); }).Size(10).Bold();
    legenda(21.2, 0.5, 21.2, "Empresa Origem");
    valor(21.2, 22.8, [this] { return this->nota["CODIGO_EMPRESA"].AsString(); }).Right();
    legenda(48.7, 0.5, 21.7, "Empresa Destino");
    valor(48.7, 22.8, [this] { return FEmpresaDestinoID; }).Right();
    legenda(76.2, 0.5, 10.1, "Entrada");
    valor(76.2, 19.3, [this] { return this->nota["DATA_ENTRADA"].DisplayText(); });
    legenda(99.5, 0.5, 10.8, "Emissão");
    valor(99.5, 19.3, [this] { return this->nota["DATA_EMISSAO"].DisplayText(); });
    legenda(122.8, 0.5, 21.4, "Total dos Itens");
    valor(127.0, 21.4, [this] { return FormatFloat(Moeda, this->nota["TOTAL_PRODUTOS"].AsFloat()); }).Right();
    legenda(167.2, 0.5, 21.4, "Total da Nota");
    valor(171.5, 21.4, [this] { return FormatFloat(Moeda, this->nota["VALOR_TOTAL"].AsFloat()); }).Right();
    corpo.Label({0, 16.9, 14.3, 0}, "Item").Size(10).Right();
    corpo.Label({15.3, 16.9, 85.7, 0}, "Material").Size(10);
    corpo.Label({101.3, 16.9, 12.4, 0}, "Almox.").Size(10).Right();
    corpo.Label({115.6, 16.9, 17.2, 0}, "Qtde.").Size(10).Right();
    corpo.Label({134.9, 16.9, 12.7, 0}, "Unid.").Size(10);
    corpo.Label({149.5, 16.9, 23.5, 0}, "Total").Size(10).Right();
    // This caption may wrap in its narrow column, so its box is taller and starts 4.2 mm above the
    // other captions, at 12.7 instead of 16.9.
    corpo.Label({175.2, 12.7, 19.1, 10}, "C.Médio (R$)").Size(10).Right().Wrap();
    corpo.Label({2.1, 12.7, 27.5, 0}, "M A T E R I A I S").Size(10).Bold();
    corpo.Line(0, 0, 0, 25.4);
    // With 190 mm between the margins, the drawn 195 wins and the side closes on the last box. A
    // wider page would use its own width.
    const double direita = std::max(Width(), LarguraDesenhada);
    corpo.Line(direita, 0, direita, 25.4);
    corpo.Line(0, 25.4, direita, 25.4);

    ReportSection& materiais = SubReport(Q_Item_Entrada);
    materiais.SkipWhenEmpty = true;
    ReportBand& item = materiais.Detail(5.3);
    item.Style.Size = 10;
    // The columns follow the captions above: the code ends at 14.3 like Item, and the quantity at
    // 132.8 like Qtde. Move both together.
    item.Field({0, 0, 14.3, 0}, "CODIGO_MATERIAL", "00000").Right();
    item.Field({15.3, 0, 85.7, 0}, "NOME_MATERIAL").Squeeze();
    item.Field({101.3, 0, 12.4, 0}, "CODIGO_ALMOXARIFADO", "000").Right();
    item.Field({115.6, 0, 17.2, 0}, "QUANTIDADE_UND", Moeda).Right();
    item.Field({134.7, 0, 13.2, 0}, "UNIDADE_ENTRADA");
    item.Field({149.5, 0, 23.5, 0}, "VALOR_TOTAL", Moeda).Right();
    item.Field({174.9, 0, 19.3, 0}, "CUSTO_MEDIO", Moeda).Right();
    // A short gap after the materials.
    SubReport(Query1).Detail(1.6);
}

void TF_Relatorio_Nota_Entrada_Unica::SetEmpresaDestino(const QString& valor)
{
    if (valor != FEmpresaDestinoID)
        FEmpresaDestinoID = valor;
}

void TF_Relatorio_Nota_Entrada_Unica::F_Relatorio_Nota_Entrada_UnicaBeforePrint()
{
    Q_Item_Entrada.Close();
    // Opened here and not in the constructor, so that the materials belong to the invoice that is
    // current when printing starts.
    Q_Item_Entrada.Reopen({{"sequencial_nota_entrada", nota["SEQUENCIAL_NOTA_ENTRADA"].AsInteger()}});
}

TF_Rel_Nota_Entrada_Unica::TF_Rel_Nota_Entrada_Unica(TF_Nota_Entrada_Novo& tela)
    : TF_Print_Form("Nota de Entrada"), tela(tela)
{
    BuscaEmpresa.SetSQL(sql::BuscaEmpresa);
    SetBody(Column{
        Form{{"Nota de Entrada", Row{NotaEntradaID, Stretch}}},
        Group{"Empresa",
              Form{
                  {"&Origem", Row{EmpresaOrigemID, EmpresaOrigemRazaoSocial}},
                  {"&Destino", Row{EmpresaDestinoID, BtnPesquisaEmpresaDestino, EmpresaDestinoRazaoSocial}},
              }},
    });
    EmpresaDestinoID.OnExit = {this, &TF_Rel_Nota_Entrada_Unica::EmpresaDestinoIDExit};
    LigaPesquisa(EmpresaDestinoID, BtnPesquisaEmpresaDestino, [] {
        return Pesquisar({.Sql = sql::PesquisaEmpresa, .ResultField = 1, .DefaultField = 2, .Operador = "Contendo"});
    });
}

void TF_Rel_Nota_Entrada_Unica::FormShow()
{
    TF_Print_Form::FormShow();
    TDataSet& nota = tela.Q_Nota_Entrada;
    NotaEntradaID.SetText(nota["NOTA_ENTRADA"].AsString());
    EmpresaOrigemID.SetText(nota["CODIGO_EMPRESA"].AsString());
    EmpresaOrigemRazaoSocial.SetText(nota["RAZAO_SOCIAL_EMPRESA"].AsString());
}

void TF_Rel_Nota_Entrada_Unica::EmpresaDestinoIDExit()
{
    // Falls to false first, so that an empty code, a code that is no number or a failed query
    // leaves printing refused.
    EmpresaDestinoOK = false;
    const QString codigo = Trim(EmpresaDestinoID.Text());
    if (codigo.isEmpty())
        return;
    // Closes the query however the method ends, exceptions included. The name is copied out before
    // that.
    struct Fecha {
        TQuery& query;
        ~Fecha() { query.Close(); }
    } fecha{BuscaEmpresa};
    BuscaEmpresa.Reopen({{"CodEmpresa", StrToInt(codigo)}});
    EmpresaDestinoRazaoSocial.SetText(BuscaEmpresa.IsEmpty() ? QString() : BuscaEmpresa["RAZAO_SOCIAL"].AsString());
    // Code 77, for example, finds no row: the name goes blank and the flag stays false.
    EmpresaDestinoOK = !BuscaEmpresa.IsEmpty();
}

void TF_Rel_Nota_Entrada_Unica::B_ImprimeClick()
{
    const QString codigo = Trim(EmpresaDestinoID.Text());
    if (codigo.isEmpty())
        Refuse("A empresa destino deve ser informada!", EmpresaDestinoID, Msg::Error);
    // Relies on the exit handler having run for the text now in the field. Refuse must not come
    // back here, or the report would follow the message.
    if (!EmpresaDestinoOK)
        Refuse(QString("A empresa %1 não existe.").arg(EmpresaDestinoID.Text()), EmpresaDestinoID);
    TF_Relatorio_Nota_Entrada_Unica relatorio(tela.Q_Nota_Entrada);
    relatorio.SetEmpresaDestino(EmpresaDestinoID.Text());
    Emite(relatorio);
}
