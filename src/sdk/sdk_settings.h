#pragma once

#include "engine/data/settings.h"

// How this build reaches its publisher. The package id, which picks the edition, is an app
// setting; these pick the sales channel, the platform and the server.
namespace muster {

/// The sales channel's name, as the host's resources give it.
extern const Setting kChannel;
/// "Android", "iPhone" or "PC".
extern const Setting kPlatform;
/// Empty: the local publisher answers inside this process, and no port opens.
extern const Setting kApiUrl;
/// A PEM file to trust for the API in place of the system's store.
extern const Setting kApiCertificates;
extern const Setting kGameId;
/// The signature's secret and the source of both reply keys. Never written to a log.
extern const Setting kGameKey;
/// The DES vector that the server uses.
extern const Setting kDesIv;
/// The analytics app key of the ad channel, and of every other channel.
extern const Setting kAnalyticsKeyAds;
extern const Setting kAnalyticsKey;
/// The rewarded-video slot of the ad account: nine digits.
extern const Setting kAdSlotId;
/// The privacy policy that the consent notice links to.
extern const Setting kPrivacyUrl;

}  // namespace muster
