/*
 * Owns the stickers of a scene, grouped in named sheets whose order, front first, also sets the
 * depth. Taps, drops and loaded creations all go through AddSticker, which builds a container,
 * loads its item, places it and puts it at the front of its sheet. Each sticker's controller then
 * reports touches to OnNotify, which passes them to the touch methods and so to the drag events.
 * Leaving a sheet reorders the rest. A creation is written front to back and read in reverse, so
 * that adding at the front restores the order.
 */
#include "activities_creative/stickers/sticker_on_stage_manager.h"

#include "core/extensions/transform_extensions.h"
#include "core/text/invariant.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/base/xml_element.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "input_ui/touch/transformable_controller.h"
#include "trays/draggable/dropped_item.h"
#include "trays/scroller/item_container.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

struct StageState {
    Ref<StickerOnStageManager> instance;
};

StageState& State() {
    return PerApp<StageState>::Get();
}

// Tray ids may carry the icon suffix. It is taken off so that loading and the events use the plain
// item id.
std::string WithoutIconSuffix(std::string_view id) {
    return Strings::Replace(id, StickerOnStageManager::ICON_SUFFFIX, "");
}

std::string EscapeAttribute(std::string_view value) {
    std::string escaped;
    // Going character by character keeps the ampersands written here from being escaped a second
    // time.
    for (const char character : value) {
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        // XML readers turn a plain newline or tab inside an attribute into a space, so both are
        // written as character references to survive a reload.
        case '\n':
            escaped += "&#10;";
            break;
        case '\t':
            escaped += "&#9;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

// The leading space lets calls be joined directly after a tag name or another attribute: x with
// 1.5 gives a space, then x="1.5".
std::string Attribute(std::string_view name, std::string_view value) {
    return fmt::format(" {}=\"{}\"", name, EscapeAttribute(value));
}

// Uses the same Invariant text form that ReadVector parses, so a saved number can be read back.
std::string NumberAttributes(std::array<const char*, 3> names, Vector3 value) {
    return Attribute(names[0], Invariant::ToString(value.x)) + Attribute(names[1], Invariant::ToString(value.y)) +
           Attribute(names[2], Invariant::ToString(value.z));
}

/// None when one of the three is missing or is not a number.
std::optional<Vector3> ReadVector(const XmlElement& element, std::array<const char*, 3> names) {
    Vector3 value;
    for (int axis = 0; axis < 3; ++axis) {
        const std::string* text = element.FindAttribute(names.at(axis));
        const std::optional<float> number =
            text != nullptr ? Invariant::TryParseFloat(*text, Invariant::NumberStyle::ANY) : std::nullopt;
        if (!number) {
            return std::nullopt;
        }
        value[axis] = *number;
    }
    return value;
}

} // namespace

StickerOnStageManager* StickerOnStageManager::Instance() {
    if (!IsInstanceNull()) {
        return State().instance;
    }
    // Used while no stage is registered, for example when another component asks before this one's
    // OnCreate.
    return Scenes::FindComponent<StickerOnStageManager>();
}

bool StickerOnStageManager::IsInstanceNull() {
    return !State().instance;
}

void StickerOnStageManager::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_StickerContainerTemplate", m_StickerContainerTemplate);
    fields.Add("m_StickerOnStageFromTapPosition", m_StickerOnStageFromTapPosition);
    fields.Add("m_MaxNbSticker", m_MaxNbSticker);
    fields.Add("m_DropItemMaxOffset", m_DropItemMaxOffset);
    fields.Add("m_DepthOffset", m_DepthOffset);
    fields.Add("m_UseGlobalCoordinates", m_UseGlobalCoordinates);
    fields.Add("m_ReplaceOldestWhenFull", m_ReplaceOldestWhenFull);
    fields.Add("StickerCanvasScale", m_StickerCanvasScale);
}

void StickerOnStageManager::OnCreate() {
    SubjectObserver::OnCreate();
    // The first stage to be created stays registered; a second one does not push it out.
    if (IsInstanceNull()) {
        State().instance = this;
    }
}

void StickerOnStageManager::OnDestroy() {
    SubjectObserver::OnDestroy();
    // A stage that was not the registered one leaves the registration alone.
    if (State().instance == this) {
        State().instance = nullptr;
    }
    OnStickerAdded.Clear();
    OnStickerRemoved.Clear();
}

