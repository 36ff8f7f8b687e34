/*
 * Enters the audio classes into the registry it is given, in five calls grouped by subject: the
 * manager with its initializer, settings and stereo simulation, the voice-over startup, the
 * voiceover kinds, the elements that show them, and the microphone with its meter. It keeps no
 * state, so a new audio type needs only its include and a place in one of these lists.
 */
#include "audio/audio_types.h"

#include "audio/audio_manager.h"
#include "audio/audio_manager_initializer.h"
#include "audio/microphone/generic_microphone.h"
#include "audio/microphone/shader_volume_meter.h"
#include "audio/mixer/simulated_stereo_audio.h"
#include "audio/narrators/vo_animation.h"
#include "audio/voiceovers/asset_bundle_voiceover.h"
#include "audio/voiceovers/history_element.h"
#include "audio/voiceovers/vo_element.h"
#include "audio/voiceovers/voice_over_initializer.h"
#include "audio/voiceovers/voiceover.h"
#include "audio/voiceovers/voiceover_collections.h"
#include "engine/scene/type_registry.h"

void RegisterAudioTypes(TypeRegistry& types) {
    using namespace OrvikStudios::Voiceovers;

    types.Add<AudioManager, AudioManagerInitializer, AudioManagerSettings, SimulatedStereoAudio>();
    types.Add<Initialization::VoiceOverInitializer, Initialization::VoiceOverSettings>();
    types.Add<Voiceover, AssetBundleVoiceover, RandomVoiceover, VoiceoverSequence>();
    types.Add<VOAnimation, HistoryElement, VOElement>();
    types.Add<GenericMicrophone, ShaderVolumeMeter>();
}
