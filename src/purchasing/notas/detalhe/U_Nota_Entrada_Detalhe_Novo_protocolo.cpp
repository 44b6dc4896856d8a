// The payment protocol of a closed note: one block per payable title, to go with the paper document through
// authorisation, checking and reception before it is paid. Three blocks fill an A4 page.
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "platform/core/Event.h"
#include "platform/print/Report.h"
#include "platform/ui/Dialogs.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_protocolo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_protocolo_sql;

namespace {

// The part after the semicolon is for negative values: 1234.5 prints as 1,234.50 and -1234.5 as
// (1,234.50), with the separators of the locale.
constexpr char Valor[] = "#,0.00;(#,0.00)";

// The constructor lays out one detail band, which prints once for each row of titulos. The report
// keeps references to the query and to config, so both have to outlive it.
class TProtocolo : public Report {
public:
    TProtocolo(TQuery& titulos, TQuery& config) : Report("Protocolo de Pagamento")
    {
        Source = ReportSourceOf(titulos);
        const double w = Width();
        // Runs when printing starts, after the constructor has finished. That is why it can use
        // titulo and nota although they are assigned further down.
        OnBeforePrint = [this, &config] { // number formats by the company's country
            // Without a configuration row the plain captions given in the layout below stay in
            // place.
            if (!config.Active() || config.Eof())
                return;
            const bool iva = config["CODIGO_PAIS_EMPRESA"].AsInteger() == 5860;
            // Elsewhere the title number prints as it is stored: the mask "#;0;" has a single place, and applied to
            // the number it would keep only its first character.
            titulo->Caption = iva ? "{TITULO:000-###-#######-#;0;}" : "{TITULO}";
            nota->Caption = iva ? "{NOTA_ENTRADA:000-###-#######;0;_}" : "{NOTA_ENTRADA}";
        };
        // Three bands take 3 x 94.742 = 284.226 of the 297 mm of an A4 page. A taller band can
        // push the third block to the next page.
        ReportBand& bloco = Detail(94.742);
        bloco.Frame({0, 2, w, 86});
        bloco.Label({0, 4, w, 0}, "Protocolo de Pagamento").Size(12).Bold().Center();
        bloco.Text({4, 12, 60, 0}, "Vencimento: {DATA_VENCIMENTO}").Bold();
        bloco.Text({66, 12, 16, 0}, "{CODIGO_ESPECIE}");
        titulo = &bloco.Text({82, 12, 40, 0}, "{TITULO}");
        bloco.Text({124, 12, 40, 0}, "Chave: {CHAVE}");
        bloco.Text({w - 34, 12, 30, 0}, "{VALOR_TITULO:" + QString(Valor) + "}").Bold().Right();
        bloco.Text({4, 18, 70, 0}, "CNPJ: {CNPJ_FORNECEDOR}");
        bloco.Text({4, 23, w - 8, 0}, "Fornecedor: {RAZAO_SOCIAL_FORNECEDOR}   {FANTASIA_FORNECEDOR}").Squeeze();
        bloco.Text({26, 28, w - 30, 0}, "{ENDERECO_FORNECEDOR1}").Squeeze();
        bloco.Text({26, 33, w - 30, 0}, "{ENDERECO_FORNECEDOR2}").Squeeze();
        bloco.Text({4, 39, 45, 0}, "Emissão: {DATA_EMISSAO}");
        bloco.Text({50, 39, 40, 0}, "Empresa: {CODIGO_EMPRESA}");
        bloco.Text({92, 39, 45, 0}, "Empresa Local {CODIGO_EMPRESA_LOCAL}");
        bloco.Text({140, 39, w - 144, 0}, "Banco: {CODIGO_BANCO}");
        bloco.Label({4, 44, 26, 0}, "Nota Entrada:");
        bloco.Text({30, 44, 12, 0}, "{ESPECIE}");
        nota = &bloco.Text({42, 44, 40, 0}, "{NOTA_ENTRADA}");
        bloco.Text({84, 44, 50, 0}, "Data Entrada: {DATA_ENTRADA_NOTA}");
        bloco.Text({140, 44, w - 144, 0}, "Valor Nota: {VALOR_NOTA:" + QString(Valor) + "}");
        bloco.Text({4, 49, 130, 0}, "Categoria: {CATEGORIA_NOTA}").Squeeze();
        bloco.Text({140, 49, w - 144, 0}, "Número Boleto: {NUMERO_TITULO_BANCO}").Squeeze();
        bloco.Cell({4, 54, w - 8, 12}, "Observações", "{OBSERVACAO}").Wrap();
        const char* const assinaturas[] = {"Autorização", "Conferência", "Recepção"};
        // Three equal columns inside margins of 4. For a width of 188 each is 60 wide, starting at
        // 4, 64 and 124, and the signature lines run from 8 to 60, 68 to 120 and 128 to 180.
        const double coluna = (w - 8) / 3;
        for (int i = 0; i < 3; ++i) {
            const double x = 4 + i * coluna;
            bloco.Line(x + 4, 74, x + coluna - 4, 74);
            bloco.Label({x, 75, coluna, 0}, assinaturas[i]).Center();
        }
        bloco.Label({4, 80, 20, 0}, "Vendedor:").If("{NOME_VENDEDOR_FAV}");
        bloco.Field({24, 80, 64, 0}, "NOME_VENDEDOR_FAV").Squeeze();
        const std::pair<const char*, const char*> banco[] = {{"Banco:", "BANCO_FAV"},
                                                             {"Agência:", "CODIGO_AGENCIA_FAV"},
                                                             {"Dígito:", "DIGITO_AGENCIA_FAV"},
                                                             {"Conta:", "CONTA_CORRENTE_FORNECEDOR_FAV"},
                                                             {"Dígito:", "DIGITO_CONTA_CORRENTE_FAV"}};
        // One width for each entry of banco, in the same order. Starting from 90, the columns fall
        // at 90, 130, 150, 162 and 184.
        const double larguras[] = {40, 20, 12, 22, 10};
        double x = 90;
        for (int i = 0; i < 5; ++i) {
            // All five labels and values hang on BANCO_FAV, so without a bank the whole group
            // disappears and no lone label such as the agency's is left.
            bloco.Label({x, 80, 0, 0}, banco[i].first).Size(7).If("{BANCO_FAV}");
            bloco.Field({x, 84, larguras[i], 0}, banco[i].second).Squeeze().If("{BANCO_FAV}");
            x += larguras[i];
        }
        ReportItem& corte = bloco.Line(0, 92, w, 92, {.Pattern = Dash::Dashed});
        // The dashed line is where the blocks are cut apart. The last of the three on a page has
        // no block below it and goes without the line.
        bloco.OnBeforePrint = [&bloco, &corte] { corte.Visible = bloco.PrintedOnPage != 2; };
    }

private:
    // Both point at items of the band and are set while the constructor runs. They are kept
    // because OnBeforePrint rewrites their captions.
    ReportItem* titulo = nullptr;
    ReportItem* nota = nullptr;
};

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick()
{
    Q_Protocolo.Close();
    Q_Protocolo.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", ChaveNota()}});
    // Going to the last row makes the query fetch the whole result, and First returns to the start
    // for the report. After First, Eof holds only if there are no rows.
    Q_Protocolo.Last();
    Q_Protocolo.First();
    if (Q_Protocolo.Eof()) {
        Warn("Não existe Protocolo a ser impresso!");
        return;
    }
    // Declared before the report, so the query is closed after the preview has ended, also when
    // the preview throws.
    const Finally fecha{[this] { Q_Protocolo.Close(); }};
    TProtocolo(Q_Protocolo, Lista.Q_ConfigTalvo).Preview();
}
