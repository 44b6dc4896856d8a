#include "componentes/kit/KitDadosRelatorio.h"

#include "componentes/kit/KitTexto.h"
#include "platform/core/Errors.h"
#include "platform/print/ReportSource.h"

#include <cctype>
#include <string_view>
#include <unordered_map>

void TKitReportDataSet::ClearFields()
{
    fields.clear();
    sizes.clear();
    cuts.clear();
    indexes.clear();
    exactIndexes.clear();
    EmptyDataSet();
}

void TKitReportDataSet::AddField(const QString& field, int size, FieldKind kind)
{
    const int index = static_cast<int>(fields.size());
    // A name that differs only in letter case stands for the later field, whichever way it is written.
    if (indexes.contains(field.toLower()))
        for (auto& [exact, place] : exactIndexes)
            if (exact.compare(field, Qt::CaseInsensitive) == 0)
                place = index;
    indexes.insert(field.toLower(), index);
    fields << field;
    // The same name added again keeps the view of its first text, which `fields` still holds.
    exactIndexes.try_emplace(QStringView(fields.back()), index).first->second = index;
    sizes.push_back(size);
    cuts.push_back(kind == LargeText ? -1 : size);
    for (std::vector<QString>& row : rows)
        row.emplace_back();
}

void TKitReportDataSet::LinkTo(TKitReportDataSet& linked, const QString& key, const QString& linkedField)
{
    master = &linked;
    keyField = key;
    masterField = linkedField.isEmpty() ? key : linkedField;
    linked.details.push_back(this);
}

void TKitReportDataSet::Append()
{
    rows.emplace_back(fields.size());
    current = static_cast<int>(rows.size()) - 1;
    if (master && master->current >= 0 && HasField(keyField))
        rows.back()[Index(keyField)] = master->Get(masterField);
    // Kept up to date, so that a filler that looks at its master's rows after each one stays linear.
    if (rowsByKeyValid)
        rowsByKey[HasField(keyField) ? rows.back()[Index(keyField)] : QString()] << current;
}

void TKitReportDataSet::EmptyDataSet()
{
    rows.clear();
    current = -1;
    rowsByKeyValid = false;
}

void TKitReportDataSet::RemoveRows(const QSet<int>& linhas)
{
    if (linhas.isEmpty())
        return;
    std::vector<std::vector<QString>> restantes;
    restantes.reserve(rows.size() - linhas.size());
    for (int row = 0; row < RecordCount(); ++row)
        if (!linhas.contains(row))
            restantes.push_back(std::move(rows[row]));
    rows = std::move(restantes);
    current = rows.empty() ? -1 : std::min(current, RecordCount() - 1);
    rowsByKeyValid = false;
}

bool TKitReportDataSet::HasField(QAnyStringView field) const
{
    return Find(NomeLargo(field).Vista()) >= 0;
}

int TKitReportDataSet::Find(QStringView field) const
{
    if (const auto exact = exactIndexes.find(field); exact != exactIndexes.end())
        return exact->second;
    return indexes.value(field.toString().toLower(), -1);
}

int TKitReportDataSet::Index(QStringView field) const
{
    const int index = Find(field);
    if (index < 0)
        Raise(QString("Campo %1 não encontrado em %2").arg(field, name));
    return index;
}

void TKitReportDataSet::Set(QAnyStringView nome, const QString& value)
{
    if (current < 0)
        Raise(QString("%1 não tem registro corrente").arg(name));
    const NomeLargo largo(nome);
    const QStringView field = largo.Vista();
    const int index = Index(field);
    rows[current][index] = value.left(cuts[index]);
    if (IsKey(field))
        rowsByKeyValid = false;
}

QString TKitReportDataSet::Get(QAnyStringView field) const
{
    return current < 0 ? QString() : rows[current][Index(NomeLargo(field).Vista())];
}

const QString* TKitReportDataSet::Current(QAnyStringView field) const
{
    static const QString None;
    const int index = Find(NomeLargo(field).Vista());
    return index < 0 ? nullptr : current < 0 ? &None : &rows[current][index];
}

QString TKitReportDataSet::Value(int row, QAnyStringView field) const
{
    return rows.at(row)[Index(NomeLargo(field).Vista())];
}

