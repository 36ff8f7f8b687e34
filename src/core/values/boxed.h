#pragma once

#include "engine/base/ref.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Boxed;
class LooseTable;
using LooseList = std::vector<Boxed>;

// Tables and lists are shared: whoever holds one sees the changes of the others.
using TablePtr = std::shared_ptr<LooseTable>;
using ListPtr = std::shared_ptr<LooseList>;

/// One value of any copyable type, or null. It keeps its type: an int is not a double, and two enumerations that share
/// a number never match.
///
///     if (args == eLanternEvent::LIT) { ... }
///     if (const auto* note = args.TryAs<sNotification>()) { ... }
///     Lantern* lantern = args.Object<Lantern>();
///
/// Any text is kept as a `std::string`, a table or list as a `TablePtr` or `ListPtr`, and a pointer as a `Ref`.
class Boxed {
    template <class T>
    static constexpr bool IS_KEPT_AS_GIVEN =
        !std::is_same_v<T, Boxed> && !std::is_pointer_v<T> && !std::is_null_pointer_v<T> &&
        !std::is_same_v<T, std::string_view> && !std::is_same_v<T, char> && !std::is_same_v<T, LooseTable> &&
        !std::is_same_v<T, LooseList> && !std::is_same_v<T, TablePtr> && !std::is_same_v<T, ListPtr>;

public:
    enum class Kind { NONE, BOOL, INTEGER, REAL, TEXT, ENUMERATION, TABLE, LIST, OTHER };

    Boxed() = default;
    Boxed(std::nullptr_t) {}
    Boxed(const char* text);
    Boxed(std::string_view text);
    Boxed(std::same_as<char> auto character) : Boxed(std::string(1, character)) {}
    Boxed(TablePtr table);
    Boxed(ListPtr list);
    Boxed(LooseTable table);
    Boxed(std::same_as<LooseList> auto list) : Boxed(std::make_shared<decltype(list)>(std::move(list))) {}

    template <class T>
        requires std::is_class_v<T>
    Boxed(T* object) : Boxed(object ? Boxed(Ref<T>(object)) : Boxed()) {}

    template <class T>
        requires IS_KEPT_AS_GIVEN<T>
    Boxed(T value) : m_Value(std::move(value)), m_Traits(&TRAITS<T>) {}

    bool IsNull() const { return !m_Value.has_value(); }
    Kind GetKind() const { return IsNull() ? Kind::NONE : m_Traits->kind; }
    bool IsNumber() const { return GetKind() == Kind::INTEGER || GetKind() == Kind::REAL; }

    template <class T>
    bool Is() const {
        return TryAs<T>() != nullptr;
    }

    /// Null unless the value is exactly a `T`.
    template <class T>
    const T* TryAs() const {
        return std::any_cast<T>(&m_Value);
    }

    /// Throws InvalidCastError unless the value is exactly a `T`.
    template <class T>
    const T& As() const {
        const T* value = TryAs<T>();
        if (!value) {
            ThrowInvalidCast(typeid(T));
        }
        return *value;
    }

    /// What a boxed `Ref` or shared pointer leads to, when that is alive and is a `T` (or derives from it).
    template <class T>
    T* Object() const {
        return static_cast<T*>(FindObject(typeid(T)));
    }

    /// As `Object`, for a boxed shared pointer.
    template <class T>
    std::shared_ptr<T> Shared() const {
        T* object = Object<T>();
        return object && m_Traits->owner ? std::shared_ptr<T>(m_Traits->owner(m_Value), object) : nullptr;
    }

    /// Null unless the value is a table.
    TablePtr Table() const;
    /// Null unless the value is a list.
    ListPtr List() const;
    /// Any boolean, number or enumeration as a double; throws InvalidCastError for the rest.
    double Number() const;
    /// A typed list or set as a loose list, a text-keyed map as a loose table; null for the rest.
    Boxed ToLoose() const;

    /// Booleans as "True" and "False", an enumeration as its number, null as empty text.
    std::string ToString() const;
    std::string KindName() const;

    /// Equal in type and in value. Tables, lists and objects compare by identity; a type without `==` never matches.
    bool operator==(const Boxed& other) const;

    [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

private:
    /// A complete object and its own class.
    struct Target {
        const void* address = nullptr;
        const std::type_info* type = nullptr;
    };

    /// What can be asked of a value without knowing its type; null where the type has no answer.
    struct Traits {
        Kind kind = Kind::OTHER;
        bool (*equals)(const std::any&, const std::any&) = nullptr;
        double (*number)(const std::any&) = nullptr;
        Target (*target)(const std::any&) = nullptr;
        std::shared_ptr<const void> (*owner)(const std::any&) = nullptr;
        Boxed (*toLoose)(const std::any&) = nullptr;
    };

    template <class T>
    static constexpr Traits MakeTraits();
    template <class T>
    static const Traits TRAITS;

    template <class T>
    static Target TargetOf(const T* object);
    static Boxed TableOf(const LooseList& keysAndValues);
    void* FindObject(const std::type_info& wanted) const;

    std::any m_Value;
    const Traits* m_Traits = nullptr;
};

#include "core/values/boxed_traits.h"
