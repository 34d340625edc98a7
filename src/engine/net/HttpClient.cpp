/*
 * Runs HTTP transfers on curl's multi interface without blocking. Send wraps a curl easy handle in
 * a heap-allocated Transfer and files it in a map by id. Pump drives curl, whose callbacks fill
 * the Transfer's response, then takes finished transfers out of the map and hands their responses
 * over. Cancel does the same early for a single id, and SendSync is Send plus a loop of Pump and
 * Wait. No lock guards the map, so calls on one client must not overlap between threads.
 */
#include "engine/net/HttpClient.hpp"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// curl_global_init is not thread-safe and must run before any handle; one
// call per process is enough and is never undone (other users may remain).
void EnsureCurlGlobal() {
    // A function-local static is initialised once even if several threads arrive together; later
    // calls skip the lambda.
    static const bool initialised = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)initialised;
}

bool HasWebScheme(const std::string& url) {
    auto lower = url.substr(0, 8);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

// An HTTP status such as 404 is still CURLE_OK here, because curl is not told to fail on it.
HttpError MapError(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            return HttpError::ConnectionFailed;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            return HttpError::TlsFailed;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidRequest;
        default:
            return HttpError::Other;
    }
}

// curl keeps raw pointers to this object, its error buffer and its body, so it must stay at one
// address until Release; the map therefore holds it by unique_ptr.
struct Transfer {
    HttpClient::RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest request;  // owns the body curl reads from
    HttpResponse response;
    HttpClient::Callback onDone;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// May run many times per response, so it appends. Returning a count other than the one received
// would make curl abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->response.body.append(data, size * count);
    return size * count;
}

// curl passes one header line per call, line ending included and without a terminating zero, hence
// the sized copy.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string line(data, size * count);
    // A new status line (after a redirect or a 100 Continue) starts a new header set.
    if (line.rfind("HTTP/", 0) == 0) {
        t->response.headers.clear();
        return size * count;
    }
    auto colon = line.find(':');
    if (colon != std::string::npos) {
        auto trim = [](std::string s) {
            auto b = s.find_first_not_of(" \t\r\n");
            auto e = s.find_last_not_of(" \t\r\n");
            return b == std::string::npos ? std::string{} : s.substr(b, e - b + 1);
        };
        t->response.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return size * count;
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    RequestId nextId = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;
    std::string caBundle;

    // The order matters: the handle leaves the multi before it is cleaned up, and the header list,
    // which curl does not copy, is freed only after the handle that uses it.
    void Release(Transfer& t) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headerList);
        t.easy = nullptr;
        t.headerList = nullptr;
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    EnsureCurlGlobal();
    impl_->multi = curl_multi_init();
}

// Transfers must be released while the multi handle still exists. A refused request has null
// handles here, which the curl calls tolerate.
HttpClient::~HttpClient() {
    for (auto& [id, t] : impl_->transfers) impl_->Release(*t);
    impl_->transfers.clear();
    curl_multi_cleanup(impl_->multi);
}

