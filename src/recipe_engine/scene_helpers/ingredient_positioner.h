#pragma once

#include "recipe_engine/items/recipe_item.h"

class BoxCollider;

/// Lays ingredients out in a box, in bands from the tallest down to the shortest, the narrow ones alternating between
/// the left and the right half.
class IngredientPositioner : public RecipeItem {
public:
    static constexpr int INGREDIENTS_DEPTH = 4;

    virtual void AddIngredient(SceneObject& object);
    virtual void ForceUpdatePosition();
    virtual void DestroyAllItems();
    virtual void GridCreation();
    virtual void PositioningItemsBySize();

    [[nodiscard]] const std::map<int, Vector3>& Grid() const { return m_Grid; }

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    Ref<BoxCollider> m_BoxCollider;
    Ref<SceneObject> m_IngredientPositionerTop;
    Ref<SceneObject> m_IngredientOpenAnchor;
    std::map<int, Vector3> m_Grid;
    std::vector<Ref<SceneObject>> m_Ingredients;
};
