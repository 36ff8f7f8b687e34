#pragma once

namespace Orvik::Advertisements::Services {
class AdStatusListener;
}

#include "core/state/mini_game_id.h"
#include "core/timing/timer.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/rect.h"
#include "flow/views/view.h"

class Camera;
class ParticleEmitter;
class UIButton;
class UIPanel;
class WorldMapAudioPlayer;

/// The festival map as a screen: it starts the map's managers, and owns its buttons, filters, pollen and ambience.
class WorldMapView : public View {
public:
    /// Its sheets take several times what an activity's do.
    [[nodiscard]] bool IsLetGoBeforeTheNextView() const override { return true; }
    static constexpr const char* AMBIENT_SFX_LOOP_TAG = "Ambiance";
    static constexpr const char* WORLD_MAP_KEY = "WORLD_MAP_VIEW";
    static constexpr const char* MAIN_MENU_VIEW_KEY = "MAIN_MENU";
    static constexpr const char* SETTINGS_VIEW_KEY = "SETTINGS";
    static constexpr float PAYOFF_DELAY = 5.0f;

    /// Set by a booth while it launches its activity, so that no second one does.
    static bool TriggeredMiniGame();
    static void SetTriggeredMiniGame(bool isTriggered);
    /// True while the map is the flow's current view.
    static bool IsCurrentView();
    /// The map's screen while it is the flow's current view, or null.
    static WorldMapView* Find();

    void Describe(Fields& fields) override;
    void OnViewLoaded(const TablePtr& parameters) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] SceneObject* InfoMenuBackground() const { return m_InfoMenuBackground; }
    [[nodiscard]] SceneObject* FilterObject() const { return m_FilterObject; }
    void ActivateFilters(bool isActive);
    virtual void ShowUIPanels();
    virtual void HideUIPanels();
    virtual void ShowHubButton();
    /// The map stays loaded under the menu, paused.
    virtual void ShowMainMenu();
    /// Under the menu's veil at launch, which lets little of it through, the map's pictures are read coarser than it
    /// shows them: from now on they are read whole.
    void ShowInFullDetail();
    /// Silences the map and hands the screen back to the main camera.
    virtual void CloseWorldMapView();
    void ReloadDirtyEntity();
    /// The first read of the cloud on a new device brings the player's map while this one shows.
    void TakeCloudProgress();
    /// Rides drop their waiting and seated characters.
    virtual void StopAllCharacterActivities();
    /// How many rides a full heart meter has opened.
    virtual int FindNbRewardProgressionUnlocked();
    /// The characters outlive the map's scene, and are hidden with it.
    virtual void DesactivatePersistantObject();
    /// All the way in, or from there all the way out.
    virtual void Zoom();
    /// The map's clips, and the cast's, move only what a camera sees.
    void EnableAnimationCulling();
    /// The zoom button gives way to the sign-language window while it shows a clip.
    void MoveMagnifyingGlassToLeft();
    void MoveMagnifyingGlassToRight();
    /// Where the home and zoom buttons stand, in pixels of the screen, so that what the map shows keeps clear of them.
    [[nodiscard]] std::vector<Rect> ControlScreenAreas() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

    void StartOpeningSequence() override;
    void OnViewOpened() override;
    void StartClosingSequence() override;
    void OnViewClosed() override;
    void OnFocusGain() override;
    void OnFocusLost() override;

    void OnDestroy() override;
    /// The game may be ended in the background without another word, so the map keeps what the child did there as
    /// the game leaves the screen or quits, and not only as the map closes.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    virtual void ActivateMainCamera(bool active);
    /// Loads the cast, starts the map's managers and places the characters.
    virtual void InitializeWorld();
    virtual void OnPayoffComplete();
    virtual void OnGameLoopCompleted();

private:
    void SetAnimationsCullingType();
    void OnFTUXBecameInteractive();
    void OnFTUXStoppedInteractive();
    void RouteOpening();
    void HandOverToPayoff();
    void GiveTutorialTurnBack();
    void RefreshRewards();
    void PointCreationCountersAtFreeSlots();
    void OnReturnedToWorldMap();
    void OnLoadingScreenCaptured();
    void PlayAmbiantSFXs();
    void StopAmbiantSFXs();
    // Advertising at the map's placements.
    void RequestAdvertisement(const char* location);
    void OnAdStatusReceived(Orvik::Advertisements::Services::AdStatusListener& listener);
    void OnPausedWorldMap();
    void OnSignLanguageVideoDoneForGameLoop();
    /// Writes the records of the map's entities and the open wishes.
    void SaveWorld();

    std::vector<Ref<SceneObject>> CharacterSpawnPoints;
    Ref<Camera> m_InterfaceCamera;
    Ref<UIButton> m_HomeButton;
    Ref<UIButton> m_MagnifyingGlassButton;
    Ref<Transform> m_MagnifyingGlassButtonAnchorWithASLInactive;
    Ref<Transform> m_MagnifyingGlassButtonAnchorWithASLActive;
    std::vector<Ref<UIPanel>> m_UIPanels;
    std::vector<Ref<WorldMapAudioPlayer>> m_AmbientSounds;
    AudioClipPtr m_AmbiancePartySFX;
    Ref<SceneObject> m_InfoMenuBackground;
    Ref<SceneObject> m_FilterObject;
    Ref<ParticleEmitter> m_PollenSystem1;
    Ref<ParticleEmitter> m_PollenSystem2;
    Timer m_PayOffendedDeledTimer{0.0f};
    int m_UnlockedProgressionRewardCount = 0;
    bool m_AmbiantSoundsStarted = false;
    bool m_OverrideFTUX = false;
    bool m_LaunchLocationServed = false;
    /// From the child's coming to the map to its close, while its entities hold what the child did there; the map that
    /// waits under the menu at launch holds only what was loaded.
    bool m_IsWorldLive = false;
};
