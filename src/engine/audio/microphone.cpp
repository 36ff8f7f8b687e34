/*
 * Records from a MicrophoneInput into a clip of one channel, a piece each frame. Start opens the
 * input and makes the clip, whose presence alone marks a capture as running, and Capture writes
 * what was heard behind what is there. m_CapturedCount keeps growing when a ring wraps, so it
 * gives both the place of the next sample and how much there is to read back.
 */
#include "engine/audio/microphone.h"

#include "engine/audio/microphone_input.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

#include <algorithm>

namespace {

constexpr int RING_SECONDS = 1;

} // namespace

Microphone& Microphone::Current() {
    return PerApp<Microphone>::Get();
}

Microphone::Microphone() {
    if (!Application::Current().Options().isHeadless) {
        m_Input = MakeDeviceInput();
    }
    FramePhase(eFramePhase::INPUT).Add(this, &Microphone::Capture);
}

Microphone::~Microphone() = default;

bool Microphone::IsPresent() const {
    return m_Input && m_Input->IsPresent();
}

AudioClipPtr Microphone::Start(const std::string& deviceName, bool loops, int seconds, int rate) {
    Stop();
    // IsPresent comes before Open, as it also rules out a null input.
    if (rate <= 0 || !IsPresent() || !m_Input->Open(deviceName, rate)) {
        return nullptr;
    }
    m_IsRing = loops || seconds <= 0;
    // With no length given, the ring lasts a second: at a rate of 16000, 16000 samples.
    m_Clip = AudioClip::CreateSilent("Microphone", std::max(seconds, RING_SECONDS) * rate, 1, rate);
    return m_Clip;
}

void Microphone::Stop() {
    if (IsCapturing()) {
        m_Input->Close();
    }
    // Only this reference is dropped; whoever called Start keeps the clip with what was recorded.
    m_Clip = nullptr;
    m_CapturedCount = 0;
}

int Microphone::Position() const {
    return IsCapturing() ? static_cast<int>(m_CapturedCount % m_Clip->SampleCount()) : 0;
}

void Microphone::ReadLatest(std::span<float> samples) const {
    std::ranges::fill(samples, 0.0f);
    if (!IsCapturing()) {
        return;
    }
    const int length = m_Clip->SampleCount();
    const auto count = static_cast<int>(std::min<int64_t>({std::ssize(samples), m_CapturedCount, length}));
    // In a ring of 100 with 130 captured, the next sample goes to 30. Asked for 50, this reads the
    // older 20 from 80 on, then the newer 30 from 0 on.
    const int afterWrap = std::min(count, Position());
    const int beforeWrap = count - afterWrap;
    m_Clip->ReadSamples(length - beforeWrap, samples.last(count).first(beforeWrap));
    m_Clip->ReadSamples(Position() - afterWrap, samples.last(afterWrap));
}

void Microphone::SimulateLevel(float rootMeanSquare) {
    SetInput(MakeLevelInput(rootMeanSquare));
}

void Microphone::SimulateSound(const AudioClip& clip) {
    SetInput(MakeSoundInput(*clip.GetSound()));
}

void Microphone::SetInput(std::unique_ptr<MicrophoneInput> input) {
    m_Input = std::move(input);
    if (IsCapturing()) {
        // The new input has not been opened yet, and must deliver at the rate of the clip being
        // filled.
        m_Input->Open({}, m_Clip->Rate());
    }
}

void Microphone::Capture() {
    if (!IsCapturing()) {
        return;
    }
    const std::vector<float> heard = m_Input->Take(Time::UnscaledDelta());
    for (std::span<const float> rest = heard; !rest.empty();) {
        // A piece ends where the clip does, since writing past the end is dropped: at 90 of 100,
        // 30 samples go in as 10 and then 20.
        const size_t count = std::min<size_t>(rest.size(), m_Clip->SampleCount() - Position());
        m_Clip->WriteSamples(Position(), rest.first(count));
        m_CapturedCount += static_cast<int64_t>(count);
        rest = rest.subspan(count);
        if (!m_IsRing && m_CapturedCount == m_Clip->SampleCount()) {
            Stop();
            // Stop has let go of the clip, which another turn of the loop would use.
            return;
        }
    }
}
