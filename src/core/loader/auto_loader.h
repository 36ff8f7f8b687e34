#pragma once

#include "core/observer/subject.h"

namespace ResourceAssetLoader {

class Loader;

/// When it starts, has the `Loader` beside it place copies under its own object, and tells its observers at the end of
/// that frame with an `sNotification` that holds the last copy.
class AutoLoader : public Subject {
public:
    static constexpr const char* AUTO_LOAD_COMPLETE_KEY = "AUTO_LOAD_COMPLETE";

    /// For all auto-loaders; on at first.
    static bool CanAutoLoadAsync();
    static void SetCanAutoLoadAsync(bool canLoad);

    void Describe(Fields& fields) override;

    /// Loads within the call and raises `ItemLoaded`, without telling the observers. The start then loads nothing.
    virtual void TriggerAutoLoad();
    /// The copy made last.
    SceneObject* GeneratedObject() const { return m_GeneratedObject; }

    Event<SceneObject*> ItemLoaded;

    std::string ResourceToLoad;
    int NbToLoad = 1;
    bool ForceTemplateToParentScaleAndPosition = false;
    bool ForceLayerToParentLayer = true;
    bool ForcePosition = true;
    bool ForceRotation = true;
    bool ForceScale = true;
    bool LoadAsync = false;
    bool DeactivateGeneratedObjectOnLoad = false;

protected:
    void OnAddedByCode() override;
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override { m_IsAppPaused = isPaused; }
    void OnApplicationFocus(bool hasFocus) override { m_IsAppPaused = !hasFocus; }

private:
    Loader* BeginLoading();
    SceneObject* LoadByAxis(Loader& loader);
    void LoadOne(Loader& loader);
    void OnCopyLoaded(const std::string& key, SceneObject* copy);
    Routine NotifyWhenRunning();

    Ref<SceneObject> m_GeneratedObject;
    bool m_IsLoadingStarted = false;
    bool m_IsAppPaused = false;
};

} // namespace ResourceAssetLoader
