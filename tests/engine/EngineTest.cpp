/*
 * Runs whole engine frames on fakes and checks which component hooks are called, in what order and
 * how often. Most tests attach recorders that write to one shared journal, step the engine, and
 * compare the journal with the expected list, clearing it between steps so that a comparison
 * covers only what came after. The journal has to exist before the engine and last longer than it.
 * The remaining tests use small components of their own, one that throws and one that reads the
 * back key.
 */
#include "EngineTestKit.h"

#include "engine/scene/CloneMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace engine;
using enginetest::TestEngine;

namespace {

// Writes every hook it receives to a shared journal, as "name:hook".
class Recorder : public ComponentOf<Recorder> {
public:
    // Null until AddRecorder sets it, so hooks that run before that leave no trace.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    GameObject* partner = nullptr; // a reference a clone must remap

    // Called so that a clone can exchange its copied pointer: a partner inside the cloned subtree
    // becomes its copy, one outside stays as it was.
    void RemapReferences(const CloneMap& map) override { map.Remap(partner); }

protected:
    void Note(const char* hook) {
        if (journal)
            journal->push_back(label + ":" + hook);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnAfterFrame() override { Note("after"); }
    void OnOverlay() override { Note("overlay"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

// The journal is attached only after AddComponent has returned. A test that wants to see "create"
// and "enable" therefore adds the recorder to an inactive object and activates it afterwards.
Recorder& AddRecorder(GameObject& object, std::vector<std::string>& journal, std::string label) {
    auto& recorder = object.AddComponent<Recorder>();
    recorder.journal = &journal;
    recorder.label = std::move(label);
    return recorder;
}

// Counts whole entries, label included, so "a:fixed" does not match another recorder's fixed
// steps.
size_t Count(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry));
}

} // namespace

TEST(Lifecycle, CallsHooksInFrameOrderWithFirstFrameBeforeEveryFrame) {
    std::vector<std::string> journal; // outlives the engine, whose shutdown still writes to it
    TestEngine engine;
    GameObject& object = engine->CreateObject("a");
    // Holds back the create and enable hooks until the recorder has its journal.
    object.SetActive(false);
    AddRecorder(object, journal, "a");
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable"}));
    journal.clear();
    // The first frame lasts 1/60 s, less than a fixed step; the second brings the clock past 0.02 s.
    engine.Frames(2);
    // The second frame has no "first", and its fixed step comes before its frame call.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:first", "a:frame", "a:after", "a:overlay", "a:fixed", "a:frame",
                                                 "a:after", "a:overlay"}));
}

TEST(Lifecycle, AnInactiveTemplateWaitsUntilActivatedAndOrderDecidesFirstFrames) {
    std::vector<std::string> journal; // outlives the engine, whose shutdown still writes to it
    TestEngine engine;
    GameObject& root = engine->CreateObject("root");
    root.SetActive(false);
    GameObject& hub = engine->CreateObject("hub", &root);
    AddRecorder(hub, journal, "hub");
    GameObject& grid = engine->CreateObject("grid", &root);
    // The lower order puts grid ahead of hub in the frame phases, although it was added later.
    AddRecorder(grid, journal, "grid").SetExecutionOrder(-1);
    engine.Frames(1);
    EXPECT_TRUE(journal.empty());
    root.SetActive(true);
    engine.Frames(1);
    // Creating and enabling follow the tree, hub before grid; only the frame phases follow the
    // execution order. Each phase finishes for both components before the next begins, so both
    // first calls come before either frame call. This frame takes the clock past 0.02 s, yet no
    // "fixed" is listed: the step passes by components that have not had their first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"hub:create", "hub:enable", "grid:create", "grid:enable", "grid:first",
                                                 "hub:first", "grid:frame", "hub:frame", "grid:after", "hub:after",
                                                 "grid:overlay", "hub:overlay"}));
}

