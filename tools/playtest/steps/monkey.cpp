#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/interface.h"
#include "playtest/command.h"
#include "playtest/lookup.h"
#include "playtest/step.h"

namespace merinth {
namespace {

constexpr int kUsualMoves = 1000;
constexpr float kLongestDrag = 0.8f;
constexpr float kLongestPause = 0.4f;
constexpr std::array kTexts{"7", "-1", "0.5", "99999999999", "name", "a b", "../x", "<b>", "Яблоко"};

/// Plays at random, mostly on what can be tapped.
class Monkey {
public:
    // The clock, unlike the frame count, goes on through a restart: no two monkeys of a script make the same moves.
    explicit Monkey(Session& session)
        : session(session), rng(session.Options().game.seed + Device::Now().time_since_epoch().count()) {}

    void Play(int moves) {
        for (int move = 0; move < moves; ++move) {
            Move();
            session.Wait(rng.Range(0.f, kLongestPause));
        }
    }

private:
    void Move() {
        const int percent = rng.Range(0, 100);
        const Vec2 point = AnyPoint();
        if (percent < 55) return session.Click(AnyControl().value_or(point));
        if (percent < 68) return session.Click(point);
        if (percent < 88) return DragFrom(point);
        if (percent < 94) return session.PressKeys({static_cast<Key>(rng.Range(0, static_cast<int>(Key::Count)))});
        if (percent < 97) return session.Type(rng.Pick(kTexts));
        session.Wheel(rng.Range(-3.f, 3.f));
    }

    void DragFrom(Vec2 from) {
        const Vec2 to = AnyPoint();
        session.Drag(from, to, rng.Range(0.f, kLongestDrag));
    }

    Vec2 AnyPoint() { return Vec2{rng.Value(), rng.Value()} * Screen::Size(); }

    std::optional<Vec2> AnyControl() {
        // Asking whether a control can be tapped lays out its whole canvas, so only those that show are asked.
        std::vector<const Node*> untried;
        SystemOf<Interface>().Visit([&](const ElementParts& parts, const Placement&) {
            if (parts.control) untried.push_back(&parts.node);
        });
        while (!untried.empty()) {
            std::swap(untried[rng.Range(0, static_cast<int>(untried.size()))], untried.back());
            const Node& node = *untried.back();
            if (WhyNotTappable(node).empty()) return TapPoint(node);
            untried.pop_back();
        }
        return std::nullopt;
    }

    Session& session;
    Rng rng;
};

}  // namespace

STEP("monkey") {
    Monkey(session).Play(Arguments::Value<int>(arguments.Word()));
}

COMMAND("monkey") {
    const int moves = invocation.argument ? Arguments::Value<int>(*invocation.argument) : kUsualMoves;
    Session session(invocation.session);
    session.Boot();
    Monkey(session).Play(moves);
    PrintLine(fmt::format("monkey: {} moves, ended in {}", moves, SceneName()));
    return true;
}

}  // namespace merinth
