// JSON values that keep the order of their members.
#pragma once

#include "platform/core/Variant.h"

#include <memory>
#include <vector>

/// A value, copied like one. Reading something absent gives null, down any chain: `reply["_dados"]["protocolo"]`.
///
///     Json::Object({{"nome", Q["NOME"].AsString()}, {"itens", Json::Array({1, 2})}})
class Json {
public:
    enum class Kind { Null, Scalar, Array, Object };
    struct Member;

    Json() = default;
    /// Numbers and Booleans stay what they are; any other value is its text.
    Json(const Variant& value);
    template <class T>
        requires(!std::same_as<T, Json> && std::convertible_to<const T&, Variant>)
    Json(const T& value) : Json(static_cast<Variant>(value))
    {}

    static Json Object(const std::vector<Member>& members);
    static Json Object();
    static Json Array(std::vector<Json> items = {});

    /// Raises EConvertError for a text that is not JSON.
    static Json Parse(const QString& text);
    /// Compact unless an indentation is given. Accented letters are written as they are.
    QString Text(int indent = -1) const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    /// A scalar's value; Null for anything else.
    const Variant& Value() const { return value; }
    /// A string as it is, null as "", and anything else as its JSON text.
    QString AsString() const;
    /// These read a number, or a string that holds one with a decimal point.
    double AsFloat() const;
    qint64 AsInteger() const;

    /// An array's items, or an object's member values, in order.
    const std::vector<Json>& Items() const { return items; }
    const std::vector<QString>& Names() const;
    int Count() const { return static_cast<int>(items.size()); }

    bool Has(const QString& name) const;
    const Json& operator[](const QString& name) const;
    const Json& operator[](int index) const;
    /// As [], but an absent member raises EConvertError.
    const Json& Require(const QString& name) const;

    /// Sets a member; one that exists keeps its place. Look-up and setting take the same time in a large object.
    Json& Set(const QString& name, Json member);
    Json& Add(Json item);
    /// Makes room for this many items or members, so that adding them allocates nothing more.
    Json& Reserve(int count);

private:
    /// Where the members of a large object are, by their names' hashes: an open table whose entries hold a hash and a
    /// place, so that a search reads a name only when the hashes agree, and growing the table hashes no name again.
    class Places {
    public:
        Places() = default;
        Places(const Places& other);
        Places& operator=(const Places& other);
        Places(Places&&) noexcept = default;
        Places& operator=(Places&&) noexcept = default;

        bool IsEmpty() const { return !table; }
        /// The place of the member named `name`, whose hash is `hash`, or -1.
        qsizetype Find(const std::vector<QString>& names, const QString& name, size_t hash) const;
        /// Takes the member at `place`, the last of the object's members.
        void Insert(size_t hash, qsizetype place);
        /// Makes the table large enough for this many members, so that it need not grow as they come.
        void Reserve(qsizetype count);

    private:
        void Grow(quint64 size);
        void Put(quint64 entry);

        /// The first slot holds the table's size, a power of two; each other one a hash's upper half and the place
        /// plus one, or 0.
        std::unique_ptr<quint64[]> table;
    };

    /// An object's member names, and their places by name once the object is too large to be searched in turn. The
    /// objects of a list read from a reply have the same names in the same order and share one shape; an object
    /// takes a shape of its own before it changes one that it shares.
    struct Shape {
        std::vector<QString> names;
        Places places;
    };
    friend class JsonBuilder;

    /// The place of a member, or -1.
    qsizetype Find(const QString& name) const;
    Shape& OwnShape();

    Kind kind = Kind::Null;
    Variant value;
    std::vector<Json> items;
    std::shared_ptr<Shape> shape;
};

struct Json::Member {
    QString name;
    Json value;
};
