// Whether a screen's work runs under the hourglass.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/ui/Application.h"

#include <functional>
#include <optional>

/// Whether the hourglass was in force when the query opened during the action, and is gone after it; nothing when the
/// query did not open.
inline std::optional<bool> AbreSobAmpulheta(TDataSet& query, const std::function<void()>& acao)
{
    std::optional<bool> ampulheta;
    const auto depois = query.AfterOpen;
    query.AfterOpen = [&](TDataSet& q) {
        ampulheta = WaitCursor::Shown();
        depois(q);
    };
    acao();
    query.AfterOpen = depois;
    if (ampulheta)
        *ampulheta = *ampulheta && !WaitCursor::Shown();
    return ampulheta;
}
