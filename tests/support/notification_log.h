#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/observer/observer.h"

/// Keeps what a subject tells it.
class NotificationLog : public Observer {
public:
    /// A log on an object of its own that hears the subject from now on.
    static NotificationLog& Hearing(Subject& subject) {
        auto& log = SceneObject::Create("NotificationLog").AddComponent<NotificationLog>();
        subject.RegisterObserver(log);
        return log;
    }

    void OnNotify(ISubject& sender, const Boxed& args) override { m_Heard.push_back(args); }

    /// Those since the last call, which must all be of that type.
    template <class T>
    std::vector<T> Take() {
        std::vector<T> values;
        for (const Boxed& args : std::exchange(m_Heard, {})) {
            values.push_back(args.As<T>());
        }
        return values;
    }

    [[nodiscard]] long Count(const Boxed& args) const { return std::ranges::count(m_Heard, args); }
    [[nodiscard]] bool LastWas(const Boxed& args) const { return !m_Heard.empty() && m_Heard.back() == args; }
    void Clear() { m_Heard.clear(); }

private:
    std::vector<Boxed> m_Heard;
};
