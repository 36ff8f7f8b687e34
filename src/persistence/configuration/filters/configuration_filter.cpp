/*
 * Turns a filter's list of entries into overrides for the configuration. Process hands the list to
 * GetOverrides, which asks AreRequirementsMet about each table entry and merges the overrides of
 * those that pass; content that is not a list changes nothing.
 */
#include "persistence/configuration/filters/configuration_filter.h"

#include "persistence/configuration/filterable_configuration.h"

void ConfigurationFilter::Process(FilterableConfiguration& configuration, const Boxed& data) {
    if (const ListPtr entries = data.List()) {
        configuration.SetOverrides(GetOverrides(*entries));
    }
}

LooseTable ConfigurationFilter::GetOverrides(const LooseList& entries) {
    LooseTable result;
    for (const Boxed& element : entries) {
        const TablePtr entry = element.Table();
        const TablePtr overrides = entry && AreRequirementsMet(*entry) ? entry->Get(OVERRIDES_KEY).Table() : nullptr;
        if (!overrides) {
            continue;
        }
        for (const auto& [name, value] : *overrides) {
            if (!name.empty()) {
                result.Set(name, value);
            }
        }
    }
    return result;
}

bool AnyAllFilter::AreRequirementsMet(const LooseTable& entry) {
    const ListPtr any = entry.Get(AnyAllFilterKeys().any).List();
    const ListPtr all = entry.Get(AnyAllFilterKeys().all).List();
    const bool hasAny = any && !any->empty();
    const bool hasAll = all && !all->empty();
    // An empty or missing list is ignored, but an entry with neither list fails: with one "any"
    // condition and no "all", only IsAnyValid decides.
    return (hasAny || hasAll) && (!hasAny || IsAnyValid(*any)) && (!hasAll || IsAllValid(*all));
}
