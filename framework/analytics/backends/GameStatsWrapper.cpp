#include "framework/analytics/backends/GameStatsWrapper.h"

void GameStatsWrapper::PrepareGameStats(const ZorvFrameworkSettings&) {}
