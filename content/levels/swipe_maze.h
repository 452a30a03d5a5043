#pragma once

#include <string>
#include <vector>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// What decides whether the swipe maze can end. The maze is drawn row by row, far row first: waypoints at even
// rows and columns ('S' the start, 'F' a finish, 'o' a plain one), '-' joins the waypoints left and right of it,
// '|' the ones above and below it.
struct SwipeMazeCounts {
    std::vector<std::string> maze = {
        "o-o-o-F", "|   | |", "o-o o-o", "  | |  ", "S-o-o-o",
    };
    int variants = 3;
    // Seconds within which a swipe must be released.
    float swipeWindow = 0.5f;
    float speed = 0.4f;
    float speedRate = 1.5f;
};

inline const std::string SwipeMazePrefabName = "EaSwipeMaze";

// Builds the swipe maze level under `root`: the box with its lid and blusher, the maze of waypoints with crumbs on
// every path, the grater with its variants, the swipe panel, the hint and the camera poses. Throws
// LevelBuildError when the maze has no single start or no path from it to a finish, when the tool panel would not
// get three grater variants, when no swipe could be released in time, or when the grater could never move or
// slows down so fast that one swipe cannot carry it to the next waypoint.
void BuildSwipeMaze(platform::GameObject& root, const SwipeMazeCounts& counts);
// The authored level.
void BuildSwipeMaze(platform::GameObject& root);

} // namespace content
