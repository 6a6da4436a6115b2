// The small interface animations on fixture objects: the frame animation's pace and its catching up
// after a stall, the back-and-forth move with its random first leg, and the progress percentage.

#include "engine/EngineTestKit.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "ui/MoveBetweenTwoPoints.h"
#include "ui/ProgressText.h"
#include "ui/Rotator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// An indicator of three frames "0", "1" and "2", 0.08 s each, showing frame 0.
struct Indicator {
    enginetest::TestEngine engine;
    engine::Image* image = nullptr;

    Indicator() {
        GameObject& object = engine->CreateObject("Indicator");
        object.SetActive(false);
        image = &object.AddComponent<engine::Image>();
        auto& rotator = object.AddComponent<ui::Rotator>();
        auto texture = std::make_shared<engine::Texture>(4, 4);
        for (const char* name : {"0", "1", "2"})
            rotator.cadrs.push_back(
                std::make_shared<engine::Sprite>(texture, engine::Rect{}, engine::Vec2{0.5f, 0.5f}, 100.0f, name));
        image->SetSprite(rotator.cadrs.front());
        object.SetActive(true);
    }
    std::string Shown() const { return image->GetSprite()->Name(); }
    // Runs one frame of `seconds`; returns the frame shown after it.
    std::string Frame(double seconds = 1.0 / 60.0) {
        engine.display.frameSeconds = seconds;
        engine.Frames(1);
        return Shown();
    }
};

TEST(Rotator, ShowsTheFramesInTurnAboutEvery008Seconds) {
    Indicator indicator;
    std::vector<std::string> changes;
    std::vector<double> times;
    std::string shown = indicator.Shown();
    while (changes.size() < 4) {
        std::string now = indicator.Frame();
        if (now != shown) {
            changes.push_back(now);
            times.push_back(indicator.engine->GetTime().Now());
        }
        shown = now;
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "2", "0", "1"}));
    // Whole frames of 1/60 s: a change comes on the first frame past each 0.08 s.
    for (size_t k = 0; k < times.size(); ++k)
        EXPECT_NEAR(times[k], 0.08 * double(k + 1), 1.0 / 60.0) << "change " << k;
}

TEST(Rotator, AfterAStallItAdvancesOneFrameAndCatchesUpOnePerFrame) {
    Indicator indicator;
    indicator.Frame();
    ASSERT_EQ(indicator.Frame(0.3), "1") << "a 0.3 s frame moves on by one frame only";
    // The stall held about four frame times: the next frames take one step each until the animation
    // has caught up, then the pace is one change in about 0.08 s again.
    const std::vector<std::string> order{"0", "1", "2"};
    int changes = 1;
    int previous = 1;
    for (int frame = 0; frame < 12; ++frame) {
        int now = int(std::find(order.begin(), order.end(), indicator.Frame()) - order.begin());
        EXPECT_TRUE(now == previous || now == (previous + 1) % 3) << "at most one step per frame, frame " << frame;
        changes += now != previous;
        if (frame == 1) {
            EXPECT_EQ(changes, 3) << "catching up: a step on each of the two frames after the stall";
        }
        previous = now;
    }
    EXPECT_EQ(changes, int((0.3 + 13.0 / 60.0) / 0.08));
}

TEST(Rotator, WithoutFramesItLeavesTheImageAlone) {
    enginetest::TestEngine engine;
    GameObject& object = engine->CreateObject("Indicator");
    auto& image = object.AddComponent<engine::Image>();
    object.AddComponent<ui::Rotator>();
    engine.Frames(30);
    EXPECT_EQ(image.GetSprite(), nullptr);
}

// An object moved between x = 0 and x = 100 of its parent, a second a leg.
struct Mover {
    enginetest::TestEngine engine;
    GameObject* object = nullptr;
    ui::MoveBetweenTwoPoints* move = nullptr;

