#pragma once

#include "input_ui/scene_ui/text/bounded_text.h"

/// A bounded text that is filled from a key. It follows the locale only with a `LocalizedFontText` beside it.
class LocalizedText : public BoundedText {
public:
    void SetKey(std::string key);
    /// Shown when the key has no translation.
    void SetDefaultText(std::string text) { m_DefaultText = std::move(text); }
    virtual void RefreshText();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    std::string m_DefaultText;
    std::string m_LocalizedKey;
    bool m_RefreshTextOnStart = true;
};
