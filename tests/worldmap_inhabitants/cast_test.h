#pragma once

#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "goals/requests/request_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "persistence/records/data_manager.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"
#include "worldmap/entities/movement/custom_move_to_point.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/gameflow/game_flow_manager.h"
#include "worldmap/path/path_builder.h"
#include "worldmap/screen/world_map_manager.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"

/// The cast on a lawn of 3000 by 2000, with the cake stand to the right and the hair salon to the left, in free play
/// unless the test keeps the first-time tutorial.
class CastTest : public EngineTest {
protected:
    void OpenMap(bool isTutorialActive = false) {
        TouchManager::PrewarmInstance();
        SaveManager::Instance().SetIsFTUX(isTutorialActive);
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        DataManager::Instance().Initialize();
        RequestManager::Instance().Initialize();
        // An empty recipe: the activity opens and has nothing to play.
        Provide("XML/Recipes/Cake.xml", "<recipe><steps/></recipe>");
        Spawn<WorldMapManager>(R"(<object template="Prefabs/WorldMap/Managers"/>)")
            .SetWorldMapSize({-1500, -1000, 3000, 2000});
        Spawn(R"(<object template="Prefabs/WorldMap/Booth" let.Id="Cake" let.MiniGame="CAKE" position="700,200"/>)");
        Spawn(R"(<object template="Prefabs/WorldMap/Booth" let.Id="HairSalon" let.MiniGame="HAIR_SALON"
                         position="-700,200"/>)");
        Spawn(R"(<object template="Prefabs/Characters/CharacterManager"/>)");
        // The cast is made long before the map opens, and parks itself off the map as it starts.
        RunFrames(1);
        std::vector<Ref<SceneObject>> spawns;
        float x = -250.0f;
        for (const char* id : {"TDW", "Quen", "Ambro", "Citro", "Kirsa", "Pim"}) {
            spawns.emplace_back(&Spawn(fmt::format(R"(<object name="{}" position="{},-400"/>)", id, x)));
            x += 100.0f;
        }
        CharacterManager::Instance().Initialize(spawns);
        WorldMapManager::Instance()->Initialize();
        CharacterManager::Instance().PositionCharacters();
        GameFlowManager::Instance()->Context().SetCurrentState(WorldMap::GameFlow::eStateId::RUNNING_STATE);
        RunFrames(3);
    }

    static CharacterEntity& Child(std::string_view id) {
        return *Ref(CharacterManager::Instance().GetCharacterByID(id));
    }
    static StateKey StateOf(const CharacterEntity& child) {
        const State* state = child.GetDynamicEntityContext().CurrentState();
        return state != nullptr ? state->StateId() : StateKey();
    }

    /// Skips to the point, and comes to rest there.
    bool WalkTo(CharacterEntity& child, Vector3 point) {
        auto& mover = dynamic_cast<CustomMoveToPoint&>(*child.GetFirstEntityComponent<MoveToPoint>());
        mover.FollowPath(PathBuilder::BuildPath({child.GetTransform().Position(), point}), true, {});
        return RunUntil(
            [&] { return !mover.IsFollowingPath() && StateOf(child) != eDynamicEntityStateId::WALK_STATE; });
    }
};
