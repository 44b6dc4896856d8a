#include "platform/net/Json.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QHash>
#include <QStringDecoder>
#include <nlohmann/json.hpp>

#include <unordered_map>

namespace {

using Native = nlohmann::ordered_json;

constexpr int DeepestNesting = 200;
/// Up to this many members an object is searched in turn, which is quicker than hashing their names.
constexpr qsizetype SearchedInTurn = 8;
constexpr std::size_t SharedNames = 256;
/// How many of the shapes last read are kept to be shared by the objects that follow.
constexpr std::size_t RecentShapes = 8;

const Json Absent;
const std::vector<QString> NoNames;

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
    if (json.IsArray()) {
        Native native = Native::array();
        for (const Json& item : json.Items())
            native.push_back(ToNative(item));
        return native;
    }
    // Our names are already unique, so the members go in without the search that each insertion would make.
    Native native = Native::object();
    auto& members = static_cast<Native::object_t::Container&>(native.get_ref<Native::object_t&>());
    for (int index = 0; index < json.Count(); ++index)
        members.emplace_back(json.Names()[index].toStdString(), ToNative(json[index]));
    return native;
}

} // namespace

/// Every character of the text, an invisible one at its start too, which a plain UTF-8 reading takes for a byte
/// order mark and drops.
QString Whole(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), qsizetype(text.size())));
}

/// Builds our values straight from the parser's events: no tree of the library's own is made, and the depth is
/// counted as containers open and close.
class JsonBuilder {
public:
    Json Result() { return std::move(result); }

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Native::number_integer_t value) { return Put(Json(static_cast<qint64>(value))); }
    bool number_unsigned(Native::number_unsigned_t value) { return Put(Json(static_cast<qint64>(value))); }
    bool number_float(Native::number_float_t value, const std::string&) { return Put(Json(value)); }
    bool string(std::string& value) { return Put(Json(Whole(value))); }
    bool binary(Native::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool key(std::string& name)
    {
        // Replies repeat the same few names in every item: each of the first names is made once and shared.
        if (const auto known = names.find(name); known != names.end()) {
            keys.push_back(known->second);
        } else {
            keys.push_back(Whole(name));
            if (names.size() < SharedNames)
                names.emplace(name, keys.back());
        }
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error)
    {
        if (dynamic_cast<const nlohmann::detail::parse_error*>(&error))
            throw EConvertError("Conteúdo JSON inválido na posição " + QString::number(position) + '.');
        throw EConvertError("Conteúdo JSON inválido.");
    }

private:
    /// A container being read, and where its items (and an object's names) begin on the stacks below.
    struct Frame {
        Json container;
        std::size_t firstValue, firstKey;
    };

    bool Open(Json container)
    {
        if (open.size() >= DeepestNesting)
            throw EConvertError("Conteúdo JSON inválido: níveis demais.");
        open.push_back({std::move(container), values.size(), keys.size()});
        return true;
    }

    /// The container takes its items at once, in a block of their exact size, rather than growing as they come. An
    /// object whose names are those of one read just before, in the same order, shares its shape.
    bool Close()
    {
        Frame frame = std::move(open.back());
        open.pop_back();
        Json& done = frame.container;
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(frame.firstValue);
        const auto firstKey = keys.begin() + static_cast<std::ptrdiff_t>(frame.firstKey);
        if (done.IsArray() || (frame.firstKey < keys.size() && Share(done, firstKey))) {
            done.container.items = Take(values, frame.firstValue);
        } else if (values.end() - first > SearchedInTurn && Index(done, frame.firstKey)) {
            done.container.items = Take(values, frame.firstValue);
            Remember(done.container.shape);
        } else {
            const auto names = keys.begin() + static_cast<std::ptrdiff_t>(frame.firstKey);
            done.Reserve(static_cast<int>(values.end() - first));
            for (auto value = first; value != values.end(); ++value)
                done.Set(std::move(names[value - first]), std::move(*value));
            if (const auto& shape = done.container.shape; shape && shape->names.size() == keys.size() - frame.firstKey)
                Remember(shape);
        }
        values.resize(std::min(values.size(), frame.firstValue));
        keys.resize(std::min(keys.size(), frame.firstKey));
        return Put(std::move(done));
    }

    /// The items of a stack from `first` on. The outermost container, a list or a large object that the whole reply
    /// is, takes the stack as it is rather than moving each of its items again.
    template <class T>
    static std::vector<T> Take(std::vector<T>& stack, std::size_t first)
    {
        if (first == 0 && stack.size() * 2 > stack.capacity())
            return std::exchange(stack, {});
        const auto from = stack.begin() + static_cast<std::ptrdiff_t>(first);
        return {std::make_move_iterator(from), std::make_move_iterator(stack.end())};
    }

    /// Gives the object a recent shape whose names are the keys from `firstKey` on, if one has them.
    bool Share(Json& object, std::vector<QString>::iterator firstKey)
    {
        for (const auto& shape : shapes)
            if (std::ranges::equal(shape->names, std::ranges::subrange(firstKey, keys.end()))) {
                object.container.shape = shape;
                return true;
            }
        return false;
    }

    /// Gives a large object the keys from `firstKey` on as its names, with their table made in one pass over them,
    /// unless a name comes twice.
    bool Index(Json& object, std::size_t firstKey)
    {
        auto shape = std::make_shared<Json::Shape>();
        shape->names = Take(keys, firstKey);
        if (!shape->places.Index(shape->names)) {
            if (keys.empty())
                keys = std::move(shape->names);
            else
                std::ranges::move(shape->names, keys.begin() + static_cast<std::ptrdiff_t>(firstKey));
            return false;
        }
        object.container.shape = std::move(shape);
        return true;
    }

    void Remember(const std::shared_ptr<Json::Shape>& shape)
    {
        if (shapes.size() < RecentShapes)
            shapes.push_back(shape);
        else
            shapes[nextShape++ % RecentShapes] = shape;
    }

    bool Put(Json value)
    {
        if (open.empty())
            result = std::move(value);
        else
            values.push_back(std::move(value));
        return true;
    }

    std::vector<Frame> open;
    /// The items of every open container, innermost last, and the names of the open objects' members.
    std::vector<Json> values;
    std::vector<QString> keys;
    std::unordered_map<std::string, QString> names;
    /// Shapes of objects read, with no name repeated, to be shared by the objects that follow.
    std::vector<std::shared_ptr<Json::Shape>> shapes;
    std::size_t nextShape = 0;
    Json result;
};

