/*
 * Tests GDPR consent and the app tracking prompt. The consent service runs against a loopback HTTP
 * server, against stored preferences with no popup handler, and inside a started framework where
 * simulated taps drive the real popup. The tracking service gets its answers either by hand
 * through its bridge object or from the scripted SDK. Time is simulated: a pending task moves on
 * when a test runs frames, so expectations on tasks and popups follow a RunFor, RunFrames or Await
 * call unless the result must be there at once.
 */
#include <chrono>

#include <httplib.h>

#include "framework/common/ZorvLog.h"
#include "framework/common/ZorvPopupHandler.h"
#include "framework/common/ZorvPopupInstallers.h"
#include "framework/consent/AppTrackingService.h"
#include "framework/consent/PopupGDPR.h"
#include "framework/consent/ZorvGDPRService.h"
#include "framework/consent/iOSAppTrackingPopup.h"
#include "framework/consent/iOSNativePopup.h"
#include "framework/core/UpdatePopup.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/framework/core/StartupFixture.h"
#include "tests/support/LoopbackHttp.h"

using namespace platform;
using Consent = ZorvGDPRService::GdprConsent;

namespace {

// The consent endpoint on 127.0.0.1: /getconfig/pubvendors answers `body`, /missing/… 404, /slow/… not before
// the server closes.
class ConsentEndpoint {
public:
    // The routes are registered before Start, so the first request already finds them. The
    // handlers capture this and read body when a request arrives, which lets a test fill body
    // after construction but requires the endpoint to outlive its requests.
    ConsentEndpoint() {
        auto& server = http_.server();
        server.Get("/getconfig/pubvendors", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
        });
        server.Get("/missing/getconfig/pubvendors",
                   [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // The handler blocks here, so the client gives up first. The empty object is set merely to
        // finish the response once the server is shutting down.
        server.Get("/slow/getconfig/pubvendors", [this](const httplib::Request&, httplib::Response& res) {
            http_.HoldUntilClosing();
            res.set_content("{}", "application/json");
        });
        http_.Start();
    }
    std::string Host(const std::string& prefix = "") const { return http_.Url(prefix); }

    std::string body;

private:
    // Declared after body so that it is destroyed first: members go in reverse order, and the
    // route handler reads body.
    testing_support::LoopbackHttp http_;
};

class ConsentTest : public testing_support::WorldTest {
protected:
    // Frames until the task completes; the real-time sleep lets loopback answers arrive within the game's 3 s.
    template <class T> void Await(const Task<T>& task) {
        world->RunUntilInRealTime([&] { return task.IsCompleted(); }, std::chrono::milliseconds(5));
        // A failed ASSERT leaves this helper, not the calling test, so the caller's expectations
        // still run afterwards.
        ASSERT_TRUE(task.IsCompleted());
    }
};

TEST_F(ConsentTest, ApplicabilityOfResponseBodies) {
    struct Case {
        std::string body;
        bool applicable;
    };
    // Applicability defaults to true and needs a literal false after the key to be turned off.
    // Spaces and a newline before the value are accepted, while a missing key or a body cut off
    // after the colon counts as applicable. The falsehood row pins that the characters after false
    // are not examined, so the match is textual and the body need not be valid JSON.
    for (const auto& c : std::vector<Case>{
             {R"({"is_request_in_eea_or_unknown": false})", false},
             {R"({"is_request_in_eea_or_unknown": true})", true},
             {"{\"is_request_in_eea_or_unknown\":   \n false}", false},
             {R"({"vendors": []})", true},
             {R"({"is_request_in_eea_or_unknown":)", true},
             {R"({"is_request_in_eea_or_unknown":falsehood})", false},
         })
        EXPECT_EQ(ZorvGDPRService::ApplicabilityOf(c.body), c.applicable) << c.body;
}

// Both failures must leave the user applicable, so consent is asked for when the answer is
// unknown. They differ in the log: a 404 is still a response, with an empty body after the colon,
// while the held request ends as an exception.
TEST_F(ConsentTest, TheCheckOverTheNetworkAndItsFailures) {
    ConsentEndpoint endpoint;
    endpoint.body = R"({"is_request_in_eea_or_unknown": false})";
    struct Case {
        std::string prefix;
        bool applicable;
        std::string logged;
    };
    for (const auto& c : std::vector<Case>{
             {"", false, "[ZorvFramework] GDPR request response: {\"is_request_in_eea_or_unknown\": false}"},
             {"/missing", true, "[ZorvFramework] GDPR request response: "},
             {"/slow", true, "[ZorvFramework] GDPR request exception: "},
         }) {
        SCOPED_TRACE(c.prefix);
        // Without clearing, the /missing row would pass on the first row's log line, because its
        // expected text is a prefix of that one.
        world->log.Clear();
        ZorvGDPRService service;
        // The prefix becomes part of the host, so the path the service appends lands on a
        // different route of the same server.
        service.euQueryHost = endpoint.Host(c.prefix);
        auto check = service.SendGdprRequest();
        Await(check);
        // Comparing with an optional also fails when the flag was never set, which a plain bool
        // test could confuse with false.
        EXPECT_EQ(service._isGdprApplicable, std::optional<bool>(c.applicable));
        EXPECT_TRUE(world->log.Contains(c.logged));
    }
}

TEST_F(ConsentTest, InitAndSetConsentStateRouting) {
    struct Case {
        const char* name;
        std::optional<int> shown, ads, analytics;
        // The order is applicable, shown, ads, analytics, as the ToString expectation further down
        // spells out. So {false, true, false, true} means not applicable, popup shown, ads refused
        // and analytics allowed.
        Consent reported;
        std::string logged;
    };
    for (const auto& c : std::vector<Case>{
             {"shown before",
              1,
              0,
              1,
              {false, true, false, true},
              "User was applicable for GDPR & already shown Consent Popup."},
             {"nothing stored", {}, {}, {}, {false, false, false, false}, "User is not Applicable for GDPR."},
             {"stored but never shown", {}, 1, 1, {false, false, true, true}, "User is not Applicable for GDPR."},
         }) {
        SCOPED_TRACE(c.name);
        // The rows depend on starting without stored preferences: the second one expects all false
        // although the first stored shown and analytics as 1.
        world = std::make_unique<testing_support::TestWorld>();
        ZorvLog::SetLogLevel();
        // An empty optional leaves the key unwritten, which keeps "nothing stored" distinct from a
        // stored 0.
        auto store = [](const std::string& key, std::optional<int> v) {
            if (v)
                PlayerPrefs::SetInt(key, *v);
        };
        store(ZorvGDPRService::GdprShownSaveKey, c.shown);
        store(ZorvGDPRService::GdprAdsConsentSaveKey, c.ads);
        store(ZorvGDPRService::GdprAnalyticsConsentSaveKey, c.analytics);
        std::vector<Consent> given, updated;
        ZorvGDPRService service;
        auto init = service.Init([&](const Consent& x) { given.push_back(x); },
                                 [&](const Consent& x) { updated.push_back(x); });
        // Applicability is never set in these rows, so Init has nothing to wait for and must
        // finish without a frame being run.
        ASSERT_TRUE(init.IsCompleted());
        EXPECT_EQ(given, std::vector<Consent>{c.reported});
        EXPECT_TRUE(updated.empty());
        EXPECT_TRUE(world->log.Contains(c.logged));
        // Init has already used up the single consent-given report, so this change has to arrive
        // through the update callback and leave given at one entry.
        service.SetConsentState(true, false);
        EXPECT_EQ(updated.size(), 1u);
        EXPECT_EQ(given.size(), 1u);
    }

    // Applicable, no popup handler: the wait ends at once and the first report still goes to consent-given.
    std::vector<Consent> given, updated;
    ZorvGDPRService service;
    // Set by hand in place of the network check, which steers Init to the popup branch.
    service._isGdprApplicable = true;
    auto init = service.Init([&](const Consent& x) { given.push_back(x); }, nullptr);
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_TRUE(given.empty());
    // The first call yields the one entry in given, with shown false because no popup appeared.
    // The second would go to the update callback, which is null here, so it must pass without
    // calling anything and without a second entry in given.
    service.SetConsentState(true, false);
    service.SetConsentState(false, false);
    EXPECT_EQ(given, (std::vector<Consent>{{true, false, true, false}}));
    EXPECT_TRUE(updated.empty());
    EXPECT_EQ(Consent({true, false, true, false}).ToString(),
              "Applicable: True, Shown: False, Ads: True, Analytics: False");
}

// The handler is built from default settings, which hold no PopupGDPR template, so Show can open
// nothing. No close signal would then ever come, and the dialog task has to complete at once
// instead of waiting for one.
TEST_F(ConsentTest, AMissingTemplateEndsTheWait) {
    auto container = std::make_shared<DiContainer>();
    container->BindInstance(std::make_shared<ZorvPopupHandler::Settings>());
    ZorvPopupInstaller().InstallBindings(*container);
    container->Bind<ZorvPopupHandler>().To<ZorvPopupHandler>().AsSingle();
    container->Bind<ZorvGDPRService>().To<ZorvGDPRService>().AsSingle();
    auto service = container->Resolve<ZorvGDPRService>();
    auto dialog = service->ShowConsentDialog();
    EXPECT_TRUE(dialog.IsCompleted());
    EXPECT_TRUE(world->log.Contains("PopupGDPR is not in the popup manager's list"));
}

class ConsentPopupTest : public startup_test::StartupTest {
protected:
    // Start-up is halted by the forced update so that popups can be opened in the start scene. The
    // frame after Hide lets the closed popup be destroyed, and the service is fetched last because
    // the handler exists only after Start.
    void Ready() {
        startup_test::ScriptedRemoteConfig::values["latestAppVersion"] = "9.9.9";
        Start();
        world->RunFor(1);
        ASSERT_TRUE(Popups().Hide<UpdatePopup>());
        world->RunFrames(1);
        gdpr = ZorvFramework::frameworkHandler->GDPRService;
    }
    ZorvPopupHandler& Popups() { return *ZorvFramework::frameworkHandler->PopupHandler; }
    // Returns the first active popup of this type, or an empty reference when none is open, so
    // callers check it before use where absence is possible.
    Ref<PopupGDPR> Open() {
        for (auto& p : Popups().activePopups)
            if (auto* g = dynamic_cast<PopupGDPR*>(p.Get()))
                return Ref<PopupGDPR>(g);
        return {};
    }
    // Works on UI objects, whose transform is a RectTransform. The tap goes through screen
    // coordinates like a real touch, so anything covering the centre would receive it instead. The
    // half second lets the reaction and its animations settle.
    void Tap(const Ref<GameObject>& object) {
        auto* rect = dynamic_cast<RectTransform*>(object->transform());
        world->Tap(RectTransformUtility::ScreenCenter(*rect));
        world->RunFor(0.5);
    }
    SpriteRef OkSprite(const Ref<PopupGDPR>& p) { return p->okButton->gameObject()->GetComponent<Image>()->sprite; }

