#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/framework/Broadcast.h"
#include "game/framework/BroadcastExecuteEvents.h"
#include "game/framework/BroadcastReceiver.h"
#include "game/framework/BroadcastReceivers.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Behaviour;
using Engine::LogCapture;
using Engine::LogType;
using Engine::Scene;
using Engine::SceneObject;
using Orvane::BaseEventData;
using Orvane::BroadcastExecuteEvents;
using Orvane::BroadcastReceivers;
using Calls = std::vector<std::string>;

// Interfaces of these tests only, so that no other test's receivers are on
// their lists.
struct IPing : Orvane::IEventHandler {
    virtual void OnPing() = 0;
};
struct IOuter : Orvane::IEventHandler {
    virtual void OnOuter() = 0;
};
struct IInner : Orvane::IEventHandler {
    virtual void OnInner() = 0;
};
struct INeverRegistered : Orvane::IEventHandler {
    virtual void OnNever() = 0;
};

void Ping() { BroadcastExecuteEvents::Execute<IPing>(nullptr, [](IPing& h, BaseEventData*) { h.OnPing(); }); }

// Records "<name>.<event>" for each event it receives and runs an optional
// action afterwards. It registers its object for IPing at creation if asked.
class Receiver : public Behaviour, public IPing, public IOuter, public IInner {
public:
    Receiver(Calls& calls, std::string name, bool registers = true)
        : calls(calls), name(std::move(name)), registers(registers)
    {
    }

    std::function<void()> onPing;
    std::function<void()> onOuter;

    void OnPing() override
    {
        calls.push_back(name + ".ping");
        if (onPing) {
            onPing();
        }
    }
    void OnOuter() override
    {
        calls.push_back(name + ".outer");
        if (onOuter) {
            onOuter();
        }
    }
    void OnInner() override { calls.push_back(name + ".inner"); }

protected:
    void Awake() override
    {
        if (registers) {
            BroadcastReceivers::RegisterBroadcastReceiver<IPing>(GetSceneObject());
        }
    }

private:
    Calls& calls;
    std::string name;
    bool registers;
};

// Implements IPing without being a behaviour: it cannot be switched off.
class PlainReceiver : public Engine::Component, public IPing {
public:
    explicit PlainReceiver(Calls& calls) : calls(calls) {}
    void OnPing() override { calls.push_back("plain.ping"); }

private:
    Calls& calls;
};

class BroadcastTest : public ::testing::Test {
protected:
    Receiver& AddReceiver(const std::string& name, bool registers = true, SceneObject* parent = nullptr)
    {
        return scene.CreateObject(name, parent).AddComponent<Receiver>(calls, name, registers);
    }
    std::size_t ListSize() const
    {
        const auto* list = BroadcastReceivers::GetHandlersForEvent<IPing>();
        return list == nullptr ? 0 : list->size();
    }

    LogCapture log;
    Calls calls;
    Scene scene;
};

TEST_F(BroadcastTest, DeliversInRegistrationOrderSkippingInactiveAndDestroyedObjects)
{
    AddReceiver("first");
    Receiver& hidden = AddReceiver("hidden");
    SceneObject& parent = scene.CreateObject("parent");
    AddReceiver("underHiddenParent", true, &parent);
    Receiver& doomed = AddReceiver("doomed");
    AddReceiver("last");
    scene.Load();
    hidden.GetSceneObject().SetActive(false);
    parent.SetActive(false);
    scene.Destroy(doomed.GetSceneObject());

    Ping();
    EXPECT_EQ(calls, (Calls{"first.ping", "last.ping"}));

    calls.clear();
    hidden.GetSceneObject().SetActive(true);
    parent.SetActive(true);
    scene.FlushDestroyed();
    Ping();
    EXPECT_EQ(calls, (Calls{"first.ping", "hidden.ping", "underHiddenParent.ping", "last.ping"}))
        << "reactivated objects receive again without registering anew; the destroyed one stays skipped";
}