StickerSheet& StickerOnStageManager::GetOrCreateSheet(const std::string& sheetName) {
    // Inserts a sheet only when the name is new; an existing sheet is returned with its stickers
    // untouched.
    return m_Sheets.try_emplace(sheetName, sheetName).first.value();
}

// The lookup that creates nothing: an unknown name gives null instead of an empty sheet.
const StickerSheet* StickerOnStageManager::FindSheet(const std::string& sheetName) const {
    const auto found = m_Sheets.find(sheetName);
    return found != m_Sheets.end() ? &found->second : nullptr;
}

DroppedItem* StickerOnStageManager::AddStickerDragged(ItemContainer& container, const std::string& sheetName) {
    const Transform& transform = container.GetTransform();
    const ScrollDataItem* item = container.GetScrollDataItem();
    // The scroll data decides the id, and the container's own field serves when there is no data.
    const std::string id = item != nullptr ? item->ItemId() : container.m_ItemId;
    return AddSticker(id, transform.Position(), transform.EulerAngles(), transform.WorldScale(), std::nullopt, false,
                      sheetName);
}

DroppedItem* StickerOnStageManager::AddStickerFromTap(const std::string& itemId, const std::string& sheetName) {
    // A tapped sticker arrives unrotated and at scale 1, since there is no dragged object to copy
    // from.
    return AddSticker(itemId, TapDropPosition(sheetName), {}, {1.0f, 1.0f, 1.0f}, std::nullopt, false, sheetName);
}

Vector3 StickerOnStageManager::TapDropPosition(const std::string& sheetName) const {
    // Without a configured tap position the draws are centred on the origin.
    const Vector3 origin = m_StickerOnStageFromTapPosition ? m_StickerOnStageFromTapPosition->Position() : Vector3();
    const auto draw = [&] {
        // Each axis is drawn on its own within the offset on either side: an origin x of 1 and an
        // offset of 2 give an x between -1 and 3.
        return Vector2{origin.x + Random::Range(-m_DropItemMaxOffset.x, m_DropItemMaxOffset.x),
                       origin.y + Random::Range(-m_DropItemMaxOffset.y, m_DropItemMaxOffset.y)};
    };
    std::vector<Vector2> taken;
    if (const StickerSheet* sheet = FindSheet(sheetName)) {
        for (const Ref<Sticker>& sticker : sheet->Stickers()) {
            if (sticker) {
                const Transform& transform = sticker->GetTransform();
                // Read in the same space PlaceContainer will write to, as distances between world
                // and local positions would mean nothing.
                taken.emplace_back(m_UseGlobalCoordinates ? transform.Position() : transform.LocalPosition());
            }
        }
    }
    // A child who taps sticker after sticker must see each of them: of a few places drawn, the one farthest from
    // those already on the sheet.
    Vector2 best = draw();
    if (taken.empty()) {
        return {best, 0.0f};
    }
    // The room of a place is the distance to its nearest neighbour, so one close sticker spoils a
    // place however far the others are.
    const auto room = [&taken](Vector2 place) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vector2& other : taken) {
            nearest = std::min(nearest, glm::distance(place, other));
        }
        return nearest;
    };
    float bestRoom = room(best);
    for (int candidate = 1; candidate < TAP_DROP_CANDIDATES; ++candidate) {
        const Vector2 place = draw();
        // Draws with rooms of 0.4, 1.1 and 0.9 leave the second one standing. On a tie the earlier
        // draw is kept, and nothing guarantees that the winner is free of overlap.
        if (const float placeRoom = room(place); placeRoom > bestRoom) {
            best = place;
            bestRoom = placeRoom;
        }
    }
    return {best, 0.0f};
}

// Takes in an object that is already in the scene: it is registered for touches and put at the
// front of its sheet, but not moved or scaled, and no added event is raised.
void StickerOnStageManager::AddExistingSticker(const std::string& id, SceneObject& sticker,
                                               const std::string& sheetName) {
    auto* controller = sticker.GetComponentInChildren<TransformableController>(true);
    // An object that cannot be touched is not taken onto a sheet at all.
    if (controller == nullptr) {
        return;
    }
    controller->RegisterObserver(this);
    if (Sticker* component = GetStickerComponent(sticker)) {
        GetOrCreateSheet(sheetName).AddSticker(*component);
    }
}

