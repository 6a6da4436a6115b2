/*
 * Downloads one URL into memory within the caller's limits. Fetch makes a fresh easy handle and a
 * Transfer of its own, Configure gives libcurl the limits and the callbacks, and curl_easy_perform
 * then blocks while AppendBody collects the body and CheckStop watches the stop token. The
 * callbacks can only abort; Reason looks into Transfer afterwards to tell why. A failed download
 * returns a text and an empty body, not the part that had arrived.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace platform::net {

namespace {

// What the callbacks of one transfer share.
struct Transfer {
    std::vector<uint8_t> body;
    size_t maxBytes = 0;
    // Set by AppendBody so that Reason can tell a body over the cap from other write errors, which
    // libcurl reports with the same code.
    bool overCap = false;
    std::stop_token stop;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    size_t length = size * count;
    // The body never grows beyond maxBytes, so this subtraction cannot wrap around, while a sum of
    // size and length might. With a cap of 1000 and 900 bytes held, a chunk of 100 still fits and
    // one of 101 aborts.
    if (length > transfer.maxBytes - transfer.body.size()) {
        transfer.overCap = true;
        return 0; // anything but `length` aborts the transfer
    }
    transfer.body.insert(transfer.body.end(), data, data + length);
    return length;
}

// Called at least once a second while a transfer runs, also while it waits for a connection.
int CheckStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A return of 1 makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// libcurl copies the URL but keeps only the pointers to errorText and transfer, so both must
// outlive the transfer.
void Configure(CURL* curl, const std::string& url, const engine::DownloadLimits& limits, Transfer& transfer,
               char* errorText) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    // This limit and the time below work as a pair: the transfer is given up once its speed has
    // stayed under the limit for lowSpeedTime.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.lowSpeedBytesPerSecond));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedTime.count()));
    // Refuses a body whose announced length is over the cap before it arrives; the write callback
    // stops the others.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Makes curl_easy_perform itself fail on a status of 400 or above, so that an error page is
    // not taken for the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Worker threads must not be interrupted by the signals of the resolver's timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "avatar-maker");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; without this 0, CheckStop would not run and a stop
    // request would go unnoticed during the transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

// Failures that the limits or the stop token explain get a wording of their own. A write error or
// an abort that Transfer does not explain leaves the switch and gets libcurl's text like the rest.
std::string Reason(CURLcode code, CURL* curl, const Transfer& transfer, const engine::DownloadLimits& limits,
                   const char* errorText) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    switch (code) {
    case CURLE_HTTP_RETURNED_ERROR:
        return "HTTP status " + std::to_string(status);
    case CURLE_FILESIZE_EXCEEDED:
        return "the body is larger than " + std::to_string(limits.maxBytes) + " bytes";
    case CURLE_WRITE_ERROR:
        if (transfer.overCap)
            return "the body is larger than " + std::to_string(limits.maxBytes) + " bytes";
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        if (transfer.stop.stop_requested())
            return "stopped";
        break;
    case CURLE_TOO_MANY_REDIRECTS:
        return "more than " + std::to_string(limits.maxRedirects) + " redirects";
    default:
        break;
    }
    // libcurl does not fill the buffer for every failure; when it is empty, the general text for
    // the code stands in.
    return *errorText ? errorText : curl_easy_strerror(code);
}

} // namespace

CurlHttpClient::CurlHttpClient() {
    // The destructor's curl_global_cleanup balances this call, so the client must outlive its
    // running fetches. When the constructor throws, the destructor does not run and nothing is
    // cleaned up twice.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("libcurl cannot be initialised");
}

CurlHttpClient::~CurlHttpClient() { curl_global_cleanup(); }

engine::DownloadResult CurlHttpClient::Fetch(const std::string& url, const engine::DownloadLimits& limits,
                                             std::stop_token stop) {
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl)
        return {{}, "libcurl cannot start a transfer"};
    Transfer transfer;
    transfer.maxBytes = limits.maxBytes;
    transfer.stop = std::move(stop);
    char errorText[CURL_ERROR_SIZE] = "";
    Configure(curl.get(), url, limits, transfer, errorText);

    CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK)
        return {{}, Reason(code, curl.get(), transfer, limits, errorText)};
    // CURLE_OK is not yet a success: CURLOPT_FAILONERROR catches only 400 and above, so a 304, for
    // example, gets this far.
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // A redirect without a place to go, or a reply that is no success, has no body worth keeping.
    if (status < 200 || status > 299)
        return {{}, "HTTP status " + std::to_string(status)};
    return {std::move(transfer.body), {}};
}

} // namespace platform::net