    std::shared_ptr<ZorvGDPRService> gdpr;
};

TEST_F(ConsentPopupTest, DrivenByTaps) {
    Ready();
    std::vector<Consent> given, updated;
    gdpr->_isGdprApplicable = true;
    // With applicability set, Init opens the popup and stays pending until OK is accepted further
    // down.
    auto init =
        gdpr->Init([&](const Consent& x) { given.push_back(x); }, [&](const Consent& x) { updated.push_back(x); });
    world->RunFor(0.5);
    auto popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->headerText->text, "Welcome to Beauty Care");
    EXPECT_FALSE(popup->warningText->activeSelf());
    EXPECT_EQ(OkSprite(popup), popup->buttonDisabledSprite);

    // OK without the age toggle must show the warning and keep the popup open. The disabled sprite
    // is therefore a look, not a block on the press.
    Tap(popup->okButton->gameObject());
    EXPECT_TRUE(popup->warningText->activeSelf());
    EXPECT_TRUE(Open());

    Tap(popup->overFifteenToggle->gameObject());
    EXPECT_TRUE(popup->isOverFifteen);
    EXPECT_FALSE(popup->warningText->activeSelf());
    EXPECT_EQ(OkSprite(popup), popup->buttonEnabledSprite);

    // Tapped directly rather than through the helper, since a link is a point inside the text and
    // not an object of its own. The browser entry is expected without running a frame.
    world->Tap(popup->contentText->LinkScreenPoint(0));
    auto pages = Journal::From("sdk.browser");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].data["url"], "https://beautycare.example/privacy");
    EXPECT_EQ(pages[0].data["pageTitle"], "Beauty Care");

    Tap(popup->okButton->gameObject());
    EXPECT_TRUE(init.IsCompleted());
    // Applicable and shown are true, but ads and analytics stay false: the age toggle lets the
    // popup close, while consent needs its own toggle, which was not tapped.
    EXPECT_EQ(given, (std::vector<Consent>{{true, true, false, false}}));
    EXPECT_FALSE(ZorvGDPRService::IsAdsConsentGiven());

    // Asked again, twice: one popup, one wait; consent on stores both, reported once as an update.
    auto first = gdpr->ShowConsentDialog();
    auto second = gdpr->ShowConsentDialog();
    world->RunFor(0.5);
    int open = 0;
    for (auto& p : Popups().activePopups)
        open += dynamic_cast<PopupGDPR*>(p.Get()) != nullptr;
    EXPECT_EQ(open, 1);
    // The reopened popup starts with its toggles off again, so both need a tap before OK.
    popup = Open();
    Tap(popup->overFifteenToggle->gameObject());
    Tap(popup->consentConfirmToggle->gameObject());
    Tap(popup->okButton->gameObject());
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    // Two callers waited on one popup, so a single update entry proves the answer was not reported
    // once per waiter.
    EXPECT_EQ(updated, (std::vector<Consent>{{true, true, true, true}}));
    EXPECT_TRUE(ZorvGDPRService::IsAnalyticsConsentGiven());

    // A later consent popup closed without the service asking reports nothing more.
    Popups().Show<PopupGDPR>(0);
    world->RunFor(0.5);
    Open()->Close();
    world->RunFrames(1);
    EXPECT_EQ(updated.size(), 1u);
}

