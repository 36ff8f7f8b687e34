#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/math/vectors.h"

/// The game's one stream of chance. It gives the same numbers for the same seed on every machine.
namespace Random {

struct State {
    std::uint64_t value = 0;

    bool operator==(const State&) const = default;
};

void Seed(std::uint64_t seed);
State SaveState();
void RestoreState(State state);

/// Gives the stream of that name its own seed: from then on, the draws made under a `UsingStream` of that name come
/// from it, apart from the game's stream, so that what is decided with them does not shift when an animation elsewhere
/// happens to draw once more or once less. A test pins what it relies on this way.
void SeedStream(std::string_view name, std::uint64_t seed);

/// While it lives, every draw comes from the stream of that name, once that stream has been seeded; until then, from
/// the game's own stream. Within the same stream it changes nothing.
class UsingStream {
public:
    explicit UsingStream(std::string_view name);
    ~UsingStream();
    UsingStream(const UsingStream&) = delete;
    UsingStream& operator=(const UsingStream&) = delete;

private:
    std::string m_Name;
    std::string m_OuterName;
    State m_Outer;
    bool m_IsSwitched = false;
};

/// From `min` up to but not including `max`; `min` when the two are equal. The bounds may come in either order.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
/// A valid position in a collection of `count` elements; 0 for an empty one.
std::size_t Index(std::size_t count);
Vector2 InUnitCircle();

/// Throws for an empty collection.
template <class Collection>
decltype(auto) Pick(Collection& items) {
    return items.at(Index(items.size()));
}

template <class Collection>
void Shuffle(Collection& items) {
    for (std::size_t count = std::size(items); count > 1; --count) {
        std::iter_swap(std::begin(items) + (count - 1), std::begin(items) + Index(count));
    }
}

} // namespace Random