TEST_F(BroadcastTest, RegisteringTwiceKeepsOneEntryAndOneDelivery)
{
    SceneObject& object = AddReceiver("once").GetSceneObject();
    scene.Load();
    const std::size_t before = ListSize();
    BroadcastReceivers::RegisterBroadcastReceiver<IPing>(object);
    BroadcastReceivers::RegisterBroadcastReceiver<IPing>(object);
    EXPECT_EQ(ListSize(), before);

    Ping();
    EXPECT_EQ(calls, (Calls{"once.ping"}));
}

TEST_F(BroadcastTest, UnregisteringRemovesOnlyThatObjectAndKeepsTheList)
{
    struct IUnregisterProbe : Orvane::IEventHandler {};
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    SceneObject& c = scene.CreateObject("c");
    BroadcastReceivers::UnregisterBroadcastReceiver<IUnregisterProbe>(a);
    EXPECT_EQ(BroadcastReceivers::GetHandlersForEvent<IUnregisterProbe>(), nullptr)
        << "unregistering creates no list";

    for (SceneObject* object : {&a, &b, &c}) {
        BroadcastReceivers::RegisterBroadcastReceiver<IUnregisterProbe>(*object);
    }
    BroadcastReceivers::UnregisterBroadcastReceiver<IUnregisterProbe>(b);
    BroadcastReceivers::UnregisterBroadcastReceiver<IUnregisterProbe>(b);
    const auto* list = BroadcastReceivers::GetHandlersForEvent<IUnregisterProbe>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].Get(), &a);
    EXPECT_EQ((*list)[1].Get(), &c);

    BroadcastReceivers::UnregisterBroadcastReceiver<IUnregisterProbe>(a);
    BroadcastReceivers::UnregisterBroadcastReceiver<IUnregisterProbe>(c);
    list = BroadcastReceivers::GetHandlersForEvent<IUnregisterProbe>();
    ASSERT_NE(list, nullptr) << "an emptied list stays in the registry";
    EXPECT_TRUE(list->empty());
}

TEST_F(BroadcastTest, NoListOrAnEmptyListDoesNothingAndLogsNothing)
{
    struct IEmptied : Orvane::IEventHandler {
        virtual void OnEmptied() = 0;
    };
    int calls = 0;
    BroadcastExecuteEvents::Execute<INeverRegistered>(nullptr, [&](INeverRegistered&, BaseEventData*) { ++calls; });

    SceneObject& object = scene.CreateObject("object");
    BroadcastReceivers::RegisterBroadcastReceiver<IEmptied>(object);
    BroadcastReceivers::UnregisterBroadcastReceiver<IEmptied>(object);
    BroadcastExecuteEvents::Execute<IEmptied>(nullptr, [&](IEmptied&, BaseEventData*) { ++calls; });

    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BroadcastTest, ReachesEveryEnabledImplementerOnTheObjectInComponentOrder)
{
    SceneObject& object = scene.CreateObject("object");
    object.AddComponent<Receiver>(calls, "unregistered", false);
    object.AddComponent<PlainReceiver>(calls);
    object.AddComponent<Receiver>(calls, "disabled", false).SetEnabled(false);
    object.AddComponent<Receiver>(calls, "registered", true);
    SceneObject& child = scene.CreateObject("child", &object);
    child.AddComponent<Receiver>(calls, "child", false);
    scene.Load();

    Ping();
    EXPECT_EQ(calls, (Calls{"unregistered.ping", "plain.ping", "registered.ping"}))
        << "components that did not register are reached; disabled ones and children are not";
}

TEST_F(BroadcastTest, AHandlerThatDisablesALaterComponentOfItsObjectDoesNotStopIt)
{
    SceneObject& object = scene.CreateObject("object");
    Receiver& first = object.AddComponent<Receiver>(calls, "first");
    Receiver& second = object.AddComponent<Receiver>(calls, "second", false);
    scene.Load();
    first.onPing = [&] { second.SetEnabled(false); };

    Ping();
    EXPECT_EQ(calls, (Calls{"first.ping", "second.ping"})) << "the object's handlers were collected first";

    calls.clear();
    Ping();
    EXPECT_EQ(calls, (Calls{"first.ping"}));
}

