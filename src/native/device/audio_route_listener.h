/*
 * Keeps the current audio route and offers an event for its changes.
 */
#pragma once

#include <string>

#include "core/singletons/singleton_component.h"

/// Hears from the native side where the sound comes out.
class AudioRouteListener : public SingletonComponent<AudioRouteListener> {
public:
    static constexpr std::string_view SPEAKER_ROUTE = "Speaker";
    static constexpr std::string_view HEADPHONES_ROUTE = "Headphones";
    static constexpr std::string_view AIRPLAY_ROUTE = "Airplay";

    Event<const std::string&> m_OnAudioRouteChanged;

    const std::string& CurrentAudioRoute() const { return m_CurrentAudioRoute; }
    // Raises no event, and a later report of the same route is then no change either.
    void SetCurrentAudioRoute(std::string route) { m_CurrentAudioRoute = std::move(route); }
    void AudioRouteChangedCallback(const std::string& newAudioRoute);

    void Describe(Fields& fields) override;

private:
    // Differs from the route names above, so a first report of one of them raises the event.
    std::string m_CurrentAudioRoute = "Unknown";
};