    explicit Mover(float moveTime = 1) {
        GameObject& parent = engine->CreateObject("Parent");
        object = &engine->CreateObject("UnlockButton", &parent);
        object->SetActive(false);
        move = &object->AddComponent<ui::MoveBetweenTwoPoints>();
        move->Point1 = {0, 0, 0};
        move->Point2 = {100, 0, 0};
        move->moveTime = moveTime;
        object->SetActive(true);
    }
    float X() const { return object->Transform().LocalPosition().x; }
    double Now() { return engine->GetTime().Now(); }
    // Runs frames until `seconds` since the start; returns the times at which the object stood on
    // x = `at`, once per arrival.
    std::vector<double> ArrivalsAt(float at, double seconds) {
        std::vector<double> arrivals;
        bool there = false;
        while (Now() < seconds) {
            engine.Frames(1);
            bool now = X() == at;
            if (now && !there)
                arrivals.push_back(Now());
            there = now;
        }
        return arrivals;
    }
};

TEST(MoveBetweenTwoPoints, ReturnsAfterTheRandomFirstLegPlusOneMoveTimeAndKeepsAlternating) {
    for (uint32_t seed : {1u, 7u, 99u}) {
        SCOPED_TRACE(seed);
        Mover mover;
        mover.engine->GetRandom() = engine::Random(seed);
        mover.object->SetActive(false);
        mover.object->SetActive(true);
        const double start = mover.move->startTime;
        const double firstLeg = mover.move->targetTime - mover.move->startTime;
        ASSERT_GE(firstLeg, 0);
        ASSERT_LE(firstLeg, 1);
        std::vector<double> atFirst = mover.ArrivalsAt(0, start + firstLeg + 3.5);
        // A leg ends on the first frame past its end, and the next starts there: each leg may end up to a
        // frame later than the one before.
        const double frame = 1.0 / 60.0;
        ASSERT_GE(atFirst.size(), 2u);
        const double back = atFirst[atFirst.size() - 2], backAgain = atFirst.back();
        EXPECT_GE(back, start + firstLeg + 1);
        EXPECT_LE(back, start + firstLeg + 1 + 2 * frame + 1e-6);
        EXPECT_GE(backAgain, start + firstLeg + 3);
        EXPECT_LE(backAgain, start + firstLeg + 3 + 4 * frame + 1e-6);
    }
}

TEST(MoveBetweenTwoPoints, MovesInAStraightLineAtASteadySpeed) {
    Mover mover;
    const double legEnd = mover.move->targetTime;
    mover.ArrivalsAt(100, legEnd + 0.5);
    // Half a leg back from the far point.
    EXPECT_NEAR(mover.X(), 50, 100.0f / 60.0f * 1.5f);
    EXPECT_EQ(mover.object->Transform().LocalPosition().y, 0);
}

TEST(MoveBetweenTwoPoints, AFirstLegOfNoLengthEndsAtOnceAndTheObjectStaysOnTheScreen) {
    Mover mover;
    // What a random draw of 0 gives.
    mover.move->targetTime = mover.move->startTime;
    mover.engine.Frames(1);
    EXPECT_TRUE(std::isfinite(mover.X()));
    EXPECT_EQ(mover.X(), 100) << "the leg is over: the object stands on its far point";
    std::vector<double> back = mover.ArrivalsAt(0, mover.Now() + 1.1);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(std::isfinite(mover.X()));
}

TEST(MoveBetweenTwoPoints, WithoutAMoveTimeTheObjectStaysWhereItIs) {
    Mover mover(0);
    mover.object->Transform().SetLocalPosition({30, 40, 0});
    mover.engine.Frames(10);
    EXPECT_EQ(mover.object->Transform().LocalPosition(), (engine::Vec3{30, 40, 0}));
}

TEST(ProgressText, ShowsTheWholePercentOfTheBarsScaleAndNothingWhileEmpty) {
    enginetest::TestEngine engine;
    GameObject& bar = engine->CreateObject("ProgressBar");
    GameObject& text = engine->CreateObject("ProgressText");
    auto& label = text.AddComponent<engine::Label>();
    auto& progress = text.AddComponent<ui::ProgressText>();
    progress.Label = &label;
    progress.Image = &bar.Transform();
    struct Case {
        float scale;
        const char* shown;
    };
    for (Case c :
         {Case{0.425f, "42%"}, {0.999f, "99%"}, {1, "100%"}, {0, ""}, {0.009f, "0%"}, {0.5f, "50%"}, {0.92f, "92%"}}) {
        bar.Transform().SetLocalScale({c.scale, 1, 1});
        engine.Frames(1);
        EXPECT_EQ(label.Text(), c.shown) << c.scale;
    }
}

} // namespace
