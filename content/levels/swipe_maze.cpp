/*
 * Turns a maze drawn as text into a playable board. The counts are checked first, including a
 * search for a path from start to finish, so the later steps can rely on a single start and valid
 * links. The waypoints are then created and joined, crumbs are laid between them, and the grater
 * is set on the start. The top-level builder adds the camera, box, blusher and swipe panel and
 * hands the parts to one Easwipe.
 */
#include "content/levels/swipe_maze.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <utility>

#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Easwipe.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Eatouch_swipe.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Pointtarget_ea.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Rasp_ea.h"
#include "game/mechanics/ea_gg_series/swipe_maze/particle_destroy_ea.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

constexpr int ToolSlots = 3;
// World distance between neighbouring waypoints, and the height the grater rides at.
constexpr float Spacing = 0.12f;
constexpr float BoardY = 0.02f;
const Vector3 BoardCentre{0, 0, 0};

using Cell = std::pair<int, int>;

// Cells outside the text read as a space, which is neither waypoint nor link. Callers can
// therefore probe past the edges, and rows may differ in length.
char At(const std::vector<std::string>& maze, int row, int col) {
    if (row < 0 || row >= static_cast<int>(maze.size()) || col < 0 || col >= static_cast<int>(maze[row].size()))
        return ' ';
    return maze[row][col];
}

// Plain waypoint, start and finish; the other characters are links or gaps.
bool IsWaypoint(char c) {
    return c == 'o' || c == 'S' || c == 'F';
}

// The neighbour of a waypoint through the link next to it in one direction, when both are there.
bool Linked(const std::vector<std::string>& maze, Cell from, int dr, int dc, Cell& to) {
    // Waypoints stand on even rows and columns with the links between them. In "S-o", going right
    // from column 0 finds '-' at column 1 and the neighbour at column 2. The output cell is
    // written before the neighbour is checked, so it has meaning only when the result is true.
    char link = At(maze, from.first + dr, from.second + dc);
    if ((dc != 0 && link != '-') || (dr != 0 && link != '|'))
        return false;
    to = {from.first + 2 * dr, from.second + 2 * dc};
    return IsWaypoint(At(maze, to.first, to.second));
}

// The order must match the links array in Maze, which is indexed by the same number.
constexpr int Directions[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}; // Up, Back, Left, Right

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

// How far one swipe carries a grater that slows down: each physics step first adds the (negative) acceleration to
// the speed, then moves by the speed, until the speed is spent and the grater turns back.
double SlowingReach(double speed, double rate, double step) {
    // Counts the steps that still move forward: step n has speed + rate * step * n, and the last n
    // above zero is the rounded-up quotient less one. With speed 1, rate -10 and step 0.02, each
    // step loses 0.2, so 4 steps run at 0.8, 0.6, 0.4 and 0.2 and the reach is 2.0 * 0.02 = 0.04.
    double steps = std::ceil(speed / (-rate * step)) - 1;
    return step * (steps * speed + rate * step * steps * (steps + 1) / 2);
}

// Applies to a negative acceleration alone, which also keeps the division in SlowingReach away
// from a rate of zero.
void RefuseSlowingGrater(const SwipeMazeCounts& counts) {
    if (counts.speedRate >= 0)
        return;
    // The grater counts as arrived a little before the waypoint, so the distance to cover is the
    // spacing less ArriveDistance.
    const double needed = Spacing - Rasp_ea::ArriveDistance;
    const double reach = SlowingReach(counts.speed, counts.speedRate, Time::fixedDeltaTime);
    // Reaching exactly the needed distance is refused too, as is a NaN result.
    if (!(reach > needed))
        throw LevelBuildError(SwipeMazePrefabName, "the grater stops after " + Number(reach) + " of the " +
                                                       Number(needed) + " to the next waypoint with start speed " +
                                                       Number(counts.speed) + " and acceleration " +
                                                       Number(counts.speedRate));
}

