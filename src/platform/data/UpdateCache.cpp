/*
 * Follows each changed row from its recording, through being written, to the end of the
 * transaction. A row is pending until it is written, then uncommitted until the transaction ends,
 * and pending again after a rollback.
 */
#include "platform/data/UpdateCache.h"

void UpdateCache::Record(int row, const Row& before)
{
    // An existing entry is left as it is, so the row as it was before its first change is what
    // stays remembered.
    Change& change = changes.try_emplace(row, Change{before, before, before}).first->second;
    // A row already waiting or uncommitted keeps its place in the writing order.
    if (!change.pending && !change.uncommitted)
        change.sequence = ++lastSequence;
    change.pending = true;
}

const UpdateCache::Change* UpdateCache::Find(int row) const
{
    const auto found = changes.find(row);
    return found == changes.end() ? nullptr : &found->second;
}

std::vector<int> UpdateCache::PendingRows() const
{
    std::vector<int> rows;
    for (const auto& [row, change] : changes)
        if (change.pending)
            rows.push_back(row);
    std::ranges::sort(rows, {}, [this](int row) { return changes.at(row).sequence; });
    return rows;
}

void UpdateCache::MarkWritten(int row, Row values)
{
    // The row must have been recorded before, or at() throws.
    Change& change = changes.at(row);
    change.written = std::move(values);
    change.pending = false;
    change.uncommitted = true;
}

void UpdateCache::TransactionEnded(bool committed)
{
    for (auto& [row, change] : changes) {
        if (!std::exchange(change.uncommitted, false))
            continue;
        if (committed)
            change.committed = change.written;
        else {
            // After a rollback the database holds the committed values again, so the next write
            // must start from them.
            change.written = change.committed;
            change.pending = true;
        }
    }
}

void UpdateCache::ForgetWritten()
{
    // What an open transaction wrote is remembered until it ends, in case it is rolled back.
    std::erase_if(changes, [](const auto& entry) { return !entry.second.pending && !entry.second.uncommitted; });
    for (auto& [row, change] : changes)
        change.read = change.written;
}
