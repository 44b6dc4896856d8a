/*
 * Gives the kit's data sets one shared engine that raises their failures as this engine's own
 * exception types, so callers catch CT-e errors and not the kit's.
 */
#include "componentes/cte/CTeXsd.h"

namespace cte {

namespace {

struct Engine : TKitXsdEngine {
    [[noreturn]] void Raise(Falha falha, const QString& message) const override
    {
        RaiseXsd<EKitXSDException, EKitXSDEmptyParent, EKitXSDTx2EmptyParent, EKitXSDFileNotFound,
                 EKitXSDStartNodeNotFound>(falha, message);
    }

    bool IsXsdError(const Exception& error) const override { return dynamic_cast<const EKitXSDException*>(&error); }

    [[noreturn]] void RaiseConteudoInvalido(const QString& message) const override
    {
        throw EKitDataSetException(message, {});
    }
};

} // namespace

const TKitXsdEngine& XsdEngine()
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const Engine engine;
    return engine;
}

} // namespace cte
