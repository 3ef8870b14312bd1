#pragma once

#include "engine/ui/widget.h"

namespace merinth {

class EquipScreen;
class GameItem;
class HubMergerBagSlot;

/// Turns three equal items into one of the next grade. The most enchanted of them is the one that stays.
class MergerPanel : public Widget, public Singleton<MergerPanel> {
public:
    static constexpr int kSlots = 3;

    void Show();
    void Hide();
    void UpdateWindow();
    void Click_GoToBuildAlchemyLab();

    void SetItemInSlot(const GameItem& targetItem, HubMergerBagSlot& fromSlot);
    void ClickOnMergeSlotForClear(int index);
    void SetUnlockedForAll();
    void SetUnlockedForAvailable();
    void SetLockedForOther(const GameItem& availableItem);
    void SetLockedForAll();

    void ButtonMerge();
    /// The merge's clip ends with this. It is where the bag changes.
    void ShowSucessfulPanel();
    void HideSuccessfulPanel();
    /// From the merge button until the result is closed. Meanwhile the slots cannot change, nor the panel close.
    bool IsMerging() const { return !itemsForProcess.empty(); }

    Ref<EquipScreen> equipScreen;
    Ref<Node> content, slotFab, mergeSlotsContent, buttonMerge, successfulPanel;

private:
    std::vector<Ref<HubMergerBagSlot>> Tiles() const;
    /// Any of those in the slots; empty when there is none.
    Ref<GameItem> ChosenItem() const;
    bool IsFull() const;
    void EmptySlot(int index);
    void EmptyAllSlots();
    void UpdateMergeButton();
    void ShowResult(const GameItem& item);

    /// The tile whose item is in each merge slot.
    std::array<Ref<HubMergerBagSlot>, kSlots> slots;
    /// The one that stays comes first.
    std::vector<Ref<GameItem>> itemsForProcess;
};

}  // namespace merinth
