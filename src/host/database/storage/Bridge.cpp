/*
 * Gives SQLite the functions and the sort order that translated statements call, and carries
 * values across in both directions. RegisterFunctions attaches them, each function with a
 * Registration through which its code reaches the Store, so the store must outlive the connection.
 * Arguments come in through FromSqlite and results leave through SetResult, with dates and blobs
 * packed by Tagged. Functions and aggregates run inside Shielded, which turns an exception into a
 * failed statement and keeps it in the store.
 */
#include "host/database/storage/Bridge.h"

#include "host/database/values/Functions.h"

#include <QCollator>
#include <QStringDecoder>
#include <QtEndian>

#include <sqlite3.h>

#include <cstring>
#include <deque>

namespace db {
namespace {

// Keeps the seconds of every date positive.
constexpr qint64 DateBias = qint64{1} << 40;

// Each registered function owns one, which SQLite hands to Forget when the function goes. builtIn
// is null except for the f: functions.
struct Registration {
    Store& store;
    const Function* builtIn;
};

Registration& RegistrationOf(sqlite3_context* context)
{
    return *static_cast<Registration*>(sqlite3_user_data(context));
}

Values ReadAll(int count, sqlite3_value** arguments)
{
    Values values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.push_back(FromSqlite(arguments[i]));
    return values;
}

void SetResult(sqlite3_context* context, const Variant& value)
{
    if (value.IsNull()) {
        sqlite3_result_null(context);
    } else if (value.Type() == Variant::Kind::Float) {
        sqlite3_result_double(context, value.AsFloat());
    } else if (value.Type() == Variant::Kind::String) {
        // The buffer dies with this block, so SQLITE_TRANSIENT makes SQLite take a copy.
        const QByteArray text = value.AsString().toUtf8();
        sqlite3_result_text64(context, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (TypeOf(value) == Type::Date || TypeOf(value) == Type::Blob) {
        const QByteArray bytes = Tagged(value);
        sqlite3_result_blob64(context, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    } else {
        sqlite3_result_int64(context, value.AsInteger());
    }
}

// No exception may cross SQLite: the store raises it again once the statement has stopped.
template <typename Action>
void Shielded(sqlite3_context* context, Action action)
{
    try {
        action();
    } catch (...) {
        // Only the first exception is kept, so that a later one does not hide the cause.
        if (std::exception_ptr& failure = RegistrationOf(context).store.failure; !failure)
            failure = std::current_exception();
        sqlite3_result_error(context, "failed", -1);
    }
}

template <Variant (*body)(Registration&, Arguments)>
void Scalar(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    Shielded(context, [&] { SetResult(context, body(RegistrationOf(context), ReadAll(count, arguments))); });
}

Variant BuiltIn(Registration& own, Arguments a)
{
    return (*own.builtIn)(a);
}

// Works strictly from left to right, without precedence: calc(1, '+', 2, '*', 3) gives 9.
// Operators sit at odd places, each with an operand after it.
Variant Calc(Registration&, Arguments a)
{
    Variant result = a[0];
    for (size_t i = 1; i < a.size(); i += 2)
        result = Calculate(result, a[i].AsString().front().toLatin1(), a[i + 1]);
    return result;
}

Variant Conv(Registration&, Arguments a)
{
    return Convert(
        a[0], DataType{static_cast<Type>(ToInt(a[1])), 0, a.size() > 2 ? std::optional(ToInt(a[2])) : std::nullopt});
}

// The first argument is the number that CallBack wrote, so the store must hold the callbacks of
// the same plan, in the same order.
Variant Call(Registration& own, Arguments a)
{
    return own.store.callbacks[ToInt(a[0])](a.subspan(1));
}

Variant Cell(Registration& own, Arguments a)
{
    return a[0].IsNull() ? Variant() : own.store.pipedRows.at(ToInt(a[0])).at(ToInt(a[1]));
}

// A subquery used as a value: no row gives NULL and a second row fails. The optional tells a row
// holding NULL from no row, so a second row after a NULL fails too.
struct Only {
    void Add(Values row)
    {
        if (value)
            Fail(1427, "single-row subquery returns more than one row");
        value = row[0];
    }
    void Remove(Values) {}
    Variant Result() const { return value.value_or(Variant()); }

    std::optional<Variant> value;
};

// NULLs are skipped, and count keeps the number of values in the total, so a sum of none is NULL
// rather than 0. Remove serves moving windows: after 5 and NULL are added and 5 is removed, the
// count is 0 again and the result NULL.
struct Summed {
    void Add(Values row) { Apply('+', row[0]); }
    void Remove(Values row) { Apply('-', row[0]); }
    Variant Result() const { return count ? total : Variant(); }

    void Apply(char operation, const Variant& value)
    {
        if (value.IsNull())
            return;
        total = Calculate(total, operation, value);
        count += operation == '+' ? 1 : -1;
    }

    Variant total = 0;
    qint64 count = 0;
};

// `order` has two letters for each key: Ascending or Descending, then nulls First or Last.
struct Gathered {
    // Places of the arguments in a row, as Translator::Gather writes them; the sort keys run from
    // Keys to the end.
    enum { What, Directions, Value, Separator, Keys };

    void Add(Values row) { rows.push_back(std::move(row)); }
    // SQLite takes rows out of a window in the order it put them in, so the oldest is in front.
    void Remove(Values) { rows.pop_front(); }

    static bool Before(const Values& a, const Values& b)
    {
        const QString order = a[Directions].AsString();
        for (qsizetype key = 0; key < order.size() / 2; ++key) {
            const Variant &left = a[Keys + key], &right = b[Keys + key];
            if (Same(left, right))
                continue;
            // With F a NULL on the left comes before and one on the right does not; with L it is
            // the reverse.
            if (left.IsNull() || right.IsNull())
                return left.IsNull() == (order[2 * key + 1] == 'F');
            return (Order(left, right) < 0) == (order[2 * key] == 'A');
        }
        return false;
    }

    // Works on a copy, because a window asks for the result again and again while rows still come
    // and go.
    Variant Result()
    {
        if (rows.empty())
            return {};
        std::deque<Values> sorted = rows;
        std::ranges::stable_sort(sorted, Before);
        const QString what = rows[0][What].AsString();
        if (what.contains(' ')) { // "MIN FIRST" and the like
            // KEEP leaves the rows that tie with the first or last one, and MIN or MAX then
            // chooses among them. The row is copied, since erasing moves the elements of the
            // deque.
            const Values kept = what.endsWith("FIRST") ? sorted.front() : sorted.back();
            std::erase_if(sorted, [&](const Values& row) { return Before(row, kept) || Before(kept, row); });
        }

        Values values;
        QStringList texts;
        for (const Values& row : sorted)
            if (!row[Value].IsNull()) {
                values.push_back(row[Value]);
                texts << ToText(row[Value]);
            }
        if (what == "LISTAGG")
            return TextValue(texts.join(ToText(rows[0][Separator])));
        const auto less = [](const Variant& a, const Variant& b) { return Order(a, b) < 0; };
        // The set drops values that Order finds equal, so its size is the distinct count and its
        // ends are the minimum and maximum.
        const std::set<Variant, decltype(less)> distinct(values.begin(), values.end());
        if (what == "COUNT")
            return distinct.size();
        return distinct.empty() ? Variant() : what.startsWith("MIN") ? *distinct.begin() : *distinct.rbegin();
    }

    std::deque<Values> rows;
};

template <typename State>
struct Aggregate {
    // SQLite hands out zeroed memory on the first call for a group and the same memory afterwards.
    // It holds just a pointer, so the state is made on first use, also by Finish for a group
    // without rows.
    static State*& Of(sqlite3_context* context)
    {
        auto** state = static_cast<State**>(sqlite3_aggregate_context(context, sizeof(State*)));
        if (!state)
            throw std::bad_alloc();
        if (!*state)
            *state = new State;
        return *state;
    }
    static void Add(sqlite3_context* context, int count, sqlite3_value** arguments)
    {
        Shielded(context, [&] { Of(context)->Add(ReadAll(count, arguments)); });
    }
    static void Remove(sqlite3_context* context, int count, sqlite3_value** arguments)
    {
        Shielded(context, [&] { Of(context)->Remove(ReadAll(count, arguments)); });
    }
    static void Current(sqlite3_context* context)
    {
        Shielded(context, [&] { SetResult(context, Of(context)->Result()); });
    }
    static void Finish(sqlite3_context* context)
    {
        // The unique_ptr takes the state over, so it is freed even if Result throws. Current
        // leaves it alone for the next row.
        Shielded(context, [&] { SetResult(context, std::unique_ptr<State>(Of(context))->Result()); });
    }
};

void Forget(void* registration)
{
    delete static_cast<Registration*>(registration);
}

template <typename State>
void RegisterAggregate(sqlite3* connection, Store& store, const char* name)
{
    using A = Aggregate<State>;
    sqlite3_create_window_function(connection, name, -1, SQLITE_UTF8, new Registration{store}, A::Add, A::Finish,
                                   A::Current, A::Remove, Forget);
}

} // namespace

// The first byte tells what follows. A date is its biased seconds, highest byte first, so that
// comparing bytes compares dates: second 0 gives 00 00 01 followed by five zero bytes, and the
// second before it 00 00 00 followed by five FF. Anything but a blob is taken for a date.
QByteArray Tagged(const Variant& value)
{
    if (TypeOf(value) == Type::Blob)
        return 'B' + value.AsBytes();
    QByteArray bytes(1 + sizeof(qint64), 'D');
    qToBigEndian(ToSeconds(value) + DateBias, bytes.data() + 1);
    return bytes;
}

Variant FromSqlite(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(value);
    case SQLITE_FLOAT:
        return NumberValue(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        // Every character comes back, an invisible one at the start too, which a plain UTF-8 reading takes for a
        // byte order mark and drops.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return QString(decoder(QByteArrayView(text, sqlite3_value_bytes(value))));
    }
    case SQLITE_BLOB: {
        // Expects a blob made by Tagged, with its letter in front.
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        if (bytes[0] == 'D')
            return DateValue(qFromBigEndian<qint64>(bytes + 1) - DateBias);
        return QByteArray(bytes + 1, sqlite3_value_bytes(value) - 1);
    }
    default:
        return {};
    }
}

// A session of a Brazilian installation sorts text by its letters, each accent beside its base letter ("Açougue,
// Antônio, Araucária"), where SQLite would sort by bytes. Texts that the letters cannot tell apart go by their bytes,
// so that the order stays whole.
int CompareAsOracle(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    thread_local const QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const auto* a = static_cast<const char*>(left);
    const auto* b = static_cast<const char*>(right);
    if (const int order = collator.compare(QString::fromUtf8(a, leftSize), QString::fromUtf8(b, rightSize)))
        return order;
    // Equal up to the shorter length, the shorter text goes first: sizes 2 and 3 give -1.
    const int common = std::memcmp(a, b, static_cast<size_t>(std::min(leftSize, rightSize)));
    return common != 0 ? common : leftSize - rightSize;
}

void RegisterFunctions(sqlite3* connection, Store& store)
{
    sqlite3_create_collation_v2(connection, SortOrder, SQLITE_UTF8, nullptr, CompareAsOracle, nullptr);
    // The -1 lets SQLite accept any number of arguments, so counts have to be checked during
    // translation.
    const auto add = [&](const QByteArray& name, auto body, int flags, const Function* builtIn = nullptr) {
        sqlite3_create_function_v2(connection, name.constData(), -1, SQLITE_UTF8 | flags,
                                   new Registration{store, builtIn}, body, nullptr, nullptr, Forget);
    };
    for (const Function& function : Functions())
        add(QByteArray("f:") + function.name, Scalar<BuiltIn>, SQLITE_DETERMINISTIC, &function);
    add("calc", Scalar<Calc>, SQLITE_DETERMINISTIC);
    add("conv", Scalar<Conv>, SQLITE_DETERMINISTIC);
    add("cell", Scalar<Cell>, SQLITE_DETERMINISTIC);
    // Not marked deterministic, unlike the others: a callback may write, so SQLite must not assume
    // that equal arguments give equal results.
    add("call", Scalar<Call>, 0);
    RegisterAggregate<Only>(connection, store, "only");
    RegisterAggregate<Summed>(connection, store, "summed");
    RegisterAggregate<Gathered>(connection, store, "gather");
}

} // namespace db
