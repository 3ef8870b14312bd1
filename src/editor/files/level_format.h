#pragma once

#include "engine/platform/files.h"
#include "engine/scene/node.h"
#include "engine/scene/xml_attributes.h"

namespace merinth {

class SubScene;
struct SceneQuest;

// What the writer and the reader of level files share: where the files lie, and each element's attributes.

inline constexpr std::string_view kLevelExtension = ".level";

Files::Path LevelsFolder();
/// Both throw a Failure on a name that is not plain.
Files::Path LevelFile(const std::string& level);
Files::Path TerrainFile(const std::string& level, const std::string& subScene);
/// It can stand in a path without leading anywhere else.
bool IsPlainName(std::string_view name);

/// The attributes of "Technical" and "Level".
struct LevelHeading {
    void ExchangeTechnical(XmlAttributes attributes);
    void ExchangeNames(XmlAttributes attributes);

    std::string createDate;
    Vec3 cameraPosition{0}, cameraAngles{0};
    std::string ruName, enName;
};

void ExchangeScene(XmlAttributes attributes, SubScene& scene);
void ExchangeQuest(XmlAttributes attributes, SceneQuest& quest);
/// Position, rotation and scale.
void ExchangePlace(XmlAttributes attributes, Node& object);
/// The settings of the components that do not store their own.
void ExchangeComponents(XmlAttributes attributes, Node& object);

}  // namespace merinth
