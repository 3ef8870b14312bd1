/*
 * Holds helpers without state of their own for chances, curves, dropdowns, node trees and the
 * device. The functions that destroy or hide children share ChildrenFrom, which hands them a
 * separate list, so that detaching a node does not disturb the walk.
 */
#include "toolkit/velm_common.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/dropdown.h"
#include "toolkit/localisation/localizator.h"

namespace merinth::VELMCommon {
namespace {

std::vector<Ref<Node>> ChildrenFrom(const Node& parent, int startIndex) {
    std::vector<Ref<Node>> children = parent.Children();
    // The clamp accepts any start: of 5 children, 2 leaves the last three, -1 leaves all and 9
    // leaves none.
    children.erase(children.begin(), children.begin() + std::clamp(startIndex, 0, parent.ChildCount()));
    return children;
}

}  // namespace

bool IsSuccesfull(float chancePercent) {
    return chancePercent >= Random::Range(0.f, 100.f);
}

float GetValueFromPercent(float percent, float fromValue) {
    return percent * fromValue / 100;
}

float GetPercent(float value, float from) {
    return Ratio(value, from);
}

float GetPercent100(float value, float from) {
    return GetPercent(value, from) * 100;
}

Vec3 GetRadiusPosition(Vec3 center, float radius) {
    const float angle = Radians(Random::Value() * 360);
    return center + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
}

Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    // The weights sum to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The curve starts at p0 and
    // ends at p3, and only leans towards p1 and p2.
    return rest * rest * rest * p0 + 3 * rest * rest * t * p1 + 3 * rest * t * t * p2 + t * t * t * p3;
}

Vec3 GetBezierFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    // Not normalised: at t = 0 it is 3 * (p1 - p0), so its length depends on how far apart the
    // points are.
    return 3 * rest * rest * (p1 - p0) + 6 * rest * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

std::string GetDateTimeInCurrentLocalizationCulture(const std::string& date) {
    const std::optional<DateTime> moment = ParseDate(date);
    // Text that does not parse comes back unchanged, as it does for the other languages.
    if (!moment || VELMLocalizator::Instance()->currLanguage != Language::Russian) return date;
    const std::chrono::hh_mm_ss time(*moment - std::chrono::floor<std::chrono::days>(*moment));
    // Only the date word of the short text is kept. The hour is not padded, so the time reads like
    // 9:05:07.
    return fmt::format("{} {}:{:02}:{:02}", Words(ShortDateText(*moment))[0], time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

void SetUiDropdownOptions(Dropdown& dropdown, std::vector<std::string> options) {
    dropdown.options = std::move(options);
    dropdown.value = 0;
}

bool SetUiDropdownValue(Dropdown& dropdown, std::string_view text, bool withoutNotify) {
    const auto found = std::ranges::find(dropdown.options, text);
    const bool isFound = found != dropdown.options.end();
    const int index = isFound ? static_cast<int>(found - dropdown.options.begin()) : 0;
    // A failed search goes through SetValue even when `withoutNotify` is set, so listeners learn
    // of the fall back to index 0.
    if (isFound && withoutNotify)
        dropdown.value = index;
    else
        dropdown.SetValue(index);
    return isFound;
}

void DestroyChildsInParent(Node& parent, int startIndex) {
    std::vector<Ref<Node>> children = ChildrenFrom(parent, startIndex);
    DestroyObjectsFromList(children);
}

bool DestroyObjectsFromList(std::vector<Ref<Node>>& objects) {
    // The caller's list is emptied before the first node is destroyed, and the loop runs over the
    // old contents. Empty references are skipped, and the result is true even for an empty list.
    for (const Ref<Node>& object : std::exchange(objects, {})) {
        if (!object) continue;
        object->Destroy();
        object->SetParent({});
    }
    return true;
}

void DisableChildsInParent(Node& parent, int startIndex) {
    for (const Ref<Node>& child : ChildrenFrom(parent, startIndex)) child->Hide();
}

std::vector<Ref<Node>> GetAllObjectsListOnTargetObject(const Node& target, const std::vector<std::string>& skipNames) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& child : target.Children()) {
        // Skipping a child skips its subtree too. With children A (holding B) and C (holding D),
        // skipping "C" gives A, B.
        if (std::ranges::count(skipNames, child->name)) continue;
        found.push_back(child);
        std::ranges::copy(GetAllObjectsListOnTargetObject(*child, skipNames), std::back_inserter(found));
    }
    return found;
}

std::string GetClearAppVersion() {
    const std::string version = Device::Version();
    // Without a "_" rfind gives npos and the whole version is kept; "1.4_beta_7" becomes
    // "1.4_beta".
    return version.substr(0, version.rfind('_'));
}

bool StringContainOnlyDigits(std::string_view text) {
    // Empty text passes; a sign, a space or a decimal point fails.
    return text.find_first_not_of("0123456789") == text.npos;
}

void CursorLock() {
    Screen::SetCursorLocked(true);
}

void CursorUnlock() {
    Screen::SetCursorLocked(false);
}

}  // namespace merinth::VELMCommon
