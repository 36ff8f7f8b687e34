/*
 * Shows the volume as a row of lights, each needing one more threshold's worth than the one
 * before. All start dark, and UpdateMeter sets them afresh from the volume it is given.
 */
#include "steps_finishing/candles/custom_volume_meter.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "persistence/configuration/configuration_manager.h"
#include "steps_finishing/candles/blow_controller.h"

void CustomVolumeMeter::Describe(Fields& fields) {
    GenericVolumeMeter::Describe(fields);
    fields.Add("m_Lights", m_Lights);
    fields.Add("m_MinimumVolumeThreshold", m_MinimumVolumeThreshold);
}

void CustomVolumeMeter::OnStart() {
    GenericVolumeMeter::OnStart();
    if (!ConfigurationManager::IsInstanceNull()) {
        // Uses the same configuration key as BlowController, tying the first light to the volume
        // that counts as blowing.
        m_MinimumVolumeThreshold =
            ConfigurationManager::Instance().GetFloatValue(BlowController::MICROPHONE_MIN_VOLUME_THRESHOLD_KEY,
                                                           BlowController::MICROPHONE_MIN_VOLUME_THRESHOLD_DEFAULT);
    }
    for (const Ref<Renderer>& light : m_Lights) {
        if (light) {
            light->SetEnabled(false);
        }
    }
}

void CustomVolumeMeter::UpdateMeter(float volume) {
    for (size_t index = 0; index < m_Lights.size(); ++index) {
        // With a threshold of 0.075 the lights need more than 0.075, 0.15 and 0.225, so a volume
        // of 0.16 lights the first two.
        const float needed = static_cast<float>(index + 1) * m_MinimumVolumeThreshold;
        if (m_Lights[index]) {
            m_Lights[index]->SetEnabled(needed < volume);
        }
    }
}

int CustomVolumeMeter::LitCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_Lights, [](const Ref<Renderer>& light) { return light && light->IsEnabled(); }));
}
