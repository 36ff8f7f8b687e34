/*
 * Loads transitions from XML and plays them by a ratio supplied from outside. Attributes must be
 * loaded before Init, which uses the names they contain to find the step item and its target. Init
 * also records the item's position, scale and meshes, and each later update computes from that
 * record instead of from the previous frame, so updates do not build up errors. TransitionData
 * passes every call on to its items in the order they were loaded.
 */
#include "activities_creative/transitions/transition_data.h"

#include "core/extensions/step_xml.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "recipe_engine/items/step_item.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "recipe_engine/step_flows/step_target.h"

#include <cmath>
#include <numbers>

namespace {

// Yields null for an empty tag, without a flow manager or without a current view, and the item
// then stays where it is, because UpdateRatio skips the move. If several targets share a tag, the
// first one in the list wins.
SceneObject* FindTarget(const std::string& tag) {
    if (tag.empty() || FlowManager::IsInstanceNull()) {
        return nullptr;
    }
    View* view = FlowManager::Instance().CurrentView();
    if (view == nullptr) {
        return nullptr;
    }
    for (StepTarget* target : view->Owner().GetComponentsInChildren<StepTarget>(true)) {
        if (target->TargetTag() == tag) {
            return &target->Owner();
        }
    }
    return nullptr;
}

} // namespace

void ItemTransitionData::LoadTransitionAttributes(const XmlElement& element) {
    StepXml::Read(element, "target", m_TargetName);
    StepXml::Read(element, "stepItem", m_StepItem);
    StepXml::Read(element, "crossFadeIn", m_CrossFadeIn);
    StepXml::Read(element, "crossFadeOut", m_CrossFadeOut);
    StepXml::Read(element, "crossFadeStartRatio", m_CrossFadeStartRatio);
    StepXml::Read(element, "activateOnFadeIn", m_ActivateOnFadeIn);
    StepXml::Read(element, "disableOnFadeIn", m_DisableOnFadeIn);
    StepXml::Read(element, "useSkew", m_UseSkew);
    StepXml::Read(element, "useUnskew", m_UseUnskew);
    StepXml::Read(element, "skewFactor", m_SkewFactor);
}

// Takes the baseline for the whole transition, so call it while the item is still at its start and
// unsheared; a call halfway would make the sheared meshes the new baseline. With null the old
// baseline remains but is not used, since UpdateRatio returns at once.
void ItemTransitionData::SetTransitionItem(StepItem* item) {
    m_TransitionItem = item;
    if (item != nullptr) {
        item->InitCrossFade();
        m_UnshearedMeshes = MeshesOf(item->Owner());
        m_StartPosition = item->GetTransform().Position();
        m_StartScale = item->GetTransform().LocalScale();
    }
}

void ItemTransitionData::Init() {
    SetTransitionItem(StepManager::IsInstanceNull() ? nullptr
                                                    : StepManager::Instance().LoadPersistentObject(m_StepItem));
    if (!m_TransitionItem) {
        return;
    }
    m_Target = FindTarget(m_TargetName);
    if (m_ActivateOnFadeIn) {
        m_TransitionItem->Owner().SetActive(false);
    }
    // UpdateRatio leaves the fade alone until the start ratio. With a start ratio of 0.5, the item
    // would otherwise keep its earlier fade value for the first half of the transition.
    if (m_CrossFadeIn) {
        m_TransitionItem->CrossFade(0.0f);
    }
}

void ItemTransitionData::UpdateRatio(float ratio) {
    StepItem* item = m_TransitionItem;
    if (item == nullptr) {
        return;
    }
    // The target is read on each update, so one that moves is followed. The mix is not clamped:
    // from x 2 to x 10, a ratio of 0.25 gives 4, and a ratio above 1 overshoots.
    if (SceneObject* target = m_Target) {
        Transform& transform = item->GetTransform();
        transform.SetLocalScale(glm::mix(m_StartScale, target->GetTransform().LocalScale(), ratio));
        transform.SetPosition(glm::mix(m_StartPosition, target->GetTransform().Position(), ratio));
    }
    if ((m_CrossFadeIn || m_CrossFadeOut) && ratio >= m_CrossFadeStartRatio) {
        // A start ratio of 1 or more would divide by nothing: the fade is then complete at once.
        const float span = 1.0f - m_CrossFadeStartRatio;
        const float faded = span > 0.0f ? (ratio - m_CrossFadeStartRatio) / span : 1.0f;
        // With a start ratio of 0.6, a ratio of 0.9 gives 0.75 when fading in and 0.25 when fading
        // out. If both flags are set, fading in wins.
        item->CrossFade(m_CrossFadeIn ? faded : 1.0f - faded);
    }
    if (m_SkewFactor > 0.0f) {
        // Each frame shears the meshes as they were before the transition, so that the angles do not add up.
        // An item that asks for both ends unsheared: the second shear replaces the first.
        if (m_UseSkew) {
            // Grows with the ratio while the other shear shrinks: for a factor of 20 and a ratio
            // of 0.25, this one is 5 degrees and the other 15.
            Shear(m_UnshearedMeshes, m_SkewFactor * ratio);
        }
        if (m_UseUnskew) {
            Shear(m_UnshearedMeshes, (1.0f - ratio) * m_SkewFactor);
        }
    }
}

