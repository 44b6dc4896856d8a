// A walk of every type registered: each resolves, and a value in every element of every contract is written and
// read back unchanged. Shared by the tests of the platform's services.
#pragma once

#include "services/wire/Registry.h"
#include "services/wire/Text.h"
#include "testing/Test.h"

namespace walk {

using wire::Kind;

// Declared ahead because the two functions call each other: Filled asks for a sample of each
// element, and Sample asks for a filled object when the type is a contract.
inline wire::Value Sample(const wire::Type& type, int depth);

// Builds an object of the contract with a sample in each slot, down to `depth` levels of nested
// contracts. At depth 0 the slots stay as the constructor leaves them, which is what ends the
// recursion for contracts that contain themselves, directly or through others.
inline std::unique_ptr<wire::Object> Filled(const wire::Type& contract, int depth)
{
    // The object is bound to its contract from the start, and its slots are then addressed by the
    // index of the contract's elements, so slot i must always belong to element i.
    auto object = std::make_unique<wire::Object>(contract);
    // Only this step lowers the depth. The `true` beside each sample marks the slot as set, so
    // even an element whose sample is an empty value is filled in.
    if (depth > 0)
        for (size_t i = 0; i < contract.elements.size(); ++i)
            object->Slots()[i] = {Sample(*contract.elements[i].type, depth - 1), true};
    return object;
}

// Gives one fixed value for a type, chosen so that a careless conversion on the way out or back
// would change it. `depth` matters only for contracts and for lists of them; simple kinds ignore
// it.
inline wire::Value Sample(const wire::Type& type, int depth)
{
    switch (type.kind) {
    case Kind::String:
        // Holds a letter outside ASCII, an ampersand and angle brackets, so the text survives only
        // if both the encoding and the XML escaping are right in each direction.
        return QString("Texto ç & <b>");
    case Kind::Byte:
        return 7;
    case Kind::Short:
        // Negative and too large for one byte, so a sign or a high byte that got lost would show.
        return -300;
    case Kind::Int:
        // Does not fit in 16 bits, so a path that treated it as a short would alter it.
        return -123456;
    case Kind::Long:
        // Above the largest 32-bit number, 4,294,967,295, so it comes back whole only if 64 bits
        // are kept all the way.
        return qint64{5'000'000'000};
    case Kind::Boolean:
        return true;
    case Kind::Double:
        // Exactly representable in binary, so comparing it for equality after a trip through text
        // is sound.
        return 1.25;
    case Kind::Decimal:
        // Decimals are carried as text. A binary floating-point number can't hold 12.345 exactly,
        // so the digits must come back as they were written.
        return QString("12.345");
    case Kind::DateTime:
        // Dates are carried as text too, with their offset. A reader that moved the moment to
        // another zone would return a different text and fail the comparison.
        return QString("2026-12-28T10:30:00-03:00");
    case Kind::Base64:
        // Starts with two control bytes that XML text could not carry raw. The escape \x02 ends
        // before the x, which is no hexadecimal digit, so these are five bytes, and their Base64
        // form needs padding: eight characters, the last one an equals sign.
        return wire::Value::Bytes("\x01\x02xyz");
    case Kind::AnyType:
        // An element of any type has no kind to choose a sample by, so it gets the empty value.
        return {};
    case Kind::Enumeration:
        // The index of the last name, the one that a list cut short would lose first: 116 for an
        // enumeration of 117 names.
        return int(type.names.size()) - 1;
    case Kind::Contract:
        // The depth is passed on unchanged, since Filled lowers it for the contract's own
        // elements.
        return Filled(type, depth);
    case Kind::List: {
        wire::List items;
        // Two items, so that a reader that keeps only the first or the last one fails. The depth
        // is not lowered for the list itself: at depth 0 a list of contracts still has two items,
        // each an object with nothing filled in.
        items.push_back(Sample(*type.item, depth));
        items.push_back(Sample(*type.item, depth));
        return items;
    }
    }
    // Reached only by a kind that no case above names; the value is then empty.
    return {};
}

// What the walk came across, for each service's test to compare with the sizes of its tables.
// `elements` adds up the elements declared by all contracts, not the values that were written.
struct Counts {
    int contracts = 0;
    int enumerations = 0;
    int elements = 0;
};

/// Walks every type of the registry, writing each contract as `service` writes it.
inline Counts Walk(const wire::Service& service)
{
    // Types are taken from the one shared registry, so whatever is to be walked must have been
    // registered before the call.
    const wire::Registry& registry = wire::Registry::Instance();
    int contracts = 0;
    int enumerations = 0;
    int elements = 0;
    for (const wire::Type* type : registry.Types()) {
        if (type->kind == Kind::Enumeration) {
            ++enumerations;
            // An enumeration without names would leave its sample with the index -1. The key is
            // added to the message because the same line runs for all types.
            EXPECT_FALSE(type->names.isEmpty()) << type->key;
        }
        // A list's item type must have been resolved from the name in the tables. Lists are
        // checked here and then left out by the next test, being neither counted nor written on
        // their own; they travel inside the contracts that hold them.
        if (type->IsList())
            EXPECT_TRUE(type->item) << type->key;
        // Only contracts go further: simple types, enumerations and lists are written as values of
        // a contract's elements.
        if (!type->IsContract())
            continue;
        ++contracts;
        elements += int(type->elements.size());
        // A table names each element's type by text, so a misspelt or unregistered name shows up
        // here as an element without a type, reported with the contract and the element.
        for (const wire::Element& element : type->elements)
            EXPECT_TRUE(element.type) << type->key << '.' << element.name;

        // Three levels reach nested contracts and lists without running away on recursive ones.
        // For a vehicle, whose Reboques is a list of vehicles, the chain is 1 object at depth 3, 2
        // at depth 2, 4 at depth 1 and 8 unfilled ones at depth 0.
        const auto filled = Filled(*type, 3);
        // A clone goes to the writer and the original stays here, since it is needed afterwards as
        // the expected side of the comparison.
        const wire::Value back = wire::ReadElement(*type, wire::WriteElement(service, *type, filled->Clone()));
        // The first half guards the second: a result that is no object fails the expectation
        // instead of being dereferenced. The comparison covers the whole tree, so a single element
        // lost or altered at any level fails its outermost contract, whose key is reported.
        EXPECT_TRUE(back.AsObject() && *back.AsObject() == *filled) << type->key;
    }
    // The order must match the members of Counts, as all three are plain ints and a swap would
    // compile.
    return {contracts, enumerations, elements};
}

} // namespace walk