// Calls `action` in its first every-frame call, then records like any recorder.
class OnceInFrame : public ComponentOf<OnceInFrame, Recorder> {
public:
    std::function<void()> action;

protected:
    // The call is recorded before the action runs, so what the action causes comes later in the
    // journal. The exchange empties the member before the call, so the action happens once and
    // later frames only record.
    void OnFrame() override {
        Recorder::OnFrame();
        if (auto run = std::exchange(action, nullptr))
            run();
    }
};

TEST(Lifecycle, WhatAPhaseAddsOrReordersTakesItsPlaceAfterThePhase) {
    struct Case {
        const char* name;
        // What "a" does in its first frame call, given the engine and the recorders "a", "b" and "c".
        std::function<void(TestEngine&, Recorder& a, Recorder& b, Recorder& c, std::vector<std::string>&)> action;
        std::vector<std::string> firstFrame;  // the "frame" calls of the frame in which it happens
        std::vector<std::string> secondFrame; // and of the next one
    };
    // The recorders a, b and c start with the same order and run as they were added. In each case
    // the frame that makes the change still runs the old list, with nobody skipped or called
    // twice, and the next frame shows the new one.
    const Case cases[] = {
        {"a new component",
         [](TestEngine& engine, Recorder&, Recorder&, Recorder&, std::vector<std::string>& journal) {
             // The newcomer is active at once and has the lowest order, but gets its first frame
             // call only in the next frame, where it leads.
             AddRecorder(engine->CreateObject("d"), journal, "d").SetExecutionOrder(-5);
         },
         {"a:frame", "b:frame", "c:frame"},
         {"d:frame", "a:frame", "b:frame", "c:frame"}},
        {"a later one moved to the front",
         [](TestEngine&, Recorder&, Recorder&, Recorder& c, std::vector<std::string>&) { c.SetExecutionOrder(-5); },
         {"a:frame", "b:frame", "c:frame"},
         {"c:frame", "a:frame", "b:frame"}},
        {"itself moved to the back",
         [](TestEngine&, Recorder& a, Recorder&, Recorder&, std::vector<std::string>&) { a.SetExecutionOrder(5); },
         {"a:frame", "b:frame", "c:frame"},
         {"b:frame", "c:frame", "a:frame"}},
        {"a later one moved twice",
         [](TestEngine&, Recorder&, Recorder& b, Recorder&, std::vector<std::string>&) {
             // Only the last order counts: b ends up behind c, and is listed once rather than at
             // both places.
             b.SetExecutionOrder(-5);
             b.SetExecutionOrder(5);
         },
         {"a:frame", "b:frame", "c:frame"},
         {"a:frame", "c:frame", "b:frame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        TestEngine engine;
        // Set up by hand because AddRecorder makes plain recorders, which have no action.
        auto& a = engine->CreateObject("a").AddComponent<OnceInFrame>();
        a.journal = &journal;
        a.label = "a";
        Recorder& b = AddRecorder(engine->CreateObject("b"), journal, "b");
        Recorder& later = AddRecorder(engine->CreateObject("c"), journal, "c");
        // The action holds references to locals of this loop pass, all of which last through the
        // two frames below.
        a.action = [&] { c.action(engine, a, b, later, journal); };
        // Keeps only the frame calls, dropping first, fixed and the rest, and empties the journal
        // so that the next call sees just the next frame.
        auto framesOf = [&] {
            std::vector<std::string> frames;
            for (const std::string& entry : journal)
                if (entry.ends_with(":frame"))
                    frames.push_back(entry);
            journal.clear();
            return frames;
        };
        engine.Frames(1);
        EXPECT_EQ(framesOf(), c.firstFrame);
        engine.Frames(1);
        EXPECT_EQ(framesOf(), c.secondFrame);
    }
}

TEST(Lifecycle, FiftyFixedStepsPerSimulatedSecond) {
    std::vector<std::string> journal; // outlives the engine, whose shutdown still writes to it
    TestEngine engine;
    AddRecorder(engine->CreateObject("a"), journal, "a");
    // 60 frames of 1/60 s make 1 s, which is 50 steps of 0.02 s. A single frame is shorter than a
    // step, so the time left over has to be carried from frame to frame; if it were dropped, no
    // step would ever run.
    engine.Frames(60);
    EXPECT_EQ(Count(journal, "a:fixed"), 50u);
    engine.Frames(600);
    // The journal was not cleared, so this is the total after 660 frames: 11 s at 50 steps a
    // second.
    EXPECT_EQ(Count(journal, "a:fixed"), 550u);
}

TEST(Lifecycle, DeactivationStopsEveryFrameCallsUntilReactivated) {
    std::vector<std::string> journal; // outlives the engine, whose shutdown still writes to it
    TestEngine engine;
    GameObject& parent = engine->CreateObject("parent");
    GameObject& child = engine->CreateObject("child", &parent);
    AddRecorder(child, journal, "c");
    // Gets the one-time create and first calls over with, so that the reactivation below can show
    // that they are not repeated.
    engine.Frames(1);
    journal.clear();
    parent.SetActive(false);
    // Switching off the parent leaves the child's own flag alone, which is why the child comes
    // back with the parent.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    engine.Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disable"}));
    journal.clear();
    parent.SetActive(true);
    engine.Frames(1);
    // This is the fifth frame, and it takes the clock from 0.067 to 0.083 s, past the step due at
    // 0.08 s.
    std::erase(journal, "c:fixed"); // the clock went on while the object was inactive
    EXPECT_EQ(journal, (std::vector<std::string>{"c:enable", "c:frame", "c:after", "c:overlay"}));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    std::vector<std::string> journal; // outlives the engine, whose shutdown still writes to it
    TestEngine engine;
    GameObject& parent = engine->CreateObject("parent");
    GameObject& child = engine->CreateObject("child", &parent);
    AddRecorder(child, journal, "c");
    engine.Frames(1);
    journal.clear();
    // The object is marked at once and the search no longer finds its child, but it stays among
    // the roots until the frame has run.
    engine->Destroy(parent);
    EXPECT_TRUE(parent.IsDestroyed());
    EXPECT_EQ(engine->Scene().Roots().size(), 1u); // still there until the frame ends
    EXPECT_EQ(engine->Scene().FindActive("child"), nullptr);
    engine.Frames(1);
    // No frame or fixed call appears: a destroyed object gets no more of them, even in the frame
    // that removes it. Destroying the parent reaches the child's components too.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disable", "c:destroy"}));
    EXPECT_TRUE(engine->Scene().Roots().empty());
}

TEST(Lifecycle, CloneCopiesTheSubtreeAndPointsInnerReferencesAtTheCopies) {
    std::vector<std::string> journal; // outlives the engine, whose shutdown still writes to it
    TestEngine engine;
    GameObject& outside = engine->CreateObject("outside");
    GameObject& prefab = engine->CreateObject("prefab");
    prefab.SetActive(false);
    prefab.Transform().SetSizeDelta({10, 20});
    GameObject& inner = engine->CreateObject("inner", &prefab);
    inner.Transform().SetAnchoredPosition({3, 4});
    // The copy takes over label and journal, and the template stays inactive and silent, so the
    // "clone" entries below can only come from the copy.
    Recorder& top = AddRecorder(prefab, journal, "clone");
    top.partner = &inner;
    Recorder& deep = AddRecorder(inner, journal, "deep");
    // A reference out of the subtree, to check that cloning leaves such pointers alone.
    deep.partner = &outside;

    GameObject& holder = engine->CreateObject("holder");
    GameObject& copy = engine->Instantiate(prefab, &holder);
    EXPECT_TRUE(journal.empty()); // the template was inactive, and so is its copy
    copy.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"clone:create", "clone:enable", "deep:create", "deep:enable"}));

    ASSERT_EQ(copy.ChildCount(), 1u);
    GameObject& copiedInner = copy.Child(0);
    EXPECT_EQ(copy.Parent(), &holder);
    EXPECT_EQ(copy.Transform().SizeDelta(), (Vec2{10, 20}));
    EXPECT_EQ(copiedInner.Transform().AnchoredPosition(), (Vec2{3, 4}));
    // The copy's partner is the copied child, not the template's, so changing one never reaches
    // into the other.
    EXPECT_EQ(copy.GetComponent<Recorder>()->partner, &copiedInner);
    EXPECT_EQ(copiedInner.GetComponent<Recorder>()->partner, &outside);
    EXPECT_NE(copy.GetComponent<Recorder>(), &top);
}

