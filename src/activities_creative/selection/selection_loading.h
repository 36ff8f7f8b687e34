#pragma once

#include <string>

class SceneObject;

/// Loads an activity item by the name of its component class, as the step files give it.
namespace SelectionLoading {

/// The class is looked up among the registered types; with none, a template folder still gives the plain object.
SceneObject* LoadItem(const std::string& className, const std::string& itemName, const std::string& templatePath);

} // namespace SelectionLoading
