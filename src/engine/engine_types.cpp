/*
 * Tells a TypeRegistry of the engine's own types, adding those for audio, animation, physics and
 * video directly.
 */
#include "engine/engine_types.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/render_types.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/ui_types.h"
#include "engine/video/video_player.h"

void RegisterEngineTypes(TypeRegistry& types) {
    // One line for each folder of the engine that has components or assets.
    types.Add<AudioSource, LowPassFilter>();
    types.Add<Clip, ClipPlayer>();
    types.Add<BoxCollider, MeshCollider, RectCollider, CircleCollider, PolygonCollider, EdgeCollider>();
    types.Add<VideoPlayer>();
    // The render and UI modules list their own types, so a new one of theirs belongs in these
    // functions and not here.
    RegisterRenderTypes(types);
    RegisterUITypes(types);
}