void TKitReportDataSet::SetValue(int row, const QString& field, const QString& value)
{
    const int index = Index(field);
    rows.at(row)[index] = value.left(cuts[index]);
    if (IsKey(field))
        rowsByKeyValid = false;
}

QList<int> TKitReportDataSet::RowsWithKey(const QString& key) const
{
    // Built once for the walk of a detail under each of its master's rows.
    if (!rowsByKeyValid) {
        rowsByKey.clear();
        for (int row = 0; row < RecordCount(); ++row)
            rowsByKey[HasField(keyField) ? rows[row][Index(keyField)] : QString()] << row;
        rowsByKeyValid = true;
    }
    return rowsByKey.value(key);
}

namespace {

QList<int> AllRows(const TKitReportDataSet& set)
{
    QList<int> all;
    for (int row = 0; row < set.RecordCount(); ++row)
        all << row;
    return all;
}

} // namespace

QList<int> TKitReportDataSet::VisibleRows() const
{
    return master ? RowsWithKey(master->Get(masterField)) : AllRows(*this);
}

namespace {

/// Only the quote, the backslash, the slash and NUL are escaped: the renderer reads every other character as it is.
void AppendEscaped(QString& out, QStringView text)
{
    const QChar* from = text.data();
    const QChar* const end = from + text.size();
    for (const QChar* at = from; at != end; ++at) {
        const char16_t letter = at->unicode();
        if (letter != u'"' && letter != u'\\' && letter != u'/' && letter != 0)
            continue;
        out.append(from, at - from);
        out += letter == 0 ? QStringView(u"\\u0000") : QStringView(u"\\");
        if (letter != 0)
            out += *at;
        from = at + 1;
    }
    out.append(from, end - from);
}

void AppendString(QString& out, QStringView text)
{
    out += u'"';
    AppendEscaped(out, text);
    out += u'"';
}

/// Writes the sets, each field's fixed parts made once for all the rows of its set.
class Escritor {
public:
    QString out;

    /// A set, or a range of its rows, without rows still gives one row of empty values.
    void SerializarDataSet(const TKitReportDataSet& set, const QList<int>& shown, bool nested)
    {
        out += u"{\"Items\":[";
        const Partes& partes = PartesDe(set);
        if (shown.isEmpty())
            Row(set, partes, -1);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (i > 0)
                out += u',';
            Row(set, partes, shown[i]);
        }
        out += u"],\"Name\":";
        out += partes.nome;
        if (nested) {
            out += u",\"Type\":\"dataset\",\"IndexFieldNames\":";
            out += partes.chave;
            out += u",\"MasterFields\":";
            out += partes.mestre;
        }
        out += u'}';
    }

private:
    /// What stands between the values of a row, quotes included: `{"Name":"field","Value":"` before the first,
    /// `","Size":n,"Type":"string"}` after the last, and the one's end with the next one's start between two.
    struct Partes {
        QStringList antes;
        QString depois;
        QString nome, chave, mestre;
    };

    const Partes& PartesDe(const TKitReportDataSet& set)
    {
        auto found = partes.find(&set);
        if (found != partes.end())
            return found->second;
        Partes& novas = partes[&set];
        const QStringList& fields = set.FieldNames();
        for (int field = 0; field < fields.size(); ++field) {
            QString antes = field == 0 ? "{\"Name\":" : novas.depois + ",{\"Name\":";
            AppendString(antes, fields[field]);
            novas.antes << antes + ",\"Value\":\"";
            novas.depois = QString("\",\"Size\":%1,\"Type\":\"string\"}").arg(set.FieldSize(field));
        }
        AppendString(novas.nome, set.Name());
        AppendString(novas.chave, set.KeyField());
        AppendString(novas.mestre, set.MasterField());
        return novas;
    }

    void Row(const TKitReportDataSet& set, const Partes& partes, int row)
    {
        out += u'[';
        for (qsizetype field = 0; field < partes.antes.size(); ++field) {
            out += partes.antes[field];
            AppendEscaped(out, row < 0 ? QStringView() : QStringView(set.ValueAt(row, int(field))));
        }
        out += partes.depois;
        for (const TKitReportDataSet* detail : set.Details()) {
            out += u',';
            const QString key =
                row < 0 || !set.HasField(detail->MasterField()) ? QString() : set.Value(row, detail->MasterField());
            SerializarDataSet(*detail, row < 0 ? QList<int>() : detail->RowsWithKey(key), true);
        }
        out += u']';
    }

