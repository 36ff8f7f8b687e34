/*
 * Runs the filters listed in a configuration's file and writes the values they override into that
 * file before it is read. EvaluateFilters clears m_Overrides, ProcessFilters runs the filters in
 * ascending priority so that they can add to it through SetOverrides, and ApplyOverrides writes
 * the result and has the subclass read it. This happens on each copy that Reload preprocesses and,
 * for enabled configurations, whenever UpdateFilterStatuses raises the per-app event.
 */
#include "persistence/configuration/filterable_configuration.h"

#include <map>

#include "core/extensions/hashtable_extensions.h"
#include "core/logging/deorvik.h"
#include "engine/base/per_app.h"
#include "persistence/configuration/filters/date_time_filter.h"
#include "persistence/configuration/filters/internal_device_filter.h"
#include "persistence/configuration/filters/os_version_filter.h"
#include "persistence/configuration/filters/region_filter.h"
#include "persistence/configuration/filters/save_manager_filter.h"
#include "persistence/configuration/json_file_extensions.h"

namespace {

constexpr std::string_view DEBUG_TAG = "FilterConfiguration";

template <class T>
std::shared_ptr<IFilter> Make() {
    return std::make_shared<T>();
}

// InternalDeviceFilter has its own factory because it must subscribe to a device event while
// already held by a shared pointer.
constexpr std::pair<std::string_view, std::shared_ptr<IFilter> (*)()> FILTER_KINDS[] = {
    {"DateTimeFilter", &Make<DateTimeFilter>},       {"InternalDeviceFilter", &InternalDeviceFilter::Create},
    {"OSVersionFilter", &Make<OSVersionFilter>},     {"RegionFilter", &Make<RegionFilter>},
    {"SaveManagerFilter", &Make<SaveManagerFilter>},
};

struct NamedFilter {
    std::string name;
    Boxed content;
};

struct FilterStatus {
    Event<> OnFiltersReloadRequired;
};

/// Of two filters with one priority, the later takes the next free one below.
std::map<std::int64_t, NamedFilter> SortByPriority(const LooseTable& filters, const std::string& fileKey) {
    std::map<std::int64_t, NamedFilter> sorted;
    for (const auto& [name, value] : filters) {
        if (name.empty() || value.IsNull()) {
            continue;
        }
        const TablePtr filter = value.Table();
        if (!filter) {
            Deorvik::LogWarningFormat(DEBUG_TAG,
                                      "Old format of filter detected for JSON: {0}. This may still work but filter "
                                      "priorities or content could be wrong when dealing with multiple filters.",
                                      fileKey);
        }
        // A 64-bit value leaves room to count down below the smallest int without overflow.
        std::int64_t priority = HashtableExtensions::GetValue<int>(filter, FilterableConfiguration::PRIORITY_KEY);
        // With 5 and 4 taken, another filter of priority 5 gets 3.
        while (sorted.contains(priority)) {
            --priority;
        }
        // In the old format the value itself is the content.
        sorted[priority] = {name, filter ? filter->Get(FilterableConfiguration::CONTENT_KEY) : value};
    }
    return sorted;
}

} // namespace

void FilterableConfiguration::ProcessFilters(const JSONFile& file, FilterableConfiguration& configuration) {
    const TablePtr filters = file.Values()->Get(ROOT_JSON_KEY).Table();
    if (!filters) {
        return;
    }
    // The map runs from low to high and SetOverrides lets a later value win, so the highest
    // priority decides a contested key: priority 2 beats priority 1.
    for (const auto& [priority, named] : SortByPriority(*filters, file.FileKey())) {
        const std::shared_ptr<IFilter> filter = CreateInstance(named.name);
        if (named.content.IsNull()) {
            continue;
        }
        if (filter) {
            filter->Process(configuration, named.content);
        } else {
            Deorvik::LogErrorFormat(DEBUG_TAG,
                                    "The Filter Type '{0}' could not be found. This filter was requested by the json "
                                    "file '{1}'. You might have a spelling mistake in the filter name or an out of "
                                    "date module.",
                                    named.name, file.FileKey());
        }
    }
}

std::shared_ptr<IFilter> FilterableConfiguration::CreateInstance(std::string_view typeName) {
    for (const auto& [name, make] : FILTER_KINDS) {
        if (name == typeName) {
            return make();
        }
    }
    if (!typeName.empty()) {
        Deorvik::LogExceptionFormat(DEBUG_TAG, "Invalid filter type: \"OrvikStudios.Configurations.Filtering.{0}\".",
                                    typeName);
    }
    return nullptr;
}

void FilterableConfiguration::ReloadOverrides() {
    if (m_Configuration) {
        // Goes straight to EvaluateFilters, past the comparison in Reload, so the subclass reads
        // its values again even if nothing changed.
        EvaluateFilters(JSONFile(*m_Configuration));
    }
}

void FilterableConfiguration::SetOverrides(const LooseTable& overrides) {
    for (const auto& [key, value] : overrides) {
        m_Overrides.Set(key, value);
    }
}

void FilterableConfiguration::OnEnable() {
    DynamicConfiguration::OnEnable();
    FilterStatusHandler::RegisterCallback({this, &FilterableConfiguration::ReloadOverrides});
}

void FilterableConfiguration::OnDisable() {
    DynamicConfiguration::OnDisable();
    FilterStatusHandler::DeregisterCallback({this, &FilterableConfiguration::ReloadOverrides});
}

void FilterableConfiguration::Preprocess(const JSONFile& file) {
    DynamicConfiguration::Preprocess(file);
    EvaluateFilters(file);
}

void FilterableConfiguration::ApplyOverrides(const JSONFile& file, const LooseTable& overrides) {
    for (const auto& [key, value] : overrides) {
        file.Values()->Set(key, value);
    }
    // Runs even without overrides, so the subclass has read the file before Reload compares it.
    LoadFromJsonFile(file);
}

void FilterableConfiguration::EvaluateFilters(const JSONFile& file) {
    // Without this, overrides from filters that no longer apply would be written into the next
    // file.
    m_Overrides.clear();
    ProcessFilters(file, *this);
    // Passes a copy, so a SetOverrides call made meanwhile cannot change the table being walked.
    ApplyOverrides(file, LooseTable(m_Overrides));
}

void SwrveDynamicConfiguration::OnSwrveResourcesUpdated() {
    // Cloned so that the filters write into a separate table; written into the copy in force,
    // their changes would leave Reload no difference to find. With no copy yet, the empty file
    // makes Reload return at once.
    Reload(m_Configuration ? JSONFileExtensions::Clone(*m_Configuration) : JSONFile());
}

void FilterStatusHandler::RegisterCallback(const Callback<>& callback) {
    PerApp<FilterStatus>::Get().OnFiltersReloadRequired.Add(callback);
}

void FilterStatusHandler::DeregisterCallback(const Callback<>& callback) {
    PerApp<FilterStatus>::Get().OnFiltersReloadRequired.Remove(callback);
}

void FilterStatusHandler::UpdateFilterStatuses() {
    PerApp<FilterStatus>::Get().OnFiltersReloadRequired.Raise();
}
