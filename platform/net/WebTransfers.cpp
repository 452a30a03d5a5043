/*
 * Runs each HTTP GET on its own thread while the main thread keeps the table of transfers. Start
 * records a transfer under a fresh id; the worker downloads, decodes if asked, and posts the
 * result with that id; Finish looks the id up on the main loop, joins the thread and delivers.
 * Shutdown empties the table first, so results posted by aborted workers find no entry and are
 * dropped.
 */
#include "platform/net/WebTransfers.h"

#include <map>
#include <memory>
#include <thread>

#include "platform/base/Guard.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

namespace {

struct Transfer {
    std::thread thread;
    std::shared_ptr<HttpClient> client;
    WebTransfers::Delivery deliver;
};

// Main-thread state: workers only ever see their own client and post back by id.
struct TransfersState {
    bool installed = false;
    long nextId = 0;
    std::map<long, Transfer> transfers;
};

TransfersState& S() {
    static TransfersState s;
    return s;
}

void AbortAll() {
    auto transfers = std::move(S().transfers);
    S().transfers.clear();
    // Signals every client before joining any thread, so the waits overlap instead of adding up.
    for (auto& [id, t] : transfers)
        t.client->Abort();
    for (auto& [id, t] : transfers)
        t.thread.join();
}

void Install() {
    auto& s = S();
    if (s.installed)
        return;
    s.installed = true;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Engine::OnShutdown(AbortAll);
}

// A transfer found here is still current: one of an earlier engine run was dropped by AbortAll.
void Finish(long id, WebResult result) {
    auto& transfers = S().transfers;
    auto it = transfers.find(id);
    if (it == transfers.end())
        return;
    // Taken out of the table before delivery, so the callback may start another request and
    // InFlight no longer counts this one.
    Transfer t = std::move(it->second);
    transfers.erase(it);
    t.thread.join();
    Guarded("web request completion", [&] { t.deliver(std::move(result)); });
}

WebResult Run(HttpClient& client, const HttpGet& request, bool texture) {
    WebResult result;
    // An exception leaving a thread function ends the program, so failures become results here.
    try {
        result = client.Get(request);
    } catch (const std::exception& e) {
        result = WebResult{WebResultKind::ConnectionError, 0, e.what(), {}};
    }
    if (!texture || result.result != WebResultKind::Success)
        return result;
    try {
        result.downloadHandler.texture =
            std::make_shared<const DecodedImage>(DecodedImage::Decode(result.downloadHandler.text));
    } catch (const std::exception& e) {
        result.result = WebResultKind::DataProcessingError;
        result.error = std::string(e.what()) + ": " + request.url;
    }
    return result;
}

} // namespace

void WebTransfers::Start(HttpGet request, bool texture, Delivery deliver) {
    Install();
    auto& s = S();
    const long id = ++s.nextId;
    auto client = std::make_shared<HttpClient>();
    std::thread thread([client, request = std::move(request), texture, id] {
        WebResult result = Run(*client, request, texture);
        TaskScheduler::Post([id, result = std::move(result)]() mutable { Finish(id, std::move(result)); });
    });
    // The posted Finish cannot run before this entry exists, as both happen on the main loop.
    s.transfers.emplace(id, Transfer{std::move(thread), std::move(client), std::move(deliver)});
}

int WebTransfers::InFlight() {
    return static_cast<int>(S().transfers.size());
}

} // namespace platform
