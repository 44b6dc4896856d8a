// Reads replies by local names only: the namespaces that a peer writes are not compared. The reply comes from outside,
// so the XML layer refuses a document type and bounds the nesting, and what is read from it is charged to its budget.
#include "platform/core/Event.h"
#include "platform/xml/Xml.h"
#include "services/wire/Text.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace wire {

namespace {

constexpr const char* InvalidResponse = "Invalid SOAP Response";

// Accepts both spellings of an XML Schema boolean, in lower case only; anything else, or no
// attribute, means that the element has a value.
bool IsNil(const XmlNode& node)
{
    const QString nil = node.Attribute("nil");
    return nil == "true" || nil == "1";
}

qint64 ReadInteger(const Type& type, const QString& text)
{
    static const std::map<Kind, std::pair<qint64, qint64>> ranges{
        {Kind::Byte, {-128, 255}},
        {Kind::Short, {-32768, 32767}},
        {Kind::Int, {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()}},
        {Kind::Long, {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}},
    };
    const QString digits = text.trimmed();
    // Empty text and a leading plus sign are refused here. A number too long for 64 bits fails in
    // the conversion itself, and the narrower types fail on their range below.
    bool ok = !digits.isEmpty() && (digits[0] == '-' || digits[0].isDigit());
    const qint64 number = ok ? digits.toLongLong(&ok) : 0;
    const auto [lowest, highest] = ranges.at(type.kind);
    if (!ok || number < lowest || number > highest)
        throw EConversion(QString("'%1' não é um número inteiro válido.").arg(text));
    return number;
}

bool ReadBoolean(const QString& text)
{
    const QString word = text.trimmed().toLower();
    // Case and outer spaces don't matter, and an empty element reads as false instead of raising
    // an error.
    if (word == "true" || word == "1")
        return true;
    if (word == "false" || word == "0" || word.isEmpty())
        return false;
    throw EConversion(QString("'%1' não é um valor lógico válido.").arg(text));
}

double ReadDouble(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare("NaN", Qt::CaseInsensitive) == 0)
        return std::nan("");
    if (word.compare("INF", Qt::CaseInsensitive) == 0)
        return HUGE_VAL;
    if (word.compare("-INF", Qt::CaseInsensitive) == 0)
        return -HUGE_VAL;
    bool ok = false;
    const double number = word.toDouble(&ok);
    // A comma is refused explicitly, so "1,5" can't come out as some other number.
    if (!ok || word.contains(','))
        throw EConversion(QString("'%1' não é um número válido.").arg(text));
    return number;
}

/// A number, a flag or an enumeration: a value that a nillable element may leave unset.
bool IsValue(const Type& type)
{
    // Decimals and date-times are missing here because `ReadInto` leaves a nil one unset in either
    // mode. Strings and bytes have a natural empty value and keep it.
    switch (type.kind) {
    case Kind::Byte:
    case Kind::Short:
    case Kind::Int:
    case Kind::Long:
    case Kind::Boolean:
    case Kind::Double:
    case Kind::Enumeration:
        return true;
    default:
        return false;
    }
}

/// A nil scalar holds the empty value of its type.
Value EmptyOf(const Type& type)
{
    switch (type.kind) {
    case Kind::String:
        return QString();
    case Kind::Boolean:
        return false;
    case Kind::Double:
        return 0.0;
    case Kind::Base64:
        return Value::Bytes({});
    case Kind::AnyType:
        return {};
    // Serves the integers and also enumerations, where 0 is the position of the first name.
    // Contracts, decimals, date-times and lists don't get here, as `ReadInto` settles them before.
    default:
        return qint64{0};
    }
}

/// What one reply is read with. An encoded reply may write a value once, as an element of the body that carries an id,
/// and refer to it by href="#id" from where it stands. Values that share references multiply, so everything read is
/// charged to a budget in proportion to the reply's size: each element visited, and each text copied by its length,
/// however many references reach it. References are followed only so deep.
class Reading {
public:
    Reading(const XmlNode& body, qsizetype replyBytes, bool references, bool nilValuesUnset)
        : nilValuesUnset(nilValuesUnset), budget(replyBytes), replyBytes(replyBytes), following(references)
    {
        // Only direct children of the body can be referred to. When an id occurs twice, the first
        // element keeps it.
        if (references)
            for (const XmlNode& candidate : body.Children())
                if (const QString id = candidate.Attribute("id"); !id.isEmpty() && !ids.contains(id))
                    ids.insert(id, candidate);
    }

