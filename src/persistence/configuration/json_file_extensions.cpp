#include "persistence/configuration/json_file_extensions.h"

#include <algorithm>

#include "core/json/orvik_json.h"
#include "engine/platform/files.h"

namespace JSONFileExtensions {
namespace {

Boxed CloneValue(const Boxed& value) {
    if (const TablePtr table = value.Table()) {
        return Clone(table);
    }
    return value.List() ? Boxed(Clone(value.List())) : value;
}

bool AreEqual(const Boxed& a, const Boxed& b) {
    if (a.Table()) {
        return IsEqualByValue(a.Table(), b.Table());
    }
    if (a.List()) {
        return IsEqualByValue(a.List(), b.List());
    }
    return a.IsNumber() && b.IsNumber() ? a.Number() == b.Number() : a == b;
}

std::size_t CountWithoutHash(const LooseTable& table) {
    return table.size() - (table.Contains(JSONFile::HASH_KEY) ? 1 : 0);
}

} // namespace

JSONFile Clone(const JSONFile& file) {
    JSONFile copy;
    copy.SetFileKey(file.FileKey());
    copy.SetValues(Clone(file.Values()));
    return copy;
}

TablePtr Clone(const TablePtr& table) {
    if (!table) {
        return nullptr;
    }
    TablePtr copy = MakeTable();
    for (const auto& [key, value] : *table) {
        copy->Set(key, CloneValue(value));
    }
    return copy;
}

ListPtr Clone(const ListPtr& list) {
    if (!list) {
        return nullptr;
    }
    ListPtr copy = MakeList();
    std::ranges::transform(*list, std::back_inserter(*copy), CloneValue);
    return copy;
}

bool IsEqualByValue(const JSONFile& a, const JSONFile& b) {
    return IsEqualByValue(a.Values(), b.Values());
}

bool IsEqualByValue(const TablePtr& a, const TablePtr& b) {
    if (a == b || !a || !b) {
        return a == b;
    }
    return CountWithoutHash(*a) == CountWithoutHash(*b) && std::all_of(a->begin(), a->end(), [&](const auto& entry) {
               const auto& [key, value] = entry;
               return key == JSONFile::HASH_KEY || (b->Contains(key) && AreEqual(value, b->Get(key)));
           });
}

bool IsEqualByValue(const ListPtr& a, const ListPtr& b) {
    return a == b || (a && b && std::ranges::equal(*a, *b, AreEqual));
}

void WriteFile(const JSONFile& file, const std::filesystem::path& path) {
    if (!path.empty() && !file.Values()->empty()) {
        Files::Write(path, OrvikJson::jsonEncode(file.Values(), true).value());
    }
}

} // namespace JSONFileExtensions