TEST(Lifecycle, PauseAndResumeReachEveryComponent) {
    std::vector<std::string> journal; // outlives the engine, whose shutdown still writes to it
    TestEngine engine;
    AddRecorder(engine->CreateObject("a"), journal, "a");
    engine.Frames(1);
    journal.clear();
    // Injected events wait for the next frame, so both are handled in the one frame below, in the
    // order they were injected.
    engine->Inject(InputEvent::Of(InputEvent::Type::Pause));
    engine->Inject(InputEvent::Of(InputEvent::Type::Resume));
    engine.Frames(1);
    // Only the first two entries are compared; the ordinary calls of the same frame may follow
    // them.
    EXPECT_EQ(journal[0], "a:pause");
    EXPECT_EQ(journal[1], "a:resume");
}

TEST(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Failing : ComponentOf<Failing> {
        int frames = 0;
        void OnFrame() override {
            // Counted before the throw, so the count of 2 below shows that the component is called
            // again in the frame after its failure.
            ++frames;
            throw std::runtime_error("broken");
        }
    };
    TestEngine engine;
    auto& failing = engine->CreateObject("f").AddComponent<Failing>();
    engine.Frames(2);
    EXPECT_EQ(failing.frames, 2);
    // Stops the test before the index below if nothing was logged. Only the exception's own text
    // is looked for, so the wording around it is free.
    ASSERT_FALSE(engine.log.empty());
    EXPECT_NE(engine.log[0].find("broken"), std::string::npos);
}

