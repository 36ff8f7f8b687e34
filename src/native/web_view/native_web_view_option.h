/*
 * Pairs an option type with a boxed value, so that choices of different kinds can travel in one
 * list. The constructor is private, so the named factories tie each type to the right kind of
 * value, and the reader checks OptionType before picking the type for OptionAs.
 */
#pragma once

#include "core/values/boxed_convert.h"
#include "engine/base/callback.h"

/// One choice for the opening of a web page.
class NativeWebViewOption {
public:
    enum class eType { CloseCallback, TimeoutCallback, PageLoadedCallback, Javascript, IsScrollable, IsZoomable };

    static NativeWebViewOption OnClose(const Callback<>& action) { return {eType::CloseCallback, action}; }
    static NativeWebViewOption OnTimeout(const Callback<>& action) { return {eType::TimeoutCallback, action}; }
    static NativeWebViewOption OnPageLoad(const Callback<>& action) { return {eType::PageLoadedCallback, action}; }
    static NativeWebViewOption Javascript(const std::string& source) { return {eType::Javascript, source}; }
    static NativeWebViewOption SetScrollable(bool isScrollable) { return {eType::IsScrollable, isScrollable}; }
    static NativeWebViewOption SetZoomable(bool isZoomable) { return {eType::IsZoomable, isZoomable}; }

    eType OptionType() const { return m_Type; }
    const Boxed& OptionValue() const { return m_Value; }

    // T has to match the option type: Callback<> for the three callback types, std::string for
    // Javascript, bool for IsScrollable and IsZoomable.
    template <class T>
    T OptionAs() const {
        return BoxedConvert::To<T>(m_Value);
    }

private:
    NativeWebViewOption(eType type, Boxed value) : m_Type(type), m_Value(std::move(value)) {}

    eType m_Type;
    Boxed m_Value;
};
