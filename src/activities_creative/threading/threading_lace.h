/*
 * Declares the lace that holds beads on one path and the operations that add, insert, shift,
 * centre, slide and remove them. The chain vector is the shared state: its order is the order of
 * the beads along the path, so an operation that adds or moves a bead has to keep the two in step.
 * The gap bead and the centred spacer are also held in fields of their own, so that they can be
 * found again without a search. Public operations are mostly virtual and can be replaced by a
 * subclass, while the private helpers are fixed.
 */
#pragma once

#include "core/observer/subject.h"

class ThreadPath;
class ThreadableObject;

/// An ordered chain of beads on one thread path, from its minimum-ratio end to its maximum-ratio end. The beads sit
/// side by side across the curve, packed where the path gathers them; a new one slides in from an end, a dragged one
/// opens a gap of its width, and those pushed past the limits are deleted. Observers hear eThreadableObjectEvents
/// and eThreadableObjectSlide values.
class ThreadingLace : public Subject {
public:
    // The numbers overlap with those of eThreadableObjectSlide: 0 is SHIFTED here and STARTED
    // there. A value must therefore travel with its enum type, since a bare integer would not tell
    // an observer which of the two it received.
    enum class eThreadableObjectEvents { SHIFTED = 0, DELETED = 1, NEW = 2 };
    enum class eThreadableObjectSlide { STARTED = 0, ENDED = 1, NO_SLIDE = 2 };

    static constexpr float THREADABLE_OBJECT_MOVING_SPEED = 0.5f;
    // Seeds m_MaxThreadableObjectWidth, which SetMaxThreadableObjectWidth can replace. Code that
    // needs the limit in force reads MaxThreadableObjectWidth() and not this constant.
    static constexpr float BIGGEST_THREADABLE_OBJECT_WIDTH = 100.0f;
    static constexpr float THREADABLE_OBJECT_FALLING_SPEED = 1.0f;
    static constexpr float THREADABLE_OBJECT_Z_DEPTH = -1.0f;
    static constexpr float DEPTH_BETWEEN_OBJECTS = -0.01f;
    static constexpr std::string_view DEFAULT_LAYER_TYPE = "Default";
    static constexpr std::string_view EMPTY_THREADABLE_OBJECT_TEMPLATE = "Prefabs/EmptyThreadableObject";
    /// How far the tangent's two points lie on either side of a bead.
    static constexpr float TANGENT_RATIO_STEP = 0.01f;
    /// How far past a limit a bead may rest, in ratio.
    static constexpr float LIMIT_TOLERANCE = 0.00001f;

    using Chain = std::vector<Ref<ThreadableObject>>;

    void Describe(Fields& fields) override;

    [[nodiscard]] virtual bool IsInSafeZone(Vector3 position) const;
    virtual void AddThreadableObject(ThreadableObject& threadableObject, bool fromDrag);
    virtual void InsertThreadableObject(ThreadableObject* threadableObject);
    virtual void RemoveThreadableObject(ThreadableObject& threadableObject);
    virtual void RemoveLastThreadableObjectAdded();
    virtual void ShiftThreadableObjectsAtClosestOpening(ThreadableObject& threadableObjectDragged);
    virtual void ShiftThreadableObjects(ThreadableObject& threadableObjectTouched,
                                        ThreadableObject& threadableObjectInserted, bool touchedLeft);
    virtual void RemoveShift();
    virtual void InsertCenteredSpacer(ThreadableObject& centeredSpacer);
    virtual void RemoveCenteredSpacer();
    virtual void CenterThreadableObjects();
    virtual void SwitchThreadPath(const std::string& strandId);
    virtual void SetLayer(const std::string& layerName);
    [[nodiscard]] virtual Vector2 ThreadingLaceDimensions() const;
    [[nodiscard]] virtual Vector2 ThreadingLaceCenter() const;
    virtual void EnableAllThreadableObjects();
    virtual void DisableAllThreadableObjects();
    virtual void SetLayerRecursively(SceneObject& item, int layerMask);
    virtual void SetThreadableObjectOnThreadingLaceWithoutAnimation(ThreadableObject& threadableObject);
    virtual void SetThreadableObjectOnThreadingLace(ThreadableObject& threadableObject, float ratio);
    virtual void SetThreadableObjectGoalRatio(ThreadableObject& threadableObject);
    [[nodiscard]] virtual float GetThreadableObjectRatio(const ThreadableObject& threadableObject) const;
    // The end index is exclusive, so neighbouring ranges share no bead: 0 to 3 covers indices 0, 1
    // and 2, and 3 to 5 goes on with 3 and 4.
    [[nodiscard]] virtual float GetThreadingLaceLength(int startIndex, int endIndexExclusive) const;
    [[nodiscard]] virtual ThreadableObject* GetMiddleThreadableObject() const;
    [[nodiscard]] virtual Vector3 GetThreadPathPosition(float ratio) const;
    [[nodiscard]] virtual float GetThreadPathLength() const;
    [[nodiscard]] virtual float GetThreadableObjectPosition(const ThreadableObject& threadableObject) const;
    // The method is const for the lace but takes the length by non-const reference, so the caller
    // must give it a starting value first. The two beads have the same type, and swapping them by
    // mistake still compiles.
    virtual void AddToLength(const ThreadableObject& threadableObjectOnThreadingLace,
                             const ThreadableObject& threadableObject, float& currentLength) const;
    virtual void InsertEmptyThreadableObject(int index, ThreadableObject& threadableObjectInserted, bool touchLeft);
    virtual void InstantiateThreadPath(const SceneObject& threadPathTemplate);
    virtual void SetThreadableObjectsGoalRatio();
    virtual void DestroyEmptyThreadableObject();
    // The results come back through four references of the same type, with the maximum before the
    // minimum in both pairs. A call with two of them exchanged compiles without a warning, so
    // check the order at the call.
    virtual void GetExtents(float& widthMaxValue, float& widthMinValue, float& heightMaxValue,
                            float& heightMinValue) const;
    [[nodiscard]] virtual float GetClosestRatio(const ThreadableObject& threadableObject) const;
    [[nodiscard]] virtual bool CanAddOnTheRight() const;
    virtual void AutoDeleteExcessThreadableObjects(ThreadableObject& lastThreadableObjectAdded);
    [[nodiscard]] virtual bool IsThreadableObjectExceedingLeft(const ThreadableObject& threadableObject,
                                                               float newThreadableObjectToAddWidth) const;
    [[nodiscard]] virtual bool IsThreadableObjectExceedingRight(const ThreadableObject& threadableObject,
                                                                float newThreadableObjectToAddWidth) const;
    virtual void CheckForNewShift();
    // Not virtual, unlike CanAddOnTheRight: a method of this name in a subclass would hide it, and
    // calls made through a ThreadingLace would still come here.
    [[nodiscard]] bool CanAddOnTheLeft() const;

