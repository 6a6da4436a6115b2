/*
 * Plays the ad network for simulated ads: it answers loads after a delay, runs the one full-screen
 * showing and delivers ad events later than the calls that caused them. A load waits in pending
 * until due, then is answered or, while its format's answer is Hold, parked in held. Events queue
 * in raised, and Tick drives all of it by the engine's clock. Attach must come first, since
 * without an engine loads, events and showings are ignored. The queues keep plain pointers to ads,
 * so an ad has to be forgotten before it is gone.
 */
#include "platform/simulated/SimulatedAdNetwork.h"

#include "engine/Engine.h"
#include "platform/simulated/SimulatedAd.h"
#include "platform/simulated/SimulatedAdOverlay.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// "ad request banner npa=1": the format, then every extra as key=value in key order.
std::string RequestLine(AdFormat format, const AdRequest& request) {
    std::string line = "ad request " + AdFormatName(format);
    for (const auto& [key, value] : request.extras)
        line += " " + key + "=" + value;
    return line;
}

} // namespace

SimulatedAdNetwork::SimulatedAdNetwork() = default;
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::Attach(engine::Engine& attachedEngine, SimulatedAdOverlay& attachedOverlay) {
    engine = &attachedEngine;
    overlay = &attachedOverlay;
}

// Drops every load, event and showing without calling their handlers; the answers chosen per
// format stay.
void SimulatedAdNetwork::Detach() {
    engine = nullptr;
    overlay = nullptr;
    pending.clear();
    held.clear();
    raised.clear();
    showing.reset();
}

double SimulatedAdNetwork::Now() const { return engine ? engine->GetTime().Now() : 0; }

void SimulatedAdNetwork::Log(const std::string& line) const {
    if (engine)
        engine->Log().Write(line);
}

// Choosing Hold only affects loads as they fall due. Any other answer also releases the format's
// held loads, which become due at once and are answered by a later pass of AnswerDueLoads.
void SimulatedAdNetwork::SetAnswer(AdFormat format, Answer answer) {
    answers[static_cast<size_t>(format)] = answer;
    if (answer == Answer::Hold)
        return;
    double now = Now();
    // Moves this format's loads to the back and keeps their order, so they are answered in the
    // order in which they were held.
    auto released = std::stable_partition(held.begin(), held.end(),
                                          [format](const PendingLoad& load) { return load.ad->Format() != format; });
    for (auto load = released; load != held.end(); ++load)
        pending.push_back({load->ad, now});
    held.erase(released, held.end());
}

void SimulatedAdNetwork::RequestLoad(SimulatedAd& ad, const AdRequest& request) {
    if (!engine)
        return;
    Log(RequestLine(ad.Format(), request));
    auto sameAd = [&ad](const PendingLoad& load) { return load.ad == &ad; };
    // Removing the ad's earlier load from both queues leaves it one answer, for the newest
    // request, with the delay counted afresh.
    std::erase_if(pending, sameAd);
    std::erase_if(held, sameAd);
    pending.push_back({&ad, Now() + loadSeconds});
}

void SimulatedAdNetwork::Raise(const SimulatedAd& ad, std::function<void()> event) {
    if (engine)
        raised.push_back({&ad, nextSequence++, std::move(event)});
}

bool SimulatedAdNetwork::ShowFullScreen(SimulatedAd& ad, std::function<void()> opening, std::function<void()> closed,
                                        std::function<void()> rewarded) {
    if (!engine)
        return false;
    std::string format = AdFormatName(ad.Format());
    if (showing) {
        Log("ad not shown " + format + ": another ad is showing");
        return false;
    }
    Log("ad shown " + format);
    showing = Showing{&ad, std::move(closed), std::move(rewarded), Now() + videoSeconds, false, 0};
    overlay->ShowFullScreen(ad);
    Raise(ad, std::move(opening));
    // Puts the countdown on the overlay now instead of at the next Tick; it does nothing for an ad
    // without a reward handler.
    PlayVideo(Now());
    return true;
}