TEST_F(BroadcastTest, AComponentDestroyedByAnEarlierHandlerIsNotCalled)
{
    SceneObject& object = scene.CreateObject("object");
    Receiver& first = object.AddComponent<Receiver>(calls, "first");
    object.AddComponent<Receiver>(calls, "second", false);
    scene.Load();
    first.onPing = [&] { scene.Destroy(object); };

    Ping();
    EXPECT_EQ(calls, (Calls{"first.ping"}));
}

#if __cpp_exceptions // throws from the test (none in the web build)
TEST_F(BroadcastTest, AThrowingHandlerIsLoggedAndDeliveryGoesOn)
{
    SceneObject& object = scene.CreateObject("object");
    Receiver& thrower = object.AddComponent<Receiver>(calls, "thrower");
    object.AddComponent<Receiver>(calls, "sameObject", false);
    Receiver& oddThrower = AddReceiver("oddThrower");
    AddReceiver("nextObject");
    scene.Load();
    thrower.onPing = [] { throw std::runtime_error("handler failed"); };
    oddThrower.onPing = [] { throw 42; };

    Ping();
    EXPECT_EQ(calls, (Calls{"thrower.ping", "sameObject.ping", "oddThrower.ping", "nextObject.ping"}));
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
    EXPECT_EQ(log.Entries()[0].text, "handler failed");
    EXPECT_EQ(log.Entries()[1].type, LogType::Exception);
}
#endif

TEST_F(BroadcastTest, ActivityIsTestedWhenEachObjectsTurnComes)
{
    Receiver& shower = AddReceiver("shower");
    Receiver& hider = AddReceiver("hider");
    Receiver& shown = AddReceiver("shown");
    Receiver& hidden = AddReceiver("hidden");
    scene.Load();
    shown.GetSceneObject().SetActive(false);
    shower.onPing = [&] { shown.GetSceneObject().SetActive(true); };
    hider.onPing = [&] { hidden.GetSceneObject().SetActive(false); };

    Ping();
    EXPECT_EQ(calls, (Calls{"shower.ping", "hider.ping", "shown.ping"}));
}

TEST_F(BroadcastTest, NestedBroadcastsCompleteBeforeTheOuterOneGoesOn)
{
    Receiver& first = AddReceiver("first", false);
    Receiver& second = AddReceiver("second", false);
    Receiver& innerOnly = AddReceiver("innerOnly", false);
    scene.Load();
    for (Receiver* receiver : {&first, &second}) {
        BroadcastReceivers::RegisterBroadcastReceiver<IOuter>(receiver->GetSceneObject());
    }
    for (Receiver* receiver : {&innerOnly, &second}) {
        BroadcastReceivers::RegisterBroadcastReceiver<IInner>(receiver->GetSceneObject());
    }
    first.onOuter = [] { BroadcastExecuteEvents::Execute<IInner>(nullptr, [](IInner& h, auto) { h.OnInner(); }); };

    BroadcastExecuteEvents::Execute<IOuter>(nullptr, [](IOuter& h, auto) { h.OnOuter(); });
    EXPECT_EQ(calls, (Calls{"first.outer", "innerOnly.inner", "second.inner", "second.outer"}));
}

TEST_F(BroadcastTest, ChangingTheListDuringItsOwnDeliveryNeitherSkipsNorCrashes)
{
    Receiver& remover = AddReceiver("remover");
    Receiver& removed = AddReceiver("removed");
    AddReceiver("after");
    Receiver& late = AddReceiver("late");
    late.GetSceneObject().SetActive(false); // wakes, and registers, only when shown
    scene.Load();
    remover.onPing = [&] {
        BroadcastReceivers::UnregisterBroadcastReceiver<IPing>(removed.GetSceneObject());
        late.GetSceneObject().SetActive(true);
    };

    Ping();
    EXPECT_EQ(calls, (Calls{"remover.ping", "removed.ping", "after.ping"}))
        << "a delivery goes to the receivers registered when it started";

    calls.clear();
    remover.onPing = nullptr;
    Ping();
    EXPECT_EQ(calls, (Calls{"remover.ping", "after.ping", "late.ping"}));
}

