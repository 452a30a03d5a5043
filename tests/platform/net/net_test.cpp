/*
 * Runs HTTP fetching, texture decoding, the URL policy, reachability and shutdown against a real
 * httplib server on the loopback interface. A test builds a WebRequest for one of the server's
 * routes, sends it and runs frames until the task completes, because results are handed over by
 * the main loop and not at the moment the answer arrives. Handlers run off the test's thread and
 * report back through an atomic hit counter, which shows whether a request reached the server at
 * all. Engine::Shutdown drops whatever is pending, so code that goes on afterwards has to call
 * Engine::Init before it runs frames again.
 */
#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "platform/net/Reachability.h"
#include "platform/net/UrlPolicy.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebTransfers.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/Png.h"
#include "tests/support/TestWorld.h"

namespace platform {
namespace {

using testing_support::Png;

constexpr std::size_t kMiB = 1024 * 1024;

// 3 x 2 pixels: red, green, blue / white, black, half-transparent grey.
const std::vector<std::uint8_t> kPixels = {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                           255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128};

// The same picture with a header that claims 8192 x 8192 pixels (256 MiB of RGBA from a few bytes).
std::string HugePng() {
    std::string png = Png(kPixels, 3, 2);
    // The explicit length 4 is needed because the literal starts with a NUL, where the plain
    // constructor would stop. PNG stores sizes big-endian, so 00 00 20 00 is 0x2000 = 8192.
    const std::string side("\x00\x00\x20\x00", 4);
    // A PNG starts with an 8-byte signature, a 4-byte chunk length and the 4-byte type IHDR, which
    // puts the width at offset 16 and the height at 20. Four bytes replace four, so nothing behind
    // them shifts.
    png.replace(16, 4, side);
    png.replace(20, 4, side);
    return png;
}

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zero-initialised address leaves the port at 0, which makes bind pick a free one;
    // getsockname then reads back which it was.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    // listen was never called and the socket is now gone, so a connection to this port is refused
    // for as long as no other process takes it.
    close(fd);
    return ntohs(address.sin_port);
}

// An HTTP server on an ephemeral port of 127.0.0.1, with one route per kind of answer.
class LoopbackServer {
public:
    // Registers the routes before Start, so that no request can meet a half-filled table.
    LoopbackServer() {
        auto& server = http_.server();
        server.Get("/text", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("hello", "text/plain");
        });
        server.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        // 9 MiB is 9437184 bytes, above the 8388608 (8 MiB) that the tests expect as the limit.
        // The size is known up front here, unlike in /endless.
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(9 * kMiB, 'x'), "text/plain");
        });
        // Without a length up front: only the running count can stop it.
        server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // httplib calls the provider again and again with the offset sent so far. Each call
            // adds 64 KiB, so done() is reached after 4096 calls; it only bounds the stream for a
            // client that does not stop by itself. The chunk is captured by value because the
            // provider still runs after the handler has returned.
            res.set_chunked_content_provider(
                "text/plain", [chunk = std::string(64 * 1024, 'x')](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= 256 * kMiB)
                        sink.done();
                    else
                        sink.write(chunk.data(), chunk.size());
                    return true;
                });
        });
        // Used for requests that must still be unanswered when their timeout or a shutdown comes,
        // so the hold has to stand before the answer is set.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            http_.HoldUntilClosing();
            res.set_content("late", "text/plain");
        });
        server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        // Redirects to itself, so nothing but the client's own redirect limit ends the chain.
        server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        // The first URL passes the policy and the target does not, which shows whether the scheme
        // is checked again on each hop.
        server.Get("/to-file",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        server.Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Png(kPixels, 3, 2), "image/png");
        });
        server.Get("/bad.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("these bytes are no picture", "image/png");
        });
        server.Get("/huge.png",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content(HugePng(), "image/png"); });
        http_.Start();
    }

    std::string Url(const std::string& path) const { return http_.Url(path); }
    int port() const { return http_.port(); }

    // Counts the requests that reached /text or /missing; the other handlers leave it alone,
    // though /redirect leads a client on to /text. Atomic because handlers increment it while the
    // test thread reads it.
    std::atomic<int> hits{0};

