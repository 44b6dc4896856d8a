// The base of forms, controls, data sets and printers.
#pragma once

#include <QString>

#include <memory>
#include <vector>

/// A component knows its owner, and an owner can list its components, in order of creation. Components are plain
/// members or locals: an owner deletes none of them, and the two may die in either order.
class TComponent {
public:
    explicit TComponent(TComponent* owner = nullptr);
    virtual ~TComponent();

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner; }
    const std::vector<TComponent*>& Components() const { return components; }

    /// The component of that name, in any letter case, or null.
    TComponent* FindComponent(const QString& name) const;

    template <class T>
    std::vector<T*> ComponentsOf() const
    {
        std::vector<T*> found;
        for (TComponent* component : components)
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }

    /// Expires when the component dies.
    std::weak_ptr<void> Lifetime() const;

    QString Name;
    qint64 Tag = 0;

private:
    TComponent* owner;
    std::vector<TComponent*> components;
    mutable std::shared_ptr<void> lifetime;
};

/// A pointer to a component that becomes null when the component dies.
template <class T>
class Watched {
public:
    Watched(T* component = nullptr)
        : component(component), lifetime(component ? component->Lifetime() : std::weak_ptr<void>())
    {}

    T* Get() const { return lifetime.expired() ? nullptr : component; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* component;
    std::weak_ptr<void> lifetime;
};
