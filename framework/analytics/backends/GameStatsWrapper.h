#pragma once

class ZorvFrameworkSettings;

// The game-analytics back-end.
class GameStatsWrapper {
public:
    static void PrepareGameStats(const ZorvFrameworkSettings& settings);
};
