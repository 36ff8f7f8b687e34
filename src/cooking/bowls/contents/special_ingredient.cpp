/*
 * Tracks how far a solid piece is mixed in and shows it on the visuals attached to it. A plain
 * piece scales its visuals down from a recorded starting size, a melting one starts a clip
 * instead, and the egg only records a different starting size. The mixed ratio is raised through
 * OnMixed and goes back to 0 through Reset.
 */
#include "cooking/bowls/contents/special_ingredient.h"

#include "cooking/ingredients/animations/egg_slide_animation.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"

#include <algorithm>
#include <optional>

namespace {

/// The size the egg's content settles at once its slide has ended.
std::optional<Vector3> SlideTargetScale(const SceneObject& visual) {
    auto* slide = visual.GetComponent<EggSlideAnimation>();
    if (slide == nullptr) {
        return std::nullopt;
    }
    // The slide keeps its target to itself; its described fields show it.
    const Fields fields = Fields::Of(*slide);
    const Field* target = fields.Find("m_TargetLocalScale");
    const Vector3* scale = target != nullptr ? target->As<Vector3>() : nullptr;
    // The scale is copied out while the local fields still exist. A missing field or one of
    // another type gives nullopt, and the caller falls back on the visual's current scale.
    return scale != nullptr ? std::optional(*scale) : std::nullopt;
}

} // namespace

void SpecialIngredient::Describe(Fields& fields) {
    MixtureLayer::Describe(fields);
    fields.Add("m_TransferBowls", m_TransferBowls);
}

void SpecialIngredient::Reset() {
    // OnMixed only ever raises the ratio, so it has to be zeroed here first. The call with 0 then
    // puts a plain piece's visuals back to their recorded width and height.
    SetMixedRatio(0.0f);
    m_IsLiquidAdded = false;
    OnMixed(0.0f);
}

void SpecialIngredient::OnMixed(float ratio) {
    if (ratio > MixedRatio()) {
        SetMixedRatio(ratio);
    }
    // A blender's ratio runs past 1; a visual stops at nothing rather than growing back mirrored.
    const float left = std::max(0.0f, 1.0f - MixedRatio());
    for (const auto& [visual, info] : m_SpecialIngredientVisual) {
        if (!visual) {
            continue;
        }
        Transform& transform = visual->GetTransform();
        const Vector3 initial = info.InitialLocalScale();
        // Scaled from the recorded size, not the current one, so repeated calls do not compound.
        // An initial x of 2 at ratio 0.3 gives 1.4, and a later call with 0.2 leaves it there.
        // Depth is not touched.
        transform.SetLocalScale({initial.x * left, initial.y * left, transform.LocalScale().z});
    }
}

void SpecialIngredient::AddIngredientVisual(SceneObject* visual) {
    if (visual == nullptr) {
        return;
    }
    // The scale is read before RecordVisual changes the parent, which could alter the local scale.
    RecordVisual(*visual, visual->GetTransform().LocalScale());
}

void SpecialIngredient::RecordVisual(SceneObject& visual, Vector3 initialScale) {
    visual.SetParent(&Owner());
    visual.SetActive(true);
    // The first recorded size stands; attaching a visual again after it has shrunk must not make
    // the smaller size its full one.
    if (!m_SpecialIngredientVisual.contains(Ref<SceneObject>(visual))) {
        m_SpecialIngredientVisual.insert({Ref<SceneObject>(visual), SpecialIngredientInfo{initialScale}});
    }
}

void SpecialIngredient::OnDestroy() {
    m_SpecialIngredientVisual.clear();
    MixtureLayer::OnDestroy();
}

void MeltingSpecialIngredient::Describe(Fields& fields) {
    SpecialIngredient::Describe(fields);
    fields.Add("m_MeltingAnimation", m_MeltingAnimation);
    fields.Add("m_IdleAnimation", m_IdleAnimation);
}

void MeltingSpecialIngredient::OnMixed(float ratio) {
    if (ratio > MixedRatio()) {
        SetMixedRatio(ratio);
    }
    const float mixed = MixedRatio();
    // Starts once, strictly between 0.2 and 1, and only while the piece is active: 0.2 itself does
    // nothing, 0.25 starts it. This override leaves the visuals' scale alone.
    if (mixed > RATIO_NEEDED_TO_PLAY_MELTING_ANIMATION && !m_HasMelt && Owner().IsActiveInHierarchy() && mixed < 1.0f) {
        PlayMeltingAnimation();
    }
}

void MeltingSpecialIngredient::Reset() {
    SpecialIngredient::Reset();
    m_HasMelt = false;
    PlayIdleAnimation();
}

void MeltingSpecialIngredient::AddMeltingAnimation(ClipPlayer* animation) {
    if (animation == nullptr ||
        std::ranges::find(m_MeltingAnimations, Ref<ClipPlayer>(animation)) != m_MeltingAnimations.end()) {
        return;
    }
    animation->Owner().SetParent(&Owner());
    m_MeltingAnimations.emplace_back(animation);
}

void MeltingSpecialIngredient::RemoveMeltingAnimation(ClipPlayer* animation) {
    std::erase(m_MeltingAnimations, Ref<ClipPlayer>(animation));
}

void MeltingSpecialIngredient::PlayMeltingAnimation() {
    // Set before the clip name is checked, so a piece without a clip still counts as melted for
    // ContainsMeltingIngredientUnmelt.
    m_HasMelt = true;
    if (m_MeltingAnimation.empty()) {
        return;
    }
    // Loops over a copy, so the list may change while clips are being started.
    for (const Ref<ClipPlayer>& animation : std::vector(m_MeltingAnimations)) {
        if (animation) {
            animation->Play(m_MeltingAnimation);
        }
    }
}

void MeltingSpecialIngredient::PlayIdleAnimation() {
    if (m_IdleAnimation.empty()) {
        return;
    }
    for (const Ref<ClipPlayer>& animation : std::vector(m_MeltingAnimations)) {
        if (animation) {
            animation->Play(m_IdleAnimation);
        }
    }
}

void MeltingSpecialIngredient::OnDestroy() {
    m_MeltingAnimations.clear();
    SpecialIngredient::OnDestroy();
}

void EggSpecialIngredient::AddIngredientVisual(SceneObject* visual) {
    if (visual == nullptr) {
        return;
    }
    // An egg may be attached while its slide is still changing its size, so the slide's target is
    // preferred and the current scale serves only when there is none.
    RecordVisual(*visual, SlideTargetScale(*visual).value_or(visual->GetTransform().LocalScale()));
}
