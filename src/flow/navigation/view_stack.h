#pragma once

#include "engine/base/ref.h"

#include <string_view>
#include <vector>

class View;

/// Views from the bottom up. One that was destroyed while stacked keeps its place and reads as null.
class ViewStack {
public:
    void Push(View* view);
    /// Null when empty, as is Peek.
    View* Pop();
    [[nodiscard]] View* Peek() const;
    /// Counted from the bottom; -1 when no view has that key.
    [[nodiscard]] int IndexOf(std::string_view viewKey) const;
    [[nodiscard]] View* At(int index) const;
    [[nodiscard]] int Count() const { return static_cast<int>(m_Views.size()); }

private:
    std::vector<Ref<View>> m_Views;
};
