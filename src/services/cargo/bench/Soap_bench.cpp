/*
 * Times the cargo service's XML writing and reading against libxml2 doing the comparable bare
 * work, and hands both sides to Ratio as lambdas. The write benchmark builds a load, writes it
 * once, parses that text and flattens the tree into a list of events, so that the bare writer
 * replays the same document. The read benchmark composes one large reply and compares ReadReply
 * with a plain parse of the same bytes. Both look the service up in the shared wire registry and
 * dereference the result unchecked, so the function that builds their data, which registers
 * ICargas, has to run first.
 */
#include "services/cargo/Cargas.h"
#include "services/wire/Text.h"
#include "testing/Benchmark.h"

#include <libxml/parser.h>
#include <libxml/xmlwriter.h>

namespace {

// Builds a load with the given number of products, each differing in code and quantity: product 0
// has code 1000 and quantity 120.5, product 1999 has code 2999 and quantity 2119.5.
std::unique_ptr<wire::Object> Carga(int produtos)
{
    // Needed before New looks the type up by name, and WriteAgainstBareWriter counts on it too
    // when it asks for the service.
    RegisterICargas();
    auto carga = wire::Object::New("WebService.Carga.CargaIntegracao");
    carga->Set("NumeroCarga", "5120").Set("NumeroPedidoEmbarcador", "88001").Set("PesoBruto", 512.3);
    carga->Make("Filial").Set("CodigoIntegracao", "7");
    carga->Make("Remetente").Set("CPFCNPJ", "33000167000101").Set("RazaoSocial", "Frigorífico Exemplo S.A.");
    for (int i = 0; i < produtos; ++i) {
        wire::Object& produto = carga->Append("Produtos");
        // The ampersand makes both writers do escaping work for each product.
        produto.Set("CodigoProduto", QString::number(1000 + i)).Set("DescricaoProduto", "Picanha resfriada & cia");
        produto.Set("CodigoGrupoProduto", "10").Set("DescricaoGrupoProduto", "Bovinos");
        produto.Set("Altura", 0.0).Set("Largura", 0.0).Set("MetroCubito", 0.0);
        produto.Set("PesoLiquidoUnitario", 1.0).Set("PesoUnitario", 1.02).Set("Quantidade", 120.5 + i);
        produto.Set("UnidadeMedida", "KG").Set("ValorUnitario", QString("62.90")).Set("ProdutoLotes", wire::List());
    }
    return carga;
}

/// The elements, namespace declarations and texts of a document, in order, to be written again.
struct Event {
    // Start, Namespace and Attribute carry a name; Namespace, Attribute and Text carry a value.
    // End carries neither, because the writer closes whichever element is open.
    enum Kind { Start, Namespace, Attribute, Text, End } kind;
    QByteArray name;
    QByteArray value;
};

// Walks siblings in the loop and children by recursion, so events come out in document order:
// <a>x</a> gives Start a, Text x, End. A null node adds nothing, which is how the recursion ends
// at an empty element.
void Flatten(xmlNode* node, std::vector<Event>& events)
{
    for (; node; node = node->next) {
        if (node->type == XML_TEXT_NODE) {
            events.push_back({Event::Text, {}, reinterpret_cast<const char*>(node->content)});
            continue;
        }
        // Anything but text and elements, such as a comment, is left out of the replay.
        if (node->type != XML_ELEMENT_NODE)
            continue;
        // libxml2 keeps the prefix apart from the local name, so the two are joined again here to
        // be written as one plain name.
        QByteArray name = reinterpret_cast<const char*>(node->name);
        if (node->ns && node->ns->prefix)
            name = reinterpret_cast<const char*>(node->ns->prefix) + (':' + name);
        events.push_back({Event::Start, name, {}});
        // nsDef lists the declarations made on this very element, which libxml2 does not keep
        // among its attributes. Without this loop the replay would lack the xmlns text.
        for (xmlNs* ns = node->nsDef; ns; ns = ns->next)
            events.push_back({Event::Namespace, ns->prefix ? "xmlns:" + QByteArray((const char*)ns->prefix) : "xmlns",
                              reinterpret_cast<const char*>(ns->href)});
        // Holds only for documents whose attributes belong to xsi and have a non-empty value,
        // since the prefix is supplied here and the value is read from the first child.
        for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next)
            events.push_back({Event::Attribute, "xsi:" + QByteArray((const char*)attribute->name),
                              reinterpret_cast<const char*>(attribute->children->content)});
        Flatten(node->children, events);
        events.push_back({Event::End, {}, {}});
    }
}

