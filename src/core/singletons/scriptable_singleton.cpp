/*
 * Stores a resource path without its first slash: "/Settings/Audio" becomes "Settings/Audio".
 */
#include "core/singletons/scriptable_singleton.h"

#include "engine/base/log.h"

ResourcePathAttribute::ResourcePathAttribute(std::string_view path)
    : m_Path(path.substr(path.starts_with('/') ? 1 : 0)) {
    if (path.empty()) {
        Log::Error("Invalid path (empty/null).");
    }
}
