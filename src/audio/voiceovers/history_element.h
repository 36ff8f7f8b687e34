#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

class UIText;

namespace OrvikStudios::Voiceovers {

class ManagedVoiceover;

/// A row of the list of the narrator's lines heard so far: the line's name and when it began.
class HistoryElement : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the line's name and the local time of the call, as "HH:mm:ss".
    void Setup(const ManagedVoiceover& voiceover);

private:
    Ref<UIText> m_VOName;
    Ref<UIText> m_TimeStamp;
};

} // namespace OrvikStudios::Voiceovers
