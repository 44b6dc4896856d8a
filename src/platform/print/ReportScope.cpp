/*
 * Turns a report's templates into texts and values, and keeps the running totals they show.
 * ReportTotals first scans the bands for the fields they sum, then adds every row given to AddRow
 * to counters that are not reset between groups. ReportScope takes a total as the difference
 * between those counters now and its copy from when it was entered. Fill splits a template into
 * placeholders, Placeholder applies label and mask, and Read finds the value; Evaluate and Holds
 * build on these.
 */
#include "platform/print/ReportScope.h"

#include "platform/core/EditMask.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/print/Painting.h"

#include <QRegularExpression>

namespace {

// "Itens.VALOR" is the field VALOR of the source Itens.
std::pair<QString, QString> SplitName(const QString& name)
{
    const qsizetype dot = name.indexOf('.');
    return {name.left(std::max<qsizetype>(dot, 0)), name.mid(dot + 1)};
}

std::optional<QString> ArgumentOf(QStringView call, QStringView function)
{
    // The size is tested before the character after the name is read, which keeps the index within
    // the text. "count()" gives an empty text, not nullopt, and so counts the rows of the scope's
    // own source.
    if (!call.endsWith(u')') || call.size() <= function.size() || call[function.size()] != u'(' ||
        !call.startsWith(function))
        return std::nullopt;
    return call.sliced(function.size() + 1).chopped(1).toString();
}

bool IsEditMask(const QString& mask)
{
    // An edit mask ends in ";0;" or ";1;" and at most one character more, as "000-000;0;_" does. A
    // number format in sections, such as "0.00;(0.00)", does not match.
    static const QRegularExpression editMask(";[01];.?$");
    return mask.contains(';') && mask.contains(editMask);
}

// Of edit masks parted by "|", the one with a place for each character of the value: a field that holds a CNPJ or
// a CPF is shown in the form of the one it holds, and anything else as it is.
QString MaskedByLength(const QString& masks, const QString& value)
{
    for (const QString& mask : masks.split('|')) {
        const EditMask form(mask);
        if (std::ranges::count(form.Places(), false, &EditMask::Place::literal) == value.size())
            return FormatMaskText(mask, value);
    }
    return value;
}

// A number as an XML writes it: no thousands separator, and a point before the decimals.
std::optional<double> XmlNumber(const QString& text)
{
    static const QRegularExpression number(R"(^\s*-?\d+(\.\d+)?\s*$)");
    return number.match(text).hasMatch() ? std::optional(PlainToFloat(text.trimmed())) : std::nullopt;
}

QString Masked(const Variant& value, const QString& mask, bool xmlNumbers)
{
    if (value.IsNull() || mask.isEmpty())
        return value.AsString();
    if (value.Type() == Variant::Kind::DateTime)
        return FormatDateTime(mask, value.AsDateTime());
    if (mask.contains('|') && std::ranges::all_of(mask.split('|'), IsEditMask))
        return MaskedByLength(mask, value.AsString());
    if (IsEditMask(mask))
        return value.AsString().isEmpty() ? QString() : FormatMaskText(mask, value.AsString());
    // A date and time as XML gives it, at the time of day that it states.
    if (value.Type() == Variant::Kind::String)
        if (const std::optional<TDateTime> when = TryIsoToDateTime(value.AsString()))
            return FormatDateTime(mask, *when);
    if (value.Type() == Variant::Kind::Currency)
        return FormatFloat(mask, value.AsCurrency());
    // A text from an XML source is first tried with a point as its decimal mark. TryStrToFloat
    // then reads what is still no number, and a text that neither accepts is shown without the
    // mask.
    std::optional<double> number;
    if (value.IsNumber())
        number = value.AsFloat();
    else if (xmlNumbers)
        number = XmlNumber(value.AsString());
    if (!number && !value.IsNumber())
        number = TryStrToFloat(value.AsString());
    return number ? FormatFloat(mask, *number) : value.AsString();
}

[[noreturn]] void NotFound(const Report& report, const QString& name)
{
    Raise(QString("O campo \"%1\" do relatório \"%2\" não foi encontrado.").arg(name, report.Name));
}

} // namespace

ReportTotals::ReportTotals(const Report& report)
{
    // AddRow adds only to sums that exist by then, so a band has to be reached from here for its
    // sums to count. The call after the loop takes the report itself as the outermost section.
    for (const ReportBands* bands : {&report.PageHeaders, &report.PageFooters, &report.Backgrounds})
        for (const ReportBand& band : *bands)
            Follow(report, report, band);
    Follow(report, report);
}

