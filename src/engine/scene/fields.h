#pragma once

#include "engine/assets/asset.h"
#include "engine/base/enum_names.h"
#include "engine/scene/field_source.h"
#include "engine/scene/field_values.h"

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

enum eFieldRule : uint8_t { Optional, Required };

/// How the values of one C++ type are read and copied.
struct FieldType {
    const std::type_info& type;
    void (*read)(void* value, const FieldSource& source);
    void (*copy)(void* to, const void* from, const CopyMap& map);
    bool (*isSet)(const void* value);
};

/// A stored field of one object; valid only as long as that object is.
struct Field {
    template <class T>
    [[nodiscard]] T* As() const {
        return type->type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }

    /// From content's spelling; not for references to objects. Throws when the text is no such value.
    void SetFromText(std::string_view text) const;

    std::string_view name;
    void* address;
    const FieldType* type;
    eFieldRule rule;
    /// Reads one more element of a list made by AddEach.
    void (*append)(void* list, const FieldSource& source) = nullptr;
    /// Only for an enumeration.
    const EnumTable& (*enumTable)() = nullptr;
    int (*enumValue)(const void* value) = nullptr;
};

template <class T>
struct FieldCodec;

/// What Describe fills in. A field may be anything with a ParseValue, an enumeration, a Ref, a shared_ptr to an asset,
/// a struct with a Describe of its own, or a vector or optional of those.
class Fields {
public:
    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// The name must be a literal.
    template <class T>
    void Add(std::string_view name, T& value, eFieldRule rule = Optional) {
        Field& field = Add(name, &value, FIELD_TYPE<T>, rule);
        if constexpr (std::is_enum_v<T>) {
            field.enumTable = &EnumTableOf<T>;
            field.enumValue = [](const void* address) { return static_cast<int>(*static_cast<const T*>(address)); };
        }
    }

    /// A list whose elements stand directly in the owner's XML element, each under this tag.
    template <class T>
    void AddEach(std::string_view tag, std::vector<T>& list) {
        Add(tag, &list, FIELD_TYPE<std::vector<T>>, Optional).append = [](void* to, const FieldSource& source) {
            FieldCodec<T>::Read(static_cast<std::vector<T>*>(to)->emplace_back(), source);
        };
    }

    /// For clip events and messages. The method takes nothing, or one value that is read from text.
    template <class Owner, class Base, class R, class... Arg>
    void AddMethod(std::string_view name, Owner* owner, R (Base::*method)(Arg...)) {
        if (name != m_WantedMethod) {
            return;
        }
        m_Method = Callback<std::string_view>::Unowned([owner, method](std::string_view text) {
            if constexpr ((std::is_same_v<Arg, std::string_view> && ...)) {
                (owner->*method)(Arg(text)...);
            } else {
                (owner->*method)(FromText<std::remove_cvref_t<Arg>>(text)...);
            }
        });
    }

    [[nodiscard]] const std::vector<Field>& All() const { return m_Fields; }
    [[nodiscard]] const Field* Find(std::string_view name) const;

    /// Logs each attribute or child that names no field or holds no such value, and reads the rest.
    void Read(const FieldSource& source) const;
    /// Logs each required field that is not set.
    void CheckRequired(const FieldSource& source) const;
    void CopyFrom(const Fields& original, const CopyMap& map) const;

    /// Empty when the object describes no such method.
    static Callback<std::string_view> FindMethod(Object& object, std::string_view name);

private:
    template <class T>
    static bool IsSet(const T& value) {
        if constexpr (requires { value.empty(); }) {
            return !value.empty();
        } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>) {
            return static_cast<bool>(value);
        } else {
            return true;
        }
    }

    template <class T>
    static constexpr FieldType FIELD_TYPE{
        typeid(T), [](void* value, const FieldSource& source) { FieldCodec<T>::Read(*static_cast<T*>(value), source); },
        [](void* to, const void* from, const CopyMap& map) {
            FieldCodec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), map);
        },
        [](const void* value) { return IsSet(*static_cast<const T*>(value)); }};

    template <class T>
    static T FromText(std::string_view text) {
        T value{};
        FieldCodec<T>::Read(value, FieldSource(text));
        return value;
    }

    Field& Add(std::string_view name, void* address, const FieldType& type, eFieldRule rule);

    std::vector<Field> m_Fields;
    std::string_view m_WantedMethod;
    Callback<std::string_view> m_Method;
};

template <class T>
concept DescribedStruct = requires(T& value, Fields& fields) { value.Describe(fields); };

template <class T>
concept ParsedFromText = requires(T& value) { ParseValue(std::string_view(), value); };

template <class T>
struct FieldCodec {
    static void Read(T& value, const FieldSource& source) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(source.ReadEnum(EnumTableOf<T>()));
        } else if constexpr (!DescribedStruct<T>) {
            ParseValue(source.Text(), value);
        } else {
            ReadStruct(value, source);
        }
    }

    static void Copy(T& to, const T& from, const CopyMap& map) {
        if constexpr (DescribedStruct<T> && !ParsedFromText<T>) {
            // Describe hands out addresses and changes nothing.
            auto& original = const_cast<T&>(from);
            if constexpr (requires { original.OnBeforeStore(); }) {
                original.OnBeforeStore();
            }
            Fields::Of(to).CopyFrom(Fields::Of(original), map);
            FinishLoading(to);
        } else {
            to = from;
        }
    }

private:
    /// A struct that also has a ParseValue can be written either way; it is copied as a plain value.
    static void ReadStruct(T& value, const FieldSource& source) {
        if constexpr (ParsedFromText<T>) {
            if (!source.Text().empty()) {
                ParseValue(source.Text(), value);
                return;
            }
        }
        const Fields fields = Fields::Of(value);
        fields.Read(source);
        fields.CheckRequired(source);
        FinishLoading(value);
    }

    static void FinishLoading(T& value) {
        if constexpr (requires { value.OnAfterLoad(); }) {
            value.OnAfterLoad();
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const FieldSource& source) {
        FieldCodec<T>::Read(value.emplace(), source);
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& map) {
        to.reset();
        if (from) {
            FieldCodec<T>::Copy(to.emplace(), *from, map);
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const FieldSource& source) {
        // In an attribute, values that have commas of their own are parted by semicolons.
        constexpr bool hasCommas = std::is_class_v<T> && std::is_trivially_destructible_v<T>;
        const std::vector<FieldSource> items = source.Items(hasCommas ? ';' : ',');
        list.clear();
        // Content is read once and kept: a list grown by doubling would keep up to half again its size unused.
        list.reserve(items.size());
        for (const FieldSource& itemSource : items) {
            T item{};
            FieldCodec<T>::Read(item, itemSource);
            list.push_back(std::move(item));
        }
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& map) {
        to.clear();
        to.reserve(from.size());
        for (const T& original : from) {
            T item{};
            FieldCodec<T>::Copy(item, original, map);
            to.push_back(std::move(item));
        }
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& ref, const FieldSource& source) {
        const auto isTarget = [](Referable* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
        ref = dynamic_cast<T*>(source.ReadReference(isTarget, typeid(T)));
    }

    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& map) {
        Referable* copy = map.Find(dynamic_cast<const Referable*>(from.Get()));
        to = copy != nullptr ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& asset, const FieldSource& source) {
        using Loaded = std::remove_const_t<T>;
        asset = std::dynamic_pointer_cast<Loaded>(source.ReadAsset(AssetKind::Of<Loaded>()));
    }

    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CopyMap&) { to = from; }
};
