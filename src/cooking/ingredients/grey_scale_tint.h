#pragma once

#include <string>

class SceneObject;

/// Draws every renderer under the object with the icing shader in the catalogue tint of the ingredient, for pieces
/// drawn in grey.
void TintGreyScale(SceneObject& piece, const std::string& ingredientId);