void ReportTotals::Follow(const Report& report, const ReportSection& section)
{
    std::vector<const ReportBands*> lists{&section.Titles, &section.ColumnHeaders, &section.Summaries};
    for (const ReportGroup& group : section.Groups)
        lists.insert(lists.end(), {&group.Headers, &group.Footers});
    for (const ReportBands* bands : lists)
        for (const ReportBand& band : *bands)
            Follow(report, section, band);

    for (const ReportSection::RowPart& part : section.Body)
        part.Band ? Follow(report, section, *part.Band) : Follow(report, *part.Section);
}

void ReportTotals::Follow(const Report& report, const ReportSection& section, const ReportBand& band)
{
    // The name stops at the closing parenthesis, so a mask may follow: "{sum(Itens.VALOR):0.00}"
    // gives "Itens.VALOR".
    static const QRegularExpression sum(R"(\{sum\(([^)]+)\))");
    QString patterns = band.Condition;
    for (const ReportItem& item : band.Items)
        patterns += item.Condition + (item.Is == ReportItem::Kind::Label ? QString() : item.Caption);

    for (const QRegularExpressionMatch& match : sum.globalMatch(patterns)) {
        const auto [name, field] = SplitName(match.captured(1));
        // A bare field is summed over the source of the band's section. The key holds the identity
        // of the rows, so two sources over one data set share a sum.
        if (const auto source = name.isEmpty() ? section.Source : report.FindSource(name))
            sums.insert({source->Identity(), field.toUpper()}, 0);
    }
}

void ReportTotals::AddRow(const ReportSource& source)
{
    const void* rows = source.Identity();
    ++sums[{rows, ""}];
    // The map is ordered by rows and then by name, and the empty name of the count sorts before
    // any field. With {A, ""}, {A, "QTD"}, {A, "VALOR"}, {B, ""} the loop adds to QTD and VALOR
    // and stops at B.
    for (auto sum = sums.upperBound({rows, ""}); sum != sums.end() && sum.key().first == rows; ++sum)
        if (const Variant value = source.Value(sum.key().second); value.IsNumber() || !value.AsString().isEmpty())
            *sum += value.AsFloat();
}

long double ReportTotals::Of(const ReportSource& source, const QString& field) const
{
    return sums.value({source.Identity(), field.toUpper()});
}

// `totals` is a reference and goes on growing, while `atStart` is a copy of this moment. The
// sources are bare pointers, so the report must outlive the scope.
ReportScope::ReportScope(const Report& report, const ReportTotals& totals)
    : report(report), totals(totals), atStart(totals)
{
    if (report.Source)
        sources.push_back(report.Source.get());
}

ReportScope ReportScope::Enter(const ReportSection& section) const
{
    ReportScope inner = *this;
    // If the sum of VALOR is 300 here and 450 when a footer is filled, the footer shows 150. The
    // section's source goes in front so that its fields hide those of the same name further out.
    inner.atStart = totals;
    if (section.Source)
        inner.sources.insert(inner.sources.begin(), section.Source.get());
    return inner;
}

QString ReportScope::Fill(const QString& pattern) const
{
    // The pattern is read through a view: only the placeholders and the result are texts of their own.
    const QStringView whole(pattern);
    QString text;
    for (qsizetype next = 0;;) {
        // Without a complete placeholder the rest is copied as it stands, an unclosed brace
        // included. A doubled brace gives a single one, so "{{a}" becomes "{a}".
        const qsizetype open = pattern.indexOf(u'{', next);
        const bool doubled = open >= 0 && whole.sliced(open).startsWith(u"{{");
        const qsizetype close = open < 0 ? -1 : doubled ? open + 1 : pattern.indexOf(u'}', open);
        if (close < 0) {
            text += whole.sliced(next);
            return text;
        }
        text += whole.sliced(next, open - next);
        if (doubled)
            text += u'{';
        else
            text += Placeholder(pattern.sliced(open + 1, close - open - 1));
        next = close + 1;
    }
}

Variant ReportScope::Evaluate(const QString& pattern) const
{
    // A colon or a quote means a mask or a label, whose result is a text. "{VALOR}" keeps the kind
    // of its value, while "{VALOR:0.00}" goes through Fill.
    static const QRegularExpression plain(R"(^\{([^{}:']+)\}$)");
    const QRegularExpressionMatch match = plain.match(pattern);
    return match.hasMatch() ? Read(match.captured(1)).value : Variant(Fill(pattern));
}

