#pragma once

#include "persistence/configuration/filters/configuration_filter.h"

/// Its conditions compare saved values: {"Key": ..., "ValueType": ..., "ExpectedValue": ...}.
class SaveManagerFilter : public AnyAllFilter {
public:
    enum class eValueTypes { INT, FLOAT, BOOL, STRING };

protected:
    AnyAllKeys AnyAllFilterKeys() const override { return {"AnyKeyValuePairs", "AllKeyValuePairs"}; }
    bool IsAnyValid(const LooseList& conditions) const override;
    bool IsAllValid(const LooseList& conditions) const override;

private:
    static bool IsExpectedValue(const Boxed& condition);
};
