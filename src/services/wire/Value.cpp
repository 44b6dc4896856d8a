#include "services/wire/Value.h"

#include "services/wire/Text.h"

namespace wire {

namespace {

const List NoItems;

} // namespace

Value::Value() = default;
Value::Value(const QString& text) : data(text) {}
Value::Value(const char* text) : data(QString(text)) {}
Value::Value(int number) : data(qint64{number}) {}
Value::Value(qint64 number) : data(number) {}
Value::Value(bool flag) : data(flag) {}
Value::Value(double number) : data(number) {}
Value::Value(std::unique_ptr<Object> object)
{
    if (object)
        data = std::move(object);
}
Value::Value(List items) : data(std::move(items)) {}
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Bytes(QByteArray bytes)
{
    Value value;
    value.data = std::move(bytes);
    return value;
}

QString Value::AsString() const
{
    if (const auto* text = std::get_if<QString>(&data))
        return *text;
    if (const auto* number = std::get_if<qint64>(&data))
        return QString::number(*number);
    return {};
}

qint64 Value::AsInteger() const
{
    if (const auto* number = std::get_if<qint64>(&data))
        return *number;
    if (const auto* flag = std::get_if<bool>(&data))
        return *flag ? 1 : 0;
    return 0;
}

bool Value::AsBoolean() const
{
    if (const auto* flag = std::get_if<bool>(&data))
        return *flag;
    return AsInteger() != 0;
}

double Value::AsDouble() const
{
    if (const auto* number = std::get_if<double>(&data))
        return *number;
    if (const auto* text = std::get_if<QString>(&data))
        return text->toDouble();
    return double(AsInteger());
}

QByteArray Value::AsBytes() const
{
    if (const auto* bytes = std::get_if<QByteArray>(&data))
        return *bytes;
    return {};
}

const Object* Value::AsObject() const
{
    const auto* object = std::get_if<std::unique_ptr<Object>>(&data);
    return object ? object->get() : nullptr;
}

Object* Value::AsObject()
{
    auto* object = std::get_if<std::unique_ptr<Object>>(&data);
    return object ? object->get() : nullptr;
}

const List& Value::AsList() const
{
    const auto* items = std::get_if<List>(&data);
    return items ? *items : NoItems;
}

List& Value::AsList()
{
    if (IsAbsent())
        data = List();
    return std::get<List>(data);
}

std::unique_ptr<Object> Value::TakeObject()
{
    auto* object = std::get_if<std::unique_ptr<Object>>(&data);
    std::unique_ptr<Object> taken = object ? std::move(*object) : nullptr;
    data = std::monostate();
    return taken;
}

Value Value::Clone() const
{
    return std::visit(
        [](const auto& held) -> Value {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<Held, std::unique_ptr<Object>>) {
                return Value(held->Clone());
            } else if constexpr (std::is_same_v<Held, List>) {
                List items;
                for (const Value& item : held)
                    items.push_back(item.Clone());
                return Value(std::move(items));
            } else if constexpr (std::is_same_v<Held, QByteArray>) {
                return Bytes(held);
            } else {
                return Value(held);
            }
        },
        data);
}

void Value::CheckFits(const Type& type, const QString& where) const
{
    const auto refuse = [&](const QString& why) { throw Exception(QString("%1: %2").arg(where, why)); };
    if (IsAbsent())
        return;
    switch (type.kind) {
    case Kind::Contract:
        if (!IsObject() || !AsObject()->Contract().IsA(type))
            refuse(QString("expects a %1").arg(type.key));
        return;
    case Kind::List:
        if (!IsList())
            refuse("expects a list");
        for (const Value& item : AsList())
            item.CheckFits(*type.item, where);
        return;
    case Kind::String:
        if (!IsText())
            refuse("expects a text");
        return;
    case Kind::DateTime:
        if (!IsText() || !IsDateTime(AsString()))
            refuse(QString("'%1' não é uma data e hora válida.").arg(AsString()));
        return;
    case Kind::Decimal:
        if (!IsText() && !IsDouble() && !IsNumber())
            refuse("expects a decimal number");
        return;
    case Kind::Double:
        if (!IsDouble() && !IsNumber())
            refuse("expects a number");
        return;
    case Kind::Boolean:
        if (!IsFlag())
            refuse("expects true or false");
        return;
    case Kind::Byte:
    case Kind::Short:
    case Kind::Int:
    case Kind::Long:
        if (!IsNumber())
            refuse("expects an integer");
        return;
    case Kind::Enumeration:
        if (!IsNumber() || AsInteger() < 0 || AsInteger() >= type.names.size())
            refuse(QString("expects a value of %1").arg(type.key));
        return;
    case Kind::Base64:
        if (!std::holds_alternative<QByteArray>(data))
            refuse("expects bytes");
        return;
    case Kind::AnyType:
        return;
    }
}

