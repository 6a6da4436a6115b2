/*
 * Drives coroutines by the engine's frames. Start wraps a task in a TaskRun and runs it to its
 * first wait; each wait records in that run, through Suspend, which coroutine to continue and
 * when. ResumeDue and ResumeEndOfFrame collect the runs that are due and continue them through
 * Resume, judging by the time and frame last given to SetClock. Stopping a task only sets a flag,
 * and Sweep frees the run later, because the task may be executing at that moment.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Engine time is a sum of frame steps; a wait that is due within this margin counts as due, so that
// 30 frames of 1/60 s end a wait of 0.5 s.
constexpr double kTimeEpsilon = 1e-7;
} // namespace

// When a nested task ends, control passes straight to the task awaiting it, which becomes the leaf
// again. A root has no continuation: it marks the run finished, and the no-op coroutine returns
// control to Resume. The ended coroutine stays suspended here, so its failure can still be read.
std::coroutine_handle<>
Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> done) noexcept {
    promise_type& promise = done.promise();
    if (promise.continuation) {
        promise.run->leaf = promise.continuation;
        return promise.continuation;
    }
    promise.run->finished = true;
    return std::noop_coroutine();
}

// The child takes over the parent's run, so that waits inside it reach the same TaskRun. If A
// awaits B and B awaits C, the leaf is C, and Resume enters C directly; as C ends, the leaf goes
// back to B.
std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
    TaskRun* run = parent.promise().run;
    child.promise().run = run;
    child.promise().continuation = parent;
    run->leaf = child;
    return child;
}

void WaitSeconds::await_suspend(Task::Handle h) const {
    TaskRun* run = h.promise().run;
    run->Suspend(h, TaskRun::Wait::Seconds);
    run->resumeAt = run->scheduler.Now() + seconds;
}

void NextFrame::await_suspend(Task::Handle h) const { h.promise().run->Suspend(h, TaskRun::Wait::NextFrame); }

void EndOfFrame::await_suspend(Task::Handle h) const { h.promise().run->Suspend(h, TaskRun::Wait::EndOfFrame); }

void WaitUntil::await_suspend(Task::Handle h) const {
    TaskRun* run = h.promise().run;
    run->Suspend(h, TaskRun::Wait::Until);
    // Has to follow Suspend, which clears `until`.
    run->until = condition;
}

// Destroying the root's frame also destroys the Task objects held in it, and with them their
// nested coroutines.
TaskRun::~TaskRun() {
    if (root)
        root.destroy();
}

void TaskRun::Suspend(std::coroutine_handle<> at, Wait kind) {
    leaf = at;
    wait = kind;
    // ResumeDue skips a run whose wait began in the current frame: a wait begun in frame 10 is due
    // in frame 11 at the earliest, even for zero seconds.
    waitFrame = scheduler.Frame();
    until = nullptr;
}

TaskScheduler::TaskScheduler(std::function<void(const std::string&)> log) : log(std::move(log)) {}

TaskScheduler::~TaskScheduler() = default;

void TaskScheduler::Start(const Component* owner, Task task) {
    if (!task.Valid())
        return;
    auto run = std::make_unique<TaskRun>(*this, owner, task.Release());
    // Must be set before the first Resume, since the first wait finds its run through the promise.
    run->root.promise().run = run.get();
    // The run lives on the heap, so this reference stays good when the task's first step starts
    // other tasks and `runs` grows.
    TaskRun& started = *run;
    runs.push_back(std::move(run));
    Resume(started);
}

void TaskScheduler::Delay(const Component* owner, std::string name, double delaySeconds, std::function<void()> action) {
    delayedCalls.push_back({owner, std::move(name), now + delaySeconds, frame, std::move(action)});
}

void TaskScheduler::StopTasksOf(const Component* owner) {
    for (auto& run : runs)
        if (run->owner == owner)
            run->cancelled = true;
}

void TaskScheduler::ForgetOwner(const Component* owner) {
    StopTasksOf(owner);
    std::erase_if(delayedCalls, [owner](const DelayedCall& call) { return call.owner == owner; });
}

// The flags are tested again here because a task resumed earlier in the same phase may have
// stopped this one. `running` keeps Sweep from destroying a coroutine that is executing.
void TaskScheduler::Resume(TaskRun& run) {
    if (run.cancelled || run.finished)
        return;
    run.running = true;
    run.leaf.resume();
    run.running = false;
    // Only the root's failure is logged; a nested one is thrown again in the awaiting task, which
    // may catch it.
    if (run.finished && run.root.promise().failure) {
        try {
            std::rethrow_exception(run.root.promise().failure);
        } catch (const std::exception& e) {
            log(e.what());
        } catch (...) {
            log("A task failed with an unknown error.");
        }
    }
}

void TaskScheduler::ResumeDue() {
    // Tasks and calls started during this phase begin their waits now and are not due before the next frame.
    std::vector<TaskRun*>& due = dueRuns;
    due.clear();
    due.reserve(runs.size());
    // Runs are collected before any is resumed, since a resumed task may start others and so
    // reallocate `runs`. The collected pointers stay usable, as they point to the runs themselves
    // and not into the vector.
    for (auto& run : runs) {
        if (run->cancelled || run->finished || run->waitFrame >= frame)
            continue;
        bool ready = false;
        switch (run->wait) {
        case TaskRun::Wait::NextFrame:
            ready = true;
            break;
        case TaskRun::Wait::Seconds:
            ready = now + kTimeEpsilon >= run->resumeAt;
            break;
        case TaskRun::Wait::Until:
            ready = true;
            break; // tested below, at its turn
        case TaskRun::Wait::EndOfFrame:
            ready = false;
            break;
        }
        if (ready)
            due.push_back(run.get());
    }
    for (TaskRun* run : due) {
        // Tested just before resuming, so the condition sees what earlier tasks did in this phase.
        // A condition that throws a std::exception ends its task.
        if (run->wait == TaskRun::Wait::Until) {
            bool holds = false;
            try {
                holds = run->until && run->until();
            } catch (const std::exception& e) {
                log(e.what());
                run->cancelled = true;
            }
            if (!holds)
                continue;
        }
        if (run->wait == TaskRun::Wait::Seconds)
            ++timedWakeUps;
        Resume(*run);
    }

    // The due calls leave the list in order before any runs, since a call may add calls.
    std::vector<DelayedCall>& calls = dueCalls;
    calls.clear();
    calls.reserve(delayedCalls.size());
    std::erase_if(delayedCalls, [&](DelayedCall& call) {
        if (call.startFrame >= frame || now + kTimeEpsilon < call.dueAt)
            return false;
        calls.push_back(std::move(call));
        return true;
    });
    timedWakeUps += calls.size();
    for (auto& call : calls) {
        try {
            call.action();
        } catch (const std::exception& e) {
            log(call.name + ": " + e.what());
        }
    }
    // Releases what the actions captured now, not in the next phase.
    calls.clear();
    Sweep();
}

void TaskScheduler::ResumeEndOfFrame() {
    std::vector<TaskRun*>& due = dueRuns;
    due.clear();
    due.reserve(runs.size());
    // No test of `waitFrame` here: a task that began this wait in the frame's task phase continues
    // after the drawing of that same frame.
    for (auto& run : runs)
        if (!run->cancelled && !run->finished && run->wait == TaskRun::Wait::EndOfFrame)
            due.push_back(run.get());
    // A task that waits for the end of the frame again from here is not in `due`: it waits for the next one.
    for (TaskRun* run : due)
        Resume(*run);
    Sweep();
}

size_t TaskScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(runs.begin(), runs.end(), [](const auto& r) { return !r->cancelled && !r->finished; }));
}

void TaskScheduler::Sweep() {
    std::erase_if(
        runs, [](const std::unique_ptr<TaskRun>& run) { return (run->cancelled || run->finished) && !run->running; });
}

} // namespace engine
