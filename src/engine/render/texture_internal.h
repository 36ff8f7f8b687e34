#pragma once

#include "engine/math/vectors.h"
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <unordered_set>

class Texture;

/// What the texture's two source files share: its pictures' detail in half levels, and the textures alive.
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

/// Every texture alive, for what they hold of memory.
struct LiveTextures {
    std::mutex guard;
    std::unordered_set<const Texture*> textures;
};

inline size_t BytesOf(const Image& image) {
    return image.Pixels().size_bytes();
}

} // namespace TextureInternal
