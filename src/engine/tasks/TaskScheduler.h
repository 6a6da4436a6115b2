#pragma once

#include "engine/backend/FrameTiming.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class TaskScheduler;

// One started task: its coroutine chain, its owner and what it waits for. Owned by the scheduler.
class TaskRun {
public:
    enum class Wait { NextFrame, Seconds, EndOfFrame, Until };

    TaskScheduler& scheduler;
    const Component* owner;
    Task::Handle root;
    std::coroutine_handle<> leaf; // the innermost coroutine of the chain, the one to resume
    Wait wait = Wait::NextFrame;
    double resumeAt = 0;
    uint64_t waitFrame = 0; // the frame in which the wait began
    std::function<bool()> until;
    bool running = false;
    bool cancelled = false;
    bool finished = false;

    TaskRun(TaskScheduler& s, const Component* o, Task::Handle r) : scheduler(s), owner(o), root(r), leaf(r) {}
    ~TaskRun();
    void Suspend(std::coroutine_handle<> at, Wait kind);
};

// Runs the resumable tasks and delayed calls of one engine. The engine calls ResumeDue in the task phase
// of every frame and ResumeEndOfFrame after drawing; a task's failure ends that task and goes to the log.
class TaskScheduler {
public:
    explicit TaskScheduler(std::function<void(const std::string&)> log);
    ~TaskScheduler();

    // Runs the task's first step at once, then keeps it until it ends or its owner stops it.
    void Start(const Component* owner, Task task);
    // Calls `action` once `delaySeconds` have passed, unless the owner is destroyed first.
    void Delay(const Component* owner, std::string name, double delaySeconds, std::function<void()> action);

    // Stops every task of the owner; a task that is running now stops at its next wait. The stopped
    // coroutines are freed at the next Sweep.
    void StopTasksOf(const Component* owner);
    // Also drops the owner's delayed calls (the owner is being destroyed).
    void ForgetOwner(const Component* owner);

    void SetClock(double now, uint64_t frame) {
        this->now = now;
        this->frame = frame;
    }
    double Now() const { return now; }
    uint64_t Frame() const { return frame; }
    // The clock the frames follow, which decides how a task waits for work on another thread
    // (BackgroundJob).
    void SetTiming(FrameTiming value) { timing = value; }
    FrameTiming Timing() const { return timing; }

    void ResumeDue();
    void ResumeEndOfFrame();
    size_t RunningCount() const;
    // How many waits of a time have ended and delayed calls have run since the start: a frame in which
    // it grows had a timer's own event (benchmarks tell such frames from steady ones).
    uint64_t TimedWakeUps() const { return timedWakeUps; }
    // Frees stopped and ended tasks; the engine calls it between phases, never while a task runs.
    void Sweep();

private:
    struct DelayedCall {
        const Component* owner;
        std::string name;
        double dueAt;
        uint64_t startFrame;
        std::function<void()> action;
    };

    void Resume(TaskRun& run);

    std::function<void(const std::string&)> log;
    std::vector<std::unique_ptr<TaskRun>> runs;
    std::vector<DelayedCall> delayedCalls;
    // What one phase resumes or calls, kept between frames for its storage. Each phase first makes room
    // for every task or call there is, so that its storage grows only when there are more of them than
    // ever before, not the first time that many happen to be due together.
    std::vector<TaskRun*> dueRuns;
    std::vector<DelayedCall> dueCalls;
    uint64_t timedWakeUps = 0;
    double now = 0;
    uint64_t frame = 0;
    FrameTiming timing = FrameTiming::Simulated;
};

} // namespace engine
