#pragma once

#include "platform/services/AdFormat.h"
#include "platform/services/AdRequest.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

class SimulatedAd;
class SimulatedAdOverlay;

// The simulated SDK's ad network: it answers every load `loadSeconds` after the request on the engine's
// clock, with a test ad or none as the automation decides per format (a test ad until told otherwise),
// plays the one full-screen ad that may show at a time (a video earns its reward after `videoSeconds`),
// delivers the ads' events, and writes every request, answer, showing and close to the debug log. The
// simulated ads call it; its overlay draws what it shows and calls Tick at the start of every frame's
// updates, where everything the network reports happens, never inside the call that caused it.
class SimulatedAdNetwork {
public:
    // How loads of a format are answered: with a test ad, with none ("No fill"), or not until the
    // automation says one of the two.
    enum class Answer { Fill, Fail, Hold };

    static constexpr double loadSeconds = 1;
    static constexpr double videoSeconds = 5;
    static constexpr const char* noFill = "No fill";

    SimulatedAdNetwork();
    ~SimulatedAdNetwork();
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // Runs on `engine`'s clock and log, drawing with `overlay`, until Detach.
    void Attach(engine::Engine& engine, SimulatedAdOverlay& overlay);
    // The overlay goes with the engine's scene: from now on nothing is drawn, logged or answered.
    void Detach();
    engine::Engine* Engine() const { return engine; }
    SimulatedAdOverlay* Overlay() const { return overlay; }

    // Loads of `format` are answered with `answer` from now on; loads held so far are answered in the
    // next frame when `answer` is not Hold.
    void SetAnswer(AdFormat format, Answer answer);
    // Logs the request and answers it later; an earlier load of the ad still waiting is dropped.
    void RequestLoad(SimulatedAd& ad, const AdRequest& request);
    // Calls `event` at the next Tick, unless the ad is forgotten first.
    void Raise(const SimulatedAd& ad, std::function<void()> event);
    // Shows the ad full-screen, raising `opening` now and `closed` when it closes (and, for a video,
    // `rewarded` when it earns its reward); false, with a log line, when another full-screen ad shows.
    bool ShowFullScreen(SimulatedAd& ad, std::function<void()> opening, std::function<void()> closed,
                        std::function<void()> rewarded);
    bool IsShowingFullScreen() const { return showing.has_value(); }
    // Closes the full-screen ad showing; false when none shows.
    bool CloseFullScreen();
    // The video showing earns its reward now; false when no video shows or it has earned it already.
    bool EarnReward();
    // Drops everything the network holds for the ad (its loads, its events, its showing, its view);
    // the ad is going.
    void Forget(const SimulatedAd& ad);
    void Log(const std::string& line) const;

    // Answers the loads that are due, earns the reward of a video played to the end and delivers the
    // events raised before this call. Allocates nothing when nothing is due.
    void Tick();

private:
    struct PendingLoad {
        SimulatedAd* ad;
        double dueAt;
    };
    struct RaisedEvent {
        const SimulatedAd* ad;
        uint64_t sequence;
        std::function<void()> raise;
    };
    struct Showing {
        SimulatedAd* ad;
        std::function<void()> closed;
        std::function<void()> rewarded;
        double rewardAt;
        bool earned;
        int secondsLeftShown;
    };

    double Now() const;
    void AnswerDueLoads(double now);
    void PlayVideo(double now);
    void DeliverRaisedEvents();

    engine::Engine* engine = nullptr;
    SimulatedAdOverlay* overlay = nullptr;
    std::array<Answer, 3> answers{Answer::Fill, Answer::Fill, Answer::Fill};
    std::vector<PendingLoad> pending;
    std::vector<PendingLoad> held;
    std::deque<RaisedEvent> raised;
    uint64_t nextSequence = 0;
    std::optional<Showing> showing;
};

} // namespace platform
