/*
 * Turns frame times into rates and refreshes a text with two averages, which is drawn through the
 * debug interface if m_ShowFPS was set on enabling. The recent average starts over at each
 * refresh, while the overall one goes on.
 */
#include "core/debug/show_fps.h"

#include "engine/render/debug/debug_gui.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

#include <fmt/core.h>

void ShowFPS::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ShowFPS", m_ShowFPS);
}

void ShowFPS::OnEnable() {
    if (m_ShowFPS) {
        DebugGui::Pass().Add(this, &ShowFPS::Draw);
    }
}

void ShowFPS::OnDisable() {
    DebugGui::Pass().Remove(this, &ShowFPS::Draw);
}

void ShowFPS::OnUpdate() {
    // A frozen frame has no rate and would divide by zero.
    if (Time::Delta() <= 0.0f) {
        return;
    }
    // The scale cancels the slow motion in the delta: at scale 0.5 a delta of 1/120 still gives
    // 60.
    const double rate = Time::Scale() / Time::Delta();
    m_Recent.Add(rate);
    m_Overall.Add(rate);
    m_TimeLeft -= Time::Delta();
    if (m_TimeLeft <= 0.0f) {
        m_Text = fmt::format("{:.2f} fps {:.2f} avg fps", m_Recent.Value(), m_Overall.Value());
        m_Recent = {};
        m_TimeLeft = UPDATE_INTERVAL;
    }
}

void ShowFPS::Draw() {
    if (!m_Text.empty()) {
        DebugGui::Label(m_Text);
    }
}

void ShowFPS::Average::Add(double rate) {
    sum += rate;
    ++count;
}
