/*
 * Declares a view whose title, message and button texts come from the flow parameters, with the
 * lookup and the writing of a text left open to subclasses.
 */
#pragma once

#include "flow/views/view.h"

class TextRenderer;

/// Fills its labels from the flow parameters. Any label may be absent.
class DialogView : public View {
public:
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue = {});

    void Describe(Fields& fields) override;
    void OnViewLoaded(const TablePtr& parameters) override;

protected:
    void OnCreate() override;

    // OnViewLoaded reads its texts through this and writes them through SetText, so an override of
    // either applies to all the labels.
    virtual std::string GetText(const TablePtr& parameters, std::string_view key);
    virtual void SetText(TextRenderer* label, const std::string& text);
    static void ClearText(TextRenderer* label);

private:
    Ref<TextRenderer> m_Title;
    Ref<TextRenderer> m_Message;
    Ref<TextRenderer> m_SingleMessage;
    Ref<TextRenderer> m_YesButton;
    Ref<TextRenderer> m_NoButton;
};
