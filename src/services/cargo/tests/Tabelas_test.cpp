// The cargo service's tables as a whole: every type that they name is registered, and a value in every element of
// every contract is written and read back unchanged.
#include "services/cargo/Cargas.h"
#include "services/cargo/tests/Walk.h"

namespace {

// The expected totals are sums over the tables, so adding or removing a row or an element there
// means changing a number here. The expectations don't stop the test, so one run reports each
// total that is off.
TEST(TabelasCargas, EveryTypeResolvesAndEveryContractTravelsWhole)
{
    // Registers twice on purpose: the totals below hold only if the second call adds no type and
    // no operation again.
    RegisterICargas();
    RegisterICargas();
    const wire::Registry& registry = wire::Registry::Instance();
    // The service is found by its bare name, and the walk needs it because contracts are written
    // on behalf of a service.
    const wire::Service& service = *registry.FindService("ICargas");
    EXPECT_EQ(service.operations.size(), 101u);

    // The walk covers the whole registry, not just what this service's operations reach, so a type
    // registered by anything else in the same process would also be counted.
    const walk::Counts counts = walk::Walk(service);
    // 196 contracts of the transcribed table plus 38 wrappers around answers (29 envelopes and 9
    // pages), 234 in all. The registry holds wrappers as contracts like the others, so they are
    // also written and read back.
    EXPECT_EQ(counts.contracts, 196 + 38);
    // Enumerations are counted apart from contracts; lists are in neither count.
    EXPECT_EQ(counts.enumerations, 91);
    // 2040 elements written out in the contract table, then five for each of the 29 envelopes and
    // two for each of the 9 pages: 2040 + 145 + 18 = 2203. The wrappers' elements have no table
    // rows of their own, so this also pins how many each kind of wrapper gets.
    EXPECT_EQ(counts.elements, 2040 + 29 * 5 + 9 * 2);
}

// Samples a few entries whose position, namespace or derived name would still be wrong if the
// totals of the other test were right.
TEST(TabelasCargas, KeepsTheTablesOrderAndTellsNamesApartByNamespace)
{
    // Registers again so that this test also passes when it is run alone or first.
    RegisterICargas();
    const wire::Registry& registry = wire::Registry::Instance();
    // Lists a contract's element names in the order the registry keeps them, which is what the
    // order check compares.
    const auto names = [&](const QString& key) {
        QStringList list;
        for (const wire::Element& element : registry.Get(key).elements)
            list << element.name;
        return list;
    };
    // The contract has six elements and mid(4) leaves the last two. The table puts UsuarioERP
    // before UsuarioDuzoduvevezud, the reverse of alphabetical order, so a registry that sorted
    // its elements would fail here while most other contracts would not show it.
    EXPECT_EQ(names("WebService.Carga.CargaCancelamento").mid(4), (QStringList{"UsuarioERP", "UsuarioDuzoduvevezud"}));
    // Both contracts are called Protocolos and differ only in the path before that name. Equal
    // namespaces would make them the same qualified name on the wire.
    EXPECT_NE(registry.Get("WebService.Carga.Protocolos").ns, registry.Get("Embarcador.Documentos.Protocolos").ns);
    EXPECT_EQ(registry.Get("Embarcador.Enumeradores.TipoIntegracao").names.size(), 117);
    // Pins one name in the middle of a long enumeration: an enumeration's value is handled as an
    // index into its names, so a name lost or inserted before this one would shift the values
    // after it.
    EXPECT_EQ(registry.Get("Embarcador.Enumeradores.TipoIntegracao").names[28], "Minerva");
    // The operation is looked up by its plain name; the checks below are on what was derived for
    // it, namely its parameter's type, its action and the name of its result.
    const wire::Operation& agrupar = registry.FindService("ICargas")->OperationNamed("AgruparCargas");
    // The first parameter is a list whose namespace is the serializer's own one for arrays, not
    // one under the platform's contract namespaces.
    EXPECT_EQ(agrupar.params.at(0).type->ns, "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    // The action is the service namespace, the service's name and the operation's name joined by
    // slashes.
    EXPECT_EQ(agrupar.action, "http://tempuri.org/ICargas/AgruparCargas");
    // The result element is the operation's name followed by Result.
    EXPECT_EQ(agrupar.resultName, "AgruparCargasResult");
}

} // namespace
