/*
 * Declares the start-up step for the cameras and its settings; the module counts as initialized
 * for as long as a CameraManager exists.
 */
#pragma once

#include "core/startup/module_initializer.h"

class SceneObject;

class CameraManagerSettings : public ModuleSettings {
public:
    [[nodiscard]] bool IsOverlayEnabled() const { return m_IsOverlayEnabled; }
    /// Objects that are made at start-up and stay for the whole run.
    [[nodiscard]] const std::vector<Ref<SceneObject>>& OverlayTemplates() const { return m_OverlayTemplates; }

    void Describe(Fields& fields) override;

private:
    bool m_IsOverlayEnabled = true;
    // Read only while m_IsOverlayEnabled is on, so templates may stay listed when the overlay is
    // off.
    std::vector<Ref<SceneObject>> m_OverlayTemplates;
};

class CameraManagerInitializer : public ModuleInitializerOf<CameraManagerSettings> {
protected:
    void InitializeModule() override;
    [[nodiscard]] bool IsModuleInitialized() const override;
};