Json::Json(const Variant& value) : kind(value.IsNull() ? Kind::Null : Kind::Scalar), value(value) {}

Json::Json(const Json& other) : kind(other.kind)
{
    if (IsContainer())
        new (&container) Container(other.container);
    else
        new (&value) Variant(other.value);
}

Json::Json(Json&& other) noexcept : kind(other.kind)
{
    if (IsContainer())
        new (&container) Container(std::move(other.container));
    else
        new (&value) Variant(std::move(other.value));
}

Json& Json::operator=(const Json& other)
{
    if (this != &other)
        *this = Json(other);
    return *this;
}

Json& Json::operator=(Json&& other) noexcept
{
    if (this == &other)
        return *this;
    // The other value may live inside this one, as an item of this array: it is taken before this one is freed.
    Json taken(std::move(other));
    Destroy();
    kind = taken.kind;
    if (IsContainer())
        new (&container) Container(std::move(taken.container));
    else
        new (&value) Variant(std::move(taken.value));
    return *this;
}

Json::~Json()
{
    Destroy();
}

void Json::Destroy() noexcept
{
    if (IsContainer())
        container.~Container();
    else
        value.~Variant();
}

void Json::BecomeContainer(Kind wanted)
{
    Destroy();
    kind = wanted;
    new (&container) Container();
}

const std::vector<Json>& Json::Items() const
{
    static const std::vector<Json> none;
    return IsContainer() ? container.items : none;
}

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
    json.BecomeContainer(Kind::Object);
    return json;
}

Json Json::Array(std::vector<Json> items)
{
    Json json;
    json.BecomeContainer(Kind::Array);
    json.container.items = std::move(items);
    return json;
}

