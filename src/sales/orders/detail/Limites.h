// The rules of an order's limits, over plain values.
#pragma once

/// The customer's own limit when it has one; with exactly 0 its head office's; 0 means that none applies.
double LimiteDoPedido(double limiteCliente, double limiteRede);
/// Whether the amount goes beyond a limit that applies.
bool UltrapassaLimite(double limite, double acumulado);
