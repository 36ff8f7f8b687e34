/*
 * Registers listeners with a subject and reads the order of their calls from a shared string to
 * which each adds its object's name. One-shot reactions change the list, or destroy its members or
 * the subject, in the middle of a pass. This pins down what a running notification does when its
 * list changes.
 */
#include "core/observer/observer.h"
#include "support/engine_test.h"

namespace {

class Listener : public Observer {
public:
    void OnNotify(ISubject& sender, const Boxed& args) override {
        *heard += Owner().Name();
        lastSender = &sender;
        if (reaction) {
            // The reaction is moved out before it is called, so it runs once and stays alive even
            // if it destroys this listener.
            std::exchange(reaction, nullptr)();
        }
    }

    std::string* heard = nullptr;
    ISubject* lastSender = nullptr;
    std::function<void()> reaction;
};

class ObserverBus : public EngineTest {
protected:
    Listener& Listen(std::string name) {
        auto& listener = SpawnWith<Listener>(std::move(name));
        listener.heard = &heard;
        subject.RegisterObserver(listener);
        return listener;
    }

    std::string Notify() {
        subject.NotifyObservers();
        return std::exchange(heard, {});
    }

    // The string and the subject must be declared before the listeners, because Listen uses both
    // while the members are being initialized.
    std::string heard;
    Subject& subject = SpawnWith<Subject>();
    Listener& a = Listen("A");
    Listener& b = Listen("B");
    Listener& c = Listen("C");
};

TEST_F(ObserverBus, CallsEachOnceInOrderWithTheComponentAsSender) {
    // A is already registered by the fixture; the repeat adds no second call.
    subject.RegisterObserver(&a);
    EXPECT_EQ(Notify(), "ABC");
    EXPECT_EQ(a.lastSender, &subject);
}

TEST_F(ObserverBus, WalksTheLiveListByPosition) {
    // When A at position 0 leaves, B slides into its place and the pass goes on at position 1 with
    // C, so B is missed once. D, added during the pass, is still reached.
    a.reaction = [this] { subject.UnregisterObserver(a); };
    c.reaction = [this] { Listen("D"); };
    EXPECT_EQ(Notify(), "ACD");
    EXPECT_EQ(Notify(), "BCD");
}

TEST_F(ObserverBus, TheDeadAreNotCalledAndShiftNobody) {
    b.reaction = [this] {
        // Unlike unregistering, destroying A leaves its slot in place during the pass, so C is not
        // skipped.
        DestroyNow(&a.Owner());
        Listen("D");
    };
    EXPECT_EQ(Notify(), "ABCD");
    Destroy(&c);
    RunFrames(2);
    EXPECT_EQ(Notify(), "BD");
}

TEST_F(ObserverBus, APassEndsWithItsSubject) {
    a.reaction = [this] { DestroyNow(&subject.Owner()); };
    EXPECT_EQ(Notify(), "A");
    EXPECT_EQ(Notify(), "");

    auto plain = std::make_unique<BaseSubject>();
    plain->RegisterObserver(b);
    plain->RegisterObserver(c);
    // The subject dies inside its own NotifyObservers, which must then stop without touching its
    // list; C hears nothing.
    b.reaction = [&plain] { plain = nullptr; };
    plain->NotifyObservers();
    EXPECT_EQ(heard, "B");
}

TEST_F(ObserverBus, AnObserverJoinsItsListedSubjectsWhenItStarts) {
    auto& listener = SpawnWith<Listener>("L");
    listener.heard = &heard;
    // The null entry is passed over. Joining waits for the listener's start, so the Notify before
    // the first frame does not reach it.
    listener.m_SubjectsList = {nullptr, &subject};
    EXPECT_EQ(Notify(), "ABC");
    RunFrames();
    EXPECT_EQ(Notify(), "ABCL");
}

} // namespace
