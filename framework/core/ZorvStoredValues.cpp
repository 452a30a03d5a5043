/*
 * Runs Check on the stored whole numbers of the rating, session, tracking, consent and
 * interstitial code, in list order.
 */
#include "framework/core/ZorvStoredValues.h"

#include "framework/ads/InterstitialAdDisplayConditions.h"
#include "framework/common/ZorvFrameworkData.h"
#include "framework/consent/AppTrackingService.h"
#include "framework/consent/ZorvGDPRService.h"
#include "framework/rating/RatingService.h"

void ZorvStoredValues::CheckStored() {
    // The list is kept by hand: a new StoredInt is checked here only once its address is added.
    for (const platform::StoredInt* stored :
         {&RatingService::CheckCount, &RatingService::ShowCount, &ZorvFrameworkData::StoredSessionCount,
          &ZorvFrameworkData::StoredIsNewUser, &AppTrackingService::StoredActivation, &AppTrackingService::StoredResult,
          &ZorvGDPRService::StoredShown, &ZorvGDPRService::StoredAdsConsent, &ZorvGDPRService::StoredAnalyticsConsent,
          &InterstitialAdDisplayConditions::StoredFirstInterstitialDisplayed})
        stored->Check();
}
