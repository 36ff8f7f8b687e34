#pragma once

#include "core/observer/observer.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "support/finger.h"

/// Keeps what a subject tells it.
class NotificationLog : public Observer {
public:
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

private:
    std::vector<Boxed> m_Heard;
};

/// The game's two cameras, the dispatcher and a finger.
class TouchTest : public EngineTest {
protected:
    TouchTest() {
        CameraManager::Init();
        RunFrames();
    }

    NotificationLog& Listen(Subject& subject) {
        auto& log = SpawnWith<NotificationLog>();
        subject.RegisterObserver(log);
        return log;
    }

    /// An object of 200 by 200 units with those components, past its first frame.
    template <class T>
    T& SpawnTouchable(const std::string& components, const std::string& position = "0,0,0") {
        T& component = Spawn<T>(R"(<object name="Touchable" position=")" + position +
                                R"("><BoxCollider size="200,200,1"/>)" + components + "</object>");
        RunFrames();
        return component;
    }

    Finger m_Finger{*this};
};
