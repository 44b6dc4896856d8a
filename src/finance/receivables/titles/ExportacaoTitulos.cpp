/*
 * Builds the heading and row texts that the list form joins into its export file. Texts and dates
 * pass through CampoExportacao, while the two amounts skip it because their comma has already
 * become a point. The heading and the row must keep the same fifteen columns in the same order,
 * since neither checks the other.
 */
#include "finance/receivables/titles/ExportacaoTitulos.h"

#include "platform/core/Format.h"
#include "platform/data/DataSet.h"

// A field with a comma is quoted, or it would shift every column after it.
QString CampoExportacao(const QString& campo)
{
    if (!campo.contains(','))
        return campo;
    // Inner quotes are doubled before the outer pair is added: Silva "ME", Filhos becomes "Silva
    // ""ME"", Filhos".
    return '"' + QString(campo).replace("\"", "\"\"") + '"';
}

QString CabecalhoExportacao()
{
    return "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,Vencimento Original "
           ",Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ";
}

QString LinhaExportacao(const TDataSet& titulo)
{
    // Amounts always with a decimal point, whatever the workstation's separator.
    auto valor = [&](const char* campo) { return FormatFloat("0.00", titulo[campo].AsCurrency()).replace(',', '.'); };
    QString linha;
    for (const char* campo :
         {"codigo_empresa", "CHAVE", "codigo_especie", "numero_titulo", "descricao_titulo", "codigo_cliente",
          "codigo_empenho", "data_emissao", "data_vencimento", "data_vencimento_original"})
        linha += CampoExportacao(titulo[campo].DisplayText()) + ",";
    linha += valor("valor") + ",";
    linha += CampoExportacao(titulo["data_baixa"].DisplayText()) + ",";
    linha += valor("valor_recebido") + ",";
    linha += CampoExportacao(titulo["codigo_tipo_baixa"].DisplayText()) + ", ";
    linha += CampoExportacao(titulo["descricao_especie_cobranca"].DisplayText());
    return linha;
}
