#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace merinth {

/// One choice from a list that opens under it. Writing `value` changes it quietly.
class Dropdown : public Button {
public:
    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    /// Templates: a canvas with a "List" that holds a ScrollView, and a Button with a "Label" and a "Mark".
    Ref<Node> listTemplate;
    Ref<Node> optionTemplate;
    Event<int> onValueChanged;

    /// Keeps it in range, and raises the event when the value changes.
    void SetValue(int newValue);
    void Click() override;
    void Close();

private:
    void LateUpdate() override;
    void OnDisable() override { Close(); }
    void AddOption(Node& content, int index);
    void PlaceList(Node& list, float wantedHeight);

    Ref<Node> openList;
};

}  // namespace merinth
