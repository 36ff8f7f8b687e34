#pragma once

#include "engine/scene/fields.h"

/// One value for each store. This build is the Google Play one.
template <class T>
class PlatformSpecific {
public:
    PlatformSpecific() = default;
    explicit PlatformSpecific(const T& value)
        : m_Amazon(value), m_Apple(value), m_GooglePlay(value), m_Standalone(value) {}

    void Describe(Fields& fields) {
        fields.Add("m_Amazon", m_Amazon);
        fields.Add("m_Apple", m_Apple);
        fields.Add("m_GooglePlay", m_GooglePlay);
        fields.Add("m_Standalone", m_Standalone);
    }

    const T& Value() const { return GooglePlay(); }
    void SetValue(T value) { SetGooglePlay(std::move(value)); }

    const T& Amazon() const { return m_Amazon; }
    void SetAmazon(T value) { m_Amazon = std::move(value); }
    const T& Apple() const { return m_Apple; }
    void SetApple(T value) { m_Apple = std::move(value); }
    const T& GooglePlay() const { return m_GooglePlay; }
    void SetGooglePlay(T value) { m_GooglePlay = std::move(value); }
    const T& Standalone() const { return m_Standalone; }
    void SetStandalone(T value) { m_Standalone = std::move(value); }

private:
    T m_Amazon{};
    T m_Apple{};
    T m_GooglePlay{};
    T m_Standalone{};
};

using PlatformSpecificString = PlatformSpecific<std::string>;

/// Content may write one value for all the stores.
template <ParsedFromText T>
void ParseValue(std::string_view text, PlatformSpecific<T>& value) {
    T single{};
    ParseValue(text, single);
    value = PlatformSpecific<T>(single);
}
