// The way into an order for the screens that do not show the order list.
#pragma once

#include "platform/core/Variant.h"

/// Shows the order's detail screen, modally, read-only for a user who is barred from updates.
void EditarPedido(const Variant& empresa, const Variant& pedido, TDateTime emissao);