void Refuse(const SwipeMazeCounts& counts) {
    const auto& maze = counts.maze;
    LevelBuildError::RequireExactly(SwipeMazePrefabName, "the tool panel", ToolSlots, "grater variants",
                                    counts.variants);
    if (counts.swipeWindow <= 0)
        throw LevelBuildError(SwipeMazePrefabName,
                              "no swipe can be released within " + std::to_string(counts.swipeWindow) + " s");
    // A start speed of 0 is accepted when the acceleration is positive, as with 0 and 2; 0 and 0
    // is refused.
    if (counts.speed < 0 || (counts.speed == 0 && counts.speedRate <= 0))
        throw LevelBuildError(SwipeMazePrefabName, "the grater never moves with start speed " +
                                                       std::to_string(counts.speed) + " and acceleration " +
                                                       std::to_string(counts.speedRate));
    RefuseSlowingGrater(counts);
    std::vector<Cell> starts;
    // Steps by two because waypoints stand on even cells; an S on an odd row or column is not
    // counted.
    for (int r = 0; r < static_cast<int>(maze.size()); r += 2)
        for (int c = 0; c < static_cast<int>(maze[r].size()); c += 2)
            if (At(maze, r, c) == 'S')
                starts.emplace_back(r, c);
    // Must come before the search, which takes starts.front() and needs the list not to be empty.
    LevelBuildError::RequireExactly(SwipeMazePrefabName, "the maze", 1, "starts", static_cast<int>(starts.size()));
    // A breadth-first search from the start. Cells are marked when queued, not when taken out, so
    // a maze with loops queues each waypoint once and the search ends.
    std::map<Cell, bool> seen{{starts.front(), true}};
    std::deque<Cell> open{starts.front()};
    while (!open.empty()) {
        Cell cell = open.front();
        open.pop_front();
        if (At(maze, cell.first, cell.second) == 'F')
            return;
        for (auto [dr, dc] : Directions) {
            Cell next;
            // Looking up an unknown cell in seen adds it as false, so a first visit passes the
            // test.
            if (Linked(maze, cell, dr, dc, next) && !seen[next]) {
                seen[next] = true;
                open.push_back(next);
            }
        }
    }
    throw LevelBuildError(SwipeMazePrefabName, "the maze has no path from its start to a finish");
}

// Centres the maze on the board, with the widest row setting the width. For 5 text rows of 5
// characters, rows and cols are both 2, so cell (0, 4) lies at x = (2 - 1) * 0.12 = 0.12 and z =
// (1 - 0) * 0.12 = 0.12.
Vector3 PlaceOf(const SwipeMazeCounts& counts, Cell cell) {
    float rows = static_cast<float>((counts.maze.size() - 1) / 2);
    float cols = 0;
    for (const auto& row : counts.maze)
        cols = std::max(cols, static_cast<float>((row.size() - 1) / 2));
    float x = (static_cast<float>(cell.second / 2) - cols / 2) * Spacing;
    // The first row is the far one: a swipe up heads away from the camera.
    float z = (rows / 2 - static_cast<float>(cell.first / 2)) * Spacing;
    return BoardCentre + Vector3{x, BoardY, z};
}