bool SimulatedAdNetwork::CloseFullScreen() {
    if (!showing)
        return false;
    // The showing is moved out and cleared before the closed event is queued, so that event's
    // handler can already show another ad. Closing before the reward is earned discards the reward
    // handler with the showing.
    Showing closing = std::move(*showing);
    showing.reset();
    overlay->HideFullScreen();
    Log("ad closed " + AdFormatName(closing.ad->Format()));
    Raise(*closing.ad, std::move(closing.closed));
    return true;
}

bool SimulatedAdNetwork::EarnReward() {
    if (!showing || !showing->rewarded || showing->earned)
        return false;
    // Set first so that one showing pays once, whether the video ran out or the reward was called
    // for early.
    showing->earned = true;
    overlay->SetVideoSecondsLeft(0);
    Log("ad reward earned");
    Raise(*showing->ad, showing->rewarded);
    return true;
}

void SimulatedAdNetwork::Forget(const SimulatedAd& ad) {
    auto sameAd = [&ad](const PendingLoad& load) { return load.ad == &ad; };
    std::erase_if(pending, sameAd);
    std::erase_if(held, sameAd);
    std::erase_if(raised, [&ad](const RaisedEvent& event) { return event.ad == &ad; });
    if (showing && showing->ad == &ad) {
        showing.reset();
        overlay->HideFullScreen();
    }
    if (overlay)
        overlay->Forget(ad);
}

// The video goes first so that a reward falling due now is delivered in this same frame. Events
// raised while loads are answered wait for the next Tick.
void SimulatedAdNetwork::Tick() {
    double now = Now();
    PlayVideo(now);
    DeliverRaisedEvents();
    AnswerDueLoads(now);
}

void SimulatedAdNetwork::PlayVideo(double now) {
    if (!showing || !showing->rewarded || showing->earned)
        return;
    if (now >= showing->rewardAt) {
        EarnReward();
        return;
    }
    // Rounded up, so 4.2 seconds left shows 5, and the overlay is told only when the whole number
    // changes.
    int secondsLeft = static_cast<int>(std::ceil(showing->rewardAt - now));
    if (secondsLeft != showing->secondsLeftShown) {
        showing->secondsLeftShown = secondsLeft;
        overlay->SetVideoSecondsLeft(secondsLeft);
    }
}

void SimulatedAdNetwork::DeliverRaisedEvents() {
    // Events raised by the handlers called here wait for the next frame, as they would on a device.
    uint64_t end = nextSequence;
    // If end is 7, events 5 and 6 run now, while one their handlers raise gets 7 or more and stays
    // queued.
    while (!raised.empty() && raised.front().sequence < end) {
        // Taken off the queue before it runs, because its handler may add events or, through
        // Forget, remove some.
        std::function<void()> event = std::move(raised.front().raise);
        raised.pop_front();
        if (event)
            event();
    }
}

void SimulatedAdNetwork::AnswerDueLoads(double now) {
    // One load at a time, found afresh: an answer's handlers may load again or destroy ads.
    for (;;) {
        // The small margin keeps floating-point rounding from delaying a load by a frame.
        auto due = std::find_if(pending.begin(), pending.end(),
                                [now](const PendingLoad& load) { return load.dueAt <= now + 1e-9; });
        if (due == pending.end())
            return;
        // Copied and erased before the answer, whose handlers may change pending and invalidate
        // the iterator.
        PendingLoad load = *due;
        pending.erase(due);
        Answer answer = answers[static_cast<size_t>(load.ad->Format())];
        if (answer == Answer::Hold) {
            held.push_back(load);
            continue;
        }
        std::string format = AdFormatName(load.ad->Format());
        Log(answer == Answer::Fill ? "ad loaded " + format : "ad failed " + format + ": " + noFill);
        load.ad->Answer(answer == Answer::Fill);
    }
}

} // namespace platform
