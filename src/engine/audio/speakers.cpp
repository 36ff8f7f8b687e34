/*
 * Opens the default SDL audio device and lets its thread pull blocks from a Mixer. Open acquires
 * the subsystem and the device, and the Speakers object then starts playback and gives both back
 * when destroyed.
 */
#include "engine/audio/speakers.h"

#include <SDL.h>

#include "engine/audio/mixer.h"

namespace {

constexpr Uint16 BLOCK_FRAMES = 512;

void FillBlock(void* mixer, Uint8* bytes, int size) {
    // SDL counts in bytes: a stereo block of 512 frames is 4096 bytes, or 1024 floats.
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
}

} // namespace

std::unique_ptr<Speakers> Speakers::Open(std::shared_ptr<Mixer> mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    SDL_AudioSpec format{};
    format.freq = Mixer::RATE;
    format.format = AUDIO_F32SYS;
    format.channels = Mixer::CHANNELS;
    format.samples = BLOCK_FRAMES;
    format.callback = &FillBlock;
    format.userdata = mixer.get();
    // Allowing no changes makes SDL convert to the device's format, so the callback keeps the
    // layout asked for here. The device opens paused.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<Speakers>(std::move(mixer), device);
}

Speakers::Speakers(std::shared_ptr<Mixer> mixer, uint32_t device) : m_Mixer(std::move(mixer)), m_Device(device) {
    m_Mixer->SetAudible(true);
    SDL_PauseAudioDevice(m_Device, SDL_FALSE);
}

Speakers::~Speakers() {
    // Closing comes first: it ends the callbacks, which hold only a raw pointer to the mixer.
    SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_Mixer->SetAudible(false);
}

bool Speakers::IsConnected() const {
    return SDL_GetAudioDeviceStatus(m_Device) == SDL_AUDIO_PLAYING;
}
