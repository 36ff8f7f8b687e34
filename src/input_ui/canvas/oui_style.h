#pragma once

#include "core/singletons/scriptable_singleton.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/ui/selectable.h"

#include <map>

namespace OrvikStudios::OrvikUI {

/// Which parts of a style a control takes.
enum class eStyleMask : int { None = 0, Background = 1, SoundEffects = 2, Text = 4, Default = 2147483647 };

/// The three colours of the grayscale material.
struct GrayscaleColorBlock {
    static GrayscaleColorBlock DefaultColorBlock() { return {}; }

    void Describe(Fields& fields);

    Color32 m_BaseColor{255, 255, 255, 255};
    Color32 m_HighlightColor{255, 255, 255, 255};
    Color32 m_OutlineColor{255, 255, 255, 255};
};

/// The colour scheme of the canvas screens.
class OUIStyleResource : public Asset {
public:
    struct PropertyNames {
        static constexpr std::string_view GRAYSCALE_BASE_COLOR = "_GrayscaleBaseColor";
        static constexpr std::string_view GRAYSCALE_HIGHLIGHT_COLOR = "_GrayscaleHighlightColor";
        static constexpr std::string_view GRAYSCALE_OUTLINE_COLOR = "_GrayscaleOutlineColor";
    };
    struct ShaderKeywords {
        static constexpr std::string_view USE_GRAYSCALE_COLORING = "USE_GRAYSCALE_COLORING";
        static constexpr std::string_view USE_CANVAS_UI = "USE_CANVAS_UI";
        static constexpr std::string_view USE_VERTEX_COLORS = "USE_VERTEX_COLORS";
    };
    struct MaterialNames {
        static constexpr std::string_view GRAYSCALE = "Grayscale";
    };

    [[nodiscard]] static bool ShouldStyleBackground(eStyleMask mask);
    [[nodiscard]] static bool ShouldStyleText(eStyleMask mask);
    /// Only when the material is there and its shader has the property.
    static void SetColor(Material* material, std::string_view propertyName, const Color& color);

    void Describe(Fields& fields) override;

    [[nodiscard]] Color32 PrimaryColor() const { return m_PrimaryColor; }
    [[nodiscard]] Color32 NeutralColor() const { return m_NeutralColor; }
    [[nodiscard]] Color32 TextColor() const { return m_TextColor; }
    [[nodiscard]] Color32 BackgroundColor() const { return m_BackgroundColor; }
    [[nodiscard]] const ColorBlock& ButtonColors() const { return m_ButtonColors; }
    [[nodiscard]] const ColorBlock& ButtonTextColors() const { return m_ButtonTextColors; }
    [[nodiscard]] const ColorBlock& ToggleButtonColors() const { return m_ToggleButtonColors; }
    [[nodiscard]] const ColorBlock& ToggleButtonTextColors() const { return m_ToggleButtonTextColors; }
    [[nodiscard]] const ColorBlock& ToggleSwitchColors() const { return m_ToggleSwitchColors; }
    [[nodiscard]] const GrayscaleColorBlock& GrayscaleColors() const { return m_GrayscaleColors; }
    /// Null without a grayscale shader.
    [[nodiscard]] const std::shared_ptr<Material>& GrayscaleMaterial() const { return m_GrayscaleMaterial; }

    /// Fills every colour set from the primary, neutral and disabled colours; for authoring a style.
    void GenerateColorSchemeFromPrimaryColor();
    /// The scheme for screens driven by a remote, where the focus must show strongly; for authoring a style.
    void InitializeAppleTVColors();

    void OnAfterLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static ColorBlock ZeroColors();
    void CreateMaterials();

    Color32 m_PrimaryColor{0, 0, 0, 255};
    Color32 m_NeutralColor{255, 255, 255, 255};
    Color32 m_DisabledColor{127, 127, 127, 255};
    Color32 m_TextColor{0, 0, 0, 255};
    float m_DarkeningFactor = 0.5f;
    Color32 m_BackgroundColor{0, 0, 0, 255};
    ColorBlock m_ButtonColors;
    ColorBlock m_ButtonTextColors = ZeroColors();
    ColorBlock m_ToggleButtonColors;
    ColorBlock m_ToggleButtonTextColors = ZeroColors();
    ColorBlock m_ToggleSwitchColors;
    Color32 m_ToggleSwitchActiveColor{57, 185, 126, 255};
    Color32 m_ToggleSwitchInactiveColor{213, 217, 218, 255};
    GrayscaleColorBlock m_GrayscaleColors;
    std::shared_ptr<Shader> m_GrayscaleShader;
    std::shared_ptr<Material> m_GrayscaleMaterial;
};

/// Names the style in force where a screen chooses none.
class OUIStyle : public ScriptableSingleton<OUIStyle> {
public:
    static constexpr std::string_view RESOURCE_PATH = "UI/OUIStyle";

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::shared_ptr<OUIStyleResource>& Style() const { return m_StyleResource; }

private:
    std::shared_ptr<OUIStyleResource> m_StyleResource;
};

/// What takes a style from its screen.
class IOUIStylable {
public:
    virtual ~IOUIStylable() = default;

    virtual void SetStyle(const std::shared_ptr<OUIStyleResource>& style) = 0;
};

/// One entry of a control's per-platform style masks, as it is stored.
struct PlatformStyleMaskPair {
    void Describe(Fields& fields);

    int key = 0;
    eStyleMask value = eStyleMask::Default;
};

/// Per-platform style masks; a key stored twice is kept under the key plus its position in the list.
class PlatformStyleMaskDictionary {
public:
    void Describe(Fields& fields);
    void OnAfterLoad();

    [[nodiscard]] bool Contains(int platform) const { return m_Masks.contains(platform); }
    [[nodiscard]] eStyleMask Get(int platform) const { return m_Masks.at(platform); }
    void Add(int platform, eStyleMask mask);
    void Clear() { m_Masks.clear(); }

private:
    std::vector<PlatformStyleMaskPair> m_Pairs;
    std::map<int, eStyleMask> m_Masks;
};

namespace PlatformUtility {

constexpr int ANDROID_PLATFORM = 11;
/// Remote-driven television boxes.
constexpr int TVOS_PLATFORM = 31;

/// The desktop counts as a phone of the platform the styles are written for.
[[nodiscard]] int GetTargetPlatform();

} // namespace PlatformUtility

} // namespace OrvikStudios::OrvikUI
