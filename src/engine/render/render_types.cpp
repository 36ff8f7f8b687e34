/*
 * Makes the render components known to the type registry and hooks the frame's drawing work into
 * the draw phase, where the order of the steps matters.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/layer_cache.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/render/pixel_snap.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/type_registry.h"
#include "engine/text/text_renderer.h"

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, LayerCache, LineRenderer, MeshRenderer, ParticleEmitter, PixelSnap, SpriteRenderer,
              TextRenderer>();
    // Pictures are sent before the counts of the frame before start anew, which they weigh that frame by.
    FramePhase(eFramePhase::DRAW).Add(Callback<>::Unowned(&Texture::SendDecoded));
    FramePhase(eFramePhase::DRAW).Add(Callback<>::Unowned(&Screen::StartStatistics));
    // Comes after the pictures are sent, since a renderer whose picture is still on its way holds
    // up those made after it, and before drawing, so that cameras asking WaitsForWarmUp see this
    // frame's progress.
    FramePhase(eFramePhase::DRAW).Add(Callback<>::Unowned(&Renderer::WarmUpMade));
    FramePhase(eFramePhase::DRAW).Add(Callback<>::Unowned(&Screen::DrawFrame));
}
