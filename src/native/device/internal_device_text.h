#pragma once

#include "engine/scene/component.h"

namespace OrvikStudios::OrvikUI {
class OUIText;
}

/// A note on screen that this is one of the maker's test devices; elsewhere it hides itself.
class InternalDeviceText : public Component {
public:
    static constexpr std::string_view INTERNAL_DEVICE_MESSAGE = "This is an internal device";

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<OrvikStudios::OrvikUI::OUIText> m_Text;
};
