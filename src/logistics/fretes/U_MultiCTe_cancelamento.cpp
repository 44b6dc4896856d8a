// The withdrawal of a sent load: the platform is asked to cancel it, and then how the cancellation stands, which it
// may take time to decide. A cancelled platform load is history, and the load list can be sent again.
#include "logistics/fretes/U_MultiCTe.h"

#include "logistics/fretes/U_MultiCTeMotivoCancelamento.h"

#include "services/cargo/Cargas.h"

void TF_MultiCTe::btnCancelaNFeClick()
{
    if (!btnCancelaNFe.Enabled())
        return;
    const Variant protocolo = Q_Romaneio["PROTOCOLO_INTEGRACAO"].Value();
    Opera([&] {
        auto dialogo = F_MultiCTeMotivoCancelamento.Scoped();
        if (dialogo->ShowModal() != ModalResult::Ok)
            return;
        try {
            SolicitaCancelamentoCarga(protocolo, dialogo->Motivo(), UsuarioBanco());
        } catch (const Exception& falha) {
            exibirErro("Erro no cancelamento da Carga. (", falha.Message());
        }
    });
}

void TF_MultiCTe::SolicitaCancelamentoCarga(const Variant& protocolo, const QString& motivo, const QString& usuario)
{
    exibirLog("Iniciando o Cancelamento da Carga.");
    const ICargas cargas = GetICargas(false, URLServico("Cargas.svc"), CriaHTTPRIO());
    const auto resposta = cargas.SolicitarCancelamentoDaCarga(int(protocolo.AsInteger()), motivo, usuario);
    const cargas::Retorno retorno(resposta.get());
    const int codigo = retorno.Get_CodigoMensagem();
    JulgaRetornoDaCarga(retorno, codigo >= 200 && codigo <= 299, "SolicitarCancelamentoDaCarga", protocolo,
                        "Cancelamento de Carga realizada com sucesso!");
    Q_RomaneioMultiCTe.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}});
    Q_RomaneioMultiCTe.Edit();
    Q_RomaneioMultiCTe["SITUACAO_CANCELAMENTO"] = "E";
    Q_RomaneioMultiCTe.Post();
    ConsultaCancelamentoCarga(protocolo);
}

void TF_MultiCTe::ConsultaCancelamentoCarga(const Variant& protocolo)
{
    exibirLog("Iniciando a Consulta do Cancelamento da Carga.");
    const ICargas cargas = GetICargas(false, URLServico("Cargas.svc"), CriaHTTPRIO());
    const auto resposta = cargas.ConsultarDetalhesCancelamentoDaCarga(int(protocolo.AsInteger()));
    const cargas::Retorno retorno(resposta.get());
    const int codigo = retorno.Get_CodigoMensagem();
    const auto cancelamento = retorno.Objeto<cargas::CargaCancelamento>();
    const QString situacao = cancelamento.Get_SituacaoCancelamento();
    // A decided cancellation is dated by a moment that reads and is not still to come; any date given must stand. A
    // date ahead of this machine's clock would order the load's history wrongly and read as a cancellation not yet
    // made, so such an answer is a failed query: logged as pending, shown, and asked again by the next "Resolve".
    const QString dataInformada = cancelamento.Get_DataCancelamento();
    const Variant data = MomentoDaPlataforma(dataInformada, false);
    const bool decidido = situacao == "Cancelada" || situacao == "CancelamentoRejeitado";
    const bool dataRecusada = (decidido || !dataInformada.trimmed().isEmpty()) &&
                              (data.IsNull() || data.AsDateTime() > Now() + 5.0 / (24 * 60));
    JulgaRetornoDaCarga(retorno, codigo >= 200 && codigo <= 299, "ConsultarDetalhesCancelamentoDaCarga", protocolo,
                        "Consulta do Cancelamento de Carga realizada com sucesso!",
                        dataRecusada ? "O cancelamento da carga não foi gravado: sua data (\"" + dataInformada +
                                           "\") não é um momento até agora. Consulte o cancelamento de novo depois de "
                                           "conferir com a plataforma."
                                     : QString());
    Q_RomaneioMultiCTe.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}});
    Q_RomaneioMultiCTe.Edit();
    Q_RomaneioMultiCTe["DATA_CANCELAMENTO"] = data;
    Q_RomaneioMultiCTe["USUARIO_CANCELAMENTO"] = cancelamento.Get_UsuarioERP();
    Q_RomaneioMultiCTe["MOTIVO_CANCELAMENTO"] = cancelamento.Get_MotivoCancelamento();
    Q_RomaneioMultiCTe["SITUACAO_CANCELAMENTO"] = situacao == "Cancelada"               ? Variant("C")
                                                  : situacao == "CancelamentoRejeitado" ? Variant("R")
                                                  : situacao == "EmCancelamento" || situacao == "AguardandoAprovacao"
                                                      ? Variant("E")
                                                      : Q_RomaneioMultiCTe["SITUACAO_CANCELAMENTO"].Value();
    Q_RomaneioMultiCTe["MOTIVO_REJEICAO_CANCELAMENTO"] =
        situacao == "CancelamentoRejeitado" ? Variant(cancelamento.Get_MotivoRejeicaoCancelamento()) : Variant();
    Q_RomaneioMultiCTe.Post();
}
