/*
 * Stores the route that the native side reports and raises the event only when it differs from the
 * last one.
 */
#include "native/device/audio_route_listener.h"

#include "engine/scene/fields.h"

void AudioRouteListener::AudioRouteChangedCallback(const std::string& newAudioRoute) {
    // Stored before the event, so listeners already read the new value from CurrentAudioRoute.
    if (std::exchange(m_CurrentAudioRoute, newAudioRoute) != newAudioRoute) {
        m_OnAudioRouteChanged.Raise(newAudioRoute);
    }
}

void AudioRouteListener::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    fields.AddMethod("AudioRouteChangedCallback", this, &AudioRouteListener::AudioRouteChangedCallback);
}
