#include "engine/platform/random.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/base/per_app.h"
#include "engine/scene/application.h"

namespace Random {
namespace {

constexpr int FLOAT_BITS = 24;

/// SplitMix64. The standard library's distributions differ between vendors, and recorded plays must not.
struct Generator {
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    static std::uint64_t FirstSeed() {
        const AppOptions& options = Application::Current().Options();
        return options.seed.value_or(options.isHeadless ? 0 : std::random_device()());
    }

    std::uint64_t state = FirstSeed();
};

Generator& Shared() {
    return PerApp<Generator>::Get();
}

} // namespace

void Seed(std::uint64_t seed) {
    Shared().state = seed;
}

State SaveState() {
    return {Shared().state};
}

void RestoreState(State state) {
    Shared().state = state.value;
}

int Range(int min, int max) {
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    const auto steps = static_cast<std::int64_t>(Index(std::abs(span)));
    return static_cast<int>(min + (span < 0 ? -steps : steps));
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Value() {
    constexpr auto LARGEST = static_cast<float>((1 << FLOAT_BITS) - 1);
    return static_cast<float>(Shared().Next() >> (64 - FLOAT_BITS)) / LARGEST;
}

std::size_t Index(std::size_t count) {
    return count == 0 ? 0 : Shared().Next() % count;
}

Vector2 InUnitCircle() {
    const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

} // namespace Random
