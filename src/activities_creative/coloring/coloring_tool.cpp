/*
 * Switches a coloring tool's sound and particles on and off together with its in-use flag, and
 * colours the tool from the chosen pastille. StartUsingTool and StopUsingTool form a pair that
 * finds the loop by one shared key. Destruction also stops the tool, so that its loop does not
 * play on without it.
 */
#include "activities_creative/coloring/coloring_tool.h"

#include "audio/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "trays/colors/color_scroll_data_item.h"

namespace {

constexpr float LOOP_VOLUME = 1.0f;

} // namespace

void ColoringTool::Describe(Fields& fields) {
    ColorableSelection::Describe(fields);
    fields.Add("m_StartSFX", m_StartSFX);
    fields.Add("m_LoopSFX", m_LoopSFX);
    fields.Add("m_EndSFX", m_EndSFX);
}

void ColoringTool::OnDestroy() {
    ColorableSelection::OnDestroy();
    StopUsingTool();
}

void ColoringTool::SetToolProperties(const ColoringStepScrollDataItem& pastille) {
    SetColor(pastille.GetColor());
}

void ColoringTool::StartUsingTool() {
    m_IsInUse = true;
    // The start and end clips go along with the loop: without m_LoopSFX neither is requested,
    // while the particles still play.
    if (m_LoopSFX) {
        AudioManager::Instance().PlayLoopingSFX(COLORING_LOOP_SFX_KEY, m_StartSFX, m_LoopSFX, m_EndSFX, LOOP_VOLUME,
                                                false);
    }
    for (ParticleEmitter* particles : m_ParticleSystems) {
        if (particles != nullptr) {
            particles->Play();
        }
    }
}

void ColoringTool::StopUsingTool() {
    m_IsInUse = false;
    // OnDestroy also comes here, perhaps after the audio manager has gone; then only the sound is
    // skipped.
    if (!AudioManager::IsInstanceNull() && AudioManager::Instance().IsLoopingSFXPlaying(COLORING_LOOP_SFX_KEY)) {
        AudioManager::Instance().StopLoopingSFX(COLORING_LOOP_SFX_KEY, false);
    }
    for (ParticleEmitter* particles : m_ParticleSystems) {
        if (particles != nullptr) {
            particles->Stop();
        }
    }
}