private:
    // Declared after hits and so destroyed before it: the counter outlives the server whose
    // handlers increment it.
    testing_support::LoopbackHttp http_;
};

// GoogleTest builds a new fixture object for each test, so each one starts with its own server and
// with hits at 0.
class NetTest : public testing_support::WorldTest {
protected:
    // Runs frames until the task completes; the limit only keeps a broken build from hanging.
    WebResult Await(const Task<WebResult>& task) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < limit) {
            // The frame is what completes the task; the short sleep leaves the transfer time to
            // progress without a busy loop.
            world->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted()) << "no answer within 30 s";
        // Result() is read only from a completed task. After a timeout the failure is already
        // recorded, and an empty WebResult lets the caller run on to its own checks.
        return task.IsCompleted() ? task.Result() : WebResult{};
    }

    // Takes the request by value. Callers look at their own copy afterwards and expect it to be
    // done, so copies of a WebRequest have to share one state.
    WebResult Fetch(WebRequest request) { return Await(request.SendWebRequest()); }

    LoopbackServer server;
};

TEST_F(NetTest, AnswersAreSortedIntoResultKinds) {
    struct Case {
        std::string path;
        WebResultKind kind;
        long code;
        std::string text;
        std::string error;
    };
    // The code column shows how far each request got: the oversized answers keep their 200 but
    // lose their text, /loop keeps the 302 of its last hop, and /to-file reports 0 because its
    // target was never asked.
    const std::vector<Case> cases = {
        {"/text", WebResultKind::Success, 200, "hello", ""},
        {"/missing", WebResultKind::ProtocolError, 404, "not here", "HTTP error 404"},
        {"/big", WebResultKind::DataProcessingError, 200, "", "exceeds 8388608 bytes"},
        {"/endless", WebResultKind::DataProcessingError, 200, "", "exceeds 8388608 bytes"},
        {"/redirect", WebResultKind::Success, 200, "hello", ""},
        {"/loop", WebResultKind::ConnectionError, 302, "", "too many redirects"},
        {"/to-file", WebResultKind::ConnectionError, 0, "", "unsupported URL scheme 'file'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(server.Url(c.path));
        WebResult r = Fetch(request);
        EXPECT_EQ(r.result, c.kind);
        EXPECT_EQ(r.responseCode, c.code);
        EXPECT_EQ(r.downloadHandler.text, c.text);
        // Searching for an empty string succeeds at position 0, so this line proves nothing for
        // the successful cases; the next one makes them have an empty message.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_EQ(c.error.empty(), r.error.empty()) << r.error;
        EXPECT_TRUE(request.isDone());
        EXPECT_EQ(request.result(), c.kind);
        EXPECT_EQ(request.downloadHandler().text, c.text);
    }
    EXPECT_EQ(WebTransfers::InFlight(), 0);
}

TEST_F(NetTest, ConnectionFailuresAreConnectionErrors) {
    WebResult refused = Fetch(WebRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/text"));
    EXPECT_EQ(refused.result, WebResultKind::ConnectionError);
    EXPECT_EQ(refused.responseCode, 0);
    EXPECT_NE(refused.error.find("connect"), std::string::npos) << refused.error;

    auto slow = WebRequest::Get(server.Url("/slow"));
    // Set before sending, and far below the 30 s of Await, so that the request's own limit is what
    // ends the wait.
    slow.timeout = 0.2;
    WebResult late = Fetch(slow);
    EXPECT_EQ(late.result, WebResultKind::ConnectionError);
    EXPECT_NE(late.error.find("timed out"), std::string::npos) << late.error;
}

TEST_F(NetTest, TexturesAreDecodedToRgba) {
    auto request = WebRequest::GetTexture(server.Url("/image.png"));
    WebResult r = Fetch(request);
    ASSERT_EQ(r.result, WebResultKind::Success) << r.error;
    // Stops the test here if there is no texture, since the lines below dereference it.
    ASSERT_TRUE(r.downloadHandler.texture);
    EXPECT_EQ(r.downloadHandler.texture->width, 3);
    EXPECT_EQ(r.downloadHandler.texture->height, 2);
    // Compares order and alpha too. The last pixel is 128 in all four channels; had decoding
    // multiplied colour by alpha, its colour would come back as about 64.
    EXPECT_EQ(r.downloadHandler.texture->rgba, kPixels);
    EXPECT_EQ(request.downloadHandler().texture, r.downloadHandler.texture);

    struct Case {
        std::string path;
        WebResultKind kind;
        std::string error;
    };
    // /missing has a text body that is no image either, so its ProtocolError shows that the status
    // is judged before any decoding.
    const std::vector<Case> failures = {
        {"/bad.png", WebResultKind::DataProcessingError, "image decoding failed: unknown image type"},
        {"/huge.png", WebResultKind::DataProcessingError, "8192 x 8192 pixels is too large"},
        {"/missing", WebResultKind::ProtocolError, "HTTP error 404"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.path);
        WebResult failed = Fetch(WebRequest::GetTexture(server.Url(c.path)));
        EXPECT_EQ(failed.result, c.kind);
        EXPECT_NE(failed.error.find(c.error), std::string::npos) << failed.error;
        EXPECT_FALSE(failed.downloadHandler.texture);
    }
}

TEST_F(NetTest, OnlyHttpToThisMachineIsAllowed) {
    struct Case {
        std::string url;
        std::string refusal;
    };
    // The accepted rows show that the scheme ignores case and that other loopback addresses than
    // the usual one count, IPv6 in brackets included. The last row begins like a loopback address
    // but is a longer host name, so a prefix match would wrongly let it through.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8080/a", ""},
        {"https://localhost/a", ""},
        {"HTTP://127.1.2.3/a", ""},
        {"http://[::1]:9/a", ""},
        {"file:///etc/hostname", "unsupported URL scheme 'file'"},
        {"ftp://127.0.0.1/a", "unsupported URL scheme 'ftp'"},
        {"/makeup/data.json", "not an http or https URL"},
        {"127.0.0.1/a", "not an http or https URL"},
        {"http://", "malformed URL"},
        {"http://example.com/a", "host 'example.com' is off this device"},
        {"http://10.0.0.1/a", "host '10.0.0.1' is off this device"},
        {"http://127.0.0.1.example.com/a", "is off this device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto refusal = UrlPolicy::Refusal(c.url);
        if (c.refusal.empty()) {
            // The message is evaluated only when the expectation fails, which is when refusal
            // holds a value, so the dereference is valid.
            EXPECT_FALSE(refusal) << *refusal;
        } else {
            EXPECT_NE(refusal.value_or("").find(c.refusal), std::string::npos) << refusal.value_or("allowed");
        }
    }
}

TEST_F(NetTest, RefusedRequestsFailWithoutTouchingTheNetwork) {
    // Two of the URLs carry the port of the running server, so a request sent in spite of the
    // refusal could reach it.
    const std::vector<std::string> urls = {"file:///etc/hostname",
                                           "ftp://127.0.0.1:" + std::to_string(server.port()) + "/text", "/text",
                                           "127.0.0.1:" + std::to_string(server.port()) + "/text"};
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        auto task = request.SendWebRequest();
        // A refusal starts no transfer, yet the task is not complete either: the error comes with
        // a later frame, like an answer, and callers see one order of events for both.
        EXPECT_EQ(WebTransfers::InFlight(), 0);
        EXPECT_FALSE(request.isDone());
        WebResult r = Await(task);
        EXPECT_EQ(r.result, WebResultKind::ConnectionError);
        EXPECT_EQ(r.error, UrlPolicy::Refusal(url).value_or("allowed"));
    }
    EXPECT_EQ(server.hits, 0);
}

// Takes url by value so that the coroutine frame owns it; a reference to the caller's temporary
// could dangle while the coroutine is suspended.
Task<std::string> FetchText(std::string url) {
    WebResult r = co_await WebRequest::Get(std::move(url)).SendWebRequest();
    co_return r.downloadHandler.text;
}

TEST_F(NetTest, ResultsArriveOnTheMainLoop) {
    const auto mainThread = std::this_thread::get_id();
    auto request = WebRequest::Get(server.Url("/text"));
    auto task = request.SendWebRequest();
    // A request can be sent once. The second call throws and leaves the first task intact, which
    // is awaited below.
    EXPECT_THROW(request.SendWebRequest(), std::logic_error);
    std::thread::id deliveredOn;
    bool doneWhenDelivered = false;
    task.OnCompleted([&] {
        deliveredOn = std::this_thread::get_id();
        // Records whether the request already counts as done when the callback runs, so that a
        // callback may read its result.
        doneWhenDelivered = request.isDone();
    });
    // No frame has run since sending, so this holds even if the server has answered by now.
    EXPECT_FALSE(request.isDone());
    Await(task);
    EXPECT_EQ(deliveredOn, mainThread);
    EXPECT_TRUE(doneWhenDelivered);

    auto text = FetchText(server.Url("/text"));
    EXPECT_FALSE(text.IsCompleted());
    // The same loop as in Await, written out because that takes a Task<WebResult> and this task
    // yields a string.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!text.IsCompleted() && std::chrono::steady_clock::now() < limit)
        world->RunFrames(1);
    ASSERT_TRUE(text.IsCompleted());
    EXPECT_EQ(text.Result(), "hello");
}

TEST_F(NetTest, ReachabilityGatesEveryRequest) {
    EXPECT_EQ(Reachability::Get(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // NotReachable comes first, so the two states after it also show that requests work again once
    // the network is back.
    const std::vector<std::pair<NetworkReachability, std::string>> states = {
        {NetworkReachability::NotReachable, "NotReachable"},
        {NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
        {NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"},
    };
    for (const auto& [state, name] : states) {
        SCOPED_TRACE(name);
        Reachability::Set(state);
        EXPECT_EQ(Application::internetReachability, state);
        EXPECT_EQ(Reachability::Name(state), name);
        const bool reachable = state != NetworkReachability::NotReachable;
        EXPECT_EQ(Reachability::IsReachable(), reachable);
        // hits keeps growing over the loop, so each state is judged by the difference.
        const int before = server.hits;
        WebResult r = Fetch(WebRequest::Get(server.Url("/text")));
        EXPECT_EQ(r.result, reachable ? WebResultKind::Success : WebResultKind::ConnectionError);
        EXPECT_EQ(server.hits, before + (reachable ? 1 : 0));
        if (!reachable) {
            EXPECT_NE(r.error.find("network is not reachable"), std::string::npos) << r.error;
        }
    }
    // Leaves a state other than the default behind, to show that Shutdown resets it and does not
    // carry it into the next world.
    Reachability::Set(NetworkReachability::NotReachable);
    Engine::Shutdown();
    EXPECT_EQ(Reachability::Get(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(NetTest, ShutdownAbandonsRequestsInFlight) {
    int delivered = 0;
    auto slow = WebRequest::Get(server.Url("/slow")).SendWebRequest();
    slow.OnCompleted([&] { ++delivered; });
    // Answered by the server, never handed to the main loop.
    auto quick = WebRequest::Get(server.Url("/text")).SendWebRequest();
    quick.OnCompleted([&] { ++delivered; });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits by sleeping and runs no frame on purpose: a frame could hand over the quick answer,
    // and the test needs it pending.
    while (server.hits == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(WebTransfers::InFlight(), 2);

    Engine::Shutdown();
    EXPECT_EQ(WebTransfers::InFlight(), 0);
    // Frames need a running engine. Three of them give a leftover callback the chance to show
    // itself before delivered is checked.
    Engine::Init();
    world->RunFrames(3);
    EXPECT_EQ(delivered, 0);
    EXPECT_FALSE(slow.IsCompleted());

    WebResult after = Fetch(WebRequest::Get(server.Url("/text")));
    EXPECT_EQ(after.result, WebResultKind::Success);
}

} // namespace
} // namespace platform
