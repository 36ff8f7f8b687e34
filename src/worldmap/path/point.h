/*
 * Declares the point of a walk path, with its handle and event types. The links to neighbours and
 * path are weak, so a chain forms no ownership cycle. Path sets them as a friend, and CleanUp
 * drops them. An arriving entity raises OnPointReached, which an auto-deleting path answers by
 * removing the point.
 */
#pragma once

#include "engine/base/event.h"
#include "engine/math/vectors.h"
#include "worldmap/path/factory_manager.h"

class Entity;
class Path;
class Point;

using PathPtr = std::shared_ptr<Path>;
using PointPtr = std::shared_ptr<Point>;
using PointCallback = Event<Point&>;

/// One point of a walk path. Its path keeps its links, and they are null once it has left the path.
class Point : public IRecyclable, public std::enable_shared_from_this<Point> {
public:
    // CleanUp clears both events, so a reused point carries no listeners over.
    PointCallback OnPointReached;
    Event<Point&> OnCleanUp;

    [[nodiscard]] Vector3 Position() const { return m_Position; }
    void SetPosition(Vector3 position) { m_Position = position; }
    [[nodiscard]] PointPtr NextPoint() const { return m_NextPoint.lock(); }
    [[nodiscard]] PointPtr PreviousPoint() const { return m_PreviousPoint.lock(); }
    [[nodiscard]] PathPtr ParentPath() const { return m_ParentPath.lock(); }

    void OnEntityArrived(Entity& entity) { OnPointReached.Raise(*this); }
    void ResetOnCleanUp() { OnCleanUp.Clear(); }
    void CleanUp() override;

private:
    friend class Path;

    Vector3 m_Position;
    std::weak_ptr<Point> m_NextPoint;
    std::weak_ptr<Point> m_PreviousPoint;
    std::weak_ptr<Path> m_ParentPath;
};
