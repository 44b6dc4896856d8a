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
