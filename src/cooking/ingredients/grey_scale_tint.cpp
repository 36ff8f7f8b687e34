/*
 * Recolours a piece by looking up the ingredient's tint and writing it, with a lighter and a
 * darker shade, into the material of each renderer below the object. An ingredient that can't be
 * found leaves the piece untouched and logs a warning.
 */
#include "cooking/ingredients/grey_scale_tint.h"

#include "core/colors/color_extensions.h"
#include "core/logging/deorvik.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "recipe_engine/recipes/recipe_manager.h"

namespace {

constexpr std::string_view ICING_SHADER = "Orvik Studios/Icing";
constexpr float TINT_SHADE = 0.2f;

} // namespace

void TintGreyScale(SceneObject& piece, const std::string& ingredientId) {
    // A missing recipe manager is handled like an unknown ingredient, so both end in the warning.
    const Ingredient* ingredient =
        RecipeManager::IsInstanceNull() ? nullptr : RecipeManager::Instance().Ingredients().Find(ingredientId);
    if (ingredient == nullptr) {
        Deorvik::LogWarning(fmt::format("*** TintGreyScale: no ingredient {} in the catalogue", ingredientId));
        return;
    }
    const Color tint = ingredient->Tint();
    const std::shared_ptr<Shader> icing = Shader::Find(std::string(ICING_SHADER));
    for (Renderer* renderer : piece.GetComponentsInChildren<Renderer>(true)) {
        Material* material = renderer->OwnMaterial();
        if (material == nullptr) {
            continue;
        }
        // If the shader isn't found, the material keeps its own and the three colours are still
        // set.
        if (icing) {
            material->SetShader(icing);
        }
        material->SetColor("_BaseColor", tint);
        material->SetColor("_HighlightColor", ColorExtensions::Lighten(tint, TINT_SHADE));
        material->SetColor("_OutlineColor", ColorExtensions::Darken(tint, TINT_SHADE));
    }
}
