#pragma once

#include "engine/scene/component.h"

/// Marks a place that characters can be sent to. Its object carries the tag "WorldMapLocation".
class WorldMapLocation : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& LocationID() const { return m_LocationID; }

private:
    std::string m_LocationID;
};
