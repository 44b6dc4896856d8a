// What a query with cached updates remembers of its changed rows.
#pragma once

#include "platform/core/Variant.h"

#include <map>
#include <vector>

/// Knows, for each changed row, what the database holds of it. So a change is written once however often it is
/// applied, and once more when its transaction was rolled back.
class UpdateCache {
public:
    /// Empty for a row that does not exist.
    using Row = std::vector<Variant>;

    struct Change {
        Row read;      ///< when the query was opened, or the cache last committed
        Row committed; ///< in the database for good
        Row written;   ///< in the database as the open transaction sees it
        qint64 sequence = 0;
        bool pending = false;
        bool uncommitted = false;
    };

    void Record(int row, const Row& before);
    const Change* Find(int row) const;
    const std::map<int, Change>& Changes() const { return changes; }

    /// In the order in which they were changed.
    std::vector<int> PendingRows() const;
    void MarkWritten(int row, Row values);
    void TransactionEnded(bool committed);
    void ForgetWritten();

private:
    std::map<int, Change> changes;
    qint64 lastSequence = 0;
};
