#pragma once

#include "worldmap/entities/movement/move_component.h"

class TweenPath;

/// A way there and a way back, laid out in the scene. The names only label them.
class StaticTweenPath : public EntityComponent {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& ForwardPathName() const { return m_TweenForwardPathName; }
    [[nodiscard]] const Ref<TweenPath>& ForwardPath() const { return m_TweenForwardPath; }
    [[nodiscard]] const std::string& BackwardPathName() const { return m_TweenBackwardPathName; }
    [[nodiscard]] const Ref<TweenPath>& BackwardPath() const { return m_TweenBackwardPath; }

private:
    std::string m_TweenForwardPathName;
    Ref<TweenPath> m_TweenForwardPath;
    std::string m_TweenBackwardPathName;
    Ref<TweenPath> m_TweenBackwardPath;
};

/// Moves its entity along a StaticTweenPath: in a given time, or with none at its speed.
class MoveOnTweenPath : public MoveComponent {
public:
    void Describe(Fields& fields) override;
    virtual void StartMoving();

protected:
    virtual void OnPathCompleted() { Stop(); }

private:
    Ref<StaticTweenPath> m_StaticPath;
    float m_TimeToTravel = 0.0f;
};
