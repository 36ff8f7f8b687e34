#pragma once

#include "core/startup/module_initializer.h"

class AudioManagerSettings : public ModuleSettings {
public:
    [[nodiscard]] bool IsVoiceoverLocalized() const { return m_IsVoiceoverLocalized; }

    void Describe(Fields& fields) override;

private:
    bool m_IsVoiceoverLocalized = true;
};

/// Creates the mixer and ties it to the global pause.
class AudioManagerInitializer : public ModuleInitializerOf<AudioManagerSettings> {
protected:
    void InitializeModule() override;
    [[nodiscard]] bool IsModuleInitialized() const override;
};
