/*
 * Fetches a whole file into memory, from the web on a worker thread or from disk within the
 * constructor. The worker fills the buffer, reports progress through an atomic and sets the done
 * flag last; the accessors check that flag before they touch the buffer or the error, which keeps
 * the two threads apart without a lock. Both routes obey the same size limit and end in the same
 * finishing step.
 */
#include "engine/download.hpp"

#include "engine/assets.hpp"
#include "engine/owned.hpp"

#include <curl/curl.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

namespace ladle {
namespace {

constexpr long mostRedirects = 5;
constexpr int longestSleepMilliseconds = 200;
constexpr const char* webProtocols = "http,https";
constexpr const char* tooLarge = "the answer is larger than allowed";

// The accessors return references, so their empty answer needs a string that outlives the call.
const std::string nothing;

/// Empty when the address is malformed or names another machine.
std::string pathOfFileAddress(const std::string& address) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    char* path = nullptr;
    // Plain spaces are accepted and percent escapes decoded, so the path "/a%20b" comes out as "/a
    // b".
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK)
        return {};
    // The returned string is copied from the pointer before the temporary owner frees it.
    return Owned<char, curl_free>(path).get();
}

} // namespace

/// `bytes` and `error` belong to the worker until `done` is set, and to the main thread after.
struct Download::Transfer {
    Request request;
    std::string bytes;
    std::string error;
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
    Owned<CURLM, curl_multi_cleanup> multi;
    std::thread worker;

    void finish(std::string failure) {
        error = std::move(failure);
        if (error.empty())
            progress = 1;
        // Set last: this atomic store is what makes the error and the bytes visible to a thread
        // that reads it as true.
        done = true;
    }

    std::string readFile(const std::string& path) {
        std::error_code failure;
        // This also refuses pipes and devices, which could hold the main thread for ever.
        const std::uintmax_t size = std::filesystem::file_size(path, failure);
        if (failure)
            return path + ": " + failure.message();
        // Checked before the buffer is sized, so an oversized file costs no memory.
        if (size > request.bytesAllowed)
            return tooLarge;
        bytes.resize(size);
        std::ifstream file(path, std::ios::binary);
        return file.read(bytes.data(), std::streamsize(size)) ? "" : path + ": cannot be read";
    }

    void startWorker() {
        // libcurl's global set-up has to come before its handles; the static runs it once, at the
        // first network download.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        // Made before the thread starts, so the destructor can wake it whenever there is a worker.
        multi.reset(curl_multi_init());
        worker = std::thread([this] { finish(fetch()); });
    }

    std::string fetch() {
        const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
        char detail[CURL_ERROR_SIZE] = "";
        configure(easy.get(), detail);
        curl_multi_add_handle(multi.get(), easy.get());
        const CURLcode result = runToEnd();
        // The easy handle ends with this function, and must leave the multi handle before it is
        // cleaned up.
        curl_multi_remove_handle(multi.get(), easy.get());
        if (result == CURLE_OK)
            return {};
        // The first code follows when `receive` refuses a block, the second when the announced
        // length is already over the limit.
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED)
            return tooLarge;
        return *detail ? detail : curl_easy_strerror(result);
    }

    void configure(CURL* easy, char* errorBuffer) {
        curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, webProtocols);
        // Redirects have a protocol list of their own; this one keeps a web address from leading
        // on to a local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
        // Without this an answer such as 404 would count as a success, with the error page as its
        // bytes.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        // Signals concern the whole process, and this transfer runs on a worker thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A cancelled transfer must not wait for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // 30 seconds become 30000; curl takes 0 as no time limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.secondsAllowed * 1000));
        // Helps only where the length is known beforehand; `receive` counts what really arrives.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.bytesAllowed));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::noteProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    }

    CURLcode runToEnd() {
        int left = 0;
        // Each round does what can be done at once, then sleeps until there is traffic, a wakeup
        // or 200 milliseconds have passed.
        while (!cancelled && curl_multi_perform(multi.get(), &left) == CURLM_OK && left > 0)
            curl_multi_poll(multi.get(), nullptr, 0, longestSleepMilliseconds, nullptr);
        const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
        // No message means the transfer did not finish, as after a cancel, and so it counts as
        // aborted.
        return message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // With 100 bytes allowed and 90 held, a block of 10 is taken and one of 11 ends the
        // transfer.
        if (transfer.bytes.size() + size > transfer.request.bytesAllowed)
            return CURL_WRITEFUNC_ERROR;
        transfer.bytes.append(data, size);
        return size;
    }

    static int noteProgress(void* self, curl_off_t length, curl_off_t got, curl_off_t, curl_off_t) {
        // The length is 0 while unknown, and progress then stays put until success sets it to 1.
        // Otherwise 25 bytes of 100 give 0.25.
        if (length > 0)
            static_cast<Transfer*>(self)->progress = float(got) / float(length);
        return 0;
    }
};

Download::Download(const Request& request) : transfer_(std::make_unique<Transfer>(request)) {
    const std::string& address = request.address;
    if (usesNetwork(address))
        transfer_->startWorker();
    else if (address.starts_with("file://"))
        transfer_->finish(transfer_->readFile(pathOfFileAddress(address)));
    else if (address.find(':') == std::string::npos)
        transfer_->finish(transfer_->readFile(assets().path(address)));
    else
        transfer_->finish("only http, https and file addresses can be fetched");
}

Download::~Download() {
    // Only network downloads have a worker; the others were finished in the constructor.
    if (!transfer_->worker.joinable())
        return;
    // The flag goes up before the wakeup, or the worker could wake, see nothing and sleep again.
    // The join must follow, as the worker uses the transfer until it returns.
    transfer_->cancelled = true;
    curl_multi_wakeup(transfer_->multi.get());
    transfer_->worker.join();
}

bool Download::usesNetwork(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

bool Download::isDone() const {
    return transfer_->done;
}

float Download::progress() const {
    return transfer_->progress;
}

bool Download::succeeded() const {
    return isDone() && transfer_->error.empty();
}

const std::string& Download::bytes() const {
    return succeeded() ? transfer_->bytes : nothing;
}

const std::string& Download::error() const {
    return isDone() ? transfer_->error : nothing;
}

} // namespace ladle
