// Writes requests as text, so that every prefix and namespace declaration is the one that the peers expect: the
// envelope's elements carry the prefix SOAP-ENV, every other element is unprefixed and declares its namespace as the
// default one where it differs from its parent's, and only the nil marker uses the prefix xsi.
#include "services/wire/Text.h"

#include <cmath>

namespace wire {

namespace {

// Turns a Request into the bytes of a SOAP envelope. WriteRequest checks the arguments against the
// operation's parameters, then a Writer appends the elements to one buffer, and Encoded converts
// the finished text to the service's encoding. Within the Writer, Write, Contract, Members and
// Items call each other down the tree of values, and each passes its own namespace on as the scope
// of its children, which decides where xmlns is written. ScalarText gives the text of a single
// scalar without escaping, so the callers here pass it through Escape.
constexpr const char* Soap11Envelope = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* Soap12Envelope = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char* SchemaPrefixes = "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
// Serves both as the namespace of the SOAP-ENC prefix and as the value of encodingStyle, so both
// uses must stay the same text.
constexpr const char* SoapEncoding = "http://schemas.xmlsoap.org/soap/encoding/";
// Characters of base64 on a line, not counting the line break.
constexpr int Base64Line = 76;

/// Bytes of UTF-8, escaped for element text or a quoted attribute. A carriage return is kept as a reference, which a
/// reader does not fold into a line feed.
void Escape(QByteArray& out, const QByteArray& text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            out += c;
        }
    }
}

/// The plain decimal notation of a number: "." and no grouping or exponent.
QByteArray PlainDecimal(double number)
{
    // log10 and the 'f' format have no decimal form for NaN or an infinity, so these fail here.
    if (!std::isfinite(number))
        throw Exception(QString("%1 is no decimal number").arg(number));
    // Digits before the point, at least 1. Zero is set apart because its logarithm is minus
    // infinity. 1234.5 gives 4, and 0.000125 gives -3, raised to 1.
    const int whole = number == 0 ? 1 : std::max(1, int(std::floor(std::log10(std::fabs(number)))) + 1);
    // Keeps about 15 significant digits, which a double holds exactly enough to hide binary noise:
    // 1234.5 is printed with 11 decimals, 0.000125 with 14.
    QByteArray text = QByteArray::number(number, 'f', std::max(0, 15 - whole));
    // Zeros are cut only after a point. A number of 15 or more whole digits is printed without
    // one, and its final zeros are part of its value.
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    // A tiny negative number rounds to "-0.000…", which the cuts above reduce to "-0".
    return text == "-0" ? "0" : text;
}

// Each line ends with CRLF, the last one too; empty input gives empty text. 60 bytes make 80
// characters, so one line of 76 and one of 4.
QByteArray Base64Lines(const QByteArray& bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += Base64Line) {
        lines += encoded.mid(at, Base64Line);
        lines += "\r\n";
    }
    return lines;
}

class Writer {
public:
    Writer(const Service& service) : qualified(service.def->qualified), listItems(service.def->listItems) {}

    QByteArray out;

    // Leaves the start tag unfinished so that the caller can add attributes and then ">" or "/>".
    // An empty namespace inside a non-empty scope gives xmlns="", which takes the element out of
    // its parent's default namespace.
    void Open(const QByteArray& tag, const QByteArray& ns, const QByteArray& scope)
    {
        out += '<';
        out += tag;
        if (ns != scope) {
            out += " xmlns=\"";
            Escape(out, ns);
            out += '"';
        }
    }

    void Close(const QByteArray& tag)
    {
        out += "</";
        out += tag;
        out += '>';
    }

    // Relies on an ancestor to declare xsi: the envelope in WriteRequest, the values element in
    // WriteElement.
    void Nil(const QByteArray& tag, const QByteArray& ns, const QByteArray& scope)
    {
        Open(tag, ns, scope);
        out += " xsi:nil=\"true\"/>";
    }

    // A null object becomes nil, while an object with nothing to write keeps a start and an end
    // tag. The members get this element's namespace as their scope, since it is now the default
    // one.
    void Contract(const QByteArray& tag, const QByteArray& ns, const QByteArray& scope, const Object* object)
    {
        if (!object)
            return Nil(tag, ns, scope);
        Open(tag, ns, scope);
        out += '>';
        Members(*object, ns);
        Close(tag);
    }