    std::unordered_map<const TKitReportDataSet*, Partes> partes;
};

bool EhDataSetDetalhe(const QList<TKitReportDataSet*>& dataSets, const TKitReportDataSet* set)
{
    return std::ranges::any_of(dataSets, [&](const TKitReportDataSet* other) {
        return std::ranges::find(other->Details(), set) != other->Details().end();
    });
}

/// Reads the report data in one pass, straight into the tables. Members may come in any order; a member that the
/// tables do not use is read and left.
class Leitor {
public:
    explicit Leitor(QStringView json) : at(json.data()), end(json.data() + json.size()) {}

    std::vector<ReportTable> Tables()
    {
        std::vector<ReportTable> tables;
        Expect(u'[');
        if (!Take(u']'))
            do {
                Item item = ReadItem();
                tables.push_back(TableOf(std::move(item)));
            } while (Take(u','));
        Expect(u']');
        SkipSpace();
        if (at != end)
            Fail();
        return tables;
    }

private:
    struct Row;
    /// A field or a set: which one, only its "Type" tells.
    struct Item {
        QString name;
        QString value;
        bool dataset = false;
        QString key;
        std::vector<Row> rows;
    };
    /// Read straight into the report's row; whether it holds more than its link is told when its set's key is known.
    struct Row {
        ReportRow row;
        QString filledName; ///< of the first field that has a value
        bool filled = false;
        bool mixed = false; ///< fields of two names have values
    };

    [[noreturn]] static void Fail() { throw EConvertError("Conteúdo JSON inválido."); }

    void SkipSpace()
    {
        while (at != end &&
               (at->unicode() == u' ' || at->unicode() == u'\n' || at->unicode() == u'\r' || at->unicode() == u'\t'))
            ++at;
    }

    bool Take(char16_t letter)
    {
        SkipSpace();
        if (at == end || at->unicode() != letter)
            return false;
        ++at;
        return true;
    }

    void Expect(char16_t letter)
    {
        if (!Take(letter))
            Fail();
    }

    /// A string's text, its escapes undone; control characters are taken as they are. The view is of the JSON itself,
    /// or, where there were escapes, of `buffer`.
    QStringView ReadView(QString& buffer)
    {
        Expect(u'"');
        const QChar* from = at;
        while (at != end && at->unicode() != u'"' && at->unicode() != u'\\')
            ++at;
        if (at == end)
            Fail();
        if (at->unicode() == u'"')
            return QStringView(from, at++ - from);
        buffer = QString(from, at - from);
        while (at != end && at->unicode() != u'"') {
            if (at->unicode() != u'\\') {
                const QChar* plain = at;
                while (at != end && at->unicode() != u'"' && at->unicode() != u'\\')
                    ++at;
                buffer.append(plain, at - plain);
                continue;
            }
            if (++at == end)
                Fail();
            const char16_t escape = (at++)->unicode();
            if (escape == u'u') {
                if (end - at < 4)
                    Fail();
                const QStringView digits(at, 4);
                if (!std::ranges::all_of(digits, [](QChar digit) { return isxdigit(digit.unicode()) != 0; }))
                    Fail();
                const ushort code = digits.toUShort(nullptr, 16);
                buffer += QChar(code);
                at += 4;
                continue;
            }
            static constexpr std::u16string_view Escapes = u"\"\\/bfnrt", Letters = u"\"\\/\b\f\n\r\t";
            const size_t which = Escapes.find(escape);
            if (which == std::u16string_view::npos)
                Fail();
            buffer += QChar(Letters[which]);
        }
        Expect(u'"');
        return buffer;
    }

    QString ReadString()
    {
        QString buffer;
        const QStringView text = ReadView(buffer);
        return text.data() == buffer.data() ? buffer : text.toString();
    }

