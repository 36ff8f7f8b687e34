#pragma once

#include "engine/scene/component.h"

class AudioClip;
class OrvikSprite;

/// Shows in full for a moment, fades out, then reports.
class Checkmark : public Component {
public:
    static constexpr float SHOWING_TIME = 1.0f;
    static constexpr float FADE_TIME = 1.5f;

    virtual void Show(const Callback<>& onCheckMarkDisappeared = {});
    void SetAlpha(float alpha);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { SetAlpha(0.0f); }
    void OnUpdate() override;

private:
    Callback<> m_OnCheckMarkDisappeared;
    Ref<OrvikSprite> m_Sprite;
    std::shared_ptr<AudioClip> m_CheckmarkSFX;
    float m_Timer = 0.0f;
};

/// Shows one checkmark at a time, for any step.
class FestivitiesCommonFunctions : public Component {
public:
    static constexpr std::string_view CHECKMARK_TEMPLATE_PATH = "Prefabs/Checkmark/";

    static FestivitiesCommonFunctions& Instance();
    static bool IsInstanceNull();

    /// An earlier checkmark goes at once, and its callback is never run.
    void ShowCheckmark(Vector3 position, const Callback<>& onCheckMarkDisappeared = {},
                       std::string_view templateSuffix = {});

protected:
    virtual void OnCheckmarkDisappeared();

private:
    Callback<> m_OnCheckMarkDisappeared;
    Ref<SceneObject> m_Checkmark;
};