DroppedItem* StickerOnStageManager::AddSticker(const std::string& id, Vector3 position, Vector3 rotation, Vector3 scale,
                                               const std::optional<Parameters>& parameters, bool isLoading,
                                               const std::string& sheetName) {
    StickerSheet& sheet = GetOrCreateSheet(sheetName);
    const std::string stickerId = WithoutIconSuffix(id);
    // Room is made before the new sticker joins: with a limit of 10 and 10 on the sheet, the
    // oldest goes and the count returns to 10. Without the replace option no limit is applied
    // here, so callers ask CanAddStickers first.
    if (m_ReplaceOldestWhenFull && sheet.Count() >= m_MaxNbSticker) {
        RemoveOldestSticker(sheetName);
    }
    SceneObject* container = m_StickerContainerTemplate ? InstantiateStickerTemplate(stickerId) : nullptr;
    // Reached without a template, or when InstantiateStickerTemplate gives null; a bare object
    // then serves as the container.
    if (container == nullptr) {
        container = &SceneObject::Create(PLAIN_CONTAINER_NAME);
    }
    Sticker* sticker = GetStickerComponent(*container);
    // The template may hold its Sticker on a child or have none. The dropped item is then put on
    // whichever object carries the Sticker, which is where StickerId can find it.
    if (sticker == nullptr) {
        sticker = &container->AddComponent<Sticker>();
    }
    auto* dropped = sticker->GetComponent<DroppedItem>();
    if (dropped == nullptr) {
        dropped = &sticker->Owner().AddComponent<DroppedItem>();
    }
    // A sticker whose item cannot be shown has destroyed itself; it takes no place in the sheet.
    if (!dropped->LoadDropItem(stickerId, parameters.value_or(Parameters{}))) {
        return nullptr;
    }
    // The parent is set before the placing, because local values count from the stage and a world
    // scale depends on the parent's scale.
    container->SetParent(&Owner(), false);
    auto* controller = container->GetComponentInChildren<TransformableController>(true);
    PlaceContainer(*container, controller, position, rotation, scale);
    // Must follow PlaceContainer, which would overwrite the scale, and precede SetStickerRatios,
    // which reads the resulting local scale as the controller's current ratio.
    ScaleContainerToAnchor(*container);
    if (controller != nullptr) {
        controller->RegisterObserver(this);
        SetStickerRatios(*controller, *container);
    }
    // The sticker joins its sheet before the event, so listeners already find it on the stage. Its
    // depth is set right after them by ReorderStickerDepth.
    sheet.AddSticker(*sticker);
    OnStickerAdded.Raise(stickerId);
    ReorderStickerDepth(sheetName);
    // Observers receive the item id for an added sticker, but an eStickerOnStageEvents value for a
    // removal or a full stage, so they must check the type.
    NotifyObservers(Boxed(stickerId));
    return dropped;
}

void StickerOnStageManager::PlaceContainer(SceneObject& container, TransformableController* controller,
                                           Vector3 position, Vector3 rotation, Vector3 scale) const {
    Transform& transform = container.GetTransform();
    if (m_UseGlobalCoordinates) {
        // The depth is left at 0 because ReorderStickerDepth gives the final one from the place in
        // the sheet.
        transform.SetPosition({position.x, position.y, 0.0f});
        TransformExtensions::SetLossyScale(transform, scale);
        transform.SetEulerAngles(rotation);
        if (controller != nullptr) {
            controller->m_UseLossyScale = true;
        }
        return;
    }
    transform.SetLocalPosition({position.x, position.y, 0.0f});
    transform.SetLocalScale(scale);
    transform.SetLocalEulerAngles(rotation);
}

// Releases a sticker without destroying it: the object lives on, and neither the removed events
// nor the observers are called.
void StickerOnStageManager::TakeOffStage(SceneObject& sticker) {
    Sticker* component = GetStickerComponent(sticker);
    if (component == nullptr || !IsOnStage(*component)) {
        return;
    }
    if (auto* controller = sticker.GetComponentInChildren<TransformableController>(true)) {
        // The object survives, so its controller would otherwise go on reporting touches to this
        // stage.
        controller->UnregisterObserver(this);
    }
    // Copied before the removal, which clears the name in the component; read afterwards it would
    // give the default sheet.
    const std::string sheetName = component->SheetName();
    GetOrCreateSheet(sheetName).RemoveSticker(*component);
    ReorderStickerDepth(sheetName);
}

