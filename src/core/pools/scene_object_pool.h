#pragma once

#include "core/pools/pool.h"
#include "core/timing/timer.h"
#include "engine/scene/component.h"

/// Reusable copies of a template, or bare objects when it has none. A free copy is inactive, under a container; one in
/// use is active, at the top of the scene.
class SceneObjectPool : public Component {
public:
    using Instance = Ref<SceneObject>;

    SceneObjectPool();

    void Describe(Fields& fields) override;

    SceneObject* Template() const { return m_Template; }
    void SetTemplate(SceneObject* objectTemplate) { m_Template = objectTemplate; }
    /// Empty while there is no container.
    std::string ContainerName() const;
    void SetContainerName(std::string name);

    int CountAll() const { return m_Pool.CountAll(); }
    int CountActive() const { return m_Pool.CountActive(); }
    int CountInactive() const { return m_Pool.CountInactive(); }

    // Handlers run after the pool's own handling.
    Event<const Instance&>& ActionOnCreate() { return m_Pool.ActionOnCreate; }
    Event<const Instance&>& ActionOnGet() { return m_Pool.ActionOnGet; }
    Event<const Instance&>& ActionOnRelease() { return m_Pool.ActionOnRelease; }

    void Create() { m_Pool.Create(); }
    void Fill(int count) { m_Pool.Fill(count); }
    /// Makes one copy every `interval` seconds, at least one, until `count` have been made in all.
    void TemporalFill(int count, float interval);
    Instance Get() { return m_Pool.Get(); }
    std::vector<Instance> Get(int count) { return m_Pool.Get(count); }
    void Release(const Instance& instance) { m_Pool.Release(instance); }
    void Release(const std::vector<Instance>& instances) { m_Pool.Release(instances); }
    /// Destroys the free copies.
    void Clear();

protected:
    void OnCreate() override;
    void OnUpdate() override;

    /// The container, and each copy made without a template. A pool on a canvas gives them a rectangle.
    SceneObject& CreateBareObject(std::string name);

private:
    Instance MakeCopy();
    void OnCopyCreated(const Instance& copy);
    void OnCopyTaken(const Instance& copy);
    void OnCopyReleased(const Instance& copy);
    void OnFillIntervalElapsed();

    Ref<SceneObject> m_Template;
    Pool<Instance> m_Pool;
    Ref<SceneObject> m_Container;
    Timer m_FillTimer;
    int m_FillTarget = 0;
};

/// Lets a copy find its way back to the pool that made it.
class SceneObjectPoolTag : public Component {
public:
    SceneObjectPool* Pool() const { return m_Pool; }
    void SetPool(SceneObjectPool* pool) { m_Pool = pool; }

    void Release();

private:
    Ref<SceneObjectPool> m_Pool;
};
