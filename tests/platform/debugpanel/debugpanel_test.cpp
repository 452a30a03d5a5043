/*
 * Tests the debug panel, which reads and changes values by option name, and the colour picker. The
 * fixture fills one container with options whose getters and setters work on a GameState, then
 * adds it to the static DebugPanel. A Set call goes from text through name lookup and parsing to
 * the setter, while List calls the getters, so the tests can compare what the panel shows with
 * what the state holds. Further containers are added and removed to check name lookup and the
 * relaying of notices.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/debugpanel/ColorPicker.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/debugpanel/DebugPanelError.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

// The values behind the options. The loads counter shows how often the LoadScene action ran.
struct GameState {
    bool tutorials = true;
    int characterIndex = 1;
    int level = 1;
    double timeScale = 1;
    Color tint = Color::white();
    int loads = 0;
};

class DebugPanelTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        game->AddOption(DebugOption::Bool(
            "Game", "isTutorialsON", [this] { return state.tutorials; }, [this](bool v) { state.tutorials = v; }));
        game->AddOption(DebugOption::Int(
            "Game", "characterOverrideIndex", [this] { return state.characterIndex; },
            [this](int v) { state.characterIndex = v; }, OptionRange{0, 3}));
        // Level is the only option whose setter raises PropertyChanged. The notice test depends on
        // this difference from TimeScale.
        game->AddOption(DebugOption::Int(
            "Game", "Level", [this] { return state.level; },
            [this](int v) {
                state.level = v;
                game->PropertyChanged.Invoke("Level");
            }));
        game->AddOption(DebugOption::Float(
            "Game", "TimeScale", [this] { return state.timeScale; }, [this](double v) { state.timeScale = v; },
            OptionRange{0, 10}));
        game->AddOption(
            DebugOption::Text("Game", "LevelInfo", [this] { return "Level " + std::to_string(state.level); }));
        game->AddOption(DebugOption::Action("Game", "LoadScene", [this] { ++state.loads; }));
        game->AddOption(DebugOption::ColorValue(
            "Materials", "Tint", [this] { return state.tint; }, [this](const Color& c) { state.tint = c; }));
        DebugPanel::AddContainer(game);
    }

    // Returns a marker for an unknown path and not an empty string, because actions and options
    // with a failing getter list an empty value.
    static std::string Value(const std::string& path) {
        for (auto& o : DebugPanel::List())
            if (o.category + "/" + o.name == path)
                return o.value;
        return "<missing>";
    }

    static std::string SetError(const std::string& name, const std::string& text) {
        // An empty result means that the set succeeded. Only DebugPanelError is caught, so another
        // exception type fails the test.
        try {
            DebugPanel::Set(name, text);
        } catch (const DebugPanelError& e) {
            return e.what();
        }
        return "";
    }

    GameState state;
    std::shared_ptr<OptionContainer> game = std::make_shared<OptionContainer>();
};

TEST_F(DebugPanelTest, SetParsesTheTextForTheOptionsType) {
    struct Case {
        const char* name;
        const char* text;
        const char* path;
        const char* value; // after the set; the old value stays when an error is expected
        const char* error; // fragment of the message, or empty
    };
    // The rows run in order on one state, so a rejected row expects the value left by an earlier
    // one: after Level is set to 12, later failures and the LevelInfo text still show 12. Colours
    // take six or eight hex digits or a list of numbers. Without an alpha it becomes 1, and in
    // #FF000000 the last pair gives alpha 0. The list 1,2,0 fails because 2 is above 1, and 1,1
    // because it is too short.
    const Case cases[] = {
        {"Game/isTutorialsON", "off", "Game/isTutorialsON", "false", ""},
        {"isTutorialsON", "TRUE", "Game/isTutorialsON", "true", ""},
        {"isTutorialsON", "maybe", "Game/isTutorialsON", "true", "takes true or false, not \"maybe\""},
        {"Level", " 12 ", "Game/Level", "12", ""},
        {"Level", "1.5", "Game/Level", "12", "\"Game/Level\" takes a whole number, not \"1.5\""},
        {"Level", "", "Game/Level", "12", "takes a whole number"},
        {"Level", "99999999999", "Game/Level", "12", "takes a whole number"},
        {"characterOverrideIndex", "3", "Game/characterOverrideIndex", "3", ""},
        {"characterOverrideIndex", "4", "Game/characterOverrideIndex", "3", "takes 0 to 3, not 4"},
        {"characterOverrideIndex", "-1", "Game/characterOverrideIndex", "3", "takes 0 to 3, not -1"},
        {"TimeScale", "0.25", "Game/TimeScale", "0.25", ""},
        {"TimeScale", "1e1", "Game/TimeScale", "10", ""},
        {"TimeScale", "10.5", "Game/TimeScale", "10", "takes 0 to 10, not 10.5"},
        {"TimeScale", "nan", "Game/TimeScale", "10", "takes a number"},
        {"TimeScale", "2,5", "Game/TimeScale", "10", "takes a number"},
        {"Tint", "#00FF00", "Materials/Tint", "0,1,0,1", ""},
        {"Materials/Tint", "0.25, 0.5 ,1", "Materials/Tint", "0.25,0.5,1,1", ""},
        {"Tint", "#FF000000", "Materials/Tint", "1,0,0,0", ""},
        {"Tint", "1,2,0", "Materials/Tint", "1,0,0,0", "takes a colour"},
        {"Tint", "#GG0000", "Materials/Tint", "1,0,0,0", "takes a colour"},
        {"Tint", "1,1", "Materials/Tint", "1,0,0,0", "takes a colour"},
        {"LevelInfo", "x", "Game/LevelInfo", "Level 12", "\"Game/LevelInfo\" is read only"},
        {"LoadScene", "1", "Game/LoadScene", "", "\"Game/LoadScene\" is an action"},
        {"Game/Nothing", "1", "Game/Nothing", "<missing>", "unknown debug option \"Game/Nothing\""},
        {"Materials/Level", "1", "Game/Level", "12", "unknown debug option"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.text);
        auto error = SetError(c.name, c.text);
        // An empty fragment means that no error at all is expected.
        if (*c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
        EXPECT_EQ(Value(c.path), c.value);
    }
    // Setting an action is refused, and it must not run the action either.
    EXPECT_EQ(state.loads, 0);
}

TEST_F(DebugPanelTest, ListShowsEveryOptionWithTypeValueAndRange) {
    auto list = DebugPanel::List();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0].category, "Game");
    EXPECT_EQ(list[0].name, "isTutorialsON");
    std::vector<std::string> rows;
    for (auto& o : list) {
        std::string row = o.category + "/" + o.name + " " + OptionTypeName(o.type) + " [" + o.value + "]";
        // The bounds used here are whole numbers, so the cast only removes the decimals that
        // to_string would print.
        if (o.range)
            row += " " + std::to_string(static_cast<int>(o.range->min)) + ".." +
                   std::to_string(static_cast<int>(o.range->max));
        if (o.readOnly)
            row += " read only";
        rows.push_back(row);
    }
    // Options are listed in the order they were added, and an action has no value.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "Game/isTutorialsON bool [true]",
                        "Game/characterOverrideIndex int [1] 0..3",
                        "Game/Level int [1]",
                        "Game/TimeScale float [1] 0..10",
                        "Game/LevelInfo text [Level 1] read only",
                        "Game/LoadScene action []",
                        "Materials/Tint color [1,1,1,1]",
                    }));
}

TEST_F(DebugPanelTest, AFailingGetterLeavesItsValueEmptyAndTheListWhole) {
    // The getter throws while the list is being built. The other seven rows must still appear, and
    // the fault goes to the log under the option's full path.
    game->AddOption(DebugOption::Int("Game", "Broken", []() -> int { throw std::runtime_error("no manager"); }));
    auto list = DebugPanel::List();
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list.back().value, "");
    EXPECT_TRUE(world->log.Contains("debug option Game/Broken: no manager"));
}

TEST_F(DebugPanelTest, NamesResolveAcrossContainersThatComeAndGo) {
    auto remote = std::make_shared<OptionContainer>();
    DebugPanel::AddContainer(remote);
    // Adding the same container again has no effect: the list below holds 7 + 1 options, not 9.
    DebugPanel::AddContainer(remote);
    int remoteLevel = 0;
    remote->AddOption(DebugOption::Int(
        "RemoteConfigOptions", "Level", [&] { return remoteLevel; }, [&](int v) { remoteLevel = v; }));

    EXPECT_EQ(DebugPanel::List().size(), 8u);
    // A bare name works only while a single option has it. With two, the error gives both full
    // paths, and a full path still reaches the right one.
    EXPECT_NE(SetError("Level", "5").find("ambiguous: Game/Level, RemoteConfigOptions/Level"), std::string::npos);
    DebugPanel::Set("RemoteConfigOptions/Level", "5");
    DebugPanel::Set("Game/Level", "6");
    EXPECT_EQ(remoteLevel, 5);
    EXPECT_EQ(state.level, 6);

    // Removal reports whether something was removed. With the second Level gone, the bare name
    // resolves again below.
    EXPECT_TRUE(remote->RemoveOption("Level"));
    EXPECT_FALSE(remote->RemoveOption("Level"));
    DebugPanel::Set("Level", "7");
    EXPECT_EQ(state.level, 7);

    remote->AddOption(DebugOption::Bool("RemoteConfigOptions", "flag", [] { return true; }));
    EXPECT_EQ(Value("RemoteConfigOptions/flag"), "true");
    DebugPanel::RemoveContainer(remote);
    // This option has no setter, yet the error must be that it is unknown, which shows that lookup
    // no longer sees the removed container.
    EXPECT_NE(SetError("flag", "true").find("unknown debug option"), std::string::npos);
}

TEST_F(DebugPanelTest, InvokeRunsActionsOnlyAndMayChangeThePanel) {
    DebugPanel::Invoke("LoadScene");
    DebugPanel::Invoke("Game/LoadScene");
    EXPECT_EQ(state.loads, 2);
    EXPECT_THROW(DebugPanel::Invoke("Level"), DebugPanelError);
    EXPECT_THROW(DebugPanel::Invoke("Missing"), DebugPanelError);

    auto added = std::make_shared<OptionContainer>();
    // The action takes its own container out of the panel while it is running, so Invoke must not
    // depend on the panel's containers staying the same during the call.
    game->AddOption(DebugOption::Action("RemoteConfig", "Swap", [&] {
        DebugPanel::RemoveContainer(game);
        DebugPanel::AddContainer(added);
        added->AddOption(DebugOption::Bool("RemoteConfigOptions", "on", [] { return true; }));
    }));
    DebugPanel::Invoke("Swap");
    auto list = DebugPanel::List();
    // Only the container added by the action is left, so the seven original options and Swap
    // itself are gone from the list.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "on");
}

TEST_F(DebugPanelTest, ContainerNoticesAreRelayedWhileItIsInThePanel) {
    std::vector<std::string> notices;
    DebugPanel::OptionChanged().Add([&](const std::string& name) { notices.push_back(name); });

    DebugPanel::Set("Level", "3");
    DebugPanel::Set("TimeScale", "2");
    game->PropertyChanged.Invoke("ClearSaves");
    // TimeScale is missing because its setter raises no notice and Set does not add one.
    // ClearSaves is relayed although it is not the name of an option.
    EXPECT_EQ(notices, (std::vector<std::string>{"Level", "ClearSaves"}));

    DebugPanel::RemoveContainer(game);
    game->PropertyChanged.Invoke("Level");
    EXPECT_EQ(notices.size(), 2u);
    // Removing the container also takes the panel's handler off it, so nothing is left listening
    // on a container that is no longer shown.
    EXPECT_EQ(game->PropertyChanged.Count(), 0u);
}

TEST_F(DebugPanelTest, ShutdownEmptiesThePanel) {
    int notices = 0;
    DebugPanel::OptionChanged().Add([&](const std::string&) { ++notices; });
    Engine::Shutdown();
    Engine::Init();
    EXPECT_TRUE(DebugPanel::List().empty());
    // Both ends are tried: a notice from the old container and one raised on the panel itself.
    // Neither may reach the listener, because the shutdown drops the panel's listeners as well as
    // its containers.
    game->PropertyChanged.Invoke("Level");
    DebugPanel::OptionChanged().Invoke("Level");
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(game->PropertyChanged.Count(), 0u);
}

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(ColorPickerTest, HsvGivesRgb) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // Hue is a fraction of a full turn, so 1 is red again and -0.25 means 0.75, halfway from blue
    // to magenta. For hue 0.25, saturation 0.5 and value 0.8, green is the full 0.8, blue is 0.8 *
    // (1 - 0.5) = 0.4, and red lies halfway between them at 0.6.
    const Case cases[] = {
        {0, 1, 1, {1, 0, 0, 1}},
        {1.f / 6, 1, 1, {1, 1, 0, 1}},
        {1.f / 3, 1, 1, {0, 1, 0, 1}},
        {0.5f, 1, 1, {0, 1, 1, 1}},
        {2.f / 3, 1, 1, {0, 0, 1, 1}},
        {5.f / 6, 1, 1, {1, 0, 1, 1}},
        {1, 1, 1, {1, 0, 0, 1}},
        {0.7f, 0, 1, {1, 1, 1, 1}},
        {0.3f, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
        {0.25f, 0.5f, 0.8f, {0.6f, 0.8f, 0.4f, 1}},
        {0.9f, 1, 0, {0, 0, 0, 1}},
        {-0.25f, 1, 1, {0.5f, 0, 1, 1}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hsv " << c.h << " " << c.s << " " << c.v);
        ExpectColor(ColorPicker::HSVToRGB(c.h, c.s, c.v), c.rgb);
        float h, s, v;
        // The way back is checked by colour and not by h, s and v, because greys have no hue of
        // their own and hues 0 and 1 are the same red.
        ColorPicker::RGBToHSV(c.rgb, h, s, v);
        ExpectColor(ColorPicker::HSVToRGB(h, s, v), c.rgb);
    }
}

TEST_F(DebugPanelTest, PickerKeepsItsHueThroughGreyAndNotifiesDrags) {
    auto* picker = GameObject::Create("picker")->AddComponent<ColorPicker>();
    std::vector<Color> picked;
    picker->onColorChanged.Add([&](Color c) { picked.push_back(c); });

    // SetColor moves the picker without a notice, while SetHSV stands for a drag and does notify.
    picker->SetColor({0, 0, 1, 0.5f});
    EXPECT_NEAR(picker->hue(), 2.f / 3, 1e-6f);
    EXPECT_TRUE(picked.empty());

    // Saturation 0 makes white, which has no hue. The picker has to remember the blue hue itself,
    // and it keeps the alpha of 0.5, which SetHSV does not take.
    picker->SetHSV(picker->hue(), 0, 1);
    ExpectColor(picker->color(), {1, 1, 1, 0.5f});
    // Setting a grey from outside must not reset the hue to 0, or the next line would turn the
    // picker red instead of blue.
    picker->SetColor(Color{0.2f, 0.2f, 0.2f, 0.5f});
    EXPECT_NEAR(picker->hue(), 2.f / 3, 1e-6f);
    picker->SetHSV(picker->hue(), 1, 1);
    ExpectColor(picker->color(), {0, 0, 1, 0.5f});
    // This repeats the current colour, so no third notice is expected.
    picker->SetHSV(picker->hue(), 1, 1);

    ASSERT_EQ(picked.size(), 2u);
    ExpectColor(picked[0], {1, 1, 1, 0.5f});
    ExpectColor(picked[1], {0, 0, 1, 0.5f});
}

} // namespace
