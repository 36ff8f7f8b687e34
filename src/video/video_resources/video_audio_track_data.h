#pragma once

#include <cstdint>
#include <string>

class Fields;

namespace OrvikStudios::Videos::VideoResources {

/// One sound track of a film as a resource describes it; only the volume is read while it plays.
class VideoAudioTrackData {
public:
    void Describe(Fields& fields);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    [[nodiscard]] bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }
    [[nodiscard]] bool IsMuted() const { return m_IsMuted; }
    void SetIsMuted(bool isMuted) { m_IsMuted = isMuted; }
    [[nodiscard]] float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }
    [[nodiscard]] const std::string& Language() const { return m_Language; }
    void SetLanguage(std::string language) { m_Language = std::move(language); }
    [[nodiscard]] uint32_t SampleRate() const { return static_cast<uint32_t>(m_SampleRate); }
    void SetSampleRate(uint32_t rate) { m_SampleRate = static_cast<int>(rate); }
    [[nodiscard]] uint16_t ChannelCount() const { return static_cast<uint16_t>(m_ChannelCount); }
    void SetChannelCount(uint16_t count) { m_ChannelCount = count; }

    /// For the log: `VideoAudioTrackData (ChannelCount="2", IsEnabled="True", ...)`.
    [[nodiscard]] std::string ToString() const;

private:
    std::string m_Name;
    bool m_IsEnabled = true;
    bool m_IsMuted = false;
    float m_Volume = 1.0f;
    std::string m_Language;
    // Stored as plain numbers, as content writes them.
    int m_SampleRate = 0;
    int m_ChannelCount = 0;
};

} // namespace OrvikStudios::Videos::VideoResources
