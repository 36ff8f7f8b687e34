#include "support/drawing_test.h"

#include "engine/scene/field_values.h"

testing::Matcher<Color32> Looks(std::string_view color) {
    const auto near = [](int channel) {
        constexpr int ROUNDING = 3;
        return testing::ResultOf([](uint8_t value) { return int{value}; },
                                 testing::AllOf(testing::Ge(channel - ROUNDING), testing::Le(channel + ROUNDING)));
    };
    const auto wanted = Parsed<Color32>(color);
    return testing::AllOf(
        testing::Field("r", &Color32::r, near(wanted.r)), testing::Field("g", &Color32::g, near(wanted.g)),
        testing::Field("b", &Color32::b, near(wanted.b)), testing::Field("a", &Color32::a, near(wanted.a)));
}

DrawingTest::DrawingTest() {
    Screen::SetSize(SIDE, SIDE);
    m_Camera = Spawn<Camera>(R"(<object name="Camera" position="0,0,-500"><Camera size="50"/></object>)");
}
