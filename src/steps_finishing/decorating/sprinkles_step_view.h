#pragma once

#include "engine/audio/audio_clip.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "steps_finishing/decorating/sprinkles_recipe_step.h"
#include "trays/recipe_tray/baking_tray_listener.h"

class Camera;
class ParticleEmitter;
class ScrollDataItem;
class SprinklesCanvas;

/// Where the sprinkles step shows the iced cake, and how much larger than usual its stamps are.
class SprinklesSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    /// 1 without an anchor; the override when it is not 1; else the anchor's own scale.
    [[nodiscard]] float InitScale() const;
    [[nodiscard]] Transform* DessertAnchor() const { return m_DessertAnchor; }

private:
    Ref<Transform> m_DessertAnchor;
    float m_OverrideAnchorScale = 1.0f;
};

/// The step in which the child picks sprinkles in the tray and scatters them over the icing with a finger. It never
/// ends by coverage: the next button shows as soon as it starts. "Clear" in the tray takes every sprinkle off.
class SprinklesStepView : public RecipeStepView, public IBakingTrayListener {
public:
    static constexpr const char* CLEAR_BUTTON_ITEMID = "Clear";
    static constexpr const char* ITEM_TAG = "SprinkleObject";
    static constexpr const char* LOOP_SFX_TAG = "Sprinkles";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] SprinklesRecipeStep* Step() const { return dynamic_cast<SprinklesRecipeStep*>(GetStep()); }
    [[nodiscard]] const std::vector<Ref<SprinklesCanvas>>& Canvases() const { return m_Canvas; }
    [[nodiscard]] const std::string& CurrentSprinklesItem() const { return m_CurrentSprinklesItem; }
    [[nodiscard]] float CanvasScale() const { return m_CanvasScale; }
    [[nodiscard]] RecipeItem* SprinkleItem() const { return m_SprinkleItem; }

    void OnItemTouchTap(ItemContainer& itemContainer) override;
    void OnItemTouchDrag(ItemContainer& itemContainer) override {}
    void OnItemTouchDrop(ItemContainer& itemContainer) override {}

protected:
    void OnDestroy() override;
    void LoadSceneSetups() override;
    void OnStepStarted() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void LoadTray() override;
    void OnItemDisplayStarted() override;
    void OnStepChanged() override;
    void OnPreviousStep() override;

    virtual void StartCanvasHint();
    virtual void StopCanvasHint();
    virtual void ClearCanvas();
    virtual void SetCanvasEnabled(bool isEnabled);
    virtual void FindCanvas();
    virtual void OnCanvasTouched(SprinklesCanvas& canvas);

    void SetMasks();
    void SetCurrentSprinklesItem(ScrollDataItem* item);
    [[nodiscard]] SprinklesSceneSetup* CustomSceneSetup() const;

    std::vector<Ref<SprinklesCanvas>> m_Canvas;
    std::string m_CurrentSprinklesItem;

private:
    void PlayLoopSFX();
    void StopLoopSFX();

    AudioClipPtr m_LoopSFXStart;
    AudioClipPtr m_LoopSFXLoop;
    AudioClipPtr m_LoopSFXEnd;
    Ref<RecipeItem> m_SprinkleItem;
    bool m_SetBrushOnContainerSelectionOnly = false;
    bool m_IsSFXPlaying = false;
    float m_CanvasScale = 1.0f;
};

/// The game's sprinkles step: sprinkles fall from under the finger while it scatters, and the decorated cake's
/// picture is taken when the step ends.
class CustomSprinklesStepView : public SprinklesStepView {
public:
    static constexpr const char* SPRINKLE_PATH = "Textures/Sprinkles/";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;
    void OnItemTouchDrag(ItemContainer& itemContainer) override;

    [[nodiscard]] ParticleEmitter* SprinkleParticle() const { return m_SprinkleParticle; }

protected:
    void OnStepFinish() override;

    virtual void PlayParticles();
    virtual void UpdateParticlePosition();

private:
    void SetParticleTexture();

    Ref<ParticleEmitter> m_SprinkleParticle;
    Ref<Transform> m_ParticleAnchoc;
    Ref<Camera> m_EatableCamera;
};
