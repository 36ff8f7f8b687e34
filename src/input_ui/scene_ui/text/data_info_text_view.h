/*
 * Takes a value in two steps: UpdateView picks the FormatData overload of the value's type, and
 * UpdateText writes the result. A subclass that overrides a single FormatData changes the form of
 * that type alone.
 */
#pragma once

#include "engine/scene/component.h"

class TextRenderer;

/// Shows one value as text; a subclass chooses its form.
class DataInfoTextView : public Component {
public:
    virtual void UpdateView(int value) { UpdateText(FormatData(value)); }
    virtual void UpdateView(const std::string& value) { UpdateText(FormatData(value)); }
    virtual void UpdateView(float value) { UpdateText(FormatData(value)); }
    void UpdateText(std::string text);

    void Describe(Fields& fields) override;

protected:
    [[nodiscard]] virtual std::string FormatData(int value) const;
    [[nodiscard]] virtual std::string FormatData(const std::string& value) const { return value; }
    [[nodiscard]] virtual std::string FormatData(float value) const;

private:
    Ref<TextRenderer> m_TextMesh;
};
