/*
 * Holds a list of clip events as plain data: each entry names an animation and a function, with a
 * frame number and a float parameter. Both Describe methods register the members under their own
 * names, and nothing here calls the functions.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

struct AnimationEventInfo {
    void Describe(Fields& fields) {
        fields.Add("m_AnimationName", m_AnimationName);
        fields.Add("m_FunctionName", m_FunctionName);
        fields.Add("m_FrameNumber", m_FrameNumber);
        fields.Add("m_FloatParam", m_FloatParam);
    }

    std::string m_AnimationName;
    std::string m_FunctionName;
    int m_FrameNumber = 0;
    float m_FloatParam = 0.0f;
};

/// Lists the events of an object's clips, for whoever edits them.
class AnimationEventAdder : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("m_AnimationEvents", m_AnimationEvents);
    }

    std::vector<AnimationEventInfo> m_AnimationEvents;
};
