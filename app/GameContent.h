#pragma once

namespace app {

// What the game scene needs before start-up loads it: the level families' builders and players, the catalogue's
// levels and the game scene's builder.
class GameContent {
public:
    // Prints why and returns 1 when the catalogue cannot be read, else 0.
    int Register();
    bool noLevels() const { return noLevels_; }

private:
    bool noLevels_ = false;
};

} // namespace app
