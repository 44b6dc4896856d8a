// JSON values that keep the order of their members.
#pragma once

#include "platform/core/Variant.h"

#include <atomic>
#include <memory>
#include <vector>

/// A value, copied like one. Reading something absent gives null, down any chain: `reply["_dados"]["protocolo"]`.
///
///     Json::Object({{"nome", Q["NOME"].AsString()}, {"itens", Json::Array({1, 2})}})
class Json {
public:
    enum class Kind { Null, Scalar, Array, Object };
    struct Member;

    Json() : value() {}
    /// Numbers and Booleans stay what they are; any other value is its text.
    Json(const Variant& value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();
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
    const Variant& Value() const { return IsContainer() ? ::Null : value; }
    /// A string as it is, null as "", and anything else as its JSON text.
    QString AsString() const;
    /// A string's text without the blanks of any kind at its ends (IsBlank); "" for a string that shows nothing, and
    /// for any value that is not a string: a reply's name or id that is not printable text is none.
    QString Printable() const;
    /// A string that can stand as an id, a key or a protocol, without the blanks of any kind at its ends; "" for any
    /// other value, and for a string that holds a blank, a control or an invisible character within it (IsCode).
    QString Code() const;
    /// These read a number, or a string that holds one with a decimal point.
    double AsFloat() const;
    qint64 AsInteger() const;

    /// An array's items, or an object's member values, in order.
    const std::vector<Json>& Items() const;
    const std::vector<QString>& Names() const;
    int Count() const { return IsContainer() ? static_cast<int>(container.items.size()) : 0; }

    bool Has(const QString& name) const;
    const Json& operator[](const QString& name) const;
    const Json& operator[](int index) const;
    /// As [], but an absent member raises EConvertError.
    const Json& Require(const QString& name) const;
    /// The member's Printable text; raises EConvertError when it is absent or gives none.
    QString RequirePrintable(const QString& name) const;

    /// Sets a member; one that exists keeps its place. Look-up and setting take the same time in a large object.
    Json& Set(QString name, Json member);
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
        Places(Places&& other) noexcept;
        Places& operator=(Places&& other) noexcept;

        bool IsEmpty() const { return !table; }
        /// The place of the member named `name`, or -1. Members are mostly read in the order they come, so the one
        /// after the member last found is tried before the table is searched.
        qsizetype Find(const std::vector<QString>& names, const QString& name) const;
        /// The place of the member named `name`, whose hash is `hash`, or -1.
        qsizetype Find(const std::vector<QString>& names, const QString& name, size_t hash) const;
        /// Takes the member at `place`, the last of the object's members.
        void Insert(size_t hash, qsizetype place);
        /// Makes the table large enough for this many members, so that it need not grow as they come.
        void Reserve(qsizetype count);
        /// Fills an empty table with every name, each found with one search. False, with the table left empty, when
        /// a name comes twice.
        bool Index(const std::vector<QString>& names);

    private:
        void Grow(quint64 size);
        void Put(quint64 entry);

        /// The first slot holds the table's size, a power of two; each other one a hash's upper half and the place
        /// plus one, or 0.
        std::unique_ptr<quint64[]> table;
        /// Where the next member read is most likely to be; an object may be read from several threads at once.
        mutable std::atomic<qsizetype> next = 0;
    };

    /// An object's member names, and their places by name once the object is too large to be searched in turn. The
    /// objects of a list read from a reply have the same names in the same order and share one shape; an object
    /// takes a shape of its own before it changes one that it shares.
    struct Shape {
        std::vector<QString> names;
        Places places;
    };
    friend class JsonBuilder;

    /// An array's or an object's own parts.
    struct Container {
        std::vector<Json> items;
        std::shared_ptr<Shape> shape;
    };

    bool IsContainer() const { return kind == Kind::Array || kind == Kind::Object; }
    /// Makes this an empty array or object.
    void BecomeContainer(Kind container);
    void Destroy() noexcept;
    /// The place of a member, or -1.
    qsizetype Find(const QString& name) const;
    Shape& OwnShape();

    Kind kind = Kind::Null;
    // A value is a scalar or a container, never both: the large lists that replies are take less memory so.
    union {
        Variant value;
        Container container;
    };
};

struct Json::Member {
    QString name;
    Json value;
};
