#pragma once

#include "core/pools/scene_object_pool.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_text.h"

#include <string_view>

class Texture;

namespace OrvikStudios::OrvikUI {

class CanvasElementEvents;

/// Text elements to be filled, as a pool makes them with the given font data.
class OUITextPool : public SceneObjectPool {
public:
    static constexpr std::string_view DEFAULT_INSTANCE_NAME = "Text";

    void Describe(Fields& fields) override;

    [[nodiscard]] const FontData& GetFontData() const { return m_FontData; }
    void SetFontData(const FontData& fontData) { m_FontData = fontData; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnInstanceCreated(const Instance& instance);

    FontData m_FontData;
    Color m_Color = Color::WHITE;
    bool m_RaycastTarget = false;
    float m_FillInterval = 0.1f;
    int m_FillCount = 0;
    std::string m_InstanceName{DEFAULT_INSTANCE_NAME};
};

/// Image elements to be filled.
class OUIImagePool : public SceneObjectPool {
public:
    static constexpr std::string_view DEFAULT_INSTANCE_NAME = "Image";

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnInstanceCreated(const Instance& instance);

    bool m_PreserveAspect = true;
    bool m_RaycastTarget = false;
    float m_FillInterval = 0.1f;
    int m_FillCount = 0;
    std::string m_InstanceName{DEFAULT_INSTANCE_NAME};
};

/// A block of text lines, of which a line holding an image tag, <img src="Path/Of/Picture"/>, shows that picture
/// instead. Its children come from the two pools; the layout of its own object places them.
class OUITextContent : public Component {
public:
    struct Patterns {
        struct GroupNames {
            static constexpr std::string_view SRC = "src";
        };
        /// Filled with the group name. Any letters' case; the quotes may differ; blanks only before the slash.
        static constexpr std::string_view IMG = R"(<img {0}=['"](?P<{0}>[^'"]*)['"]\s*/>)";
    };

    /// None for an empty path, one that climbs out of the resources or starts from the root, or a missing picture.
    [[nodiscard]] static std::shared_ptr<Texture> LoadTexture(std::string_view path);
    [[nodiscard]] static Sprite LoadSprite(std::string_view path);
    /// The path of the first image tag on the line; none when it has none.
    [[nodiscard]] static std::optional<std::string> FindImagePath(std::string_view line);

    void Describe(Fields& fields) override;

    void SetContent(std::string_view text);
    void SetValue(std::string_view text) { SetContent(text); }
    void SetFontData(const FontData& fontData);
    void ResetFontAlignment();
    void AddChildImage(SceneObject& parent, const Sprite& sprite);
    void AddChildText(SceneObject& parent, std::string text);
    /// Gives back to their pools the children that this content took.
    void ClearExistingContent();
    void ForceLayoutRebuild();

    /// Plain multicast: a handler added twice runs twice.
    void AddLayoutCompleted(const Callback<>& handler) { m_LayoutCompleted.push_back(handler); }
    void RemoveLayoutCompleted(const Callback<>& handler);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCanvasLayoutCompleted();

    eTextAnchor m_TextAlignment = eTextAnchor::MiddleCenter;
    FontData m_FontData;
    Ref<OUIImagePool> m_ImagePool;
    Ref<OUITextPool> m_TextPool;
    std::vector<Callback<>> m_LayoutCompleted;
    Ref<CanvasElementEvents> m_CanvasElementEvents;
    std::vector<SceneObjectPool::Instance> m_Taken;
};

} // namespace OrvikStudios::OrvikUI