void StickerOnStageManager::RemoveOldestSticker(const std::string& sheetName) {
    const StickerSheet* sheet = FindSheet(sheetName);
    if (sheet == nullptr || sheet->Stickers().empty()) {
        return;
    }
    // The last entry is the one added or touched longest ago, since a touch moves a sticker to the
    // front. An entry whose object is gone is null, and nothing is removed then.
    if (Sticker* oldest = sheet->Stickers().back()) {
        RemoveSticker(oldest->Owner());
    }
}

std::string StickerOnStageManager::StickerId(SceneObject& sticker) {
    const auto* dropped = sticker.GetComponent<DroppedItem>();
    // An object without a dropped item is known by its object name.
    return dropped != nullptr ? dropped->ItemId() : sticker.Name();
}

void StickerOnStageManager::RemoveSticker(SceneObject& sticker) {
    Sticker* component = GetStickerComponent(sticker);
    // Also one already removed, which a second caller would otherwise count off twice.
    if (component == nullptr || !IsOnStage(*component)) {
        return;
    }
    const std::string id = StickerId(sticker);
    // Id and sheet name are read while the sticker is whole; leaving the sheet clears the name
    // that the reordering below needs.
    const std::string sheetName = component->SheetName();
    // The three events come before the sticker leaves its sheet and before Destroy, so listeners
    // can still look at the object and its component.
    OnStickerRemoved.Raise(id);
    OnStickerRemovedObject.Raise(sticker, id);
    OnStickerRemovedComponent.Raise(*component);
    GetOrCreateSheet(sheetName).RemoveSticker(*component);
    ReorderStickerDepth(sheetName);
    Destroy(&sticker);
    NotifyObservers(Boxed(eStickerOnStageEvents::StickerRemoved));
}

// Empties every sheet in one go. Listeners get OnStickerRemoved for each sticker, while the
// observers are notified once for the whole.
void StickerOnStageManager::RemoveAllStickers() {
    for (const auto& [name, sheet] : m_Sheets) {
        for (Sticker* sticker : sheet.Stickers()) {
            if (sticker == nullptr) {
                continue;
            }
            OnStickerRemoved.Raise(sticker->Owner().Name());
            Destroy(&sticker->Owner());
        }
    }
    // Cleared after the loop, which walks these same sheets. The sheets themselves go too, and
    // GetOrCreateSheet makes them again on demand.
    m_Sheets.clear();
    NotifyObservers(Boxed(eStickerOnStageEvents::StickerRemoved));
}

void StickerOnStageManager::SetStickerRatios(TransformableController& controller, SceneObject& container) {
    // Takes x alone as the ratio, so the controller starts from a uniform scale.
    controller.SetCurrentScaleRatio(container.GetTransform().LocalScale().x);
}

void StickerOnStageManager::ScaleContainerToAnchor(SceneObject& container) {
    if (m_StickerCanvasScale == Vector3(1.0f, 1.0f, 1.0f)) {
        return;
    }
    Transform& transform = container.GetTransform();
    const Vector3 scale = transform.LocalScale();
    // Depth is not scaled: a local scale of 2, 2, 1 with a canvas scale of 1.5 on each axis
    // becomes 3, 3, 1.
    transform.SetLocalScale({scale.x * m_StickerCanvasScale.x, scale.y * m_StickerCanvasScale.y, scale.z});
}

void StickerOnStageManager::OnStickerTouchBegin(SceneObject& sticker, const std::string& sheetName) {
    Sticker* component = GetStickerComponent(sticker);
    const StickerSheet* sheet = FindSheet(sheetName);
    // A sticker that is not on the named sheet is not pulled onto it, but the drag event below is
    // raised all the same.
    if (component != nullptr && sheet != nullptr && sheet->Contains(*component)) {
        // Adding a sticker already on the sheet moves it to the front, so the touched one is drawn
        // into first place and gets depth 0.
        GetOrCreateSheet(sheetName).AddSticker(*component);
        ReorderStickerDepth(sheetName);
    }
    OnStickerDragBegan.Raise();
}

void StickerOnStageManager::OnStickerTouchBegin(SceneObject& sticker, Vector3 position, const std::string& sheetName) {
    OnStickerTouchBegin(sticker, sheetName);
}

void StickerOnStageManager::OnStickerTouchMove(SceneObject& sticker, Vector3 position) {
    OnStickerDragged.Raise(sticker, position);
}