// The waypoints with their links, and a crumb on the middle of every path; returns the start.
Pointtarget_ea* Maze(Transform* board, const SwipeMazeCounts& counts) {
    // Works in two passes, because a link needs the transforms of both its ends and the neighbour
    // may come later in the text.
    const auto& maze = counts.maze;
    std::map<Cell, Pointtarget_ea*> points;
    Pointtarget_ea* start = nullptr;
    for (int r = 0; r < static_cast<int>(maze.size()); r += 2)
        for (int c = 0; c < static_cast<int>(maze[r].size()); c += 2) {
            char kind = At(maze, r, c);
            if (!IsWaypoint(kind))
                continue;
            std::string name = "Point" + std::to_string(r / 2) + "_" + std::to_string(c / 2);
            auto* node = Node(name, board, PlaceOf(counts, {r, c}));
            auto* point = node->AddComponent<Pointtarget_ea>();
            point->IsFinish = kind == 'F';
            Color mark = kind == 'F' ? Color{0.95f, 0.8f, 0.2f, 1} : Color{0.55f, 0.35f, 0.4f, 1};
            Shape("Mark", node->transform(), PrimitiveKind::Cylinder, {0.03f, 0.002f, 0.03f}, {0, -0.015f, 0}, mark);
            points[{r, c}] = point;
            if (kind == 'S')
                start = point;
        }
    for (auto& [cell, point] : points) {
        // Same order as Directions: index 0 is Up, 1 Back, 2 Left and 3 Right.
        Ref<Transform>* links[4] = {&point->Up, &point->Back, &point->Left, &point->Right};
        for (int d = 0; d < 4; ++d) {
            Cell next;
            // Past this test the neighbour is a waypoint on an even cell, so the first pass has
            // put it in points and the lookup below finds it.
            if (!Linked(maze, cell, Directions[d][0], Directions[d][1], next))
                continue;
            *links[d] = points[next]->transform();
            // Each path gets one crumb, laid from its upper or left end.
            if (d == 1 || d == 3) {
                // A path is met from both its ends, and taking it just from the Back and Right
                // side avoids a second crumb in the same place. Ends at x = 0 and x = 0.12 put the
                // crumb at 0.06.
                Vector3 middle = (point->transform()->position() + points[next]->transform()->position()) * 0.5f;
                auto* crumb =
                    Shape("Crumb", board, PrimitiveKind::Sphere, Vector3(0.025f), middle, {0.9f, 0.55f, 0.6f, 1});
                // The layer comes from Rasp_ea itself, so crumbs and grater keep to one number.
                crumb->SetLayer(Rasp_ea::EdibleLayer);
                Box(crumb, Vector3(0.025f));
            }
        }
    }
    // Not null, because Refuse has made sure of exactly one S on the even cells.
    return start;
}

// Needs the start from Maze, both for the grater's position and for its first Point.
Rasp_ea* Grater(Transform* level, const SwipeMazeCounts& counts, Pointtarget_ea* start) {
    auto* grater = Node("Grater", level, start->transform()->position());
    const Color variants[] = {{0.75f, 0.75f, 0.8f, 1}, {0.9f, 0.6f, 0.3f, 1}, {0.4f, 0.7f, 0.9f, 1}};
    for (int i = 0; i < counts.variants; ++i) {
        auto* variant = Shape("Grater" + std::to_string(i + 1), grater->transform(), PrimitiveKind::Box,
                              {0.035f, 0.02f, 0.05f}, {0, 0.01f, 0}, variants[i % 3]);
        variant->SetActive(i == 0);
    }
    // On a waypoint the box reaches 0.02 along a path, while the crumb at 0.06 begins at 0.0475,
    // so a resting grater touches no crumb.
    Box(grater, {0.04f, 0.03f, 0.04f}, Vec3::zero, true);
    KinematicBody(grater);
    auto* rasp = grater->AddComponent<Rasp_ea>();
    rasp->Speed = counts.speed;
    rasp->Speedrate = counts.speedRate;
    rasp->Point = start;
    // The template is left inactive after its particles and its 0.6 s Destroytime are set.
    rasp->eff = Prefab{"SwipeMazeCrumbs", [](GameObject& root) {
                           Particles(&root, {0.9f, 0.55f, 0.6f, 1}, true);
                           root.AddComponent<particle_destroy_ea>()->Destroytime = 0.6f;
                           root.SetActive(false);
                       }};
    grater->SetActive(false);
    return rasp;
}

} // namespace