TEST_F(ConsentPopupTest, SwitchBackgroundMidAnimation) {
    Ready();
    ZorvFramework::frameworkHandler->ShowGDPRPopup();
    world->RunFor(0.5);
    auto toggle = Open()->consentConfirmToggle;
    toggle->BackgroundColorUpdate(0.5f);
    // The halfway red equals 238.5/255, between two 8-bit steps. The tolerance of 1e-6 would
    // reject a blend rounded to 238/255 or 239/255.
    EXPECT_NEAR(toggle->background->color.r, 0.93529413f, 1e-6);
}

class TrackingTest : public testing_support::WorldTest {};

TEST_F(TrackingTest, AnswersAndWhatIsStored) {
    struct Case {
        std::string text;
        AppTrackingResult result;
        bool stored;
    };
    // The scripted platform stays silent, so the text passed to the bridge below is the only
    // answer the service gets.
    Sdk::Script().tracking.answer = Answer::Never();
    // Texts "1" and "3" are real decisions and are stored. "0", the out-of-range "7" and "-1", and
    // the non-numeric "yes" all end as NotDetermined and store nothing, so the user can be asked
    // again.
    for (const auto& c : std::vector<Case>{{"1", AppTrackingResult::Restricted, true},
                                           {"0", AppTrackingResult::NotDetermined, false},
                                           {"7", AppTrackingResult::NotDetermined, false},
                                           {"-1", AppTrackingResult::NotDetermined, false},
                                           {"yes", AppTrackingResult::NotDetermined, false},
                                           {"3", AppTrackingResult::Authorized, true}}) {
        SCOPED_TRACE(c.text);
        // An answer stored by an earlier row would make Init finish without creating the bridge.
        PlayerPrefs::DeleteAll();
        AppTrackingService service;
        auto init = service.Init();
        auto bridge = GameObject::Find("iOSAppTrackingPopup");
        ASSERT_TRUE(bridge);
        bridge->GetComponent<iOSAppTrackingPopup>()->OnAppTrackingCallback(c.text);
        ASSERT_TRUE(init.IsCompleted());
        EXPECT_EQ(init.Result(), c.result);
        // The key is a flag, not the answer: it reads 1 for both Restricted and Authorized, and
        // the default 0 means nothing was stored.
        EXPECT_EQ(PlayerPrefs::GetInt(AppTrackingService::ActivationKey, 0), c.stored ? 1 : 0);
        // The bridge disappears a frame later. It must be gone before the next row, whose lookup
        // by name could otherwise find the old one.
        world->RunFrames(1);
        EXPECT_FALSE(GameObject::Find("iOSAppTrackingPopup"));
    }
    // Stored: no asking again.
    const int asked = Journal::Count("sdk.tracking", "RequestAuthorization");
    // Relies on the last row above having stored Authorized, so that row must stay last. The
    // request count is compared with its earlier value because the loop has already asked several
    // times.
    AppTrackingService again;
    auto stored = again.Init();
    ASSERT_TRUE(stored.IsCompleted());
    EXPECT_EQ(stored.Result(), AppTrackingResult::Authorized);
    EXPECT_EQ(Journal::Count("sdk.tracking", "RequestAuthorization"), asked);
}

