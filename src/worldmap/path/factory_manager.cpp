/*
 * Lends out pooled objects and cleans them on their way back in.
 */
#include "worldmap/path/factory_manager.h"

#include <algorithm>

std::shared_ptr<IRecyclable> FactoryManager::TakeFrom(ResourcePool& pool) {
    // A count of 1 is the pool's own handle; an object that is still held elsewhere stays pooled
    // for a later request.
    const auto unheld = std::ranges::find_if(pool, [](const auto& object) { return object.use_count() == 1; });
    if (unheld == pool.end()) {
        return nullptr;
    }
    std::shared_ptr<IRecyclable> object = std::move(*unheld);
    pool.erase(unheld);
    return object;
}

void FactoryManager::Recycle(std::type_index key, std::shared_ptr<IRecyclable> object) {
    if (!object) {
        return;
    }
    object->CleanUp();
    ResourcePool& pool = GetResourcePool(key);
    if (std::ranges::find(pool, object) == pool.end()) {
        pool.push_back(std::move(object));
    }
}
