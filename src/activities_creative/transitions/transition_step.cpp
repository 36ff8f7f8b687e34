/*
 * Reads a step's transitions from its XML: the base step loads first, then each TransitionData
 * element gets its attributes and its TransitionItem children, and is filed under its type.
 */
#include "activities_creative/transitions/transition_step.h"

void TransitionStep::LoadStep(const XmlElement& child) {
    Step::LoadStep(child);
    LoadTransitions(child);
}

void TransitionStep::LoadTransitions(const XmlElement& child) {
    // Emptied before the early return, so loading again never keeps transitions from the previous
    // element.
    m_Transitions.clear();
    const XmlElement* transitions = child.FindChild("Transitions");
    if (transitions == nullptr) {
        return;
    }
    for (const XmlElement& element : transitions->children) {
        if (element.tag != "TransitionData") {
            continue;
        }
        auto transition = std::make_shared<TransitionData>();
        transition->LoadTransitionAttributes(element);
        std::vector<const XmlElement*> items;
        for (const XmlElement& item : element.children) {
            if (item.tag == "TransitionItem") {
                items.push_back(&item);
            }
        }
        transition->LoadTransitionItems(items);
        // Appending keeps document order within a type, which is the order of play.
        m_Transitions[transition->TransitionType()].push_back(std::move(transition));
    }
}
