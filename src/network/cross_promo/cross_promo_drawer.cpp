/*
 * Sets the tray up in two stages and then passes calls on to it. Initialization makes the
 * controller and asks for the configuration; the first server answer gives the controller its UI
 * and tells the listeners. Until that second stage `m_CrossPromoUI` is empty, so Enable ends in
 * Disable, and the visibility calls and tray handlers have no effect. The launch and game loop
 * counts live in the save rather than in the drawer, and the launch count decides whether a
 * location is skipped.
 */
#include "network/cross_promo/cross_promo_drawer.h"

#include "core/logging/deorvik.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "network/cross_promo/cross_promo_ui.h"
#include "persistence/save/save_manager.h"

namespace Orvik::CrossPromo {
namespace {

// Held per app and not in the component, so listeners can subscribe without a drawer instance.
struct DrawerEvents {
    Event<CrossPromoConfiguration&> configurationUpdated;
};

constexpr std::string_view UI_NOT_FOUND = "[CrossPromoDrawer] CrossPromoUI not found";

} // namespace

void CrossPromoDrawer::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    fields.Add("m_CrossPromoController", m_CrossPromoController);
}

Event<CrossPromoConfiguration&>& CrossPromoDrawer::ConfigurationUpdated() {
    return PerApp<DrawerEvents>::Get().configurationUpdated;
}

void CrossPromoDrawer::Initialize() {
    SingletonComponent::Initialize();
    // Comes before the configuration's load, because the handler of the server's answer needs the
    // controller.
    LoadController();
    if (!m_Configuration) {
        m_Configuration = DynamicConfiguration::Create<CrossPromoConfiguration>();
        // Subscribed before Load, so an answer raised during that call is not missed.
        m_Configuration->ServerResponseReceived.Add(this, &CrossPromoDrawer::OnConfigurationUpdated);
        m_Configuration->Load(m_Configuration->Key());
    }
    // Counting here means ShouldSkipLocation sees the current launch included: on the first launch
    // it reads 1.
    IncrementAndSaveCounter(LAUNCH_COUNT_KEY);
}

void CrossPromoDrawer::LoadController() {
    SceneObject* controllerTemplate = Assets::LoadTemplate(CONTROLLER_TEMPLATE);
    if (controllerTemplate == nullptr) {
        Log::Error("{}: there is no template {}", Owner().Path(), CONTROLLER_TEMPLATE);
        return;
    }
    SceneObject& controllerObject = ::Instantiate(*controllerTemplate);
    m_CrossPromoController = controllerObject.GetComponent<CrossPromoController>();
    if (!m_CrossPromoController) {
        Log::Error("{}: the template {} has no CrossPromoController", Owner().Path(), CONTROLLER_TEMPLATE);
        // Nothing would ever show or free it.
        Destroy(&controllerObject);
        return;
    }
    // The object is not placed under the drawer until the configuration arrives, so it has to
    // outlast scene loads by itself.
    controllerObject.KeepAcrossLoads();
}

void CrossPromoDrawer::OnConfigurationUpdated(DynamicConfiguration&) {
    // One answer is enough: a later one must not run Init on the controller again.
    m_Configuration->ServerResponseReceived.Remove(this, &CrossPromoDrawer::OnConfigurationUpdated);
    // Done before the event, so listeners find the UI in place. The event still goes out when the
    // controller or its UI is missing.
    InitializeCrossPromoController();
    ConfigurationUpdated().Raise(*m_Configuration);
}

void CrossPromoDrawer::InitializeCrossPromoController() {
    // Missing since start-up, which said so, or gone with a disabled drawer.
    if (!m_CrossPromoController) {
        return;
    }
    SceneObject& controllerObject = m_CrossPromoController->Owner();
    controllerObject.SetParent(&Owner(), true);
    if (auto* ui = controllerObject.GetComponent<CrossPromoUI>()) {
        m_CrossPromoUI = ui;
        m_CrossPromoController->Init(ui);
        return;
    }
    Deorvik::LogError(UI_NOT_FOUND);
}

void CrossPromoDrawer::Enable(const std::string& location) {
    // The configuration is tested first because ShouldSkipLocation answers false without one.
    if (!m_Configuration || !m_Configuration->Enabled() || ShouldSkipLocation(location) || !m_CrossPromoUI ||
        !m_CrossPromoController) {
        // A refused location also turns the controller off, so the tray of an earlier location
        // does not stay on.
        Disable();
        return;
    }
    m_CrossPromoController->Enable(location, *m_Configuration);
}

void CrossPromoDrawer::Disable() {
    // A suppressed exit gate lasts until the next Disable at the latest, including the one a
    // refused Enable makes.
    m_SuppressExitGateOnSuccess = false;
    if (m_CrossPromoController) {
        m_CrossPromoController->Disable();
    }
}

