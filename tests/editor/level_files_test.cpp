/*
 * Saves levels from the running editor, reads the stored files back, and loads them again, sound
 * or damaged. A level is one ".level" text plus one ".raw" terrain file per sub-scene, and
 * Stored() gathers them into a list that can be compared whole. Saving a loaded level once more
 * shows whether anything was lost on the way. For failures, the tests check the reason shown, and
 * that neither the stored files nor the open level changed.
 */
#include "editor/files/level_format.h"
#include "editor/files/terrain_save_data.h"
#include "editor/palette/editor_objects_window.h"
#include "editor/scenes/sub_scene.h"
#include "editor/shell/level_editor.h"
#include "engine/core/text.h"
#include "playtest/lookup.h"
#include "support/game_test.h"

namespace merinth {
namespace {

using testing::HasSubstr;

class LevelFiles : public GameTest {
protected:
    LevelFiles() : GameTest(InEditor()) { Frame(); }

    static void Save(std::string_view name) { Call("EditorSaveModule.SaveLocalBuild", name); }
    static void Load(std::string_view name) { Call("EditorLoadModule.LoadLocalBuild", name); }

    /// The level's ".level" file, then its terrain files.
    static std::vector<std::string> Stored(const std::string& name) {
        // The level's text is at index 0 and the terrains follow in the order of the listing.
        // Tests rely on this: index 1 is Scene_1 and index 2 is Scene_2.
        std::vector<std::string> files{Files::Read(LevelFile(name)).value()};
        for (const Files::Entry& file : Files::List(LevelsFolder() / name, ".raw"))
            files.push_back(*Files::Read(file.path));
        return files;
    }

