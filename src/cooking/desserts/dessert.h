#pragma once

#include "engine/math/color.h"
#include "recipe_engine/items/recipe_item.h"

class AssembleController;
class Material;
class OrvikSprite;

/// The recipe item that becomes the finished treat. It takes its colour from the bowl it is copied from, or keeps a
/// fixed one when the recipe has no food colouring, and keeps it for the later steps.
class Dessert : public RecipeItem {
public:
    void Describe(Fields& fields) override;
    void Copy() override;
    /// Brings the dessert to a later state: the part of that state is shown, as the filling on a cut sponge's lower
    /// half. An index without a part changes nothing.
    void UpdateState(int stateIndex) override;

    [[nodiscard]] virtual Color DessertMainColor() const;
    [[nodiscard]] virtual const std::vector<Color>& DessertColors() const { return m_DessertColors; }
    virtual void UpdateDessertColor(Color averageColor);
    /// Shows the dessert in that colour whatever the recipe, as a dessert rebuilt from a saved one is shown.
    void ApplyDessertColor(Color color);
    /// Bakes a picture drawn in golden sponge, whose shader takes a batter's colour, in this dessert's colour: a tray's
    /// picture of it in another shape, say. A picture of another shader is left as it is.
    void BakeInDessertColor(Material& material) const;

    [[nodiscard]] Color DefaultColor() const { return m_DefaultColor; }
    [[nodiscard]] AssembleController* GetAssembleController() const;
    void SetAssembleController(AssembleController* controller);

protected:
    void OnDestroy() override;

private:
    Color m_DefaultColor = Color::WHITE;
    bool m_UseDefaultColor = false;
    float m_LightenAmount = 0.1f;
    float m_DarkenAmount = 0.1f;
    std::vector<Ref<OrvikSprite>> m_AssetsAffectedByAverageColor;
    Ref<AssembleController> m_AssembleController;
    std::vector<Color> m_DessertColors;
    std::vector<Ref<SceneObject>> m_StateObjects;
};
