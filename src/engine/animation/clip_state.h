#pragma once

#include "engine/animation/clip.h"

/// One clip of one player: whether it plays, where it stands and how fast it goes.
class ClipState : public Referable {
public:
    ClipState(std::string name, std::shared_ptr<const Clip> clip);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] const Clip& GetClip() const { return *m_Clip; }
    [[nodiscard]] float Length() const { return m_Length; }
    [[nodiscard]] bool IsPlaying() const { return m_IsPlaying; }

    /// In seconds. In a loop it grows on past the length.
    [[nodiscard]] float Time() const { return static_cast<float>(m_Time); }
    void SetTime(float seconds) { m_Time = seconds; }
    /// In lengths of the clip.
    [[nodiscard]] float NormalizedTime() const { return m_Length > 0.0f ? Time() / m_Length : 0.0f; }
    void SetNormalizedTime(float lengths) { SetTime(lengths * m_Length); }
    /// At 0 it holds its pose and still counts as playing; below 0 it runs backwards.
    [[nodiscard]] float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    [[nodiscard]] eClipWrap Wrap() const { return m_Wrap; }
    void SetWrap(eClipWrap wrap) { m_Wrap = wrap; }

private:
    friend class ClipPlayer;
    friend class ClipPoser;

    void Start();
    void Stop();
    /// Gives the events that were passed, in their order.
    std::vector<const ClipEvent*> Advance(float seconds);
    [[nodiscard]] std::vector<const ClipEvent*> EventsBetween(double from, double to) const;
    [[nodiscard]] bool Repeats() const;
    [[nodiscard]] bool HasRunOut() const;
    [[nodiscard]] float KeyTime(const ClipTrack& track) const;

    std::string m_Name;
    std::shared_ptr<const Clip> m_Clip;
    float m_Length;
    eClipWrap m_Wrap;
    double m_Time = 0.0;
    float m_Speed = 1.0f;
    bool m_IsPlaying = false;
    /// Until it has, an event right where it stands is still due.
    bool m_HasMoved = false;
    /// Counts its starts, so that a poser can tell a replay.
    int m_StartCount = 0;
};
