/*
 * Prints the settings that differ between a boleto and its approval, one line for each, under a
 * heading with the account they belong to. The constructor lays out the bands, and
 * Pr_ImprimeDivergenciaHomologacao runs the query, sets the captions and opens the preview.
 */
#include "finance/receivables/boletos/U_Rel_DivergenciaHomologacao.h"

#include "finance/receivables/boletos/U_Rel_DivergenciaHomologacao.sql.h"
#include "frame/U_TALVO.h"

using sql = U_Rel_DivergenciaHomologacao_sql;

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao()
    : TF_Relatorio_Default("Divergências Homologação Boleto"),
      Q_DivergenciaHomologacaoBoleto(sql::Q_DivergenciaHomologacaoBoleto),
      lbUsuario(Rodape.Label({60, 2, 60, 0}, ""))
{
    SetDataSet(Q_DivergenciaHomologacaoBoleto);
    const double w = Width();

    // The account of the check, from its first row.
    ReportBand& conta = ColumnHeader(34);
    const std::pair<const char*, const char*> dados[] = {{"Empresa:", "EMPRESA"},
                                                         {"Banco:", "BANCO"},
                                                         {"Agência:", "AGENCIA"},
                                                         {"Conta Corrente:", "CONTA_CORRENTE"},
                                                         {"Espécie Cobrança:", "ESPECIE_COBRANCA"}};
    // The five account lines stand at 1, 6, 11, 16 and 21, which leaves y at 26 and the column
    // titles at 28, inside the band's 34. Another line needs a taller band.
    double y = 1;
    for (const auto& [rotulo, campo] : dados) {
        conta.Label({0, y, 34, 0}, rotulo).Bold();
        conta.Field({34, y, w - 34, 0}, campo).Squeeze();
        y += 5;
    }
    conta.Label({0, y + 2, 60, 0}, "Campo Alterado").Underline();
    conta.Label({62, y + 2, 62, 0}, "Valor Antigo").Underline();
    conta.Label({126, y + 2, w - 126, 0}, "Valor Novo").Underline();

    ReportBand& linha = Detail(5);
    // The offsets 0, 62 and 126 repeat those of the column titles and must change with them.
    linha.Field({0, 0, 60, 0}, "CAMPO_ALTERADO").Squeeze();
    linha.Field({62, 0, 62, 0}, "VALOR_ANTIGO").Squeeze();
    linha.Field({126, 0, w - 126, 0}, "VALOR_NOVO").Squeeze();
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao()
{
    // Closes the query when the method ends, also when opening it or the preview throws.
    struct Fecha {
        TQuery& query;
        ~Fecha() { query.Close(); }
    } fecha{Q_DivergenciaHomologacaoBoleto};
    Q_DivergenciaHomologacaoBoleto.Close();
    Q_DivergenciaHomologacaoBoleto.Open();
    lbUsuario.Caption = "Usuário: " + UsuarioBanco();
    QRLabel1.Caption = "Divergências Homologação Boleto";
    Preview();
}

void ExibeDivergenciasHomologacao()
{
    TF_Rel_DivergenciaHomologacao relatorio;
    relatorio.Pr_ImprimeDivergenciaHomologacao();
}
