/*
 * Passes the stored cutoff on to each audio source of the same object.
 */
#include "engine/audio/low_pass_filter.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"

void LowPassFilter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Cutoff", m_Cutoff);
}

void LowPassFilter::SetCutoff(float hertz) {
    m_Cutoff = hertz;
    // While switched off, the value is just stored; OnEnable applies it later.
    if (IsActiveAndEnabled()) {
        Apply(hertz);
    }
}

void LowPassFilter::Apply(float hertz) const {
    for (AudioSource* source : Owner().GetComponents<AudioSource>()) {
        source->SetLowPassCutoff(hertz);
    }
}
