/*
 * Draws a camera's picture through a material built from one shader, and puts a camera made from a
 * template into the scene or takes it out. The effect makes its material when enabled and copies
 * the picture unchanged while it has none. Toggle, Activate and Deactivate share one per-app
 * handle to the live camera.
 */
#include "flow/presentation/effects/grayscale_contrast.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace OrvikStudios::Cameras::DebugTools::GrayscaleContrast {

namespace {

constexpr std::string_view CAMERA_TEMPLATE_PATH = "Prefabs/GrayscaleContrastCamera";

struct ValueContrastCamera {
    Ref<SceneObject> object;
};

Ref<SceneObject>& LiveCamera() {
    return PerApp<ValueContrastCamera>::Get().object;
}

} // namespace

void GrayscaleContrastEffect::Describe(Fields& fields) {
    ImageEffect::Describe(fields);
    fields.Add("m_Shader", m_Shader);
}

void GrayscaleContrastEffect::OnEnable() {
    // A shader set through the fields wins, and the lookup by name is the fallback. With neither,
    // the material is not made.
    if (!m_Shader) {
        m_Shader = Shader::Find(VALUE_CONTRAST_SHADER);
    }
    if (!m_Shader) {
        Log::Error("Could not create value-contrast material.");
        return;
    }
    m_Material = std::make_shared<Material>(m_Shader);
}

void GrayscaleContrastEffect::ProcessImage(RenderTexture& source, RenderTexture& destination) {
    if (m_Material) {
        Painter::Copy(source, destination, *m_Material);
    } else {
        Painter::Copy(source, destination);
    }
}

void GrayscaleContrastRendering::Toggle() {
    // Relies on the handle testing false after Deactivate, which does no more than pass it to
    // Destroy.
    if (LiveCamera()) {
        Deactivate();
    } else {
        Activate();
    }
}

void GrayscaleContrastRendering::Activate() {
    if (const SceneObject* original = Assets::LoadTemplate(CAMERA_TEMPLATE_PATH)) {
        LiveCamera() = Instantiate(*original);
        LiveCamera()->KeepAcrossLoads();
    }
}

void GrayscaleContrastRendering::Deactivate() {
    Destroy(LiveCamera());
}

} // namespace OrvikStudios::Cameras::DebugTools::GrayscaleContrast
