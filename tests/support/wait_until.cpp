#include "support/wait_until.h"

#include <thread>

namespace {

/// Short beside any wait, and long enough to leave the core to the thread waited for.
constexpr std::chrono::milliseconds BETWEEN_TRIES{1};

} // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(BETWEEN_TRIES);
    }
    return condition();
}
