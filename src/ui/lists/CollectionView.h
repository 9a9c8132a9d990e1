#pragma once

#include "ui/lists/CollectionViewCell.h"
#include "ui/lists/CollectionViewData.h"
#include "ui/lists/CollectionViewDataSource.h"
#include "ui/lists/CustomScrollRect.h"
#include "ui/lists/DragShadows.h"

namespace Tavrelo::CollectionView {

// The list or grid behind every list page. Only what is in view has a node; cells that leave are put aside
// and filled again for the next. Most pages drive it through a ListSource.
class CollectionView : public Framework::CustomScrollRect {
public:
    bool showDragShadow = true;

    // The source and the delegate have to live as long as the view, or be taken off it.
    void Init(std::shared_ptr<CollectionViewLayout> layout, ICollectionViewDataSource* dataSource,
              ICollectionViewDelegate* theDelegate);
    ICollectionViewDataSource* DataSource() const { return m_dataSource; }
    void SetDataSource(ICollectionViewDataSource* dataSource);
    ICollectionViewDelegate* GetDelegate() const { return m_delegate; }
    void SetDelegate(ICollectionViewDelegate* theDelegate) { m_delegate = theDelegate; }
    CollectionViewLayout* GetLayout() const { return m_layout.get(); }
    void SetCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);

    // For the data source. New cells are named Cell_1, Cell_2 and so on.
    void RegisterPrefabForCell(const std::string& reuseIdentifier, Template prefab);
    bool HasPrefabForCell(const std::string& reuseIdentifier) const {
        return m_cellKinds.contains(reuseIdentifier);
    }
    void RegisterPrefabForSupplementaryView(const std::string& kind, const std::string& reuseIdentifier,
                                            Template prefab);
    CollectionViewCell& DequeueReusableCellWithReuseIdentifier(const std::string& reuseIdentifier,
                                                               IndexPath indexPath);
    CollectionReusableView& DequeueReusableSupplementaryView(const std::string& kind,
                                                             const std::string& reuseIdentifier,
                                                             IndexPath indexPath);

    // Puts every cell aside; they are asked for again after this frame's updates.
    void ReloadData();
    void InvalidateLayout();
    // Does that now, for code that needs the cells at once.
    void UpdateVisibleCells();

    int NumberOfSections() { return collectionViewData ? collectionViewData->NumberOfSections() : 0; }
    int NumberOfItemsInSection(int section) {
        return collectionViewData ? collectionViewData->NumberOfItemsInSection(section) : 0;
    }
    CollectionViewLayoutAttributes LayoutAttributesForItem(IndexPath indexPath);
    std::optional<CollectionViewLayoutAttributes> LayoutAttributesForSupplementary(const std::string& kind,
                                                                                   IndexPath indexPath);
    // Brings the item to the view's start (0), its middle (0.5) or its end (1), as far as the content allows.
    void ScrollToItem(IndexPath indexPath, float place = 0.5f);

    // What is shown, in the order in which it appeared.
    std::vector<CollectionViewCell*> VisibleCells() const;
    std::vector<IndexPath> IndexPathsForVisibleItems() const;
    CollectionViewCell* CellForItemAtIndexPath(IndexPath indexPath) const;
    std::optional<IndexPath> IndexPathForCell(const CollectionViewCell& cell) const;
    // The point is measured from the content's top left corner, y down.
    std::optional<IndexPath> IndexPathForItemAtPoint(Vec2 point);

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void EnsureLayoutHasRebuilt() override;

private:
    // The template of one reuse identifier, and its views that wait.
    struct ViewKind {
        Template prefab;
        std::vector<Ref<CollectionReusableView>> queue;
    };

    struct ShownView {
        CollectionViewItemKey key;
        Ref<CollectionReusableView> view;
    };

    void MakeMissingParts();
    void AnchorContent();
    CollectionViewLayout& PreparedLayout();
    void UpdateScrollContent();
    const std::vector<CollectionViewLayoutAttributes>& GetVisibleLayoutAttributesList();

    bool isNeedUpdateVisibleCells();
    // False when filling a cell has reloaded the list or closed its page.
    bool AddNewViews(const std::vector<CollectionViewLayoutAttributes>& visible);
    void DetectAndReuseItemsExcludeKeys(const std::vector<CollectionViewLayoutAttributes>& visible);
    void ShowElement(const CollectionViewLayoutAttributes& attributes);
    CollectionReusableView* FindShown(const CollectionViewItemKey& key) const;
    CollectionReusableView* TakeQueued(ViewKind& kind);
    Node& Instantiate(const ViewKind& kind, const std::string& identifier);
    void QueueReusableView(const ShownView& shown);

    ICollectionViewDataSource* m_dataSource = nullptr;
    ICollectionViewDelegate* m_delegate = nullptr;
    std::shared_ptr<CollectionViewLayout> m_layout;
    std::optional<CollectionViewData> collectionViewData;
    std::optional<DragShadows> m_shadows;
    Ref<Node> m_reusablePool;

    std::map<std::string, ViewKind> m_cellKinds;
    // By kind + "/" + reuse identifier.
    std::map<std::string, ViewKind> m_supplementaryKinds;
    std::vector<ShownView> m_allVisibleViewsDict;
    std::vector<CollectionViewLayoutAttributes> m_oldVisibleLayoutAttributesList;
    // The size that the layout was prepared for.
    Vec2 m_laidOutViewSize{};
    int m_numBookWorldCellInstancesCreated = 0;
    int m_reloadCount = 0;
    bool m_requiresReload = false;
    bool m_requiresRefresh = false;
};

} // namespace Tavrelo::CollectionView

namespace Tavrelo::Game {
using ::Tavrelo::CollectionView::CollectionView;
} // namespace Tavrelo::Game
