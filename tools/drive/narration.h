#pragma once

#include "engine/base/ref.h"

#include <string>
#include <string_view>
#include <vector>

class BakingVOController;
class VOController;

namespace Drive {

/// The lines that the game's two narrators, the map's and the recipes', have begun to say, in order, for a script that
/// checks when an idle child is prompted. A line found by `Take` is used up, with those before it, so that the next
/// check waits for a new one.
class Narration : public Referable {
public:
    /// Listens to the narrators of the game running now; a restarted game has narrators of its own.
    void Follow();
    bool Take(std::string_view part);
    [[nodiscard]] std::string Unheard() const;

private:
    void OnSaid(const std::string& line);

    Ref<VOController> m_MapNarrator;
    Ref<BakingVOController> m_RecipeNarrator;
    std::vector<std::string> m_Lines;
};

} // namespace Drive
