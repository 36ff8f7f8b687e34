#pragma once

#include "worldmap/entities/movement/move_to_point.h"

/// The characters' mover: they skip along the paths that the child draws, and stroll when they wander by themselves.
class CustomMoveToPoint : public MoveToPoint {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] std::string_view EntityComponentBaseType() const override { return KeyOf<MoveToPoint>(); }

    [[nodiscard]] bool IsSkipping() const { return m_IsSkipping; }
    void SetIsSkipping(bool isSkipping) { m_IsSkipping = isSkipping; }

    /// Smooths the path first.
    void FollowPath(const PathPtr& path, PathEndReachedHandler onPathEndReached) override;
    virtual void FollowPath(const PathPtr& path, bool isSkipping, PathEndReachedHandler onPathEndReached);
    virtual void SetNormalSpeed();
    virtual void SetFastSpeed();
    void Stop() override;

protected:
    void OnCreate() override;

private:
    [[nodiscard]] float GaitSpeed() const { return m_IsSkipping ? m_SkippingSpeed : m_InitialSpeed; }

    float m_SkippingSpeed = 0.0f;
    float m_InitialSpeed = 0.0f;
    bool m_IsSkipping = true;
};
