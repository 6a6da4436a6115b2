#pragma once

#include "engine/backend/HttpClient.h"
#include "engine/tasks/DeliveryQueue.h"
#include "engine/tasks/Task.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class WebDownloads;
struct DownloadState;

// One started download as the main thread sees it. It is done once the engine has delivered its result
// in a frame; until then nothing of it changes. Dropping a download that is not done stops its transfer.
// A resumable task awaits it to wait for the result:
//     DownloadResult result = co_await GetEngine().Web().Start(url, limits);
class Download {
public:
    Download(Download&&) noexcept = default;
    Download& operator=(Download&&) noexcept;
    ~Download();

    const std::string& Address() const;
    bool Done() const;
    // The result once Done; empty before, and after an awaiting task has taken it.
    const DownloadResult& Result() const;

    struct Awaiter {
        std::shared_ptr<DownloadState> state;
        bool await_ready() const noexcept;
        void await_suspend(Task::Handle task) const;
        // Moves the result out to the awaiting task.
        DownloadResult await_resume() const;
    };
    Awaiter operator co_await() const noexcept;

private:
    friend class WebDownloads;
    explicit Download(std::shared_ptr<DownloadState> state) : state(std::move(state)) {}
    void StopIfRunning();

    std::shared_ptr<DownloadState> state;
};

// The engine's web downloads: each runs on a worker thread of its own through the platform's HttpClient,
// and its result comes to the main thread through the engine's DeliveryQueue, like every other worker's,
// so that tasks and components never see another thread: a task awaiting a download goes on in the
// frame its result is delivered. Every call below is for the main thread.
class WebDownloads {
public:
    WebDownloads(HttpClient& client, DeliveryQueue& deliveries);
    // Stops every transfer and waits for its thread to end.
    ~WebDownloads();
    WebDownloads(const WebDownloads&) = delete;
    WebDownloads& operator=(const WebDownloads&) = delete;

    // Starts fetching `url` now; its result arrives in a later frame.
    Download Start(std::string url, const DownloadLimits& limits = {});

    // Downloads started and not yet delivered (a stopped one counts until its thread has ended).
    size_t InFlightCount() const { return workers.size(); }
    std::vector<std::string> InFlightAddresses() const;
    // Blocks until a worker has posted a result that is not delivered yet, or until `deadline` passes;
    // true when one has. For the automation, which runs frames only as downloads finish.
    bool WaitForFinished(std::chrono::steady_clock::time_point deadline);

private:
    struct Worker {
        std::shared_ptr<DownloadState> state;
        bool posted = false; // written by the thread, under `mutex`
        std::thread thread;
    };
    // Main thread: hands the result of a worker whose thread has posted it to its download.
    void Deliver(Worker* worker, DownloadResult result);

    HttpClient& client;
    DeliveryQueue& deliveries;
    std::vector<std::unique_ptr<Worker>> workers;
    std::mutex mutex;
    std::condition_variable finishedSignal;
};

} // namespace engine
