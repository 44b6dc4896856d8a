#include "finance/receivables/boletos/LoteBoleto.h"

#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "finance/receivables/boletos/LoteBoleto.sql.h"
#include "frame/Consultas.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/data/DataSet.h"

using sql = LoteBoleto_sql;

void InsereInconsistencia(const QString& msg, const Variant& sequencial_titulo_receber)
{
    ExecSQL(sql::InsereInconsistencia, {{"TITULO", sequencial_titulo_receber}, {"MENSAGEM", msg}});
}

void GeraBoletosMarcados(const std::vector<Variant>& titulos, int OpcaoValor, TDateTime DataBase,
                         const QString& Justificativa)
{
    for (const Variant& titulo : titulos) {
        try {
            ExecSQL(sql::LimpaInconsistencias, {{"TITULO", titulo}});
            auto situacao = CriaQuery(sql::SituacaoTitulo, {{"TITULO", titulo}});
            if (situacao["TIPO_COBRANCA"].AsString() != "CO") {
                InsereInconsistencia(
                    "Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!", titulo);
                continue;
            }
            if (!situacao["DATA_BAIXA"].IsNull()) {
                InsereInconsistencia("Não é permitido gerar boleto de títulos liquidados!", titulo);
                continue;
            }
            TF_eDocImpressaoBoleto run;
            run.ImpressaoBoletoPelaTelaTituloReceber = true;
            run.Faturamento = 1;
            ClausulaIn chave{10, {titulo}};
            run.GerarBoleto("M", "I", OpcaoValor, DataBase, Justificativa, true, false, false);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            InsereInconsistencia(e.Message(), titulo);
        }
    }
}

QString CampoExportacao(const QString& campo)
{
    if (!campo.contains(','))
        return campo;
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
