/*
 * Lets many elements share one animator controller while each plays its own clips. Prepare puts
 * the element's clips in place of the controller's sample ones, and the Play methods then only set
 * triggers. Enabling the element can start its show clip by itself.
 */
#include "engine/animation/animator.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"

namespace merinth {

/// Plays an element's own show, hide and custom clips through the shared controller "UIAnimator".
class UIAnimator : public Component {
public:
    void Prepare();
    void PlayShowAnimation();
    void PlayHideAnimation();
    // Unlike show and hide, the custom triggers are set even when their clip is empty.
    void PlayCustom1Animation() { animator->SetTrigger("Custom1"); }
    void PlayCustom2Animation() { animator->SetTrigger("Custom2"); }
    void PlayCustom3Animation() { animator->SetTrigger("Custom3"); }

    Ref<Animator> animator;
    bool playShowOnEnable = true;
    bool canvasGroupToZeroBeforeShow = false;
    ClipName showAnimation, hideAnimation, customAnimation1, customAnimation2, customAnimation3;
    Asset<"controller"> uiAnimatorController = "UIAnimator";

private:
    void OnCreate() override { Prepare(); }
    void OnEnable() override;
};

COMPONENT(UIAnimator, Component) {
    FIELDS(animator, playShowOnEnable, canvasGroupToZeroBeforeShow, showAnimation, hideAnimation, customAnimation1,
           customAnimation2, customAnimation3, uiAnimatorController);
    OPERATIONS(Prepare, PlayShowAnimation, PlayHideAnimation, PlayCustom1Animation, PlayCustom2Animation,
               PlayCustom3Animation);
}

void UIAnimator::Prepare() {
    // The controller is assigned first because the overrides replace clips that belong to it.
    animator->controller = uiAnimatorController;
    const std::pair<ClipName, ClipName> replacements[] = {
        {"Sample_Show", showAnimation},       {"Sample_Hide", hideAnimation},
        {"Sample_Custom1", customAnimation1}, {"Sample_Custom2", customAnimation2},
        {"Sample_Custom3", customAnimation3},
    };
    for (const auto& [placeholder, clip] : replacements)
        if (clip) animator->OverrideClip(placeholder, clip);
}

void UIAnimator::PlayShowAnimation() {
    // Leaving before the alpha is cleared matters: without a clip to raise it again, the element
    // could stay invisible.
    if (!showAnimation) return;
    if (canvasGroupToZeroBeforeShow) Require<CanvasGroup>().alpha = 0;
    animator->SetTrigger("Show");
}

void UIAnimator::PlayHideAnimation() {
    if (hideAnimation) animator->SetTrigger("Hide");
}

void UIAnimator::OnEnable() {
    if (playShowOnEnable) PlayShowAnimation();
}

}  // namespace merinth
