/*
 * Stores the item row with its before-post handler detached and checa() called by hand.
 */
#include "purchasing/notas/itens/ItemSession.h"

#include "frame/Consultas.h"
#include "platform/core/Event.h"
#include "platform/data/Query.h"

#include <optional>

void ItemSession::saveItemUnchecked(AfterPost depois)
{
    Detached antes{item.BeforePost};
    std::optional<Detached<TDataSet&>> semDepois;
    if (depois == AfterPost::Detached)
        semDepois.emplace(item.AfterPost);
    // Declared last, so it runs first on the way out, while the handlers are still detached.
    Finally reedita{[this] {
        if (item.Active() && !item.Editing())
            item.Edit();
    }};
    if (!item.Editing())
        item.Edit();
    checa();
    item.Post();
    AplicaAlteracoes(item);
}
