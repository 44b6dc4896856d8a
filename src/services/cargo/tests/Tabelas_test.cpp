// The cargo service's tables as a whole: every type that they name is registered, and a value in every element of
// every contract is written and read back unchanged.
#include "services/cargo/Cargas.h"
#include "services/wire/Text.h"
#include "testing/Test.h"

namespace {

using wire::Kind;

wire::Value Sample(const wire::Type& type, int depth);

std::unique_ptr<wire::Object> Filled(const wire::Type& contract, int depth)
{
    auto object = std::make_unique<wire::Object>(contract);
    if (depth > 0)
        for (size_t i = 0; i < contract.elements.size(); ++i)
            object->Slots()[i] = {Sample(*contract.elements[i].type, depth - 1), true};
    return object;
}

wire::Value Sample(const wire::Type& type, int depth)
{
    switch (type.kind) {
    case Kind::String:
        return QString("Texto ç & <b>");
    case Kind::Byte:
        return 7;
    case Kind::Short:
        return -300;
    case Kind::Int:
        return -123456;
    case Kind::Long:
        return qint64{5'000'000'000};
    case Kind::Boolean:
        return true;
    case Kind::Double:
        return 1.25;
    case Kind::Decimal:
        return QString("12.345");
    case Kind::DateTime:
        return QString("2026-12-28T10:30:00-03:00");
    case Kind::Base64:
        return wire::Value::Bytes("\x01\x02xyz");
    case Kind::AnyType:
        return {};
    case Kind::Enumeration:
        return int(type.names.size()) - 1;
    case Kind::Contract:
        return Filled(type, depth);
    case Kind::List: {
        wire::List items;
        items.push_back(Sample(*type.item, depth));
        items.push_back(Sample(*type.item, depth));
        return items;
    }
    }
    return {};
}

TEST(TabelasCargas, EveryTypeResolvesAndEveryContractTravelsWhole)
{
    RegisterICargas();
    RegisterICargas();
    const wire::Registry& registry = wire::Registry::Instance();
    const wire::Service& service = *registry.FindService("ICargas");
    EXPECT_EQ(service.operations.size(), 101u);

    int contracts = 0;
    int enumerations = 0;
    int elements = 0;
    for (const wire::Type* type : registry.Types()) {
        if (type->kind == Kind::Enumeration) {
            ++enumerations;
            EXPECT_FALSE(type->names.isEmpty()) << type->key;
        }
        if (type->IsList())
            EXPECT_TRUE(type->item) << type->key;
        if (!type->IsContract())
            continue;
        ++contracts;
        elements += int(type->elements.size());
        for (const wire::Element& element : type->elements)
            ASSERT_TRUE(element.type) << type->key << '.' << element.name;

        const auto filled = Filled(*type, 3);
        const wire::Value back = wire::ReadElement(*type, wire::WriteElement(service, *type, filled->Clone()));
        ASSERT_TRUE(back.AsObject()) << type->key;
        EXPECT_TRUE(*back.AsObject() == *filled) << type->key;
    }
    EXPECT_EQ(contracts, 196 + 38);
    EXPECT_EQ(enumerations, 91);
    EXPECT_EQ(elements, 2040 + 29 * 5 + 9 * 2);
}

TEST(TabelasCargas, KeepsTheTablesOrderAndTellsNamesApartByNamespace)
{
    RegisterICargas();
    const wire::Registry& registry = wire::Registry::Instance();
    const auto names = [&](const QString& key) {
        QStringList list;
        for (const wire::Element& element : registry.Get(key).elements)
            list << element.name;
        return list;
    };
    EXPECT_EQ(names("WebService.Carga.CargaCancelamento").mid(4), (QStringList{"UsuarioERP", "UsuarioDuzoduvevezud"}));
    EXPECT_NE(registry.Get("WebService.Carga.Protocolos").ns, registry.Get("Embarcador.Documentos.Protocolos").ns);
    EXPECT_EQ(registry.Get("Embarcador.Enumeradores.TipoIntegracao").names.size(), 117);
    EXPECT_EQ(registry.Get("Embarcador.Enumeradores.TipoIntegracao").names[28], "Minerva");
    const wire::Operation& agrupar = registry.FindService("ICargas")->OperationNamed("AgruparCargas");
    EXPECT_EQ(agrupar.params.at(0).type->ns, "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    EXPECT_EQ(agrupar.action, "http://tempuri.org/ICargas/AgruparCargas");
    EXPECT_EQ(agrupar.resultName, "AgruparCargasResult");
}

} // namespace
