/*
 * Lends out scene objects and takes them back for reuse. Taking, releasing and filling go through
 * the generic pool, which calls back here to make a copy, to activate it or to put it to rest
 * under the container. A timer driven by OnUpdate adds further copies one at a time. The container
 * exists from OnCreate on, and until then copies are not moved to another parent.
 */
#include "core/pools/scene_object_pool.h"

#include "engine/base/strings.h"
#include "engine/scene/fields.h"

namespace {
constexpr std::string_view CLONE_MARK = "(Clone)";
}

SceneObjectPool::SceneObjectPool()
    : m_Pool({this, &SceneObjectPool::MakeCopy}, {this, &SceneObjectPool::OnCopyCreated},
             {this, &SceneObjectPool::OnCopyTaken}, {this, &SceneObjectPool::OnCopyReleased}) {
    m_FillTimer.m_OnDone = {this, &SceneObjectPool::OnFillIntervalElapsed};
}

void SceneObjectPool::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Template", m_Template);
    fields.AddMethod("Clear", this, &SceneObjectPool::Clear);
    fields.AddMethod("Create", this, &SceneObjectPool::Create);
    // Get is overloaded, so the cast picks the one without arguments.
    fields.AddMethod("Get", this, static_cast<Instance (SceneObjectPool::*)()>(&SceneObjectPool::Get));
}

std::string SceneObjectPool::ContainerName() const {
    return m_Container ? m_Container->Name() : std::string();
}

// A name given before OnCreate has made the container is dropped, not kept for later.
void SceneObjectPool::SetContainerName(std::string name) {
    if (m_Container) {
        m_Container->SetName(std::move(name));
    }
}

// The target never falls: after a call with 50, a call with 20 still fills up to 50, at the new
// interval.
void SceneObjectPool::TemporalFill(int count, float interval) {
    m_FillTarget = std::max(m_FillTarget, count);
    m_FillTimer.Start(interval);
}

void SceneObjectPool::Clear() {
    while (CountInactive() > 0) {
        Destroy(Get().Get());
    }
}

void SceneObjectPool::OnCreate() {
    m_Container = CreateBareObject("SceneObjectPool");
    m_Container->SetParent(&Owner(), false);
}

void SceneObjectPool::OnUpdate() {
    m_FillTimer.Update();
}

SceneObject& SceneObjectPool::CreateBareObject(std::string name) {
    return SceneObject::Create(std::move(name));
}

SceneObjectPool::Instance SceneObjectPool::MakeCopy() {
    if (!m_Template) {
        return CreateBareObject("SceneObject");
    }
    SceneObject& copy = Instantiate(*m_Template, Vector3(0.0f));
    copy.SetName(Strings::Replace(copy.Name(), CLONE_MARK, ""));
    return copy;
}

void SceneObjectPool::OnCopyCreated(const Instance& copy) {
    if (copy) {
        copy->GetOrAddComponent<SceneObjectPoolTag>().SetPool(this);
        // Called directly, so a new copy is put to rest without raising ActionOnRelease.
        OnCopyReleased(copy);
    }
}

void SceneObjectPool::OnCopyTaken(const Instance& copy) {
    if (!copy) {
        return;
    }
    copy->SetActive(true);
    if (m_Container) {
        copy->SetParent(nullptr, false);
    }
}

void SceneObjectPool::OnCopyReleased(const Instance& copy) {
    copy->SetActive(false);
    if (m_Container) {
        copy->SetParent(m_Container, false);
    }
}

void SceneObjectPool::OnFillIntervalElapsed() {
    // Creates before it compares: with a target of 3 and 1 made, it runs twice and then stops.
    Create();
    if (CountAll() < m_FillTarget) {
        m_FillTimer.Restart();
    }
}

void SceneObjectPoolTag::Release() {
    if (m_Pool) {
        m_Pool->Release(Owner());
    }
}