    /// The element that makes the value read at `node`: the one it refers to, or itself.
    XmlNode Follow(const XmlNode& node) const
    {
        // With references off, `href` is not even read. With them on, "#3" looks up the id "3",
        // and an `href` without "#" leaves the element standing for itself.
        const QString href = following ? node.Attribute("href") : QString();
        if (!href.startsWith('#'))
            return node;
        const auto found = ids.constFind(href.mid(1));
        if (found == ids.cend())
            throw EConversion(QString("A resposta não tem elemento de id '%1'.").arg(href.mid(1)));
        return *found;
    }

    /// Runs a read, with the budget's refusal in the caller's words.
    template <class Read>
    auto Bounded(Read read)
    {
        // The budget may run out at any depth of the read. Catching it around the whole read gives
        // callers one error type for a reply that can't be read.
        try {
            return read();
        } catch (const EXmlBoundExceeded& exceeded) {
            throw EConversion(QString("A resposta tem referências repetidas demais: seus %1 bytes fariam mais de %2 "
                                      "unidades de valores.")
                                  .arg(replyBytes)
                                  .arg(exceeded.bound));
        }
    }

    const bool nilValuesUnset;
    // The reading functions must take children, text and XML through this and not from the node
    // directly, or that part of the reply goes uncharged.
    XmlBudget budget;
    /// How many references are being followed: a chain of them, or a loop, may go deeper than any nesting that the XML
    /// layer lets through.
    int depth = 0;

private:
    const qsizetype replyBytes;
    const bool following;
    QHash<QString, XmlNode> ids;
};

// With no declared type to go by, the element's shape decides. Nil gives an absent value, two or
// more children give a list, a single child gives the element's XML as text, and a leaf is read by
// its own `type` attribute.
Value ReadAnyType(const XmlNode& node, Reading& reading)
{
    if (IsNil(node))
        return {};
    const std::vector<XmlNode> children = reading.budget.Children(node);
    if (children.size() >= 2) {
        List values;
        // This recursion goes down the document itself, so the XML layer's limit on nesting bounds
        // it.
        for (const XmlNode& child : children)
            values.push_back(ReadAnyType(child, reading));
        return Value(std::move(values));
    }
    if (!children.empty())
        return reading.budget.Xml(node);
    // Drops the prefix, so "xsd:int" is read as "int". A missing or unlisted type falls through to
    // plain text.
    const QString type = node.Attribute("type").section(':', -1);
    const QString text = reading.budget.Text(node);
    if (type == "int" || type == "long" || type == "short" || type == "byte")
        return ReadInteger(Registry::Instance().Get(type), text);
    if (type == "boolean")
        return ReadBoolean(text);
    if (type == "double" || type == "float")
        return ReadDouble(text);
    return text;
}

bool ReadInto(const XmlNode& node, const Type& type, Value& into, Reading& reading);

// Goes by the reply's elements, not by the contract's: their order doesn't matter, unknown names
// are skipped, and an element that doesn't come leaves its slot unspecified.
std::unique_ptr<Object> ReadContract(const XmlNode& node, const Type& contract, Reading& reading)
{
    auto object = std::make_unique<Object>(contract);
    auto& slots = object->Slots();
    std::vector<bool> taken(slots.size());
    for (const XmlNode& child : reading.budget.Children(node)) {
        // One index serves the contract's elements, the object's slots and `taken`, so the three
        // must stay in the same order.
        const auto at = contract.elementAt.constFind(child.LocalName());
        if (at == contract.elementAt.cend())
            continue;
        const Element& element = contract.elements[*at];
        Object::Slot& slot = slots[*at];
        // Each occurrence adds one item, so `taken` plays no part here. A nil contract still adds
        // an absent value, which keeps the count and positions of the reply.
        if (element.Has(Repeated) && element.type->IsList()) {
            Value item;
            ReadInto(child, *element.type->item, item, reading);
            slot.value.AsList().push_back(std::move(item));
            slot.specified = true;
        } else if (!taken[*at]) {
            // Marked before the nil test, so the first occurrence decides even when it is nil, and
            // a later one of the same name is ignored.
            taken[*at] = true;
            if (reading.nilValuesUnset && element.Has(Nillable) && IsValue(*element.type) && IsNil(child))
                continue;
            // `ReadInto` answers false for a nil contract, decimal or date-time, and the slot then
            // stays unspecified.
            slot.specified = ReadInto(child, *element.type, slot.value, reading);
        }
    }
    return object;
}

