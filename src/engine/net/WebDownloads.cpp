#include "engine/net/WebDownloads.h"

#include <algorithm>

namespace engine {

// What a Download and the awaiting task share. Only the main thread reads or writes it; the worker posts
// its result, and the delivery moves it here.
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

WebDownloads::WebDownloads(HttpClient& client, DeliveryQueue& deliveries) : client(client), deliveries(deliveries) {}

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
            // Posted and marked together, so that WaitForFinished never wakes before the post. A delivery
            // left queued when the engine closes never runs: the queue is destroyed after this object.
            std::lock_guard lock(mutex);
            deliveries.Post([this, slot, result = std::move(result)]() mutable { Deliver(slot, std::move(result)); });
            slot->posted = true;
        }
        finishedSignal.notify_all();
    });
    workers.push_back(std::move(worker));
    return Download(state);
}

void WebDownloads::Deliver(Worker* worker, DownloadResult result) {
    auto found = std::find_if(workers.begin(), workers.end(), [&](const auto& w) { return w.get() == worker; });
    std::unique_ptr<Worker> finished = std::move(*found);
    workers.erase(found);
    // The thread has posted its result and only returns now.
    finished->thread.join();
    finished->state->result = std::move(result);
    finished->state->delivered = true;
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
        return std::any_of(workers.begin(), workers.end(), [](const auto& worker) { return worker->posted; });
    });
}

} // namespace engine
