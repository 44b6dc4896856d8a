#include "purchasing/notas/itens/ItemSession.h"

#include "frame/Consultas.h"
#include "platform/core/Event.h"
#include "platform/data/Query.h"

void ItemSession::saveItemUnchecked()
{
    Detached antes{item.BeforePost};
    Detached depois{item.AfterPost};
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
