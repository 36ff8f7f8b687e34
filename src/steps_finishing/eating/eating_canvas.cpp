#include "steps_finishing/eating/eating_canvas.h"

#include "audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "steps_finishing/drawing/canvas_evaluation.h"
#include "steps_finishing/eating/crumbs.h"
#include "steps_finishing/eating/eat_step_view.h"

namespace OrvikStudios::Drawing {
namespace {

Camera* MainCamera() {
    return CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance().MainCamera();
}

float MainAspect() {
    const Camera* camera = MainCamera();
    return camera != nullptr ? camera->Aspect() : 1.0f;
}

} // namespace

void EatingCanvas::Describe(Fields& fields) {
    TouchableCanvas::Describe(fields);
    fields.Add("m_EatingBrushes", m_EatingBrushes);
    fields.Add("m_Crumbs", m_Crumbs);
    fields.Add("m_Evaluation", m_Evaluation);
    fields.Add("m_EatingSFX", m_EatingSFX);
}

void EatingCanvas::OnCreate() {
    FitRendererToView();
    // The texture is made before the canvas's camera, which would otherwise make a square one to be replaced.
    MakeCanvasTextureOfRendererShape();
    TouchableCanvas::OnCreate();
}

void EatingCanvas::FitRendererToView() {
    // The photo it eats covers the view: as wide as the screen, as tall as the canvas.
    const auto size = static_cast<float>(m_CanvasSize);
    m_Renderer->GetTransform().SetLocalScale({MainAspect() * size, size, 1.0f});
}

void EatingCanvas::MakeCanvasTextureOfRendererShape() {
    if (!m_CreateCanvasTexture) {
        return;
    }
    // The bites are painted into a texture of the renderer's own shape, so that a bite is as round on any screen as
    // its brush, and the brush radius that the evaluation measures with is the bite's own: on a square texture
    // stretched over a wide screen, each bite was drawn wider than tall and counted as a circle of its full width.
    int width = m_CanvasSize;
    const Vector3 scale = m_Renderer->GetTransform().LocalScale();
    if (scale.y > 0.0f && scale.x > 0.0f) {
        width = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_CanvasSize) * scale.x / scale.y)));
    }
    SetCanvasTexture(CreateCanvasTexture(width, m_CanvasSize));
}

void EatingCanvas::OnStart() {
    TouchableCanvas::OnStart();
    if (m_Evaluation) {
        m_Evaluation->RegisterObserver(this);
    }
    Clear();
}

void EatingCanvas::OnDestroy() {
    TouchableCanvas::OnDestroy();
    if (m_Evaluation) {
        m_Evaluation->UnregisterObserver(this);
    }
    m_Evaluation = nullptr;
    m_EatingBrushes.clear();
    m_Crumbs = nullptr;
}

void EatingCanvas::Enable(SceneObject& eatable) {
    m_Eatable = &eatable;
    DrawOnlyOver(eatable);
    if (m_Evaluation) {
        m_Evaluation->Reset();
    }
    SetIsEnabled(true);
}

