/*
 * Shows a long list through few views: views that scroll out are pooled and handed out again. The
 * layout gives the frames, the data source fills the views, and m_allVisibleViewsDict pairs keys
 * with the views on show. OnUpdate carries out a pending reload; OnLateUpdate then sizes the
 * content, scrolls and, when the visible attributes have changed or a refresh is due, has
 * UpdateVisibleCells show newcomers and release the rest. Init comes first, and a cell template
 * must be registered before a pending reload can run.
 */
#include "ui/lists/CollectionView.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "framework/LogUtil.h"

namespace Tavrelo::CollectionView {

LUMFERN_COMPONENT(CollectionView).Field("showDragShadow", &CollectionView::showDragShadow);

namespace {

// Reuses a child of that name, so that calling it again adds no second one.
Node& StretchedChild(Node& parent, const char* name) {
    if (Node* existing = parent.Find(name)) {
        return *existing;
    }
    Node& child = Node::Create(name, &parent);
    child.Stretch();
    return child;
}

std::string SupplementaryKey(const std::string& kind, const std::string& reuseIdentifier) {
    return kind + "/" + reuseIdentifier;
}

CollectionViewItemKey KeyOf(const CollectionViewLayoutAttributes& attributes) {
    return CollectionViewItemKey::CollectionViewItemKeyForLayoutAttributes(attributes);
}

} // namespace

void CollectionView::OnCreate() {
    MakeMissingParts();
}

// Runs from both OnCreate and Init, so it does not matter which comes first. Parts that exist
// already are kept.
void CollectionView::MakeMissingParts() {
    if (!Content()) {
        Node& viewport = StretchedChild(GetNode(), "Viewport");
        SetViewport(&viewport);
        SetContent(&StretchedChild(viewport, "Content"));
    }
    ViewRect().GetOrAdd<RectMask>();
    // The gaps between cells drag the list too.
    if (!ViewRect().Get<Graphic>()) {
        ViewRect().Add<TouchArea>();
    }
    m_reusablePool = &StretchedChild(GetNode(), "ReusablePool");
    // Queued views are moved under this inactive node, which hides them without touching their own
    // active state.
    m_reusablePool->SetActive(false);
}

void CollectionView::Init(std::shared_ptr<CollectionViewLayout> layout, ICollectionViewDataSource* dataSource,
                          ICollectionViewDelegate* theDelegate) {
    MakeMissingParts();
    SetDataSource(dataSource);
    SetDelegate(theDelegate);
    // The layout comes last because setting it measures the content at once, and the data source
    // should be in place by then.
    SetCollectionViewLayout(std::move(layout));
    // The shadows are made here only. Clearing the field later stops them, but setting it later
    // has no effect until Init is called again.
    if (showDragShadow && !m_shadows) {
        m_shadows.emplace(ViewRect());
    }
}

void CollectionView::SetDataSource(ICollectionViewDataSource* dataSource) {
    // Setting the same source again does nothing; when only its data has changed, ReloadData has
    // to be called. A new source just marks the reload, which OnUpdate carries out.
    if (dataSource == std::exchange(m_dataSource, dataSource)) {
        return;
    }
    m_requiresReload = true;
    InvalidateLayout();
}

void CollectionView::SetCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout) {
    if (layout == m_layout) {
        return;
    }
    // Must come before the move below, which leaves the parameter empty. The layout must not be
    // null here.
    collectionViewData.emplace(*this, *layout);
    m_layout = std::move(layout);
    m_layout->collectionView = this;
    AnchorContent();
    UpdateScrollContent();
}