    void Members(const Object& object, const QByteArray& scope)
    {
        const Type& contract = object.Contract();
        const auto& slots = object.Slots();
        for (size_t i = 0; i < slots.size(); ++i) {
            // Slots and elements run in parallel, so the written order is the contract's and not
            // the order of the Set calls. The contract is the object's own, so a derived one
            // writes its added elements too.
            const Element& element = contract.elements[i];
            // An element that is not optional is written even when unset, with the empty value of
            // its type, such as 0 for an int.
            if (element.Has(Optional) && !slots[i].specified)
                continue;
            const QByteArray ns = qualified ? element.ns : QByteArray();
            // A nillable element set to an absent value is nil, whatever its type.
            if (slots[i].specified && slots[i].value.IsAbsent() && element.Has(Nillable) && !element.type->IsList()) {
                Nil(element.tag, ns, scope);
                continue;
            }
            // A repeated list has no element around it: each item is written under the element's
            // own tag, and an empty list writes nothing.
            if (element.Has(Repeated) && element.type->IsList()) {
                for (const Value& item : slots[i].value.AsList())
                    Write(element.tag, ns, scope, *element.type->item, item, {});
            } else {
                Write(element.tag, ns, scope, *element.type, slots[i].value, element.itemTag);
            }
        }
    }

    /// A list's items lie in the list element's namespace, or in their own type's, as the service has it.
    void Items(const QByteArray& itemTag, const QByteArray& itemNs, const QByteArray& scope, const Type& list,
               const List& items)
    {
        for (const Value& item : items)
            Write(itemTag, itemNs, scope, *list.item, item, {});
    }

    // The general case for one value of any type. The item tag matters only for lists; items pass
    // none on.
    void Write(const QByteArray& tag, const QByteArray& ns, const QByteArray& scope, const Type& type,
               const Value& value, const QByteArray& itemTag)
    {
        if (type.IsContract())
            return Contract(tag, ns, scope, value.AsObject());
        if (type.IsList()) {
            Open(tag, ns, scope);
            out += '>';
            // The items' scope is the list's namespace, so they declare one only when the service
            // puts them in their type's namespace and that differs.
            Items(itemTag, listItems == ListItems::InListNamespace ? ns : type.nsUtf8, ns, type, value.AsList());
            return Close(tag);
        }
        // Empty bytes count as nil even when the value is set, so an empty base64 element never
        // appears as an empty tag.
        if ((value.IsAbsent() && type.CanBeAbsent()) || (type.kind == Kind::Base64 && value.AsBytes().isEmpty()))
            return Nil(tag, ns, scope);
        const QByteArray text = ScalarText(type, value);
        Open(tag, ns, scope);
        if (text.isEmpty()) {
            out += "/>";
        } else {
            out += '>';
            Escape(out, text);
            Close(tag);
        }
    }

    // Indexes the arguments by parameter, so the counts must match; WriteRequest checks that
    // first.
    void Parameters(const Operation& operation, std::span<const Arg> args, const QByteArray& bodyNs)
    {
        for (size_t i = 0; i < operation.params.size(); ++i) {
            const Param& param = operation.params[i];
            const Arg& arg = args[i];
            // An unqualified service puts its parameters in no namespace, and each then carries
            // xmlns="" under the operation element. Otherwise a parameter uses its own namespace,
            // or the body's, which needs no declaration.
            const QByteArray ns = !qualified ? QByteArray() : param.ns.isEmpty() ? bodyNs : param.ns;
            if (param.type->IsContract()) {
                Contract(param.tag, ns, bodyNs, arg.AsObject());
            } else if (param.type->IsList()) {
                Open(param.tag, ns, bodyNs);
                out += '>';
                // Items of a list parameter use the list type's namespace whatever listItems says,
                // unlike lists inside a contract.
                Items(param.itemTag, param.type->nsUtf8, ns, *param.type, arg.AsList());
                Close(param.tag);
            } else {
                Write(param.tag, ns, bodyNs, *param.type, arg.Held(), {});
            }
        }
    }