TEST_F(BroadcastTest, PassesThePayloadUnchanged)
{
    AddReceiver("a");
    AddReceiver("b");
    scene.Load();
    BaseEventData data;
    for (BaseEventData* sent : {static_cast<BaseEventData*>(nullptr), &data}) {
        std::vector<BaseEventData*> seen;
        BroadcastExecuteEvents::Execute<IPing>(sent, [&](IPing&, BaseEventData* payload) { seen.push_back(payload); });
        EXPECT_EQ(seen, (std::vector<BaseEventData*>{sent, sent}));
    }
}

TEST(BroadcastHelperTest, SendsTheOperationsArgumentsToTheReceiversOfItsInterfaceOnly)
{
    struct ISay : Orvane::IEventHandler {
        virtual void OnSay(int number, std::string word) = 0;
    };
    struct ISing : Orvane::IEventHandler {
        virtual void OnSing(int number, std::string word) = 0;
    };
    // Hears both interfaces, registered for one of them only.
    struct Listener : Behaviour, ISay, ISing {
        Calls heard;
        void OnSay(int number, std::string word) override { heard.push_back("say " + std::to_string(number) + word); }
        void OnSing(int number, std::string word) override { heard.push_back("sing " + std::to_string(number) + word); }
        void Awake() override { BroadcastReceivers::RegisterBroadcastReceiver<ISay>(GetSceneObject()); }
    };
    Scene scene;
    auto& listener = scene.CreateObject("listener").AddComponent<Listener>();
    scene.Load();

    const std::string word = " seven";
    Orvane::Broadcast(&ISay::OnSay, 7, word);
    Orvane::Broadcast(&ISing::OnSing, 8, word);
    Orvane::Broadcast(&ISay::OnSay, -1, "");

    EXPECT_EQ(listener.heard, (Calls{"say 7 seven", "say -1"}));
}

TEST(BroadcastRegistryTest, ObjectsOfAGoneSceneStayListedButReadAsDestroyed)
{
    struct IGone : Orvane::IEventHandler {
        virtual void OnGone() = 0;
    };
    struct GoneReceiver : Behaviour, IGone {
        void OnGone() override { ++calls; }
        int calls = 0;
    };
    {
        Scene old;
        BroadcastReceivers::RegisterBroadcastReceiver<IGone>(old.CreateObject("old"));
        old.Load();
    }
    Scene scene;
    SceneObject& current = scene.CreateObject("current");
    GoneReceiver& receiver = current.AddComponent<GoneReceiver>();
    scene.Load();
    BroadcastReceivers::RegisterBroadcastReceiver<IGone>(current); // may reuse the old object's memory

    const auto* list = BroadcastReceivers::GetHandlersForEvent<IGone>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].Get(), nullptr);
    EXPECT_EQ((*list)[1].Get(), &current);

    BroadcastExecuteEvents::Execute<IGone>(nullptr, [](IGone& h, auto) { h.OnGone(); });
    EXPECT_EQ(receiver.calls, 1);
}

TEST(BroadcastReceiverTest, RegistersAtCreationAndUnregistersAtDestruction)
{
    struct ISelfRegistered : Orvane::IEventHandler {
        virtual void OnSelfRegistered() = 0;
    };
    struct SelfRegistered : Orvane::BroadcastReceiver<ISelfRegistered>, ISelfRegistered {
        void OnSelfRegistered() override { ++calls; }
        int calls = 0;
    };
    Scene scene;
    SceneObject& object = scene.CreateObject("object");
    SelfRegistered& receiver = object.AddComponent<SelfRegistered>();
    EXPECT_EQ(BroadcastReceivers::GetHandlersForEvent<ISelfRegistered>(), nullptr);

    scene.Load();
    BroadcastExecuteEvents::Execute<ISelfRegistered>(nullptr, [](ISelfRegistered& h, auto) { h.OnSelfRegistered(); });
    EXPECT_EQ(receiver.calls, 1);

    scene.Destroy(object);
    const auto* list = BroadcastReceivers::GetHandlersForEvent<ISelfRegistered>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
}

} // namespace
