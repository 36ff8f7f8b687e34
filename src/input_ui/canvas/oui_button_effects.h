#pragma once

#include "core/values/loose_table.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "input_ui/canvas/oui_button.h"

#include <map>

namespace OrvikStudios::OrvikUI {

class OrvikUIConfiguration;

/// Beside a kit control: reacts to its four events while enabled, and to the kit's configuration all its life.
class OUIButtonEffect : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void OnButtonDeselected(IOUIButton& button) {}
    virtual void OnButtonPressed(IOUIButton& button) {}
    virtual void OnButtonReleased(IOUIButton& button) {}
    virtual void OnButtonSelected(IOUIButton& button) {}
    virtual void OnConfigurationUpdated(OrvikUIConfiguration* configuration) {}

    void RegisterDelegates(IOUIButton* button);
    void UnregisterDelegates(IOUIButton* button);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] const std::string& ConfigID() const { return m_ConfigID; }
    [[nodiscard]] IOUIButton* Button() const { return m_Button.Get(); }

private:
    std::string m_ConfigID;
    Ref<IOUIButton> m_Button;
};

/// A key and a value of text, as content writes them.
struct SerializeableKeyValuePair {
    void Describe(Fields& fields);

    std::string m_Key;
    std::string m_Value;
};

/// Triggers a flow action when released; the configuration may name another.
class FlowButtonEffect : public OUIButtonEffect {
public:
    /// Nothing for an empty action; no table for no pairs.
    static void TriggerFlowAction(const std::string& action, const std::vector<SerializeableKeyValuePair>& parameters);
    [[nodiscard]] static TablePtr ToDictionary(const std::vector<SerializeableKeyValuePair>& parameters);

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& Action() const { return m_Action; }
    void SetAction(std::string action) { m_Action = std::move(action); }

    void OnButtonReleased(IOUIButton& button) override;
    void OnConfigurationUpdated(OrvikUIConfiguration* configuration) override;

private:
    std::string m_Action;
    std::vector<SerializeableKeyValuePair> m_Parameters;
};

/// Plays a short sound as the control goes down and as it is released.
class SoundButtonEffect : public OUIButtonEffect {
public:
    static void PlaySoundEffect(const AudioClipPtr& clip);

    void Describe(Fields& fields) override;

    [[nodiscard]] const AudioClipPtr& PressedSoundEffect() const { return m_PressedSoundEffect; }
    void SetPressedSoundEffect(AudioClipPtr clip) { m_PressedSoundEffect = std::move(clip); }
    [[nodiscard]] const AudioClipPtr& ReleasedSoundEffect() const { return m_ReleasedSoundEffect; }
    void SetReleasedSoundEffect(AudioClipPtr clip) { m_ReleasedSoundEffect = std::move(clip); }

    void OnButtonPressed(IOUIButton& button) override;
    void OnButtonReleased(IOUIButton& button) override;

private:
    AudioClipPtr m_PressedSoundEffect;
    AudioClipPtr m_ReleasedSoundEffect;
};

/// Logs the control's events as telemetry, named "Free.Name_Tapped" and so on.
class TelemetryButtonEffect : public OUIButtonEffect {
public:
    static constexpr std::string_view STATE_DELIMITER = "_";
    static constexpr std::string_view TOKEN_DELIMITER = ".";
    static constexpr std::string_view USER_TYPE = "Free";
    static constexpr std::string_view TOGGLED_PARAMETER = "Toggled";

    void Describe(Fields& fields) override;

    [[nodiscard]] std::map<std::string, std::string>& Parameters() { return m_Parameters; }
    void LogEvent(std::string_view eventTypeName);
    [[nodiscard]] std::string FormatEventName(std::string_view eventName, std::string_view eventType) const;

    void OnButtonDeselected(IOUIButton& button) override;
    void OnButtonPressed(IOUIButton& button) override;
    void OnButtonReleased(IOUIButton& button) override;
    void OnButtonSelected(IOUIButton& button) override;

private:
    std::string m_EventName;
    bool m_LogDeselectedEvent = false;
    bool m_LogPressedEvent = false;
    bool m_LogReleasedEvent = false;
    bool m_LogSelectedEvent = false;
    bool m_PrependUserType = true;
    std::map<std::string, std::string> m_Parameters;
};

} // namespace OrvikStudios::OrvikUI