/// False when nothing is stored: a nil contract, decimal or date-time stays absent.
bool ReadInto(const XmlNode& reference, const Type& type, Value& into, Reading& reading)
{
    // An element may refer to one that contains it, which would recurse without end. The check
    // comes before the increment, so a refusal here leaves the counter balanced, and `unwind`
    // lowers it on every other way out, errors included.
    if (reading.depth > 256)
        throw EConversion("As referências da resposta se aninham fundo demais.");
    ++reading.depth;
    Finally unwind{[&] { --reading.depth; }};
    // Nil is tested on the element referred to, since that is where the value stands.
    const XmlNode node = reading.Follow(reference);
    if (IsNil(node)) {
        if (type.IsContract() || type.kind == Kind::Decimal || type.kind == Kind::DateTime)
            return false;
        // A nil list becomes an empty list that counts as stored, so callers can go through it
        // without asking whether it came.
        into = type.IsList() ? Value(List()) : EmptyOf(type);
        return true;
    }
    if (type.kind == Kind::AnyType) {
        into = ReadAnyType(node, reading);
        return true;
    }
    if (type.IsContract()) {
        into = ReadContract(node, type, reading);
    } else if (type.IsList()) {
        List items;
        for (const XmlNode& child : reading.budget.Children(node)) {
            Value item;
            ReadInto(child, *type.item, item, reading);
            items.push_back(std::move(item));
        }
        into = std::move(items);
    } else {
        into = ReadScalar(type, reading.budget.Text(node));
    }
    return true;
}

/// A fault of either version: SOAP 1.2 names its parts Reason, Code, Role and Detail.
EFault FaultFrom(const XmlNode& fault)
{
    // The SOAP 1.1 name is tried first for each part. Presence decides, not content: an empty
    // `faultstring` gives an empty message and doesn't fall back to the detail.
    const XmlNode text = fault.Child("faultstring") ? fault.Child("faultstring") : fault.Child("Reason").Child("Text");
    const XmlNode detail = fault.Child("detail") ? fault.Child("detail") : fault.Child("Detail");
    const QString detailXml = detail ? detail.Xml() : QString();
    const QString message = text ? text.Text() : detail ? detailXml : fault.Xml();
    const QString code =
        fault.Child("faultcode") ? fault.Child("faultcode").Text() : fault.Child("Code").Child("Value").Text();
    const QString actor = fault.Child("faultactor") ? fault.Child("faultactor").Text() : fault.Child("Role").Text();
    return EFault(message, code, actor, detailXml);
}

} // namespace

std::optional<EFault> FaultOf(const XmlNode& envelope)
{
    if (envelope.LocalName() != "Envelope")
        return std::nullopt;
    // Without a `Body` there are no children, so the answer is none. Unlike `ReadReply`, this
    // raises nothing for a document that isn't an envelope.
    const std::vector<XmlNode> answers = envelope.Child("Body").Children();
    if (answers.empty() || answers.front().LocalName() != "Fault")
        return std::nullopt;
    return FaultFrom(answers.front());
}

