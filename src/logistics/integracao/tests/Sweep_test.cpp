/*
 * Runs the trip-monitoring console through the SWEEP macro with a load list to show. The macro's
 * second argument is one comma expression, so the SQL has finished before Console() creates the
 * form.
 */
#include "testing/Sweep.h"

#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"

namespace {

// The order matters: the delete lets the insert be repeated, and the update then puts the
// company's lowest-numbered order on the list.
constexpr const char* UmRomaneio[] = {
    "DELETE FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 700",
    "INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, CODIGO_MOTORISTA) "
    "VALUES (700, 1, 'FRI4A21', 16)",
    "UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 700 WHERE SEQUENCIAL_PEDIDO = "
    "(SELECT MIN(SEQUENCIAL_PEDIDO) FROM TALVO_VEN.PEDIDO WHERE CODIGO_EMPRESA = 1)",
};

/// The console of the sample company, which uses no provider yet, on a load list with a vehicle and a driver.
TF_IntegracaoMonitoramentoViagens& Console()
{
    auto& form = F_IntegracaoMonitoramentoViagens.Create(ThisLibrary());
    // Company and load list are set before Show(), so the form already has them when it appears.
    form.vCodigoEmpresa = 1;
    form.vSequencialRomaneio = 700;
    form.Show();
    form.exibirLog("Executando Autenticação", CorLog::Progresso);
    form.exibirLog("Carregamento de Pedidos confirmado", CorLog::Sucesso);
    form.exibirLog("Atenção! Falha na Liberação da Viagem - {}", CorLog::Falha);
    return form;
}

} // namespace

SWEEP(TF_IntegracaoMonitoramentoViagens, (
                                             [this] {
                                                 for (const char* comando : UmRomaneio)
                                                     Sql(comando);
                                             }(),
                                             Console()))
