#pragma once

#include "engine/math/vectors.h"
#include "input_ui/scene_ui/ui_button.h"

#include <memory>

class Renderer;
class Texture;

/// The skip component's button: it shows its pushed look while held, and goes back to where the scene put it.
class NativeMoviePlayerSkipButton : public UIButton {
public:
    static constexpr std::string_view IDLE_TEXTURE = "SkipButton_Big";
    static constexpr std::string_view PUSHED_TEXTURE = "SkipButtonPushed_Big";
    static constexpr std::string_view SHADER_NAME = "Unlit/Transparent";

    bool OnButtonDown() override;
    void OnButtonUp() override;

    void Init(bool visible);
    void SetTexture(const std::shared_ptr<Texture>& texture);
    /// None: the look comes from the scene.
    [[nodiscard]] std::shared_ptr<Texture> LoadTexture(std::string_view name) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Renderer> m_Renderer;
    std::shared_ptr<Texture> m_IdleTexture;
    std::shared_ptr<Texture> m_PushedTexture;
    bool m_IsButtonDown = false;
    Vector3 m_DefaultLocalPosition{0.0f};
    Vector3 m_DefaultLocalScale{1.0f};
};