Json Json::Parse(const QString& text)
{
    JsonBuilder builder;
    try {
        const QByteArray utf8 = text.toUtf8();
        if (!Native::sax_parse(utf8.cbegin(), utf8.cend(), &builder))
            throw EConvertError("Conteúdo JSON inválido.");
    } catch (const Native::exception&) {
        throw EConvertError("Conteúdo JSON inválido.");
    }
    return builder.Result();
}

QString Json::Text(int indent) const
{
    return QString::fromStdString(ToNative(*this).dump(indent, ' ', false, Native::error_handler_t::replace));
}

QString Json::AsString() const
{
    return IsNull() || Value().Type() >= Variant::Kind::DateTime ? Value().AsString() : Text();
}

QString Json::Printable() const
{
    return Value().Type() == Variant::Kind::String ? TrimBlanks(Value().AsString()) : QString();
}

QString Json::Code() const
{
    if (Value().Type() != Variant::Kind::String)
        return {};
    const QString text = TrimBlanks(Value().AsString());
    return IsCode(text) ? text : QString();
}

double Json::AsFloat() const
{
    return Value().Type() == Variant::Kind::String ? PlainToFloat(Value().AsString()) : Value().AsFloat();
}

qint64 Json::AsInteger() const
{
    return Value().Type() == Variant::Kind::Integer ? Value().AsInteger() : Round(AsFloat());
}

bool Json::Has(const QString& name) const
{
    return &(*this)[name] != &Absent;
}

const Json& Json::operator[](const QString& name) const
{
    const qsizetype place = Find(name);
    return place < 0 ? Absent : container.items[place];
}

const Json& Json::operator[](int index) const
{
    return index >= 0 && index < Count() ? container.items[index] : Absent;
}

const Json& Json::Require(const QString& name) const
{
    if (!Has(name))
        throw EConvertError("O conteúdo JSON não tem o campo \"" + name + "\".");
    return (*this)[name];
}

QString Json::RequirePrintable(const QString& name) const
{
    const QString text = Require(name).Printable();
    if (text.isEmpty())
        throw EConvertError("O campo \"" + name + "\" do conteúdo JSON não tem texto.");
    return text;
}

Json& Json::Set(QString name, Json member)
{
    if (!IsObject())
        *this = Object();
    const std::shared_ptr<Shape>& shape = container.shape;
    const bool hashed = shape && !shape->places.IsEmpty();
    const size_t hash = hashed ? qHash(name) : 0;
    if (const qsizetype place = hashed ? shape->places.Find(shape->names, name, hash) : Find(name); place >= 0) {
        container.items[place] = std::move(member);
        return *this;
    }
    Shape& own = OwnShape();
    own.names.push_back(std::move(name));
    container.items.push_back(std::move(member));
    if (hashed)
        own.places.Insert(hash, std::ssize(own.names) - 1);
    else if (std::ssize(own.names) > SearchedInTurn)
        for (qsizetype place = 0; place < std::ssize(own.names); ++place)
            own.places.Insert(qHash(own.names[place]), place);
    return *this;
}

const std::vector<QString>& Json::Names() const
{
    return IsContainer() && container.shape ? container.shape->names : NoNames;
}

qsizetype Json::Find(const QString& name) const
{
    if (!IsContainer() || !container.shape)
        return -1;
    const Shape* shape = container.shape.get();
    if (!shape->places.IsEmpty())
        return shape->places.Find(shape->names, name);
    const auto found = std::ranges::find(shape->names, name);
    return found == shape->names.end() ? -1 : found - shape->names.begin();
}

Json::Shape& Json::OwnShape()
{
    std::shared_ptr<Shape>& shape = container.shape;
    if (!shape)
        shape = std::make_shared<Shape>();
    else if (shape.use_count() > 1)
        shape = std::make_shared<Shape>(*shape);
    return *shape;
}

namespace {

quint64 Tag(size_t hash)
{
    return static_cast<quint64>(static_cast<quint32>(hash ^ (hash >> 32))) << 32;
}

} // namespace

Json::Places::Places(const Places& other)
{
    *this = other;
}

Json::Places::Places(Places&& other) noexcept
{
    *this = std::move(other);
}

