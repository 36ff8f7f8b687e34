#include "audio/voiceovers/history_element.h"

#include "audio/voiceovers/managed_voiceover.h"
#include "audio/voiceovers/voiceover_resource.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_text.h"

#include <array>
#include <ctime>

namespace OrvikStudios::Voiceovers {

void HistoryElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_VOName", m_VOName);
    fields.Add("m_TimeStamp", m_TimeStamp);
}

void HistoryElement::Setup(const ManagedVoiceover& voiceover) {
    if (UIText* name = m_VOName.Get()) {
        const VoiceoverResourcePtr resource = voiceover.Resource();
        name->SetText(resource ? resource->Name() : std::string());
    }
    if (UIText* stamp = m_TimeStamp.Get()) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::array<char, 16> shown{};
        std::strftime(shown.data(), shown.size(), "%H:%M:%S", &local);
        stamp->SetText(shown.data());
    }
}

} // namespace OrvikStudios::Voiceovers
