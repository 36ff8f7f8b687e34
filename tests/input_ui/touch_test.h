#pragma once

#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "support/finger.h"
#include "support/notification_log.h"

/// The game's two cameras, the dispatcher and a finger.
class TouchTest : public EngineTest {
protected:
    TouchTest() {
        CameraManager::Init();
        RunFrames();
    }

    static NotificationLog& Listen(Subject& subject) { return NotificationLog::Hearing(subject); }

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
