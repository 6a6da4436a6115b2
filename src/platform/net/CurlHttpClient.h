#pragma once

#include "engine/backend/HttpClient.h"

namespace platform::net {

// The engine's HTTP client on libcurl, for the desktop and the phones alike. Each Fetch runs one easy
// transfer on the calling (worker) thread, hardened for outside data: http and https only, redirects
// followed up to the limit and only to http and https, TLS peer and host verified, the byte cap counted
// in the write callback (a chunked body has no length to refuse up front), timeouts and a low-speed
// abort, loopback never sent through a proxy. launch::PlatformBackends creates the one the engine uses.
class CurlHttpClient final : public engine::HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    engine::DownloadResult Fetch(const std::string& url, const engine::DownloadLimits& limits,
                                 std::stop_token stop) override;
};

} // namespace platform::net
