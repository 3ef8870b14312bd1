#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// Widgets that only content places and binds.
namespace merinth {

/// Writes the number that a binding gives it, such as a slider's value, into a label.
class NumbersToText : public Component {
public:
    void UpdateText(float value) {
        const bool isWritable = decimalCount >= 0 && decimalCount <= kMostDecimals;
        text->text = (isWritable ? FixedText(value, decimalCount) : "") + addAfter;
    }
    /// A whole number keeps its digits whatever the count, and gains only zeros after the point.
    void UpdateText(int value) {
        const char* zeros = decimalCount == 1 ? ".0" : decimalCount == 2 ? ".00" : "";
        text->text = std::to_string(value) + zeros + addAfter;
    }

    Ref<Text> text;
    int decimalCount = 0;
    std::string addAfter;

private:
    static constexpr int kMostDecimals = 2;
};

COMPONENT(NumbersToText, Component) {
    FIELDS(text, decimalCount, addAfter);
    OVERLOAD(UpdateText, void(float));
    OVERLOAD(UpdateText, void(int));
}

/// Fires its event the first time that a slider comes near its end.
class EventSlider : public Component {
public:
    void CheckSliderValue(float value) {
        if (value >= minTargetValue && !std::exchange(_complete, true)) OnCompleteEvent.Invoke();
    }

    float minTargetValue = 0.98f;
    Event<> OnCompleteEvent;

private:
    bool _complete = false;
};

COMPONENT(EventSlider, Component) {
    FIELDS(minTargetValue, OnCompleteEvent);
    OPERATIONS(CheckSliderValue);
}

/// Gives its image the picture, place and size meant for this build, which takes the Android ones.
class SpriteDependPlatform : public Component {
public:
    Sprite android, ios;
    Vec2 androidLocalPos{0}, iosLocalPos{0};
    Vec2 androidSize{0}, iosSize{0};

private:
    void OnCreate() override {
        Require<Image>().sprite = android;
        Require<RectTransform>().size = androidSize;
        GetNode().localPosition = {androidLocalPos, 0};
    }
};

COMPONENT(SpriteDependPlatform, Component) {
    FIELDS(android, ios, androidLocalPos, iosLocalPos, androidSize, iosSize);
}

}  // namespace merinth
