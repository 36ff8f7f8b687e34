/*
 * Plays a credits roll from an XML file. StartCredits loads the entries once and fills a limited
 * number of slots with line objects; a routine then moves them, destroys the top line once it is
 * above the top limit and builds the next entry into the freed slot, under the last line. The
 * slots form a ring whose ends are m_TopIndex and m_BottomIndex. A touch stops the routine and
 * drags the lines by hand, a fast release lets them glide, and with auto scroll on the routine
 * then takes over again.
 */
#include "settings/credits/credits.h"

#include "core/logging/deorvik.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/strings.h"
#include "engine/base/xml_element.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_renderer.h"
#include "input_ui/touch/touchable_component.h"
#include "native/device/hardware_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace OrvikStudios::Settings {

namespace {

constexpr std::string_view LOG_TAG = "Credits";
constexpr std::string_view SECTION_TAG = "section";
constexpr std::string_view TEXT_TAG = "text";
constexpr std::string_view TYPE_ATTRIBUTE = "type";
constexpr std::string_view POSITION_TOP = "_PositionTop";
constexpr std::string_view POSITION_BOTTOM = "_PositionBottom";
constexpr float HALVED_ON_4X = 0.5f;
constexpr int RULE_WIDTH = 47;

} // namespace

void CreditsInfo::AddText(std::string text, Credits::TextType type) {
    m_Text = std::move(text);
    m_TextType = type;
}

// Leaves m_Text alone: a picture entry is known by its index into m_ImageObjects.
void CreditsInfo::AddImage(int index) {
    m_ImageIndex = index;
    m_TextType = Credits::TextType::Image;
}

// The match is exact and case-sensitive, and an unknown type counts as a name: "heading" gives
// Heading, but "Heading" gives Name.
Credits::TextType Credits::ParseTextType(std::string_view type) {
    if (type == "sectionTitle") {
        return TextType::SectionTitle;
    }
    if (type == "heading") {
        return TextType::Heading;
    }
    if (type == "copyright") {
        return TextType::Copyright;
    }
    if (type == "image") {
        return TextType::Image;
    }
    return TextType::Name;
}

std::string_view Credits::TextTypeName(TextType type) {
    switch (type) {
    case TextType::SectionTitle:
        return "SectionTitle";
    case TextType::Heading:
        return "Heading";
    case TextType::Name:
        return "Name";
    case TextType::Copyright:
        return "Copyright";
    case TextType::Image:
        return "Image";
    }
    // The same fallback as in ParseTextType, for a value outside the enum.
    return "Name";
}

// The list exists from construction on, so the other methods use it without a null check.
Credits::Credits() : m_Credits(std::make_unique<std::vector<CreditsInfo>>()) {}

Credits::~Credits() = default;

void Credits::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_FileName", m_FileName);
    fields.Add("m_CreditsTextLineObj", m_CreditsTextLineObj);
    fields.Add("m_TopLimitTransform", m_TopLimitTransform);
    fields.Add("m_BottomLimitTransform", m_BottomLimitTransform);
    fields.Add("m_TopClipLimitTransform", m_TopClipLimitTransform);
    fields.Add("m_BottomClipLimitTransform", m_BottomClipLimitTransform);
    fields.Add("m_ScrollSpeed", m_ScrollSpeed);
    fields.Add("m_SectionNameTextSize", m_SectionNameTextSize);
    fields.Add("m_HeadingTextSize", m_HeadingTextSize);
    fields.Add("m_NameTextSize", m_NameTextSize);
    fields.Add("m_CopyrightTextSize", m_CopyrightTextSize);
    fields.Add("m_TextColor", m_TextColor);
    fields.Add("m_IsAutoScroll", m_IsAutoScroll);
    fields.Add("m_IsLooping", m_IsLooping);
    fields.Add("m_ClippingTextMeshShader", m_ClippingTextMeshShader);
    fields.Add("m_ClippingImageShader", m_ClippingImageShader);
    fields.Add("m_ImageObjects", m_ImageObjects);
    fields.Add("m_TouchPriority", m_TouchPriority);
    // StartCredits is overloaded, so the cast picks the version without arguments.
    fields.AddMethod("StartCredits", this, static_cast<void (Credits::*)()>(&Credits::StartCredits));
    fields.AddMethod("FlushCredits", this, &Credits::FlushCredits);
}

