/*
 * Sets the shared data-set engine up for MDF-e: one constant instance holds the names, switches
 * and messages, and its overrides turn the engine's failures into this component's exceptions. The
 * classes of the header take that instance by reference.
 */
#include "componentes/mdfe/MDFeXsd.h"

namespace mdfe {

namespace {

struct Engine : TKitXsdEngine {
    Engine()
    {
        HandleName = "XSDDS_ID";
        MasterHandlePrefix = "XSDDS_ID_";
        UniqueFieldNames = SizesFromSchema = CData = FieldNamesSection = MappingErrorNamesFile = WrapReferenceErrors =
            Associations = SimpleContent = true;
        LinhaInvalida = "Campo inválido: %1\rLinha %2";
        CampoNaoEncontrado = "Campo \"%1\" não encontrado no DataSet \"%2\".";
    }

    [[noreturn]] void Raise(Falha falha, const QString& message) const override
    {
        RaiseXsd<EKitXSDMDFeException, EKitXSDEmptyParent, EKitXSDTx2EmptyParent, EKitXSDFileNotFound,
                 EKitXSDStartNodeNotFound>(falha, message);
    }

    // A cast on the pointer gives null for a foreign type instead of throwing; classes derived
    // from EKitXSDMDFeException match too.
    bool IsXsdError(const Exception& error) const override { return dynamic_cast<const EKitXSDMDFeException*>(&error); }

    [[noreturn]] void RaiseConteudoInvalido(const QString& message) const override
    {
        throw EKitMDFeDataSetException(message);
    }
};

} // namespace

const TKitXsdEngine& XsdEngine()
{
    static const Engine engine;
    return engine;
}

QString EnvolverTexto(const QString& texto, const QString& aspas)
{
    return aspas + texto + aspas;
}

} // namespace mdfe
