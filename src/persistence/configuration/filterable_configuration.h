#pragma once

#include "persistence/configuration/dynamic_configuration.h"

class IFilter;

/// A configuration whose "Filters" replace top-level values on the devices that meet their conditions.
class FilterableConfiguration : public DynamicConfiguration {
public:
    static constexpr std::string_view ROOT_JSON_KEY = "Filters";
    static constexpr std::string_view PRIORITY_KEY = "Priority";
    static constexpr std::string_view CONTENT_KEY = "Content";

    static void ProcessFilters(const JSONFile& file, FilterableConfiguration& configuration);
    /// Null, with an error logged, when no filter has that name.
    static std::shared_ptr<IFilter> CreateInstance(std::string_view typeName);

    /// Runs the filters again on the copy in force, without raising `Updated`. What an earlier run replaced stays.
    virtual void ReloadOverrides();
    /// For filters: adds to the values that this evaluation will write.
    void SetOverrides(const LooseTable& overrides);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Preprocess(const JSONFile& file) override;

    /// Writes the overrides into the file's values, then reads the file.
    virtual void ApplyOverrides(const JSONFile& file, const LooseTable& overrides);

private:
    void EvaluateFilters(const JSONFile& file);

    LooseTable m_Overrides;
};

/// The base of most modules' configurations. The outside service that it is named after is not connected.
class SwrveDynamicConfiguration : public FilterableConfiguration {
public:
    bool UseVersionedResources() const { return m_UseVersionedResources; }
    void SetUseVersionedResources(bool isUsed) { m_UseVersionedResources = isUsed; }

    std::optional<std::string> GetResourceVersion() const { return std::nullopt; }
    void OnSwrveResourcesUpdated();

private:
    bool m_UseVersionedResources = true;
};

/// Lets whoever changes something that filters read have every live configuration filtered again.
namespace FilterStatusHandler {

void RegisterCallback(const Callback<>& callback);
void DeregisterCallback(const Callback<>& callback);
void UpdateFilterStatuses();

} // namespace FilterStatusHandler