    /// Encoded parameters say their type: scalars, and arrays of scalars, whose items are named "item".
    void EncodedParameters(const Operation& operation, std::span<const Arg> args)
    {
        for (size_t i = 0; i < operation.params.size(); ++i) {
            const Param& param = operation.params[i];
            // The type that the attributes name: the parameter's own, or that of the items for a
            // list.
            const Type* scalar = param.type->IsList() ? param.type->item : param.type;
            if (scalar->IsContract() || scalar->IsList())
                Unavailable("contratos em chamadas codificadas");
            const QByteArray scalarType = "xsd:" + scalar->name.toUtf8();
            if (!param.type->IsList()) {
                out += '<' + param.tag + " xsi:type=\"" + scalarType + "\">";
                Escape(out, ScalarText(*scalar, args[i].Held()));
                Close(param.tag);
                continue;
            }
            const List& items = args[i].AsList();
            // The array's type carries its length, as in xsd:string[2] for two texts.
            out += '<' + param.tag + " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"" + scalarType + '[' +
                   QByteArray::number(qsizetype(items.size())) + "]\">";
            for (const Value& item : items) {
                out += "<item xsi:type=\"" + scalarType + "\">";
                Escape(out, ScalarText(*scalar, item));
                out += "</item>";
            }
            Close(param.tag);
        }
    }

    bool qualified;
    ListItems listItems;
};

/// Characters that the encoding lacks travel as references.
QByteArray Encoded(const QByteArray& utf8, const QString& encoding)
{
    // The text is already UTF-8. Any other encoding name is written as Latin-1.
    if (encoding.startsWith("utf", Qt::CaseInsensitive))
        return utf8;
    QByteArray latin;
    // Goes by code points rather than UTF-16 units, so a character outside the basic plane becomes
    // one reference and not two halves. "€" becomes &#8364;, while "ã" stays one byte.
    for (const char32_t c : QString::fromUtf8(utf8).toUcs4()) {
        if (c < 0x100)
            latin += char(c);
        else
            latin += "&#" + QByteArray::number(uint(c)) + ';';
    }
    return latin;
}

} // namespace

// An absent value reads as the empty one of its kind, so an absent enumeration gives its first
// name. The result is not escaped.
QByteArray ScalarText(const Type& type, const Value& value)
{
    switch (type.kind) {
    case Kind::String:
    case Kind::DateTime:
        return value.AsString().toUtf8();
    case Kind::Byte:
    case Kind::Short:
    case Kind::Int:
    case Kind::Long:
        return QByteArray::number(value.AsInteger());
    case Kind::Boolean:
        return value.AsBoolean() ? "true" : "false";
    case Kind::Double: {
        const double number = value.AsDouble();
        // The schema's spellings differ from the "nan" and "inf" that Qt prints.
        if (std::isnan(number))
            return "NaN";
        if (std::isinf(number))
            return number > 0 ? "INF" : "-INF";
        // Fifteen digits turn 0.1 + 0.2 into 0.3. An exponent is allowed here, unlike in a
        // decimal.
        return QByteArray::number(number, 'g', 15);
    }
    case Kind::Decimal:
        // A decimal given as text goes out as it was given; only a double is formatted.
        return value.IsDouble() ? PlainDecimal(value.AsDouble()) : value.AsString().toUtf8();
    case Kind::Base64:
        return Base64Lines(value.AsBytes());
    case Kind::Enumeration: {
        const qint64 position = value.AsInteger();
        // Checked before indexing: two names allow positions 0 and 1 only.
        if (position < 0 || position >= type.names.size())
            throw Exception(QString("%1 has no value %2").arg(type.key).arg(position));
        return type.names[position].toUtf8();
    }
    case Kind::AnyType:
        // The schema fixes only the element: its text is the value, in the text form of the value's own kind.
        if (value.IsNumber())
            return QByteArray::number(value.AsInteger());
        if (value.IsFlag())
            return value.AsBoolean() ? "true" : "false";
        if (value.IsDouble())
            return QByteArray::number(value.AsDouble(), 'g', 15);
        if (value.IsText())
            return value.AsString().toUtf8();
        // Absent values, bytes, contracts and lists have no text here and reach the exception
        // below.
        break;
    case Kind::Contract:
    case Kind::List:
        break;
    }
    throw Exception(QString("%1 has no text form").arg(type.key));
}

