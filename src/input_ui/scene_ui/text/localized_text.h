#pragma once

#include "input_ui/scene_ui/text/bounded_text.h"

/// A bounded text that is filled from a key. It follows the locale only with a `LocalizedFontText` beside it.
class LocalizedText : public BoundedText {
public:
    virtual void SetKey(std::string key);
    virtual void RefreshText();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    std::string m_DefaultText;
    std::string m_LocalizedKey;
    bool m_RefreshTextOnStart = true;
};
