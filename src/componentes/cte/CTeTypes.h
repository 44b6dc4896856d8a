// The enumerations of the CT-e engine.
#pragma once

#include "componentes/kit/KitTypes.h"

namespace cte {

/// Compare in this order; only the last three are accepted.
enum TVersaoManualCTe { vm100, vm103, vm104, vm200, vm200a, vm300, vm300a, vm400 };

enum TModoOperacao { moNormal, moFSDA, moSVCRS, moSVCSP, moEPEC, moNFF };

enum TNSUKind { nkUltimo, nkEspecifico };

enum TEventoKind {
    ekEPEC,
    ekCCe,
    ekMultiModal,
    ekDesacordo,
    ekComprovanteEntrega,
    ekCancelamentoComprovanteEntrega,
    ekInsucessoEntrega,
    ekCancelamentoInsucessoEntrega,
    ekCancelamentoDesacordo,
};

} // namespace cte
