/*
 * Fills and empties the scrolling list of game rows. Both AddItem overloads spawn a row from a
 * template, give its button an action through ItemView::attach and pass the row to place, which
 * hangs it under the content and lays out the whole list again. A tap then comes back by name to
 * the row's NajaliNaKnopku, which runs the stored action.
 */
#include "menus/MoreAppsScrollController.h"

#include <algorithm>

#include "menus/MoreAppsHandler.h"

namespace raduga {

void ItemView::attach(std::function<void()> action) {
    action_ = std::move(action);
    // The whole binding list is assigned, so attaching again replaces the earlier action instead
    // of adding a second one. The name must match the one registered in reflect.
    if (Button* b = btn.get()) b->whenTapped = {Binding{node(), "NajaliNaKnopku", {}}};
}

void ItemView::NajaliNaKnopku() {
    if (action_) action_();
}

void ItemView::reflect(TypeBuilder<ItemView>& t) {
    t.field("icon", &ItemView::icon).field("appName", &ItemView::appName);
    t.field("appNameTMPro", &ItemView::appNameTMPro).field("appDescription", &ItemView::appDescription);
    t.field("btn", &ItemView::btn).field("AppId", &ItemView::AppId);
    t.method("NajaliNaKnopku", &ItemView::NajaliNaKnopku);
}

void ItemLoader::reflect(TypeBuilder<ItemLoader>& t) {
    t.field("AndroidApps", &ItemLoader::AndroidApps).field("IosApps", &ItemLoader::IosApps);
}

Node* MoreAppsScrollController::place(Node* row) {
    Node* content = scroolContent.get();
    // Without a content node the row is returned unparented and uncounted.
    if (!row || !content) return row;
    row->setParent(content, false);
    row->transform().setLocalScale({1, 1, 1});
    ++_itemCount;
    // Rows stack from the top; the content is as tall as the rows (at least the viewport).
    Image* img = content->get<Image>();
    Scroller* view = scrollView.get();
    float viewH = view && view->node()->get<Image>() ? view->node()->get<Image>()->size.y : 0.f;
    // With rows of 240 and a viewport of 1000, three rows (720) leave the content at 1000, while
    // five stretch it to 1200.
    float total = std::max(viewH, visotaStroki * static_cast<float>(_itemCount));
    if (img) img->size.y = total;
    int i = 0;
    for (Node* ch : content->children()) {
        // A row already waiting to be destroyed must not take a slot, or it would leave a gap.
        if (ch->destroyPending()) continue;
        // Offsets run from the content's middle: at a total of 1200 the first of five rows sits at
        // 600 - 120 = 480 and the last at -480.
        ch->transform().setLocalPosition({0, total / 2 - visotaStroki * (static_cast<float>(i) + 0.5f), 0});
        ++i;
    }
    if (view) view->setFraction({0, 1});
    return row;
}

void MoreAppsScrollController::AddItem(const ItemContainer& item) {
    Node* row = itemTemplate ? Objects::spawn(itemTemplate) : nullptr;
    if (!row) return;
    if (ItemView* v = row->get<ItemView>()) {
        v->attach(item.btnAction);
        if (Text* t = v->appName.get()) t->text = item.appName;
        if (Text* t = v->appNameTMPro.get()) t->text = item.appName;
        if (Text* t = v->appDescription.get()) t->text = item.appDescription;
        // A saved icon that does not load leaves the row's own picture.
        if (Image* i = v->icon.get(); i && item.sprite) {
            i->sprite = item.sprite;
            i->color = Color::white();
        }
    }
    place(row);
}

void MoreAppsScrollController::AddItem(const Template* rowTemplate) {
    Node* row = rowTemplate ? Objects::spawn(rowTemplate) : nullptr;
    if (!row) return;
    if (ItemView* v = row->get<ItemView>()) {
        // The id is copied into the action, which therefore does not depend on the row's own field
        // later.
        std::string id = v->AppId;
        v->attach([id] { MoreAppsHandler::OpenStore(id); });
    }
    place(row);
}

void MoreAppsScrollController::ClearList() {
    _itemCount = 0;
    if (Node* content = scroolContent.get()) {
        // A copy is walked, so removing rows cannot disturb the loop.
        std::vector<Node*> rows = content->children();
        for (Node* ch : rows) Objects::destroyNow(ch);
    }
}

void MoreAppsScrollController::reflect(TypeBuilder<MoreAppsScrollController>& t) {
    t.field("itemTemplate", &MoreAppsScrollController::itemTemplate);
    t.field("scroolContent", &MoreAppsScrollController::scroolContent);
    t.field("scrollView", &MoreAppsScrollController::scrollView);
    t.field("visotaStroki", &MoreAppsScrollController::visotaStroki);
}

}  // namespace raduga
