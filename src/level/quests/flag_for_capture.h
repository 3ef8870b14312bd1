#pragma once

#include "level/run/hero_zone.h"

namespace merinth {

class MeshRenderer;
class Slider;
class Text;

/// A flag that the hero takes by standing near it. Progress drains away while the hero is elsewhere.
class FlagForCapture : public HeroZone {
public:
    bool captured = false;
    float timeForCapture = 40;
    Ref<Node> ui, fx, completeSound;
    Ref<Slider> slider;
    Ref<Text> percentText;
    Ref<MeshRenderer> indicatorRenderer;
    Asset<"material"> completeMaterial;
    bool _process = false;
    float _currTime = 0;

private:
    void OnHeroEnter() override { SetCapturing(!captured); }
    void OnHeroExit() override { SetCapturing(false); }
    void Update() override;

    void SetCapturing(bool value);
    void Capture();
};

}  // namespace merinth
