/*
 * Holds the ranges of headings that one rendering of a character covers, tests whether a heading
 * falls in one of them, and shows or hides the rendering as a whole.
 */
#include "worldmap/entities/walking/puppet_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"

#include <algorithm>

void PuppetAnimation::AngleSegment::Describe(Fields& fields) {
    fields.Add("m_MinAngle", m_MinAngle);
    fields.Add("m_MaxAngle", m_MaxAngle);
}

void PuppetAnimation::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_IsReversable", m_IsReversable);
    fields.AddEach("AngleSegment", m_Angles);
}

ClipPlayer& PuppetAnimation::Animation() const {
    return *Ref(GetComponent<ClipPlayer>());
}

bool PuppetAnimation::IsAnimationGoodForAngle(float angle) const {
    return std::ranges::any_of(m_Angles, [=](const AngleSegment& segment) {
        // Half-open, so neighbouring segments can share a bound: with 0 to 90 and 90 to 180, a
        // heading of 90 matches the second alone.
        return segment.m_MinAngle <= angle && angle < segment.m_MaxAngle;
    });
}

void PuppetAnimation::AddNewAngle(float minAngle, float maxAngle) {
    if (minAngle > maxAngle) {
        Log::Warning("Minimum angle should always be smaller than max angle");
    }
    m_Angles.push_back({minAngle, maxAngle});
}

void PuppetAnimation::SetShown(bool isShown) {
    // Without a "Root" child just the clip player is switched.
    if (SceneObject* root = Owner().FindChild("Root")) {
        root->SetActive(isShown);
    }
    Animation().SetEnabled(isShown);
}
