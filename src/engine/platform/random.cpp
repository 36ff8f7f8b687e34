/*
 * Draws random numbers from one live 64-bit state, kept per app, which each draw advances. Named
 * streams are further states in a map: a `UsingStream` parks the live state, loads the named one
 * and swaps them back when it ends, so uses must end in the reverse of the order they began.
 * `Seed`, `SaveState` and `RestoreState` act on whichever state is live.
 */
#include "engine/platform/random.h"

#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "engine/base/per_app.h"
#include "engine/scene/application.h"

namespace Random {
namespace {

// A float holds every whole number below 2^24 exactly, so a draw of this many bits converts
// without rounding.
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

/// FNV-1a, so that a stream's first state is the same on every machine.
std::uint64_t NameHash(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char letter : name) {
        // Plain `char` is signed on some machines; without the cast, bytes above 127 would hash
        // differently there.
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    }
    return hash;
}

struct Streams {
    /// Empty while the game's own stream is drawn from.
    std::string current;
    std::map<std::string, std::uint64_t, std::less<>> states;
};

std::uint64_t* FindStream(Streams& streams, std::string_view name) {
    const auto found = streams.states.find(name);
    return found != streams.states.end() ? &found->second : nullptr;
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

void SeedStream(std::string_view name, std::uint64_t seed) {
    Streams& streams = PerApp<Streams>::Get();
    const std::uint64_t state = seed ^ NameHash(name);
    streams.states.insert_or_assign(std::string(name), state);
    // The map's entry is stale while its stream is in use, so a reseed has to reach the live state
    // too.
    if (streams.current == name) {
        Shared().state = state;
    }
}

UsingStream::UsingStream(std::string_view name) : m_Name(name) {
    Streams& streams = PerApp<Streams>::Get();
    m_OuterName = streams.current;
    m_IsSwitched = m_OuterName != m_Name && FindStream(streams, m_Name) != nullptr;
    if (!m_IsSwitched) {
        return;
    }
    if (std::uint64_t* outer = FindStream(streams, m_OuterName)) {
        *outer = Shared().state;
    } else {
        m_Outer = SaveState();
    }
    Shared().state = *FindStream(streams, m_Name);
    streams.current = m_Name;
}

UsingStream::~UsingStream() {
    if (!m_IsSwitched) {
        return;
    }
    Streams& streams = PerApp<Streams>::Get();
    *FindStream(streams, m_Name) = Shared().state;
    // Looked up again rather than remembered, so a reseed of the outer stream made meanwhile takes
    // effect.
    const std::uint64_t* outer = FindStream(streams, m_OuterName);
    Shared().state = outer != nullptr ? *outer : m_Outer.value;
    streams.current = m_OuterName;
}

int Range(int min, int max) {
    // Widened first, since the span of two ints may not fit an int. `Range(5, 2)` has span -3,
    // draws 0 to 2 and gives 5, 4 or 3.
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
    // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the circle.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

} // namespace Random
