/*
 * Fills a capture timer while the hero is near and empties it while he is away, until it is full
 * and the flag is taken for good.
 */
#include "level/quests/flag_for_capture.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/declare.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"

namespace merinth {

COMPONENT(FlagForCapture, HeroZone) {
    FIELDS(captured, timeForCapture, ui, fx, completeSound, slider, percentText, indicatorRenderer, completeMaterial,
           _process, _currTime);
}

void FlagForCapture::SetCapturing(bool value) {
    _process = value;
    fx->SetActive(value);
}

void FlagForCapture::Update() {
    if (captured) return;
    // Tested before the timer moves, so the full bar is shown for one update before the capture
    // hides it.
    if (_process && _currTime >= timeForCapture) return Capture();
    // Moves a second per second both ways. With 40 seconds to capture, 10 seconds give 25%, and
    // leaving then drains it in another 10.
    _currTime = MoveTowards(_currTime, _process ? timeForCapture : 0, Time::Delta());

    ui->SetActive(_currTime > 0);
    slider->value = Ratio(_currTime, timeForCapture);
    percentText->text = fmt::format("{}%", CutToInt(slider->value * 100));
}

void FlagForCapture::Capture() {
    // From here on Update returns at once, and a hero who comes back no longer starts the
    // capturing effect.
    captured = true;
    Level::Instance()->currentScene->AddCurrentQuestProgress();
    indicatorRenderer->material = completeMaterial;
    completeSound->Show();
    SetCapturing(false);
    ui->Hide();
}

}  // namespace merinth