// The limits are read once, as world heights, so moving their transforms later has no effect here.
// A clip limit is taken only when its matching scroll limit is set too.
void Credits::OnCreate() {
    if (const Transform* bottom = m_BottomLimitTransform.Get()) {
        m_BottomLimit = bottom->Position().y;
        if (const Transform* clip = m_BottomClipLimitTransform.Get()) {
            m_BottomClipLimit = clip->Position().y;
        }
    }
    if (const Transform* top = m_TopLimitTransform.Get()) {
        m_TopLimit = top->Position().y;
        if (const Transform* clip = m_TopClipLimitTransform.Get()) {
            m_TopClipLimit = clip->Position().y;
        }
    }
    // Sets the size of the ring. InitCreditsComponents may lower m_NumLinesToScroll later but does
    // not resize this list, so slots past the lowered count stay empty.
    m_CreditsComponents.assign(static_cast<size_t>(m_NumLinesToScroll), Ref<SceneObject>());
    m_FilePath = std::string(CREDITS_FOLDER) + m_FileName;
}

void Credits::OnStart() {
    m_Touch = std::make_unique<TouchableComponent>(*this, false);
    m_Touch->RegisterTouchComponent(m_TouchPriority);
}

void Credits::OnDestroy() {
    // Stopped first, because the routine reads the lists that are cleared next.
    m_ScrollRoutine.Stop();
    m_Credits->clear();
    m_CreditsComponents.clear();
    m_OnCreditsOver = {};
    m_Touch.reset();
}

bool Credits::IsRunning4xResolution() {
    // The null test comes first, so the manager is not asked when there is none; the answer is
    // then false and drags keep their full length.
    return !HardwareManager::IsInstanceNull() && HardwareManager::Instance().IsRunning4xResolution();
}

// The file is read on the first start only. The callback is run by the scroll routine when it
// finds the roll finished; a touch or FlushCredits stops that routine without calling it.
void Credits::StartCredits(const Callback<>& onCreditsOver) {
    if (!m_IsLoaded) {
        LoadCredits();
    }
    m_IsCreditsEnded = false;
    m_IsScrolling = true;
    m_OnCreditsOver = onCreditsOver;
    InitCreditsComponents();
}

void Credits::LoadCredits() {
    // Set before the file is looked up, so a missing file gives an empty roll and is not tried
    // again.
    m_IsLoaded = true;
    const std::shared_ptr<TextAsset> file = Assets::Exists(m_FilePath) ? Assets::Load<TextAsset>(m_FilePath) : nullptr;
    if (!file) {
        return;
    }
    const XmlElement root = file->ParseXml();
    // Holds pointers into root, so root must stay alive and unchanged while the list is in use.
    std::vector<const XmlElement*> sections;
    for (const XmlElement& child : root.children) {
        if (child.tag == SECTION_TAG) {
            sections.push_back(&child);
        }
    }
    // A file without sections is read as one section, with its text entries directly under the
    // root.
    if (sections.empty()) {
        sections.push_back(&root);
    }
    for (const XmlElement* section : sections) {
        for (const XmlElement& entry : section->children) {
            if (entry.tag != TEXT_TAG) {
                continue;
            }
            const TextType type = ParseTextType(entry.AttributeOr(TYPE_ATTRIBUTE));
            CreditsInfo info;
            if (type != TextType::Image) {
                info.AddText(entry.text, type);
                m_Credits->push_back(std::move(info));
                continue;
            }
            // A picture that cannot be found is left out rather than leaving a hole in the roll.
            const std::optional<int> index = Strings::ToInt(entry.text);
            // Checked here because InstantiateCreditsComponent indexes m_ImageObjects without a
            // test. With three pictures, "2" is kept while "3" and "-1" are skipped.
            if (!index || *index < 0 || *index >= static_cast<int>(m_ImageObjects.size())) {
                Deorvik::LogWarningFormat(LOG_TAG, "*** Credits::LoadCredits: no picture \"{0}\" in {1}; skipped",
                                          entry.text, m_FilePath);
                continue;
            }
            info.AddImage(*index);
            m_Credits->push_back(std::move(info));
        }
    }
}

