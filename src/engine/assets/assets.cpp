/*
 * Passes each call on to the library that PerApp hands out, asking for it afresh every time, so
 * that no pointer to it is kept here from one call to the next.
 */
#include "engine/assets/assets.h"

#include "engine/base/per_app.h"

AssetLibrary& Assets::Library() {
    return PerApp<AssetLibrary>::Get();
}
SceneObject* Assets::LoadTemplate(std::string_view path) {
    return Library().LoadTemplate(path);
}
std::optional<SceneObject*> Assets::ReadTemplateWithin(std::string_view path, WorkBudget budget) {
    return Library().ReadTemplateWithin(path, budget);
}
bool Assets::Exists(std::string_view path) {
    return Library().Exists(path);
}
void Assets::UnloadUnused() {
    Library().UnloadUnused();
}

void Assets::UnloadBetweenScenes() {
    Library().UnloadBetweenScenes();
}
