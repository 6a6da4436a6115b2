// The connectivity probe: its cycle (a ping, its result 15 seconds later, 20 seconds of rest), the two
// seconds a ping is given, no ping without a local-area network or an address, the class-wide result; on
// a fake network that the test answers, and in the running app on loopback.

#include "AppTestKit.h"

#include "ads/InternetChecker.h"
#include "launch/LaunchOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using ads::InternetChecker;
using engine::NetworkReachability;

// The probe alone on a test engine whose network the test sets and answers.
struct Probe {
    enginetest::TestEngine engine;
    InternetChecker* checker = nullptr;

    explicit Probe(NetworkReachability reachability, std::string address = "127.0.0.1") {
        engine.network.reachability = reachability;
        engine::GameObject& object = engine->CreateObject("InternetChecker");
        object.SetActive(false);
        checker = &object.AddComponent<InternetChecker>();
        checker->pingAddress = std::move(address);
        object.SetActive(true);
    }
    // Runs frames until `seconds` of engine time have passed since start.
    void RunUntil(double seconds) {
        while (engine->GetTime().Now() < seconds)
            engine.Frames(1);
    }
    long Count(const std::string& line) const { return std::count(engine.log.begin(), engine.log.end(), line); }
    size_t Pings() const { return engine.network.sent.size(); }
    void Answer(size_t ping, double milliseconds) {
        engine.network.sent.at(ping).answer->done = true;
        engine.network.sent.at(ping).answer->milliseconds = milliseconds;
    }
};

