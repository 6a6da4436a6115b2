#include "engine/net/WebDownloads.h"

#include <algorithm>

namespace engine {

// What a Download and the awaiting task share. Only the main thread reads or writes it; the worker
// writes its result into its Worker instead, and DeliverFinished moves it here.
struct DownloadState {
    std::string address;
    std::stop_source stop;
    bool delivered = false;
    DownloadResult result;
};

Download& Download::operator=(Download&& other) noexcept {
    if (this != &other) {
        StopIfRunning();
        state = std::move(other.state);
    }
    return *this;
}

Download::~Download() { StopIfRunning(); }

void Download::StopIfRunning() {
    if (state && !state->delivered)
        state->stop.request_stop();
}

const std::string& Download::Address() const { return state->address; }

bool Download::Done() const { return state->delivered; }

const DownloadResult& Download::Result() const { return state->result; }

Download::Awaiter Download::operator co_await() const noexcept { return Awaiter{state}; }

bool Download::Awaiter::await_ready() const noexcept { return state->delivered; }

void Download::Awaiter::await_suspend(Task::Handle task) const {
    WaitUntil{[delivered = state]() { return delivered->delivered; }}.await_suspend(task);
}

DownloadResult Download::Awaiter::await_resume() const { return std::move(state->result); }

WebDownloads::WebDownloads(HttpClient& client) : client(client) {}

WebDownloads::~WebDownloads() {
    for (auto& worker : workers)
        worker->state->stop.request_stop();
    for (auto& worker : workers)
        worker->thread.join();
}

Download WebDownloads::Start(std::string url, const DownloadLimits& limits) {
    auto state = std::make_shared<DownloadState>();
    state->address = std::move(url);
    auto worker = std::make_unique<Worker>();
    worker->state = state;
    Worker* slot = worker.get();
    worker->thread = std::thread([this, slot, address = state->address, limits, stop = state->stop.get_token()] {
        DownloadResult result;
        try {
            result = client.Fetch(address, limits, stop);
        } catch (const std::exception& e) {
            result.error = e.what();
        }
        if (!result.Ok())
            result.bytes.clear();
        {
            std::lock_guard lock(mutex);
            slot->finished = std::move(result);
        }
        finishedSignal.notify_all();
    });
    workers.push_back(std::move(worker));
    return Download(state);
}

void WebDownloads::DeliverFinished() {
    if (workers.empty())
        return;
    std::vector<std::unique_ptr<Worker>> finished;
    {
        std::lock_guard lock(mutex);
        auto firstFinished = std::stable_partition(workers.begin(), workers.end(),
                                                   [](const auto& worker) { return !worker->finished.has_value(); });
        finished.assign(std::make_move_iterator(firstFinished), std::make_move_iterator(workers.end()));
        workers.erase(firstFinished, workers.end());
    }
    for (auto& worker : finished) {
        // The thread has written its result and only returns now.
        worker->thread.join();
        worker->state->result = std::move(*worker->finished);
        worker->state->delivered = true;
    }
}

std::vector<std::string> WebDownloads::InFlightAddresses() const {
    std::vector<std::string> addresses;
    for (const auto& worker : workers)
        addresses.push_back(worker->state->address);
    return addresses;
}

bool WebDownloads::WaitForFinished(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return finishedSignal.wait_until(lock, deadline, [this] {
        return std::any_of(workers.begin(), workers.end(),
                           [](const auto& worker) { return worker->finished.has_value(); });
    });
}

} // namespace engine
