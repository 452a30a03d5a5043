/*
 * Runs the rate prompt on one shared instance that loads its statistics from disk at first use.
 * Init records the launch and sets the conditions and texts, so it has to come before Show. Show
 * checks the conditions, stamps the time and starts the review coroutine, while ForceShow goes
 * straight to the coroutine. The coroutine requests and then launches the store's review flow, and
 * a launch error leads to an alert whose buttons update the statistics. Methods that change the
 * statistics save them at once.
 */
#include "framework/rating/Vandrel.h"

#include <chrono>

#include "framework/rating/Alert.h"
#include "framework/rating/VandrelStatisticsFile.h"
#include "platform/base/Log.h"
#include "platform/base/Saturating.h"
#include "platform/base/Time.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Sdk.h"

namespace {

// Percent-encodes byte by byte: a space, 0x20, becomes "%20", and a two-byte UTF-8 character
// becomes two escapes. The unsigned loop variable matters, since a negative char would give
// isalnum an invalid argument and the hex table a negative index.
std::string UrlEscaped(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Seconds(std::int64_t s) {
    return std::to_string(s);
}

} // namespace

// Owns the single instance. The shutdown hook is registered once, on the first call, and empties
// the slot; weak pointers taken from it then fail to lock unless another owner is left.
std::shared_ptr<Vandrel>& Vandrel::Slot() {
    static std::shared_ptr<Vandrel> instance;
    static const bool reset = (platform::Engine::OnShutdown([] { Slot().reset(); }), true);
    (void)reset;
    return instance;
}

Vandrel& Vandrel::Instance() {
    auto& slot = Slot();
    if (slot)
        return *slot;
    VandrelStatistics statistics;
    const auto file = StatisticsFile();
    std::error_code error;
    // The error_code overload makes a failed lookup count as no file instead of throwing.
    if (!file.empty() && std::filesystem::exists(file, error)) {
        // Read throws on damaged content. That is logged and the statistics start from their
        // defaults, so a bad file does not stop the prompt from being created.
        try {
            statistics = VandrelStatisticsFile::Read(file);
        } catch (const std::exception& e) {
            platform::Log::Error(e.what());
            statistics = {};
        }
    }
    // The constructor is private, so std::make_shared could not call it.
    slot.reset(new Vandrel(statistics));
    return *slot;
}

std::int64_t Vandrel::Time() {
    using namespace std::chrono;
    // floor rounds towards minus infinity where a plain duration_cast rounds towards zero: 1.7 s
    // gives 1 either way, but -0.5 s gives -1 instead of 0.
    const auto since = platform::Time::UtcNow().time_since_epoch() - hours(8);
    return floor<seconds>(since).count();
}

std::filesystem::path Vandrel::StatisticsFile() {
    if (platform::Application::persistentDataPath.empty())
        return {};
    return std::filesystem::path(platform::Application::persistentDataPath) / statisticsPath;
}

std::string Vandrel::GetStoreUrl(const std::string& iTunesAppId, const std::string& googlePlayMarketAppBundleId) {
    if (platform::Application::platform == platform::RuntimePlatform::Android)
        return "https://" + storeWebHost + "/store/apps/details?id=" + UrlEscaped(googlePlayMarketAppBundleId);
    return "itms-apps://itunes.apple.com/app/id" + UrlEscaped(iTunesAppId);
}

void Vandrel::Init(const std::string& rateUrl, std::optional<VandrelConditions> conditions,
                   std::optional<VandrelTextSettings> textSettings, std::optional<VandrelSettings> settings) {
    const auto now = Time();
    // A first run or a changed version wipes everything, including the rated and rejected flags
    // and the last show time, so the player can be asked again after an update. This must come
    // before the stamps below, or it would erase them.
    if (Statistics.applicationVersion.empty() || Statistics.applicationVersion != platform::Application::version) {
        Statistics = {};
        Statistics.applicationVersion = platform::Application::version;
    }
    // Kept across launches of one version. After the wipe above it is the time of the first Init
    // under the new version, not of the original install.
    if (Statistics.appInstallAt <= 0)
        Statistics.appInstallAt = now;
    Statistics.appLaunchAt = now;
    Statistics.sessionsCount = platform::SaturatingAdd(Statistics.sessionsCount, 1);
    // Missing conditions fall back to the struct's defaults, but missing texts stay missing, and
    // then Show without arguments refuses.
    Conditions = conditions ? *conditions : VandrelConditions{};
    Settings = settings ? *settings : VandrelSettings{};
    DefaultTextSettings = std::move(textSettings);
    RateUrl = rateUrl;
    SaveStatistics();
}

// Stops at the first condition that fails and logs it. It changes no statistics, so calling it
// does not affect a later Show.
bool Vandrel::CheckConditionsAreMet() {
    const auto now = Time();
    if (!Conditions) {
        DebugLog("Conditions are NOT met because Init function is never called.");
        return false;
    }
    const auto& c = *Conditions;
    const auto& s = Statistics;
    if (s.dialogIsRejected) {
        DebugLog("Conditions are NOT met because dialog was rejected; DialogIsRejected == true, this flag will be "
                 "cleared after new application version is detected.");
        return false;
    }
    if (s.dialogIsRated) {
        DebugLog("Conditions are NOT met because user has already rate the app; DialogIsRated == true, this flag will "
                 "be cleared after new application version is detected.");
        return false;
    }
    if (s.sessionsCount < c.MinSessionCount) {
        DebugLog("Conditions.MinSessionCount is NOT met; " + std::to_string(s.sessionsCount) + " < " +
                 std::to_string(c.MinSessionCount) + ". Session counter increases everytime Init function is called.");
        return false;
    }
    if (s.customEventCount < c.MinCustomEventsCount) {
        DebugLog("Conditions.MinCustomEventsCount is NOT met; " + std::to_string(s.customEventCount) + " < " +
                 std::to_string(c.MinCustomEventsCount) +
                 ". Counter increases everytime IncrementCustomCounter function is called. ");
        return false;
    }
    // Each wait runs `seconds` from its time `at`; the log lines keep their wording (the launch one says "not met").
    struct Wait {
        const char* condition;
        const char* notMet;
        const char* time;
        std::int64_t at;
        int seconds;
    };
    // A dialog never shown has time 0, so its cooldown normally ended long ago. The times are
    // 64-bit, which makes the sums below 64-bit too.
    const Wait waits[] = {
        {"DelayAfterInstallInSeconds", "NOT met", "Install time", s.appInstallAt, c.DelayAfterInstallInSeconds},
        {"DelayAfterLaunchInSeconds", "not met", "Launch time", s.appLaunchAt, c.DelayAfterLaunchInSeconds},
        {"PostponeCooldownInSeconds", "NOT met", "Show time", s.dialogShownAt, c.PostponeCooldownInSeconds},
    };
    // Shown at 1000 with a cooldown of 79200, the wait ends at 80200: at 80199 the log asks for 1
    // more second, and at 80200 the check passes.
    for (const Wait& w : waits)
        if (w.at + w.seconds > now) {
            const std::string condition = std::string("Conditions.") + w.condition;
            DebugLog(condition + " is " + w.notMet + ". Need to wait " + Seconds(w.at + w.seconds - now) +
                     " more seconds. " + w.time + " = " + Seconds(w.at) + ", " + condition + " = " +
                     std::to_string(w.seconds) + ", now = " + Seconds(now));
            return false;
        }
    if (c.RequireInternetConnection &&
        platform::Application::internetReachability == platform::NetworkReachability::NotReachable) {
        DebugLog("Conditions.RequireInternetConnection is NOT met.");
        return false;
    }
    DebugLog("All conditions are met.");
    return true;
}

bool Vandrel::Show() {
    if (!DefaultTextSettings) {
        DebugLog("The dialog texts are not configured: call Init with text settings.");
        return false;
    }
    return Show(*DefaultTextSettings);
}

bool Vandrel::Show(const VandrelTextSettings& texts) {
    if (!CheckConditionsAreMet())
        return false;
    // Stamped before the flow starts, so the cooldown runs from this call even if the store's
    // sheet then fails to appear. The true returned below means the flow was started, not that the
    // player saw it.
    Statistics.dialogShownAt = Time();
    SaveStatistics();
    ReviewRoutine(Slot(), texts).Forget();
    return true;
}

void Vandrel::ForceShow() {
    if (!DefaultTextSettings) {
        DebugLog("The dialog texts are not configured: call Init with text settings.");
        return;
    }
    ForceShow(*DefaultTextSettings);
}

// Checks no conditions and leaves dialogShownAt alone, so a forced prompt does not start the
// cooldown.
void Vandrel::ForceShow(const VandrelTextSettings& texts) {
    ReviewRoutine(Slot(), texts).Forget();
}

// Static with a weak pointer, so a pending flow neither keeps the instance alive nor touches it
// after destruction. The texts are copied into the coroutine because the caller's may be gone when
// it resumes.
platform::Task<> Vandrel::ReviewRoutine(std::weak_ptr<Vandrel> self, VandrelTextSettings texts) {
    auto& review = platform::Sdk::StoreReview();
    auto requestFlow = review.RequestReviewFlow();
    const auto request = co_await requestFlow;
    // A failed request ends here with a log entry; the alert is the fallback for a failed launch.
    if (request.error != platform::StoreReview::Error::NoError) {
        platform::Log::Error("RatingServiceError: " + platform::StoreReview::ErrorName(request.error));
        co_return;
    }
    auto launchFlow = platform::Sdk::StoreReview().LaunchReviewFlow(request.info);
    const auto error = co_await launchFlow;
    if (error == platform::StoreReview::Error::NoError)
        co_return;
    platform::Log::Error("VandrelNative: " + platform::StoreReview::ErrorName(error));
    if (auto vandrel = self.lock())
        vandrel->ShowAlert(texts);
}

void Vandrel::ShowAlert(const VandrelTextSettings& texts) {
    auto alert = std::make_shared<Alert>();
    alert->SetTitle(texts.Title).SetMessage(texts.Message);
    std::weak_ptr<Vandrel> self = Slot();
    // The handlers hold the instance weakly, so a button pressed after it is gone does nothing.
    alert->SetPositiveButton(texts.RateButtonTitle, [self] {
        if (auto v = self.lock())
            v->GoToRateUrl();
    });
    // Postponing records nothing: the time stamped by Show already holds the next prompt back for
    // the cooldown.
    alert->SetNeutralButton(texts.PostponeButtonTitle);
    // A button without a title would be a blank button on the dialog.
    if (!texts.RejectButtonTitle.empty())
        alert->SetNegativeButton(texts.RejectButtonTitle, [self] {
            if (auto v = self.lock()) {
                // From now on CheckConditionsAreMet refuses, until a new version or
                // ClearStatistics resets the flag.
                v->Statistics.dialogIsRejected = true;
                v->SaveStatistics();
            }
        });
    alert->SetAdapter(AlertAdapter);
    alert->Show();
}

// Counts the player as having rated once they choose to go to the store, as the outcome there is
// not reported back. The flag is saved before the URL opens, so it is on disk before the player
// leaves the app.
void Vandrel::GoToRateUrl() {
    Statistics.dialogIsRated = true;
    SaveStatistics();
    platform::Application::OpenURL(RateUrl);
}

// Saturating keeps a huge count at the limit; wrapping to a negative number would drop it below
// MinCustomEventsCount.
void Vandrel::IncrementCustomCounter(int value) {
    Statistics.customEventCount = platform::SaturatingAdd(Statistics.customEventCount, value);
    SaveStatistics();
}

// This empties the stored version too, so the next Init treats the app as newly installed.
// Conditions and texts stay in force.
void Vandrel::ClearStatistics() {
    Statistics = {};
    SaveStatistics();
}

// Returns false both without a data folder and on a failed write. Exceptions end here, so callers
// carry on with the statistics in memory.
bool Vandrel::SaveStatistics() {
    const auto file = StatisticsFile();
    if (file.empty())
        return false;
    try {
        VandrelStatisticsFile::Write(file, Statistics);
        return true;
    } catch (const std::exception& e) {
        platform::Log::Error(e.what());
        return false;
    }
}

void Vandrel::DebugLog(const std::string& text) const {
    if (DebugMode)
        platform::Log::Info("Vandrel: " + text);
}