void StickerOnStageManager::OnStickerTouchEnded(SceneObject& sticker, Vector3 position) {
    OnStickerDragEnded.Raise(sticker, position);
}

void StickerOnStageManager::ReorderStickerDepth(const std::string& sheetName) {
    const StickerSheet* sheet = FindSheet(sheetName);
    if (sheet == nullptr) {
        return;
    }
    int index = 0;
    for (Sticker* sticker : sheet->Stickers()) {
        if (sticker == nullptr) {
            // A gone sticker uses up no depth step, so the others stay evenly spaced.
            continue;
        }
        Transform& transform = sticker->Owner().GetTransform();
        const Vector3 local = transform.LocalPosition();
        // The first sticker gets 0 and each next one a further offset: 0, 0.5 and 1 with an offset
        // of 0.5. This is local depth even when x and y were placed in world space.
        transform.SetLocalPosition({local.x, local.y, m_DepthOffset * static_cast<float>(index)});
        ++index;
    }
}

SceneObject* StickerOnStageManager::InstantiateStickerTemplate(const std::string& id) {
    // Null without a template, which AddSticker answers with a plain container.
    return m_StickerContainerTemplate ? &Instantiate(*m_StickerContainerTemplate) : nullptr;
}

bool StickerOnStageManager::IsOnStage(const Sticker& sticker) const {
    return std::ranges::any_of(m_Sheets, [&sticker](const auto& entry) { return entry.second.Contains(sticker); });
}

// Gives the stickers sheet by sheet, front first within a sheet, leaving out those whose objects
// are gone. CreationToXML depends on this order.
std::vector<SceneObject*> StickerOnStageManager::StickersOnStage() const {
    std::vector<SceneObject*> stickers;
    for (const auto& [name, sheet] : m_Sheets) {
        for (Sticker* sticker : sheet.Stickers()) {
            if (sticker != nullptr) {
                stickers.push_back(&sticker->Owner());
            }
        }
    }
    return stickers;
}

// More than a question: it creates a missing sheet, and a refusal notifies the observers that the
// limit is hit. Ask it just when a sticker is about to be added.
bool StickerOnStageManager::CanAddStickers(const std::string& sheetName) {
    if (GetOrCreateSheet(sheetName).Count() < m_MaxNbSticker || m_ReplaceOldestWhenFull) {
        return true;
    }
    NotifyObservers(Boxed(eStickerOnStageEvents::StickerLimitHit));
    return false;
}

void StickerOnStageManager::EnableAllStickersTouch() {
    for (SceneObject* sticker : StickersOnStage()) {
        if (auto* controller = sticker->GetComponentInChildren<TransformableController>(true)) {
            // Touches held by the controller are dropped before it is switched on, so that it
            // starts with none; switching off does the same.
            controller->ClearTouches();
            controller->m_IsEnabled = true;
        }
    }
}

void StickerOnStageManager::DisableAllStickersTouch() {
    for (SceneObject* sticker : StickersOnStage()) {
        if (auto* controller = sticker->GetComponentInChildren<TransformableController>(true)) {
            controller->ClearTouches();
            controller->m_IsEnabled = false;
        }
    }
}

// Writes one element per sticker with its id, three vectors and sheet name. Item parameters, if
// there are any, follow as the attributes of a nested element.
std::string StickerOnStageManager::CreationToXML() const {
    std::string xml = "<Stickers>";
    for (SceneObject* sticker : StickersOnStage()) {
        const auto* dropped = sticker->GetComponent<DroppedItem>();
        const auto* controller = sticker->GetComponentInChildren<TransformableController>(true);
        const Transform& transform = controller != nullptr ? controller->GetTransform() : sticker->GetTransform();
        // Must match the setting at load time, because the file does not record whether its
        // numbers are world or local.
        const bool global = m_UseGlobalCoordinates;
        xml += "<Sticker" + Attribute("id", dropped != nullptr ? dropped->ItemId() : std::string());
        xml += NumberAttributes({"x", "y", "z"}, global ? transform.Position() : transform.LocalPosition());
        xml += NumberAttributes({"xR", "yR", "zR"}, global ? transform.EulerAngles() : transform.LocalEulerAngles());
        xml += NumberAttributes({"xS", "yS", "zS"}, global ? transform.WorldScale() : transform.LocalScale());
        const Sticker* component = GetStickerComponent(*sticker);
        xml += Attribute("sheetName", component != nullptr ? component->SheetName() : DEFAULT_SHEET_NAME);
        const DroppedItem::Parameters parameters = dropped != nullptr ? dropped->GetParameters() : Parameters{};
        // Without parameters the element closes itself, and XMLToCreation then passes none on.
        if (parameters.empty()) {
            xml += "/>";
            continue;
        }
        xml += "><Parameters";
        for (const auto& [key, value] : parameters) {
            xml += Attribute(key, value);
        }
        xml += "/></Sticker>";
    }
    return xml + "</Stickers>";
}

