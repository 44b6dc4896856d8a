// Conditions that the user builds, laid over a statement. What was typed is always bound.
#pragma once

#include "platform/data/Query.h"

/// "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>".
const QStringList& OperadoresFiltro();

/// Texts are compared in any letter case, and dates by their day.
struct TCriterio {
    QString Campo;
    QString Operador;
    QString Valor;
};

struct TEstadoFiltro {
    /// Those of the filter dialog, and those of the screen's own search. A row must meet them all.
    std::vector<TCriterio> Criterios, Extras;
    SortKey Ordem;

    /// The statement without the filter, and with it. When the screen gives the query another, the filter wraps that.
    QString SqlInicial, SqlFiltrado;
};

/// Reopens the query under the filter. A value that does not suit its field raises "Valor Inválido!", and changes
/// nothing.
void AplicaFiltro(TQuery& query, TEstadoFiltro& estado);

/// The sections of a title list's statement that its status boxes (open, settled, overdue) switch on; none for the
/// combinations that the statement takes whole.
QStringList SecoesDaSituacao(bool aberto, bool liquidado, bool vencido);
