/*
 * Loads NbToLoad copies of one resource through the Loader on the same object, either at the start
 * or earlier through TriggerAutoLoad. Both paths go through BeginLoading, whose flag makes OnStart
 * skip the work once a trigger has found a Loader. Copies made at the start pass through
 * OnCopyLoaded and are announced after a wait; triggered ones raise ItemLoaded before the call
 * returns.
 */
#include "core/loader/auto_loader.h"

#include "core/loader/loader.h"
#include "engine/base/per_app.h"
#include "engine/scene/fields.h"

namespace ResourceAssetLoader {
namespace {

struct AsyncSwitch {
    bool isOn = true;
};

} // namespace

bool AutoLoader::CanAutoLoadAsync() {
    return PerApp<AsyncSwitch>::Get().isOn;
}

void AutoLoader::SetCanAutoLoadAsync(bool canLoad) {
    PerApp<AsyncSwitch>::Get().isOn = canLoad;
}

void AutoLoader::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("ResourceToLoad", ResourceToLoad);
    fields.Add("NbToLoad", NbToLoad);
    fields.Add("ForceTemplateToParentScaleAndPosition", ForceTemplateToParentScaleAndPosition);
    fields.Add("ForceLayerToParentLayer", ForceLayerToParentLayer);
    fields.Add("ForcePosition", ForcePosition);
    fields.Add("ForceRotation", ForceRotation);
    fields.Add("ForceScale", ForceScale);
    fields.Add("LoadAsync", LoadAsync);
    fields.Add("DeactivateGeneratedObjectOnLoad", DeactivateGeneratedObjectOnLoad);
}

void AutoLoader::TriggerAutoLoad() {
    Loader* loader = BeginLoading();
    if (!loader) {
        return;
    }
    for (int i = 0; i < NbToLoad; ++i) {
        m_GeneratedObject = LoadByAxis(*loader);
    }
    ItemLoaded.Raise(m_GeneratedObject);
}

void AutoLoader::OnAddedByCode() {
    Owner().GetOrAddComponent<Loader>();
}

void AutoLoader::OnStart() {
    Loader* loader = m_IsLoadingStarted ? nullptr : BeginLoading();
    for (int i = 0; loader && i < NbToLoad; ++i) {
        LoadOne(*loader);
    }
}

Loader* AutoLoader::BeginLoading() {
    auto* loader = GetComponent<Loader>();
    if (loader) {
        loader->DeactivateGeneratedObjectOnLoad = DeactivateGeneratedObjectOnLoad;
        // Set only when a Loader was found, so a trigger without one leaves the start free to try
        // again.
        m_IsLoadingStarted = true;
    }
    return loader;
}

SceneObject* AutoLoader::LoadByAxis(Loader& loader) {
    return loader.LoadAndAssignAssetAsChildren(ResourceToLoad, &Owner(),
                                               {.forceToParentPosition = ForcePosition,
                                                .forceToParentRotation = ForceRotation,
                                                .forceToParentScale = ForceScale,
                                                .setLayerRecursive = ForceLayerToParentLayer});
}

void AutoLoader::LoadOne(Loader& loader) {
    const auto placement = Loader::Placement::Forced(ForceTemplateToParentScaleAndPosition, ForceLayerToParentLayer);
    // The per-axis flags count only in the second case, a synchronous load with the force flag on.
    // If LoadAsync is set but switched off for all auto-loaders, the last case loads within the
    // call and uses the placement above.
    if (LoadAsync && CanAutoLoadAsync()) {
        StartRoutine(loader.LoadAndAssignAssetAsChildrenAsync(ResourceToLoad, Owner(),
                                                              {this, &AutoLoader::OnCopyLoaded}, placement));
    } else if (ForceTemplateToParentScaleAndPosition && !LoadAsync) {
        OnCopyLoaded(ResourceToLoad, LoadByAxis(loader));
    } else {
        OnCopyLoaded(ResourceToLoad, loader.LoadAndAssignAssetAsChildren(ResourceToLoad, &Owner(), placement));
    }
}

void AutoLoader::OnCopyLoaded(const std::string&, SceneObject* copy) {
    m_GeneratedObject = copy;
    // Each copy starts its own wait, and m_GeneratedObject is read after it: with NbToLoad at 3
    // and synchronous loads, three notifications come, each holding the third copy.
    StartRoutine(NotifyWhenRunning());
}

Routine AutoLoader::NotifyWhenRunning() {
    // Waits for at least one end of frame, and for more while the app is paused or out of focus.
    do {
        co_await EndOfFrame();
    } while (m_IsAppPaused);
    NotifyObservers(sNotification{AUTO_LOAD_COMPLETE_KEY, MakeList({GeneratedObject()})});
    ItemLoaded.Raise(m_GeneratedObject);
}

} // namespace ResourceAssetLoader
