#include "platform/net/Json.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <nlohmann/json.hpp>

namespace {

using Native = nlohmann::ordered_json;

constexpr int DeepestNesting = 200;

const Json Absent;

Native ToNative(const Variant& value)
{
    if (value.IsNull())
        return nullptr;
    if (value.Type() == Variant::Kind::Boolean)
        return value.AsBoolean();
    if (!value.IsNumber())
        return value.AsString().toStdString();
    const double number = value.AsFloat();
    const bool whole =
        value.Type() == Variant::Kind::Integer || (number == std::trunc(number) && std::abs(number) < 1e15);
    return whole ? Native(value.AsInteger()) : Native(RoundHalfEven(number, 15));
}

Native ToNative(const Json& json)
{
    if (!json.IsArray() && !json.IsObject())
        return ToNative(json.Value());
    Native native = json.IsArray() ? Native::array() : Native::object();
    for (int index = 0; index < json.Count(); ++index)
        (json.IsArray() ? native[index] : native[json.Names()[index].toStdString()]) = ToNative(json[index]);
    return native;
}

Json FromNative(const Native& native)
{
    if (native.is_structured()) {
        Json json = native.is_array() ? Json::Array() : Json::Object();
        for (const auto& member : native.items()) {
            if (native.is_array())
                json.Add(FromNative(member.value()));
            else
                json.Set(QString::fromStdString(member.key()), FromNative(member.value()));
        }
        return json;
    }
    if (native.is_string())
        return QString::fromStdString(native.get<std::string>());
    if (native.is_boolean())
        return native.get<bool>();
    if (native.is_number_float())
        return native.get<double>();
    return native.is_number() ? Json(native.get<qint64>()) : Json();
}

} // namespace

Json::Json(const Variant& value) : kind(value.IsNull() ? Kind::Null : Kind::Scalar), value(value) {}

Json Json::Object(const std::vector<Member>& members)
{
    Json json = Object();
    for (const auto& [name, value] : members)
        json.Set(name, value);
    return json;
}

Json Json::Object()
{
    Json json;
    json.kind = Kind::Object;
    return json;
}

Json Json::Array(std::vector<Json> items)
{
    Json json;
    json.kind = Kind::Array;
    json.items = std::move(items);
    return json;
}

Json Json::Parse(const QString& text)
{
    const auto limitDepth = [](int depth, Native::parse_event_t, Native&) {
        if (depth > DeepestNesting)
            throw EConvertError("Conteúdo JSON inválido: níveis demais.");
        return true;
    };
    try {
        return FromNative(Native::parse(text.toStdString(), limitDepth));
    } catch (const Native::parse_error& error) {
        throw EConvertError("Conteúdo JSON inválido na posição " + QString::number(error.byte) + '.');
    } catch (const Native::exception&) {
        throw EConvertError("Conteúdo JSON inválido.");
    }
}

QString Json::Text(int indent) const
{
    return QString::fromStdString(ToNative(*this).dump(indent, ' ', false, Native::error_handler_t::replace));
}

QString Json::AsString() const
{
    return IsNull() || value.Type() >= Variant::Kind::DateTime ? value.AsString() : Text();
}

double Json::AsFloat() const
{
    return value.Type() == Variant::Kind::String ? PlainToFloat(value.AsString()) : value.AsFloat();
}

qint64 Json::AsInteger() const
{
    return value.Type() == Variant::Kind::Integer ? value.AsInteger() : Round(AsFloat());
}

bool Json::Has(const QString& name) const
{
    return &(*this)[name] != &Absent;
}

const Json& Json::operator[](const QString& name) const
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? Absent : items[found - names.begin()];
}

const Json& Json::operator[](int index) const
{
    return index >= 0 && index < Count() ? items[index] : Absent;
}

const Json& Json::Require(const QString& name) const
{
    if (!Has(name))
        throw EConvertError("O conteúdo JSON não tem o campo \"" + name + "\".");
    return (*this)[name];
}

Json& Json::Set(const QString& name, Json member)
{
    if (!IsObject())
        *this = Object();
    if (const auto found = std::ranges::find(names, name); found != names.end()) {
        items[found - names.begin()] = std::move(member);
    } else {
        names.push_back(name);
        items.push_back(std::move(member));
    }
    return *this;
}

Json& Json::Add(Json item)
{
    if (!IsArray())
        *this = Array();
    items.push_back(std::move(item));
    return *this;
}
