#pragma once

#include "engine/base/ref.h"
#include "engine/base/xml_element.h"
#include "engine/math/vectors.h"

#include <memory>
#include <string>
#include <vector>

class Mesh;
class MeshRenderer;
class SceneObject;
class StepItem;

/// The three moments of a transition step's view at which transitions play.
enum class eTransitionStepType : int32_t { OPENING_SEQUENCE = 0, VIEW_OPENED = 1, CLOSING_SEQUENCE = 2 };

/// One persistent step item's part in a transition: where it moves, and how it fades and shears on the way.
class ItemTransitionData {
public:
    virtual ~ItemTransitionData() = default;

    virtual void Init();
    virtual void UpdateRatio(float ratio);
    virtual void ActivateOnFadeInObject();
    virtual void LoadTransitionAttributes(const XmlElement& element);
    /// Shears the object's meshes as they are now.
    static void Skew(SceneObject& object, float angle);

    [[nodiscard]] const std::string& TargetName() const { return m_TargetName; }
    [[nodiscard]] const std::string& StepItemName() const { return m_StepItem; }
    [[nodiscard]] SceneObject* Target() const { return m_Target; }
    void SetTarget(SceneObject* target) { m_Target = target; }
    [[nodiscard]] StepItem* TransitionItem() const { return m_TransitionItem; }
    void SetTransitionItem(StepItem* item);

private:
    /// A renderer with the mesh it had before the transition sheared it.
    struct UnshearedMesh {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Mesh> mesh;
    };

    static std::vector<UnshearedMesh> MeshesOf(SceneObject& object);
    static void Shear(const std::vector<UnshearedMesh>& meshes, float angle);

    std::string m_TargetName;
    std::string m_StepItem;
    bool m_CrossFadeIn = false;
    bool m_CrossFadeOut = false;
    float m_CrossFadeStartRatio = 0.0f;
    bool m_ActivateOnFadeIn = false;
    bool m_DisableOnFadeIn = false;
    bool m_UseSkew = false;
    bool m_UseUnskew = false;
    float m_SkewFactor = 0.0f;

    Ref<SceneObject> m_Target;
    Ref<StepItem> m_TransitionItem;
    std::vector<UnshearedMesh> m_UnshearedMeshes;
    Vector3 m_StartPosition{0.0f};
    Vector3 m_StartScale{1.0f};
};

/// One transition of a transition step: its items, its length and its flash.
class TransitionData {
public:
    virtual ~TransitionData() = default;

    virtual void UpdateTransitionRatio(float ratio);
    virtual void Init();
    virtual void ActivateOnFadeInObjects();
    virtual void LoadTransitionAttributes(const XmlElement& element);
    virtual void LoadTransitionItems(const std::vector<const XmlElement*>& elements);

    [[nodiscard]] float TransitionTime() const { return m_TransitionTime; }
    [[nodiscard]] eTransitionStepType TransitionType() const { return m_TransitionType; }
    [[nodiscard]] float FlashStartTime() const { return m_FlashStartTime; }
    [[nodiscard]] float FlashTime() const { return m_FlashTime; }
    [[nodiscard]] float FlashInTime() const { return m_FlashInTime; }
    [[nodiscard]] float FlashOutTime() const { return m_FlashOutTime; }
    [[nodiscard]] bool UseFlash() const { return m_UseFlash; }
    /// Once played, the flash never plays again for this step's data.
    [[nodiscard]] bool FlashPlayed() const { return m_FlashPlayed; }
    void SetFlashPlayed(bool played) { m_FlashPlayed = played; }
    [[nodiscard]] const std::vector<std::unique_ptr<ItemTransitionData>>& Items() const { return m_Items; }

private:
    float m_TransitionTime = 0.0f;
    eTransitionStepType m_TransitionType = eTransitionStepType::OPENING_SEQUENCE;
    float m_FlashStartTime = 0.0f;
    float m_FlashTime = 0.0f;
    float m_FlashInTime = 0.0f;
    float m_FlashOutTime = 0.0f;
    bool m_UseFlash = false;
    bool m_FlashPlayed = false;
    std::vector<std::unique_ptr<ItemTransitionData>> m_Items;
};