namespace {

// Counts the back key presses it reads in its every-frame call; one that takes them hides them from the
// components called after it.
class BackKeyReader : public ComponentOf<BackKeyReader> {
public:
    bool takes = false;
    int seen = 0;

protected:
    void OnFrame() override {
        Input& input = GetEngine().GetInput();
        // Both calls tell whether the key went down in this frame, but only TakeKeyDown also uses
        // the press up.
        if (takes ? input.TakeKeyDown(Key::Escape) : input.GetKeyDown(Key::Escape))
            ++seen;
    }
};

} // namespace

TEST(Lifecycle, AKeyTakenEarlierInTheFrameIsGoneForTheComponentsAfter) {
    TestEngine engine;
    GameObject& object = engine->CreateObject("readers");
    auto& app = object.AddComponent<BackKeyReader>();
    auto& overlay = object.AddComponent<BackKeyReader>();
    overlay.takes = true;
    // The app's reader was added first and would otherwise run first; the lower order lets the
    // overlay read the press before it.
    overlay.SetExecutionOrder(-10);
    engine->Inject(InputEvent::KeyPress(Key::Escape));
    engine.Frames(1);
    EXPECT_EQ(overlay.seen, 1);
    EXPECT_EQ(app.seen, 0);

    // A disabled component gets no frame calls, so the overlay cannot take this press even though
    // it is still set to.
    overlay.SetEnabled(false);
    engine->Inject(InputEvent::KeyPress(Key::Escape));
    engine.Frames(1);
    EXPECT_EQ(app.seen, 1) << "a press nobody took reaches everyone";
}
