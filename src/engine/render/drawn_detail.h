#pragma once

#include <optional>
#include <string_view>

/// What detail the sheets have been drawn at, and nothing of when that makes one be read again.
///
/// For each scene, the finest that it drew each picture file of a known density at: read again for that scene, the
/// file expects that detail. A sheet drawn by a close camera in one scene so does not make every other sheet read at
/// that detail, nor that sheet read so for another scene, as the map reads the balloons' sheet for the bunches
/// standing on it at the detail of their own far camera rather than that of the balloon stand. What the scene draws it
/// at once its view is at rest bounds that: a close view just before the scene closed, as the map's on the booth that a
/// child was led to, is not what the scene opens with again.
namespace DrawnDetail {

/// What `scene` expects of `file`, in the target's pixels for one of its units: the finest that it drew it at, no
/// finer than at rest.
[[nodiscard]] std::optional<float> Find(std::string_view scene, std::string_view file);
/// Raises what `scene` notes for `file` to `pixelsPerUnit`, where that is finer.
void NoteAtLeast(std::string_view scene, std::string_view file, float pixelsPerUnit);
/// What `scene` notes for `file` from now on, coarser or finer.
void Note(std::string_view scene, std::string_view file, float pixelsPerUnit);
/// What `scene` draws `file` at with its view at rest, as a sheet settled once a close view has gone.
void NoteAtRest(std::string_view scene, std::string_view file, float pixelsPerUnit);

} // namespace DrawnDetail

/// What one texture has been drawn at since its count last began: in half levels below its file's, the fewest that a
/// draw could have left out, and the last draw's.
class DetailCount {
public:
    void Note(int steps, float pixelsPerUnit);
    /// Begins the count afresh, and gives the finest counted until now.
    std::optional<int> Restart();

    [[nodiscard]] const std::optional<int>& FinestSteps() const { return m_FinestSteps; }
    /// The target's pixels for a unit at the finest draw counted.
    [[nodiscard]] float FinestPixelsPerUnit() const { return m_FinestPixelsPerUnit; }
    [[nodiscard]] int LastSteps() const { return m_LastSteps; }
    [[nodiscard]] float LastPixelsPerUnit() const { return m_LastPixelsPerUnit; }

private:
    std::optional<int> m_FinestSteps;
    float m_FinestPixelsPerUnit = 0.0f;
    int m_LastSteps = 0;
    float m_LastPixelsPerUnit = 0.0f;
};
