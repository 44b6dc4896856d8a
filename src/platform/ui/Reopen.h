// Opening a list's query again without losing the user's place in it.
#pragma once

class TQuery;

/// Closes and opens the query, and comes back to the same row, or to the row now in its place when that one is gone;
/// each grid over it keeps the same rows selected, and the ticks that only its rows hold.
void ReopenInPlace(TQuery& query);
