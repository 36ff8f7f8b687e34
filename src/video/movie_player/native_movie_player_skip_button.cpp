/*
 * Gives the skip button a transparent material at start, asks for a texture change on press and
 * release, and can put the button back at its scene position and scale. LoadTexture returns null,
 * so the texture changes leave the picture from the scene in place.
 */
#include "video/movie_player/native_movie_player_skip_button.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"

void NativeMoviePlayerSkipButton::OnCreate() {
    UIButton::OnCreate();
    // Taken at creation, before anything moves the button, as Init returns to these values.
    m_DefaultLocalPosition = GetTransform().LocalPosition();
    m_DefaultLocalScale = GetTransform().LocalScale();
}

void NativeMoviePlayerSkipButton::OnStart() {
    UIButton::OnStart();
    m_IdleTexture = LoadTexture(IDLE_TEXTURE);
    m_PushedTexture = LoadTexture(PUSHED_TEXTURE);
    m_Renderer = Owner().GetComponent<Renderer>();
    if (m_Renderer) {
        if (auto shader = Shader::Find(SHADER_NAME)) {
            // No picture of its own is ever loaded, so the new material keeps the one the scene gave the button.
            const std::shared_ptr<Material>& scenes = m_Renderer->SharedMaterial();
            auto material = std::make_shared<Material>(std::move(shader));
            if (scenes) {
                material->SetMainTexture(scenes->MainTexture());
            }
            // Comes after the picture is copied, because `scenes` is a reference obtained from the
            // renderer that changes here.
            m_Renderer->SetSharedMaterial(std::move(material));
        }
    }
    SetTexture(m_IdleTexture);
}

bool NativeMoviePlayerSkipButton::OnButtonDown() {
    // The flag makes repeated down calls change the look once, until OnButtonUp clears it.
    if (!m_IsButtonDown) {
        SetTexture(m_PushedTexture);
        m_IsButtonDown = true;
    }
    return UIButton::OnButtonDown();
}

void NativeMoviePlayerSkipButton::OnButtonUp() {
    UIButton::OnButtonUp();
    if (m_IsButtonDown) {
        SetTexture(m_IdleTexture);
        m_IsButtonDown = false;
    }
}

void NativeMoviePlayerSkipButton::Init(bool visible) {
    // Init may come before OnStart, which otherwise fetches the renderer.
    if (!m_Renderer) {
        m_Renderer = Owner().GetComponent<Renderer>();
    }
    GetTransform().SetLocalPosition(m_DefaultLocalPosition);
    GetTransform().SetLocalScale(m_DefaultLocalScale);
    Owner().SetActive(visible);
}

void NativeMoviePlayerSkipButton::SetTexture(const std::shared_ptr<Texture>& texture) {
    // A null texture means no change, not an empty picture.
    if (!m_Renderer || !texture) {
        return;
    }
    if (Material* material = m_Renderer->OwnMaterial()) {
        material->SetMainTexture(texture);
    }
}

std::shared_ptr<Texture> NativeMoviePlayerSkipButton::LoadTexture(std::string_view) const {
    return nullptr;
}
