#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

/// Holds the values of all PerApp slots. The Application has one; there is no other global state.
class AppSlots {
public:
    struct Kind {
        const std::type_info& type;
        void* (*create)();
        void (*destroy)(void*);
    };

    AppSlots();
    AppSlots(const AppSlots&) = delete;
    AppSlots& operator=(const AppSlots&) = delete;
    ~AppSlots();

    /// Destroys the values, the latest first.
    void Clear();

    static size_t NewIndex();
    /// True while an Application runs.
    static bool IsRunning();
    static void* Find(size_t index);
    static void* Create(size_t index, const Kind& kind);

private:
    struct Slot {
        void* value = nullptr;
        void (*destroy)(void*) = nullptr;
        bool isBeingCreated = false;
    };

    std::vector<Slot> m_Slots;
    std::vector<size_t> m_CreationOrder;
};

/// The one T of the running Application: made on first use, destroyed with it. For the main thread only.
template <class T>
class PerApp {
public:
    static T& Get() {
        if (T* value = Find()) {
            return *value;
        }
        const AppSlots::Kind kind{typeid(T), []() -> void* { return new T(); },
                                  [](void* value) { delete static_cast<T*>(value); }};
        return *static_cast<T*>(AppSlots::Create(INDEX, kind));
    }

    /// Null until the first Get, and again once the value is gone; safe in destructors.
    static T* Find() { return static_cast<T*>(AppSlots::Find(INDEX)); }

private:
    static inline const size_t INDEX = AppSlots::NewIndex();
};
