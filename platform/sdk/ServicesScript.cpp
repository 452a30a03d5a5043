/*
 * Turns a services file into a ServicesScript, starting from the defaults and overwriting only
 * what the document mentions. FromJson checks the top-level names, then hands each service's
 * sub-object to a function that maps its fields, names and ranges onto that service's script.
 * ScriptReader throws on the first problem, and since everything is built in a local value, a
 * half-read script never escapes. Load adds the file reading and swaps the finished result in as
 * the live script.
 */
#include "platform/sdk/ServicesScript.h"

#include "platform/data/Json.h"
#include "platform/sdk/ScriptReader.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServicesFileError.h"

namespace platform {

namespace {

using Outcome = SimulatedAdMediation::ShowOutcome;

// The spellings accepted in a services file, also listed in the error for a wrong one.
// "rewardAfterHidden" and "noReward" are left out, so an interstitial that asks for them is
// refused.
const ScriptReader::Names<Outcome> kInterstitialShows = {{"normal", Outcome::Normal},
                                                         {"clicked", Outcome::Clicked},
                                                         {"displayFailed", Outcome::DisplayFailed},
                                                         {"silence", Outcome::Silence},
                                                         {"displayedLate", Outcome::DisplayedLate},
                                                         {"hiddenTwice", Outcome::HiddenTwice}};

// Copies the interstitial names and adds the two outcomes that concern a reward, so a name added
// to the shared list is accepted for both formats.
ScriptReader::Names<Outcome> RewardedShows() {
    auto names = kInterstitialShows;
    names.push_back({"rewardAfterHidden", Outcome::RewardAfterHidden});
    names.push_back({"noReward", Outcome::NoReward});
    return names;
}

// Fields missing from `r` leave `s` untouched, so the defaults come from the Script type and not
// from here. The same holds for the other Read functions.
void ReadAds(const ScriptReader& r, SimulatedAdMediation::Script& s) {
    using Consent = AdMediation::ConsentDialogState;
    r.Reply("start", s.start);
    r.Choice<Consent>(
        "consentDialog", s.consentDialog,
        {{"applies", Consent::Applies}, {"doesNotApply", Consent::DoesNotApply}, {"unknown", Consent::Unknown}});
    // A chance, not a percentage: a load fills when a random draw from 0 up to but not including 1
    // is below it. So 0 never fills and 1 always passes the draw.
    r.Number("fillRate", s.fillRate, 0, 1);
    r.Number("latency", s.latency, 0, 3600);
    // If "noFill" is absent this reads from an empty object and both calls below do nothing.
    // Giving only "code" keeps the default message.
    const ScriptReader noFill = r.Object("noFill", {"code", "message"});
    noFill.Integer("code", s.noFill.code, INT_MIN, INT_MAX);
    noFill.Text("message", s.noFill.message);
    r.Number("displayDelay", s.displayDelay, 0, 3600);
    r.Number("duration", s.duration, 0, 3600);
    r.Number("lateDelay", s.lateDelay, 0, 3600);
    r.Number("revenue", s.revenue, 0, 1000);
    r.Text("network", s.network);
    // The minimum is 1 rather than 0 because each finished banner load schedules the next one;
    // with no latency and no interval the cycle would repeat without time passing.
    r.Number("bannerRefresh", s.bannerRefresh, 1, 3600);
    // Either one outcome or a list used show by show, with the last entry repeating. A single
    // "clicked" therefore applies to every interstitial.
    r.Choices("interstitial", s.interstitialShows, kInterstitialShows);
    r.Choices("rewarded", s.rewardedShows, RewardedShows());
}

// "dependencies" sets when the check answers or whether it fails, while "status" is a separate
// field for the result. Setting one does not change the other.
void ReadAppPlatform(const ScriptReader& r, SimulatedAppPlatform::Script& s) {
    using Status = AppPlatform::DependencyStatus;
    r.ReplyOrError("dependencies", s.dependencies);
    r.Choice<Status>("status", s.status,
                     {{"available", Status::Available},
                      {"unavailableDisabled", Status::UnavailableDisabled},
                      {"unavailableInvalid", Status::UnavailableInvalid},
                      {"unavailableMissing", Status::UnavailableMissing},
                      {"unavailablePermission", Status::UnavailablePermission},
                      {"unavailableUpdating", Status::UnavailableUpdating},
                      {"unavailableUpdateRequired", Status::UnavailableUpdateRequired},
                      {"unavailableOther", Status::UnavailableOther}});
    r.Flag("defaultApp", s.defaultApp);
    r.ReplyOrError("installationToken", s.installationToken);
    r.Text("token", s.token);
}

void ReadRemoteConfig(const ScriptReader& r, SimulatedRemoteConfig::Script& s) {
    r.ReplyOrError("fetch", s.fetch);
    r.ReplyOrError("activate", s.activate);
    // A "values" object replaces the whole default map, so any default entry still wanted must be
    // repeated in the file.
    r.TextMap("values", s.values);
}

void ReadAttribution(const ScriptReader& r, SimulatedAttribution::Script& s) {
    r.Reply("start", s.start);
    r.Text("deviceId", s.deviceId);
    r.Text("advertisingId", s.advertisingId);
}

void ReadAdvertisingId(const ScriptReader& r, SimulatedAdvertisingId::Script& s) {
    r.ReplyOrError("answer", s.answer);
    r.Text("id", s.id);
    r.Flag("trackingEnabled", s.trackingEnabled);
}

// Error codes are limited to the span between two enumerators, so a file cannot name a code
// outside it. A bare "error" takes 1 if that lies in the span, otherwise the nearer end. If the
// enum grows past either end, these bounds must move too.
void ReadStoreReview(const ScriptReader& r, SimulatedStoreReview::Script& s) {
    const int first = static_cast<int>(StoreReview::Error::StoreNotFound);
    const int last = static_cast<int>(StoreReview::Error::InternalError);
    r.ReplyOrError("request", s.request, first, last);
    r.ReplyOrError("launch", s.launch, first, last);
}

void ReadAlert(const ScriptReader& r, SimulatedNativeAlert::Script& s) {
    using Choice = SimulatedNativeAlert::Choice;
    r.Reply("answer", s.answer);
    r.Choice<Choice>("choice", s.choice,
                     {{"positive", Choice::Positive},
                      {"negative", Choice::Negative},
                      {"neutral", Choice::Neutral},
                      {"cancel", Choice::Cancel},
                      {"dismiss", Choice::Dismiss}});
}

void ReadShare(const ScriptReader& r, SimulatedShareSheet::Script& s) {
    using Outcome = ShareSheet::Outcome;
    r.Reply("answer", s.answer);
    r.Choice<Outcome>("outcome", s.outcome,
                      {{"shared", Outcome::Shared}, {"dismissed", Outcome::Dismissed}, {"unknown", Outcome::Unknown}});
    r.Text("target", s.target);
}

// Entries are appended in file order to whatever the lists already hold. Each starts from a
// default-constructed item, so a field left out of one entry is not inherited from the entry
// before it.
void ReadPhone(const ScriptReader& r, PhoneScript& s) {
    for (const auto& b : r.Objects("background", {"at", "for"})) {
        PhoneScript::Background background;
        b.Number("at", background.at, 0, 1e9);
        b.Number("for", background.duration, 0, 1e9);
        s.background.push_back(background);
    }
    for (const auto& n : r.Objects("notify", {"title", "body", "in", "reschedule"})) {
        PhoneScript::Notify notify;
        n.Text("title", notify.title);
        n.Text("body", notify.body);
        n.Number("in", notify.in, 0, 1e9);
        n.Flag("reschedule", notify.reschedule);
        s.notify.push_back(notify);
    }
}

} // namespace

// The field lists here and the Read functions must agree. A field that is read but not listed
// makes any file using it fail as unknown, while one listed but not read is accepted and has no
// effect. The empty path makes error paths start at the service, as in "ads.noFill.code", and
// "service" replaces the word "field" in the error for an unknown top-level name.
ServicesScript ServicesScript::FromJson(const nlohmann::json& document, const std::string& file) {
    const ScriptReader top(document, file, "",
                           {"ads", "appPlatform", "remoteConfig", "gameStats", "social", "attribution", "advertisingId",
                            "storeReview", "alert", "notifications", "tracking", "share", "phone"},
                           "service");
    ServicesScript s;
    ReadAds(top.Object("ads", {"start", "consentDialog", "fillRate", "latency", "noFill", "displayDelay", "duration",
                               "lateDelay", "revenue", "network", "bannerRefresh", "interstitial", "rewarded"}),
            s.ads);
    ReadAppPlatform(top.Object("appPlatform", {"dependencies", "status", "defaultApp", "installationToken", "token"}),
                    s.appPlatform);
    ReadRemoteConfig(top.Object("remoteConfig", {"fetch", "activate", "values"}), s.remoteConfig);
    // Reply accepts no failure here, so "error" is refused for "gameStats" although "social" below
    // allows it.
    top.Object("gameStats", {"initialize"}).Reply("initialize", s.gameStats.initialize);
    top.Object("social", {"initialize"}).ReplyOrError("initialize", s.social.initialize);
    ReadAttribution(top.Object("attribution", {"start", "deviceId", "advertisingId"}), s.attribution);
    ReadAdvertisingId(top.Object("advertisingId", {"answer", "id", "trackingEnabled"}), s.advertisingId);
    ReadStoreReview(top.Object("storeReview", {"request", "launch"}), s.storeReview);
    ReadAlert(top.Object("alert", {"answer", "choice"}), s.alert);
    const ScriptReader notifications =
        top.Object("notifications", {"openedFromLast", "permission", "permissionAnswer"});
    notifications.Flag("openedFromLast", s.notifications.openedFromLast);
    notifications.Flag("permission", s.notifications.permission);
    notifications.Reply("permissionAnswer", s.notifications.permissionAnswer);
    const ScriptReader tracking = top.Object("tracking", {"answer", "status"});
    tracking.Reply("answer", s.tracking.answer);
    // Given as a plain number, not a name; anything outside 0 to 3 is refused.
    tracking.Integer("status", s.tracking.status, 0, 3);
    ReadShare(top.Object("share", {"answer", "outcome", "target"}), s.share);
    ReadPhone(top.Object("phone", {"background", "notify"}), s.phone);
    return s;
}

// Replaces the whole live script, so fields the file omits go back to their defaults rather than
// keep values set earlier. If reading or validation throws, the assignment never happens and the
// previous script stays in force.
void ServicesScript::Load(const std::filesystem::path& file) {
    nlohmann::json document;
    try {
        document = ReadJsonFile(file);
    } catch (const DataError& e) {
        // Rethrown as the type that validation uses, so callers need to catch only one kind of
        // error for a bad file.
        throw ServicesFileError(e.what());
    }
    Sdk::Script() = FromJson(document, file.string());
}

} // namespace platform