bool ReportScope::Holds(const QString& condition) const
{
    if (condition.isEmpty())
        return true;
    if (condition.startsWith('!'))
        return !Holds(condition.sliced(1));
    // The comparison is looked for before the template is filled, so a value that contains " = "
    // cannot split it. The sides are compared as texts: "1" and "1.0" differ.
    for (const QString comparison : {" = ", " <> "})
        if (const qsizetype at = condition.indexOf(comparison); at >= 0) {
            const bool equal = Trim(Fill(condition.first(at))) == Trim(Fill(condition.sliced(at + comparison.size())));
            return equal == (comparison == " = ");
        }
    // For a text that is no number TryStrToFloat gives an empty optional, which differs from 0.0,
    // so "abc" holds while "0" does not.
    const QString text = Trim(Fill(condition));
    return !text.isEmpty() && TryStrToFloat(text) != 0.0 && !SameText(text, "False");
}

bool ReportScope::HasTotals(const QString& pattern)
{
    return pattern.contains("{sum(") || pattern.contains("{count(");
}

QString ReportScope::Placeholder(const QString& text) const
{
    // A label in quotes before the value shows only with it: "{'Fone '+fone}".
    if (text.startsWith('\'')) {
        // The label is cut off before a colon is looked for, so it may contain one itself, and the
        // value after it may have a mask.
        const qsizetype close = text.indexOf("'+", 1);
        if (close < 0)
            Raise(QString("O rótulo de \"{%1}\" no relatório \"%2\" deve terminar em '+.").arg(text, report.Name));
        const QString value = Placeholder(text.sliced(close + 2));
        return value.isEmpty() ? QString() : text.sliced(1, close - 1) + value;
    }
    // Without a colon, left(-1) gives the whole text. The first colon splits, so a mask like
    // "hh:nn" keeps its own.
    const qsizetype colon = text.indexOf(':');
    const Reading reading = Read(text.left(colon));
    if (colon >= 0)
        return Masked(reading.value, text.sliced(colon + 1), reading.source && reading.source->XmlNumbers());
    return reading.source && !reading.source->TextIsValue() ? reading.source->Text(reading.field)
                                                            : reading.value.AsString();
}

ReportScope::Reading ReportScope::Read(QString name) const
{
    if (name == u"page" || name == u"pages")
        return {QString(QChar(name == u"page" ? PageNumberMark : PageCountMark))};
    if (name == u"now()")
        return {Now()};
    if (const auto source = ArgumentOf(name, u"count"))
        return {Total(*source, "")};
    if (const auto summed = ArgumentOf(name, u"sum"))
        return {Total(SplitName(*summed).first, SplitName(*summed).second)};

    const bool optional = name.startsWith('?');
    if (optional)
        name.remove(0, 1);
    const auto [sourceName, field] = SplitName(name);
    const ReportSource* named = sourceName.isEmpty() ? nullptr : report.FindSource(sourceName).get();
    // A named source is the one candidate, or there is none if the report does not know it. A bare
    // field is looked for in the scope's sources, innermost first.
    const auto candidates = sourceName.isEmpty() ? std::span(sources) : std::span(&std::as_const(named), named ? 1 : 0);
    for (const ReportSource* source : candidates)
        if (source->Has(field))
            return {source->Value(field), source, field};
    // The whole name is tried, dot included, and after the fields, so a field hides a parameter of
    // the same name.
    if (const Variant* parameter = report.FindParameter(name))
        return {*parameter};
    // A table without rows cannot tell its fields.
    if (!optional && std::ranges::none_of(candidates, &ReportSource::IsEmpty))
        NotFound(report, name);
    return {};
}

double ReportScope::Total(const QString& name, const QString& field) const
{
    const ReportSource* own = sources.empty() ? nullptr : sources.front();
    const ReportSource* source = name.isEmpty() ? own : report.FindSource(name).get();
    if (!source || (!field.isEmpty() && !source->Has(field) && !source->IsEmpty()))
        NotFound(report, field.isEmpty() ? name : field);
    // The rounding drops the noise that adding binary fractions leaves, which could turn a tie or show in a bare sum.
    return static_cast<double>(std::round((totals.Of(*source, field) - atStart.Of(*source, field)) * 1e6L) / 1e6L);
}
