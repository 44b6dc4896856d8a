// Views of contract objects under the names of their elements, for the contracts whose callers fill or read them by
// hand: a misspelt element then fails to compile. A view holds no object; the tree belongs to its root.
#pragma once

#include "services/wire/Value.h"

namespace wire {

/// `View` is the view's own class, whose `Key` names its contract (null for a view of several). A view of no object
/// reads as empty and cannot be written.
template <class View>
class Typed {
public:
    explicit Typed(Object* object = nullptr) : object(object)
    {
        if (object && View::Key && object->Contract().key != View::Key)
            throw Exception(QString("%1 is no %2").arg(object->Contract().key, View::Key));
    }
    explicit Typed(Object& object) : Typed(&object) {}

    /// A new contract of the view's kind, to be filled through a view of it.
    static std::unique_ptr<Object> New() { return Object::New(View::Key); }

    explicit operator bool() const { return object != nullptr; }
    Object& Raw() const { return Writable(); }

protected:
    Object& Writable() const
    {
        if (!object)
            throw Exception("The contract is absent");
        return *object;
    }
    const View& Set(const QString& element, Value value) const
    {
        Writable().Set(element, std::move(value));
        return static_cast<const View&>(*this);
    }
    const View& SetName(const QString& element, const QString& valueName) const
    {
        Writable().SetName(element, valueName);
        return static_cast<const View&>(*this);
    }

    QString Text(const QString& element) const { return object ? object->String(element) : QString(); }
    qint64 Number(const QString& element) const { return object ? object->Integer(element) : 0; }
    bool Flag(const QString& element) const { return object && object->Boolean(element); }
    QString ValueName(const QString& element) const { return object ? object->Name(element) : QString(); }
    bool IsStored(const QString& element) const { return object && object->Stored(element); }
    Object* Child(const QString& element) const { return object ? object->Child(element) : nullptr; }
    /// A list of integers; empty when nothing is stored.
    std::vector<qint64> Numbers(const QString& element) const
    {
        std::vector<qint64> numbers;
        if (object && object->Stored(element))
            for (const Value& item : object->Items(element))
                numbers.push_back(item.AsInteger());
        return numbers;
    }
    template <class Item>
    std::vector<Item> Items(const QString& element) const
    {
        std::vector<Item> items;
        if (!object)
            return items;
        if (Value& list = object->Slots()[object->Contract().PositionOf(element)].value; list.IsList())
            for (Value& item : list.AsList())
                items.emplace_back(item.AsObject());
        return items;
    }

    Object* object;
};

} // namespace wire