    /// A value other than a string, as its JSON text; null is empty.
    QString ReadOther()
    {
        const QChar* from = at;
        SkipValue();
        const QStringView text(from, at - from);
        return text == u"null" ? QString() : text.toString();
    }

    void SkipValue()
    {
        SkipSpace();
        if (at == end)
            Fail();
        switch (at->unicode()) {
        case u'"':
            ReadString();
            return;
        case u'[':
        case u'{': {
            const char16_t close = at->unicode() == u'[' ? u']' : u'}';
            ++at;
            if (Take(close))
                return;
            do {
                if (close == u'}') {
                    ReadString();
                    Expect(u':');
                }
                SkipValue();
            } while (Take(u','));
            Expect(close);
            return;
        }
        default: {
            const QChar* from = at;
            while (at != end &&
                   (at->isLetterOrNumber() || at->unicode() == u'-' || at->unicode() == u'+' || at->unicode() == u'.'))
                ++at;
            const QStringView word(from, at - from);
            if (word != u"true" && word != u"false" && word != u"null" && !IsNumber(word))
                Fail();
        }
        }
    }

    /// As JSON writes one: a sign, digits without a leading zero, a fraction, an exponent.
    static bool IsNumber(QStringView word)
    {
        qsizetype i = 0;
        const auto digits = [&] {
            const qsizetype from = i;
            while (i < word.size() && word[i].unicode() >= u'0' && word[i].unicode() <= u'9')
                ++i;
            return i - from;
        };
        if (i < word.size() && word[i] == u'-')
            ++i;
        const qsizetype whole = digits();
        if (whole == 0 || (whole > 1 && word[i - whole] == u'0'))
            return false;
        if (i < word.size() && word[i] == u'.' && (++i, digits() == 0))
            return false;
        if (i < word.size() && (word[i] == u'e' || word[i] == u'E')) {
            ++i;
            if (i < word.size() && (word[i] == u'+' || word[i] == u'-'))
                ++i;
            if (digits() == 0)
                return false;
        }
        return i == word.size();
    }

    /// A value that is only looked at: a string needs no text of its own.
    QStringView ReadScalarView(QString& buffer)
    {
        SkipSpace();
        if (at != end && at->unicode() == u'"')
            return ReadView(buffer);
        buffer = ReadOther();
        return buffer;
    }

    QString ReadScalar()
    {
        SkipSpace();
        return at != end && at->unicode() == u'"' ? ReadString() : ReadOther();
    }

    /// Takes the letters, and gives true, if they come next; otherwise stays where it is.
    bool TakeWord(std::u16string_view word)
    {
        if (end - at < qsizetype(word.size()))
            return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (at[i].unicode() != word[i])
                return false;
        at += word.size();
        return true;
    }

    /// A field as the writer puts it, its members in their order and without blanks, which is nearly every item: read
    /// without looking up its members' names. Gives false, having read nothing, for any other item.
    bool ReadPlainField(QString& name, QString& value, QString* known)
    {
        const QChar* const start = at;
        const auto plain = [&] {
            if (!TakeWord(u"{\"Name\":"))
                return false;
            name = ReadName(known);
            if (!TakeWord(u",\"Value\":"))
                return false;
            value = ReadScalar();
            if (!TakeWord(u",\"Size\":"))
                return false;
            const QChar* const digits = at;
            while (at != end && at->unicode() >= u'0' && at->unicode() <= u'9')
                ++at;
            return at != digits && TakeWord(u",\"Type\":\"string\"}");
        };
        if (plain())
            return true;
        at = start;
        name.clear();
        value.clear();
        return false;
    }

    /// `known` is the name that the row before held in the same place.
    Item ReadItem(QString* known = nullptr)
    {
        Item item;
        SkipSpace();
        if (ReadPlainField(item.name, item.value, known))
            return item;
        Expect(u'{');
        if (!Take(u'}')) {
            QString buffer;
            do {
                const QStringView member = ReadView(buffer);
                Expect(u':');
                // Told apart by their length first: most members are a field's four.
                if (member.size() == 5 && member == u"Items")
                    ReadRows(item.rows);
                else if (member.size() == 4 && member == u"Name")
                    item.name = ReadName(known);
                else if (member.size() == 5 && member == u"Value")
                    item.value = ReadScalar();
                else if (member.size() == 4 && member == u"Type")
                    item.dataset = ReadScalarView(buffer) == u"dataset";
                else if (member.size() == 15 && member == u"IndexFieldNames")
                    item.key = ReadScalar();
                else
                    SkipValue();
            } while (Take(u','));
            Expect(u'}');
        }
        return item;
    }

