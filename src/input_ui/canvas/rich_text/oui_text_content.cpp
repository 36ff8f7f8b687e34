/*
 * Turns a multi-line string into a column of pooled children, one for each line: a text element,
 * or a picture when the line holds an image tag. SetContent first gives back what it took before,
 * then splits the text, takes copies from the two pools and asks for a new layout. The pools set
 * up each copy once, when it is made; sprite and wording are filled in when it is taken. The list
 * m_Taken ties the two halves together, since it alone decides what is later given back. Completed
 * layouts are relayed to this content's own handlers while it is enabled.
 */
#include "input_ui/canvas/rich_text/oui_text_content.h"

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/elements/canvas_element_events.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/canvas/screen/canvas_extensions.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <filesystem>

namespace OrvikStudios::OrvikUI {

namespace {

RE2::Options IgnoringCase() {
    RE2::Options options;
    options.set_case_sensitive(false);
    return options;
}

/// Compiled once, and never changed.
const RE2& ImageExpression() {
    // The group name fills both {0} places, giving an attribute src and a capture group src. The
    // pattern passes through fmt, so a literal brace added to it, as in a repeat count, must be
    // doubled.
    static const RE2 EXPRESSION(
        fmt::format(fmt::runtime(OUITextContent::Patterns::IMG), OUITextContent::Patterns::GroupNames::SRC),
        IgnoringCase());
    return EXPRESSION;
}

/// Texts can come from downloaded overrides: a picture path stays within the resources.
bool IsResourcePath(std::string_view path) {
    const std::filesystem::path given{std::string(path)};
    // On Windows a path with a root but no drive does not count as absolute, hence the separate
    // look at the first character.
    if (given.is_absolute() || path.starts_with('/') || path.starts_with('\\')) {
        return false;
    }
    // Whole parts are compared: "Icons/../star.png" is refused even though it would end up inside,
    // while a name such as "a..b" passes.
    for (const auto& part : given) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

void OUITextPool::Describe(Fields& fields) {
    SceneObjectPool::Describe(fields);
    fields.Add("m_FontData", m_FontData);
    fields.Add("m_Color", m_Color);
    fields.Add("m_RaycastTarget", m_RaycastTarget);
    fields.Add("m_FillInterval", m_FillInterval);
    fields.Add("m_FillCount", m_FillCount);
    fields.Add("m_InstanceName", m_InstanceName);
}

void OUITextPool::OnCreate() {
    SceneObjectPool::OnCreate();
    SetContainerName("OUITextPool");
    // Hooked up before the fill starts, so that the copies it makes are set up by the handler too.
    ActionOnCreate().Add(this, &OUITextPool::OnInstanceCreated);
    TemporalFill(m_FillCount, m_FillInterval);
}

void OUITextPool::OnDestroy() {
    ActionOnCreate().Remove(this, &OUITextPool::OnInstanceCreated);
    SceneObjectPool::OnDestroy();
}

// Runs when a copy is made, not when it is taken. Font data given to the pool later therefore
// reaches only the copies made after that.
void OUITextPool::OnInstanceCreated(const Instance& instance) {
    SceneObject& object = *instance;
    object.SetName(m_InstanceName);
    object.GetOrAddComponent<RectTransform>();
    auto& text = object.GetOrAddComponent<OUIText>();
    text.ApplyFontData(m_FontData);
    text.SetRaycastTarget(m_RaycastTarget);
    text.SetColor(m_Color);
}

void OUIImagePool::Describe(Fields& fields) {
    SceneObjectPool::Describe(fields);
    fields.Add("m_PreserveAspect", m_PreserveAspect);
    fields.Add("m_RaycastTarget", m_RaycastTarget);
    fields.Add("m_FillInterval", m_FillInterval);
    fields.Add("m_FillCount", m_FillCount);
    fields.Add("m_InstanceName", m_InstanceName);
}

void OUIImagePool::OnCreate() {
    SceneObjectPool::OnCreate();
    SetContainerName("OUIImagePool");
    // As with the text pool, the handler has to be in place before the fill makes its first copy.
    ActionOnCreate().Add(this, &OUIImagePool::OnInstanceCreated);
    TemporalFill(m_FillCount, m_FillInterval);
}

void OUIImagePool::OnDestroy() {
    ActionOnCreate().Remove(this, &OUIImagePool::OnInstanceCreated);
    SceneObjectPool::OnDestroy();
}

// The copy gets no sprite here; AddChildImage sets one each time it takes a copy.
void OUIImagePool::OnInstanceCreated(const Instance& instance) {
    SceneObject& object = *instance;
    object.SetName(m_InstanceName);
    object.GetOrAddComponent<RectTransform>();
    auto& image = object.GetOrAddComponent<OUIImage>();
    image.SetPreserveAspect(m_PreserveAspect);
    image.SetRaycastTarget(m_RaycastTarget);
}

std::shared_ptr<Texture> OUITextContent::LoadTexture(std::string_view path) {
    if (path.empty() || !IsResourcePath(path)) {
        return nullptr;
    }
    std::filesystem::path file{std::string(path)};
    // Assets are looked up without their extension: "UI/Icons/star.png" loads "UI/Icons/star".
    // Only the last extension goes, so "star.v2.png" becomes "star.v2". The shortened file name
    // also becomes the texture's name, which AddChildImage gives to the child object.
    file.replace_filename(file.stem());
    auto texture = Assets::Load<Texture>(file.generic_string());
    if (texture) {
        texture->SetName(file.filename().string());
    }
    return texture;
}

// At 100 pixels a unit, a picture 200 pixels wide measures 2 units. A texture that could not be
// loaded gives an empty sprite, which AddChildImage skips.
Sprite OUITextContent::LoadSprite(std::string_view path) {
    constexpr float PIXELS_PER_UNIT = 100.0f;
    const std::shared_ptr<Texture> texture = LoadTexture(path);
    return texture ? Sprite::Of(texture, PIXELS_PER_UNIT) : Sprite{};
}

// The tag may stand anywhere on the line. An empty src still counts as a match and returns an
// empty path, not nullopt.
std::optional<std::string> OUITextContent::FindImagePath(std::string_view line) {
    std::string path;
    if (!RE2::PartialMatch(line, ImageExpression(), &path)) {
        return std::nullopt;
    }
    return path;
}

void OUITextContent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TextAlignment", m_TextAlignment);
    fields.Add("m_FontData", m_FontData);
    fields.Add("m_ImagePool", m_ImagePool, Required);
    fields.Add("m_TextPool", m_TextPool, Required);
}

void OUITextContent::RemoveLayoutCompleted(const Callback<>& handler) {
    CanvasElementEvents::RemoveLast(m_LayoutCompleted, handler);
}

void OUITextContent::OnCreate() {
    // Must be set before OnEnable, which subscribes through it.
    m_CanvasElementEvents = &UISceneObjectExtensions::GetOrAddComponent<CanvasElementEvents>(Owner());
    SetFontData(m_FontData);
}

// The subscription lasts only from enable to disable, so layouts completed while this component is
// disabled are not passed on to its handlers.
void OUITextContent::OnEnable() {
    if (CanvasElementEvents* events = m_CanvasElementEvents.Get()) {
        events->AddLayoutCompleted({this, &OUITextContent::OnCanvasLayoutCompleted});
    }
}

void OUITextContent::OnDisable() {
    if (CanvasElementEvents* events = m_CanvasElementEvents.Get()) {
        events->RemoveLayoutCompleted({this, &OUITextContent::OnCanvasLayoutCompleted});
    }
}

void OUITextContent::OnCanvasLayoutCompleted() {
    CanvasElementEvents::Raise(m_LayoutCompleted);
}

void OUITextContent::SetFontData(const FontData& fontData) {
    OUITextPool& pool = *m_TextPool;
    // The caller's alignment is always replaced by m_TextAlignment. Working on a copy also keeps
    // the call valid when the argument is m_FontData itself, as it is from OnCreate.
    FontData aligned = fontData;
    aligned.alignment = m_TextAlignment;
    m_FontData = aligned;
    pool.SetFontData(m_FontData);
}

void OUITextContent::ResetFontAlignment() {
    m_FontData.alignment = m_TextAlignment;
}

void OUITextContent::SetContent(std::string_view text) {
    // Comes first, so that the released copies are back in their pools before new ones are asked
    // for. Empty text stops at this clearing and the layout rebuild.
    ClearExistingContent();
    if (!text.empty()) {
        size_t start = 0;
        // The comparison includes the end of the text, so a trailing break yields one last empty
        // line: "a\n" gives "a" and "", and "a\n\nb" gives three children. On the last line end
        // equals the size, and start then steps past it and ends the loop.
        while (start <= text.size()) {
            const size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view line = text.substr(start, end - start);
            if (const std::optional<std::string> path = FindImagePath(line)) {
                // The picture replaces the whole line, and any words around the tag are dropped.
                // If it cannot be loaded, the line adds no child at all.
                AddChildImage(Owner(), LoadSprite(*path));
            } else {
                AddChildText(Owner(), std::string(line));
            }
            start = end + 1;
        }
    }
    ForceLayoutRebuild();
}

void OUITextContent::AddChildImage(SceneObject& parent, const Sprite& sprite) {
    OUIImagePool& pool = *m_ImagePool;
    // Checked before the pool is asked, so that no copy is taken without a picture to show.
    if (!sprite) {
        return;
    }
    SceneObjectPool::Instance instance = pool.Get();
    if (!instance) {
        return;
    }
    if (sprite.texture) {
        instance->SetName(sprite.texture->Name());
    }
    instance->SetParent(&parent, false);
    // Pooled copies are made away from the screen: they take the layer its cameras draw.
    instance->SetLayerRecursively(parent.Layer());
    if (auto* image = instance->GetComponent<OUIImage>()) {
        image->SetSprite(sprite);
    }
    // The parent may be any object, so this record, and not the hierarchy, is what lets
    // ClearExistingContent find the copy again.
    m_Taken.push_back(instance);
}

void OUITextContent::AddChildText(SceneObject& parent, std::string text) {
    OUITextPool& pool = *m_TextPool;
    SceneObjectPool::Instance instance = pool.Get();
    if (!instance) {
        return;
    }
    instance->SetParent(&parent, false);
    instance->SetLayerRecursively(parent.Layer());
    if (auto* label = instance->GetComponent<OUIText>()) {
        label->SetValue(std::move(text));
    }
    m_Taken.push_back(instance);
}

// The list is emptied before the first release, so code that a release sets off finds nothing left
// to give back a second time.
void OUITextContent::ClearExistingContent() {
    // Only what this content took goes back: a pool may lie below it with free copies of its own.
    for (const SceneObjectPool::Instance& instance : std::exchange(m_Taken, {})) {
        if (!instance) {
            continue;
        }
        // Releasing through the copy's own tag lets text and image copies share one list, with no
        // need to note which pool each came from.
        if (auto* tag = instance->GetComponent<SceneObjectPoolTag>()) {
            tag->Release();
        }
    }
}

void OUITextContent::ForceLayoutRebuild() {
    if (CanvasElementEvents* events = m_CanvasElementEvents.Get()) {
        events->ForceRebuild();
    }
}

} // namespace OrvikStudios::OrvikUI
