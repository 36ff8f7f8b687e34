#pragma once

#include "engine/assets/assets.h"

/// For module initializers. `T` is `SceneObject` or a component class.
namespace InitializerUtility {

/// A copy of the template at `path`; null when there is none.
template <class T = SceneObject>
T* CreateResourceInstance(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    T* original = nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
        original = Assets::LoadTemplate(path);
    } else {
        original = Assets::LoadTemplate<T>(path);
    }
    return original ? &::Instantiate(*original) : nullptr;
}

/// A copy of each target that exists.
template <class T>
std::vector<Ref<T>> Instantiate(const std::vector<Ref<T>>& targets) {
    std::vector<Ref<T>> copies;
    for (const Ref<T>& target : targets) {
        if (target) {
            copies.emplace_back(::Instantiate(*target));
        }
    }
    return copies;
}

template <class T>
void DontDestroyOnLoad(const std::vector<Ref<T>>& targets) {
    for (const Ref<T>& target : targets) {
        if (target) {
            target->GetTransform().Owner().KeepAcrossLoads();
        }
    }
}

} // namespace InitializerUtility
