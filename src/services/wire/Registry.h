// The registered types and services, resolved from their tables: every type name stands for its descriptor. They are
// registered once, from the set-up of the library, and only read afterwards.
#pragma once

#include "platform/core/Errors.h"
#include "services/wire/Descriptors.h"

#include <QHash>

#include <deque>
#include <vector>

namespace wire {

/// "Remotable Type %s not registered": a type that no table of this library registers.
class ENotRegistered : public Exception {
public:
    explicit ENotRegistered(const QString& key);
    ~ENotRegistered() override;
};

enum class Kind : unsigned char {
    String,
    Byte,
    Short,
    Int,
    Long,
    Boolean,
    Double,
    Decimal,
    DateTime,
    Base64,
    AnyType,
    Enumeration,
    Contract,
    List,
};

struct Type;

struct Element {
    QString name;
    QByteArray tag;
    const Type* type = nullptr;
    unsigned char occurs = 0;
    /// The namespace of the contract that declares it.
    QByteArray ns;
    /// Of a list's items.
    QString itemName;
    QByteArray itemTag;

    bool Has(Occurs flag) const { return (occurs & flag) != 0; }
};

struct Type {
    Kind kind;
    /// As the tables name it: "Embarcador.Pessoas.Pessoa", "int", "list of int".
    QString key;
    /// Its XML name: "Pessoa", "int", "ArrayOfint".
    QString name;
    QString ns;
    QByteArray nsUtf8;

    /// A contract's elements, its base's first, and where each is.
    std::vector<Element> elements;
    QHash<QString, int> elementAt;
    /// An enumeration's value names, and the position of each.
    QStringList names;
    QHash<QString, int> positionOf;
    /// A list's items.
    const Type* item = nullptr;
    /// The contract whose elements come first.
    const Type* base = nullptr;

    bool IsContract() const { return kind == Kind::Contract; }
    bool IsList() const { return kind == Kind::List; }
    /// Whether a value of it can be absent, and is then written as nil.
    bool CanBeAbsent() const;
    /// Whether it is this contract or one that extends it.
    bool IsA(const Type& contract) const;
    /// The element of that name; raises an error when the contract has none.
    const Element& ElementNamed(const QString& element) const;
    int PositionOf(const QString& element) const;
};

struct Param {
    QString name;
    QByteArray tag;
    const Type* type = nullptr;
    QByteArray itemTag;
    /// Of its element; empty for the service's.
    QByteArray ns;
};

struct Operation {
    QString name;
    QByteArray tag;
    std::vector<Param> params;
    const Type* result = nullptr;
    QString resultName;
    QString action;
    /// Its service's ServiceDef::nilValuesUnset.
    bool nilValuesUnset = false;
    /// Whether its reply may write a value once, as an element of the body with an id, and refer to it by href="#id":
    /// only SOAP encoding does.
    bool references = false;
};

struct Service {
    const ServiceDef* def = nullptr;
    QByteArray targetNamespace;
    std::vector<Operation> operations;
    QHash<QString, int> operationAt;

    const Operation& OperationNamed(const QString& name) const;
};

class Registry {
public:
    /// The library's one registry.
    static Registry& Instance();

    /// A namespace key of the tables and the URI that it stands for. Keys are defined before the types that use them.
    void DefineNamespace(const QString& key, const QString& uri);
    /// A second registration of a type of the same key is taken for the same type and changes nothing.
    void Register(const TypeTable& table);
    void Register(const ServiceDef& service);

    const Type* Find(const QString& key) const;
    /// Raises ENotRegistered.
    const Type& Get(const QString& key) const;
    const Service* FindService(const QString& interfaceName) const;

    /// Every type registered, scalars and lists included, in the order of registration.
    std::vector<const Type*> Types() const;

private:
    Registry();

    Type& Add(Kind kind, const QString& key, const QString& name, const QString& ns);
    QString NamespaceOf(const QString& key) const;
    /// Resolves a name of the tables; a list type is made on first use.
    const Type& Resolve(const QString& name);
    void ResolveContract(Type& contract, const ContractDef& def);
    void ResolveWrapper(Type& wrapper, const WrapperDef& def);

    QHash<QString, QString> namespaces;
    std::deque<Type> types;
    QHash<QString, Type*> byKey;
    std::deque<Service> services;
};

} // namespace wire