void BuildSwipeMaze(GameObject& root, const SwipeMazeCounts& counts) {
    // Comes first so that a refused maze leaves the root unchanged.
    Refuse(counts);
    Transform* level = root.transform();
    auto* manager = root.AddComponent<Easwipe>();
    manager->Cam =
        LevelCamera(level, "SwipeMazeCamera", {0, 1.1f, -0.9f}, {45, 0, 0})->gameObject()->GetComponent<Camera>();
    manager->Cameratarget = Node("CameraPlay", level, {0, 0.75f, -0.3f}, {70, 0, 0})->transform();
    manager->Camerafinishtarget = Node("CameraEnd", level, {0, 0.9f, -0.6f}, {50, 0, 0})->transform();

    auto* ground =
        Shape("Planezemin", level, PrimitiveKind::Box, {1.6f, 0.01f, 1.6f}, {0, -0.005f, 0.2f}, {0.85f, 0.8f, 0.8f, 1});
    manager->Planezemin = ground->transform();
    manager->Planezemintarget = Node("PlanezeminTarget", level, {0, -0.02f, 0.2f})->transform();

    auto* box = Shape("Box", level, PrimitiveKind::Box, {0.5f, 0.06f, 0.4f}, {0, 0.03f, 0.55f}, {0.3f, 0.25f, 0.3f, 1});
    // The hinge stands at the far edge of the lid: the lid is 0.4 deep and its centre is set 0.2
    // back from the hinge, so turning the hinge swings the lid open about that edge.
    auto* hinge = Node("LidHinge", box->transform(), {0, 0.03f, 0.2f});
    Shape("Lid", hinge->transform(), PrimitiveKind::Box, {0.5f, 0.02f, 0.4f}, {0, 0.01f, -0.2f},
          {0.35f, 0.3f, 0.35f, 1});
    manager->Boxlid = hinge->transform();

    // Rests on the box: the box top is at 0.06 and half the blusher's height is 0.005, hence
    // 0.065. BlusherEnd repeats this place.
    auto* blusher = Shape("Blusher", level, PrimitiveKind::Cylinder, {0.5f, 0.01f, 0.4f}, {0, 0.065f, 0.55f},
                          {0.95f, 0.6f, 0.65f, 1});
    manager->Blusher = blusher->transform();
    // Lays the blusher on the ground at y = 0, with its top at 0.01, just where the underside of
    // the board's surface begins.
    manager->BlusherTarget = Node("BlusherTarget", level, {0, 0.005f, 0})->transform();
    manager->Blushertarget_x = Node("BlusherEnd", level, {0, 0.065f, 0.55f})->transform();
    // A child of the blusher, so it travels with it while hidden.
    auto* finished = Shape("NewBlusher", blusher->transform(), PrimitiveKind::Cylinder, {1, 1.2f, 1}, Vec3::zero,
                           {0.85f, 0.35f, 0.45f, 1});
    finished->SetActive(false);
    manager->NewBulusher = finished->transform();

    auto* scenery = Node("FakeBoxs", level, {0, 0, 0});
    Shape("FakeBox", scenery->transform(), PrimitiveKind::Box, {0.2f, 0.05f, 0.2f}, {-0.5f, 0.025f, 0.3f},
          {0.6f, 0.5f, 0.7f, 1});
    scenery->SetActive(false);
    manager->FakeBoxs = scenery;

    auto* board = Node("Plane_new", level, BoardCentre);
    Shape("Surface", board->transform(), PrimitiveKind::Box, {0.5f, 0.002f, 0.4f}, {0, 0.011f, 0},
          {0.9f, 0.7f, 0.72f, 1});
    Pointtarget_ea* start = Maze(board->transform(), counts);
    // Hides the waypoints and crumbs with the board; the grater hangs under the level instead and
    // is hidden on its own.
    board->SetActive(false);
    manager->Plane_new = board->transform();
    manager->Ply = Grater(level, counts, start);

    Transform* canvas = LevelCanvas(level, "SwipeMazeCanvas");
    auto* swipe = TouchPanel(canvas, "SwipePanel")->AddComponent<Eatouch_swipe>();
    swipe->Temptimer = counts.swipeWindow;
    swipe->Dif = 40;
    manager->Tutorialtext = HintHand("SwipeHint", canvas, {0, -300})->transform();
}

void BuildSwipeMaze(GameObject& root) {
    // The default counts go through the same Refuse as those of a caller.
    BuildSwipeMaze(root, {});
}

} // namespace content
