// The values that travel: one tree for every contract, checked against the contract's descriptor. An element of a
// contract is unset (its specified flag is clear), or set to nil or to a value. A contract owns the contracts and lists
// in its elements, so freeing the root of a request or reply frees the whole tree.
#pragma once

#include "services/wire/Registry.h"

#include <memory>
#include <variant>
#include <vector>

namespace wire {

class Object;
class Value;
using List = std::vector<Value>;

/// A value as the element that holds it reads it: text for strings, decimals, date-times and unnamed any-types, a
/// number for the integer types and an enumeration's position, bytes for base64. The absent value is nil, and reads
/// as the empty value of every type.
class Value {
public:
    Value();
    Value(const QString& text);
    Value(const char* text);
    Value(int number);
    Value(qint64 number);
    Value(bool flag);
    Value(double number);
    Value(std::unique_ptr<Object> object);
    Value(List items);
    static Value Bytes(QByteArray bytes);
    Value(Value&&) noexcept;
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsAbsent() const { return data.index() == 0; }
    bool IsText() const { return std::holds_alternative<QString>(data); }
    bool IsNumber() const { return std::holds_alternative<qint64>(data); }
    bool IsDouble() const { return std::holds_alternative<double>(data); }
    bool IsFlag() const { return std::holds_alternative<bool>(data); }
    bool IsObject() const { return std::holds_alternative<std::unique_ptr<Object>>(data); }
    bool IsList() const { return std::holds_alternative<List>(data); }

    QString AsString() const;
    qint64 AsInteger() const;
    bool AsBoolean() const;
    double AsDouble() const;
    QByteArray AsBytes() const;
    /// Null when absent.
    const Object* AsObject() const;
    Object* AsObject();
    /// Empty when absent.
    const List& AsList() const;
    List& AsList();
    /// Hands the contract over; the value is absent afterwards.
    std::unique_ptr<Object> TakeObject();

    /// The same value in a tree of its own.
    Value Clone() const;
    /// Raises an error unless an element of the type can hold it: a contract of that type, a list of fitting items,
    /// or a scalar of the type's kind. A date-time text must be an xs:dateTime.
    void CheckFits(const Type& type, const QString& where) const;
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, QString, qint64, bool, double, QByteArray, std::unique_ptr<Object>, List> data;
};

/// One instance of a contract.
class Object {
public:
    explicit Object(const Type& contract);
    /// Raises ENotRegistered.
    static std::unique_ptr<Object> New(const QString& key);

    const Type& Contract() const { return *contract; }

    /// The setter: stores the value, which the contract owns from now on, and sets the element's flag. An absent
    /// value sets it too, and the element is then written as nil.
    Object& Set(const QString& element, Value value);
    /// An enumeration element, by the value's name.
    Object& SetName(const QString& element, const QString& valueName);
    /// A new contract in the element, set; the element owns it.
    Object& Make(const QString& element);
    /// A new contract at the end of a list element, which is set.
    Object& Append(const QString& element);
    void Append(const QString& element, Value item);

    /// The specified flag.
    bool Stored(const QString& element) const;
    const Value& Get(const QString& element) const;
    QString String(const QString& element) const { return Get(element).AsString(); }
    qint64 Integer(const QString& element) const { return Get(element).AsInteger(); }
    bool Boolean(const QString& element) const { return Get(element).AsBoolean(); }
    /// The name of an enumeration element's value.
    QString Name(const QString& element) const;
    /// Null when absent.
    const Object* Child(const QString& element) const { return Get(element).AsObject(); }
    Object* Child(const QString& element) { return slots[contract->PositionOf(element)].value.AsObject(); }
    const List& Items(const QString& element) const { return Get(element).AsList(); }

    std::unique_ptr<Object> Clone() const;
    bool operator==(const Object& other) const;

    struct Slot {
        Value value;
        bool specified = false;
    };
    /// By the position of the contract's elements, for the writer and the reader.
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }

private:
    const Type* contract;
    std::vector<Slot> slots;
};

} // namespace wire