// Read when Send sets up a handle, so a change affects later requests only.
void HttpClient::SetCaBundle(std::string path) {
    impl_->caBundle = std::move(path);
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback onDone) {
    auto t = std::make_unique<Transfer>();
    t->id = impl_->nextId++;
    t->request = std::move(request);
    t->onDone = std::move(onDone);
    const RequestId id = t->id;

    CURL* easy = curl_easy_init();
    bool valid = easy != nullptr && HasWebScheme(t->request.url);
    // A null easy handle marks the request as refused; Pump and Wait both look for that mark.
    if (!valid) {
        if (easy) curl_easy_cleanup(easy);
        // Delivered on the next Pump like any other result, so callers see one path.
        t->response.error = HttpError::InvalidRequest;
        t->response.errorText = "only http and https addresses are allowed";
        impl_->transfers.emplace(id, std::move(t));
        return id;
    }
    t->easy = easy;
    const HttpRequest& r = t->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    // Limits curl itself as well, so a redirect cannot lead to another scheme such as file:.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate's name matches the host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!impl_->caBundle.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, impl_->caBundle.c_str());
    // Signals would be raised on timeouts otherwise, which a game must not take.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    // Lets Pump get from a finished curl handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    if (r.timeoutSeconds > 0) {
        // Rounds to the nearest millisecond: 0.25 seconds becomes 250.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000.0 + 0.5));
    }
    if (r.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (r.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // This changes only the method word; the POST options below still make curl send the body,
        // so PUT goes out as PUT with its body.
        if (r.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        // The body is sent from the request we own; curl does not copy it.
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        // The explicit size lets a body contain zero bytes; otherwise curl would measure it as a C
        // string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }
    for (const auto& [name, value] : r.headers) {
        std::string line = name + ": " + value;
        t->headerList = curl_slist_append(t->headerList, line.c_str());
    }
    const bool hasContentType = r.FindHeader("Content-Type") != nullptr;
    // Without this curl would add its own form content type to every POST.
    if (!hasContentType && r.method != "GET" && r.method != "HEAD") {
        // A name with a colon and no value tells curl to leave that header out.
        t->headerList = curl_slist_append(t->headerList, "Content-Type:");
    }
    // Waiting for a 100 Continue only slows down small posts.
    t->headerList = curl_slist_append(t->headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);

    // This only registers the handle; the transfer advances in Pump.
    curl_multi_add_handle(impl_->multi, easy);
    impl_->transfers.emplace(id, std::move(t));
    return id;
}

// The entry leaves the map before the callback runs, so the callback may send or cancel again, and
// a second Cancel of this id returns false. Whatever had arrived of the response is dropped.
bool HttpClient::Cancel(RequestId id) {
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) return false;
    auto t = std::move(it->second);
    impl_->transfers.erase(it);
    if (t->easy) impl_->Release(*t);
    t->response = HttpResponse{};
    t->response.error = HttpError::Cancelled;
    t->response.errorText = "cancelled";
    if (t->onDone) t->onDone(std::move(t->response));
    return true;
}

void HttpClient::Pump() {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);

    std::vector<std::unique_ptr<Transfer>> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t == nullptr) continue;
        // Copied now because Release removes the handle from the multi, after which msg is no
        // longer valid.
        const CURLcode code = msg->data.result;
        t->response.error = MapError(code);
        if (code == CURLE_OK) {
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->response.statusCode);
        } else {
            // curl may leave the buffer empty; its general text for the code then stands in.
            t->response.errorText = t->errorBuffer[0] != '\0' ? t->errorBuffer : curl_easy_strerror(code);
        }
        auto it = impl_->transfers.find(t->id);
        impl_->Release(*t);
        // Ownership moves to done before the erase, which would otherwise destroy the Transfer
        // that t points to.
        done.push_back(std::move(it->second));
        impl_->transfers.erase(it);
    }
    // Requests refused before they reached curl finish here too.
    for (auto it = impl_->transfers.begin(); it != impl_->transfers.end();) {
        if (it->second->easy == nullptr) {
            done.push_back(std::move(it->second));
            it = impl_->transfers.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run last: they may send or cancel, which changes the map.
    for (auto& t : done) {
        if (t->response.error != HttpError::None) {
            Log::Warning("http: " + t->request.method + " " + t->request.url +
                         " failed: " + ToString(t->response.error) + " (" + t->response.errorText + ")");
        }
        // This entry has already left the map, so cancelling its id from a callback returns false.
        if (t->onDone) t->onDone(std::move(t->response));
    }
}

void HttpClient::Wait(int maxMilliseconds) {
    if (impl_->transfers.empty()) return;
    // curl knows nothing of refused requests, so polling could sleep the full time although Pump
    // has a result to deliver.
    for (const auto& [id, t] : impl_->transfers) {
        if (t->easy == nullptr) return;  // something is ready to deliver already
    }
    int numFds = 0;
    curl_multi_poll(impl_->multi, nullptr, 0, maxMilliseconds, &numFds);
}

HttpResponse HttpClient::SendSync(HttpRequest request) {
    HttpResponse result;
    bool finished = false;
    // The lambda refers to locals of this function, which holds because the loop does not end
    // normally before the callback has run.
    Send(std::move(request), [&](HttpResponse r) {
        result = std::move(r);
        finished = true;
    });
    // Other requests in flight progress too and get their callbacks here.
    while (!finished) {
        Pump();
        // The 100 ms is only an upper bound per round; curl_multi_poll returns sooner on socket
        // activity.
        if (!finished) Wait(100);
    }
    return result;
}

// Counts refused requests that still await a Pump, but not those whose callbacks are running.
std::size_t HttpClient::PendingCount() const {
    return impl_->transfers.size();
}

}  // namespace engine
