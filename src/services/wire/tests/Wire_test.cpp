// The run-time's rules, on a small service of its own: what a request says, how a reply is read, and how every
// failure reaches the caller.
#include "host/loopback/HttpPeer.h"
#include "platform/xml/Xml.h"
#include "services/wire/Text.h"
#include "testing/Peers.h"
#include "testing/Test.h"

#include <QElapsedTimer>

#include <rapidcheck/gtest.h>

#include <cmath>

namespace wire {
namespace {

using enum Occurs;

// Defines small tables of types and services, registers them once, and checks requests, replies
// and client calls against them. The writer tests compare exact text cut from a request or from a
// single element. The reader tests wrap a fragment in an envelope and look at the resulting tree,
// including how much a reply full of references may build. The client tests run against a local
// HTTP peer that records what it receives, and the last test covers what the registry and the
// setters refuse. Tables are reached through Registered, which must run before any lookup in the
// registry.
constexpr ElementDef Pessoa[] = {
    {"Cor", "T.Cor", Optional},      {"Endereco", "U.Endereco"}, {"Filhos", "list of T.Pessoa"},
    {"Idade", "int", Optional},      {"Nome", "string"},         {"Saldo", "decimal", Optional},
    {"Telefones", "list of string"},
};
// Pessoa and Endereco name each other, which works because the tables hold type keys and not
// pointers. Their namespaces differ, so nesting one in the other shows where xmlns must change.
constexpr ElementDef Endereco[] = {{"Rua", "string"}, {"Dono", "T.Pessoa"}};
// With every element required, an instance with nothing set still has something to write for a
// contract, a number and a text.
constexpr ElementDef Reserva[] = {
    {"Navio", "T.Pessoa", Required}, {"Codigo", "int", Required}, {"Nome", "string", Required}};
// Adds one element to T.Pessoa and sits in the other namespace, so base and own elements can be
// told apart in the output.
constexpr ElementDef Derivado[] = {{"Extra", "string"}};
// Item is a list without an element of its own around the items.
constexpr ElementDef Lista[] = {{"Item", "list of string", Optional | Repeated}, {"Nota", "string"}};
constexpr ElementDef Escalares[] = {
    {"Curto", "short"},        {"Longo", "long"},   {"Real", "double"},   {"Quando", "dateTime"},
    {"Bytes", "base64Binary"}, {"Flag", "boolean"}, {"Livre", "anyType"},
};
// The order is the value: Azul is 0 and Verde is 1. Tests pass these positions as numbers.
constexpr const char* Cores[] = {"Azul", "Verde"};
constexpr EnumerationDef Enumeracoes[] = {{"T.Cor", Cores}};
constexpr ContractDef Contratos[] = {
    {"T.Pessoa", Pessoa}, {"U.Endereco", Endereco},   {"U.Reserva", Reserva}, {"U.Derivado", Derivado, "T.Pessoa"},
    {"T.Lista", Lista},   {"T.Escalares", Escalares},
};
// These entries list no elements; the tests use Objeto, Status and CodigoMensagem of an envelope
// and Itens of a page.
constexpr WrapperDef Retornos[] = {
    {WrapperDef::Envelope, "T.RetornoOfPessoa", "T.Pessoa"},
    {WrapperDef::Envelope, "T.RetornoOfint", "int"},
    {WrapperDef::Page, "T.PaginacaoOfPessoa", "T.Pessoa"},
};

constexpr ParamDef PEnviar[] = {{"pessoa", "T.Pessoa"}, {"quantos", "int"}, {"cor", "T.Cor"}};
// The third entry names the items, so pessoas holds Gente elements where the contract's own name
// would give Pessoa.
constexpr ParamDef PNumeros[] = {{"numeros", "list of int"}, {"pessoas", "list of T.Pessoa", "Gente"}};
constexpr ParamDef PTexto[] = {{"texto", "string"}, {"numero", "int"}};
// Nada has no result type, which is why a NadaResult in its reply is ignored.
constexpr OperationDef Operacoes[] = {
    {"Enviar", PEnviar, "T.RetornoOfPessoa"}, {"Numeros", PNumeros, "T.RetornoOfint"}, {"Nada", {}, nullptr},
    {"Pagina", {}, "T.PaginacaoOfPessoa"},    {"Listar", {}, "list of T.Pessoa"},      {"Primeiro", {}, "string", ""},
    {"Escalares", {}, "T.Escalares"},
};
constexpr ParamDef PNomes[] = {{"nomes", "list of string"}};
// The operations of the encoded service, where parameters are scalars or lists of scalars but
// results may hold contracts.
constexpr OperationDef OperacoesTexto[] = {{"averba", PTexto, "string", ""},
                                           {"pessoas", PNomes, "list of T.Pessoa", ""},
                                           {"livres", {}, "list of anyType", ""},
                                           {"textos", {}, "list of string", ""}};

// The placeholder in the action is replaced by the operation's name, so Nada is sent with
// urn:svc/ITeste/Nada.
const ServiceDef Documento{"ITeste", "Teste", "Porta", "urn:svc", "urn:svc/ITeste/%operationName%", Operacoes};
// Shares the operations of ITeste, but list items inside a contract go in the namespace of the
// item's type.
const ServiceDef PorItem{"ITesteItens",
                         "Teste",
                         "Porta",
                         "urn:svc",
                         "urn:svc/%operationName%",
                         Operacoes,
                         Style::Document,
                         "utf-8",
                         ListItems::InItemNamespace};
// The final false turns qualified off: parameters and members are written in no namespace.
const ServiceDef SemNamespace{"ITesteSimples",
                              "Teste",
                              "Porta",
                              "urn:svc",
                              "",
                              Operacoes,
                              Style::Document,
                              "utf-8",
                              ListItems::InListNamespace,
                              false};
// Covers the encoded style and Latin-1 together, so its requests must be decoded as Latin-1 and
// not as UTF-8.
const ServiceDef Codificado{"ITesteRpc",    "Teste",           "Porta",     "urn:rpc", "urn:rpc#%operationName%",
                            OperacoesTexto, Style::RpcEncoded, "ISO-8859-1"};

const Service& Registered(const char* name)
{
    // The registry is one instance for the whole process, so a static initializer fills it once
    // however many tests call this.
    static const bool done = [] {
        Registry& registry = Registry::Instance();
        registry.DefineNamespace("T", "urn:t");
        registry.DefineNamespace("U", "urn:u");
        registry.DefineNamespace("Arrays", "urn:arrays");
        registry.Register({Enumeracoes, Contratos, Retornos});
        for (const ServiceDef* def : {&Documento, &PorItem, &SemNamespace, &Codificado})
            registry.Register(*def);
        return true;
    }();
    (void)done;
    // The pointer is followed without a check, so the name must be one of the four services
    // registered above.
    return *Registry::Instance().FindService(name);
}

/// The operation element of the request, as it was written.
QString Body(const char* service, const char* operation, std::initializer_list<Arg> args,
             const std::vector<Header>& headers = {})
{
    const Service& s = Registered(service);
    const QString text = QString::fromUtf8(
        WriteRequest({s, s.OperationNamed(operation), std::span(args.begin(), args.size()), headers}));
    // The cut looks for a body tag without attributes, so it does not fit an encoded request,
    // whose body tag carries encodingStyle and would leave an empty text.
    return text.section("<SOAP-ENV:Body>", 1).section("</SOAP-ENV:Body>", 0, 0);
}

/// The elements of a contract written alone.
QString Members(const Object& object)
{
    // The value takes ownership of the contract it holds, hence the clone. The cut on a bare value
    // tag works because WriteElement gives that element no namespace.
    const QString text = QString::fromUtf8(WriteElement(Registered("ITeste"), object.Contract(), object.Clone()));
    return text.section("<value>", 1).section("</value>", 0, 0);
}

// The prefix s differs from the one that the writer uses, so every reply read here also shows that
// the prefix does not matter.
QByteArray Reply(const QString& response)
{
    return ("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + response +
            "</s:Body></s:Envelope>")
        .toUtf8();
}

// Reads as an operation of ITeste, in document style, where an href is not followed.
Value Read(const char* operation, const QString& response)
{
    Registered("ITeste");
    return ReadReply(Registered("ITeste").OperationNamed(operation), Reply(response));
}

std::unique_ptr<Object> NewPessoa()
{
    // Object::New raises ENotRegistered for an unknown key, so the tables must be in place first.
    Registered("ITeste");
    return Object::New("T.Pessoa");
}

TEST(WireWriter, WritesOnlyWhatWasSetInTheNamespacesOfTheDeclaringContracts)
{
    auto pessoa = NewPessoa();
    // With nothing set, the contract's element is empty, while the number 0 is still written and
    // the position 0 becomes Azul.
    EXPECT_EQ(Body("ITeste", "Enviar", {*pessoa, 0, 0}),
              "<Enviar xmlns=\"urn:svc\"><pessoa></pessoa><quantos>0</quantos><cor>Azul</cor></Enviar>");

    // Three states that must look different: an empty text gives an empty element, an absent value
    // gives nil, and Idade, never set, gives nothing. The calls are out of the contract's order on
    // purpose; the output follows the table.
    pessoa->Set("Nome", "").Set("Endereco", Value()).Set("Cor", 1).Set("Saldo", 1234.5);
    // Append returns the new child and Make the new address, so Rua is set two levels down. Inside
    // Filhos the namespace is already urn:t, and only Rua, of urn:u, declares another.
    pessoa->Append("Filhos").Set("Nome", "Ana & Bia").Make("Endereco").Set("Rua", "R. <1>");
    pessoa->Append("Telefones", "4933");
    EXPECT_EQ(Body("ITeste", "Enviar", {*pessoa, 7, 1}),
              "<Enviar xmlns=\"urn:svc\"><pessoa><Cor xmlns=\"urn:t\">Verde</Cor>"
              "<Endereco xmlns=\"urn:t\" xsi:nil=\"true\"/>"
              "<Filhos xmlns=\"urn:t\"><Pessoa><Endereco><Rua xmlns=\"urn:u\">R. &lt;1&gt;</Rua></Endereco>"
              "<Nome>Ana &amp; Bia</Nome></Pessoa></Filhos>"
              "<Nome xmlns=\"urn:t\"/><Saldo xmlns=\"urn:t\">1234.5</Saldo>"
              "<Telefones xmlns=\"urn:t\"><string>4933</string></Telefones></pessoa>"
              "<quantos>7</quantos><cor>Verde</cor></Enviar>");

    // An absent contract parameter is nil; list parameters put their items in the item type's namespace.
    List gente;
    // A person with nothing set still has to appear, as an empty Gente element, or the list would
    // lose an item.
    gente.emplace_back(NewPessoa());
    EXPECT_EQ(Body("ITeste", "Enviar", {static_cast<const Object*>(nullptr), 1, 0}),
              "<Enviar xmlns=\"urn:svc\"><pessoa xsi:nil=\"true\"/><quantos>1</quantos><cor>Azul</cor></Enviar>");
    // The items declare urn:arrays and urn:t themselves because the list elements lie in the
    // body's namespace, urn:svc.
    EXPECT_EQ(Body("ITeste", "Numeros", {std::vector<qint64>{3, -4}, gente}),
              "<Numeros xmlns=\"urn:svc\"><numeros><int xmlns=\"urn:arrays\">3</int><int xmlns=\"urn:arrays\">-4</int>"
              "</numeros><pessoas><Gente xmlns=\"urn:t\"></Gente></pessoas></Numeros>");
    EXPECT_EQ(Body("ITeste", "Nada", {}), "<Nada xmlns=\"urn:svc\"></Nada>");
}

TEST(WireWriter, WritesRequiredElementsAlwaysAndBaseElementsFirst)
{
    Registered("ITeste");
    // Nothing is set on it, so all the expected text comes from elements being required: nil for
    // the contract, 0 for the number and an empty element for the text.
    const Object reserva(Registry::Instance().Get("U.Reserva"));
    Object derivado(Registry::Instance().Get("U.Derivado"));
    // Extra is set first but must be written after Idade, since the base contract's elements come
    // first. Each declares the namespace of the contract that declares it.
    derivado.Set("Extra", "x").Set("Idade", 40);

    const auto members = [](const Object& object) { return Members(object); };
    EXPECT_EQ(members(reserva), "<Navio xmlns=\"urn:u\" xsi:nil=\"true\"/><Codigo xmlns=\"urn:u\">0</Codigo>"
                                "<Nome xmlns=\"urn:u\"/>");
    EXPECT_EQ(members(derivado), "<Idade xmlns=\"urn:t\">40</Idade><Extra xmlns=\"urn:u\">x</Extra>");
}

TEST(WireWriter, WritesANillableNumberOrFlagSetToNothingAsNil)
{
    Registered("ITeste");
    Object escalares(Registry::Instance().Get("T.Escalares"));
    // Absent is not zero here: the nil branch in Members catches both before a scalar text is
    // made, whereas the required Codigo above has no value and is written as 0. Elements left
    // unset do not appear at all.
    escalares.Set("Curto", Value()).Set("Flag", Value()).Set("Longo", 5);
    EXPECT_EQ(Members(escalares), "<Curto xmlns=\"urn:t\" xsi:nil=\"true\"/><Longo xmlns=\"urn:t\">5</Longo>"
                                  "<Flag xmlns=\"urn:t\" xsi:nil=\"true\"/>");
}

TEST(WireWriter, FollowsTheSwitchesOfOtherServices)
{
    auto pessoa = NewPessoa();
    pessoa->Append("Telefones", "1");
    pessoa->Make("Endereco").Set("Rua", "A");
    // ITeste writes the same item without a declaration, in urn:t, so the urn:arrays here comes
    // only from the service's setting.
    EXPECT_EQ(Body("ITesteItens", "Enviar", {*pessoa, 0, 0}).section("<Telefones", 1).section("</Telefones>", 0, 0),
              " xmlns=\"urn:t\"><string xmlns=\"urn:arrays\">1</string>");
    // Each parameter carries xmlns="" because its parent has urn:svc as default. Below pessoa
    // nothing is declared, since the scope is already empty.
    EXPECT_EQ(Body("ITesteSimples", "Enviar", {*pessoa, 0, 0}),
              "<Enviar xmlns=\"urn:svc\"><pessoa xmlns=\"\"><Endereco><Rua>A</Rua></Endereco>"
              "<Telefones><string>1</string></Telefones></pessoa><quantos xmlns=\"\">0</quantos>"
              "<cor xmlns=\"\">Azul</cor></Enviar>");

    Registered("ITeste");
    Object lista(Registry::Instance().Get("T.Lista"));
    lista.Append("Item", "a");
    lista.Append("Item", "b");
    // Two items give two Item elements side by side, with no list element around them. Nota stays
    // out because it was never set.
    EXPECT_EQ(Members(lista), "<Item xmlns=\"urn:t\">a</Item><Item xmlns=\"urn:t\">b</Item>");

    const Service& rpc = Registered("ITesteRpc");
    // The list needs a name: a span only points at the array behind it, which for an unnamed list
    // ends with the full expression.
    const std::initializer_list<Arg> args{QString("Averbação €"), 5};
    const QByteArray request =
        WriteRequest({rpc, rpc.OperationNamed("averba"), std::span(args.begin(), args.size()), {}});
    EXPECT_TRUE(request.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    // Latin-1 has "ç" and "ã" but not "€", whose code point 8364 must travel as a reference.
    // Decoding the request as Latin-1 proves that the first two were single bytes.
    EXPECT_CONTAINS(QString::fromLatin1(request),
                    "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                    "<NS1:averba xmlns:NS1=\"urn:rpc\"><texto xsi:type=\"xsd:string\">Averbação &#8364;</texto>"
                    "<numero xsi:type=\"xsd:int\">5</numero></NS1:averba></SOAP-ENV:Body>");
}

TEST(WireWriter, WritesHeadersAndScalarsInTheirTextForms)
{
    const Service& service = Registered("ITeste");
    const std::initializer_list<Arg> none{};
    // The two headers show both forms: one with a namespace is unprefixed and declares it, and one
    // without takes the envelope's prefix.
    const QString request = QString::fromUtf8(WriteRequest({service,
                                                            service.OperationNamed("Nada"),
                                                            std::span(none.begin(), none.size()),
                                                            {{"Token", "Token", "abc&"}, {"Sessao", "", "1"}}}));
    EXPECT_CONTAINS(request, "<SOAP-ENV:Header><Token xmlns=\"Token\">abc&amp;</Token>"
                             "<SOAP-ENV:Sessao>1</SOAP-ENV:Sessao></SOAP-ENV:Header><SOAP-ENV:Body>");

    const Type& escalares = Registry::Instance().Get("T.Escalares");
    // Finds the scalar type through the element's name, so each check goes through the registered
    // table and then straight to ScalarText, without tags or escaping.
    const auto text = [&](const char* element, Value value) {
        return QString::fromUtf8(ScalarText(*escalares.ElementNamed(element).type, value));
    };
    // The sum is stored as 0.30000000000000004; fifteen digits round the tail away.
    EXPECT_EQ(text("Real", 0.1 + 0.2), "0.3");
    EXPECT_EQ(text("Real", 1e20), "1e+20");
    EXPECT_EQ(text("Real", std::nan("")), "NaN");
    EXPECT_EQ(text("Real", -HUGE_VAL), "-INF");
    // Above 2147483647, so it would not survive being held in 32 bits anywhere on the way.
    EXPECT_EQ(text("Longo", qint64{3000000000}), "3000000000");
    // 60 bytes give 80 characters, so a line break falls after 76 and another follows the last 4.
    EXPECT_EQ(text("Bytes", Value::Bytes(QByteArray(60, 'x'))),
              QString(QByteArray(60, 'x').toBase64()).insert(76, "\r\n") + "\r\n");
    // Small enough that the general format would use an exponent, which a decimal must not have:
    // it is printed with 14 decimals and its zeros are cut.
    EXPECT_EQ(QString::fromUtf8(ScalarText(Registry::Instance().Get("decimal"), 0.000125)), "0.000125");
    EXPECT_EQ(QString::fromUtf8(ScalarText(Registry::Instance().Get("decimal"), -2.50)), "-2.5");
}

TEST(WireReader, ReadsByLocalNameAndKeepsTheFlagsOfWhatCame)
{
    // Mixes what a reader must put up with: prefixes and namespaces that are not registered, an
    // unknown element, list items of arbitrary names and a second Nome, which loses to the first.
    const Value result = Read("Enviar", "<x:EnviarResponse xmlns:x=\"urn:other\"><x:EnviarResult><Objeto>"
                                        "<q:Nome xmlns:q=\"urn:q\">Ana</q:Nome><Estranho>?</Estranho>"
                                        "<Idade>0</Idade><Filhos><A><Nome>B</Nome></A><C xsi:nil='true' "
                                        "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'/></Filhos>"
                                        "<Endereco i:nil='1' xmlns:i='http://www.w3.org/2001/XMLSchema-instance'/>"
                                        "<Nome>ignored</Nome></Objeto><Status>1</Status></x:EnviarResult>"
                                        "</x:EnviarResponse>");
    const Object& retorno = *result.AsObject();
    EXPECT_TRUE(retorno.Boolean("Status"));
    EXPECT_FALSE(retorno.Stored("CodigoMensagem"));
    const Object& pessoa = *retorno.Child("Objeto");
    EXPECT_EQ(pessoa.String("Nome"), "Ana");
    // Zero that came is still marked as specified, which is what sets it apart from Saldo, which
    // did not come.
    EXPECT_TRUE(pessoa.Stored("Idade"));
    EXPECT_FALSE(pessoa.Stored("Saldo"));
    // A nil element leaves the flag clear, so after reading it looks the same as one that was not
    // sent.
    EXPECT_FALSE(pessoa.Stored("Endereco"));
    ASSERT_EQ(pessoa.Items("Filhos").size(), 2u);
    EXPECT_EQ(pessoa.Items("Filhos")[0].AsObject()->String("Nome"), "B");
    // A nil item keeps its place in the list, so the positions of the others do not shift.
    EXPECT_TRUE(pessoa.Items("Filhos")[1].IsAbsent());

    // No result element, or no result at all, is an absent result.
    EXPECT_TRUE(Read("Enviar", "<EnviarResponse/>").IsAbsent());
    // The operation declares no result, so the element is not read even though its name would fit.
    EXPECT_TRUE(Read("Nada", "<NadaResponse><NadaResult>1</NadaResult></NadaResponse>").IsAbsent());
    // The result is found under the name return as well, not only under the operation's name with
    // Result added.
    EXPECT_EQ(Read("Primeiro", "<R><return>texto</return></R>").AsString(), "texto");
    const Value pagina = Read("Pagina", "<R><PaginaResult><Itens><P/><P/></Itens></PaginaResult></R>");
    EXPECT_EQ(pagina.AsObject()->Items("Itens").size(), 2u);
    EXPECT_EQ(Read("Listar", "<R><ListarResult><P/></ListarResult></R>").AsList().size(), 1u);
}

TEST(WireReader, ReadsScalarsAsTheTableSaysAndRefusesTheRest)
{
    Registered("ITeste");
    const auto read = [](const char* type, const QString& text) {
        return ReadScalar(Registry::Instance().Get(type), text);
    };
    EXPECT_TRUE(read("boolean", "1").AsBoolean());
    // Letter case does not matter, and an empty text is false, but other words are errors rather
    // than false.
    EXPECT_TRUE(read("boolean", "TRUE").AsBoolean());
    EXPECT_FALSE(read("boolean", "").AsBoolean());
    EXPECT_ERROR(read("boolean", "yes"), "'yes' não é um valor lógico válido.");
    EXPECT_EQ(read("int", "-12").AsInteger(), -12);
    // One error text covers both a number outside 32 bits and one that is not whole.
    EXPECT_ERROR(read("int", "3000000000"), "'3000000000' não é um número inteiro válido.");
    EXPECT_ERROR(read("int", "1.5"), "'1.5' não é um número inteiro válido.");
    // Reading is looser than writing: the writer gives -INF, and the lower-case form is accepted
    // too.
    EXPECT_TRUE(std::isinf(read("double", "-inf").AsDouble()));
    EXPECT_ERROR(read("double", "1,5"), "'1,5' não é um número válido.");
    // An empty enumeration reads as the first position, the same as an absent value.
    EXPECT_EQ(read("T.Cor", "").AsInteger(), 0);
    EXPECT_EQ(read("T.Cor", "Verde").AsInteger(), 1);
    EXPECT_ERROR(read("T.Cor", "Roxo"), "Invalid property element: Roxo");
    // The date-time stays text, so its fraction and offset come back exactly as sent. The format
    // is checked all the same.
    EXPECT_EQ(read("dateTime", "2026-12-28T10:00:00.5-03:00").AsString(), "2026-12-28T10:00:00.5-03:00");
    EXPECT_ERROR(read("dateTime", "28/12/2026"), "'28/12/2026' não é uma data e hora válida.");
    // The line break is skipped, as it must be for the reader to accept the wrapped lines that the
    // writer produces.
    EXPECT_EQ(read("base64Binary", "eHl6\r\n").AsBytes(), "xyz");

    // One unreadable scalar fails the whole reply.
    EXPECT_ERROR(Read("Enviar", "<R><EnviarResult><Objeto><Cor>Roxo</Cor></Objeto></EnviarResult></R>"),
                 "Invalid property element: Roxo");
    // The expected text is only a part of the message, which is enough for the check.
    EXPECT_ERROR(Read("Enviar", "<R><EnviarResult><Status>yes</Status></EnviarResult></R>"), "'yes'");
}

TEST(WireReader, ReadsAnyTypeAsItsTypeSays)
{
    const auto livre = [](const QString& element) {
        const Value result =
            Read("Escalares", "<R xmlns:i='http://www.w3.org/2001/XMLSchema-instance'><EscalaresResult>" + element +
                                  "</EscalaresResult></R>");
        // The result is destroyed when the lambda returns, and a value cannot be copied, so the
        // element is cloned out of it.
        return result.AsObject()->Get("Livre").Clone();
    };
    // The nil marker wins over the text inside the element.
    EXPECT_TRUE(livre("<Livre i:nil='true'>5</Livre>").IsAbsent());
    // The type is found through the namespace bound to b, not through a fixed prefix, and makes
    // the value a number where the next case gives text.
    EXPECT_EQ(livre("<Livre i:type='b:int' xmlns:b='http://www.w3.org/2001/XMLSchema'>5</Livre>").AsInteger(), 5);
    EXPECT_EQ(livre("<Livre>5</Livre>").AsString(), "5");
    // Two children read as a list, but a single child gives the markup of the whole element as
    // text.
    EXPECT_EQ(livre("<Livre><a>1</a><b>2</b></Livre>").AsList().size(), 2u);
    EXPECT_EQ(livre("<Livre><a>1</a></Livre>").AsString(), "<Livre><a>1</a></Livre>");
}

TEST(WireEncoded, WritesArraysOfScalarsAndReadsValuesThatTheReplyWritesOnceAndRefersTo)
{
    const Service& rpc = Registered("ITesteRpc");
    const QStringList nomes{"Ana", "Rui & Cia"};
    const std::initializer_list<Arg> args{nomes};
    const QString request = QString::fromLatin1(WriteRequest({rpc, rpc.OperationNamed("pessoas"), args, {}}));
    // Each array says its item type and length, and each item repeats the type. The ampersand is
    // escaped inside an item as it is elsewhere.
    EXPECT_TRUE(request.contains("<nomes xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[2]\">"
                                 "<item xsi:type=\"xsd:string\">Ana</item><item xsi:type=\"xsd:string\">Rui &amp; "
                                 "Cia</item></nomes>"))
        << request.toStdString();

    const auto read = [&](const QString& body) { return ReadReply(rpc.OperationNamed("pessoas"), Reply(body)); };
    // The items refer to the later elements in reverse, so the order of the result must follow the
    // references and not the ids. Ana is reached twice, directly and through Rui's Filhos, which
    // is itself a reference.
    const Value pessoas = read("<n:pessoasResponse xmlns:n='urn:rpc'><return><item href='#2'/><item href='#1'/>"
                               "</return></n:pessoasResponse><P id='1'><Nome>Ana</Nome></P>"
                               "<P id='2'><Nome>Rui</Nome><Filhos href='#3'/></P><F id='3'><P href='#1'/></F>");
    ASSERT_EQ(pessoas.AsList().size(), 2u);
    const Object& rui = *pessoas.AsList()[0].AsObject();
    EXPECT_EQ(rui.String("Nome"), "Rui");
    EXPECT_EQ(rui.Items("Filhos").at(0).AsObject()->String("Nome"), "Ana");
    EXPECT_EQ(pessoas.AsList()[1].AsObject()->String("Nome"), "Ana");

    // An id that no element carries is an error, not an absent value.
    EXPECT_ERROR(read("<R><return><item href='#9'/></return></R>"), "A resposta não tem elemento de id '9'.");
    // A reference to itself ends in an error, not in a loop; so does a chain of references longer than any nesting.
    EXPECT_ERROR(read("<R><return href='#1'/></R><L id='1'><P><Filhos href='#1'/></P></L>"),
                 "As referências da resposta se aninham fundo demais.");
    QString cadeia = "<R><return href='#0'/></R>";
    // Every link is valid and none repeats, so only the depth of 300 can stop this one.
    for (int i = 0; i < 300; ++i)
        cadeia += QString("<L id='%1'><P><Filhos href='#%2'/></P></L>").arg(i).arg(i + 1);
    EXPECT_ERROR(read(cadeia + "<L id='300'/>"), "As referências da resposta se aninham fundo demais.");

    // A literal reply writes every value where it stands: an href there is no reference.
    const Value literal =
        Read("Listar", "<R><ListarResult><P href='#1'/></ListarResult></R><P id='1'><Nome>Ana</Nome></P>");
    ASSERT_EQ(literal.AsList().size(), 1u);
    // The person is there because the P element is, but its Nome is empty: in a literal reply the
    // href is not followed.
    EXPECT_EQ(literal.AsList()[0].AsObject()->String("Nome"), "");
}

TEST(WireEncoded, AReplyOfSharedReferencesIsRefusedAndOneOfManyReferencesIsReadAtOnce)
{
    const Service& rpc = Registered("ITesteRpc");
    const auto read = [&](const QString& body) { return ReadReply(rpc.OperationNamed("pessoas"), Reply(body)); };
    QElapsedTimer relogio;

    // Each level refers twice to the next: read whole, 18 levels would make half a million values.
    QString niveis = "<R><return href='#0'/></R>";
    // Each list is reached twice from the one above, so level n is built 2^n times: 262,144 at
    // level 18 and 524,287 lists in all.
    for (int i = 0; i < 18; ++i)
        niveis += QString("<L id='%1'><P><Filhos href='#%2'/></P><P><Filhos href='#%2'/></P></L>").arg(i).arg(i + 1);
    niveis += "<L id='18'/>";
    // Confirms that the input is small, so the refusal must come from what it would build and not
    // from its size.
    ASSERT_LT(niveis.size(), 1500);
    relogio.start();
    EXPECT_ERROR(read(niveis), "A resposta tem referências repetidas demais");
    // The time limit shows that the reader stops while counting, rather than building the whole
    // tree first.
    EXPECT_LT(relogio.elapsed(), 250);

    QString itens, pessoas;
    // The opposite case: many references, each to an element of its own. Nothing is shared, so it
    // must be accepted.
    for (int i = 0; i < 20000; ++i) {
        itens += QString("<item href='#%1'/>").arg(i);
        pessoas += QString("<P id='%1'><Nome>Pessoa %1</Nome></P>").arg(i);
    }
    relogio.start();
    const Value lidas = read("<R><return>" + itens + "</return></R>" + pessoas);
    // Looking up each id by a walk over all elements could take 20,000 times 20,000 steps, which
    // this limit is meant to rule out.
    EXPECT_LT(relogio.elapsed(), 1000);
    ASSERT_EQ(lidas.AsList().size(), 20000u);
    EXPECT_EQ(lidas.AsList()[19999].AsObject()->String("Nome"), "Pessoa 19999");
}

/// What a value holds, as the reader's budget counts it: each value, and each character of its texts.
qint64 Peso(const Value& value)
{
    // Must count as the reader's budget does, because the property test compares the sum with the
    // budget's bound.
    qint64 peso = XmlBudget::NodeCost + (value.IsText() ? value.AsString().size() : 0);
    if (value.IsList())
        for (const Value& item : value.AsList())
            peso += Peso(item);
    // Unset slots are counted too, since each of them holds a value in the tree.
    if (const Object* object = value.AsObject())
        for (const Object::Slot& slot : object->Slots())
            peso += Peso(slot.value);
    return peso;
}

/// `referencias` items that refer to one element of the body.
QByteArray Referencias(int referencias, const QString& alvo)
{
    // The target passed in must carry the id 'a', or every reference would fail as unknown instead
    // of being counted.
    QString itens;
    for (int i = 0; i < referencias; ++i)
        itens += "<item href='#a'/>";
    return Reply("<n:r xmlns:n='urn:rpc'><return>" + itens + "</return></n:r>" + alvo);
}

TEST(WireEncoded, AnyTypeValuesAndStringsThatManyReferencesShareCountAgainstTheBound)
{
    const Service& rpc = Registered("ITesteRpc");
    QString filhos, longos;
    for (int i = 0; i < 2000; ++i) {
        filhos += QString("<c xsi:type='xsd:int'>%1</c>").arg(i % 10);
        // The number is padded to four digits, so all the texts have the same length and the size
        // of the reply can be foretold.
        longos += QString("<c xsi:type='xsd:string'>valor %1 de uma lista longa</c>").arg(i, 4, 10, QChar('0'));
    }
    const QString tipos = "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
                          "xmlns:xsd='http://www.w3.org/2001/XMLSchema'";
    // 3,000 references to one any-type element of 2,000 children would make six million values.
    for (const QString& conteudo : {filhos, longos}) {
        const QByteArray reply = Referencias(3000, "<L id='a' " + tipos + ">" + conteudo + "</L>");
        // The references take 17 characters each, 51,000 in all. The children add about 54,000 as
        // numbers or 116,000 as texts, so both replies fall within these limits.
        ASSERT_GT(reply.size(), 90'000);
        ASSERT_LT(reply.size(), 190'000);
        QElapsedTimer relogio;
        relogio.start();
        EXPECT_ERROR(ReadReply(rpc.OperationNamed("livres"), reply), "A resposta tem referências repetidas demais");
        EXPECT_LT(relogio.elapsed(), 2000) << reply.size();
    }
    // A long string, copied by each reference, counts by its length.
    const QByteArray texto = Referencias(3000, "<s id='a'>" + QString(50'000, 'x') + "</s>");
    EXPECT_ERROR(ReadReply(rpc.OperationNamed("textos"), texto), "A resposta tem referências repetidas demais");

    // The same element reached a few times is read.
    const Value poucas =
        ReadReply(rpc.OperationNamed("livres"), Referencias(3, "<L id='a' " + tipos + ">" + filhos + "</L>"));
    // Sharing as such is allowed. Three references to 2,000 children make some 6,000 values, which
    // stays within the bound, and all of them must be there.
    ASSERT_EQ(poucas.AsList().size(), 3u);
    EXPECT_EQ(poucas.AsList()[2].AsList().size(), 2000u);
    // The children hold their index modulo 10, so the last one, 1999, is 9.
    EXPECT_EQ(poucas.AsList()[2].AsList()[1999].AsInteger(), 9);
}

/// Replies of references to one element of many shapes: each is refused, or what it makes is in proportion to its size;
/// and one that reaches the element only a few times is read whole.
RC_GTEST_PROP(WireEncoded, WhatAReplyMakesIsInProportionToItsSize, ())
{
    const Service& rpc = Registered("ITesteRpc");
    // The upper ends of these ranges are excluded, so there are 1 to 3,000 references and 0 to
    // 2,000 children.
    const int referencias = *rc::gen::inRange(1, 3001);
    const int filhos = *rc::gen::inRange(0, 2001);
    const int comprimento = *rc::gen::inRange(0, 200);
    // Picks the shape of the shared element: 0 is a flat any-type, 1 one long string, 2 an
    // any-type with nested children, and 3 a person, for whom the c elements are unknown.
    const int forma = *rc::gen::inRange(0, 4);
    const QString texto(comprimento, QChar('a' + forma));
    QString conteudo;
    for (int i = 0; i < filhos; ++i)
        conteudo += forma == 2 ? "<c><d>" + texto + "</d></c>" : "<c>" + texto + "</c>";
    const char* operacao = forma == 3 ? "pessoas" : forma == 1 ? "textos" : "livres";
    const QString alvo = forma == 1   ? "<s id='a'>" + QString(filhos, 'y') + texto + "</s>"
                         : forma == 3 ? "<P id='a'><Nome>" + texto + "</Nome>" + conteudo + "</P>"
                                      : "<L id='a'>" + conteudo + "</L>";
    const QByteArray reply = Referencias(referencias, alvo);
    try {
        const Value lido = ReadReply(rpc.OperationNamed(operacao), reply);
        // An accepted reply must stay within the bound that the budget derives from its own size.
        RC_ASSERT(Peso(lido) <= XmlBudget(reply.size()).Bound());
    } catch (const EConversion& recusa) {
        RC_ASSERT(recusa.Message().startsWith("A resposta tem referências repetidas demais"));
        // A refusal is right only where something was reached more than three times, so the budget
        // cannot pass this test by refusing everything.
        RC_ASSERT(referencias > 3);
    }
}

// Gives each test a peer and a client of its own, so the peer's list of requests starts empty and
// can be indexed from 0.
class WireClient : public testing::Test {
protected:
    QString Url() const { return peer.Url("/svc"); }

    Value Call(const char* operation, std::initializer_list<Arg> args, Client& client)
    {
        // Set again on every call, so a test that relies on the description for its address must
        // invoke the client directly.
        client.Url = Url();
        const Service& service = Registered("ITeste");
        return client.Invoke(service, service.OperationNamed(operation), std::span(args.begin(), args.size()));
    }
    Value Call(const char* operation, std::initializer_list<Arg> args = {}) { return Call(operation, args, client); }

    HttpPeer peer;
    Client client;
};

TEST_F(WireClient, PostsWithTheHeadersOfSoap11AndCallsTheHooks)
{
    peer.On("POST", "/svc", PeerReply{Reply("<R><NadaResult/></R>"), 200, "text/xml"});
    QStringList seen;
    // The request comes by reference, and what the hook leaves in it is what is sent: the added
    // attribute is looked for in the peer's copy below.
    client.BeforeSend = [&](const QString& operation, QString& request) {
        seen << operation;
        request.replace("<Nada ", "<Nada a=\"1\" ");
    };
    client.AfterReceive = [&](const QString& operation, const QString& reply) { seen << operation + reply.left(11); };

    EXPECT_TRUE(Call("Nada").IsAbsent());

    const PeerRequest request = peer.Requests().at(0);
    EXPECT_EQ(request.headers.Value("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(request.headers.Value("SOAPAction"), "\"urn:svc/ITeste/Nada\"");
    EXPECT_CONTAINS(request.Text(), "<Nada a=\"1\" xmlns=\"urn:svc\">");
    // The order shows that one hook runs before the exchange and the other after it. The first 11
    // characters of the reply are exactly "<s:Envelope".
    EXPECT_EQ(seen, (QStringList{"Nada", "Nada<s:Envelope"}));

    // A fresh client has no hooks, so its request goes out as written.
    Client simples;
    simples.Url = Url();
    const Service& service = Registered("ITesteSimples");
    simples.Invoke(service, service.OperationNamed("Nada"), {});
    // The header is still sent when the service has no action, with nothing between its quotes.
    EXPECT_EQ(peer.Requests().at(1).headers.Value("SOAPAction"), "\"\"");
}

TEST_F(WireClient, EveryFailureReachesTheCallerWithItsText)
{
    // The ending that failures of the connection share, so the caller can tell which call broke
    // off.
    const QString action = " - SOAPAction:urn:svc/ITeste/Nada";
    struct Case {
        PeerReply reply;
        QString error;
    };
    // From a proper fault down to a broken connection. A fault without a faultstring reports its
    // detail as markup, a status without an envelope reports the status, and a success that holds
    // no envelope is an error as well.
    const std::vector<Case> cases{
        {{Reply("<s:Fault><faultcode>s:Server</faultcode><faultstring>Carga inexistente</faultstring>"
                "<detail><x>1</x></detail></s:Fault>"),
          500, "text/xml"},
         "Carga inexistente"},
        {{Reply("<s:Fault><faultcode>s:Server</faultcode><detail><x>1</x></detail></s:Fault>"), 500, "text/xml"},
         "<detail><x>1</x></detail>"},
        {{"Not here", 404, "text/plain"}, "Not Found (404) - '" + Url() + "'"},
        {{"<html/>", 200, "text/html"}, "Invalid SOAP Response"},
        {{"not xml", 200, "text/plain"}, "Invalid SOAP Response"},
        {{Reply("<R/>"), 200, "text/xml", PeerReply::Fault::CutOff}, "URL:" + Url() + action},
    };
    for (const Case& c : cases) {
        peer.On("POST", "/svc", c.reply);
        EXPECT_ERROR(Call("Nada"), c.error) << c.error;
    }

    peer.On("POST", "/svc",
            PeerReply{Reply("<s:Fault><faultcode>s:Client</faultcode><faultactor>ator</faultactor></s:Fault>"), 500,
                      "text/xml"});
    // Caught by hand because the code and the actor are fields of the exception, which a check of
    // the message alone cannot reach.
    try {
        Call("Nada");
        ADD_FAILURE();
    } catch (const EFault& fault) {
        EXPECT_EQ(fault.code, "s:Client");
        EXPECT_EQ(fault.actor, "ator");
        EXPECT_CONTAINS(fault.Message(), "<faultactor>ator</faultactor>");
    }

    // Taken before the two calls that get no answer. The dead address never reaches this peer, so
    // only the silent call may add to the count.
    const int requests = int(peer.Requests().size());
    Client morto;
    morto.Url = DeadAddress;
    const Service& service = Registered("ITeste");
    EXPECT_ERROR(morto.Invoke(service, service.OperationNamed("Nada"), {}), " - URL:" + DeadAddress + action);

    peer.On("POST", "/svc", PeerReply{{}, 200, "text/xml", PeerReply::Fault::Silence});
    // A short limit keeps the test quick, as the peer never answers.
    client.TimeoutMilliseconds = 300;
    EXPECT_ERROR(Call("Nada"), "URL:" + Url() + action);
    // Nothing is tried twice.
    EXPECT_EQ(int(peer.Requests().size()), requests + 1);
}

TEST_F(WireClient, TakesTheAddressActionsAndBodyNamespacesFromTheDescription)
{
    // Describes only Nada, with an action and a body namespace that differ from the registered
    // ones, so the requests show which source was used.
    peer.On("GET", "/desc",
            PeerReply{("<definitions xmlns='http://schemas.xmlsoap.org/wsdl/' "
                       "xmlns:soap='http://schemas.xmlsoap.org/wsdl/soap/' xmlns:tns='urn:svc'>"
                       "<binding name='Ligacao'><operation name='Nada'><soap:operation soapAction='urn:outra/Nada'/>"
                       "<input><soap:body use='literal' namespace='urn:corpo'/></input></operation></binding>"
                       "<service name='Teste'><port name='Porta' binding='tns:Ligacao'><soap:address location='" +
                       Url() + "'/></port></service></definitions>")
                          .toUtf8(),
                      200, "text/xml"});
    peer.On("POST", "/svc", PeerReply{Reply("<R/>"), 200, "text/xml"});
    // No Url is set: the address can come only from the port of the description, found by the
    // service and port names.
    client.WsdlLocation = peer.Url("/desc");
    client.Service = "Teste";
    client.Port = "Porta";
    const Service& service = Registered("ITeste");

    client.Invoke(service, service.OperationNamed("Nada"), {});
    client.Invoke(service, service.OperationNamed("Pagina"), {});

    const std::vector<PeerRequest> requests = peer.Requests();
    // One GET and two POSTs: the description is fetched once and kept for the second call.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].headers.Value("SOAPAction"), "\"urn:outra/Nada\"");
    // The body namespace replaces the service's target namespace on the operation element.
    EXPECT_CONTAINS(requests[1].Text(), "<Nada xmlns=\"urn:corpo\">");
    // Where the description says nothing, the registration does.
    EXPECT_EQ(requests[2].headers.Value("SOAPAction"), "\"urn:svc/ITeste/Pagina\"");
    EXPECT_CONTAINS(requests[2].Text(), "<Pagina xmlns=\"urn:svc\">");
}

TEST_F(WireClient, PostsAnEnvelopeAsItStandsAndReadsFaultsOfEitherVersion)
{
    // A fault in the form of SOAP 1.2, with Code, Reason and Text in place of faultcode and
    // faultstring.
    peer.On("POST", "/svc",
            PeerReply{"<env:Envelope xmlns:env='http://www.w3.org/2003/05/soap-envelope'><env:Body><env:Fault>"
                      "<env:Code><env:Value>env:Receiver</env:Value></env:Code><env:Reason><env:Text xml:lang='pt'>"
                      "Rejeição: lote vazio</env:Text></env:Reason></env:Fault></env:Body></env:Envelope>",
                      500, "application/soap+xml"});
    const QByteArray envelope =
        "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body/></e:Envelope>";

    // No version is passed, so the content type checked below must follow from the envelope's own
    // namespace.
    const HttpResponse response = PostEnvelope(HttpClient(), Url(), envelope, "urn:acao");

    const PeerRequest request = peer.Requests().at(0);
    // Compared byte for byte: the envelope must not be parsed and written again on its way.
    EXPECT_EQ(request.body, envelope);
    EXPECT_EQ(request.headers.Value("Content-Type"), "application/soap+xml; charset=utf-8");
    EXPECT_EQ(request.headers.Value("SOAPAction"), "\"urn:acao\"");
    // Works on a parsed document without raising the fault, so the caller decides. A body without
    // a fault gives an empty result, as the last check shows.
    const std::optional<EFault> fault = FaultOf(XmlDocument::Load(response.body).Root());
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Message(), "Rejeição: lote vazio");
    EXPECT_EQ(fault->code, "env:Receiver");
    EXPECT_FALSE(FaultOf(XmlDocument::Load(Reply("<R/>")).Root()));
}

TEST_F(WireClient, AnEncodedCallTravelsInLatin1BothWays)
{
    peer.On("POST", "/svc",
            PeerReply{QString("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
                              "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                              "<ns1:averbaResponse xmlns:ns1=\"urn:rpc\"><return>Averbação aceita</return>"
                              "</ns1:averbaResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>")
                          .toLatin1(),
                      200, "text/xml; charset=ISO-8859-1"});
    // Set here because the fixture's Call is bound to ITeste.
    client.Url = Url();
    const Service& rpc = Registered("ITesteRpc");
    const std::initializer_list<Arg> args{QString("São Paulo"), 1};

    const Value result = client.Invoke(rpc, rpc.OperationNamed("averba"), std::span(args.begin(), args.size()));

    EXPECT_EQ(result.AsString(), "Averbação aceita");
    const PeerRequest request = peer.Requests().at(0);
    EXPECT_EQ(request.headers.Value("Content-Type"), "text/xml; charset=ISO-8859-1");
    EXPECT_EQ(request.headers.Value("SOAPAction"), "\"urn:rpc#averba\"");
    // Looks for the Latin-1 bytes: "ã" is one byte there and two in UTF-8, so a request in the
    // wrong encoding would not match.
    EXPECT_TRUE(request.body.contains(QString("São Paulo").toLatin1()));
}

TEST_F(WireClient, VerifiesTheServerOverHttps)
{
    HttpPeer secure(HttpPeer::Security::Tls);
    secure.On("POST", "/svc", PeerReply{Reply("<R/>"), 200, "text/xml"});
    Client https;
    // The address is used with the https scheme, whichever of the two the peer gives.
    https.Url = secure.Url("/svc").replace("http:", "https:");
    const Service& service = Registered("ITeste");
    // Must come before TrustPeers: the same client and address fail here and succeed afterwards,
    // so the certificate is all that differs.
    EXPECT_ERROR(https.Invoke(service, service.OperationNamed("Nada"), {}), "URL:" + https.Url);

    TrustPeers();
    EXPECT_TRUE(https.Invoke(service, service.OperationNamed("Nada"), {}).IsAbsent());
}

TEST(WireRegistry, RefusesWhatNoTableRegisters)
{
    Registered("ITeste");
    EXPECT_ERROR(Object::New("T.Ninguem"), "Remotable Type T.Ninguem not registered");
    EXPECT_ERROR(NewPessoa()->Set("Apelido", "x"), "T.Pessoa has no element Apelido");
    EXPECT_ERROR(NewPessoa()->SetName("Cor", "Roxo"), "Invalid property element: Roxo");
    // An unknown interface fails when it is asked for, before any call is made.
    EXPECT_ERROR(Interface("INinguem", std::make_shared<Client>()), "Interface INinguem not registered");

    // A value that its element or parameter cannot hold is refused, rather than written as something else.
    auto pessoa = NewPessoa();
    EXPECT_ERROR(pessoa->Set("Endereco", "Rua A"), "T.Pessoa.Endereco: expects a U.Endereco");
    // Being a contract is not enough: it must be of the element's type.
    EXPECT_ERROR(pessoa->Set("Endereco", NewPessoa()), "T.Pessoa.Endereco: expects a U.Endereco");
    EXPECT_ERROR(pessoa->Set("Idade", "12"), "T.Pessoa.Idade: expects an integer");
    // Two names allow positions 0 and 1, so 2 is refused when set and not only when written.
    EXPECT_ERROR(pessoa->Set("Cor", 2), "T.Pessoa.Cor: expects a value of T.Cor");
    // No conversion takes place: a number is refused for a text element, just as the text "12" is
    // refused for an integer one.
    EXPECT_ERROR(pessoa->Append("Telefones", 4933), "T.Pessoa.Telefones: expects a text");
    EXPECT_ERROR(Object(Registry::Instance().Get("T.Escalares")).Set("Quando", "28/12/2026"),
                 "'28/12/2026' não é uma data e hora válida.");
    const Object endereco(Registry::Instance().Get("U.Endereco"));
    // Parameters are checked by WriteRequest, which names the operation and the parameter, where a
    // setter names the contract and the element.
    EXPECT_ERROR(Body("ITeste", "Enviar", {endereco, 1, 0}), "Enviar.pessoa: expects a T.Pessoa");
    EXPECT_ERROR(Body("ITeste", "Enviar", {*pessoa, "1", 0}), "Enviar.quantos: expects an integer");
}

} // namespace
} // namespace wire
