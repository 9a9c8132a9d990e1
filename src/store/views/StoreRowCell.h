#pragma once

#include "engine/assets/Template.h"
#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

#include <optional>
#include <vector>

namespace Tavrelo::Game {

// One row of a shop grid: a slot for each card that fits across, none where the row is not full.
template <typename Item>
struct StoreRowModel {
    std::vector<std::optional<Item>> itemViewModels;
    int rowIndex = 0;

    // Cuts the items into rows of perRow, padding the last with none.
    static std::vector<StoreRowModel> Cut(const std::vector<Item>& items, int perRow) {
        std::vector<StoreRowModel> rows;
        for (size_t first = 0; first < items.size(); first += size_t(perRow)) {
            StoreRowModel& row =
                rows.emplace_back(std::vector<std::optional<Item>>(size_t(perRow)), int(rows.size()));
            for (size_t slot = 0; slot < size_t(perRow) && first + slot < items.size(); ++slot) {
                row.itemViewModels[slot] = items[first + slot];
            }
        }
        return rows;
    }
};

// What the shelf needs of any row to draw the upper rows over the lower ones where they overlap.
class StoreRowCellBase : public CollectionViewCell {
public:
    int RowIndex() const { return m_rowIndex; }

protected:
    int m_rowIndex = 0;
};

// A row cell whose slots under "content/slots" are cells of Slot, made from one template that all rows share.
template <typename Slot, typename Item>
class StoreRowCell : public StoreRowCellBase {
public:
    void UpdateContents(const StoreRowModel<Item>& row) {
        m_rowIndex = row.rowIndex;
        std::vector<Node*> slots = LiveSlots();
        while (slots.size() < row.itemViewModels.size()) {
            slots.push_back(&SlotTemplate().Instantiate(&Child("content/slots")));
        }
        while (slots.size() > row.itemViewModels.size()) {
            slots.back()->Destroy();
            slots.pop_back();
        }
        for (size_t i = 0; i < slots.size(); ++i) {
            slots[i]->template Require<Slot>().UpdateContents(row.itemViewModels[i]);
        }
    }

protected:
    // The slot's template, as "bundle/Name".
    virtual const char* SlotPath() const = 0;

private:
    std::vector<Node*> LiveSlots() const {
        std::vector<Node*> slots;
        for (Node* slot : Child("content/slots").Children()) {
            if (!slot->IsDestroyed()) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    const Template& SlotTemplate() {
        if (!m_slotTemplate) {
            m_slotTemplate = Template::Load(SlotPath());
        }
        return m_slotTemplate;
    }

    Template m_slotTemplate;
};

} // namespace Tavrelo::Game