void EatingCanvas::DrawOnlyOver(const SceneObject& eatable) {
    auto* surface = dynamic_cast<MeshRenderer*>(m_Renderer.Get());
    if (surface == nullptr || !surface->GetMesh()) {
        return;
    }
    // Around the food the photo is clear and nothing shows, bitten or not; yet every pixel that the surface covers
    // is shaded, and the bites' shading reads both pictures many times over. The surface keeps its bounds, so that
    // touches, bites and their counting still find the canvas where it was.
    const Bounds whole = surface->LocalBounds();
    std::optional<Bounds> food;
    const int eatableLayer = Layers::Named(EatStepView::EATABLE_LAYER);
    for (const Renderer* part : eatable.GetComponentsInChildren<Renderer>()) {
        if (part->Owner().Layer() != eatableLayer) {
            continue;
        }
        if (food) {
            food->Encapsulate(part->WorldBounds());
        } else {
            food = part->WorldBounds();
        }
    }
    Vector2 low(whole.Min());
    Vector2 high(whole.Max());
    if (food) {
        const Transform& transform = surface->GetTransform();
        const Vector2 corner(transform.PointToLocal(food->Min() - Vector3(FOOD_MARGIN, FOOD_MARGIN, 0.0f)));
        const Vector2 opposite(transform.PointToLocal(food->Max() + Vector3(FOOD_MARGIN, FOOD_MARGIN, 0.0f)));
        const Vector2 lowest = low;
        const Vector2 highest = high;
        low = glm::clamp(glm::min(corner, opposite), lowest, highest);
        high = glm::clamp(glm::max(corner, opposite), lowest, highest);
    }
    const Vector2 size(whole.size);
    if (high.x <= low.x || high.y <= low.y || size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    const Rect area = Rect::FromCorners(low, high);
    const Vector2 from(whole.Min());
    auto quad = std::make_shared<Mesh>(Mesh::Quad(area, Rect::FromCorners((low - from) / size, (high - from) / size)));
    quad->SetLocalBounds(whole);
    surface->SetMesh(std::move(quad));
}

void EatingCanvas::Disable() {
    SetIsEnabled(false);
}

void EatingCanvas::GenerateReadableTextureCheckpoints(Renderer& renderer, std::string_view textureName) {
    if (m_Evaluation) {
        m_Evaluation->GenerateReadableTextureCheckpoints(renderer, textureName, false, true);
    }
}

void EatingCanvas::GenerateDynamicCheckpoints() {
    if (m_Eatable && m_Evaluation) {
        m_Evaluation->GenerateDynamicCheckpoints(*m_Eatable, Layers::Named(EatStepView::EATABLE_LAYER));
    }
}

void EatingCanvas::PlayRandomSFX() {
    if (!m_EatingSFX.empty()) {
        AudioManager::Instance().PlaySFX(m_EatingSFX[Random::Index(m_EatingSFX.size())]);
    }
}

bool EatingCanvas::OnTouchBegan(const TouchEvent& evt) {
    if (!IsEnabled()) {
        return false;
    }
    if (!m_EatingBrushes.empty()) {
        SetBrushTexture(m_EatingBrushes[Random::Index(m_EatingBrushes.size())]);
    }
    const Camera* camera = MainCamera();
    if (camera == nullptr || !m_Evaluation) {
        return false;
    }
    Vector3 point = camera->ScreenToWorld(evt.position);
    point.z = m_Crumbs ? m_Crumbs->GetTransform().Position().z : point.z;
    // Only a bite into what is left of the dessert counts; an eaten spot takes nothing.
    if (!m_Evaluation->TestHits(Vector2(point), Vector2(point))) {
        return false;
    }
    if (m_Crumbs) {
        m_Crumbs->GetTransform().SetPosition(point);
        if (m_Eatable) {
            m_Crumbs->Explode();
        }
    }
    if (!m_EatingSFX.empty()) {
        PlayRandomSFX();
    }
    return TouchableCanvas::OnTouchBegan(evt);
}

void EatingCanvas::OnNotify(ISubject& sender, const Boxed& args) {
    TouchableCanvas::OnNotify(sender, args);
    if (!m_Evaluation || &sender != static_cast<ISubject*>(m_Evaluation.Get())) {
        return;
    }
    if (m_Evaluation->Percentage() >= 1.0f) {
        Clear(Color::WHITE);
        NotifyObservers(Boxed(m_Evaluation));
    }
}

void CustomEatingCanvas::FitRendererToView() {
    EatingCanvas::FitRendererToView();
    struct Fit {
        float aspect;
        float offset;
    };
    constexpr std::array<Fit, 3> FITS = {{{1.6f, 50.0f}, {1.6666666f, 80.0f}, {1.7066667f, 90.0f}}};
    const float aspect = MainAspect();
    for (const Fit& fit : FITS) {
        if (aspect != fit.aspect) {
            continue;
        }
        Transform& transform = GetTransform();
        const Vector3 position = transform.LocalPosition();
        transform.SetLocalPosition({position.x + fit.offset, position.y, position.z});
        const Vector3 scale = m_Renderer->GetTransform().LocalScale();
        m_Renderer->GetTransform().SetLocalScale({scale.x * SCALE_MULTIPLIER, scale.y, scale.z});
        return;
    }
}

} // namespace OrvikStudios::Drawing