void ItemTransitionData::ActivateOnFadeInObject() {
    StepItem* item = m_TransitionItem;
    if (item == nullptr) {
        return;
    }
    if (m_ActivateOnFadeIn) {
        item->Owner().SetActive(true);
    } else if (m_DisableOnFadeIn) {
        item->Owner().SetActive(false);
        // Clearing both flags stops UpdateRatio from fading the item it has just hidden; moving
        // and shearing go on. Init does not set them again.
        m_CrossFadeIn = false;
        m_CrossFadeOut = false;
    }
}

// Keeps no baseline, so repeated calls add up by slope: 10 degrees twice gives about 19.4 degrees,
// not 20.
void ItemTransitionData::Skew(SceneObject& object, float angle) {
    Shear(MeshesOf(object), angle);
}

std::vector<ItemTransitionData::UnshearedMesh> ItemTransitionData::MeshesOf(SceneObject& object) {
    std::vector<UnshearedMesh> meshes;
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>(true)) {
        // The shared pointer keeps the original mesh alive after Shear has given the renderer
        // another one.
        meshes.push_back({Ref<MeshRenderer>(renderer), renderer->GetMesh()});
    }
    return meshes;
}

void ItemTransitionData::Shear(const std::vector<UnshearedMesh>& meshes, float angle) {
    // A sprite's mesh has its own size and its place in the atlas: the shear keeps both and moves only the heights.
    if (meshes.empty() || !meshes.front().mesh || !meshes.front().renderer) {
        return;
    }
    const float referenceWidth = meshes.front().mesh->LocalBounds().size.x;
    const float referenceScale = meshes.front().renderer->GetTransform().LocalScale().x;
    const float reference = referenceWidth * referenceScale;
    for (const UnshearedMesh& entry : meshes) {
        MeshRenderer* renderer = entry.renderer.Get();
        // A renderer can be gone by the time a later frame shears, so its entry is passed over and
        // the rest still change.
        if (renderer == nullptr || !entry.mesh) {
            continue;
        }
        const float own = entry.mesh->LocalBounds().size.x * renderer->GetTransform().LocalScale().x;
        // The angle scales with a mesh's width relative to the first mesh: at 20 degrees, one half
        // as wide is sheared by 10. A reference width of zero would mean dividing by zero, so the
        // angle is then used unscaled.
        const float degrees = reference != 0.0f ? angle * own / reference : angle;
        const float slope = std::tan(degrees * std::numbers::pi_v<float> / 180.0f);
        // Works on a copy, because the stored mesh is the baseline for the next frame and other
        // renderers may share it.
        auto sheared = std::make_shared<Mesh>(*entry.mesh);
        std::vector<Vector3> vertices = sheared->Vertices();
        for (Vector3& vertex : vertices) {
            // The shear pivots on x = 0 of the mesh's own space: at 45 degrees a vertex at x 10
            // rises by 10 and one at x -10 sinks by 10.
            vertex.y += vertex.x * slope;
        }
        sheared->SetVertices(std::move(vertices));
        renderer->SetMesh(std::move(sheared));
    }
}

void TransitionData::LoadTransitionAttributes(const XmlElement& element) {
    StepXml::Read(element, "transitionTime", m_TransitionTime);
    StepXml::Read(element, "transitionState", m_TransitionType);
    StepXml::Read(element, "flashStartTime", m_FlashStartTime);
    StepXml::Read(element, "flashTime", m_FlashTime);
    StepXml::Read(element, "flashInTime", m_FlashInTime);
    StepXml::Read(element, "flashOutTime", m_FlashOutTime);
    StepXml::Read(element, "useFlash", m_UseFlash);
}

// Appends to the items already present, so a second call adds to them rather than replacing them.
// The pointers are dereferenced unchecked and must not be null.
void TransitionData::LoadTransitionItems(const std::vector<const XmlElement*>& elements) {
    for (const XmlElement* element : elements) {
        auto item = std::make_unique<ItemTransitionData>();
        item->LoadTransitionAttributes(*element);
        m_Items.push_back(std::move(item));
    }
}

void TransitionData::UpdateTransitionRatio(float ratio) {
    for (const std::unique_ptr<ItemTransitionData>& item : m_Items) {
        item->UpdateRatio(ratio);
    }
}

void TransitionData::Init() {
    for (const std::unique_ptr<ItemTransitionData>& item : m_Items) {
        item->Init();
    }
}

// Separate from the ratio updates, so the caller picks the moment. Items with the activate flag
// stay hidden from Init until this call.
void TransitionData::ActivateOnFadeInObjects() {
    for (const std::unique_ptr<ItemTransitionData>& item : m_Items) {
        item->ActivateOnFadeInObject();
    }
}
