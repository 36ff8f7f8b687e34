#pragma once

#include "activities_creative/stickers/sticker.h"
#include "core/observer/subject_observer.h"
#include "core/values/ordered_map.h"

#include <map>
#include <optional>

class DroppedItem;
class ItemContainer;
class TransformableController;

/// The stickers that the child has put on a picture, sheet by sheet, front to back. It makes them from tray items,
/// brings a touched one to the front, keeps each sheet within its limit, removes them, and writes the whole stage to
/// XML text and back. Observers hear the id of each sticker added, or an eStickerOnStageEvents.
class StickerOnStageManager : public SubjectObserver {
public:
    enum class eStickerOnStageEvents { StickerRemoved, StickerLimitHit };
    using Parameters = std::map<std::string, std::string>;

    static constexpr const char* DEFAULT_SHEET_NAME = Sticker::DEFAULT_SHEET_NAME;
    static constexpr const char* ICON_SUFFFIX = "_Icon";
    static constexpr const char* PLAIN_CONTAINER_NAME = "StickerOnStageContainer";
    static constexpr int TAP_DROP_CANDIDATES = 12;

    /// The one of the scene: the last made, or else the one found.
    static StickerOnStageManager* Instance();
    static bool IsInstanceNull();

    Event<const std::string&> OnStickerAdded;
    /// Before the sticker leaves the stage.
    Event<const std::string&> OnStickerRemoved;
    Event<SceneObject&, const std::string&> OnStickerRemovedObject;
    Event<Sticker&> OnStickerRemovedComponent;
    /// A sticker on the stage was touched, dragged and let go: the scene's panels and bin follow the finger.
    Event<> OnStickerDragBegan;
    Event<SceneObject&, Vector3> OnStickerDragged;
    Event<SceneObject&, Vector3> OnStickerDragEnded;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual DroppedItem* AddStickerDragged(ItemContainer& container, const std::string& sheetName);
    virtual DroppedItem* AddStickerFromTap(const std::string& itemId, const std::string& sheetName);
    /// Near the tap position, within the drop offset, and clear of the sheet's stickers where there is room.
    [[nodiscard]] Vector3 TapDropPosition(const std::string& sheetName) const;
    /// Adopts a sticker that was made earlier, with no events.
    virtual void AddExistingSticker(const std::string& id, SceneObject& sticker, const std::string& sheetName);
    virtual DroppedItem* AddSticker(const std::string& id, Vector3 position, Vector3 rotation, Vector3 scale,
                                    const std::optional<Parameters>& parameters, bool isLoading,
                                    const std::string& sheetName);
    /// Gives a sticker up without removing it or telling anyone, as when it stays on what it decorates.
    void TakeOffStage(SceneObject& sticker);
    virtual void RemoveOldestSticker(const std::string& sheetName);
    /// An object that is not a sticker of the stage is left alone.
    virtual void RemoveSticker(SceneObject& sticker);
    virtual void RemoveAllStickers();
    virtual void SetStickerRatios(TransformableController& controller, SceneObject& container);
    virtual void ScaleContainerToAnchor(SceneObject& container);
    virtual void OnStickerTouchBegin(SceneObject& sticker, const std::string& sheetName);
    virtual void OnStickerTouchBegin(SceneObject& sticker, Vector3 position, const std::string& sheetName);
    virtual void OnStickerTouchMove(SceneObject& sticker, Vector3 position);
    virtual void OnStickerTouchEnded(SceneObject& sticker, Vector3 position);
    virtual void ReorderStickerDepth(const std::string& sheetName);
    virtual SceneObject* InstantiateStickerTemplate(const std::string& id);

    /// A new list: changing it changes nothing on the stage.
    [[nodiscard]] std::vector<SceneObject*> StickersOnStage() const;
    /// False, with StickerLimitHit told, when the sheet is full and the oldest is not to be replaced.
    bool CanAddStickers(const std::string& sheetName);
    void EnableAllStickersTouch();
    void DisableAllStickersTouch();
    [[nodiscard]] std::string CreationToXML() const;
    /// A malformed sticker stops the reading; those read before it stay.
    void XMLToCreation(std::string_view text);
    /// On the object or its children, else on its parents.
    static Sticker* GetStickerComponent(SceneObject& sticker);
    [[nodiscard]] bool IsOnStage(const Sticker& sticker) const;

    StickerSheet& GetOrCreateSheet(const std::string& sheetName);
    [[nodiscard]] const StickerSheet* FindSheet(const std::string& sheetName) const;

    [[nodiscard]] int MaxNbSticker() const { return m_MaxNbSticker; }
    void SetMaxNbSticker(int maximum) { m_MaxNbSticker = maximum; }
    [[nodiscard]] Transform* StickerOnStageFromTapPosition() const { return m_StickerOnStageFromTapPosition; }
    void SetStickerOnStageFromTapPosition(Transform* position) { m_StickerOnStageFromTapPosition = position; }
    [[nodiscard]] Vector2 DropItemMaxOffset() const { return m_DropItemMaxOffset; }
    [[nodiscard]] Vector3 StickerCanvasScale() const { return m_StickerCanvasScale; }
    void SetStickerCanvasScale(Vector3 scale) { m_StickerCanvasScale = scale; }
    [[nodiscard]] bool UseGlobalCoordinates() const { return m_UseGlobalCoordinates; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<SceneObject> m_StickerContainerTemplate;
    Ref<Transform> m_StickerOnStageFromTapPosition;
    int m_MaxNbSticker = 0;
    Vector2 m_DropItemMaxOffset{25.0f, 25.0f};
    float m_DepthOffset = 1.0f;
    bool m_UseGlobalCoordinates = true;
    bool m_ReplaceOldestWhenFull = false;
    Vector3 m_StickerCanvasScale{1.0f, 1.0f, 1.0f};

private:
    void PlaceContainer(SceneObject& container, TransformableController* controller, Vector3 position, Vector3 rotation,
                        Vector3 scale) const;
    [[nodiscard]] static std::string StickerId(SceneObject& sticker);

    OrderedMap<std::string, StickerSheet> m_Sheets;
};
