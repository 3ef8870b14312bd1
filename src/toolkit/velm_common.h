#pragma once

#include "engine/scene/node.h"

namespace merinth {

class Dropdown;

/// Small functions that any scene may need.
namespace VELMCommon {

/// Prices that the player cannot pay.
inline constexpr Color ColorOrange{1, 0.7f, 0, 1};
inline constexpr Color ColorGreenLight{0.5f, 1, 0.5f, 1};

bool IsSuccesfull(float chancePercent);
float GetValueFromPercent(float percent, float fromValue);
float GetPercent(float value, float from);
float GetPercent100(float value, float from);

/// A random point on the horizontal circle around `center`.
Vec3 GetRadiusPosition(Vec3 center, float radius);
Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetBezierFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// Takes the form of DateText; only Russian writes it another way.
std::string GetDateTimeInCurrentLocalizationCulture(const std::string& date);

void SetUiDropdownOptions(Dropdown& dropdown, std::vector<std::string> options);
/// When no option has this text, selects the first, with the change event, and returns false.
bool SetUiDropdownValue(Dropdown& dropdown, std::string_view text, bool withoutNotify);

/// These two detach and switch off at once; the nodes are freed at the frame's end.
void DestroyChildsInParent(Node& parent, int startIndex = 0);
bool DestroyObjectsFromList(std::vector<Ref<Node>>& objects);
void DisableChildsInParent(Node& parent, int startIndex = 0);
/// Every descendant, depth first, apart from the trees whose top has a name in `skipNames`.
std::vector<Ref<Node>> GetAllObjectsListOnTargetObject(const Node& target, const std::vector<std::string>& skipNames);

/// The game's version up to its last "_".
std::string GetClearAppVersion();
bool StringContainOnlyDigits(std::string_view text);
void CursorLock();
void CursorUnlock();

}  // namespace VELMCommon
}  // namespace merinth
