#pragma once

#include "core/values/loose_table.h"

class FilterableConfiguration;

class IFilter {
public:
    virtual ~IFilter() = default;

    virtual void Process(FilterableConfiguration& configuration, const Boxed& data) = 0;
};

/// A filter whose content is a list of entries. Every entry that is met gives its "Overrides", a later one winning.
class ConfigurationFilter : public IFilter {
public:
    static constexpr std::string_view OVERRIDES_KEY = "Overrides";

    void Process(FilterableConfiguration& configuration, const Boxed& data) override;

    virtual bool AreRequirementsMet(const LooseTable& entry) = 0;
    virtual LooseTable GetOverrides(const LooseList& entries);
};

/// An entry has a list of conditions of which one must hold, a list of which all must, or both.
class AnyAllFilter : public ConfigurationFilter {
public:
    struct AnyAllKeys {
        std::string_view any;
        std::string_view all;
    };

    bool AreRequirementsMet(const LooseTable& entry) override;

protected:
    virtual AnyAllKeys AnyAllFilterKeys() const = 0;
    virtual bool IsAnyValid(const LooseList& conditions) const = 0;
    virtual bool IsAllValid(const LooseList& conditions) const = 0;
};
