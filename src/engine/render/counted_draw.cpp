/*
 * Measures a renderer's own fill as the growth of the running totals across its draw, minus the
 * entries that nested calls appended meanwhile.
 */
#include "engine/render/counted_draw.h"

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

#include <utility>

void DrawCounted(Painter& painter, Renderer& renderer) {
    DrawStatistics& statistics = Screen::Statistics();
    // Whatever was batched earlier would otherwise be counted as this renderer's.
    painter.Flush();
    const double filled = statistics.filledPixels;
    const double blended = statistics.blendedPixels;
    const size_t first = statistics.byObject.size();
    renderer.Draw(painter);
    painter.Flush();
    ObjectFill own{renderer.Owner().Path(), statistics.filledPixels - filled, statistics.blendedPixels - blended};
    // Entries are already net of their own nested ones: 100 filled with entries of 30 and 20
    // leaves 50.
    for (size_t nested = first; nested < statistics.byObject.size(); ++nested) {
        own.filledPixels -= statistics.byObject[nested].filledPixels;
        own.blendedPixels -= statistics.byObject[nested].blendedPixels;
    }
    statistics.byObject.push_back(std::move(own));
}
