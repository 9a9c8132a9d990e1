#pragma once

#include "engine/assets/Template.h"
#include "engine/ui/Alignment.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// The grid of plant positions. It places its slots from its own pivot, which belongs at the top left. Every
// relayout makes the slots anew, so whoever holds one must look it up again.
class FixedGridLayoutGroup : public BaseBehaviour {
public:
    // The built-in "UI/Ground/PlantCellSlot" unless set.
    Template PrefabCellSlot;

    // Setting a different value lays the grid out at once.
    const Padding& GetPadding() const { return m_Padding; }
    void SetPadding(Padding padding) { SetProperty(m_Padding, padding); }
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing) { SetProperty(m_Spacing, spacing); }
    int Columns() const { return m_Columns; }
    void SetColumns(int columns) { SetProperty(m_Columns, columns); }
    int Rows() const { return m_Rows; }
    void SetRows(int rows) { SetProperty(m_Rows, rows); }

    void Reload();
    Vec2 CellSize() const { return m_CellSize; }

    // Row by row. Outside the grid these give null and -1.
    const std::vector<Ref<Node>>& Children() const { return m_Children; }
    int ChildCount() const { return int(m_Children.size()); }
    Node* GetChild(int index) const;
    int GetIndexForChild(const Node* child) const;
    // From the two digits that end the slot's name; 0 when there are none.
    static int GetSlotViewOriginalIndex(const Node* slot);

    // Gives every slot the current world's base, hidden until a plant stands there.
    void UpdateSlotsBaseImage();
    // Returns a slot that was raised for a drag to its place in the drawing order.
    void UpdateSlotsSiblingIndex();

private:
    template <typename T>
    void SetProperty(T& field, T value) {
        if (value != std::exchange(field, value)) {
            Reload();
        }
    }

    void SetupSlots();

    static const Registration<FixedGridLayoutGroup> s_registration;

    Padding m_Padding;
    Vec2 m_Spacing{};
    int m_Columns = 4;
    int m_Rows = 4;
    Vec2 m_CellSize{};
    std::vector<Ref<Node>> m_Children;
};

} // namespace Tavrelo::Framework
