// The enumerations of the MDF-e engine's settings and operations.
#pragma once

#include "componentes/kit/KitTypes.h"

namespace mdfe {

enum TNSUKind { nkUltimo, nkEspecifico };
enum TModoOperacaoMDFe { moNormal, moContingencia };
enum TTipoXMLDestinatario {
    tpEnvio,
    tpCancelamento,
    tpEncerramento,
    tpInclusaoCondutor,
    tpInclusaoDfe,
    tpPagamentoOperaco,
    tpConfirmacaoServico,
    tpAlteracaoPagamentoServico
};
enum TVersaoManualMDFe { vm10, vm30, vm30a, vm30b };
enum TTipoOperacaoMDFe {
    toEnvio,
    toConsultaRecibo,
    toConsultaSituacao,
    toCancelamento,
    toEncerramento,
    toStatus,
    toInclusaoCondutor,
    toInclusaoDfe,
    toPagamentoOperacao,
    toConfirmacaoServico,
    toAlteracaoPagamentoServico
};

/// What the local auto-updater is asked to do besides updating the engine's files.
struct TAutoUpdaterMDFeOptions {
    bool auMDFeReiniciarAplicacao = false;
    bool auMDFeNaoAtualizarRTMs = false;
    bool auMDFeNaoMostrarProgresso = false;
};

} // namespace mdfe
