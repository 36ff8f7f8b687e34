/*
 * Colours a dessert from the bowl it copies and shows the parts of its later states. Copy finds
 * the bowl in the recipe and passes its tint to UpdateDessertColor, which chooses between that
 * tint and the default. ApplyDessertColor then stores the choice and paints the listed sprites, by
 * a route that depends on which colour properties their materials have. The stored colour is also
 * what BakeInDessertColor reads when another picture is to match.
 */
#include "cooking/desserts/dessert.h"

#include "cooking/bowls/bowl.h"
#include "core/colors/color_extensions.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/adding/assemble_controller.h"

namespace {

// The baked picture's shader scales the art's own colour to the batter's.
constexpr std::string_view BATTER_COLOR = "_BatterColor";
constexpr std::string_view ART_COLOR = "_ArtColor";

} // namespace

void Dessert::Describe(Fields& fields) {
    RecipeItem::Describe(fields);
    fields.Add("m_DefaultColor", m_DefaultColor);
    fields.Add("m_UseDefaultColor", m_UseDefaultColor);
    fields.Add("m_LightenAmount", m_LightenAmount);
    fields.Add("m_DarkenAmount", m_DarkenAmount);
    fields.Add("m_AssetsAffectedByAverageColor", m_AssetsAffectedByAverageColor);
    fields.Add("m_AssembleController", m_AssembleController);
    fields.Add("m_StateObjects", m_StateObjects);
}

void Dessert::UpdateState(int stateIndex) {
    if (stateIndex < 0 || static_cast<size_t>(stateIndex) >= m_StateObjects.size()) {
        return;
    }
    // Parts are only switched on here, so those of earlier states stay visible.
    if (const Ref<SceneObject>& part = m_StateObjects[static_cast<size_t>(stateIndex)]) {
        part->SetActive(true);
    }
}

AssembleController* Dessert::GetAssembleController() const {
    return m_AssembleController.Get();
}

void Dessert::SetAssembleController(AssembleController* controller) {
    m_AssembleController = controller;
}

Color Dessert::DessertMainColor() const {
    // White stands in until a colour has been applied.
    return m_DessertColors.empty() ? Color::WHITE : m_DessertColors.front();
}

void Dessert::Copy() {
    if (CopyFromID().empty() || RecipeManager::IsInstanceNull()) {
        return;
    }
    const RecipeManager::ItemTable* bowls = RecipeManager::Instance().BowlsInRecipe();
    if (bowls == nullptr) {
        return;
    }
    const auto found = bowls->find(CopyFromID());
    if (found == bowls->end()) {
        return;
    }
    if (const Bowl* bowl = found->second.As<Bowl>()) {
        // The tint is taken once, at the time of copying; an entry that is not a bowl leaves the
        // colour as it was.
        UpdateDessertColor(bowl->GetAverageTint());
    }
}

void Dessert::UpdateDessertColor(Color averageColor) {
    const bool hasFoodColoring = !RecipeManager::IsInstanceNull() && RecipeManager::Instance().ContainsFoodColoring();
    // The condition groups as (not default, or coloured recipe). The default therefore wins only
    // when the dessert asks for it and the recipe has no food colouring; a missing recipe manager
    // counts as no colouring.
    ApplyDessertColor(!m_UseDefaultColor || hasFoodColoring ? averageColor : m_DefaultColor);
}

void Dessert::ApplyDessertColor(Color color) {
    // Stored before the loop because BakeInDessertColor reads it from there. The list is replaced,
    // so it holds one colour however often this runs.
    m_DessertColors = {color};
    for (const Ref<OrvikSprite>& sprite : m_AssetsAffectedByAverageColor) {
        Material* material = sprite ? sprite->GetMeshRenderer().OwnMaterial() : nullptr;
        if (material == nullptr) {
            continue;
        }
        // Tested first, so a material that also has a base colour is painted only through its
        // batter colour.
        if (material->HasProperty(BATTER_COLOR)) {
            BakeInDessertColor(*material);
        } else if (material->HasProperty("_BaseColor")) {
            material->SetColor("_BaseColor", color);
            material->SetColor("_HighlightColor", ColorExtensions::Lighten(color, m_LightenAmount));
            material->SetColor("_OutlineColor", ColorExtensions::Darken(color, m_DarkenAmount));
        } else if (material->HasProperty("_Color")) {
            material->SetColor("_Color", color);
        }
    }
}

void Dessert::BakeInDessertColor(Material& material) const {
    if (!material.HasProperty(BATTER_COLOR)) {
        return;
    }
    // Art drawn as a golden bake shows as drawn until the dessert has a colour, and while it keeps its default one.
    const bool ownBake = m_DessertColors.empty() || (m_UseDefaultColor && m_DessertColors.front() == m_DefaultColor);
    // Setting the batter colour equal to the art's own leaves the scaling without effect, which
    // shows the picture as drawn.
    material.SetColor(BATTER_COLOR, ownBake ? material.GetColor(ART_COLOR) : m_DessertColors.front());
}

void Dessert::OnDestroy() {
    RecipeItem::OnDestroy();
    m_AssetsAffectedByAverageColor.clear();
}
