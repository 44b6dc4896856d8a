// The tables that describe a SOAP service: its operations with their parameters, and the contracts, lists and
// enumerations that travel in them. A service is nothing but such tables; the run-time reads them once, when they are
// registered, and every request and reply is written and read by them.
//
// A type is named in the tables by its key: a namespace key, a point and its XML name ("Embarcador.Pessoas.Pessoa"),
// the XML Schema name of a scalar ("string", "int", "long", "short", "byte", "boolean", "double", "decimal",
// "dateTime", "base64Binary", "anyType"), the key of a simple type that a table registers ("Message.StreamBody"), or
// "list of " and the item's type ("list of Embarcador.Pedido.Produto").
#pragma once

#include <span>

namespace wire {

/// How an element occurs in its contract; the flags combine.
enum Occurs : unsigned char {
    /// It has a specified flag, set by its setter; it is written only when the flag is set.
    Optional = 1,
    Nillable = 2,
    /// It is always written, an absent value as nil.
    Required = 4,
    /// A list written as one element of the list's name for each item, with no container around them.
    Repeated = 8,
};

struct ElementDef {
    const char* name;
    const char* type;
    unsigned char occurs = Optional | Nillable;
    /// The name of a list's items, where it is not the item type's XML name.
    const char* itemName = nullptr;
};

struct ContractDef {
    const char* key;
    std::span<const ElementDef> elements;
    /// A contract whose elements come before these, each in its own contract's namespace.
    const char* base = nullptr;
};

/// One instance of a generic contract, named by the service: the result envelope or the page of records.
struct WrapperDef {
    enum Shape { Envelope, Page };

    Shape shape;
    const char* key;
    /// The type of the envelope's `Objeto`, or of the items of the page's `Itens`.
    const char* payload;
};

/// The value names, in the order of their positions.
struct EnumerationDef {
    const char* key;
    std::span<const char* const> names;
};

/// A simple type of the service's own, named by its key, that travels as one of the XML Schema scalars: the stream body
/// of the file uploads ("Message.StreamBody") is bytes, in base64.
struct SimpleTypeDef {
    const char* key;
    const char* scalar;
};

/// A group of types that register together. Types may name each other in any order, across groups as well.
struct TypeTable {
    std::span<const EnumerationDef> enumerations;
    std::span<const ContractDef> contracts;
    std::span<const WrapperDef> wrappers = {};
    std::span<const SimpleTypeDef> simpleTypes = {};
};

struct ParamDef {
    const char* name;
    const char* type;
    /// The name of a list parameter's items, where it is not the item type's XML name.
    const char* itemName = nullptr;
    /// The key of the namespace that the parameter's element lies in, where it is not the service's.
    const char* ns = nullptr;
};

struct OperationDef {
    const char* name;
    std::span<const ParamDef> params;
    /// The type of the result; null when the operation returns nothing.
    const char* result;
    /// The result's element in the response. Null gives the operation's name followed by "Result"; an empty text takes
    /// the response's first child, whatever its name.
    const char* resultName = nullptr;
};

enum class Style {
    /// Document/literal with wrapped parameters: one element named as the operation holds the parameters.
    Document,
    /// Remote-procedure style with SOAP encoding: the parameters carry their type (strings only).
    RpcEncoded,
};

/// Where the items of a list element lie.
enum class ListItems {
    InListNamespace,
    InItemNamespace,
};

struct ServiceDef {
    const char* interfaceName;
    /// The service and port of the service description.
    const char* serviceName;
    const char* portName;
    const char* targetNamespace;
    /// "%operationName%" stands for the operation; an empty pattern sends an empty action.
    const char* soapAction;
    std::span<const OperationDef> operations;
    Style style = Style::Document;
    /// "utf-8" or "ISO-8859-1", for the request and its Content-Type.
    const char* encoding = "utf-8";
    ListItems listItems = ListItems::InListNamespace;
    /// Whether the parameters and the contracts' elements lie in a namespace (the service's and their contracts'),
    /// or in none.
    bool qualified = true;
    /// Whether a nil element of a nillable number, boolean or enumeration reads as unset, its flag clear, as a nil
    /// decimal or date-time does; otherwise it holds the empty value of its type and its flag is set.
    bool nilValuesUnset = false;
};

} // namespace wire
