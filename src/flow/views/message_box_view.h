#pragma once

#include "flow/views/view.h"

class BoundedText;

/// Shows the text of the flow parameter "MessageBoxText".
class MessageBoxView : public View {
public:
    void SetMessage(const std::string& message);

    void Describe(Fields& fields) override;
    void OnViewLoaded(const TablePtr& parameters) override;

private:
    Ref<BoundedText> m_MessageText;
};
