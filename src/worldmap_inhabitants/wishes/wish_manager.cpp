/*
 * Picks a character's next wish and keeps the flag that says whether a wish has ever been granted.
 * The manager and the flag share one per-app Slot. The first call to Instance() creates the
 * manager and loads the flag from the save, so FirstWishSucceed() goes through Instance() before
 * it reads the slot. SetFirstWishSucceed() writes the new value to both slot and save.
 */
#include "worldmap_inhabitants/wishes/wish_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/per_app.h"
#include "engine/platform/random.h"
#include "persistence/save/save_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/characters/character_entity.h"

#include <vector>

namespace WorldMap::Wish {

namespace {

struct Slot {
    std::unique_ptr<WishManager> instance;
    bool m_FirstWishSucceed = false;
};

} // namespace

WishManager& WishManager::Instance() {
    Slot& slot = PerApp<Slot>::Get();
    if (!slot.instance) {
        // The slot is filled before OnLoad() runs, and OnLoad() writes the flag straight into the
        // slot without going back through Instance().
        slot.instance = std::make_unique<WishManager>();
        OnLoad();
    }
    return *slot.instance;
}

bool WishManager::IsInstanceNull() {
    const Slot* slot = PerApp<Slot>::Find();
    return slot == nullptr || !slot->instance;
}

void WishManager::OnLoad() {
    PerApp<Slot>::Get().m_FirstWishSucceed = SaveManager::Instance().Load(FIRST_WISH_SUCCEED_KEY, false);
}

std::optional<std::string> WishManager::GetNewWish(std::optional<WorldMap::eMiniGameId> lastMiniGameId,
                                                   std::span<const WorldMap::eMiniGameId> availableActivities) const {
    std::vector<WorldMap::eMiniGameId> candidates;
    for (const WorldMap::eMiniGameId activity : availableActivities) {
        // Without a last activity the second test is true for every activity. With last = A, the
        // list [NONE, A, B, B, C] leaves B, B, C: duplicates stay and weigh in the draw.
        if (activity != WorldMap::eMiniGameId::NONE && activity != lastMiniGameId) {
            candidates.push_back(activity);
        }
    }
    if (candidates.empty()) {
        // The last activity is repeated without being looked up in availableActivities; nullopt is
        // left for the case with no last activity.
        return lastMiniGameId ? std::optional(EnumName(*lastMiniGameId)) : std::nullopt;
    }
    const Random::UsingStream chance(CHANCE_STREAM);
    return EnumName(Random::Pick(candidates));
}

bool WishManager::FirstWishSucceed() {
    Instance();
    return PerApp<Slot>::Get().m_FirstWishSucceed;
}

void WishManager::SetFirstWishSucceed(bool hasSucceeded) {
    // This must be read before the slot is overwritten below, or a first grant would look like a
    // repeated one.
    const bool isFirstGrant = hasSucceeded && !FirstWishSucceed();
    if (isFirstGrant && !EntityManager::IsInstanceNull()) {
        for (CharacterEntity* character : EntityManager::Instance()->GetEntitiesOfType<CharacterEntity>()) {
            if (!character->GetWishActivityName()) {
                character->GetNewWish(std::nullopt, true);
            }
        }
    }
    PerApp<Slot>::Get().m_FirstWishSucceed = hasSucceeded;
    SaveManager::Instance().Save(FIRST_WISH_SUCCEED_KEY, hasSucceeded);
}

} // namespace WorldMap::Wish
