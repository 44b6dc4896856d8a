// The approval sheet of a title keyed by hand, shown or stored with the title as a PDF.
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.sql.h"
#include "frame/Relatorios.h"
#include "platform/core/Files.h"

#include <QFile>

using sql = U_Titulo_Receber_Novo_sql;

namespace {

// Thousands separator and two decimals: 1234.5 prints as 1.234,50 with Brazilian separators. The
// daily interest has a mask of its own with four decimals.
constexpr char Moeda[] = ",0.00";

// Lays out one title as label and value pairs in a single detail band. Everything is placed in the
// constructor, by field name, so a field renamed in the report's query must be renamed here too.
class RelatorioTituloReceber : public TF_Relatorio_Default {
public:
    explicit RelatorioTituloReceber(TQuery& titulo) : TF_Relatorio_Default("Título a Receber Manual", {215.9, 279.4})
    {
        SetDataSet(titulo);
        Rodape.Label({60, 2, 60, 0}, "Usuário: " + Trim(UsuarioBanco()));

        const double w = Width();
        const double meio = w / 2;
        ReportBand& folha = Detail(128);
        // The height shared by the two helpers below, which capture it by reference: the lines
        // fall at 2, 9, 16 and so on. Two calls without a step between them share a line.
        double y = 2;
        // A label and its value on one line, in either half of the page.
        auto linha = [&](double x, const char* rotulo, const QString& campo, double largura,
                         const QString& mascara = {}) -> ReportItem& {
            // The label takes 30 and the value starts at 32, which explains the widths passed in:
            // `meio - 34` ends a left-hand value 2 short of the middle, and `w - 32` ends one
            // exactly at the right edge. The field is returned so that amounts can be aligned
            // right.
            folha.Label({x, y, 30, 0}, rotulo).Bold();
            return folha.Field({x + 32, y, largura, 0}, campo, mascara).Squeeze();
        };
        auto proxima = [&] { y += 7; };

        linha(0, "Local", "EMPRESA_LOCAL", meio - 34);
        linha(meio, "Chave", "CHAVE", 30);
        proxima();
        linha(0, "Empresa", "EMPRESA", meio - 34);
        linha(meio, "Número", "NUMERO_TITULO", 40);
        proxima();
        linha(0, "Espécie", "ESPECIE", w - 32);
        proxima();
        linha(0, "Cliente", "CLIENTE", w - 32);
        proxima();
        linha(0, "Emitente", "EMITENTE", w - 32);
        proxima();
        linha(0, "Agente", "AGENTE", w - 32);
        proxima();
        linha(0, "Conta Contábil", "EMPENHO", w - 32);
        proxima();
        linha(0, "Banco", "BANCO", meio - 34);
        linha(meio, "Conta Corrente", "CONTA_CORRENTE", meio - 32);
        proxima();
        linha(0, "Movimento", "DATA_EMISSAO", 30);
        linha(meio, "Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", 30);
        proxima();
        linha(0, "Vencimento", "DATA_VENCIMENTO", 30);
        linha(meio, "Moeda", "DESCRICAO_INDICE", meio - 32);
        proxima();
        linha(0, "Valor", "VALOR", 40, Moeda).Right();
        linha(meio, "Multa", "MULTA", 30, Moeda).Right();
        proxima();
        linha(0, "Mora Diária", "MORA_DIARIA", 40, ",0.0000").Right();
        linha(meio, "Desconto", "DESCONTO", 30, Moeda).Right();
        // Continues the discount's line by hand: its value ends at `meio + 62`, so the text starts
        // at 64 and the date at 84.
        folha.Label({meio + 64, y, 18, 0}, "%        Até").Bold();
        folha.Field({meio + 84, y, 24, 0}, "DATA_DESCONTO");
        proxima();
        linha(0, "Abatimento", "ABATIMENTO", 40, Moeda).Right();
        // Placed by hand because the currency sign sits between label and amount, 8 wide, pushing
        // the amount to `meio + 40`.
        folha.Label({meio, y, 30, 0}, "Valor Atualizado").Bold();
        folha.Field({meio + 32, y, 8, 0}, "CIFRA_MOEDA_NACIONAL");
        folha.Field({meio + 40, y, 30, 0}, "VALOR_ATUALIZADO", Moeda).Right();
        proxima();
        linha(0, "Criação", "CRIACAO", w - 32);
        proxima();
        // The remarks can run over several lines, so they get a fixed height of 30 and wrapping in
        // place of the one-line helper.
        folha.Label({0, y, 30, 0}, "Observação").Bold();
        folha.Field({32, y, w - 32, 30}, "OBSERVACAO").Wrap();
    }
};

} // namespace

// `GeraArquivo` 0 previews the sheet; any other value stores it as a PDF with the title and shows
// nothing. `Data` is the day the query takes as today.
void TF_Titulo_Receber_Novo::GeraRelatorio(int GeraArquivo, TDateTime Data, const Variant& Chave)
{
    TQuery titulo{this, sql::Q_RelatorioTituloReceber};
    titulo.Reopen({{"CHAVE", Chave}, {"HOJE", Data}});
    // A missing title is reported only to someone waiting for a preview; the storing call returns
    // silently, with nothing written.
    if (titulo.IsEmpty()) {
        if (GeraArquivo == 0)
            Inform("Não Existe dados para ser impresso.");
        return;
    }
    RelatorioTituloReceber relatorio(titulo);
    if (GeraArquivo == 0) {
        relatorio.Preview();
        return;
    }
    const QString nome = titulo["ARQUIVO"].AsString() + ".PDF";
    // The PDF passes through the temporary folder because it is written to a path and then read
    // back as bytes for the database. It can be removed only after the statement has run.
    const QString caminho = TempFolder() + nome;
    relatorio.SavePdf(caminho);
    ExecSQL(sql::GravaRelatorioAprovacao,
            {{"CHAVE", Chave}, {"NOME_RELATORIO", nome}, {"RELATORIO", ReadFile(caminho)}});
    QFile::remove(caminho);
}
