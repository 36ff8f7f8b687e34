#pragma once

#include "core/values/ordered_map.h"

#include <string>
#include <vector>

class Fields;

/// One entry of a loader's list.
struct sAssetKeyValuePair {
    void Describe(Fields& fields);
    bool operator==(const sAssetKeyValuePair&) const = default;

    std::string key;
    /// Everything from its first "." on is cut off before loading.
    std::string AssetPath;
    std::string PrefixAssetPath;
};

/// A later entry replaces an earlier one of the same key; one without a key is left out.
namespace ListExtensions {

OrderedMap<std::string, std::string>
ConvertLoaderAssetKeyValuePairToDictionary(const std::vector<sAssetKeyValuePair>& entries);
OrderedMap<std::string, std::string>
ConvertLoaderAssetKeyValuePairToPrefixDictionary(const std::vector<sAssetKeyValuePair>& entries);

} // namespace ListExtensions
