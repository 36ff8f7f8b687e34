#pragma once

#include "engine/base/log.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Drive {

/// What the game has logged, from any thread, and which of its errors the script allows.
class GameLog {
public:
    void Add(eLogLevel level, std::string_view text);
    void AllowErrors(std::string part);

    [[nodiscard]] bool Contains(std::string_view part) const;
    /// The first error that was not allowed.
    [[nodiscard]] std::optional<std::string> Fault() const;
    /// The last lines logged, oldest first: what the game was doing when a play failed.
    [[nodiscard]] std::vector<std::string> Last(size_t count) const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_AllowedErrors;
    std::optional<std::string> m_Fault;
};

} // namespace Drive
