/*
 * Keeps at most one callback per key in a map and runs it when asked for by key.
 */
#pragma once

#include <map>
#include <stdexcept>

#include "engine/base/callback.h"

/// One callback for each key.
template <class T>
class CallbackHandler {
public:
    /// Throws for a key that has one already.
    void Register(T key, const Callback<>& callback) {
        // Indexing inserts an empty callback for a new key, so an empty entry counts as free,
        // while a filled one is left as it was by the throw.
        Callback<>& registered = m_NativeCallbacks[key];
        if (registered) {
            throw std::invalid_argument("A callback is already registered under this key.");
        }
        registered = callback;
    }

    void Unregister(T key) { m_NativeCallbacks.erase(key); }
    void Clear() { m_NativeCallbacks.clear(); }

    void Invoke(T key) const {
        if (const auto entry = m_NativeCallbacks.find(key); entry != m_NativeCallbacks.end()) {
            entry->second();
        }
    }

private:
    std::map<T, Callback<>> m_NativeCallbacks;
};
