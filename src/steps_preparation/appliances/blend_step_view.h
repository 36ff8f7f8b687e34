/*
 * Declares the view that assembles a blender and follows its run. The mount is a chain of virtual
 * callbacks, from MountBlenderOnBase through OnItemMoved and OnMountCompleted to OnReadyToBlend,
 * so an override that does not call its base version must carry the chain on itself.
 */
#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"

class BlendRecipeStep;
class BlendSceneSetup;
class BlenderBase;
class BlenderContentController;
class Bowl;
class InterpolationAnimation;

/// The blend step: the jug goes onto the chosen blender base, the lid onto the jug, and the base runs the blending.
/// Switching blenders keeps the time blended so far.
class BlendStepView : public RecipeStepView {
public:
    // The base and the jug; the lid is not counted, as it moves only after both are in place.
    static constexpr int BLENDER_PARTS_COUNT = 2;
    static constexpr float BLENDER_PARTS_MOVE_DURATION = 1.0f;
    static constexpr float BLENDER_CAPS_START_OFFSET = 50.0f;
    static constexpr const char* BLEND_FAILED_EVENT = "BlendFailed";
    static constexpr const char* BLEND_SUCCESS_EVENT = "BlendSuccess";

    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] BlendRecipeStep* GetStep() const;
    [[nodiscard]] BlenderBase* CurrentBlenderBase() const { return m_CurrentBlenderBase.Get(); }
    [[nodiscard]] Bowl* Blender() const { return m_Blender.Get(); }
    [[nodiscard]] float KeptBlendTimer() const { return m_BlendTimer; }

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void StartClosingSequence() override;
    void InitAppliance(ApplianceTool* applianceTool) override;
    void OnPreviousStep() override;
    void OnStepChanged() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void ReplaceAppliance(ApplianceTool* applianceTool) override;

    virtual void OnSuccess();
    virtual void OnFailed();
    virtual void MountBlenderOnBase();
    virtual void OnItemMoved(SceneObject& animatedObject);
    virtual void OnMountCompleted(SceneObject& animatedObject);
    virtual void OnReadyToBlend(SceneObject& animatedObject);

    [[nodiscard]] BlenderContentController* JugContent() const;
    [[nodiscard]] BlendSceneSetup* BlendSetup() const;

    Ref<Transform> m_BlenderBaseAnchor;
    float m_BlenderPartsMoveDuration = BLENDER_PARTS_MOVE_DURATION;
    // When false, the jug counts as arrived as soon as the base is idle.
    bool m_MoveBlenderBowlToBase = true;
    Ref<BlenderBase> m_CurrentBlenderBase;
    Ref<Bowl> m_Blender;
    // The move in progress, first the jug's and then the lid's.
    Ref<InterpolationAnimation> m_MountBlenderOnBaseAnimation;
    // Arrivals in the current mount, back to zero when it completes or a new base comes in.
    int m_ItemInPlace = 0;
    bool m_HasLid = true;
    bool m_BlenderAnimationHasResetOnce = false;
    // Time carried between bases, cleared by a failure.
    float m_BlendTimer = 0.0f;
};
