// What sets one engine's schema-driven data sets apart from another's: its errors, its record key and the rules of its
// fields. The data sets, their readers and their writer are written once, for every engine.
#pragma once

#include "platform/core/Errors.h"

class TField;

struct TKitXsdEngine {
    enum class Falha { Geral, EmptyParent, Tx2EmptyParent, FileNotFound, StartNodeNotFound };

    virtual ~TKitXsdEngine() = default;
    /// Raises the engine's error of that kind.
    [[noreturn]] virtual void Raise(Falha falha, const QString& message) const = 0;
    /// Whether the error is one of the engine's schema data-set errors.
    virtual bool IsXsdError(const Exception& error) const = 0;
    /// Raises the engine's error for a value that a field's list does not allow; it is logged.
    [[noreturn]] virtual void RaiseConteudoInvalido(const QString& message) const = 0;

    /// The field that numbers a data set's records, and the start of the name of the one that carries its master's.
    QString HandleName = "HANDLE";
    QString MasterHandlePrefix = "HANDLE_";

    /// A field whose name its data set has already is named on with 1, 2 and so on.
    bool UniqueFieldNames = false;
    /// Fields are as wide as the schema's maxLength, where the document asks for it (UseFieldLength), and from 256
    /// characters on wide-text fields; otherwise 255.
    bool SizesFromSchema = false;
    /// Values marked as CDATA are written as CDATA sections and read back marked; quotes and apostrophes are written as
    /// entities.
    bool CData = false;
    /// The mapping section that names the fields is the document's FieldNamesSection, and a path is also looked up
    /// without the generation's element in front.
    bool FieldNamesSection = false;
    /// Two groups that hold each other make one associative data set between them instead of an endless tree.
    bool Associations = false;
    /// An element whose type extends a simple one keeps its text, as the signature's value needs; otherwise it gives
    /// no field.
    bool SimpleContent = false;
    /// A type whose prefix names no namespace is a reference not found, like one that no schema declares.
    bool WrapReferenceErrors = false;
    /// A mapping file that cannot be read is named, with the reason, in the error.
    bool MappingErrorNamesFile = false;
    /// The TX2 reader's complaints: the line and its number; the field, the data set and its path.
    QString LinhaInvalida = "Linha inválida: %1\rLinha %2";
    QString CampoNaoEncontrado = "Campo \"%1\" não encontrado no DataSet \"%2\" (xPath %3).";
};

/// Raises the error of an engine's tree, where `Base` is its root: `RaiseXsd<EKitXSDException, EKitXSDEmptyParent,
/// ...>`.
template <class Base, class EmptyParent, class Tx2EmptyParent, class FileNotFound, class StartNodeNotFound>
[[noreturn]] void RaiseXsd(TKitXsdEngine::Falha falha, const QString& message)
{
    switch (falha) {
    case TKitXsdEngine::Falha::EmptyParent:
        throw EmptyParent(message);
    case TKitXsdEngine::Falha::Tx2EmptyParent:
        throw Tx2EmptyParent(message);
    case TKitXsdEngine::Falha::FileNotFound:
        throw FileNotFound(message);
    case TKitXsdEngine::Falha::StartNodeNotFound:
        throw StartNodeNotFound(message);
    case TKitXsdEngine::Falha::Geral:
        break;
    }
    throw Base(message);
}