// Adds the saved stickers to those already on the stage; callers that want a fresh scene remove
// the old ones first.
void StickerOnStageManager::XMLToCreation(std::string_view text) {
    const XmlElement root = XmlElement::Parse(text, "sticker creation");
    // Saved as C, B, A with C in front, the stickers are added A, B, C. Each goes to the front of
    // its sheet, so the order is C, B, A again.
    for (auto element = root.children.rbegin(); element != root.children.rend(); ++element) {
        if (element->tag != "Sticker") {
            continue;
        }
        const std::optional<Vector3> position = ReadVector(*element, {"x", "y", "z"});
        const std::optional<Vector3> rotation = ReadVector(*element, {"xR", "yR", "zR"});
        const std::optional<Vector3> scale = ReadVector(*element, {"xS", "yS", "zS"});
        if (!position || !rotation || !scale) {
            Log::Error("A sticker of the creation has no place, turn or size (line {}); the rest is not read",
                       element->line);
            // Stickers added so far stay. As reading runs from the back, the ones lost are this
            // one and those in front of it.
            break;
        }
        std::optional<Parameters> parameters;
        bool isMalformed = false;
        if (!element->children.empty()) {
            parameters.emplace();
            for (const XmlElement& child : element->children) {
                if (child.tag != "Parameters") {
                    continue;
                }
                for (const XmlElement::Attribute& attribute : child.attributes) {
                    // try_emplace fails on a name already taken, including one from an earlier
                    // Parameters element of the same sticker. Once set, the flag stays set.
                    isMalformed = isMalformed || !parameters->try_emplace(attribute.name, attribute.value).second;
                }
            }
        }
        if (isMalformed) {
            Log::Error("A sticker of the creation repeats a parameter (line {}); the rest is not read", element->line);
            break;
        }
        // A sticker whose item cannot be loaded returns null here and is passed over; the loop
        // goes on with the next.
        AddSticker(element->AttributeOr("id"), *position, *rotation, *scale, parameters, true,
                   element->AttributeOr("sheetName", DEFAULT_SHEET_NAME));
    }
    for (const auto& [name, sheet] : m_Sheets) {
        ReorderStickerDepth(name);
    }
}

Sticker* StickerOnStageManager::GetStickerComponent(SceneObject& sticker) {
    // The controller that was touched and the Sticker may sit on different objects, so the search
    // goes down from the given object first and then up through its parents.
    if (auto* own = sticker.GetComponentInChildren<Sticker>(true)) {
        return own;
    }
    return sticker.GetComponentInParent<Sticker>(true);
}

void StickerOnStageManager::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    auto* controller = dynamic_cast<TransformableController*>(&sender);
    const auto* state = controller != nullptr ? args.TryAs<TransformableController::TouchStates>() : nullptr;
    // Notifications from other senders, or with other arguments, end here after the base has seen
    // them.
    if (state == nullptr) {
        return;
    }
    SceneObject& sticker = controller->Owner();
    const Vector3 position = controller->CurrentTouchedPosition();
    switch (*state) {
    case TransformableController::TouchStates::TouchStart: {
        // The sheet name comes from the sticker itself, so a touch brings it to the front of its
        // own sheet.
        const Sticker* component = GetStickerComponent(sticker);
        OnStickerTouchBegin(sticker, position, component != nullptr ? component->SheetName() : DEFAULT_SHEET_NAME);
        break;
    }
    case TransformableController::TouchStates::TouchMove:
        OnStickerTouchMove(sticker, position);
        break;
    case TransformableController::TouchStates::TouchEnd:
        OnStickerTouchEnded(sticker, position);
        break;
    case TransformableController::TouchStates::TouchFail:
        break;
    }
}
