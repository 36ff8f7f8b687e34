#pragma once

#include "input_ui/touch/touchable_object.h"

class ClipPlayer;
class PulseHint;

/// A hairdresser's tool brought next to the child by the chosen hairstyle. It works on the hair while it plays its
/// clips and sound, and tells its observers when it starts and ends.
class HairTool : public TouchableObject {
public:
    enum class eToolType { CURLER, STRAIGHTENER, HAIRDRYER, BRAIDER, SCISSORS };
    enum class eToolState { ANIMATION_STARTED, ANIMATION_ENDING };

    static constexpr std::string_view STARTING_ANIMATION = "Begin";
    static constexpr std::string_view LOOPING_ANIMATION = "Loop";
    static constexpr std::string_view ENDING_ANIMATION = "End";
    static constexpr const char* CURLER_SFX = "TDWLUMAGALA_SFX_Hair_Curler";
    static constexpr const char* STRAIGHTENER_SFX = "TDWLUMAGALA_SFX_Hair_Straightener";
    static constexpr const char* HAIRDRYER_SFX = "TDWLUMAGALA_SFX_Hair_Dryer";
    static constexpr const char* BRAIDER_SFX = "TDWLUMAGALA_SFX_Hair_Braider";
    static constexpr const char* SCISSORS_SFX = "TDWLUMAGALA_SFX_Hair_Scissors";

    /// The hair item id that the tool applies.
    [[nodiscard]] const std::string& ToolStyle() const { return m_ToolStyle; }
    void SetToolStyle(std::string style) { m_ToolStyle = std::move(style); }
    [[nodiscard]] eToolType ToolType() const { return m_ToolType; }
    /// Null for an item that no tool works.
    [[nodiscard]] static std::optional<eToolType> GetToolType(std::string_view itemId);
    /// Where the sounds of the tools lie.
    [[nodiscard]] static std::string SoundPath(eToolType toolType);

    virtual void StartPulsing();
    void StartToolAnimation();
    void PlayHairToolSFX();
    void StopToolAnimation();
    /// The sound is short and plays once, so there is nothing to stop.
    void StopHairToolSFX() {}

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<ClipPlayer> m_HairToolAnimation;
    eToolType m_ToolType = eToolType::CURLER;
    Ref<PulseHint> m_PulsingHint;
    std::string m_ToolStyle = "TDW";
};
