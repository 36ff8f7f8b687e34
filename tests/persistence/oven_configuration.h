/*
 * Stands in for a real configuration and keeps in public fields what reaches it, so tests can
 * compare state after each step. The listeners are attached when it is enabled, and loading,
 * server answers and errors then fill the fields.
 */
#pragma once

#include "core/extensions/hashtable_extensions.h"
#include "persistence/configuration/filterable_configuration.h"
#include "persistence/data_server/data_server_request.h"

/// A configuration with one value, which counts what happens to it.
class OvenConfiguration : public FilterableConfiguration {
public:
    // The listeners are in place before Load, so the first load already counts as an update; tests
    // that expect a count of 1 rely on this.
    static std::shared_ptr<OvenConfiguration> CreateLoaded() {
        auto oven = Create<OvenConfiguration>();
        oven->Load();
        return oven;
    }

    std::string Key() const override { return "Oven"; }

    // Does nothing but assign, so it can run again when filters are judged anew without disturbing
    // the counters.
    void LoadFromJsonFile(const JSONFile& file) override {
        heat = HashtableExtensions::GetValue<int>(file.Values(), "Heat");
    }

    int heat = 0;
    int updates = 0;
    int answers = 0;
    std::vector<eRequestError> errors;
    std::vector<std::string> versions;

protected:
    void OnEnable() override {
        FilterableConfiguration::OnEnable();
        Updated.Add(this, [this](DynamicConfiguration&) { ++updates; });
        ServerResponseReceived.Add(this, [this](DynamicConfiguration&) { ++answers; });
    }

    void OnServerResponseError(const DataServerRequest& request) override { errors.push_back(request.ErrorType()); }
    // Keeps the new version alone, as text; one that could not be parsed appears as 0.0.0.
    void OnVersionChanged(const VersionNumber&, const VersionNumber& now) override {
        versions.push_back(now.ToString());
    }
};
