/*
 * Collects the buttons of one native alert, shows it and turns the answer back into the matching
 * action. SetButton must come before Show, which passes on only the titles; the actions wait in
 * the map until a message brings the pressed index to Press.
 */
#include "native/utilities/native_popup_proxy.h"

#include "core/text/invariant.h"
#include "engine/scene/fields.h"
#include "native/utilities/utils.h"

namespace {

constexpr int CANCEL_BUTTON = 0;

void CheckIndex(int index) {
    if (index < 0) {
        throw std::out_of_range("index");
    }
}

} // namespace

// Setting the same index again replaces the earlier button.
void NativePopupProxy::SetButton(int index, std::string text, Callback<> action) {
    CheckIndex(index);
    m_ButtonsByIndex[index] = {std::move(text), std::move(action)};
}

void NativePopupProxy::Show() {
    if (!m_ButtonsByIndex.contains(CANCEL_BUTTON)) {
        return;
    }
    std::vector<std::string> otherTitles;
    // The map is sorted, so the other titles go out in ascending order of index, whatever the
    // order they were set in.
    for (const auto& [index, button] : m_ButtonsByIndex) {
        if (index != CANCEL_BUTTON) {
            otherTitles.push_back(button.text);
        }
    }
    Utils::ShowNativePopup(m_Title, m_Message, m_ButtonsByIndex[CANCEL_BUTTON].text, otherTitles, &Owner(),
                           m_IsCancellable);
}

void NativePopupProxy::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.AddMethod("OnNativePopupCancel", this, &NativePopupProxy::OnNativePopupCancel);
    fields.AddMethod("OnNativePopupOtherButton", this, &NativePopupProxy::OnNativePopupOtherButton);
}

// Text that is not a number, or an index without a button, is ignored and the object stays. A
// negative index throws.
void NativePopupProxy::Press(std::string_view buttonIndex) {
    const std::optional<int> index = Invariant::TryParseInt(buttonIndex, Invariant::NumberStyle::INTEGER);
    if (!index) {
        return;
    }
    CheckIndex(*index);
    if (const auto button = m_ButtonsByIndex.find(*index); button != m_ButtonsByIndex.end()) {
        button->second.action();
        // Comes after the action, since destroying the owner also ends this component and its map
        // of actions.
        Destroy(&Owner());
    }
}
