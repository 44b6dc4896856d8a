#include "componentes/cte/CTeXsd.h"

namespace cte {

namespace {

struct Engine : TKitXsdEngine {
    [[noreturn]] void Raise(Falha falha, const QString& message) const override
    {
        switch (falha) {
        case Falha::EmptyParent:
            throw EKitXSDEmptyParent(message);
        case Falha::Tx2EmptyParent:
            throw EKitXSDTx2EmptyParent(message);
        case Falha::FileNotFound:
            throw EKitXSDFileNotFound(message);
        case Falha::StartNodeNotFound:
            throw EKitXSDStartNodeNotFound(message);
        case Falha::Geral:
            break;
        }
        throw EKitXSDException(message);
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
    static const Engine engine;
    return engine;
}

} // namespace cte
