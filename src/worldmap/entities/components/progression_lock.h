#pragma once

#include "worldmap/entities/entity_component.h"

/// Keeps a ride closed until it has been earned.
class ProgressionLock : public EntityComponent {
public:
    [[nodiscard]] bool Locked() const { return m_Locked; }
    void SetLocked(bool isLocked) { m_Locked = isLocked; }

private:
    bool m_Locked = true;
};
