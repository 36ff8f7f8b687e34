/*
 * Keeps the views in a vector whose back is the top, so pushing and popping work at the end while
 * indexes count from the bottom.
 */
#include "flow/navigation/view_stack.h"

#include "flow/views/view.h"

void ViewStack::Push(View* view) {
    m_Views.emplace_back(view);
}

View* ViewStack::Pop() {
    View* top = Peek();
    if (!m_Views.empty()) {
        m_Views.pop_back();
    }
    return top;
}

View* ViewStack::Peek() const {
    return m_Views.empty() ? nullptr : m_Views.back().Get();
}

int ViewStack::IndexOf(std::string_view viewKey) const {
    for (int i = 0; i < Count(); ++i) {
        // Destroyed views are skipped, and of two equal keys the lower one wins.
        if (m_Views[i] && m_Views[i]->Key() == viewKey) {
            return i;
        }
    }
    return -1;
}

View* ViewStack::At(int index) const {
    return m_Views.at(index);
}
