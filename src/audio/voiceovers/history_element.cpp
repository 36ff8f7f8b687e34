/*
 * Fills one history row with the name of a voice line and the time at which Setup ran. Either text
 * field may be unset and is then skipped.
 */
#include "audio/voiceovers/history_element.h"

#include "audio/voiceovers/managed_voiceover.h"
#include "audio/voiceovers/voiceover_resource.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_text.h"

namespace OrvikStudios::Voiceovers {

void HistoryElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_VOName", m_VOName);
    fields.Add("m_TimeStamp", m_TimeStamp);
}

void HistoryElement::Setup(const ManagedVoiceover& voiceover) {
    if (UIText* name = m_VOName.Get()) {
        // A line without a resource writes an empty name, which also clears text from an earlier
        // Setup.
        const VoiceoverResourcePtr resource = voiceover.Resource();
        name->SetText(resource ? resource->Name() : std::string());
    }
    if (UIText* stamp = m_TimeStamp.Get()) {
        // The device's clock, through the engine: headless, it follows the frames.
        const DateTime now = WallClock::LocalNow();
        // Two digits each, zero-padded: 9, 5 and 3 give 09:05:03.
        stamp->SetText(fmt::format("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second()));
    }
}

} // namespace OrvikStudios::Voiceovers
