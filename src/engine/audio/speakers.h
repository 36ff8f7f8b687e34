#pragma once

#include <cstdint>
#include <memory>

class Mixer;

/// The sound device, which pulls blocks from a mixer on its own thread.
class Speakers {
public:
    /// Gives none when there is no device to play on.
    static std::unique_ptr<Speakers> Open(std::shared_ptr<Mixer> mixer);

    Speakers(std::shared_ptr<Mixer> mixer, uint32_t device);
    ~Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    [[nodiscard]] bool IsConnected() const;

private:
    std::shared_ptr<Mixer> m_Mixer;
    uint32_t m_Device;
};
