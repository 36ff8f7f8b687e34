#pragma once

#include "engine/assets/asset.h"

/// Tells apart builds that share the same configuration keys.
class UniqueProjectIdentifier : public Asset {
public:
    /// Empty when the project has none.
    static std::string GlobalIdentifier();

    void Describe(Fields& fields) override;

    const std::string& Identifier() const { return m_UniqueIdentifier; }

private:
    std::string m_UniqueIdentifier;
};
