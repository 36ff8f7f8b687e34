/*
 * Declares the scene component that holds the state of the running or last activity, with calls to
 * start and end one. Outside code fills the table from activity id to module type and passes the
 * character id, the outcome and two textures through plain setters. The request id and the module
 * type have a getter but no public setter, so they change only through the class's own code.
 */
#pragma once

#include "core/state/mini_game_id.h"
#include "core/values/loose_table.h"
#include "engine/scene/component.h"

class CustomLoadingScreen;
class MinigameBehaviour;
class Texture;

/// Takes the child from the map into an activity and back. What is "current" stays so after the activity has ended.
class MinigameManager : public Component {
public:
    enum class eGameModuleType { BAKING, STEP_ACTIVITIES };
    enum class eEndFlowEvents { NONE, SUCCESS, FAIL };
    using ModuleTable = OrderedMap<WorldMap::eMiniGameId, eGameModuleType>;

    static constexpr const char* END_FLOW_EVENT_KEY = "EndFlowEvent";
    static constexpr const char* CHARACTER_ENTITY_ID_KEY = "CharacterEntityId";
    static constexpr const char* REQUEST_ID_KEY = "MinigameRequestID";
    static constexpr const char* LOADING_SCREEN_PATH = "Prefabs/Loader/LoadingScreen";

    static MinigameManager& Instance();
    static bool IsInstanceNull();

    // Null is an ordinary argument for the parameters, here and in EndMinigame, as it is the
    // default.
    void StartMinigame(WorldMap::eMiniGameId minigameId, const TablePtr& parameters = nullptr);
    void EndMinigame(const TablePtr& parameters = nullptr);
    /// From a pause screen: closes it and has the step below quit.
    void ForceMinigameEnd();
    [[nodiscard]] virtual bool IsLastStep() const;
    [[nodiscard]] bool IsCurrentMinigameBaking() const;

    // Replaces the whole table rather than merging: setting {A} after {A, B} leaves only A.
    void SetMiniGameDatas(ModuleTable table) { m_MinigameDatas = std::move(table); }
    [[nodiscard]] WorldMap::eMiniGameId CurrentMiniGameId() const { return m_CurrentMiniGameId; }
    // Changes the stored id alone; m_CurrentModuleType is not brought into line with it.
    void SetCurrentMiniGameId(WorldMap::eMiniGameId id) { m_CurrentMiniGameId = id; }
    // Refers to the member itself, so a caller that needs the value after a later change must copy
    // it.
    [[nodiscard]] const std::string& CurrentCharacterEntityId() const { return m_CurrentCharacterEntityId; }
    void SetCurrentCharacterEntityId(std::string id) { m_CurrentCharacterEntityId = std::move(id); }
    [[nodiscard]] const std::string& CurrentRequestID() const { return m_CurrentRequestID; }
    [[nodiscard]] bool LastMiniGameSucceded() const { return m_LastMiniGameSucceded; }
    void SetLastMiniGameSucceded(bool hasSucceeded) { m_LastMiniGameSucceded = hasSucceeded; }
    [[nodiscard]] eGameModuleType CurrentModuleType() const { return m_CurrentModuleType; }

    [[nodiscard]] const std::shared_ptr<Texture>& DecorationTexture() const { return m_DecorationTexture; }
    // The manager shares ownership until another texture is set; setting null gives up its share.
    void SetDecorationTexture(std::shared_ptr<Texture> texture) { m_DecorationTexture = std::move(texture); }
    [[nodiscard]] const std::shared_ptr<Texture>& SlushTexture() const { return m_SlushTexture; }
    void SetSlushTexture(std::shared_ptr<Texture> texture) { m_SlushTexture = std::move(texture); }

    /// Made on first use.
    CustomLoadingScreen& GetLoadingScreen();

protected:
    void OnCreate() override;

private:
    void SetupBehaviour(eGameModuleType moduleType);

    WorldMap::eMiniGameId m_CurrentMiniGameId = WorldMap::eMiniGameId::NONE;
    std::string m_CurrentCharacterEntityId;
    std::string m_CurrentRequestID;
    bool m_LastMiniGameSucceded = false;
    Ref<CustomLoadingScreen> m_LoadingScreen;
    // Starts as BAKING before any activity has run, so it means something only together with
    // m_CurrentMiniGameId, which starts as NONE.
    eGameModuleType m_CurrentModuleType = eGameModuleType::BAKING;
    ModuleTable m_MinigameDatas;
    // A shared_ptr can hold the type that is only forward-declared above; a unique_ptr would need
    // the full definition wherever the destructor is generated.
    std::shared_ptr<MinigameBehaviour> m_Behaviour;
    std::shared_ptr<Texture> m_DecorationTexture;
    std::shared_ptr<Texture> m_SlushTexture;
};
