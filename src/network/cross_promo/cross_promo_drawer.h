#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_component.h"
#include "core/startup/module_initializer.h"
#include "engine/assets/assets.h"
#include "engine/base/type_name.h"
#include "network/cross_promo/cross_promo_controller.h"
#include "network/cross_promo/cross_promo_settings.h"

class DynamicConfiguration;

namespace Orvik::CrossPromo {

class CrossPromoUI;

/// The drawer's entry point: it owns the drawer's configuration, makes the tray from its template, counts launches
/// and completed game loops, and shows the tray at the places that ask for it.
class CrossPromoDrawer : public SingletonComponent<CrossPromoDrawer> {
public:
    static constexpr std::string_view LAUNCH_COUNT_KEY = "CrossPromoLaunchCount";
    static constexpr std::string_view GAME_LOOPS_COUNT_KEY = "CrossPromoGameLoopsCount";
    static constexpr std::string_view CONTROLLER_TEMPLATE = "Prefabs/CrossPromoController";
    /// A counter starts again from 0 after this value.
    static constexpr int LAST_COUNT = 2147483646;

    void Describe(Fields& fields) override;

    void Enable(const std::string& location);
    void Disable();
    void SetVisible(bool visible, bool instant);
    [[nodiscard]] bool ShouldSkipLocation(std::string_view locationName) const;
    void ShouldSuppressExitGate();

    [[nodiscard]] bool SuppressExitGate() const { return m_SuppressExitGateOnSuccess; }
    void SetSuppressExitGate(bool suppress) { m_SuppressExitGateOnSuccess = suppress; }

    [[nodiscard]] const std::shared_ptr<CrossPromoConfiguration>& Configuration() const { return m_Configuration; }
    [[nodiscard]] std::string CurrentLocationName() const;
    [[nodiscard]] std::shared_ptr<CrossPromoLocation> CurrentLocation() const;
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] CrossPromoController::eState CurrentState() const;
    [[nodiscard]] bool IsVisible() const;
    [[nodiscard]] CrossPromoController* Controller() const { return m_CrossPromoController.Get(); }
    [[nodiscard]] CrossPromoUI* UI() const { return m_CrossPromoUI.Get(); }

    static void GameLoopCompleted();
    static void IncrementAndSaveCounter(std::string_view saveKey);
    /// A configuration from the resource at the path, or a new one when the path names none; loaded by its key.
    template <std::derived_from<DynamicConfiguration> T>
    static std::shared_ptr<T> Load(const std::string& overrideResourcePath);

    /// Raised once, when the configuration's first server answer has been applied.
    [[nodiscard]] static Event<CrossPromoConfiguration&>& ConfigurationUpdated();

    void AddCloseActionHandler(const Callback<const std::vector<std::string>&>& handler);
    void RemoveCloseActionHandler(const Callback<const std::vector<std::string>&>& handler);
    void AddTrayOpenedHandler(const Callback<>& handler);
    void RemoveTrayOpenedHandler(const Callback<>& handler);
    void AddTrayClosedHandler(const Callback<>& handler);
    void RemoveTrayClosedHandler(const Callback<>& handler);

protected:
    void Initialize() override;

private:
    void OnConfigurationUpdated(DynamicConfiguration& config);
    void LoadController();
    void InitializeCrossPromoController();

    std::shared_ptr<CrossPromoConfiguration> m_Configuration;
    Ref<CrossPromoController> m_CrossPromoController;
    Ref<CrossPromoUI> m_CrossPromoUI;
    bool m_SuppressExitGateOnSuccess = false;
};

/// Creates the drawer at start-up; it then waits for its configuration on its own.
class CrossPromoInitializer : public ModuleInitializerOf<CrossPromoSettings> {
public:
    /// The drawer's settings: those of the framework, or the defaults.
    [[nodiscard]] static std::shared_ptr<CrossPromoSettings> Settings();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

template <std::derived_from<DynamicConfiguration> T>
std::shared_ptr<T> CrossPromoDrawer::Load(const std::string& overrideResourcePath) {
    std::shared_ptr<T> configuration = overrideResourcePath.empty() ? nullptr : Assets::Load<T>(overrideResourcePath);
    if (configuration) {
        const size_t slash = overrideResourcePath.find_last_of('/');
        std::string name = overrideResourcePath.substr(slash == std::string::npos ? 0 : slash + 1);
        configuration->SetName(name.substr(0, name.find('.')));
    } else {
        configuration = DynamicConfiguration::Create<T>();
        configuration->SetName(std::string(ShortTypeName<T>()));
    }
    configuration->Load(configuration->Key());
    return configuration;
}

} // namespace Orvik::CrossPromo
