/*
 * Opens each level and looks in its sub-scenes for whatever would keep a player from finishing
 * them: quests that nothing advances, things out of reach, triggers without a target and loot
 * spots without a record. AuditLevel enters the sub-scenes one after another, lets a frame pass
 * and has a SubSceneAudit examine the one just entered. Findings go into one list per level, and
 * the spots seen so far are carried from one sub-scene to the next. Rules for the level as a whole
 * come last.
 */
#include "playtest/levels/level_audit.h"

#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_spawn_point.h"
#include "engine/core/text.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/types.h"
#include "level/loot/crate.h"
#include "level/loot/loot_spot.h"
#include "level/puzzles/door.h"
#include "level/puzzles/lever.h"
#include "level/puzzles/puzzle_key_activator.h"
#include "level/puzzles/puzzle_pedestals.h"
#include "level/puzzles/puzzle_pickup_item.h"
#include "level/quests/flag_for_capture.h"
#include "level/quests/game_scene.h"
#include "level/quests/zones.h"
#include "level/run/level.h"
#include "level/shrines/obelisk.h"
#include "playtest/levels/level_scenes.h"
#include "state/catalogue/level_bd.h"

namespace merinth {
namespace {

using QuestType = SceneQuest::QuestType;

/// How near the hero must get to use a thing, and to shoot an enemy.
constexpr float kUseReach = 1.6f, kBowReach = 6;

// Examines one sub-scene, which must be the one entered, since paths are sought in the world as it
// stands. It keeps references to the sub-scene and the list of problems, so both must outlive it;
// its methods are const but append to that list.
class SubSceneAudit {
public:
    SubSceneAudit(const GameScene& scene, Problems& problems) : scene(scene), problems(problems) {}

    void CheckQuests() const {
        for (const SceneQuest& quest : scene.sceneQuests) CheckQuest(quest);
        // Sub-scenes are counted from 0, so among three the last has index 2. The last one must
        // end the level, because there is nothing to go on to.
        const bool isLast = scene.Index() + 1 == scene.GetNode().Parent()->ChildCount();
        if (isLast && !scene.isEndLevelScene) Report(scene.GetNode(), "has no next sub-scene");
        // A way out is either a switcher or a quest to reach a position; the scene that ends the
        // level needs neither.
        if (!scene.isEndLevelScene && !Has<SceneSwitcher>() && !HasQuest(QuestType::ReachPosition))
            Report(scene.GetNode(), "has no exit");
        if (!scene.waveEnemies.empty() && !Has<EnemySpawnPoint>())
            Report(scene.GetNode(), "has waves but no spawn point");
    }

    void CheckWays() const {
        // Enemies are checked apart from the rest because a bow hits them from farther away than
        // the hero can use a thing.
        CheckReached<SceneSwitcher, PlaceForQuest, FlagForCapture, EnemySpawnPoint, LootSpot, PuzzlePickupItem, Lever,
                     PuzzleInteractObject, Obelisk>(kUseReach);
        CheckReached<Enemy>(kBowReach);
    }

    void CheckTriggers() const {
        for (const auto& lever : All<Lever>()) CheckTargets(lever->GetNode(), lever->targetDoorIdent);
        for (const auto& trigger : All<PuzzleInteractObject>()) {
            // Pedestals on the same node carry the targets themselves, and then the trigger's own
            // idents are not looked at.
            const Ref<PuzzlePedestals> pedestals = trigger->GetNode().Get<PuzzlePedestals>();
            CheckTargets(trigger->GetNode(), pedestals ? pedestals->targetIdent : trigger->targetDoorIdent);
        }
        for (const auto& trigger : All<GameTrigger>()) CheckEvent(trigger->GetNode(), trigger->eventName);
    }

    /// `seen` holds the spots of the level so far.
    void CheckSpots(Ref<LevelBD> record, std::set<std::string>& seen) const {
        for (const auto& spot : All<LootSpot>()) {
            // A spot without an ident is given out by the rules of an event.
            if (spot->ident.empty()) continue;
            // Without a record for the level, each spot that has an ident is reported here.
            if (!record || !record->FindStaticLoot(spot->ident))
                Report(spot->GetNode(), fmt::format("has no record \"{}\"", spot->ident));
            else if (!seen.insert(spot->ident + ToText(spot->requiredDifficultForShow)).second)
                Report(spot->GetNode(), fmt::format("shares the record \"{}\" with another spot", spot->ident));
        }
    }

private:
    // Searches the whole sub-scene from its node, unlike Has, which looks only at the children of
    // specialParent.
    template <class T>
    std::vector<Ref<T>> All() const {
        return scene.GetNode().GetAllInChildren<T>();
    }
    // A thing placed elsewhere in the sub-scene does not count here, even if All finds it.
    template <class T>
    bool Has() const {
        return !scene.specialParent->ChildrenWith<T>().empty();
    }
    bool HasQuest(QuestType type) const { return std::ranges::count(scene.sceneQuests, type, &SceneQuest::questType); }

    void Report(const Node& node, std::string_view fault) const {
        // The place is given relative to the sub-scene, and the map is counted from 1, so index 0
        // is printed as map 1.
        const Vec3 place = scene.GetNode().ToLocal(node.Position());
        problems.push_back(fmt::format("{}, map {}: {} at {:.0f} {:.0f} {}", SceneName(), scene.Index() + 1, node.name,
                                       place.x, place.z, fault));
    }

