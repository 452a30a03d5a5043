#pragma once

// GDPR consent.
class ZorvGDPRService {
public:
    struct GdprConsent {
        bool IsGdprApplicable = false;
        bool IsGdprShown = false;
        bool IsAdsConsentGiven = false;
        bool IsAnalyticsConsentGiven = false;
    };
};