void CrossPromoDrawer::SetVisible(bool visible, bool instant) {
    if (m_CrossPromoUI) {
        m_CrossPromoUI->SetVisible(visible, instant);
    }
}

// A location that the configuration does not list is not skipped. With a limit of 3, launches 1
// and 2 are skipped and launch 3 is not.
bool CrossPromoDrawer::ShouldSkipLocation(std::string_view locationName) const {
    if (!m_Configuration) {
        return false;
    }
    const auto found = m_Configuration->Locations().find(locationName);
    if (found == m_Configuration->Locations().end()) {
        return false;
    }
    return SaveManager::Instance().Load(LAUNCH_COUNT_KEY, 1) < found->second->SkipUntilSessionCount();
}

// Despite its name this answers nothing: it copies the configuration's choice into the flag that
// SuppressExitGate() reports, or false without a configuration.
void CrossPromoDrawer::ShouldSuppressExitGate() {
    m_SuppressExitGateOnSuccess = m_Configuration && m_Configuration->SuppressExitGate();
}

std::string CrossPromoDrawer::CurrentLocationName() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentLocationName() : std::string();
}

std::shared_ptr<CrossPromoLocation> CrossPromoDrawer::CurrentLocation() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentLocation() : nullptr;
}

bool CrossPromoDrawer::IsActive() const {
    return m_CrossPromoController && m_CrossPromoController->IsActive();
}

// Without a controller the state reads as hidden, so callers need no test of their own.
CrossPromoController::eState CrossPromoDrawer::CurrentState() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentState()
                                  : CrossPromoController::eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON;
}

bool CrossPromoDrawer::IsVisible() const {
    return m_CrossPromoUI && m_CrossPromoUI->IsVisible();
}

void CrossPromoDrawer::GameLoopCompleted() {
    IncrementAndSaveCounter(GAME_LOOPS_COUNT_KEY);
}

// A counter missing from the save starts at 0, so the first call stores 1. Testing before adding
// keeps the sum within an int: 2147483645 becomes 2147483646, and the call after that stores 0.
void CrossPromoDrawer::IncrementAndSaveCounter(std::string_view saveKey) {
    SaveManager& save = SaveManager::Instance();
    const int count = save.Load(saveKey, 0);
    save.Save(saveKey, count >= LAST_COUNT ? 0 : count + 1, true);
}

// Removing first keeps the handler registered once, however often it is added. Without a
// controller the handler is not remembered, so the caller has to add it again later.
void CrossPromoDrawer::AddCloseActionHandler(const Callback<const std::vector<std::string>&>& handler) {
    if (m_CrossPromoController) {
        m_CrossPromoController->OnCrossPromoControllerCloseAction.Remove(handler);
        m_CrossPromoController->OnCrossPromoControllerCloseAction.Add(handler);
    }
}

void CrossPromoDrawer::RemoveCloseActionHandler(const Callback<const std::vector<std::string>&>& handler) {
    if (m_CrossPromoController) {
        m_CrossPromoController->OnCrossPromoControllerCloseAction.Remove(handler);
    }
}

// Needs the UI, which is set only after the first server answer; a handler given earlier is not
// kept.
void CrossPromoDrawer::AddTrayOpenedHandler(const Callback<>& handler) {
    if (m_CrossPromoUI) {
        m_CrossPromoUI->TrayOpened.Remove(handler);
        m_CrossPromoUI->TrayOpened.Add(handler);
    }
}

void CrossPromoDrawer::RemoveTrayOpenedHandler(const Callback<>& handler) {
    if (m_CrossPromoUI) {
        m_CrossPromoUI->TrayOpened.Remove(handler);
    }
}

void CrossPromoDrawer::AddTrayClosedHandler(const Callback<>& handler) {
    if (m_CrossPromoUI) {
        m_CrossPromoUI->TrayClosed.Remove(handler);
        m_CrossPromoUI->TrayClosed.Add(handler);
    }
}

void CrossPromoDrawer::RemoveTrayClosedHandler(const Callback<>& handler) {
    if (m_CrossPromoUI) {
        m_CrossPromoUI->TrayClosed.Remove(handler);
    }
}

std::shared_ptr<CrossPromoSettings> CrossPromoInitializer::Settings() {
    return FrameworkSettings::GetOrDefault<CrossPromoSettings>();
}

// Success is reported as soon as the drawer has been asked for, without waiting for the server's
// answer.
void CrossPromoInitializer::InitializeModule() {
    CrossPromoDrawer::PrewarmInstance();
    OnSuccess();
}

bool CrossPromoInitializer::IsModuleInitialized() const {
    return !CrossPromoDrawer::IsInstanceNull();
}

} // namespace Orvik::CrossPromo
