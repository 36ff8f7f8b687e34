/*
 * Pairs a `std::any` with a pointer to the traits of its type, whose functions answer questions
 * asked without naming that type. An empty `std::any` is what makes a value null, whatever the
 * traits pointer holds. Methods therefore test `IsNull` before they follow that pointer, which may
 * itself be null, and then test the function they want.
 */
#include "core/values/boxed.h"

#include "core/text/invariant.h"
#include "core/values/conversion_errors.h"
#include "core/values/loose_table.h"
#include "engine/base/type_name.h"

#include <cxxabi.h>
#include <fmt/format.h>

// A `std::string` cannot be made from a null pointer, so that becomes a null value.
Boxed::Boxed(const char* text) : Boxed(text ? Boxed(std::string(text)) : Boxed()) {}

Boxed::Boxed(std::string_view text) : Boxed(std::string(text)) {}

// An empty pointer leaves the value unset, so the result is null even though its traits are those
// of a table.
Boxed::Boxed(TablePtr table) : m_Traits(&TRAITS<TablePtr>) {
    if (table) {
        m_Value = std::move(table);
    }
}

Boxed::Boxed(ListPtr list) : m_Traits(&TRAITS<ListPtr>) {
    if (list) {
        m_Value = std::move(list);
    }
}

Boxed::Boxed(LooseTable table) : Boxed(std::make_shared<LooseTable>(std::move(table))) {}

TablePtr Boxed::Table() const {
    const TablePtr* table = TryAs<TablePtr>();
    return table ? *table : nullptr;
}

ListPtr Boxed::List() const {
    const ListPtr* list = TryAs<ListPtr>();
    return list ? *list : nullptr;
}

double Boxed::Number() const {
    if (IsNull() || !m_Traits->number) {
        ThrowInvalidCast(typeid(double));
    }
    return m_Traits->number(m_Value);
}

Boxed Boxed::ToLoose() const {
    return !IsNull() && m_Traits->toLoose ? m_Traits->toLoose(m_Value) : Boxed();
}

std::string Boxed::ToString() const {
    switch (GetKind()) {
    case Kind::NONE:
        return {};
    case Kind::BOOL:
        return Invariant::ToString(As<bool>());
    case Kind::INTEGER:
    case Kind::ENUMERATION:
        // An `int64_t` is written directly, because a double holds whole numbers exactly only up
        // to 2^53.
        return Is<int64_t>() ? std::to_string(As<int64_t>()) : fmt::format("{:.0f}", Number());
    case Kind::REAL:
        // A float goes to its own overload for 7 digits; as a double it would show 15.
        return Is<float>() ? Invariant::ToString(As<float>()) : Invariant::ToString(Number());
    case Kind::TEXT:
        return As<std::string>();
    default:
        return KindName();
    }
}

std::string Boxed::KindName() const {
    switch (GetKind()) {
    case Kind::NONE:
        return "null";
    case Kind::TEXT:
        return "String";
    case Kind::TABLE:
        return "Hashtable";
    case Kind::LIST:
        return "ArrayList";
    default:
        return TypeName(m_Value.type());
    }
}

bool Boxed::operator==(const Boxed& other) const {
    if (IsNull() || other.IsNull()) {
        return IsNull() == other.IsNull();
    }
    // Objects match by address before the types are compared, so references of different types to
    // one object can be equal.
    if (m_Traits->target && other.m_Traits->target) {
        return m_Traits->target(m_Value).address == other.m_Traits->target(other.m_Value).address;
    }
    // The traits pointer stands for the type, so an int 1 does not equal a double 1.
    return m_Traits == other.m_Traits && m_Traits->equals && m_Traits->equals(m_Value, other.m_Value);
}

void Boxed::ThrowInvalidCast(const std::type_info& wanted) const {
    throw InvalidCastError(fmt::format("Cannot use {} as {}.", KindName(), TypeName(wanted)));
}

Boxed Boxed::TableOf(const LooseList& keysAndValues) {
    const TablePtr table = MakeTable();
    // Keys and values alternate, so the list must have an even length. One key that is not a
    // string makes the whole result null.
    for (size_t i = 0; i < keysAndValues.size(); i += 2) {
        const std::string* key = keysAndValues[i].TryAs<std::string>();
        if (!key) {
            return {};
        }
        table->insert_or_assign(*key, keysAndValues[i + 1]);
    }
    return table;
}

void* Boxed::FindObject(const std::type_info& wanted) const {
    const Target target = !IsNull() && m_Traits->target ? m_Traits->target(m_Value) : Target();
    if (!target.address) {
        return nullptr;
    }
    // The two classes are known only at run time, so dynamic_cast cannot name them. This is the search that the
    // runtime makes to match a thrown object with a handler for one of its bases.
    void* address = const_cast<void*>(target.address);
    // Gives null when the wanted type is not a class, and the search is then skipped.
    const auto* base = dynamic_cast<const abi::__class_type_info*>(&wanted);
    // The upcast also moves `address` to the base part of the object, which may lie elsewhere than
    // its start. `Object` relies on this, as it casts the result straight to its type.
    return base && target.type->__do_upcast(base, &address) ? address : nullptr;
}
