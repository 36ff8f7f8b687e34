/*
 * Remembers, by scene and then by file, how many pixels per unit a file was drawn at, so that a
 * later lookup can answer before it is drawn again. A separate counter gathers the finest detail
 * among several draws until it is restarted.
 */
#include "engine/render/drawn_detail.h"

#include "engine/base/per_app.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace {

struct Noted {
    // Zero means that no drawn detail has been noted.
    float finest = 0.0f;
    std::optional<float> atRest;
};

struct DrawnByScene {
    using ByFile = std::map<std::string, Noted, std::less<>>;
    std::map<std::string, ByFile, std::less<>> pixelsPerUnitByScene;

    ByFile& For(std::string_view scene) {
        const auto found = pixelsPerUnitByScene.find(scene);
        // A scene asked for the first time gets an empty entry, even from a mere lookup.
        return found != pixelsPerUnitByScene.end() ? found->second : pixelsPerUnitByScene[std::string(scene)];
    }
};

} // namespace

std::optional<float> DrawnDetail::Find(std::string_view scene, std::string_view file) {
    const DrawnByScene::ByFile& drawn = PerApp<DrawnByScene>::Get().For(scene);
    const auto found = drawn.find(file);
    if (found == drawn.end()) {
        return std::nullopt;
    }
    const Noted& noted = found->second;
    // The value at rest can lower the finest one or stand in for a missing one, never raise it: 4
    // with 2 at rest gives 2, and 2 with 4 at rest stays 2.
    if (noted.atRest && (noted.finest <= 0.0f || *noted.atRest < noted.finest)) {
        return noted.atRest;
    }
    return noted.finest;
}

void DrawnDetail::NoteAtRest(std::string_view scene, std::string_view file, float pixelsPerUnit) {
    DrawnByScene::ByFile& drawn = PerApp<DrawnByScene>::Get().For(scene);
    const auto found = drawn.find(file);
    (found != drawn.end() ? found->second : drawn[std::string(file)]).atRest = pixelsPerUnit;
}

void DrawnDetail::NoteAtLeast(std::string_view scene, std::string_view file, float pixelsPerUnit) {
    DrawnByScene::ByFile& drawn = PerApp<DrawnByScene>::Get().For(scene);
    const auto found = drawn.find(file);
    float& finest = (found != drawn.end() ? found->second : drawn[std::string(file)]).finest;
    finest = std::max(finest, pixelsPerUnit);
}

void DrawnDetail::Note(std::string_view scene, std::string_view file, float pixelsPerUnit) {
    DrawnByScene::ByFile& drawn = PerApp<DrawnByScene>::Get().For(scene);
    // Replaces the finest value, even by a coarser one, where `NoteAtLeast` only raises it.
    const auto found = drawn.find(file);
    (found != drawn.end() ? found->second : drawn[std::string(file)]).finest = pixelsPerUnit;
}

void DetailCount::Note(int steps, float pixelsPerUnit) {
    m_LastSteps = steps;
    m_LastPixelsPerUnit = pixelsPerUnit;
    // Fewer steps are finer; on a tie the first note's pixels per unit stay.
    if (!m_FinestSteps || steps < *m_FinestSteps) {
        m_FinestSteps = steps;
        m_FinestPixelsPerUnit = pixelsPerUnit;
    }
}

std::optional<int> DetailCount::Restart() {
    // Only the step count is cleared, which makes the next note the finest whatever its steps.
    return std::exchange(m_FinestSteps, std::nullopt);
}
