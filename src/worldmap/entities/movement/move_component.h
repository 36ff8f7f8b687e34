/*
 * Gives movers a common speed, direction, pause flag and stopped flag, with events for the start
 * and the end of a movement. Nothing moves here: derived classes do the moving and read these
 * values. Stop raises OnEntityStop, while raising OnEntityStart is left to the derived class.
 */
#pragma once

#include "worldmap/entities/entity.h"
#include "worldmap/path/path.h"

/// The base of what moves an entity.
class MoveComponent : public EntityComponent {
public:
    EntityCallback OnEntityStop;
    EntityCallback OnEntityStart;

    void Describe(Fields& fields) override;

    [[nodiscard]] ePathDirection PathDirection() const { return m_PathDirection; }
    void SetPathDirection(ePathDirection direction) { m_PathDirection = direction; }
    void SwitchDirection();
    [[nodiscard]] bool PauseMovement() const { return m_PauseMovement; }
    void SetPauseMovement(bool isPaused) { m_PauseMovement = isPaused; }
    [[nodiscard]] bool IsStopped() const { return m_IsStopped; }
    void SetIsStopped(bool isStopped) { m_IsStopped = isStopped; }

    virtual void Stop();

protected:
    /// In units a second.
    float m_Speed = 150.0f;

private:
    bool m_FaceCameraOnStop = true;
    ePathDirection m_PathDirection = ePathDirection::FORWARD;
    // MoveToPoint skips its whole update while this is set, and keeps its path and target.
    bool m_PauseMovement = false;
    // True at first, because MoveToPoint raises OnEntityStart only when it finds the mover
    // stopped.
    bool m_IsStopped = true;
};