bool IsDateTime(const QString& text)
{
    // The checks below use the group numbers: 1 to 5 are month, day, hour, minute and second, 8
    // and 9 the offset's hours and minutes. A new group in front of them would shift them all.
    static const QRegularExpression form(
        R"(^-?\d{4,}-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)(\.\d+)?(Z|[+-](\d\d):(\d\d))?$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    const auto part = [&](int n) { return match.captured(n).toInt(); };
    // Group 8 is empty both for "Z" and for no offset at all. "+14:00" fits, "-15:00" doesn't.
    const bool offsetFits = match.captured(8).isEmpty() || (part(8) <= 14 && part(9) <= 59);
    return part(1) >= 1 && part(1) <= 12 && part(2) >= 1 && part(2) <= 31 && part(3) <= 24 && part(4) <= 59 &&
           part(5) <= 59 && offsetFits;
}

Value ReadScalar(const Type& type, const QString& text)
{
    switch (type.kind) {
    case Kind::String:
    case Kind::Decimal:
        // A decimal stays as its text, so "12.50" keeps every digit and no rounding through a
        // double takes place.
        return text;
    case Kind::Byte:
    case Kind::Short:
    case Kind::Int:
    case Kind::Long:
        return ReadInteger(type, text);
    case Kind::Boolean:
        return ReadBoolean(text);
    case Kind::Double:
        return ReadDouble(text);
    case Kind::DateTime:
        if (!IsDateTime(text.trimmed()))
            throw EConversion(QString("'%1' não é uma data e hora válida.").arg(text));
        // A date-time is checked for form but kept as text, without conversion of its offset.
        return text.trimmed();
    case Kind::Base64:
        try {
            return Value::Bytes(FromBase64(text));
        } catch (const EConvertError& error) {
            // Raised again as `EConversion`, so bad base64 reaches the caller like any other
            // unreadable value.
            throw EConversion(error.Message());
        }
    case Kind::Enumeration: {
        // Empty text takes position 0, the same value that a nil enumeration gets from `EmptyOf`.
        // Other text must match a registered name exactly.
        if (text.isEmpty())
            return qint64{0};
        const auto at = type.positionOf.constFind(text);
        if (at == type.positionOf.cend())
            throw EConversion(QString("Invalid property element: %1").arg(text));
        return qint64{*at};
    }
    case Kind::AnyType:
        return text;
    case Kind::Contract:
    case Kind::List:
        // `ReadInto` handles contracts and lists itself, so reaching the error below means a
        // caller passed a type that has no text.
        break;
    }
    throw EConversion(QString("%1 has no text form").arg(type.key));
}

// The root is only a wrapper: the value is its first child, and a root without children makes `at`
// throw. References are not followed here.
Value ReadElement(const Type& type, const QByteArray& xml, bool nilValuesUnset)
{
    const XmlNode root = XmlDocument::Load(xml).Root();
    Reading reading(root, xml.size(), false, nilValuesUnset);
    Value value;
    reading.Bounded([&] { return ReadInto(root.Children().at(0), type, value, reading); });
    return value;
}

Value ReadReply(const Operation& operation, const QByteArray& reply)
{
    std::optional<XmlDocument> document;
    try {
        document = XmlDocument::Load(reply);
    } catch (const EXmlParseError&) {
        throw EConversion(InvalidResponse);
    }
    const XmlNode envelope = document->Root();
    const XmlNode body = envelope.Child("Body");
    if (envelope.LocalName() != "Envelope" || !body)
        throw EConversion(InvalidResponse);
    const std::vector<XmlNode> answers = body.Children();
    if (answers.empty())
        throw EConversion(InvalidResponse);
    // Looked at before the result, so a fault is raised even for an operation that returns
    // nothing.
    if (answers.front().LocalName() == "Fault")
        throw FaultFrom(answers.front());

    if (!operation.result)
        return {};
    XmlNode result;
    // The response element's own name isn't checked. An empty `resultName` takes its first child;
    // otherwise the first child of that name wins, and none leaves the value absent.
    for (const XmlNode& child : answers.front().Children())
        if (operation.resultName.isEmpty() || child.LocalName() == operation.resultName) {
            result = child;
            break;
        }
    Value value;
    if (result) {
        // Given the whole body, not just the response, because the elements that references point
        // to stand beside the response.
        Reading reading(body, reply.size(), operation.references, operation.nilValuesUnset);
        reading.Bounded([&] { return ReadInto(result, *operation.result, value, reading); });
    }
    return value;
}

} // namespace wire
