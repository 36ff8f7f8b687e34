#include "core/values/loose_table.h"

LooseTable::LooseTable() = default;

LooseTable::LooseTable(Entries entries) {
    for (const auto& [key, value] : entries) {
        Set(key, value);
    }
}

bool LooseTable::Contains(std::string_view key) const {
    return contains(std::string(key));
}

Boxed LooseTable::Get(std::string_view key) const {
    const Boxed* value = TableView(*this).Find(key);
    return value ? *value : Boxed();
}

void LooseTable::Set(std::string_view key, Boxed value) {
    insert_or_assign(std::string(key), std::move(value));
}

bool LooseTable::Remove(std::string_view key) {
    return erase(std::string(key)) > 0;
}

std::vector<std::string> LooseTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(size());
    for (const auto& [key, value] : *this) {
        keys.push_back(key);
    }
    return keys;
}

TablePtr MakeTable(LooseTable::Entries entries) {
    return std::make_shared<LooseTable>(entries);
}

ListPtr MakeList(std::initializer_list<Boxed> elements) {
    return std::make_shared<LooseList>(elements);
}

const Boxed* TableView::Find(std::string_view key) const {
    if (!m_Table) {
        return nullptr;
    }
    const auto entry = m_Table->find(std::string(key));
    return entry == m_Table->end() ? nullptr : &entry->second;
}