    // Tells whether the sub-scene holds what a quest of this kind needs. It looks for presence
    // only; whether the thing can be reached is left to CheckWays.
    bool CanProgress(const SceneQuest& quest) const {
        switch (quest.questType) {
            // Passes without looking for enemies.
            case QuestType::KillThemAll: return true;
            case QuestType::KillWave: return !scene.waveEnemies.empty();
            case QuestType::ReachPosition: return Has<PlaceForQuest>();
            case QuestType::CaptureFlag: return Has<FlagForCapture>();
            // The item is found by the name of its node, which must equal the ident of the quest.
            case QuestType::FindItem: return static_cast<bool>(scene.interactParent->Find(quest.ident));
            // The rules of an event end its level themselves.
            default: return Level::Instance()->levelType != LevelType::Campaign;
        }
    }

    void CheckQuest(const SceneQuest& quest) const {
        if (!CanProgress(quest))
            Report(scene.GetNode(), fmt::format("has nothing that advances its {} quest", ToText(quest.questType)));
        CheckEvent(scene.GetNode(), quest.eventInitialize);
    }

    void CheckEvent(const Node& sender, const std::string& event) const {
        // An event is answered by an operation of that name on any component of the level's own
        // node, not of the sub-scene. An empty event means that nothing is sent.
        const auto answers = [&](const auto& script) { return script->Type().FindOperation(event) != nullptr; };
        if (!event.empty() && std::ranges::none_of(Level::Instance()->GetNode().Components(), answers))
            Report(sender, fmt::format("sends \"{}\", which no script answers", event));
    }

    // "none" is for a trigger that only sends its event.
    void CheckTargets(const Node& trigger, const std::string& idents) const {
        // Several targets are joined by '-': "gate-bridge" is looked up as "gate" and then as
        // "bridge", each with a fresh collection, so one that exists does not hide one that is
        // missing.
        for (const std::string& ident : Split(idents, '-')) {
            PuzzleTargets found;
            found.Collect(trigger, ident);
            if (ident != "none" && found.doors.empty() && found.pedestals.empty() && found.turrets.empty() &&
                found.swordTurrets.empty())
                Report(trigger, fmt::format("has no target \"{}\"", ident));
        }
    }

    // Goes through the kinds in the order given, all with the same reach.
    template <class... Kinds>
    void CheckReached(float reach) const {
        const auto checkAll = [&](const auto& things) {
            for (const auto& thing : things)
                if (!CanReach(thing->GetNode(), reach)) Report(thing->GetNode(), "cannot be reached");
        };
        (checkAll(All<Kinds>()), ...);
    }

    bool CanReach(const Node& thing, float reach) const {
        // Pedestals work from afar, and a wave's originals stand nowhere.
        if (thing.Get<PuzzlePedestals>() || !thing.Parent()->IsActiveInTree()) return true;
        // The path starts where the hero enters the sub-scene. Its end may lie short of the thing,
        // so the gap is measured along the ground, leaving out height: a lever 1.5 from the end
        // passes at a reach of 1.6, one 2 away does not. An empty path counts as out of reach.
        const std::vector<Vec3> path =
            SystemOf<Navigation>().FindPath(scene.At("[SPECIAL]/_START_POSITION_").Position(), thing.Position());
        return !path.empty() && Length(Flat(path.back() - thing.Position())) <= reach;
    }

    const GameScene& scene;
    Problems& problems;
};

// Compares the loaded level with its record; it needs the level to be open still.
void CheckRules(const LevelBD& record, Problems& problems) {
    const Level& level = *Level::Instance();
    // The result window pays only for these two kinds: a puzzle is Bonus in its record alone.
    const LevelType kind = record.levelType == LevelType::Event ? LevelType::Event : LevelType::Campaign;
    if (level.levelType != kind) problems.push_back(fmt::format("{} must be of kind {}", SceneName(), ToText(kind)));
    // It stays paused until its first level-up.
    if (SceneName() == "Level1" && (level.timeOfLevel > 0 || !level.currentScene->waveEnemies.empty()))
        problems.push_back("Level1 must have no countdown and no waves");
}

}  // namespace

// Leaves the level open with its doors and crates hidden, so a caller that goes on with the
// session has to load a scene anew.
Problems AuditLevel(Session& session, const std::string& name) {
    const Ref<LevelBD> record = OpenLevel(session, name);
    // Hidden before any path is sought, so that what lies behind a door or crate is judged as if
    // the way were already open.
    for (const auto& door : World::Current().FindAll<Door>()) door->GetNode().Hide();
    for (const auto& crate : World::Current().FindAll<Crate>()) crate->GetNode().Hide();

    Problems problems;
    // Shared by all sub-scenes because the records belong to the level: two spots in different
    // maps with the same ident and difficulty clash. The same ident under two difficulties does
    // not, as the difficulty is part of the key.
    std::set<std::string> spots;
    for (const auto& scene : Level::Instance()->scenesContainer->ChildrenWith<GameScene>()) {
        EnterSubScene(*scene);
        session.Frame();
        const SubSceneAudit audit(*scene, problems);
        audit.CheckQuests();
        audit.CheckWays();
        audit.CheckTriggers();
        audit.CheckSpots(record, spots);
    }
    // A level without a record has nothing to be compared with; its sub-scenes have still been
    // audited.
    if (record) CheckRules(*record, problems);
    return problems;
}

// All levels go through one session, each opened after the one before, so an exception in one ends
// the check for those that follow.
CONTENT_CHECK("levels") {
    for (const std::string& name : LevelSceneNames())
        std::ranges::move(AuditLevel(session, name), std::back_inserter(problems));
}

}  // namespace merinth
