#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// What a read of the history gives: its rows, or why there are none, in
// words for the host, so that an empty table is never mistaken for a range
// without games.
template <typename Value> struct [[nodiscard]] HistoryRead {
    std::optional<Value> value;
    QString failure; // empty when the read worked

    explicit operator bool() const { return value.has_value(); }
    const Value& operator*() const { return *value; }
    const Value* operator->() const { return &*value; }
};

} // namespace quorvel
