/*
 * Collects what the two narrators say through one shared handler, so their lines stand in a single
 * list in the order spoken. The player calls Follow after each frame, which picks up a narrator
 * once it exists.
 */
#include "drive/narration.h"

#include "audio/narrators/baking_vo_controller.h"
#include "audio/narrators/vo_controller.h"
#include "engine/base/strings.h"

#include <algorithm>

namespace Drive {

void Narration::Follow() {
    // A narrator already held is not subscribed to again, which would list its lines twice.
    if (!m_MapNarrator && !VOController::IsInstanceNull()) {
        m_MapNarrator = &VOController::Instance();
        m_MapNarrator->m_OnPlayVO.Add(this, &Narration::OnSaid);
    }
    if (!m_RecipeNarrator && !BakingVOController::IsInstanceNull()) {
        m_RecipeNarrator = &BakingVOController::Instance();
        m_RecipeNarrator->m_OnPlayVO.Add(this, &Narration::OnSaid);
    }
}

bool Narration::Take(std::string_view part) {
    const auto found =
        std::ranges::find_if(m_Lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    if (found == m_Lines.end()) {
        return false;
    }
    // Of lines A, B and C, taking B leaves only C; a miss leaves the list whole.
    m_Lines.erase(m_Lines.begin(), found + 1);
    return true;
}

std::string Narration::Unheard() const {
    return m_Lines.empty() ? "nothing new was said" : "said since: " + Strings::Join(m_Lines, ", ");
}

void Narration::OnSaid(const std::string& line) {
    m_Lines.push_back(line);
}

} // namespace Drive