TEST(InternetChecker, ThePingOfEachCycleIsLookedAtFifteenSecondsAfterItWasSent) {
    struct Case {
        const char* name;
        std::optional<double> answer; // the round-trip time; none: no answer
        bool connected;
    };
    const Case cases[] = {
        {"answered", 3.5, true},
        {"answered at once on loopback", 0, true},
        {"failed", -1, false},
        {"never answered", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InternetChecker::IsConnected = !c.connected;
        Probe probe(NetworkReachability::ReachableViaLocalAreaNetwork);
        // One ping at creation, replaced by the cycle's own on the first frame.
        ASSERT_EQ(probe.Pings(), 1u);
        probe.engine.Frames(1);
        ASSERT_EQ(probe.Pings(), 2u);
        EXPECT_EQ(probe.engine.network.sent[1].address, "127.0.0.1");
        if (c.answer)
            probe.Answer(1, *c.answer);
        probe.RunUntil(14.9);
        EXPECT_EQ(probe.Count("InternetAvailable") + probe.Count("InternetIsNotAvailable"), 0);
        probe.RunUntil(15.1);
        EXPECT_EQ(probe.Count("InternetAvailable"), c.connected ? 1 : 0);
        EXPECT_EQ(probe.Count("InternetIsNotAvailable"), c.connected ? 0 : 1);
        EXPECT_EQ(InternetChecker::IsConnected, c.connected);
        EXPECT_FALSE(probe.checker->ping) << "a result drops the ping";
        // The next cycle pings again 35 seconds after the first.
        probe.RunUntil(34.9);
        EXPECT_EQ(probe.Pings(), 2u);
        probe.RunUntil(35.1);
        EXPECT_EQ(probe.Pings(), 3u);
    }
}

TEST(InternetChecker, APingIsGivenTwoSecondsBeforeItCountsAsUnavailable) {
    InternetChecker::IsConnected = true;
    Probe probe(NetworkReachability::ReachableViaLocalAreaNetwork);
    probe.engine.Frames(1);
    const double sent = probe.engine->GetTime().Now();
    probe.RunUntil(sent + 1.9);
    probe.checker->PingCheck();
    EXPECT_EQ(probe.Count("InternetIsNotAvailable"), 0);
    EXPECT_TRUE(probe.checker->ping) << "an unanswered ping stays for its two seconds";
    EXPECT_TRUE(InternetChecker::IsConnected);
    probe.RunUntil(sent + 2.1);
    probe.checker->PingCheck();
    EXPECT_EQ(probe.Count("InternetIsNotAvailable"), 1);
    EXPECT_FALSE(probe.checker->ping);
    EXPECT_FALSE(InternetChecker::IsConnected);

    // An answer within the two seconds counts at once.
    probe.checker->InitCheck();
    probe.Answer(probe.Pings() - 1, 12);
    probe.checker->PingCheck();
    EXPECT_EQ(probe.Count("InternetAvailable"), 1);
    EXPECT_TRUE(InternetChecker::IsConnected);
}

TEST(InternetChecker, WithoutALocalNetworkOrAnAddressNoPingIsSentAndEveryCycleIsUnavailable) {
    struct Case {
        const char* name;
        NetworkReachability reachability;
        const char* address;
    };
    const Case cases[] = {
        {"carrier data only", NetworkReachability::ReachableViaCarrierDataNetwork, "127.0.0.1"},
        {"no network", NetworkReachability::NotReachable, "127.0.0.1"},
        {"no address, as shipped", NetworkReachability::ReachableViaLocalAreaNetwork, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InternetChecker::IsConnected = true;
        Probe probe(c.reachability, c.address);
        probe.RunUntil(71);
        EXPECT_EQ(probe.Pings(), 0u);
        // At creation, then at the start of the cycles at 0, 35 and 70 seconds.
        EXPECT_EQ(probe.Count("InternetIsNotAvailable"), 4);
        EXPECT_EQ(probe.Count("InternetAvailable"), 0);
        EXPECT_FALSE(InternetChecker::IsConnected);
    }
}

TEST(InternetChecker, TheResultFollowsTheNetworkFromCycleToCycle) {
    Probe probe(NetworkReachability::ReachableViaLocalAreaNetwork);
    probe.engine.Frames(1);
    probe.Answer(1, 20);
    probe.RunUntil(16);
    EXPECT_TRUE(InternetChecker::IsConnected);
    // Off the local network, the next cycle says so without a ping.
    probe.engine.network.reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    probe.RunUntil(36);
    EXPECT_FALSE(InternetChecker::IsConnected);
    EXPECT_EQ(probe.Pings(), 2u);
    // Back on it, the cycle after pings again.
    probe.engine.network.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    probe.RunUntil(71);
    ASSERT_EQ(probe.Pings(), 3u);
    probe.Answer(2, 8);
    probe.RunUntil(86);
    EXPECT_TRUE(InternetChecker::IsConnected);
}

TEST(InternetChecker, TheAppPingsLoopbackOnlyWhenAskedToAndOnALocalNetwork) {
    struct Case {
        const char* name;
        NetworkReachability network;
        const char* address;
        bool connected;
    };
    const Case cases[] = {
        {"loopback on a local network", NetworkReachability::ReachableViaLocalAreaNetwork, "127.0.0.1", true},
        {"as shipped, without an address", NetworkReachability::ReachableViaLocalAreaNetwork, "", false},
        {"carrier data only", NetworkReachability::ReachableViaCarrierDataNetwork, "127.0.0.1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::AppRun app([&](launch::LaunchOptions& options) {
            options.screenWidth = 360;
            options.screenHeight = 640;
            options.screenDpi = 160;
            options.network = c.network;
            if (*c.address)
                options.sceneValues.push_back(std::string("InternetChecker.pingAddress=") + c.address);
        });
        app.Script().Wait(16);
        EXPECT_EQ(app.Logged("InternetAvailable"), c.connected);
        EXPECT_EQ(InternetChecker::IsConnected, c.connected);
    }
}

TEST(InternetChecker, TheNetworkOptionSimulatesHowTheDeviceIsConnected) {
    EXPECT_EQ(launch::LaunchOptions::Parse({"--network", "carrier"}).network,
              NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(launch::LaunchOptions::Parse({"--network", "lan"}).network,
              NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(launch::LaunchOptions::Parse({"--network", "none"}).network, NetworkReachability::NotReachable);
    EXPECT_EQ(launch::LaunchOptions::Parse({}).network, std::nullopt);
    EXPECT_THROW(launch::LaunchOptions::Parse({"--network", "wifi"}), launch::OptionError);
}

} // namespace