// Wraps the value in a fixed element that declares xsi, so nil markers resolve without an
// envelope. The value element has no namespace, so the first namespaced member declares its own.
QByteArray WriteElement(const Service& service, const Type& type, const Value& value)
{
    Writer writer(service);
    const QByteArray itemTag = type.item ? type.item->name.toUtf8() : QByteArray();
    writer.out += "<values xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
    writer.Write("value", {}, {}, type, value, itemTag);
    writer.out += "</values>";
    return writer.out;
}

QByteArray WriteRequest(const Request& request)
{
    const ServiceDef& def = *request.service.def;
    const Operation& operation = request.operation;
    // The loops here and in the Writer index the arguments by the parameter's position.
    if (request.args.size() != operation.params.size())
        throw Exception(QString("%1 takes %2 parameters").arg(operation.name).arg(operation.params.size()));
    // A value that its parameter cannot carry fails the call before anything is sent.
    for (size_t i = 0; i < operation.params.size(); ++i) {
        const Param& param = operation.params[i];
        const Arg& arg = request.args[i];
        const QString where = operation.name + '.' + param.name;
        if (param.type->IsContract()) {
            // A null contract passes and is written as nil; a derived contract passes through IsA.
            if (const Object* object = arg.AsObject(); object && !object->Contract().IsA(*param.type))
                throw Exception(QString("%1: expects a %2").arg(where, param.type->key));
        } else if (param.type->IsList()) {
            for (const Value& item : arg.AsList())
                item.CheckFits(*param.type->item, where);
        } else {
            arg.Held().CheckFits(*param.type, where);
        }
    }
    const QByteArray bodyNs =
        request.bodyNamespace.isEmpty() ? request.service.targetNamespace : request.bodyNamespace.toUtf8();
    const bool encoded = def.style == Style::RpcEncoded;
    // SOAP 1.2 places no encoding style on the body, where the encoded requests here carry theirs.
    if (encoded && request.soap12)
        throw Exception(operation.name + ": a request of SOAP 1.2 is written in document style only");

    Writer writer(request.service);
    QByteArray& out = writer.out;
    out.reserve(4096);
    // Must name the encoding that Encoded applies at the end, or the reader would decode the bytes
    // wrongly.
    out += "<?xml version=\"1.0\" encoding=\"" + QByteArray(def.encoding) + "\"?>";
    out += QByteArray("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"") + (request.soap12 ? Soap12Envelope : Soap11Envelope) +
           "\" " + SchemaPrefixes;
    if (encoded)
        out += QByteArray(" xmlns:SOAP-ENC=\"") + SoapEncoding + '"';
    out += '>';

    if (!request.headers.empty()) {
        out += "<SOAP-ENV:Header>";
        for (const Header& header : request.headers) {
            // A header without a namespace takes the envelope's prefix, and one with a namespace
            // declares it as its default.
            const QByteArray tag =
                header.namespaceUri.isEmpty() ? "SOAP-ENV:" + header.name.toUtf8() : header.name.toUtf8();
            writer.Open(tag, header.namespaceUri.toUtf8(), {});
            out += '>';
            Escape(out, header.text.toUtf8());
            writer.Close(tag);
        }
        out += "</SOAP-ENV:Header>";
    }

    if (encoded) {
        out += QByteArray("<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"") + SoapEncoding + "\">";
        // Only the operation is prefixed. A default namespace here would also take in the
        // parameters, which are written without one.
        out += "<NS1:" + operation.tag + " xmlns:NS1=\"";
        Escape(out, bodyNs);
        out += "\">";
        writer.EncodedParameters(operation, request.args);
        writer.Close("NS1:" + operation.tag);
    } else {
        out += "<SOAP-ENV:Body>";
        writer.Open(operation.tag, bodyNs, {});
        out += '>';
        writer.Parameters(operation, request.args, bodyNs);
        writer.Close(operation.tag);
    }
    out += "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // Runs last, on escaped text: the references it adds contain "&", which Escape would otherwise
    // turn into &amp;.
    return Encoded(out, def.encoding);
}

} // namespace wire
