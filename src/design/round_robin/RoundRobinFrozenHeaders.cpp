#include "design/round_robin/RoundRobinFrozenHeaders.h"

#include <algorithm>

#include "design/kit/Placement.h"
#include "engine/LayoutGroup.h"

namespace {

using engine::Object;
constexpr float kCell = TurnajManagerUnused::kCellSize;

// Drags and the wheel on a strip scroll the table, as they would on the cells the strip covers.
class ScrollForwarder : public engine::Component {
  public:
    explicit ScrollForwarder(engine::ScrollView& table) : table_(table) {}
    bool Handles(engine::PointerKind kind) const override {
        return kind == engine::PointerKind::Drag || kind == engine::PointerKind::Scroll;
    }
    void OnDrag(const engine::PointerEvent& e) override {
        if (table_) table_->ScrollBy(e.delta);
    }
    void OnScroll(const engine::PointerEvent& e) override {
        if (table_) table_->ScrollBy(e.delta);
    }

  private:
    engine::Ref<engine::ScrollView> table_;
};

// A strip at the view's top-left that clips what is in it, with its content laid out by a grid.
Object& Strip(Object& view, const char* name, engine::ScrollView& table, Object*& content) {
    Object& strip = view.CreateChild(name);
    kit::Apply(strip, kit::At({0, 0}, {0, 0}));  // sized by each rebuild
    strip.AddComponent<ScrollForwarder>(table);
    auto& clip = strip.AddComponent<engine::ScrollView>();
    clip.horizontal = clip.vertical = false;  // it only clips; the table's position moves it
    content = &strip.CreateChild("Cells");
    kit::Apply(*content, kit::At({0, 0}, {0, 0}));
    auto& grid = content->AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    grid.cellSize = {kCell, kCell};
    grid.alignment = {0, 0};
    clip.content = *content;
    return strip;
}

}  // namespace

RoundRobinFrozenHeaders BuildFrozenHeaders(Object& view, engine::ScrollView& table,
                                           TurnajManagerUnused& manager) {
    RoundRobinFrozenHeaders parts;
    Object* headerCells = nullptr;
    Object* nameCells = nullptr;
    parts.headerStrip = &Strip(view, "HeaderStrip", table, headerCells);
    parts.nameStrip = &Strip(view, "NameStrip", table, nameCells);
    parts.nameStrip->SetLocalPosition({0, kCell, 0});
    Object* cornerCells = nullptr;
    parts.corner = &Strip(view, "Corner", table, cornerCells);
    parts.corner->SetSize({2 * kCell, kCell});
    engine::Instantiate(manager.blankPrefab, *cornerCells);
    engine::Instantiate(manager.blankPrefab, *cornerCells);
    cornerCells->SetSize({2 * kCell, kCell});
    for (Object* strip : {parts.headerStrip, parts.nameStrip, parts.corner}) strip->SetActive(false);

    engine::Ref<Object> view_ = view, header = *parts.headerStrip, names = *parts.nameStrip,
                        corner = *parts.corner, headerContent = *headerCells, nameContent = *nameCells;
    engine::Ref<engine::ScrollView> tableRef = table;
    // The strips' cells sit where the table's header row and name column are, moved only along their strip.
    auto follow = [tableRef, headerContent, nameContent] {
        Object* cells = tableRef ? tableRef->content.get() : nullptr;
        if (!cells || !headerContent || !nameContent) return;
        engine::Vec3 at = cells->localPosition();
        headerContent->SetLocalPosition({at.x, 0, 0});
        nameContent->SetLocalPosition({0, at.y, 0});
    };
    auto previous = table.onValueChanged;
    table.onValueChanged = [previous, follow](engine::Vec2 value) {
        if (previous) previous(value);
        follow();
    };

    engine::Ref<TurnajManagerUnused> managerRef = manager;
    manager.onTableBuilt = [=] {
        if (!managerRef || !view_ || !header || !names || !corner || !headerContent || !nameContent) return;
        TurnajManagerUnused& m = *managerRef;
        const int n = static_cast<int>(m.Players().size());
        for (Object* strip : {header.get(), names.get(), corner.get()}) strip->SetActive(n > 0);
        TurnajManagerUnused::DestroyAllChildren(*headerContent);
        TurnajManagerUnused::DestroyAllChildren(*nameContent);
        if (n == 0) return;
        Object& hc = *headerContent;
        engine::Instantiate(m.blankPrefab, hc);
        engine::Instantiate(m.blankPrefab, hc);
        for (int i = 0; i < n; ++i) m.AddNameCell(hc, i);
        hc.SetSize({(n + 2) * kCell, kCell});
        Object& nc = *nameContent;
        for (int r = 0; r < n; ++r) {
            m.AddSumCell(nc, r);
            m.AddNameCell(nc, r);
        }
        nc.SetSize({2 * kCell, n * kCell});
        // Kept inside the view's width and height: a strip never reaches past the table.
        engine::Vec2 viewSize = view_->layoutSize();
        header->SetSize({std::min(viewSize.x, (n + 2) * kCell), kCell});
        names->SetSize({2 * kCell, std::max(0.0f, std::min(viewSize.y, (n + 1) * kCell) - kCell)});
        // A table that shrank must not stay scrolled past its end; one that fits the view again sits at
        // its start.
        if (Object* cells = tableRef ? tableRef->content.get() : nullptr) {
            engine::Vec3 at = cells->localPosition();
            at.x = std::clamp(at.x, std::min(0.0f, viewSize.x - (n + 2) * kCell), 0.0f);
            at.y = std::clamp(at.y, std::min(0.0f, viewSize.y - (n + 1) * kCell), 0.0f);
            cells->SetLocalPosition(at);
        }
        follow();
    };
    return parts;
}
