/*
 * Turns a loader's entry list into a table from key to one of the entry's two paths. Both
 * conversions go through ByKey, which takes the path as a member pointer, so they treat empty and
 * repeated keys alike.
 */
#include "core/loader/asset_key_value_pair.h"

#include "engine/scene/fields.h"

namespace {

using PathTable = OrderedMap<std::string, std::string>;

PathTable ByKey(const std::vector<sAssetKeyValuePair>& entries, std::string sAssetKeyValuePair::* path) {
    PathTable table;
    for (const sAssetKeyValuePair& entry : entries) {
        if (!entry.key.empty()) {
            // Entries (a, x), (b, y), (a, z) give z for a and y for b.
            table.insert_or_assign(entry.key, entry.*path);
        }
    }
    return table;
}

} // namespace

void sAssetKeyValuePair::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("AssetPath", AssetPath);
    fields.Add("PrefixAssetPath", PrefixAssetPath);
}

PathTable ListExtensions::ConvertLoaderAssetKeyValuePairToDictionary(const std::vector<sAssetKeyValuePair>& entries) {
    return ByKey(entries, &sAssetKeyValuePair::AssetPath);
}

PathTable
ListExtensions::ConvertLoaderAssetKeyValuePairToPrefixDictionary(const std::vector<sAssetKeyValuePair>& entries) {
    return ByKey(entries, &sAssetKeyValuePair::PrefixAssetPath);
}