Json::Places& Json::Places::operator=(Places&& other) noexcept
{
    table = std::move(other.table);
    next.store(other.next.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
}

Json::Places& Json::Places::operator=(const Places& other)
{
    if (this == &other)
        return *this;
    next.store(other.next.load(std::memory_order_relaxed), std::memory_order_relaxed);
    if (!other.table) {
        table.reset();
        return *this;
    }
    const quint64 size = other.table[0];
    table = std::make_unique_for_overwrite<quint64[]>(size + 1);
    std::copy_n(other.table.get(), size + 1, table.get());
    return *this;
}

qsizetype Json::Places::Find(const std::vector<QString>& names, const QString& name) const
{
    const qsizetype expected = next.load(std::memory_order_relaxed);
    qsizetype place = expected;
    if (expected >= std::ssize(names) || names[expected] != name)
        place = Find(names, name, qHash(name));
    if (place >= 0 && place + 1 != expected)
        next.store(place + 1, std::memory_order_relaxed);
    return place;
}

qsizetype Json::Places::Find(const std::vector<QString>& names, const QString& name, size_t hash) const
{
    const quint64 tag = Tag(hash), mask = table[0] - 1;
    for (quint64 slot = tag >> 32;; ++slot) {
        const quint64 entry = table[1 + (slot & mask)];
        if (entry == 0)
            return -1;
        const qsizetype place = static_cast<qsizetype>(entry & 0xFFFFFFFF) - 1;
        if ((entry & ~quint64(0xFFFFFFFF)) == tag && names[place] == name)
            return place;
    }
}

void Json::Places::Insert(size_t hash, qsizetype place)
{
    // Kept at most half full, so that a search ends soon at an empty slot.
    const quint64 size = table ? table[0] : 0;
    if (static_cast<quint64>(place + 1) * 2 > size)
        Grow(std::max<quint64>(32, size * 2));
    Put(Tag(hash) | static_cast<quint64>(place + 1));
}

void Json::Places::Reserve(qsizetype count)
{
    quint64 wanted = 32;
    while (wanted < static_cast<quint64>(count) * 2)
        wanted *= 2;
    if (!table || table[0] < wanted)
        Grow(wanted);
}

bool Json::Places::Index(const std::vector<QString>& names)
{
    Reserve(std::ssize(names));
    const quint64 mask = table[0] - 1;
    for (qsizetype place = 0; place < std::ssize(names); ++place) {
        const quint64 tag = Tag(qHash(names[place]));
        quint64 slot = tag >> 32;
        for (quint64 entry; (entry = table[1 + (slot & mask)]) != 0; ++slot)
            if ((entry & ~quint64(0xFFFFFFFF)) == tag &&
                names[static_cast<qsizetype>(entry & 0xFFFFFFFF) - 1] == names[place]) {
                table.reset();
                return false;
            }
        table[1 + (slot & mask)] = tag | static_cast<quint64>(place + 1);
    }
    return true;
}

void Json::Places::Grow(quint64 grown)
{
    const quint64 size = table ? table[0] : 0;
    std::unique_ptr<quint64[]> old = std::exchange(table, std::make_unique<quint64[]>(grown + 1));
    table[0] = grown;
    for (quint64 slot = 1; slot <= size; ++slot)
        if (old[slot] != 0)
            Put(old[slot]);
}

void Json::Places::Put(quint64 entry)
{
    const quint64 mask = table[0] - 1;
    quint64 slot = entry >> 32;
    while (table[1 + (slot & mask)] != 0)
        ++slot;
    table[1 + (slot & mask)] = entry;
}

Json& Json::Reserve(int count)
{
    if (!IsContainer())
        return *this;
    container.items.reserve(count);
    if (!IsObject() || count <= 0)
        return *this;
    Shape& own = OwnShape();
    own.names.reserve(count);
    if (count > SearchedInTurn) {
        // The names so far are searched in turn until there is a table: then every name must be in it.
        const bool searchedInTurn = own.places.IsEmpty();
        own.places.Reserve(count);
        if (searchedInTurn)
            for (qsizetype place = 0; place < std::ssize(own.names); ++place)
                own.places.Insert(qHash(own.names[place]), place);
    }
    return *this;
}

Json& Json::Add(Json item)
{
    if (!IsArray())
        *this = Array();
    container.items.push_back(std::move(item));
    return *this;
}
