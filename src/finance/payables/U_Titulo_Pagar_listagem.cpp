// The printed listing of the payable titles that the list shows, with the search's status boxes over them.
#include "finance/payables/U_Titulo_Pagar.h"
#include "frame/Relatorios.h"

namespace {

constexpr char Mascara[] = "##,##0.00";

struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;
    bool valor = false;
};
// The supplier's name takes what the short columns leave: a name of some thirty letters fits whole, a longer one
// is narrowed to its column.
const Coluna Colunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 8},
    {"Chave", "SEQUENCIAL_TITULO_PAGAR", 9},
    {"Esp.", "CODIGO_ESPECIE", 7},
    {"Número", "NUMERO_TITULO", 16},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 42},
    {"Emissão", "DATA_EMISSAO", 15},
    {"Vencimento", "DATA_VENCIMENTO", 16},
    {"Vr. Original", "VALOR", 16, true},
    {"Vr. Aberto", "VALOR_ABERTO", 15, true},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 20, true},
    {"Vr.Pago", "VALOR_PAGO", 16, true},
};

class TListagemTitulosPagar : public TF_Relatorio_Default {
public:
    explicit TListagemTitulosPagar(TF_Titulo_Pagar& lista) : TF_Relatorio_Default("Listagem de Títulos a Pagar")
    {
        SetDataSet(lista.Q_TituloPagar);
        const double w = Width();
        ReportBand& caixas = ColumnHeader(15);
        double x = 0;
        for (const TCheckBox* caixa : {&lista.CheckBox1, &lista.CheckBox2, &lista.CheckBox3, &lista.CheckBox4}) {
            caixas.CheckBox({x, 0.5, 3, 3}, caixa->Checked());
            caixas.Label({x + 4, 0, 22, 0}, caixa->Caption());
            x += 28;
        }
        caixas.Label({x, 0, w - x, 0}, "Empresa: " + lista.Combo_Empresa.Text());
        x = 0;
        for (const Coluna& coluna : Colunas) {
            ReportItem& titulo = caixas.Label({x, 8, coluna.largura, 0}, coluna.titulo).Bold();
            if (coluna.valor)
                titulo.Right();
            x += coluna.largura + 1;
        }
        caixas.Line(0, 13, w, 13);

        ReportBand& detalhe = Detail(4.5);
        ReportBand& total = Summary(7);
        total.Line(0, 0.5, w, 0.5);
        total.Label({0, 1.5, 20, 0}, "Total").Bold();
        x = 0;
        for (const Coluna& coluna : Colunas) {
            ReportItem& campo =
                detalhe.Field({x, 0, coluna.largura, 0}, coluna.campo, coluna.valor ? Mascara : QString());
            campo.Squeeze();
            if (coluna.valor) {
                campo.Right();
                total.Sum({x - 6, 1.5, coluna.largura + 6, 0}, coluna.campo, Mascara).Bold();
            }
            x += coluna.largura + 1;
        }
        Rodape.Label({70, 2, 50, 0}, "Usuário: " + Trim(UsuarioBanco()));
        SetEmissao("Emissão: {now():mm/dd/yyyy h:nn:ss}     Página: {page}");
    }
};

} // namespace

void TF_Titulo_Pagar::B_PrintClick()
{
    TListagemTitulosPagar listagem(*this);
    // The grid does not follow the rows while the report walks them.
    Q_TituloPagar.DisableControls();
    try {
        listagem.Preview();
    } catch (...) {
        Q_TituloPagar.EnableControls();
        throw;
    }
    Q_TituloPagar.EnableControls();
}