    /// A copy of the template at that resource path, or null with a warning.
    template <class T>
    T* InstantiateTemplate(std::string_view path) {
        // Making the copy does not depend on T, so it sits in an ordinary method, and just the
        // component lookup is compiled again for each type.
        SceneObject* copy = InstantiateTemplateObject(path);
        T* component = copy != nullptr ? copy->GetComponent<T>() : nullptr;
        // The caller receives a T pointer and nothing else, so a copy lacking that component would
        // be out of its reach after the return. It is handed over for disposal here, while its
        // pointer is still known.
        if (copy != nullptr && component == nullptr) {
            DiscardUselessCopy(*copy, path);
        }
        return component;
    }

    [[nodiscard]] ThreadPath* GetThreadPath() const { return m_ThreadPath; }
    // This is the live vector, not a copy. A loop over it must not call anything that adds or
    // removes beads, because that can invalidate its iterators. ThreadableObjectsList() returns a
    // separate vector, which stays intact, though its raw pointers do not keep track of beads
    // deleted meanwhile.
    [[nodiscard]] const Chain& ThreadableObjects() const { return m_ThreadableObjects; }
    /// The chain without the centred spacer.
    [[nodiscard]] std::vector<ThreadableObject*> ThreadableObjectsList() const;
    [[nodiscard]] int NumThreadableObjects() const;
    [[nodiscard]] bool ThreadingLaceFull() const;
    [[nodiscard]] bool Contains(const ThreadableObject& threadableObject) const;
    [[nodiscard]] int IndexOf(const ThreadableObject& threadableObject) const;
    [[nodiscard]] ThreadableObject* EmptySpaceThreadableObject() const { return m_EmptySpaceThreadableObject; }
    [[nodiscard]] float MaxThreadableObjectWidth() const { return m_MaxThreadableObjectWidth; }
    void SetMaxThreadableObjectWidth(float width) { m_MaxThreadableObjectWidth = width; }
    [[nodiscard]] float ThreadableObjectScaleMultiplier() const { return m_ThreadableObjectScaleMultiplier; }

protected:
    void OnUpdate() override;

private:
    SceneObject* InstantiateTemplateObject(std::string_view path);
    void DiscardUselessCopy(SceneObject& copy, std::string_view path);
    [[nodiscard]] float ChainLength() const;
    [[nodiscard]] bool HasCenteredSpacerOnMiddlePath() const;
    void SlideThreadableObject(ThreadableObject& threadableObject);
    void JoinLace(ThreadableObject& threadableObject);
    void ApplyLayer(ThreadableObject& threadableObject);
    void DropFromChain(const ThreadableObject& threadableObject);

    Ref<ThreadPath> m_ThreadPath;
    Chain m_ThreadableObjects;
    Ref<ThreadableObject> m_EmptySpaceThreadableObject;
    // While the spacer is in the chain, the chain and ThreadableObjectsList() differ: five entries
    // with the spacer give a list of four, and beads after it have an index one lower there. Do
    // not use an index from one in the other.
    Ref<ThreadableObject> m_CenteredSpacerThreadableObject;
    float m_MaxThreadableObjectWidth = BIGGEST_THREADABLE_OBJECT_WIDTH;
    // Starts at -1, which no position in the zero-based chain can equal, so a comparison with a
    // real index fails until one has been stored.
    int m_LastEmptyThreadableObjectIndex = -1;
    // Braces are needed here: the std::string constructor that takes a string_view is explicit, so
    // initialising with an equals sign would not compile.
    std::string m_ThreadableLayerType{DEFAULT_LAYER_TYPE};
    float m_ThreadableObjectMovingSpeed = THREADABLE_OBJECT_MOVING_SPEED;
    float m_ThreadableObjectFallingSpeed = THREADABLE_OBJECT_FALLING_SPEED;
    float m_DepthBetweenObjects = DEPTH_BETWEEN_OBJECTS;
    float m_ThreadableObjectScaleMultiplier = 1.0f;
};