void Credits::InitCreditsComponents() {
    const int entryCount = static_cast<int>(m_Credits->size());
    // Fewer entries than slots lower the count. An empty roll gives 0 and a bottom index of -1;
    // ScrollCredits then skips its slot work, with its modulo by this count, and ends the roll.
    m_NumLinesToScroll = std::min(m_NumLinesToScroll, entryCount);
    const int slotCount = m_NumLinesToScroll;
    m_TopIndex = 0;
    m_BottomIndex = slotCount - 1;
    // The first entries go into the slots below, so the next one to build is the first left over.
    // With 30 entries and 12 slots, the bottom index is 11 and the next entry 12.
    m_NextCreditIndex = slotCount;
    m_NumCreditsComponentsLeftToScroll = 0;
    const Vector3 origin = GetTransform().Position();
    // With auto scroll the first line waits at the bottom limit; without it the lines are laid out
    // from the top limit down.
    float y = m_IsAutoScroll ? m_BottomLimit : m_TopLimit;
    const SceneObject* previous = nullptr;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!InstantiateCreditsComponent(slot, slot)) {
            // A line that could not be built takes no room, and the next one follows the last that
            // was.
            continue;
        }
        SceneObject* line = m_CreditsComponents[static_cast<size_t>(slot)].Get();
        if (previous) {
            // Each line sits one height of its predecessor lower, and a heading leaves its own
            // height free as well. With heights of 2 and a first line at 0, a name goes to -2 and
            // a heading after it to -6.
            y -= LineHeight(previous);
            if ((*m_Credits)[static_cast<size_t>(slot)].m_TextType == TextType::Heading) {
                y -= LineHeight(line);
            }
        }
        line->GetTransform().SetPosition({origin.x, y, origin.z});
        previous = line;
    }
    if (m_IsAutoScroll) {
        StartScrolling();
    }
}

// Builds an entry into a slot and returns false, with the slot untouched, when there is no
// template. The caller places the line afterwards, since its place can depend on the height
// measured here.
bool Credits::InstantiateCreditsComponent(int slot, int entry) {
    const CreditsInfo& info = (*m_Credits)[static_cast<size_t>(entry)];
    const bool isImage = info.m_TextType == TextType::Image;
    const std::string& templatePath =
        isImage ? m_ImageObjects[static_cast<size_t>(info.m_ImageIndex)] : m_CreditsTextLineObj;
    const SceneObject* prototype = templatePath.empty() ? nullptr : Assets::LoadTemplate(templatePath);
    if (!prototype) {
        Deorvik::LogWarningFormat(LOG_TAG, "*** Credits::InstantiateCreditsComponent: no template \"{0}\"",
                                  templatePath);
        return false;
    }
    SceneObject& line = Instantiate(*prototype, &Owner());
    line.GetTransform().SetLocalPosition(Vector3(0.0f));
    line.SetLayerRecursively(Owner().Layer());
    Renderer* renderer = line.GetComponent<Renderer>();
    // The collider doubles as the measure of the line: LineHeight reads its size for the spacing.
    BoxCollider& collider = line.GetOrAddComponent<BoxCollider>();
    if (!isImage) {
        if (auto* text = line.GetComponent<TextRenderer>()) {
            const float sizes[] = {m_SectionNameTextSize, m_HeadingTextSize, m_NameTextSize, m_CopyrightTextSize};
            // Indexed by the enum's value, so the sizes must stand in the order of the text types.
            // Image has no size here and does not reach this branch.
            text->SetCharacterSize(sizes[static_cast<int>(info.m_TextType)]);
            text->SetTextColor(m_TextColor);
            text->SetText(info.m_Text);
            // Measured after the size and the text are set, since both change the bounds.
            const Bounds bounds = text->LocalBounds();
            collider.SetCenter(bounds.center);
            collider.SetSize(bounds.size);
        }
    } else if (renderer) {
        const Bounds bounds = renderer->LocalBounds();
        collider.SetCenter(bounds.center);
        // The factor changes the height that the spacing sees, not the picture itself.
        collider.SetSize({bounds.size.x, bounds.size.y * IMAGE_COLLIDER_HEIGHT_FACTOR, bounds.size.z});
    }
    if (renderer) {
        Material* material = renderer->OwnMaterial();
        const std::shared_ptr<Shader>& shader = isImage ? m_ClippingImageShader : m_ClippingTextMeshShader;
        if (material && shader) {
            material->SetShader(shader);
        }
        if (material) {
            material->SetFloat(POSITION_TOP, m_TopClipLimit);
            material->SetFloat(POSITION_BOTTOM, m_BottomClipLimit);
        }
    }
    m_CreditsComponents[static_cast<size_t>(slot)] = &line;
    // Counts the lines still alive: up here, down when ScrollCredits removes one. The roll can end
    // only when it is back at zero.
    ++m_NumCreditsComponentsLeftToScroll;
    return true;
}