    /// Closes the failure's window.
    std::string ShownFailure() {
        // Gives an empty text when no failure is shown, so a check for a reason fails. The reason
        // is read before the window closes, and closing it keeps an old failure from passing for
        // the next one.
        const std::string reason = IsShown("FailureWindow") ? ReadValue("Window/Reason") : "";
        Editor().Window("FailureWindow").HideWindow();
        return reason;
    }
};

TEST_F(LevelFiles, ALevelBuiltByHandIsSavedLoadedAndSavedAgainUnchanged) {
    Play(
        "include tests/support/editor_level.play\nkey Ctrl+S\ntap SaveWindow/Window/Name/Input\ntype ford.v2\n"
        "tap SaveWindow/Window/ButtonSave");
    const auto first = Stored("ford.v2");
    // The level's text and three terrains, one for each sub-scene.
    ASSERT_EQ(first.size(), 4u);
    // Pieces of the text as it must stand in the file, including the escaped `&` and quotes of a
    // name. The x delimiter is needed where a piece contains a bracket followed by a quote, which
    // would end a plain raw string.
    for (const char* written : {
             R"x(<Level LevelNameRU="Брод" LevelNameEN="Ford &amp; &quot;mill&quot;" />)x",
             R"x(SceneName="Scene_2" LevelEnvironmentIndex="1" Position="(0.00, 0.00, 100.00)" TerrainWidth="50")x",
             R"(IsEndLevelScene="False" WaterShow="False" WaterHeight="16.2")",
             R"(IsEndLevelScene="True" WaterShow="True" WaterHeight="16.3")",
             R"(<Quest Type="3" RuDescr="Убей всех противников" EnDescr="Kill all enemies" Ident="" TargetCount="6")",
             R"(<WaveEnemy GoName="" />)",
             R"(rotY="170.5" rotZ="0" sclX="0.9" sclY="1" sclZ="1" WanderRadius="0")",
             R"(Ident="gate" Opened="True")",
             R"(DoorIdent="gate-gun")",
             R"(CustomEvent="Pressed" HaveStoneFromStart="True")",
             R"(Distance="6.5" SelfIdent="pedestal" TargetIdent="door" MoveSpeed="9.5")",
             R"(Time="1.25")",
             R"(Ident="gun" Work="True" Behavior="1" RateOfFire="2.5")",
             R"(IsWork="False" Speed="45")",
             R"(KeyType="3")",
             R"(LootIdent="diamond" IsMimic="False" LootCount="7" LootGrade="2")",
             R"(LootIdent="mimic" IsMimic="True")",
             R"(Ident="chest1" ReqDifficult="1")",
             R"(IsBoxTrigger="True" Circle_Size="8" Box_Size_x="5")",
         })
        EXPECT_THAT(first[0], HasSubstr(written));
    const TerrainSaveData shaped = TerrainSaveData::Decode(first[1]);
    // Heights are stored as fractions of 100 units, so the ground must rise above 17 in one place
    // and lie below 16.2 in another.
    EXPECT_GT(std::ranges::max(shaped.heightData.values), 0.17f);
    EXPECT_LT(std::ranges::min(shaped.heightData.values), 0.162f);
    // A quarter share of a texture must be stored as such, and not rounded to all or nothing.
    EXPECT_THAT(shaped.splatData.values, testing::Contains(0.25f));

    Restart(3600);
    Play(
        "wait 0.1\nkey Ctrl+L\ntap LoadWindow/Window/List/Viewport/Content/EditorLevelRow\nexpect LevelName "
        "ford.v2\nwait 1");
    Save("again");
    // The text is compared on its own first, so that a difference is printed readably. The whole
    // list goes through EXPECT_TRUE, which does not print the terrain bytes.
    EXPECT_EQ(Stored("again")[0], first[0]);
    EXPECT_TRUE(Stored("again") == first);
}

TEST_F(LevelFiles, ALevelLoadsAtTheHeightsItWasSavedAt) {
    Save("low");
    const auto stored = Stored("low");
    ASSERT_THAT(stored[0], HasSubstr(R"(WaterShow="True" WaterHeight="16.2")"));
    TerrainSaveData ground = TerrainSaveData::Decode(stored[1]);
    // Flat ground at 0.02, which must come back as a height of 2 units.
    std::ranges::fill(ground.heightData.values, 0.02f);
    Files::Replace(TerrainFile("low", "Scene_1"), ground.Encode());
    // The second row takes both water attributes out of the file, and the water then stands at the
    // default 16.2.
    const std::vector<std::pair<std::string, float>> waters{{R"(WaterShow="True" WaterHeight="1.5")", 1.5f},
                                                            {"", 16.2f}};
    for (const auto& [water, height] : waters) {
        // Starts from the untouched text in each pass, since the file on disk no longer holds the
        // part to be replaced.
        Files::Replace(LevelFile("low"), ReplaceAll(stored[0], R"(WaterShow="True" WaterHeight="16.2")", water));
        Load("low");
        Frame();
        const SubScene& scene = Editor().CurrentScene();
        EXPECT_FLOAT_EQ(scene.water->Position().y, height) << water;
        EXPECT_NEAR(scene.terrain->HeightAt(scene.terrain->GetNode().Position() + Vec3(10, 0, 10)), 2, 0.01f);
    }
}

TEST_F(LevelFiles, EveryPaletteEntryCanBePlacedAndReadBack) {
    Play("key F3\nhover 800 450");
    const auto entries = Editor().GetNode().GetAllInChildren<EditorPaletteEntry>();
    for (const auto& entry : entries) {
        entry->Click();
        // The entry's click picks the object and this one, at a point on the screen, places it.
        // The objects all land on the same spot.
        Click({800, 450});
    }
    Save("all");
    Load("all");
    Wait(1);
    Save("again");
    const std::string text = Stored("again")[0];
    EXPECT_EQ(text, Stored("all")[0]);
    // Two equal saves could both lack an object, so each entry's name must also be found in the
    // text.
    for (const auto& entry : entries) EXPECT_THAT(text, HasSubstr(fmt::format("ObjName=\"{}\"", entry->go->name)));
}

TEST_F(LevelFiles, ADamagedLevelIsRefusedAndTheOpenOneStays) {
    Play("key Tab\ntap Buttons/ButtonAdd\nkey F3\ntap TabInteract\ntap Content/Spikes\nclick 800 450");
    Save("bad");
    // Saved last, so "open" is the name the editor goes on with, and "bad" is only a copy to be
    // damaged.
    Save("open");
    const auto open = Stored("open");
    const auto expectRefusal = [&](std::string_view file, std::string_view reason) {
        Load("bad");
        Frame();
        EXPECT_THAT(ShownFailure(), testing::AllOf(HasSubstr(file), HasSubstr(reason)));
        // Saves under the name of the open level. If a refused load had replaced or altered
        // anything in the editor, the stored files of "open" would now differ.
        Call("EditorSaveModule.Save");
        EXPECT_TRUE(Stored("open") == open) << reason;
        EXPECT_EQ(Editor().levelName, "open");
    };
    const std::string scene =
        R"x( Position="(0, 0, 0)" TerrainWidth="30" TerrainHeight="30" IsEndLevelScene="true"/>)x";
    // Text to find, its replacement, and a part of the reason expected. The texts come from the
    // level built above. If the format changes and one is no longer found, the file stays sound
    // and the row fails for want of a refusal.
    const std::vector<std::array<std::string, 3>> damages{
        {"</BUILD>", "", "mismatch"},
        {"Scene_2", "Scene_1", "two sub-scenes"},
        {"Scene_2", "../open/Scene_2", "SceneName"},
        {"</BUILD>", "<Scene SceneName='c'" + scene + "<Scene SceneName='d'" + scene + "</BUILD>", "more than 3"},
        {"Index=\"0\"", "Index=\"3\"", "LevelEnvironmentIndex"},
        {"Width=\"30\"", "Width=\"0\"", "TerrainWidth"},
        {"\"Spikes\"", "\"Hero\"", "ObjName"},
        {"Time=\"2.5\"", "Time=\"NaN\"", "Time"},
        {"</Scene>", "<WaveEnemy GoName='../Raider'/></Scene>", "GoName"},
        {"<Level ", "<WaveEnemy ", "before the first"},
    };
    for (const auto& [sound, damaged, reason] : damages) {
        Files::Replace(LevelFile("bad"), ReplaceAll(open[0], sound, damaged));
        expectRefusal("bad.level", reason);
    }
    // The text is sound again, so the refusals from here on can only come from the terrain file,
    // which is cut short, then of the wrong size for a width of 30, then gone.
    Files::Replace(LevelFile("bad"), open[0]);
    Files::Replace(TerrainFile("bad", "Scene_2"), open[2].substr(0, 5000));
    expectRefusal("Scene_2.raw", "file's length");
    Files::Replace(TerrainFile("bad", "Scene_2"), TerrainSaveData::Of(TerrainData(200)).Encode());
    expectRefusal("Scene_2.raw", "does not fit the terrain");
    Files::Remove(TerrainFile("bad", "Scene_2"));
    expectRefusal("Scene_2.raw", "missing");
}

TEST_F(LevelFiles, AFailedSaveIsShownAndLeavesTheStoredLevel) {
    for (const char* name : {"..", ".", "a/b", "a\\b", "/tmp/a"}) {
        Save(name);
        EXPECT_THAT(ShownFailure(), HasSubstr("cannot be used")) << name;
    }
    // A refused name must stop the save before it touches the disk, so not even the levels folder
    // exists yet.
    EXPECT_FALSE(Files::Exists(LevelsFolder()));
    Save("kept");
    const auto kept = Stored("kept");
    // Changes the first terrain and adds a second sub-scene, so a save that wrote some of its
    // files before failing would show in the comparison.
    Play("key F2\ntap RaiseLower/IconBack\nclick 800 450\nkey Tab\ntap Buttons/ButtonAdd");
    // A folder in the place of the terrain file makes writing Scene_2 fail.
    Files::MakeFolder(TerrainFile("kept", "Scene_2"));
    Save("kept");
    EXPECT_THAT(ShownFailure(), HasSubstr("Scene_2.raw"));
    EXPECT_TRUE(Stored("kept") == kept);
    // The notice shown during a save must go away after a failed one too.
    EXPECT_FALSE(IsShown("Saving"));
}

TEST_F(LevelFiles, ASubSceneAddedAfterARemovalSharesNothing) {
    // Leaves one sub-scene, the 60 wide second one, and adds another. A name or place worked out
    // from the count alone would fall on the survivor's, as it did when that one was added.
    Play(
        "key Tab\ntap Buttons/ButtonAdd\ntap Width/Sizes/Button60\ntap Rows/Scene_1\ntap Buttons/ButtonRemove\n"
        "expect-hidden SceneProperties\ntap Buttons/ButtonAdd");
    const auto scenes = Editor().SubScenes();
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_NE(scenes[0]->GetNode().name, scenes[1]->GetNode().name);
    EXPECT_NE(scenes[0]->Position(), scenes[1]->Position());
    // The survivor keeps its width, and the new one starts at 30 instead of taking it over.
    EXPECT_EQ(scenes[0]->Size().x, 60);
    EXPECT_EQ(scenes[1]->Size().x, 30);
}

}  // namespace
}  // namespace merinth
