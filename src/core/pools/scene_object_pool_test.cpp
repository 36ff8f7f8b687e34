/*
 * Drives a SceneObjectPool on the same object through commands that are published by name.
 * OnCreate adds the pool, hooks the handlers that scatter and reset instances, and starts a timed
 * fill. Taken instances are appended to m_Instances and given back from its end, so that list
 * works as a stack. Commands do nothing while there is no pool.
 */
#include "core/pools/scene_object_pool_test.h"

#include "core/extensions/transform_extensions.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"

namespace {

constexpr int BATCH_SIZE = 5;
constexpr float SCATTER_DISTANCE = 1000.0f;
constexpr float SMALLEST_SCALE = 0.5f;
constexpr float LARGEST_SCALE = 2.0f;

void ScramblePosition(const SceneObjectPool::Instance& instance) {
    const Vector3 share{Random::Value(), Random::Value(), Random::Value()};
    instance->GetTransform().SetLocalPosition(share * SCATTER_DISTANCE);
}

void ScrambleScale(const SceneObjectPool::Instance& instance) {
    instance->GetTransform().SetLocalScale(Vector3(Random::Range(SMALLEST_SCALE, LARGEST_SCALE)));
}

void ResetTransform(const SceneObjectPool::Instance& instance) {
    TransformExtensions::ResetLocalValues(instance->GetTransform());
}

} // namespace

void SceneObjectPoolTest::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Template", m_Template, Required);
    fields.Add("m_PoolName", m_PoolName);
    fields.Add("m_FillCount", m_FillCount);
    fields.Add("m_FillInterval", m_FillInterval);
    fields.AddMethod("Clear", this, &SceneObjectPoolTest::Clear);
    fields.AddMethod("FillFive", this, &SceneObjectPoolTest::FillFive);
    fields.AddMethod("Get", this, &SceneObjectPoolTest::Get);
    fields.AddMethod("GetFive", this, &SceneObjectPoolTest::GetFive);
    fields.AddMethod("Release", this, &SceneObjectPoolTest::Release);
    fields.AddMethod("ReturnFive", this, &SceneObjectPoolTest::ReturnFive);
    fields.AddMethod("TemporalFill", this, &SceneObjectPoolTest::TemporalFill);
}

void SceneObjectPoolTest::Clear() {
    if (m_Pool) {
        m_Pool->Clear();
    }
}

void SceneObjectPoolTest::FillFive() {
    if (m_Pool) {
        // With 2 free copies, this makes 3 more, then releases all 5; the scatter and reset
        // handlers run for each.
        m_Pool->Fill(BATCH_SIZE);
    }
}

void SceneObjectPoolTest::Get() {
    Take(1);
}

void SceneObjectPoolTest::GetFive() {
    Take(BATCH_SIZE);
}

void SceneObjectPoolTest::Release() {
    if (m_Pool && !m_Instances.empty()) {
        // Copied, because pop_back destroys the element. An instance destroyed while in use still
        // leaves the list here, though the pool ignores it.
        const SceneObjectPool::Instance last = m_Instances.back();
        m_Instances.pop_back();
        m_Pool->Release(last);
    }
}

void SceneObjectPoolTest::ReturnFive() {
    // Release pops one instance each time, which ends the loop. It does nothing without a pool, so
    // leaving out the pool check could make this spin forever.
    while (m_Pool && !m_Instances.empty()) {
        Release();
    }
}

// Once 50 copies are made, a further call with 50 still makes one more, the 51st.
void SceneObjectPoolTest::TemporalFill() {
    if (m_Pool) {
        m_Pool->TemporalFill(m_FillCount, m_FillInterval);
    }
}

void SceneObjectPoolTest::OnCreate() {
    m_Pool = Owner().AddComponent<SceneObjectPool>();
    // These run after the pool has changed the parent, so the scattered values are local to the
    // top of the scene and the reset ones to the container.
    m_Pool->ActionOnGet().Add(&ScramblePosition);
    m_Pool->ActionOnGet().Add(&ScrambleScale);
    m_Pool->ActionOnRelease().Add(&ResetTransform);
    m_Pool->SetContainerName(m_PoolName);
    m_Pool->SetTemplate(m_Template);
    TemporalFill();
}

void SceneObjectPoolTest::Take(int count) {
    if (m_Pool) {
        std::ranges::copy(m_Pool->Get(count), std::back_inserter(m_Instances));
    }
}
