/*
 * Drives the clips, the hint and the sound of one hair tool. On creation the tool is frozen in its
 * starting clip; StartToolAnimation ends the hint, lets that clip run on into the loop and plays
 * the sound picked by m_ToolType, and StopToolAnimation plays the ending clip. Both notify the
 * observers last, after the clips have been switched. The clip player and the hint are optional,
 * and the notifications go out without them.
 */
#include "activities_party/hair/hair_tool.h"

#include "activities_party/wardrobe/hair_assets.h"
#include "audio/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/clip_state.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/pulse_hint.h"

namespace {

constexpr const char* SFX_FOLDER = "Audio/SFX/";

} // namespace

void HairTool::Describe(Fields& fields) {
    TouchableObject::Describe(fields);
    fields.Add("m_HairToolAnimation", m_HairToolAnimation);
    fields.Add("m_ToolType", m_ToolType);
    fields.Add("m_PulsingHint", m_PulsingHint);
}

std::optional<HairTool::eToolType> HairTool::GetToolType(std::string_view itemId) {
    return HairAssets::ItemIdToToolType(itemId);
}

std::string HairTool::SoundPath(eToolType toolType) {
    switch (toolType) {
    case eToolType::CURLER:
        return std::string(SFX_FOLDER) + CURLER_SFX;
    case eToolType::STRAIGHTENER:
        return std::string(SFX_FOLDER) + STRAIGHTENER_SFX;
    case eToolType::HAIRDRYER:
        return std::string(SFX_FOLDER) + HAIRDRYER_SFX;
    case eToolType::BRAIDER:
        return std::string(SFX_FOLDER) + BRAIDER_SFX;
    case eToolType::SCISSORS:
        return std::string(SFX_FOLDER) + SCISSORS_SFX;
    }
    // With no default case, a compiler that checks enum switches can point out a tool type added
    // without a sound. A value outside the enum gives an empty path.
    return {};
}

void HairTool::OnCreate() {
    TouchableObject::OnCreate();
    // The tool rests on the first frame of its start until it works.
    if (m_HairToolAnimation) {
        if (ClipState* begin = m_HairToolAnimation->Find(STARTING_ANIMATION)) {
            begin->SetSpeed(0.0f);
            m_HairToolAnimation->Play(STARTING_ANIMATION);
        }
    }
}

void HairTool::OnDestroy() {
    TouchableObject::OnDestroy();
    if (m_PulsingHint) {
        m_PulsingHint->StopPulsing(true);
    }
}

void HairTool::StartPulsing() {
    if (m_PulsingHint) {
        m_PulsingHint->StartPulsing(true);
    }
}

void HairTool::StartToolAnimation() {
    if (m_PulsingHint) {
        m_PulsingHint->StopPulsing(true);
    }
    if (m_HairToolAnimation) {
        if (ClipState* begin = m_HairToolAnimation->Find(STARTING_ANIMATION)) {
            // OnCreate left this clip at speed zero, so without the reset the tool would stay
            // frozen and never reach the loop.
            begin->SetSpeed(1.0f);
            m_HairToolAnimation->Play(STARTING_ANIMATION);
            m_HairToolAnimation->Queue(LOOPING_ANIMATION);
        }
    }
    PlayHairToolSFX();
    NotifyObservers(eToolState::ANIMATION_STARTED);
}

void HairTool::PlayHairToolSFX() {
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(SoundPath(m_ToolType), false, 0.0f, 1.0f);
    }
}

void HairTool::StopToolAnimation() {
    // Without an ending clip the player is left on whatever it was playing, and the observers are
    // told all the same.
    if (m_HairToolAnimation && m_HairToolAnimation->Find(ENDING_ANIMATION) != nullptr) {
        m_HairToolAnimation->Play(ENDING_ANIMATION);
    }
    NotifyObservers(eToolState::ANIMATION_ENDING);
}
