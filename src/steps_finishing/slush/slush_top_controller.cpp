/*
 * Colours the slush's cap and, in the Snackvale variant, poses and animates it by the fill level.
 * UpdateLiquidRatio sets the static pile's clip time up to a threshold, starts the looping part
 * from there on, and stores the pour colour with a flag for each part that needs it. The late
 * update applies the colour to the flagged parts and switches the looping object off when its clip
 * is not playing. Resorbing plays its own clip on the static part and keeps the loop from starting
 * again.
 */
#include "steps_finishing/slush/slush_top_controller.h"

#include "core/colors/color_extensions.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr std::string_view BASE_COLOR = "_BaseColor";
constexpr std::string_view HIGHLIGHT_COLOR = "_HighlightColor";
constexpr std::string_view OUTLINE_COLOR = "_OutlineColor";

} // namespace

void SlushTopController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_CurrentPourColor", m_CurrentPourColor);
}

// One pour colour gives three shades: the colour itself as the base, a lighter highlight and a
// darker outline.
void SlushTopController::SetColorOnSlushTop(SceneObject& target, const Color& color) {
    for (Renderer* renderer : target.GetComponentsInChildren<Renderer>(true)) {
        const std::shared_ptr<Material>& shared = renderer->SharedMaterial();
        // The shared material is only read, to pass over renderers that have no base colour to
        // set. The shades go to the renderer's own material, so other users of the shared one keep
        // their look.
        if (!shared || !shared->HasProperty(BASE_COLOR)) {
            continue;
        }
        Material& material = *renderer->OwnMaterial();
        material.SetColor(BASE_COLOR, color);
        material.SetColor(HIGHLIGHT_COLOR, ColorExtensions::Lighten(color, HIGHLIGHT_LIGHTEN));
        material.SetColor(OUTLINE_COLOR, ColorExtensions::Darken(color, OUTLINE_DARKEN));
    }
}

void SnackvaleSlushTopController::Describe(Fields& fields) {
    SlushTopController::Describe(fields);
    // Either part may be left out; the cap then neither poses, sinks nor loops that part.
    fields.Add("m_SlushStaticAnimation", m_SlushStaticAnimation);
    fields.Add("m_SlushLoopingAnimation", m_SlushLoopingAnimation);
    fields.AddMethod("PlayResorbingSlushAnimation", this, &SnackvaleSlushTopController::PlayResorbingSlushAnimation);
}

void SnackvaleSlushTopController::OnCreate() {
    SlushTopController::OnCreate();
    SetSlushTopShaders();
    if (!m_SlushStaticAnimation) {
        return;
    }
    // The first pile is posed by the level, not run.
    if (ClipState* pile = m_SlushStaticAnimation->Find(SLUSH_TOP_STATIC_ANIMATION_NAME)) {
        // At speed zero the clip does not advance by itself; UpdateLiquidRatio sets its time
        // instead.
        pile->SetSpeed(0.0f);
        m_SlushStaticAnimation->Play(SLUSH_TOP_STATIC_ANIMATION_NAME);
    }
}

void SnackvaleSlushTopController::SetSlushTopShaders() {
    const std::shared_ptr<Shader> icing = Shader::Find(SLUSH_TOP_SHADER_NAME);
    // A missing shader costs only the look: the parts keep the shaders they have, and the rest of
    // the cap works as before.
    if (!icing) {
        Log::Warning("{}: there is no shader {}", Owner().Path(), SLUSH_TOP_SHADER_NAME);
        return;
    }
    // Either pointer can be null here, because both parts are optional.
    for (ClipPlayer* animation : {m_SlushStaticAnimation.Get(), m_SlushLoopingAnimation.Get()}) {
        if (animation == nullptr) {
            continue;
        }
        for (Renderer* renderer : animation->Owner().GetComponentsInChildren<Renderer>(true)) {
            if (renderer->SharedMaterial()) {
                renderer->OwnMaterial()->SetShader(icing);
            }
        }
    }
}