    /// Names repeat in every row: they share one text, which is mostly the one in the same place of the row before.
    QString ReadName(QString* known)
    {
        SkipSpace();
        if (at == end || at->unicode() != u'"')
            return ReadOther();
        QString buffer;
        const QStringView name = ReadView(buffer);
        if (known && *known == name)
            return *known;
        const auto found = names.find(name);
        QString kept = found != names.end() ? found->second : name.toString();
        if (found == names.end())
            names.emplace(QStringView(kept), kept);
        if (known)
            *known = kept;
        return kept;
    }

    struct ViewHash {
        size_t operator()(QStringView text) const { return qHash(text); }
    };

    void ReadRows(std::vector<Row>& rows)
    {
        Expect(u'[');
        if (Take(u']'))
            return;
        std::vector<QString> known;
        size_t width = 0;
        do {
            Row& row = rows.emplace_back();
            row.row.Fields.reserve(width);
            Expect(u'[');
            if (!Take(u']')) {
                size_t place = 0;
                do {
                    if (known.size() <= place)
                        known.emplace_back();
                    ReadRowItem(row, &known[place++]);
                } while (Take(u','));
                Expect(u']');
            }
            width = row.row.Fields.size();
        } while (Take(u','));
        Expect(u']');
    }

    void ReadRowItem(Row& row, QString* known)
    {
        SkipSpace();
        QString name;
        QString value;
        if (ReadPlainField(name, value, known))
            return AddField(row, std::move(name), std::move(value));
        Item item = ReadItem(known);
        if (item.dataset)
            row.row.Details.push_back(TableOf(std::move(item)));
        else
            AddField(row, std::move(item.name), std::move(item.value));
    }

    static void AddField(Row& row, QString name, QString value)
    {
        if (!value.isEmpty()) {
            if (!row.filled) {
                row.filled = true;
                row.filledName = name;
            } else if (!row.mixed && name != row.filledName) {
                row.mixed = true;
            }
        }
        row.row.Fields.emplace_back(std::move(name), std::move(value));
    }

    /// A row that holds nothing but its link to the master stands for a missing detail, and is left out.
    static ReportTable TableOf(Item set)
    {
        ReportTable table{std::move(set.name), {}};
        table.Rows.reserve(set.rows.size());
        for (Row& row : set.rows)
            if (row.mixed || (row.filled && row.filledName != set.key))
                table.Rows.push_back(std::move(row.row));
        return table;
    }

    const QChar* at;
    const QChar* const end;
    std::unordered_map<QStringView, QString, ViewHash> names; ///< each key is a view of its own value
};

} // namespace

QString SerializarDataSetsJSON(const QList<TKitReportDataSet*>& dataSets)
{
    if (dataSets.isEmpty())
        return {};
    Escritor escritor;
    escritor.out = "[";
    bool first = true;
    for (const TKitReportDataSet* set : dataSets) {
        if (EhDataSetDetalhe(dataSets, set))
            continue;
        if (!first)
            escritor.out += ',';
        first = false;
        escritor.SerializarDataSet(*set, AllRows(*set), false);
    }
    // Closed in place: the text is not copied at its end.
    escritor.out += ']';
    return std::move(escritor.out);
}

std::vector<ReportTable> ReportTablesFromJson(const QString& json)
{
    if (std::ranges::all_of(json, [](QChar letter) { return letter.isSpace(); }))
        return {};
    return Leitor(json).Tables();
}

QString CodificarBase64(const QString& text)
{
    return CodificarBase64(text.toUtf8());
}

QString CodificarBase64(const QByteArray& bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QString out;
    for (qsizetype at = 0; at < encoded.size(); at += 76) {
        if (at > 0)
            out += "\r\n";
        out += QString::fromLatin1(encoded.mid(at, 76));
    }
    return out;
}