TEST_F(TrackingTest, ThePlatformAnswersOrTheWaitEnds) {
    Sdk::Script().tracking.status = 2;
    AppTrackingService service;
    auto denied = service.Init();
    world->RunFrames(2);
    ASSERT_TRUE(denied.IsCompleted());
    EXPECT_EQ(denied.Result(), AppTrackingResult::Denied);

    // Clears the Denied answer stored by the first part, so that the second wait starts from an
    // unanswered state.
    PlayerPrefs::DeleteAll();
    Sdk::Script().tracking.answer = Answer::Never();
    auto silent = service.Show();
    // One second before the limit the task must still wait. Two more seconds put the clock one
    // second past it, and silence then counts as NotDetermined.
    world->RunFor(AppTrackingService::AnswerTimeLimit - 1);
    EXPECT_FALSE(silent.IsCompleted());
    world->RunFor(2);
    ASSERT_TRUE(silent.IsCompleted());
    EXPECT_EQ(silent.Result(), AppTrackingResult::NotDetermined);

    std::vector<AppTrackingResult> native;
    iOSNativePopup::OnCompletedEvent.Add([&](AppTrackingResult r) { native.push_back(r); });
    // The native popup has its own coding: "0" is the agreeing button and gives Authorized, "1"
    // gives Denied. In the tracking callback above, the same "1" means Restricted.
    iOSNativePopup::Create("t", "m", "Agree", "Terms")->OnNativePopupCallback("0");
    iOSNativePopup::Create("t", "m", "Agree", "Terms")->OnNativePopupCallback("1");
    EXPECT_EQ(native, (std::vector<AppTrackingResult>{AppTrackingResult::Authorized, AppTrackingResult::Denied}));
}

} // namespace