void SnackvaleSlushTopController::UpdateLiquidRatio(float liquidRatio, const Color& currentColor) {
    if (m_SlushStaticAnimation) {
        if (ClipState* pile = m_SlushStaticAnimation->Find(SLUSH_TOP_STATIC_ANIMATION_NAME)) {
            // The level is scaled so that the threshold is the clip's end: at half the threshold a
            // clip of length 2 stands at 1. The clamp holds the full pile for levels above it.
            pile->SetTime(pile->Length() * Math::Clamp01(liquidRatio / LIQUID_FILL_TRESHOLD));
        }
        // From the threshold on, rising slush no longer recolours the pile here, so it keeps its
        // colour while the looping part takes on the new one.
        if (liquidRatio < LIQUID_FILL_TRESHOLD) {
            m_UpdateStaticPartColor = true;
        }
    }
    // The loop starts only when it is idle, or each update would start it over. Its object is made
    // active first, because the late update switches it off whenever the clip is not playing.
    if (liquidRatio >= LIQUID_FILL_TRESHOLD && m_SlushLoopingAnimation && !m_SlushLoopingAnimation->IsPlaying() &&
        !m_IsResorbing) {
        m_SlushLoopingAnimation->Owner().SetActive(true);
        m_SlushLoopingAnimation->Play();
        m_UpdateDynamicPartColor = true;
    }
    // While the loop runs, each call asks for a recolour, so the moving part follows the blend
    // from one pour colour to the next.
    if (m_SlushLoopingAnimation && m_SlushLoopingAnimation->IsPlaying()) {
        m_UpdateDynamicPartColor = true;
    }
    m_CurrentPourColor = currentColor;
}

void SnackvaleSlushTopController::OnLateUpdate() {
    // A pause leaves the flags set, so a colour that is waiting is applied at the first late
    // update afterwards.
    if (PauseManager::IsPaused()) {
        return;
    }
    // Clearing the flag limits the walk over the part's renderers to once a frame, however many
    // updates asked for it.
    if (m_UpdateStaticPartColor && m_SlushStaticAnimation) {
        SetColorOnSlushTop(m_SlushStaticAnimation->Owner(), m_CurrentPourColor);
        m_UpdateStaticPartColor = false;
    }
    if (m_UpdateDynamicPartColor && m_SlushLoopingAnimation) {
        SetColorOnSlushTop(m_SlushLoopingAnimation->Owner(), m_CurrentPourColor);
        m_UpdateDynamicPartColor = false;
    }
    if (m_SlushLoopingAnimation && !m_SlushLoopingAnimation->IsPlaying()) {
        m_SlushLoopingAnimation->Owner().SetActive(false);
    }
}

void SnackvaleSlushTopController::PlayResorbingSlushAnimation() {
    // Nothing happens without the resorbing clip, and a repeated call while it plays does not
    // start it over.
    if (!m_SlushStaticAnimation || m_SlushStaticAnimation->Find(SLUSH_TOP_STATIC_RESORBING_ANIMATION_NAME) == nullptr ||
        m_SlushStaticAnimation->IsPlaying(SLUSH_TOP_STATIC_RESORBING_ANIMATION_NAME)) {
        return;
    }
    m_SlushStaticAnimation->Play(SLUSH_TOP_STATIC_RESORBING_ANIMATION_NAME);
    if (m_SlushLoopingAnimation && m_SlushLoopingAnimation->IsPlaying()) {
        m_SlushLoopingAnimation->Stop();
    }
    // Without this flag, the next UpdateLiquidRatio at or above the threshold would start the loop
    // again over the sinking pile.
    m_IsResorbing = true;
}

void SlushTopEventCaller::Describe(Fields& fields) {
    Component::Describe(fields);
    // UpdateTopStaticColor uses this reference without a check, so the field is registered as
    // required.
    fields.Add("m_SnackvaleSlushTopController", m_SnackvaleSlushTopController, Required);
    fields.AddMethod("UpdateTopStaticColor", this, &SlushTopEventCaller::UpdateTopStaticColor);
}

void SlushTopEventCaller::UpdateTopStaticColor() {
    m_SnackvaleSlushTopController->UpdateStaticPartColor();
}

void SnackvaleSlushTopController::SetSlushLoopingAnimation(ClipPlayer* animation) {
    // Null is accepted, since the other methods check this reference before using it.
    m_SlushLoopingAnimation = animation;
}
