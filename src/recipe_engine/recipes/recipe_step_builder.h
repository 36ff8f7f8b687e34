#pragma once

#include <memory>

class Recipe;
class RecipeStep;
struct XmlElement;

namespace RecipeStepBuilder {

/// Null, with an error, for a tag that names no kind of step.
std::shared_ptr<RecipeStep> BuildStep(const XmlElement& element, const Recipe& recipe);
/// Only while one of its steps is being read: the manager does not hold the recipe yet.
const Recipe* CurrentRecipe();

} // namespace RecipeStepBuilder
