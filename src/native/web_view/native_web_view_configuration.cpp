/*
 * Fills two domain lists from a JSON configuration and hands each out as one comma-separated text.
 * OnEnable starts the load, and LoadFromJsonFile takes both lists through the same helper.
 */
#include "native/web_view/native_web_view_configuration.h"

#include "core/extensions/array_list_extensions.h"
#include "core/extensions/hashtable_extensions.h"
#include "core/logging/deorvik.h"
#include "engine/base/strings.h"

namespace {

constexpr std::string_view DEBUG_TAG = "NativeWebViewConfiguration";

// A missing key leaves the list as it was, so a file that holds only one of the two keys changes
// only that list.
void ReadList(const JSONFile& file, std::string_view key, std::vector<std::string>& domains) {
    if (file.ContainsKey(key)) {
        const auto list = HashtableExtensions::GetValue<ListPtr>(file.Values(), key, MakeList());
        domains = ArrayListExtensions::ToList<std::string>(*list);
        Deorvik::LogFormat(DEBUG_TAG, "Loading NativeWebView {0} from Config.", key);
    }
}

} // namespace

void NativeWebViewConfiguration::LoadFromJsonFile(const JSONFile& jsonFile) {
    ReadList(jsonFile, "Whitelist", m_WhiteList);
    ReadList(jsonFile, "Blacklist", m_BlackList);
}

// The entries a.com and b.com give "a.com,b.com"; an empty list gives empty text.
std::string NativeWebViewConfiguration::Whitelist() const {
    return Strings::Join(m_WhiteList, ",");
}

std::string NativeWebViewConfiguration::Blacklist() const {
    return Strings::Join(m_BlackList, ",");
}

void NativeWebViewConfiguration::OnEnable() {
    FilterableConfiguration::OnEnable();
    Load();
}
