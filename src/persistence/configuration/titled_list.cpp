#include "persistence/configuration/titled_list.h"

TitledList::TitledList(std::string name, ListPtr entries)
    : m_Name(std::move(name)), m_Entries(entries ? std::move(entries) : MakeList()) {}

TitledList::TitledList(const LooseTable& table) : m_Entries(table.Get(Keys::ENTRIES).List()) {
    if (const Boxed name = table.Get(Keys::NAME); name.Is<std::string>()) {
        m_Name = name.As<std::string>();
    }
}
