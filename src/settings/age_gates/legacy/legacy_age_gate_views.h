#pragma once

#include "settings/age_gates/age_gate_view.h"

class TextRenderer;
class UIButton;

namespace OrvikStudios::AgeGates::Legacy::Views {

/// A gate of the older in-scene screens: it makes its own controller, asks its own kind, and lets a subclass react to
/// the result. It also listens to its buttons, so that a subclass can react to them.
class AgeGateView : public OrvikStudios::AgeGates::AgeGateView {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override {}

    [[nodiscard]] virtual eChallengeType GetChallengeType() const = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void ConfigureChallenge() {}
    void OnCancelled() {}
    virtual void OnFailed() {}
    virtual void OnSuccess() {}

    /// The view's own delegates, and the result hooks, which run before the view turns the result into an action.
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

    Ref<UIButton> m_CloseButton;
    Ref<UIButton> m_FullScreenCloseButton;
    Ref<SceneObject> m_LeavingNote;
    int m_NbFailsAllowed = 1;

private:
    void OnLegacyResult(eResult result);
    void ListenToResult(bool isListening);
    void ListenToButtons(bool isListening);

    bool m_IsListeningToResult = false;
    bool m_IsListeningToButtons = false;
};

/// A legacy gate answered on in-scene digit keys, with a prompt and the typed input as text meshes.
class NumberAgeGateView : public AgeGateView {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    Ref<TextRenderer> m_CodeText;
    Ref<TextRenderer> m_InputText;
    std::vector<Ref<UIButton>> m_NumberPadButtons;
};

/// The year of birth.
class BirthYearAgeGateView : public NumberAgeGateView {
public:
    [[nodiscard]] eChallengeType GetChallengeType() const override { return eChallengeType::BIRTH_YEAR; }
};

/// A small product.
class MultiplicationAgeGateView : public NumberAgeGateView {
public:
    [[nodiscard]] eChallengeType GetChallengeType() const override { return eChallengeType::MULTIPLICATION; }
};

/// Spoken digits, as many as `m_InputLength`.
class SequenceAgeGateView : public NumberAgeGateView {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] eChallengeType GetChallengeType() const override { return eChallengeType::SEQUENCE; }

protected:
    void ConfigureChallenge() override;

private:
    int m_InputLength = 4;
};

/// The age entry; its minimum age applies only to a birth-year question.
class YearsAgeOldGateView : public NumberAgeGateView {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] eChallengeType GetChallengeType() const override { return eChallengeType::AGE; }

protected:
    void ConfigureChallenge() override;

private:
    int m_MinimumAge = 13;
};

} // namespace OrvikStudios::AgeGates::Legacy::Views
