#pragma once

#include "engine/backend/FrameTiming.h"
#include "engine/tasks/DeliveryQueue.h"
#include "engine/tasks/TaskScheduler.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

// The result of work that runs on a worker thread (WorkerThread::Run), as the main thread sees it: not
// ready until the worker has finished and the engine has run the job's delivery, then the value the
// work returned or the exception it threw. A resumable task waits for it with `co_await job`, which
// gives the value (or throws the exception) and takes it, so a job is awaited once:
// - when the result is here already, the task goes on at once;
// - on the real clock the task is resumed in the task phase of the first frame after the delivery, and
//   frames go on meanwhile;
// - on a simulated clock (headless runs) the main thread waits for the worker right there and the task
//   goes on in the same frame, so a script sees the same frames however fast the worker is.
// To let frames pass on either clock, wait with WaitUntil{[&] { return job.Ready(); }} and then Take().
// Dropping the job (a stopped task) lets the work finish unseen. Main thread only.
// Under GCC 12, start the job in a statement of its own and then co_await the named job: GCC destroys
// twice the temporaries of an awaited expression, such as a lambda with captures handed to Run.
template <class Result> class BackgroundJob {
public:
    // What the worker and the main thread share: written by the worker before it posts the delivery,
    // read by the main thread once the delivery has run.
    class State {
    public:
        State(DeliveryQueue& deliveries, DeliveryQueue::Key key) : deliveries(deliveries), key(key) {}

        // Worker thread: runs the work, keeps its result or its exception, and posts the delivery,
        // which keeps the state alive until it has run.
        template <class Work> static void Finish(const std::shared_ptr<State>& state, Work& work) {
            try {
                state->result.emplace(work());
            } catch (...) {
                state->failure = std::current_exception();
            }
            state->deliveries.Post([state] { state->delivered = true; }, state->key);
        }

    private:
        friend class BackgroundJob;

        DeliveryQueue& deliveries;
        const DeliveryQueue::Key key;
        std::optional<Result> result;
        std::exception_ptr failure;
        bool delivered = false; // main thread only
    };

    BackgroundJob() = default;
    explicit BackgroundJob(std::shared_ptr<State> state) : state(std::move(state)) {}

    bool Valid() const { return state != nullptr; }
    // Whether the result (or the failure) is on the main thread.
    bool Ready() const { return state && state->delivered; }
    // The result, once Ready; throws what the work threw, or std::logic_error when there is nothing to
    // take (not ready, or taken already).
    Result Take() { return TakeFrom(state.get()); }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->delivered; }
        bool await_suspend(Task::Handle handle) {
            TaskRun& run = *handle.promise().run;
            if (run.scheduler.Timing() == FrameTiming::Simulated) {
                state->deliveries.WaitFor(state->key);
                return false;
            }
            run.Suspend(handle, TaskRun::Wait::Until);
            run.until = [state = state] { return state->delivered; };
            return true;
        }
        Result await_resume() { return TakeFrom(state.get()); }
    };
    // Needs a job that was started.
    Awaiter operator co_await() const {
        if (!state)
            throw std::logic_error("awaiting a background job that was never started");
        return {state};
    }

private:
    static Result TakeFrom(State* state) {
        if (!state || !state->delivered)
            throw std::logic_error("a background job's result was taken before it was delivered");
        if (state->failure)
            std::rethrow_exception(std::exchange(state->failure, nullptr));
        if (!state->result)
            throw std::logic_error("a background job's result was taken twice");
        Result value = std::move(*state->result);
        state->result.reset();
        return value;
    }

    std::shared_ptr<State> state;
};

} // namespace engine