void CollectionView::AnchorContent() {
    const bool sideways = m_layout->IsHorizontal();
    // With both axes allowed, the one the layout does not use is switched off. If only one is
    // allowed, the setting is left as it is.
    if (horizontal && vertical) {
        (sideways ? vertical : horizontal) = false;
    }
    Node& content = *Content();
    // The content hangs on the left edge when sideways and on the top edge otherwise, stretched
    // across the other axis. The zero size delta then makes it exactly as wide or high as the
    // viewport there, and UpdateScrollContent sets the remaining axis.
    content.SetAnchors({0, sideways ? 0 : 1}, {sideways ? 0 : 1, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({});
    content.SetAnchoredPosition({});
}

void CollectionView::RegisterPrefabForCell(const std::string& reuseIdentifier, Template prefab) {
    // Also lifts the hold in OnUpdate, which waits for the first registered kind. Views already
    // queued under the identifier stay in use when the template is replaced.
    m_cellKinds[reuseIdentifier].prefab = std::move(prefab);
}

void CollectionView::RegisterPrefabForSupplementaryView(const std::string& kind,
                                                        const std::string& reuseIdentifier, Template prefab) {
    m_supplementaryKinds[SupplementaryKey(kind, reuseIdentifier)].prefab = std::move(prefab);
}

// Prefers a queued cell and instantiates one only when there is none, so the number of cells
// follows what is visible and not the length of the list. An identifier that was not registered
// gets an entry without a template, and Instantiate throws.
CollectionViewCell& CollectionView::DequeueReusableCellWithReuseIdentifier(const std::string& reuseIdentifier,
                                                                           IndexPath indexPath) {
    ViewKind& kind = m_cellKinds[reuseIdentifier];
    auto* cell = static_cast<CollectionViewCell*>(TakeQueued(kind));
    if (!cell) {
        Node& node = Instantiate(kind, reuseIdentifier);
        node.SetName(fmt::format("Cell_{}", ++m_numBookWorldCellInstancesCreated));
        cell = &node.Require<CollectionViewCell>();
        cell->SetReuseIdentifier(reuseIdentifier);
    }
    // The attributes are applied before the data source fills the cell, so that it can rely on the
    // cell's frame and index path.
    cell->ApplyLayoutAttributes(LayoutAttributesForItem(indexPath));
    return *cell;
}

CollectionReusableView& CollectionView::DequeueReusableSupplementaryView(const std::string& kind,
                                                                         const std::string& reuseIdentifier,
                                                                         IndexPath indexPath) {
    const std::string key = SupplementaryKey(kind, reuseIdentifier);
    CollectionReusableView* view = TakeQueued(m_supplementaryKinds[key]);
    if (!view) {
        Node& node = Instantiate(m_supplementaryKinds[key], key);
        node.SetName("Header");
        view = &node.Require<CollectionReusableView>();
        view->SetReuseIdentifier(reuseIdentifier);
    }
    // Without attributes from the layout the view is returned as it is, and a reused one may still
    // have its former place until ShowElement applies the new one.
    if (const auto attributes = LayoutAttributesForSupplementary(kind, indexPath)) {
        view->ApplyLayoutAttributes(*attributes);
    }
    return *view;
}

CollectionReusableView* CollectionView::TakeQueued(ViewKind& kind) {
    // A queued view may have been destroyed in the meantime; such entries are dropped before the
    // last one is taken.
    std::erase(kind.queue, nullptr);
    if (kind.queue.empty()) {
        return nullptr;
    }
    CollectionReusableView* view = kind.queue.back().Get();
    kind.queue.pop_back();
    // Moving the view out of the inactive pool is also what makes it visible again.
    view->GetNode().SetParent(Content());
    return view;
}

Node& CollectionView::Instantiate(const ViewKind& kind, const std::string& identifier) {
    if (!kind.prefab) {
        throw std::logic_error(fmt::format("{} has no template for {}", GetNode().Path(), identifier));
    }
    return kind.prefab.Instantiate(Content());
}

void CollectionView::QueueReusableView(const ShownView& shown) {
    CollectionReusableView* view = shown.view.Get();
    if (!view) {
        return;
    }
    view->GetNode().SetParent(m_reusablePool.Get());
    view->PrepareForReuse();
    // The queue must be the one its dequeue method looks in: cells by reuse identifier alone,
    // other views by kind and identifier together.
    if (shown.key.type == CollectionViewItemType::Cell) {
        m_cellKinds[view->ReuseIdentifier()].queue.emplace_back(view);
    } else {
        m_supplementaryKinds[SupplementaryKey(shown.key.identifier, view->ReuseIdentifier())]
            .queue.emplace_back(view);
    }
}

void CollectionView::ReloadData() {
    InvalidateLayout();
    // Lets AddNewViews notice a reload that happened while it was filling a view.
    ++m_reloadCount;
    // The list is emptied before the views are queued, so code that runs in PrepareForReuse finds
    // none of them on show. New views are not made here but by the refresh in the next
    // OnLateUpdate.
    for (const ShownView& shown : std::exchange(m_allVisibleViewsDict, {})) {
        QueueReusableView(shown);
    }
    m_requiresReload = false;
    m_requiresRefresh = true;
}

void CollectionView::InvalidateLayout() {
    if (collectionViewData) {
        collectionViewData->Invalidate();
    }
}

void CollectionView::OnUpdate() {
    if (m_requiresReload && !m_cellKinds.empty()) {
        ReloadData();
    }
}

void CollectionView::OnLateUpdate() {
    if (Framework::LogUtil::NeedLogForFlag(Framework::SectionFlags::CollectionView)) {
        Framework::LogUtil::Log(Framework::SectionFlags::CollectionView,
                                fmt::format("m_requiresRefresh = {}", m_requiresRefresh));
    }
    // The content gets its size before the base class scrolls, and the visible elements are worked
    // out after it has moved. The destroyed check covers a page that was closed during the
    // scrolling.
    UpdateScrollContent();
    CustomScrollRect::OnLateUpdate();
    if (collectionViewData && !IsDestroyed() && (m_requiresRefresh || isNeedUpdateVisibleCells())) {
        UpdateVisibleCells();
    }
}

void CollectionView::EnsureLayoutHasRebuilt() {
    CustomScrollRect::EnsureLayoutHasRebuilt();
    UpdateScrollContent();
}

void CollectionView::UpdateScrollContent() {
    if (!collectionViewData) {
        return;
    }
    const Rect bounds = ViewRect().LocalRect();
    // The new size is stored even if the layout does not care about it, so one change of size is
    // asked about once.
    const bool isResized = bounds.Size() != std::exchange(m_laidOutViewSize, bounds.Size());
    if (isResized && m_layout->ShouldInvalidateLayoutForBoundsChange(bounds)) {
        InvalidateLayout();
    }
    const Rect area = collectionViewData->CollectionViewContentRect();
    if (m_layout->IsHorizontal()) {
        Content()->SetWidth(area.width);
    } else {
        Content()->SetHeight(area.height);
    }
}

const std::vector<CollectionViewLayoutAttributes>& CollectionView::GetVisibleLayoutAttributesList() {
    UpdateScrollContent();
    // The bounds must be taken afresh, since the line above may have resized the content.
    UpdateBounds();
    const Rect& view = ViewBounds();
    const Rect& content = ContentBounds();
    // Turns the view's place into layout coordinates, which run down from the content's top. If
    // the content's top is at 700 and the view's at 400, the rectangle starts at y = 300, meaning
    // the list is scrolled down by 300.
    return collectionViewData->LayoutAttributesForElementsInRect(
        {view.x - content.x, content.Max().y - view.Max().y, view.width, view.height});
}

// Whole attributes are compared, not only index paths: a view that was resized gets new frames for the same
// items, and a header leaving gives way to the cell of the same index path, and either must be placed anew.
bool CollectionView::isNeedUpdateVisibleCells() {
    const std::vector<CollectionViewLayoutAttributes>& visible = GetVisibleLayoutAttributesList();
    return !visible.empty() && visible != m_oldVisibleLayoutAttributesList;
}

void CollectionView::UpdateVisibleCells() {
    if (!collectionViewData) {
        return;
    }
    Framework::LogUtil::Log(Framework::SectionFlags::CollectionView, "UpdateVisibleCells ...");
    // A copy, since filling a cell may reload the list or close the page.
    const std::vector<CollectionViewLayoutAttributes> visible = GetVisibleLayoutAttributesList();
    // Cleared before any cell is filled, so a refresh asked for during the filling is kept for the
    // next frame.
    m_requiresRefresh = false;
    // With nothing in view, say while the view has no size, what was shown stays for when it has.
    if (visible.empty()) {
        return;
    }
    m_oldVisibleLayoutAttributesList = visible;
    if (AddNewViews(visible)) {
        DetectAndReuseItemsExcludeKeys(visible);
    }
}

// Returns false when the caller must not go on, because the page is gone or its views were all
// queued again.
bool CollectionView::AddNewViews(const std::vector<CollectionViewLayoutAttributes>& visible) {
    const int reloadCount = m_reloadCount;
    for (const CollectionViewLayoutAttributes& attributes : visible) {
        ShowElement(attributes);
        if (IsDestroyed()) {
            return false;
        }
        if (reloadCount != m_reloadCount) {
            // A second reload is needed because the view being filled was added to the list only
            // after the first one, and has to be taken back too.
            ReloadData();
            return false;
        }
    }
    return true;
}

// Runs after the new views are in, so a view that leaves now can be reused from the next pass on.
// The leaving ones are copied out and removed from the list before queueing, because
// PrepareForReuse may call back into this view.
void CollectionView::DetectAndReuseItemsExcludeKeys(
    const std::vector<CollectionViewLayoutAttributes>& visible) {
    const auto leaving =
        std::ranges::stable_partition(m_allVisibleViewsDict, [&visible](const ShownView& shown) {
            return std::ranges::find(visible, shown.key, KeyOf) != visible.end();
        });
    const std::vector<ShownView> released(leaving.begin(), leaving.end());
    m_allVisibleViewsDict.erase(leaving.begin(), leaving.end());
    for (const ShownView& shown : released) {
        QueueReusableView(shown);
    }
}

void CollectionView::ShowElement(const CollectionViewLayoutAttributes& attributes) {
    const CollectionViewItemKey key = KeyOf(attributes);
    // A view already on show is only moved, not filled again, so changed data appears only through
    // ReloadData.
    if (CollectionReusableView* shown = FindShown(key)) {
        return shown->ApplyLayoutAttributes(attributes);
    }

    CollectionReusableView* view = nullptr;
    if (key.type == CollectionViewItemType::Cell) {
        view = &m_dataSource->CellForItemAtIndexPath(key.indexPath, *this);
    } else if (key.type == CollectionViewItemType::SupplementaryView) {
        view = m_dataSource->ViewForSupplementaryElement(key.identifier, key.indexPath, *this);
    }
    // The source may give no view for a header, and filling may destroy it; the element then stays
    // unlisted and can be tried again in a later pass.
    if (!view || view->IsDestroyed()) {
        return;
    }
    m_allVisibleViewsDict.push_back({key, view});
    if (view->GetNode().Parent() != Content()) {
        view->GetNode().SetParent(Content());
    }
    view->ApplyLayoutAttributes(attributes);
}

// An entry whose view has been destroyed does not count as shown, so ShowElement asks for a new
// one.
CollectionReusableView* CollectionView::FindShown(const CollectionViewItemKey& key) const {
    const auto found = std::ranges::find_if(
        m_allVisibleViewsDict, [&key](const ShownView& shown) { return shown.view && shown.key == key; });
    return found != m_allVisibleViewsDict.end() ? found->view.Get() : nullptr;
}

// Brings the layout up to date before it is asked for frames, and fails loudly when none has been
// set.
CollectionViewLayout& CollectionView::PreparedLayout() {
    if (!collectionViewData) {
        throw std::logic_error(GetNode().Path() + " has no layout yet");
    }
    collectionViewData->PrepareToLoadData();
    return *m_layout;
}

CollectionViewLayoutAttributes CollectionView::LayoutAttributesForItem(IndexPath indexPath) {
    return PreparedLayout().LayoutAttributesForItemAtIndexPath(indexPath);
}

std::optional<CollectionViewLayoutAttributes>
CollectionView::LayoutAttributesForSupplementary(const std::string& kind, IndexPath indexPath) {
    return PreparedLayout().LayoutAttributesForSupplementaryView(kind, indexPath);
}

// A place of 0 puts the item at the start of the view, 0.5 in the middle and 1 at the end. For a
// vertical view of 400, a content of 2000 and an item of 100 at 1000, a place of 0.5 gives start =
// 1000 - 300 * 0.5 = 850, a share of 850 / 1600 = 0.53 and a vertical position of 0.47.
void CollectionView::ScrollToItem(IndexPath indexPath, float place) {
    EnsureLayoutHasRebuilt();
    const Rect frame = LayoutAttributesForItem(indexPath).frame;
    const int axis = m_layout->IsHorizontal() ? 0 : 1;
    const float viewSize = ViewRect().Size()[axis];
    const float hidden = Content()->Size()[axis] - viewSize;
    const float start = frame.Min()[axis] - (viewSize - frame.Size()[axis]) * place;
    // Items near either end are held to the scroll range, and a content that fits the view stays
    // at its start.
    const float share = hidden > 0 ? Clamp01(start / hidden) : 0;
    if (axis == 0) {
        SetHorizontalNormalizedPosition(share);
    } else {
        SetVerticalNormalizedPosition(1 - share);
    }
}

// The cells come in the order in which they were first shown, which after scrolling back need not
// be the order of their index paths.
std::vector<CollectionViewCell*> CollectionView::VisibleCells() const {
    std::vector<CollectionViewCell*> cells;
    for (const ShownView& shown : m_allVisibleViewsDict) {
        if (shown.view && shown.key.type == CollectionViewItemType::Cell) {
            cells.push_back(static_cast<CollectionViewCell*>(shown.view.Get()));
        }
    }
    return cells;
}

std::vector<IndexPath> CollectionView::IndexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const CollectionViewCell* cell : VisibleCells()) {
        paths.push_back(cell->LayoutAttributes().indexPath);
    }
    return paths;
}