bool Value::operator==(const Value& other) const
{
    if (data.index() != other.data.index())
        return false;
    if (IsObject())
        return *AsObject() == *other.AsObject();
    if (IsList())
        return AsList() == other.AsList();
    return data == other.data;
}

Object::Object(const Type& contract) : contract(&contract), slots(contract.elements.size())
{
    if (!contract.IsContract())
        throw ENotRegistered(contract.key);
}

std::unique_ptr<Object> Object::New(const QString& key)
{
    return std::make_unique<Object>(Registry::Instance().Get(key));
}

Object& Object::Set(const QString& element, Value value)
{
    const int at = contract->PositionOf(element);
    value.CheckFits(*contract->elements[at].type, contract->key + '.' + element);
    Slot& slot = slots[at];
    slot.value = std::move(value);
    slot.specified = true;
    return *this;
}

Object& Object::SetName(const QString& element, const QString& valueName)
{
    const Type& type = *contract->ElementNamed(element).type;
    const auto at = type.positionOf.constFind(valueName);
    if (at == type.positionOf.cend())
        throw Exception(QString("Invalid property element: %1").arg(valueName));
    return Set(element, *at);
}

Object& Object::Make(const QString& element)
{
    const Type& type = *contract->ElementNamed(element).type;
    Set(element, std::make_unique<Object>(type));
    return *slots[contract->PositionOf(element)].value.AsObject();
}

Object& Object::Append(const QString& element)
{
    const Type& list = *contract->ElementNamed(element).type;
    if (!list.IsList() || !list.item->IsContract())
        throw Exception(QString("%1 of %2 is no list of contracts").arg(element, contract->key));
    auto item = std::make_unique<Object>(*list.item);
    Object& appended = *item;
    Append(element, Value(std::move(item)));
    return appended;
}

void Object::Append(const QString& element, Value item)
{
    const int at = contract->PositionOf(element);
    const Type& list = *contract->elements[at].type;
    if (!list.IsList())
        throw Exception(QString("%1 of %2 is no list").arg(element, contract->key));
    item.CheckFits(*list.item, contract->key + '.' + element);
    Slot& slot = slots[at];
    slot.value.AsList().push_back(std::move(item));
    slot.specified = true;
}

bool Object::Stored(const QString& element) const
{
    return slots[contract->PositionOf(element)].specified;
}

const Value& Object::Get(const QString& element) const
{
    return slots[contract->PositionOf(element)].value;
}

QString Object::Name(const QString& element) const
{
    const Type& type = *contract->ElementNamed(element).type;
    const qint64 position = Get(element).AsInteger();
    return position >= 0 && position < type.names.size() ? type.names[position] : QString();
}

std::unique_ptr<Object> Object::Clone() const
{
    auto copy = std::make_unique<Object>(*contract);
    for (size_t i = 0; i < slots.size(); ++i)
        copy->slots[i] = {slots[i].value.Clone(), slots[i].specified};
    return copy;
}

bool Object::operator==(const Object& other) const
{
    if (contract != other.contract)
        return false;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].specified != other.slots[i].specified || !(slots[i].value == other.slots[i].value))
            return false;
    return true;
}

} // namespace wire
