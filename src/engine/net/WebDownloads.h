#pragma once

#include "engine/backend/HttpClient.h"
#include "engine/tasks/Task.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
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
// and its result is handed over on the main thread, in the task phase of a frame (DeliverFinished), so
// that tasks and components never see another thread. Every call below is for the main thread.
class WebDownloads {
public:
    explicit WebDownloads(HttpClient& client);
    // Stops every transfer and waits for its thread to end.
    ~WebDownloads();
    WebDownloads(const WebDownloads&) = delete;
    WebDownloads& operator=(const WebDownloads&) = delete;

    // Starts fetching `url` now; its result arrives in a later frame.
    Download Start(std::string url, const DownloadLimits& limits = {});

    // Hands the results that the workers finished to their downloads. The engine calls it once a frame,
    // before it resumes the tasks, so a task awaiting a download goes on in the frame its result arrives.
    void DeliverFinished();

    // Downloads started and not yet delivered (a stopped one counts until its thread has ended).
    size_t InFlightCount() const { return workers.size(); }
    std::vector<std::string> InFlightAddresses() const;
    // Blocks until a worker has a result to deliver or `deadline` passes; true when one has. For the
    // automation, which runs frames only as downloads finish.
    bool WaitForFinished(std::chrono::steady_clock::time_point deadline);

private:
    struct Worker {
        std::shared_ptr<DownloadState> state;
        std::optional<DownloadResult> finished; // written by the thread, under `mutex`
        std::thread thread;
    };

    HttpClient& client;
    std::vector<std::unique_ptr<Worker>> workers;
    std::mutex mutex;
    std::condition_variable finishedSignal;
};

} // namespace engine
