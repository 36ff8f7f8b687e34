#pragma once

// The template bodies of Boxed; included by boxed.h only.

namespace BoxedDetail {

template <class T>
constexpr bool IS_REF = false;
template <class T>
constexpr bool IS_REF<Ref<T>> = true;

template <class T>
constexpr bool IS_SHARED = false;
template <class T>
constexpr bool IS_SHARED<std::shared_ptr<T>> = true;

template <class T>
concept Collection = requires(const T& collection) {
    typename T::value_type;
    collection.begin() != collection.end();
};

template <class T>
concept PairCollection = Collection<T> && requires { typename T::value_type::second_type; };

/// Collections and pairs declare `==` whether or not their elements have it.
template <class T>
constexpr bool IsComparable() {
    if constexpr (!std::equality_comparable<T>) {
        return false;
    } else if constexpr (requires { typename T::second_type; }) {
        return IsComparable<typename T::first_type>() && IsComparable<typename T::second_type>();
    } else if constexpr (Collection<T>) {
        return IsComparable<typename T::value_type>();
    } else {
        return true;
    }
}

template <class T>
constexpr Boxed::Kind KindOf() {
    using enum Boxed::Kind;
    return std::is_same_v<T, bool>          ? BOOL
           : std::is_integral_v<T>          ? INTEGER
           : std::is_floating_point_v<T>    ? REAL
           : std::is_enum_v<T>              ? ENUMERATION
           : std::is_same_v<T, std::string> ? TEXT
           : std::is_same_v<T, TablePtr>    ? TABLE
           : std::is_same_v<T, ListPtr>     ? LIST
                                            : OTHER;
}

template <class T>
const T& Held(const std::any& value) {
    return *std::any_cast<T>(&value);
}

template <class T>
LooseList KeysAndValues(const T& pairs) {
    LooseList list;
    for (const auto& [key, value] : pairs) {
        list.emplace_back(key);
        list.emplace_back(value);
    }
    return list;
}

template <class T>
LooseList Elements(const T& collection) {
    LooseList list;
    for (const typename T::value_type& element : collection) {
        list.emplace_back(element);
    }
    return list;
}

} // namespace BoxedDetail

template <class T>
Boxed::Target Boxed::TargetOf(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return object ? Target{dynamic_cast<const void*>(object), &typeid(*object)} : Target{};
    } else {
        return {object, &typeid(T)};
    }
}

template <class T>
constexpr Boxed::Traits Boxed::MakeTraits() {
    using namespace BoxedDetail;
    Traits traits{.kind = KindOf<T>()};
    if constexpr (IsComparable<T>()) {
        traits.equals = [](const std::any& a, const std::any& b) -> bool { return Held<T>(a) == Held<T>(b); };
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        traits.number = [](const std::any& value) { return static_cast<double>(Held<T>(value)); };
    } else if constexpr (IS_REF<T>) {
        traits.target = [](const std::any& value) { return TargetOf(Held<T>(value).Get()); };
    } else if constexpr (IS_SHARED<T>) {
        traits.target = [](const std::any& value) { return TargetOf(Held<T>(value).get()); };
        traits.owner = [](const std::any& value) { return std::shared_ptr<const void>(Held<T>(value)); };
    } else if constexpr (PairCollection<T>) {
        traits.toLoose = [](const std::any& value) { return TableOf(KeysAndValues(Held<T>(value))); };
    } else if constexpr (Collection<T> && KindOf<T>() != Kind::TEXT) {
        traits.toLoose = [](const std::any& value) { return Boxed(Elements(Held<T>(value))); };
    }
    return traits;
}

template <class T>
constinit const Boxed::Traits Boxed::TRAITS = MakeTraits<T>();
