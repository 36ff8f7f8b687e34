#pragma once

#include "core/observer/subject.h"

/// Play, stop and ended, whatever does the playing.
class BaseAnimation : public Subject {
public:
    /// With the clip's name.
    Event<const std::string&> m_OnAnimationEnd;

    virtual void Play() {}
    virtual void Play(const std::string& animationName) {}
    virtual void Stop() {}
    [[nodiscard]] virtual bool IsPlaying() const { return false; }
    [[nodiscard]] virtual bool IsPlaying(const std::string& animationName) const { return false; }

protected:
    /// By value: the caller often passes m_CurrentAnimation itself.
    virtual void OnAnimationEnded(std::string animationName) {
        m_CurrentAnimation.clear();
        m_OnAnimationEnd.Raise(animationName);
    }

    std::string m_CurrentAnimation;
};
