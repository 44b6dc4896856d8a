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
    JulgaRetornoDaCarga(retorno, codigo >= 200 && codigo <= 299, "ConsultarDetalhesCancelamentoDaCarga", protocolo,
                        "Consulta do Cancelamento de Carga realizada com sucesso!");

    const auto cancelamento = retorno.Objeto<cargas::CargaCancelamento>();
    const QString situacao = cancelamento.Get_SituacaoCancelamento();
    Q_RomaneioMultiCTe.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}});
    Q_RomaneioMultiCTe.Edit();
    Q_RomaneioMultiCTe["DATA_CANCELAMENTO"] = MomentoDaPlataforma(cancelamento.Get_DataCancelamento(), false);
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
