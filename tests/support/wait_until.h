#pragma once

#include <chrono>
#include <functional>

/// Far longer than any wait for another thread or a loopback server takes, even with every core busy: a wait that
/// reaches it has found a fault, not a slow machine.
constexpr std::chrono::seconds GENEROUS_WAIT{30};

/// Asks until the condition holds, and returns as soon as it does; false when it still does not after `bound`.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = GENEROUS_WAIT);