// Replays the events into a fresh memory buffer and drops the result; creating and freeing the
// writer is part of the measured cost.
void WriteBare(const std::vector<Event>& events)
{
    xmlBuffer* buffer = xmlBufferCreate();
    xmlTextWriter* writer = xmlNewTextWriterMemory(buffer, 0);
    xmlTextWriterStartDocument(writer, "1.0", "utf-8", nullptr);
    for (const Event& event : events) {
        const auto* name = reinterpret_cast<const xmlChar*>(event.name.constData());
        const auto* value = reinterpret_cast<const xmlChar*>(event.value.constData());
        switch (event.kind) {
        case Event::Start:
            xmlTextWriterStartElement(writer, name);
            break;
        // A declaration is written as an ordinary attribute. Both kinds must follow their Start
        // before any text or child, while the start tag is still open, and Flatten emits them in
        // that order.
        case Event::Namespace:
        case Event::Attribute:
            xmlTextWriterWriteAttribute(writer, name, value);
            break;
        case Event::Text:
            xmlTextWriterWriteString(writer, value);
            break;
        case Event::End:
            // Writes a separate closing tag even for an empty element, <a></a> rather than <a/>.
            xmlTextWriterFullEndElement(writer);
            break;
        }
    }
    xmlTextWriterEndDocument(writer);
    // The writer goes first because freeing it flushes into the buffer, which it does not own.
    xmlFreeTextWriter(writer);
    xmlBufferFree(buffer);
}

double WriteAgainstBareWriter()
{
    const auto carga = Carga(2000);
    const wire::Service& service = *wire::Registry::Instance().FindService("ICargas");
    const wire::Operation& operation = service.OperationNamed("AdicionarCarga");
    // The span in write points into this list's backing array, so the list is a named variable
    // that outlives the repeated calls.
    const std::initializer_list<wire::Arg> args{*carga};
    const auto write = [&] { return wire::WriteRequest({service, operation, std::span(args.begin(), 1), {}}); };

    const QByteArray text = write();
    xmlDoc* document = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, 0);
    // Events own copies of the names and texts, so the document can be freed before the timing
    // starts. Parsing and flattening stay outside the measured part.
    std::vector<Event> events;
    Flatten(xmlDocGetRootElement(document), events);
    xmlFreeDoc(document);
    return Ratio([&] { write(); }, [&] { WriteBare(events); }, 20);
}

/// A reply of loads, each filled in every element, of about five megabytes.
QByteArray Cargas()
{
    RegisterICargas();
    const wire::Registry& registry = wire::Registry::Instance();
    const wire::Service& service = *registry.FindService("ICargas");
    const wire::Type& carga = registry.Get("WebService.Carga.Carga");
    auto modelo = std::make_unique<wire::Object>(carga);
    for (size_t i = 0; i < carga.elements.size(); ++i) {
        const wire::Type& type = *carga.elements[i].type;
        // The order of the tests decides the sample: a contract becomes an empty object, which
        // keeps the load one level deep, a list or AnyType gets an empty value, and whatever no
        // test matches gets 42.
        wire::Value value = type.kind == wire::Kind::String    ? wire::Value("Texto da carga")
                            : type.kind == wire::Kind::Boolean ? wire::Value(true)
                            : type.IsContract()                ? wire::Value(std::make_unique<wire::Object>(type))
                            : type.IsList() || type.kind == wire::Kind::AnyType ? wire::Value()
                            : type.kind == wire::Kind::Decimal                  ? wire::Value("1234.56")
                            : type.kind == wire::Kind::Double                   ? wire::Value(2.5)
                                                                                : wire::Value(42);
        modelo->Slots()[i] = {std::move(value), true};
    }
    // Swaps the wrapper for a Carga element. The xsi declaration dropped with it is made once on
    // the envelope below.
    const QByteArray item =
        wire::WriteElement(service, carga, modelo->Clone())
            .replace("<values xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><value>", "<Carga>")
            .replace("</value></values>", "</Carga>");
    QByteArray itens;
    // The shift binds tighter than the comparison, so the limit is 5 × 1048576 = 5242880 bytes;
    // whole items are added until it is reached or passed.
    while (itens.size() < 5 << 20)
        itens += item;
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body><BuscarCargasPorTransportadorResponse "
           "xmlns=\"http://tempuri.org/\"><BuscarCargasPorTransportadorResult><CodigoMensagem>200</CodigoMensagem>"
           "<Objeto>" +
           itens +
           "</Objeto></BuscarCargasPorTransportadorResult></BuscarCargasPorTransportadorResponse></s:Body>"
           "</s:Envelope>";
}

double ReadAgainstBareParse()
{
    const QByteArray reply = Cargas();
    const wire::Operation& operation =
        wire::Registry::Instance().FindService("ICargas")->OperationNamed("BuscarCargasPorTransportador");
    // Checked before timing, since a reply that yielded few loads would make reading look cheap.
    if (wire::ReadReply(operation, reply).AsObject()->Items("Objeto").size() < 100)
        throw Exception("The reply holds too few loads.");
    return Ratio([&] { wire::ReadReply(operation, reply); },
                 [&] { xmlFreeDoc(xmlReadMemory(reply.constData(), int(reply.size()), nullptr, nullptr, 0)); }, 5);
}

const Benchmark soapWrite{"soap_write", 4, WriteAgainstBareWriter};
const Benchmark soapRead{"soap_read", 4, ReadAgainstBareParse};

} // namespace
