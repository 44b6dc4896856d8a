/*
 * Keeps owner and component linked from both sides: construction registers with the owner, and
 * destruction clears whichever links remain.
 */
#include "platform/core/Component.h"

TComponent::TComponent(TComponent* owner) : owner(owner)
{
    if (owner)
        owner->components.push_back(this);
}

TComponent::~TComponent()
{
    for (TComponent* component : components)
        component->owner = nullptr;
    if (owner)
        std::erase(owner->components, this);
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    for (TComponent* component : components)
        if (component->Name.compare(name, Qt::CaseInsensitive) == 0)
            return component;
    return nullptr;
}

std::weak_ptr<void> TComponent::Lifetime() const
{
    // Made on first request; this member holds the strong reference, so the component's death
    // expires the watchers.
    if (!lifetime)
        lifetime = std::make_shared<char>();
    return lifetime;
}
