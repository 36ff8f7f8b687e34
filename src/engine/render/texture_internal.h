#pragma once

#include "engine/base/per_app.h"
#include "engine/math/vectors.h"
#include "engine/render/image.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <unordered_set>

class Texture;

/// What the texture's source files share: its pictures' detail in half levels, and the textures alive.
namespace TextureInternal {

/// Counted from the picture as its file holds it: smaller levels would mix the sprites of an atlas.
constexpr int SMALLEST_MIP_LEVEL = 2;
/// Pictures are sent at a detail in steps of half a level. A screen 1080 pixels high shows a sheet made at two pixels a
/// unit at 1.4 of them: sent whole, it would take twice the memory of its picture shrunk by the square root of two.
constexpr int STEPS_A_LEVEL = 2;
constexpr int SMALLEST_STEP = SMALLEST_MIP_LEVEL * STEPS_A_LEVEL;
constexpr double HALF_LEVEL_SCALE = 0.70710678118654752;

/// A picture `steps` half levels coarser than one of `full` size: halved for each whole level, then shrunk by the
/// square root of two for a half.
inline Vector2Int SizeAtStep(Vector2Int full, int steps) {
    const int level = steps / STEPS_A_LEVEL;
    Vector2Int size{std::max(full.x >> level, 1), std::max(full.y >> level, 1)};
    if (steps % STEPS_A_LEVEL != 0) {
        size = {std::max(static_cast<int>(std::lround(size.x * HALF_LEVEL_SCALE)), 1),
                std::max(static_cast<int>(std::lround(size.y * HALF_LEVEL_SCALE)), 1)};
    }
    return size;
}

/// Every texture alive, for what they hold of memory and for letting go of what no screen shows.
struct LiveTextures {
    std::mutex guard;
    std::unordered_set<Texture*> textures;
};

/// What the frames have spent sending pictures, and of that, waiting for their decoding.
struct SendingTimes {
    std::chrono::nanoseconds sending{0};
    std::chrono::nanoseconds waited{0};
};

/// Adds the time from its making to its end to what it counts.
class TimeCounted {
public:
    explicit TimeCounted(std::chrono::nanoseconds& counted) : m_Counted(counted) {}
    TimeCounted(const TimeCounted&) = delete;
    TimeCounted& operator=(const TimeCounted&) = delete;
    ~TimeCounted() { m_Counted += std::chrono::steady_clock::now() - m_Start; }

private:
    std::chrono::nanoseconds& m_Counted;
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

/// Where the waits for a picture's decoding are counted.
inline std::chrono::nanoseconds& TimeWaited() {
    return PerApp<SendingTimes>::Get().waited;
}

/// How many half levels a picture `width` wide lies below its file's `fullWidth`.
inline int StepsBetween(int width, int fullWidth) {
    if (width <= 0 || width >= fullWidth) {
        return 0;
    }
    return static_cast<int>(std::lround(STEPS_A_LEVEL * std::log2(static_cast<double>(fullWidth) / width)));
}

/// The smaller levels, up to `wanted`, of a picture of that size: its sides halve, to a pixel at least, until both are
/// one.
inline int LevelsBelow(Image::Size size, int wanted) {
    int levels = 0;
    for (; levels < wanted && (size.width > 1 || size.height > 1); ++levels) {
        size = {std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
    }
    return levels;
}

inline size_t BytesOf(const Image& image) {
    return image.Pixels().size_bytes();
}

} // namespace TextureInternal