CollectionViewCell* CollectionView::CellForItemAtIndexPath(IndexPath indexPath) const {
    return static_cast<CollectionViewCell*>(
        FindShown(CollectionViewItemKey::CollectionItemKeyForCellWithIndexPath(indexPath)));
}

std::optional<IndexPath> CollectionView::IndexPathForCell(const CollectionViewCell& cell) const {
    const IndexPath indexPath = cell.LayoutAttributes().indexPath;
    // A pooled cell may still carry the index path it last had, so the path counts only if this
    // very cell is on show there.
    return CellForItemAtIndexPath(indexPath) == &cell ? std::optional(indexPath) : std::nullopt;
}

std::optional<IndexPath> CollectionView::IndexPathForItemAtPoint(Vec2 point) {
    // The point is in layout coordinates, as a square of size 1. Where elements overlap, the last
    // one the layout lists wins.
    const auto elements = PreparedLayout().LayoutAttributesForElementsInRect({point.x, point.y, 1, 1});
    return elements.empty() ? std::nullopt : std::optional(elements.back().indexPath);
}

void CollectionView::OnDrag(const PointerEvent& event) {
    // Dragging forces a refresh in the next OnLateUpdate, even if the visible attributes turn out
    // the same.
    m_requiresRefresh = true;
    CustomScrollRect::OnDrag(event);
    if (m_shadows && showDragShadow && IsDragging()) {
        m_shadows->ShowFor(event.delta);
    }
}

void CollectionView::OnEndDrag(const PointerEvent& event) {
    CustomScrollRect::OnEndDrag(event);
    if (m_shadows && showDragShadow) {
        m_shadows->Dismiss();
    }
}

} // namespace Tavrelo::CollectionView
