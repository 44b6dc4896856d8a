#include "services/wire/Registry.h"

namespace wire {

namespace {

constexpr const char* XmlSchema = "http://www.w3.org/2001/XMLSchema";
constexpr const char* ListPrefix = "list of ";

struct ScalarName {
    const char* name;
    Kind kind;
};

constexpr ScalarName Scalars[] = {
    {"string", Kind::String},   {"byte", Kind::Byte},         {"unsignedByte", Kind::Byte},
    {"short", Kind::Short},     {"int", Kind::Int},           {"long", Kind::Long},
    {"boolean", Kind::Boolean}, {"double", Kind::Double},     {"float", Kind::Double},
    {"decimal", Kind::Decimal}, {"dateTime", Kind::DateTime}, {"base64Binary", Kind::Base64},
    {"anyType", Kind::AnyType},
};

/// "Embarcador.Pessoas.Pessoa" is the name "Pessoa" under the key "Embarcador.Pessoas".
QString NamespaceKey(const QString& key)
{
    return key.section('.', 0, -2);
}

QString XmlName(const QString& key)
{
    return key.section('.', -1);
}

bool IsPrimitive(const Type& type)
{
    return type.kind != Kind::Contract && type.kind != Kind::Enumeration && type.kind != Kind::List;
}

} // namespace

ENotRegistered::ENotRegistered(const QString& key) : Exception(QString("Remotable Type %1 not registered").arg(key)) {}
ENotRegistered::~ENotRegistered() = default;

bool Type::CanBeAbsent() const
{
    return kind == Kind::Contract || kind == Kind::Decimal || kind == Kind::DateTime || kind == Kind::Base64 ||
           kind == Kind::AnyType;
}

bool Type::IsA(const Type& contract) const
{
    for (const Type* type = this; type; type = type->base)
        if (type == &contract)
            return true;
    return false;
}

int Type::PositionOf(const QString& element) const
{
    const auto at = elementAt.constFind(element);
    if (at == elementAt.cend())
        throw Exception(QString("%1 has no element %2").arg(key, element));
    return *at;
}

const Element& Type::ElementNamed(const QString& element) const
{
    return elements[PositionOf(element)];
}

const Operation& Service::OperationNamed(const QString& name) const
{
    const auto at = operationAt.constFind(name);
    if (at == operationAt.cend())
        throw Exception(QString("%1 has no operation %2").arg(def->interfaceName, name));
    return operations[*at];
}

Registry& Registry::Instance()
{
    static Registry registry;
    return registry;
}

Registry::Registry()
{
    for (const auto& [name, kind] : Scalars)
        Add(kind, name, name, XmlSchema);
}

Type& Registry::Add(Kind kind, const QString& key, const QString& name, const QString& ns)
{
    Type& type = types.emplace_back(Type{kind, key, name, ns, ns.toUtf8()});
    byKey.insert(key, &type);
    return type;
}

void Registry::DefineNamespace(const QString& key, const QString& uri)
{
    namespaces.insert(key, uri);
}

QString Registry::NamespaceOf(const QString& key) const
{
    const auto at = namespaces.constFind(NamespaceKey(key));
    if (at == namespaces.cend())
        throw Exception(QString("The namespace of %1 is not defined").arg(key));
    return *at;
}

const Type* Registry::Find(const QString& key) const
{
    return byKey.value(key);
}

const Type& Registry::Get(const QString& key) const
{
    if (const Type* type = Find(key))
        return *type;
    throw ENotRegistered(key);
}

const Service* Registry::FindService(const QString& interfaceName) const
{
    for (const Service& service : services)
        if (interfaceName == service.def->interfaceName)
            return &service;
    return nullptr;
}

std::vector<const Type*> Registry::Types() const
{
    std::vector<const Type*> all;
    for (const Type& type : types)
        all.push_back(&type);
    return all;
}

const Type& Registry::Resolve(const QString& name)
{
    if (const Type* type = Find(name))
        return *type;
    if (!name.startsWith(ListPrefix))
        throw ENotRegistered(name);

    const Type& item = Resolve(name.mid(qsizetype(strlen(ListPrefix))));
    // Lists of primitive items lie in the serialization-arrays namespace, the others in their item's.
    const QString ns = IsPrimitive(item) ? namespaces.value("Arrays") : item.ns;
    Type& list = Add(Kind::List, name, "ArrayOf" + item.name, ns);
    list.item = &item;
    return list;
}

void Registry::Register(const TypeTable& table)
{
    for (const SimpleTypeDef& def : table.simpleTypes)
        if (!Find(def.key))
            Add(Get(def.scalar).kind, def.key, XmlName(def.key), NamespaceOf(def.key));

    for (const EnumerationDef& def : table.enumerations) {
        if (Find(def.key))
            continue;
        Type& type = Add(Kind::Enumeration, def.key, XmlName(def.key), NamespaceOf(def.key));
        for (const char* name : def.names) {
            type.positionOf.insert(name, int(type.names.size()));
            type.names << name;
        }
    }

    // Contracts refer to each other in any order, in cycles too: all are known before any is resolved.
    std::vector<std::pair<Type*, const ContractDef*>> contracts;
    for (const ContractDef& def : table.contracts)
        if (!Find(def.key))
            contracts.emplace_back(&Add(Kind::Contract, def.key, XmlName(def.key), NamespaceOf(def.key)), &def);
    std::vector<std::pair<Type*, const WrapperDef*>> wrappers;
    for (const WrapperDef& def : table.wrappers)
        if (!Find(def.key))
            wrappers.emplace_back(&Add(Kind::Contract, def.key, XmlName(def.key), NamespaceOf(def.key)), &def);

    for (auto [type, def] : wrappers)
        ResolveWrapper(*type, *def);
    // A base is resolved before the contracts that extend it, wherever it stands.
    std::vector<Type*> done;
    std::function<void(Type&, const ContractDef&)> resolve = [&](Type& type, const ContractDef& def) {
        if (std::ranges::find(done, &type) != done.end())
            return;
        if (def.base) {
            const auto base = std::ranges::find_if(contracts, [&](const auto& c) { return c.first->key == def.base; });
            if (base != contracts.end())
                resolve(*base->first, *base->second);
        }
        ResolveContract(type, def);
        done.push_back(&type);
    };
    for (auto [type, def] : contracts)
        resolve(*type, *def);
}

void Registry::ResolveContract(Type& contract, const ContractDef& def)
{
    if (def.base) {
        const Type& base = Resolve(def.base);
        if (!base.IsContract())
            throw Exception(QString("%1 is no contract, to be the base of %2").arg(def.base, def.key));
        contract.elements = base.elements;
        contract.base = &base;
    }
    for (const ElementDef& element : def.elements) {
        const Type& type = Resolve(element.type);
        const QString itemName = element.itemName ? QString(element.itemName) : type.item ? type.item->name : QString();
        contract.elements.push_back({element.name, QByteArray(element.name), &type, element.occurs, contract.nsUtf8,
                                     itemName, itemName.toUtf8()});
    }
    for (int i = 0; i < int(contract.elements.size()); ++i)
        contract.elementAt.insert(contract.elements[i].name, i);
}

void Registry::ResolveWrapper(Type& wrapper, const WrapperDef& def)
{
    const Type& payload = Resolve(def.payload);
    const QByteArray ns = wrapper.nsUtf8;
    const auto element = [&](const char* name, const Type& type, unsigned char occurs) {
        const QString itemName = type.item ? type.item->name : QString();
        wrapper.elements.push_back({name, name, &type, occurs, ns, itemName, itemName.toUtf8()});
    };
    if (def.shape == WrapperDef::Envelope) {
        // A payload that has an empty value of its own is not nillable.
        const bool plain =
            payload.kind == Kind::Boolean || payload.kind == Kind::Int || payload.kind == Kind::Enumeration;
        element("CodigoMensagem", Get("int"), Optional);
        element("DataRetorno", Get("string"), Optional | Nillable);
        element("Mensagem", Get("string"), Optional | Nillable);
        element("Objeto", payload, plain ? Optional : Optional | Nillable);
        element("Status", Get("boolean"), Optional);
    } else {
        element("Itens", Resolve(ListPrefix + QString(def.payload)), Optional | Nillable);
        element("NumeroTotalDeRegistro", Get("int"), Optional);
    }
    for (int i = 0; i < int(wrapper.elements.size()); ++i)
        wrapper.elementAt.insert(wrapper.elements[i].name, i);
}

void Registry::Register(const ServiceDef& def)
{
    if (FindService(def.interfaceName))
        return;
    Service& service = services.emplace_back();
    service.def = &def;
    service.targetNamespace = def.targetNamespace;
    for (const OperationDef& op : def.operations) {
        Operation& operation = service.operations.emplace_back();
        operation.name = op.name;
        operation.tag = op.name;
        for (const ParamDef& param : op.params) {
            const Type& type = Resolve(param.type);
            const QString itemName = param.itemName ? QString(param.itemName) : type.item ? type.item->name : QString();
            if (param.ns && !namespaces.contains(param.ns))
                throw Exception(QString("The namespace %1 is not defined").arg(param.ns));
            operation.params.push_back({param.name, param.name, &type, itemName.toUtf8(),
                                        param.ns ? namespaces.value(param.ns).toUtf8() : QByteArray()});
        }
        operation.result = op.result ? &Resolve(op.result) : nullptr;
        operation.resultName = op.resultName ? QString(op.resultName) : operation.name + "Result";
        operation.action = QString(def.soapAction).replace("%operationName%", operation.name);
        operation.nilValuesUnset = def.nilValuesUnset;
        operation.references = def.style == Style::RpcEncoded;
        service.operationAt.insert(operation.name, int(service.operations.size()) - 1);
    }
}

} // namespace wire
