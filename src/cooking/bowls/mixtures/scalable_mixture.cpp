/*
 * Turns stirring input into motion and colour for the volumes of a bowl. Mix stores a target
 * velocity and a mixing ratio; OnUpdate smooths the velocity, turns the swirl layers by it and
 * derives one strength from 0 to 1 that drives both swirl opacity and batter shake. The mixing
 * ratio shrinks the dry powder while the batter grows. Colour takes its own path:
 * UpdateContentAverageTint sets the fill ratios and a mix colour whose alpha also scales the
 * swirl. The oven variant hands the raw batter's look to a rising volume and forwards baking calls
 * to it.
 */
#include "cooking/bowls/mixtures/scalable_mixture.h"

#include "cooking/bowls/contents/mixture_layer.h"
#include "cooking/bowls/contents/special_ingredient.h"
#include "cooking/bowls/mixtures/volume.h"
#include "core/colors/color_extensions.h"
#include "core/pause/pause_manager.h"
#include "engine/math/math.h"
#include "engine/platform/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "recipe_engine/recipes/recipe_manager.h"

#include <algorithm>
#include <cmath>

namespace {

/// A batter that has reached its shake target picks the next one.
constexpr float SHAKE_TARGET_REACHED_DISTANCE = 1.0f;

// A missing layer or renderer is ignored, since the swirl and egg layers are optional. SetEnabled
// runs only on a real change, because OnUpdate asks for the same state frame after frame.
void SwitchRenderer(const MixtureLayer* layer, bool isEnabled) {
    Renderer* renderer = layer != nullptr ? layer->GetRenderer() : nullptr;
    if (renderer != nullptr && renderer->IsEnabled() != isEnabled) {
        renderer->SetEnabled(isEnabled);
    }
}

// Null when the volume, its visual or the renderer is missing, so callers need a single check.
Renderer* VisualRenderer(const Volume* volume) {
    const Transform* visual = volume != nullptr ? volume->VolumeTransform() : nullptr;
    return visual != nullptr ? visual->Owner().GetComponent<Renderer>() : nullptr;
}

/// A point drawn evenly inside the unit sphere; the batter shakes to its x and y, which lie nearer the middle than
/// those of a point in the unit circle would.
Vector3 InUnitSphere() {
    // Rejection sampling: points are drawn in the cube from -1 to 1 and kept once they fall inside
    // the sphere, which fills about 52% of it. That takes about two draws on average.
    while (true) {
        const Vector3 point(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

/// The first layer on the volume's object or its active children.
MixtureLayer* FirstLayerOf(const Volume* volume) {
    return volume != nullptr ? volume->Owner().GetComponentInChildren<MixtureLayer>() : nullptr;
}

} // namespace

void ScalableMixture::Describe(Fields& fields) {
    BowlContent::Describe(fields);
    fields.Add("m_LiquidVortex", m_LiquidVortex);
    fields.Add("m_EggLayer", m_EggLayer);
    fields.Add("m_LiquidVolume", m_LiquidVolume);
    fields.Add("m_PowderVolume", m_PowderVolume);
    fields.Add("m_MixedPowderVolume", m_MixedPowderVolume);
}

void ScalableMixture::OnCreate() {
    BowlContent::OnCreate();
    // Layers are gathered once, here. Pieces that arrive later get in through
    // OnSpecialIngredientAdded; otherwise SetColors would not reach them.
    for (MixtureLayer* layer : Owner().GetComponentsInChildren<MixtureLayer>()) {
        m_Layers.emplace_back(layer);
    }
    for (Volume* volume : AllVolumes()) {
        volume->Reset();
    }
}

std::vector<Volume*> ScalableMixture::AllVolumes() const {
    return Owner().GetComponentsInChildren<Volume>();
}

void ScalableMixture::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    const float seconds = Time::Delta();
    // Closes a share of the gap to the target each frame: at 0.02 seconds a kernel of 2 closes 1%
    // and a kernel of 0.5 closes 4%. The speed therefore swells and dies away instead of jumping.
    m_LowPassValue = Math::Lerp(m_LowPassValue, m_TargetVelocity, seconds / m_LowPassFilterFactor);
    // Comes before the swirl check, so the layers go on turning while hidden and until the
    // smoothed speed has died away.
    RotateBy(m_LowPassValue * seconds);
    // Returning here also skips the powder work below, so powder and batter keep their last scale
    // and position. The egg layer is only made transparent; its renderer stays as it was.
    if (!m_VortexEnabled) {
        SetVortexOpacity(0.0f);
        DisableLiquidVortex();
        return;
    }
    // The sign is dropped, so both directions swirl alike. A smoothed speed of 120 gives (120 -
    // 40) / 160 = 0.5; 40 or less gives 0, and 200 or more gives 1.
    const float speed = (std::abs(m_LowPassValue) - MIN_VORTEX_VELOCITY_THRESHOLD) /
                        (MAX_VORTEX_VELOCITY_THRESHOLD - MIN_VORTEX_VELOCITY_THRESHOLD);
    const float swirl = Math::Clamp01(speed);
    SetVortexOpacity(swirl);
    if (m_LiquidVolume && m_LiquidVolume->Ratio() > 0.0f) {
        EnableLiquidVortex();
    }
    if (m_PowderVolume && m_PowderVolume->Ratio() > 0.0f) {
        EnableMixedPowder();
        UpdatePowderVolumeScaling();
        UpdateMixedPowderVolumeScaling();
        // Must precede the shake below, which reads this intensity.
        SetShakeIntensity(swirl);
        if (m_MixedPowderVolume) {
            ShakeMixedPowderVolume();
        }
    }
    // Clamping makes the opacity exactly 0 at 40 degrees per second or less. From rest towards 200
    // the smoothed speed needs about 0.45 seconds to pass 40, so Mix has to be called again until
    // then for the swirl to appear.
    if (m_VortexOpacity == 0.0f) {
        m_VortexEnabled = false;
    }
}

void ScalableMixture::Mix(float velocity, float deltaAngle, float ratio) {
    // Restores the slow kernel that StopMixingSlowly may have shortened.
    m_LowPassFilterFactor = LOW_PASS_KERNEL_WIDTH_IN_SECONDS;
    m_VortexEnabled = true;
    m_TargetVelocity = velocity;
    // From here on SetRatio still stores the fill ratio of both powder volumes but no longer poses
    // them. Without the flag, a new ratio would overwrite the scale and position that OnUpdate
    // sets from the mixing ratio.
    if (m_PowderVolume) {
        m_PowderVolume->SetIsMixedVolume(true);
    }
    if (m_MixedPowderVolume) {
        m_MixedPowderVolume->SetIsMixedVolume(true);
    }
    // Stirring a bowl without powder leaves the mixing ratio as it was.
    if (m_PowderVolume && m_PowderVolume->Ratio() > 0.0f) {
        m_PowderMixingRatio = ratio;
    }
    UpdateMixingRatioForMeltingIngredient(deltaAngle, ratio);
}

// Only the target drops to 0; the swirl flag stays set, so OnUpdate fades the swirl out. From 200
// the smoothed speed falls to 40, where opacity reaches 0, in about 0.8 seconds.
void ScalableMixture::StopMixingSlowly() {
    m_LowPassFilterFactor = LOW_PASS_KERNEL_WIDTH_IN_SECONDS_ON_STOP;
    m_TargetVelocity = 0.0f;
}

// Ends the motion at once: the smoothed speed is cleared too, so nothing coasts, and the next
// unpaused update hides the liquid swirl.
void ScalableMixture::StopMixing() {
    m_VortexEnabled = false;
    m_LowPassValue = 0.0f;
    m_TargetVelocity = 0.0f;
}

// Hides both layers directly instead of waiting for OnUpdate, which does nothing while paused and
// does not switch the egg layer's renderer.
void ScalableMixture::Reset() {
    SwitchRenderer(m_LiquidVortex.Get(), false);
    SwitchRenderer(m_EggLayer.Get(), false);
    SetVortexOpacity(0.0f);
    StopMixing();
}

void ScalableMixture::UpdatePowderVolumeScaling() {
    if (!m_PowderVolume) {
        return;
    }
    Transform* visual = m_PowderVolume->VolumeTransform();
    const Transform* full = m_PowderVolume->Full();
    const Vector3 fullScale = full->LocalScale();
    const float shrink = Math::Lerp(0.0f, fullScale.x, m_PowderMixingRatio);
    // The powder only ever shrinks here. With a full width of 2, a mixing ratio of 0.25 takes off
    // 0.5 and leaves 1.5; a later ratio of 0.1 would ask for 1.8 and is ignored.
    if (visual->LocalScale().x > fullScale.x - shrink) {
        visual->SetLocalScale({fullScale.x - shrink, fullScale.y - shrink, 1.0f});
    }
}

void ScalableMixture::UpdateMixedPowderVolumeScaling() {
    if (!m_MixedPowderVolume) {
        return;
    }
    Transform* visual = m_MixedPowderVolume->VolumeTransform();
    // Uses the same ratio that shrinks the powder, so the batter grows as the powder goes: at 0.25
    // it stands a quarter of the way from its empty to its full scale.
    visual->SetLocalScale(Math::Lerp(m_MixedPowderVolume->Empty()->LocalScale(),
                                     m_MixedPowderVolume->Full()->LocalScale(), m_PowderMixingRatio));
}

void ScalableMixture::ShakeMixedPowderVolume() {
    if (!m_MixedPowderVolume) {
        return;
    }
    Transform* visual = m_MixedPowderVolume->VolumeTransform();
    // The resting place moves with the mixing ratio, so it is worked out anew on every call.
    const Vector3 base = Math::Lerp(m_MixedPowderVolume->Empty()->LocalPosition(),
                                    m_MixedPowderVolume->Full()->LocalPosition(), m_PowderMixingRatio);
    // Without shaking the batter snaps back to its resting place, so no offset is left behind.
    if (m_ShakeIntensity <= 0.0f) {
        visual->SetLocalPosition(base);
        return;
    }
    const Vector3 at = visual->LocalPosition();
    // A zero vector means that no target has been picked yet. The distance exceeds 1 in this
    // branch, so the division below cannot meet zero.
    if (m_ShakePositionTarget != Vector3(0.0f) &&
        glm::distance(at, m_ShakePositionTarget) > SHAKE_TARGET_REACHED_DISTANCE) {
        const float step = m_ShakeIntensity * SHAKE_MOVEMENT_FACTOR * Time::Delta();
        const Vector3 towards = m_ShakePositionTarget - at;
        const float distance = glm::length(towards);
        // Landing on the target when the step would reach it prevents overshooting on long frames.
        // At intensity 0.5 and 0.02 seconds the step is 0.5 * 40 * 0.02 = 0.4 units.
        visual->SetLocalPosition(distance <= step ? m_ShakePositionTarget : at + towards / distance * step);
        return;
    }
    // The offset is at most 3 times the intensity. A batter at its resting place therefore stays
    // still up to an intensity of a third, since its targets then lie within the distance that
    // counts as reached. Picking a target takes a frame of its own; the move starts on the next
    // call.
    const Vector3 offset = InUnitSphere() * (m_ShakeIntensity * SHAKE_POSITION_FACTOR);
    m_ShakePositionTarget = {base.x + offset.x, base.y + offset.y, base.z};
}

void ScalableMixture::UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint) {
    const float liquidShown = m_LiquidVolume ? m_LiquidVolume->Ratio() : 0.0f;
    // Shallow liquid is drawn faint: a level of 0.1 against 0.2 halves the tint's alpha, and 0.2
    // or more keeps it whole.
    SetMixColor(tint.WithAlpha(tint.a * Math::Clamp01(liquidShown / FULL_OPACITY_RATIO)));
    SetLiquidVolumeRatio(liquidRatio);
    if (!m_PowderVolume) {
        return;
    }
    // The powder ratio is set before it is read back for the opacity below, and SetRatio has
    // clamped it by then.
    m_PowderVolume->SetRatio(solidRatio);
    if (m_MixedPowderVolume) {
        m_MixedPowderVolume->SetRatio(solidRatio);
    }
    const float powderShown = Math::Clamp01(m_PowderVolume->Ratio() / FULL_OPACITY_RATIO);
    const float melted = m_LiquidRatioCausedBySpecialIngredient;
    // When dry content outweighs liquid, the powder's level decides the alpha instead, and
    // SetMixColor tints the layers a second time. The powder's own layer then gets the plain mix
    // colour, whatever its m_CanTintChange or lightness says.
    if (solidRatio > liquidRatio || (liquidRatio < melted && melted < solidRatio)) {
        SetMixColor(tint.WithAlpha(tint.a * powderShown));
        if (MixtureLayer* powder = FirstLayerOf(m_PowderVolume.Get())) {
            powder->SetTint(m_MixColor);
        }
    }
    // The batter that whisking brings up is the whole bowl's colour, however much of it was liquid.
    if (MixtureLayer* batter = FirstLayerOf(m_MixedPowderVolume.Get())) {
        batter->SetTint(m_MixColor);
    }
}

void ScalableMixture::SetMixColor(const Color& color) {
    m_MixColor = color;
    SetColors(m_MixColor);
}

// Layers keep their relative shades: a positive lightness amount lightens the mix colour, a
// negative one darkens it by its size. Empty references and layers that forbid tinting are
// skipped.
void ScalableMixture::SetColors(const Color& color) {
    for (const Ref<MixtureLayer>& layer : m_Layers) {
        if (!layer || !layer->m_CanTintChange) {
            continue;
        }
        const float amount = layer->m_LightnessAmount;
        layer->SetTint(amount > 0.0f ? ColorExtensions::Lighten(color, amount)
                                     : ColorExtensions::Darken(color, std::abs(amount)));
    }
}

void ScalableMixture::SetLiquidVolumeRatio(float ratio) {
    // The melted ratio acts as a floor: with 0.5 melted, a request for 0.3 is dropped. The
    // comparison is strict, so with nothing melted a request for 0 is dropped as well.
    if (m_LiquidVolume && ratio > m_LiquidRatioCausedBySpecialIngredient) {
        m_LiquidVolume->SetRatio(ratio);
    }
}

void ScalableMixture::UpdateMixingRatioForMeltingIngredient(float deltaAngle, float ratio) {
    // Melting can only raise the liquid. With the level at 0.3, a mixing ratio of 0.5 lifts it to
    // 0.5, while 0.2 changes nothing.
    if (!m_ContainsMeltingIngredientUnmelt || !m_LiquidVolume || ratio <= m_LiquidVolume->Ratio()) {
        return;
    }
    m_LiquidRatioCausedBySpecialIngredient = ratio;
    // Goes straight to the volume, because SetLiquidVolumeRatio would refuse a ratio equal to the
    // floor just stored.
    m_LiquidVolume->SetRatio(ratio);
}

// The opacity is stored only if a swirl or egg layer exists. What is drawn is its product with the
// mix colour's alpha, so 0.5 over an alpha of 0.4 shows as 0.2.
void ScalableMixture::SetVortexOpacity(float opacity) {
    if (m_LiquidVortex) {
        m_VortexOpacity = Math::Clamp01(opacity);
        const Color current = m_LiquidVortex->Tint();
        m_LiquidVortex->SetTint(current.WithAlpha(m_VortexOpacity * m_MixColor.a));
    }
    if (m_EggLayer) {
        m_VortexOpacity = Math::Clamp01(opacity);
        const Ingredient* egg = RecipeManager::IsInstanceNull()
                                    ? nullptr
                                    : RecipeManager::Instance().Ingredients().Find(std::string(EGG_INGREDIENT_NAME));
        // White stands in when there is no recipe manager or it knows no such ingredient.
        const Color tint = egg != nullptr ? egg->Tint() : Color::WHITE;
        m_EggLayer->SetTint(tint.WithAlpha(m_VortexOpacity * m_MixColor.a));
    }
}

void ScalableMixture::SetShakeIntensity(float intensity) {
    m_ShakeIntensity = Math::Clamp01(intensity);
}

void ScalableMixture::EnableLiquidVortex() {
    SwitchRenderer(m_LiquidVortex.Get(), true);
}

void ScalableMixture::DisableLiquidVortex() {
    SwitchRenderer(m_LiquidVortex.Get(), false);
}

void ScalableMixture::EnableMixedPowder() {
    Renderer* renderer = VisualRenderer(m_MixedPowderVolume.Get());
    if (renderer != nullptr && !renderer->IsEnabled()) {
        renderer->SetEnabled(true);
    }
}

void ScalableMixture::EnableEggLayer(bool isEnabled) {
    SwitchRenderer(m_EggLayer.Get(), isEnabled);
}

// Each layer's rotation scale multiplies the angle, so the two can turn at different speeds, or
// against each other with opposite signs.
void ScalableMixture::RotateBy(float angle) {
    for (const Ref<MixtureLayer>& layer : {m_LiquidVortex, m_EggLayer}) {
        if (layer) {
            Transform& transform = layer->GetTransform();
            transform.SetLocalAngle(transform.LocalAngle() + angle * layer->m_RotationScale);
        }
    }
}

// The liquid wins a tie, and it is the answer whenever there is no batter or something still has
// to melt. The result may be null if the bowl has no liquid volume.
Volume* ScalableMixture::GetHighestContentVolumeBetweenLiquidAndMixedPowder() const {
    if (!m_MixedPowderVolume || m_ContainsMeltingIngredientUnmelt) {
        return m_LiquidVolume.Get();
    }
    if (m_LiquidVolume && m_LiquidVolume->Ratio() >= m_MixedPowderVolume->Ratio()) {
        return m_LiquidVolume.Get();
    }
    return m_MixedPowderVolume.Get();
}

float ScalableMixture::GetHighestRatioBetweenLiquidAndMixedPowder() const {
    const float liquid = m_LiquidVolume ? m_LiquidVolume->Ratio() : 0.0f;
    if (m_MixedPowderVolume && m_MixedPowderVolume->Ratio() > liquid) {
        const Transform* visual = m_MixedPowderVolume->VolumeTransform();
        const Transform* full = m_MixedPowderVolume->Full();
        if (visual != nullptr && full != nullptr && full->LocalScale().x != 0.0f) {
            // The fill ratio only decides which volume counts; the result is the batter's drawn
            // size, which stirring sets apart from that ratio. With ratios of 0.6 for batter and
            // 0.4 for liquid, a batter scaled to 0.75 of a full 1.5 returns 0.5.
            return visual->LocalScale().x / full->LocalScale().x;
        }
    }
    return liquid;
}

float ScalableMixture::GetHighestContentVolumeScale() const {
    float highest = 0.0f;
    for (const Volume* volume : AllVolumes()) {
        if (const Transform* visual = volume->VolumeTransform()) {
            highest = std::max(highest, visual->LocalScale().x);
        }
    }
    return highest;
}

float ScalableMixture::GetHighestVolumeSize() const {
    float highest = 0.0f;
    for (const Volume* volume : AllVolumes()) {
        if (const Renderer* renderer = VisualRenderer(volume)) {
            // Extents are half sizes. Volumes whose renderer is switched off still count.
            highest = std::max(highest, renderer->WorldBounds().Extents().x);
        }
    }
    return highest;
}

void ScalableMixture::OnSpecialIngredientAdded(SpecialIngredient& piece) {
    // A piece is listed once however often it is reported. It is not tinted here but by the next
    // SetColors.
    if (std::ranges::find(m_Layers, Ref<MixtureLayer>(piece)) == m_Layers.end()) {
        m_Layers.emplace_back(piece);
    }
}

void ScalableMixture::OnSpecialIngredientRemoved(SpecialIngredient& piece) {
    std::erase(m_Layers, Ref<MixtureLayer>(piece));
}

void ScalableMixture::OnDestroy() {
    m_Layers.clear();
    m_LiquidVortex = nullptr;
    m_EggLayer = nullptr;
    m_LiquidVolume = nullptr;
    m_PowderVolume = nullptr;
    m_MixedPowderVolume = nullptr;
    BowlContent::OnDestroy();
}

void ScalableMixtureInOven::Describe(Fields& fields) {
    ScalableMixture::Describe(fields);
    // Required, because the methods below use it without a null check; the raw powder volume stays
    // optional.
    fields.Add("m_RisingPowderVolume", m_RisingPowderVolume, Required);
}

// Also hides the raw batter when both visuals have a renderer, so the two are not drawn over each
// other.
void ScalableMixtureInOven::CopyPowderVolumeToRisingVolume() {
    if (m_PowderVolume) {
        m_RisingPowderVolume->CopyFrom(*m_PowderVolume);
    }
}

void ScalableMixtureInOven::UpdateRising(float ratio) {
    m_RisingPowderVolume->UpdateRising(ratio);
}

void ScalableMixtureInOven::SetColor(const Color& color, float changeTime) {
    m_RisingPowderVolume->SetColor(color, changeTime);
}

void ScalableMixtureInOven::ResetColor() {
    m_RisingPowderVolume->ResetColor();
}
