#pragma once

#include "engine/base/callback.h"
#include "engine/math/color.h"
#include "engine/scene/transform.h"

#include <string>
#include <vector>

class Material;

/// What a tween changes. Its subject is alive whenever one of these is called.
class TweenMotion {
public:
    virtual ~TweenMotion() = default;

    /// Reads the start value and gives the length of the way, for a tween that goes by speed.
    virtual float Begin() = 0;
    /// 1 writes the exact end value; an ease may pass beyond 0 and 1.
    virtual void Apply(float progress) = 0;
};

/// One of a transform's vectors.
struct PoseChannel {
    [[nodiscard]] Vector3 Get() const { return (*transform.*getter)(); }
    void Set(Vector3 value) const { (*transform.*setter)(value); }

    Ref<Transform> transform;
    Vector3 (Transform::*getter)() const;
    void (Transform::*setter)(Vector3);
};

class ValueMotion final : public TweenMotion {
public:
    ValueMotion(float from, float to, Callback<float> apply) : m_From(from), m_To(to), m_Apply(std::move(apply)) {}

    float Begin() override;
    void Apply(float progress) override;

private:
    float m_From;
    float m_To;
    Callback<float> m_Apply;
};

/// Goes at an even pace from the channel's value through the points.
class PathMotion final : public TweenMotion {
public:
    PathMotion(PoseChannel channel, std::vector<Vector3> points)
        : m_Channel(std::move(channel)), m_Points(std::move(points)) {}

    float Begin() override;
    void Apply(float progress) override;

private:
    PoseChannel m_Channel;
    std::vector<Vector3> m_Points;
    /// How far along the way each point lies.
    std::vector<float> m_Distances;
};

class ShortestTurnMotion final : public TweenMotion {
public:
    ShortestTurnMotion(PoseChannel channel, Vector3 degrees) : m_Channel(std::move(channel)), m_To(degrees) {}

    float Begin() override;
    void Apply(float progress) override;

private:
    PoseChannel m_Channel;
    Vector3 m_To;
    Vector3 m_Turn;
};

class RelativeTurnMotion final : public TweenMotion {
public:
    RelativeTurnMotion(Transform& transform, Vector3 degrees) : m_Transform(transform), m_Turn(degrees) {}

    float Begin() override;
    void Apply(float progress) override;

private:
    Ref<Transform> m_Transform;
    Vector3 m_Turn;
    Quaternion m_Applied;
};

/// Swings through offsets from the channel's value, each taking as long as the next, and comes back to it.
class SwingMotion final : public TweenMotion {
public:
    static std::vector<Vector3> PunchOffsets(Vector3 punch, int swings, float elasticity);
    static std::vector<Vector3> ShakeOffsets(Vector2 strength, int swings, float randomness);

    SwingMotion(PoseChannel channel, std::vector<Vector3> offsets);

    float Begin() override;
    void Apply(float progress) override;

private:
    PoseChannel m_Channel;
    std::vector<Vector3> m_Offsets;
    Vector3 m_Rest;
};

class MaterialMotion final : public TweenMotion {
public:
    enum class eChannels { ALPHA, ALL };

    MaterialMotion(Material& material, std::string property, Color to, eChannels channels);

    float Begin() override;
    void Apply(float progress) override;

private:
    Ref<Material> m_Material;
    std::string m_Property;
    Color m_From;
    Color m_To;
    eChannels m_Channels;
};
