// The desktop's file chooser process: run without a shell, found on the path, and ended with the app.

#include "platform/desktop/ChooserProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using platform::ChooserProcess;

namespace {

// Polls until the chooser has ended; a chooser that never ends fails the test instead of hanging it.
ChooserProcess::Outcome WaitFor(ChooserProcess& chooser) {
    for (int i = 0; i < 5000; ++i) {
        if (auto outcome = chooser.Poll())
            return *outcome;
        usleep(1000);
    }
    ADD_FAILURE() << "the chooser did not end";
    return {};
}

TEST(ChooserProcess, RunsTheProgramWithoutAShellAndReadsThePathItPrints) {
    auto echo = ChooserProcess::FindProgram("echo");
    ASSERT_TRUE(echo);
    // A shell would run the command after ";" and expand "$HOME"; the program gets the words as they are.
    const std::string tricky = "/tmp/my pictures/$HOME; touch hacked.png";
    ChooserProcess chooser({echo->string(), tricky});
    ChooserProcess::Outcome outcome = WaitFor(chooser);
    ASSERT_TRUE(outcome.file) << outcome.error;
    EXPECT_EQ(outcome.file->string(), tricky);
    EXPECT_FALSE(std::filesystem::exists("hacked.png"));
    EXPECT_FALSE(chooser.Poll()) << "the outcome comes once";
}

TEST(ChooserProcess, AClosedOrFailedChooserGivesNoFile) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    auto sh = ChooserProcess::FindProgram("sh");
    ASSERT_TRUE(sh);
    for (const Case& c : {Case{{sh->string(), "-c", "exit 1"}, "The file chooser was closed without a choice."},
                          Case{{sh->string(), "-c", "exit 0"}, "The file chooser was closed without a choice."},
                          Case{{sh->string(), "-c", "exit 5"}, "The file chooser failed with status 5."},
                          Case{{sh->string(), "-c", "kill -9 $$"}, "The file chooser stopped unexpectedly."}}) {
        ChooserProcess chooser(c.arguments);
        ChooserProcess::Outcome outcome = WaitFor(chooser);
        EXPECT_FALSE(outcome.file) << c.arguments.back();
        EXPECT_EQ(outcome.error, c.error) << c.arguments.back();
    }
}

TEST(ChooserProcess, FindsProgramsOnThePathOnly) {
    EXPECT_TRUE(ChooserProcess::FindProgram("sh"));
    EXPECT_FALSE(ChooserProcess::FindProgram("no-such-chooser-here"));
    EXPECT_THROW(ChooserProcess({"/no/such/program"}), std::system_error);
}

TEST(ChooserProcess, ClosingTheAppEndsAChooserStillOpen) {
    auto sleep = ChooserProcess::FindProgram("sleep");
    ASSERT_TRUE(sleep);
    auto chooser = std::make_unique<ChooserProcess>(std::vector<std::string>{sleep->string(), "30"});
    EXPECT_FALSE(chooser->Poll());
    chooser.reset(); // ends and reaps the child; a leak would leave a zombie, a hang would time the test out
}

} // namespace
