#include "componentes/mdfe/MDFeXsd.h"

namespace mdfe {

namespace {

struct Engine : TKitXsdEngine {
    Engine()
    {
        HandleName = "XSDDS_ID";
        MasterHandlePrefix = "XSDDS_ID_";
        UniqueFieldNames = SizesFromSchema = CData = FieldNamesSection = MappingErrorNamesFile = true;
        LinhaInvalida = "Campo inválido: %1\rLinha %2";
        CampoNaoEncontrado = "Campo \"%1\" não encontrado no DataSet \"%2\".";
    }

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
        throw EKitXSDMDFeException(message);
    }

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