float Credits::LineHeight(const SceneObject* line) {
    const BoxCollider* collider = line ? line->GetComponent<BoxCollider>() : nullptr;
    if (!collider) {
        return 0.0f;
    }
    // The collider's size is local, so the world scale turns it into the units of the limits: 0.5
    // at a scale of 2 gives 1. The absolute values keep a mirrored line from having a negative
    // height.
    return std::abs(collider->Size().y) * std::abs(line->GetTransform().WorldScale().y);
}

// Walks the ring once from the top line, so the result runs from top to bottom. With five slots,
// three in use and the top at 1, it visits 1, 2, 3, 4, 0 and leaves out the empty 3 and 4.
std::vector<SceneObject*> Credits::Lines() const {
    std::vector<SceneObject*> lines;
    const size_t count = m_CreditsComponents.size();
    for (size_t step = 0; step < count; ++step) {
        if (SceneObject* line = m_CreditsComponents[(static_cast<size_t>(m_TopIndex) + step) % count].Get()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Only shifts the lines. Removing and refilling is left to ScrollCredits, so during a drag or a
// glide lines can pass the top limit and stay alive.
void Credits::MoveLines(float deltaY) {
    for (const Ref<SceneObject>& line : m_CreditsComponents) {
        if (line) {
            Transform& transform = line->GetTransform();
            transform.SetLocalPosition(transform.LocalPosition() + Vector3(0.0f, deltaY, 0.0f));
        }
    }
}

void Credits::StartScrolling() {
    // A routine that is still running is stopped first, so two of them never move the lines in one
    // frame.
    m_ScrollRoutine.Stop();
    m_ScrollRoutine = StartRoutine(ScrollCredits(), "ScrollCredits");
}

void Credits::StopScrolling() {
    m_ScrollRoutine.Stop();
    m_IsScrolling = false;
}

Routine Credits::ScrollCredits() {
    m_IsScrolling = true;
    while (true) {
        if (!m_IsScrolling) {
            // Copied and, without looping, cleared before the call, so a callback that starts the
            // credits again does not lose the new callback it sets.
            const Callback<> onOver = m_OnCreditsOver;
            if (!m_IsLooping) {
                m_OnCreditsOver = {};
            }
            if (onOver) {
                onOver();
            }
            if (m_IsLooping) {
                StartCredits(onOver);
            }
            co_return;
        }
        if (m_NumLinesToScroll > 0) {
            const auto top = static_cast<size_t>(m_TopIndex);
            SceneObject* line = m_CreditsComponents[top].Get();
            // At most one line leaves per frame. The slot is emptied and the count lowered before
            // the refill, which raises the count again if it succeeds.
            if (line && line->GetTransform().Position().y > m_TopLimit) {
                Destroy(line);
                m_CreditsComponents[top] = nullptr;
                --m_NumCreditsComponentsLeftToScroll;
                if (m_NextCreditIndex < static_cast<int>(m_Credits->size())) {
                    RecycleInto(m_TopIndex);
                }
                // The next slot in the ring is now the top one; with five slots, 4 is followed by
                // 0.
                m_TopIndex = (m_TopIndex + 1) % m_NumLinesToScroll;
            } else if (!line && m_NumCreditsComponentsLeftToScroll > 0) {
                // A slot left empty by a line that could not be built is passed over.
                m_TopIndex = (m_TopIndex + 1) % m_NumLinesToScroll;
            }
        }
        // Both tests are needed: lines are still on their way after the last entry is built.
        // Clearing m_IsScrolling makes the next pass, one frame later, report the end.
        if (m_NextCreditIndex >= static_cast<int>(m_Credits->size()) && m_NumCreditsComponentsLeftToScroll <= 0) {
            m_IsCreditsEnded = true;
            m_IsScrolling = false;
        }
        if (!m_IsCreditsEnded) {
            MoveLines(m_ScrollSpeed * Time::Delta());
        }
        co_await NextFrame();
    }
}

void Credits::RecycleInto(int slot) {
    const SceneObject* bottom = m_CreditsComponents[static_cast<size_t>(m_BottomIndex)].Get();
    // With a single slot the bottom line is the one just destroyed, so the new line is placed from
    // the bottom limit instead.
    const float bottomY = bottom ? bottom->GetTransform().Position().y : m_BottomLimit;
    // The entry counts as used even if its line cannot be built, so the roll moves on to the one
    // after it.
    const int entry = m_NextCreditIndex++;
    if (!InstantiateCreditsComponent(slot, entry)) {
        return;
    }
    SceneObject* line = m_CreditsComponents[static_cast<size_t>(slot)].Get();
    const Vector3 origin = GetTransform().Position();
    line->GetTransform().SetPosition({origin.x, bottomY - RECYCLED_LINE_GAP_FACTOR * LineHeight(line), origin.z});
    // Changed only after a successful build, so after a failure the next line still hangs under
    // the last one that exists.
    m_BottomIndex = slot;
}

// Destroys the lines but keeps the loaded entries, so a later StartCredits need not read the file
// again.
void Credits::FlushCredits() {
    m_ScrollRoutine.Stop();
    for (Ref<SceneObject>& line : m_CreditsComponents) {
        if (line) {
            Destroy(line.Get());
        }
        line = nullptr;
    }
    m_NumCreditsComponentsLeftToScroll = 0;
}

void Credits::ConsoleLog() const {
    const std::string rule(RULE_WIDTH, '-');
    for (const CreditsInfo& info : *m_Credits) {
        Deorvik::Log(LOG_TAG, rule);
        Deorvik::Log(LOG_TAG, fmt::format("|----- Type: {}", TextTypeName(info.m_TextType)));
        Deorvik::Log(LOG_TAG, fmt::format("|------- Text : {}", info.m_Text));
        Deorvik::Log(LOG_TAG, rule);
    }
}

bool Credits::OnTouchBegan(const TouchEvent& event) {
    // The finger takes over from both the routine and a glide, so nothing else moves the lines
    // during a drag.
    StopScrolling();
    m_IsDragging = false;
    m_IsAutoMoving = false;
    m_DragSpeed = 0.0f;
    m_LastTouchY = event.position.y;
    return true;
}

void Credits::OnTouchMoved(const TouchEvent& event) {
    float delta = event.position.y - m_LastTouchY;
    if (IsRunning4xResolution()) {
        // Only the difference is halved; m_LastTouchY stays in the touch's own units. A move of 10
        // then shifts the lines by 5.
        delta *= HALVED_ON_4X;
    }
    const float now = Time::Now();
    if (!m_IsDragging) {
        // Until the threshold is passed, m_LastTouchY stays at the start of the touch, so small
        // moves add up. The move that passes it only sets a new starting point, which keeps the
        // lines from jumping.
        if (std::abs(delta) > DRAG_START_THRESHOLD) {
            m_IsDragging = true;
            m_LastTouchY = event.position.y;
            m_LastTouchTime = now;
            m_DragSpeed = 0.0f;
        }
        return;
    }
    // Two moves within one frame give no speed of their own: the last one stands.
    const float elapsed = now - m_LastTouchTime;
    if (elapsed > 0.0f) {
        // A delta of 12 in 0.02 seconds is a speed of 600 before the clamp, which bounds it in
        // both directions.
        m_DragSpeed = std::clamp(delta / elapsed, -MAX_DRAG_SPEED, MAX_DRAG_SPEED);
    }
    m_LastTouchY = event.position.y;
    m_LastTouchTime = now;
    MoveLines(delta);
}

void Credits::OnTouchEnded(const TouchEvent&) {
    // A fast release hands over to Glide, which restarts the routine itself when it has slowed
    // down. A slow one restarts it at once, if auto scroll is on.
    if (std::abs(m_DragSpeed) > GLIDE_THRESHOLD) {
        m_IsAutoMoving = true;
    } else if (m_IsAutoScroll) {
        StartScrolling();
    }
    m_IsDragging = false;
}

void Credits::OnUpdate() {
    if (m_IsAutoMoving) {
        Glide(Time::Delta());
    }
}

void Credits::Glide(float deltaTime) {
    // Braking always works against the direction of travel, so the speed nears zero from either
    // side.
    const float slowed = m_DragSpeed > 0.0f ? m_DragSpeed - GLIDE_DECELERATION * deltaTime
                                            : m_DragSpeed + GLIDE_DECELERATION * deltaTime;
    // A change of sign means the braking went past zero: 5 slowed by 8 gives -3, and the glide
    // ends instead of turning back. The test for zero is needed for downward glides, where going
    // from -5 to 0 changes no sign in the first comparison.
    if ((slowed > 0.0f) != (m_DragSpeed > 0.0f) || slowed == 0.0f) {
        m_IsAutoMoving = false;
        m_DragSpeed = 0.0f;
        if (m_IsAutoScroll) {
            StartScrolling();
        }
        return;
    }
    m_DragSpeed = slowed;
    // Uses the speed after braking, so the frame that ends the glide does not move the lines.
    MoveLines(deltaTime * m_DragSpeed);
}

} // namespace OrvikStudios::Settings
