#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

// The bounds a download of outside data runs within. The defaults suit a picture; a caller fetching
// something smaller lowers the byte cap, and tests shorten the timeouts.
struct DownloadLimits {
    // The largest body accepted, counted as it arrives, so that a body without a length (chunked) is
    // stopped too.
    size_t maxBytes = 8 * 1024 * 1024;
    std::chrono::milliseconds connectTimeout{10'000};
    // The whole transfer, redirects included.
    std::chrono::milliseconds totalTimeout{30'000};
    // A transfer slower than this many bytes a second for `lowSpeedTime` is aborted.
    size_t lowSpeedBytesPerSecond = 1024;
    std::chrono::seconds lowSpeedTime{10};
    int maxRedirects = 5;
};

// What a download answered: the whole body of a successful response, or the reason it failed.
struct DownloadResult {
    std::vector<uint8_t> bytes; // empty after a failure: never a part of a body
    std::string error;          // empty on success

    bool Ok() const { return error.empty(); }
};

// Fetches addresses over HTTP and HTTPS for the engine's downloads (WebDownloads). Only http and https
// are followed, also after redirects, and TLS certificates are verified.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Fetches `url` within `limits` and returns its body, or an error for anything but a complete
    // success response (a refused scheme, too many redirects, an error status, a timeout, a body over the
    // cap, a stop). Blocks, so it is called on a worker thread, never the main thread; several calls may
    // run at once. Returns soon (within about a second) after `stop` is requested.
    virtual DownloadResult Fetch(const std::string& url, const DownloadLimits& limits, std::stop_token stop) = 0;
};

} // namespace engine
