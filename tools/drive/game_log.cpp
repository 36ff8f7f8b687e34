/*
 * Keeps the lines logged from any thread under one mutex and judges each as it arrives: the first
 * fault that no allowed part matches stays kept. An allowance must therefore come before its
 * error, as a later one does not lift the fault.
 */
#include "drive/game_log.h"

#include "engine/base/strings.h"
#include "localization/i_localization_service.h"

#include <algorithm>

namespace Drive {

void GameLog::Add(eLogLevel level, std::string_view text) {
    const std::scoped_lock lock(m_Mutex);
    m_Lines.emplace_back(text);
    const auto allows = [text](const std::string& part) { return Strings::Contains(text, part); };
    // A missing text is a fault at whatever level it is logged.
    const bool isFault = level == eLogLevel::Error || text.starts_with(ILocalizationService::MISSING_TEXT);
    if (isFault && !m_Fault && std::ranges::none_of(m_AllowedErrors, allows)) {
        m_Fault = text;
    }
}

void GameLog::AllowErrors(std::string part) {
    const std::scoped_lock lock(m_Mutex);
    m_AllowedErrors.push_back(std::move(part));
}

bool GameLog::Contains(std::string_view part) const {
    const std::scoped_lock lock(m_Mutex);
    return std::ranges::any_of(m_Lines, [part](const std::string& line) { return Strings::Contains(line, part); });
}

std::optional<std::string> GameLog::Fault() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Fault;
}

std::vector<std::string> GameLog::Last(size_t count) const {
    const std::scoped_lock lock(m_Mutex);
    // The cap keeps the unsigned subtraction from wrapping: 12 asked of 30 lines start at 18, of 5
    // lines at 0.
    const size_t first = m_Lines.size() - std::min(count, m_Lines.size());
    return {m_Lines.begin() + static_cast<std::ptrdiff_t>(first), m_Lines.end()};
}

} // namespace Drive
