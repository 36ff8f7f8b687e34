#pragma once

#include "core/observer/subject.h"

class ClipPlayer;

/// One rendering of a character, drawn for some of its headings. Its parts hang under the child "Root".
class PuppetAnimation : public Subject {
public:
    /// In degrees; the maximum lies outside.
    struct AngleSegment {
        void Describe(Fields& fields);

        float m_MinAngle = 0.0f;
        float m_MaxAngle = 0.0f;
    };

    void Describe(Fields& fields) override;

    /// Whether it is mirrored for headings to the left.
    [[nodiscard]] bool IsReversable() const { return m_IsReversable; }
    void SetIsReversable(bool isReversable) { m_IsReversable = isReversable; }
    [[nodiscard]] const std::vector<AngleSegment>& Angles() const { return m_Angles; }
    [[nodiscard]] ClipPlayer& Animation() const;

    [[nodiscard]] virtual bool IsAnimationGoodForAngle(float angle) const;
    virtual void AddNewAngle(float minAngle, float maxAngle);
    void SetShown(bool isShown);

private:
    bool m_IsReversable = true;
    std::vector<AngleSegment> m_Angles;
};
