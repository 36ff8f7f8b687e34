#pragma once

#include "core/pools/scene_object_pool.h"

/// A developer's bench for a pool: it scatters what it takes, and its commands can be sent as messages.
class SceneObjectPoolTest : public Component {
public:
    void Describe(Fields& fields) override;

    void Clear();
    void FillFive();
    void Get();
    void GetFive();
    /// Gives back the instance taken last.
    void Release();
    /// Gives back all that were taken, the last first.
    void ReturnFive();
    void TemporalFill();

protected:
    void OnCreate() override;

private:
    void Take(int count);

    Ref<SceneObject> m_Template;
    std::string m_PoolName = "TestPool";
    int m_FillCount = 50;
    float m_FillInterval = 0.5f;
    std::vector<SceneObjectPool::Instance> m_Instances;
    Ref<SceneObjectPool> m_Pool;
};
