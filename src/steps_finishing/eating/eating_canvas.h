#pragma once

#include "engine/audio/audio_clip.h"
#include "steps_finishing/drawing/touchable_canvas.h"

class Crumbs;
class Texture;

namespace OrvikStudios::Drawing {

class CanvasEvaluation;

/// The surface that shows the dessert's photo and is bitten away by taps. Dragging never eats. Once all is eaten it
/// turns opaque white, showing nothing of the photo, and tells its observers with the evaluation as the argument.
class EatingCanvas : public TouchableCanvas {
public:
    /// World units around the food that the surface still draws, for the edge pixels of its photo.
    static constexpr float FOOD_MARGIN = 4.0f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void Enable(SceneObject& eatable);
    void Disable();
    void GenerateReadableTextureCheckpoints(Renderer& renderer, std::string_view textureName);
    void GenerateDynamicCheckpoints();
    virtual void PlayRandomSFX();

    bool OnTouchBegan(const TouchEvent& evt) override;
    void OnTouchMoved(const TouchEvent& evt) override {}

    [[nodiscard]] CanvasEvaluation* Evaluation() const { return m_Evaluation; }
    [[nodiscard]] Crumbs* GetCrumbs() const { return m_Crumbs; }
    [[nodiscard]] SceneObject* Eatable() const { return m_Eatable; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// Makes its renderer cover the view.
    virtual void FitRendererToView();
    /// Gives the canvas, when it makes its own texture, one of its renderer's width to height.
    void MakeCanvasTextureOfRendererShape();
    /// Limits what the surface draws to the food's part of the view.
    void DrawOnlyOver(const SceneObject& eatable);

private:
    std::vector<std::shared_ptr<Texture>> m_EatingBrushes;
    Ref<Crumbs> m_Crumbs;
    Ref<CanvasEvaluation> m_Evaluation;
    std::vector<AudioClipPtr> m_EatingSFX;
    Ref<SceneObject> m_Eatable;
};

/// The eating canvas fitted to the three wide screens of some tablets.
class CustomEatingCanvas : public EatingCanvas {
public:
    static constexpr float SCALE_MULTIPLIER = 1.148f;

protected:
    void FitRendererToView() override;
};

} // namespace OrvikStudios::Drawing
