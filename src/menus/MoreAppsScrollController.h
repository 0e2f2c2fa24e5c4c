#pragma once
// The rows of the more-games page: one ItemView per game, stacked from the top of the scroll
// view's content, which grows with them.
#include <functional>
#include <string>
#include <vector>

#include "platform/Api.h"

namespace raduga {

/// One row of the list: its picture, texts and store action.
class ItemView : public Script {
public:
    Ref<Image> icon;
    Ref<Text> appName;  ///< optional
    Ref<Text> appNameTMPro;
    Ref<Text> appDescription;
    Ref<Button> btn;
    std::string AppId;  ///< built-in rows: the package the button opens (empty: this game's own)

    /// The row's button: bound to NajaliNaKnopku, which runs the action attached to the row.
    void attach(std::function<void()> action);
    void NajaliNaKnopku();
    static void reflect(TypeBuilder<ItemView>& t);

private:
    std::function<void()> action_;
};

/// Rows built into the scene, shown until the downloaded list arrives.
class ItemLoader : public Script {
public:
    std::vector<const Template*> AndroidApps;
    std::vector<const Template*> IosApps;
    static void reflect(TypeBuilder<ItemLoader>& t);
};

struct ItemContainer {
    const Sprite* sprite = nullptr;
    std::string appName, appDescription;
    std::function<void()> btnAction;
};

class MoreAppsScrollController : public Script {
public:
    const Template* itemTemplate = nullptr;
    ObjRef scroolContent;
    Ref<Scroller> scrollView;  ///< shown from the top whenever rows change
    float visotaStroki = 240;  ///< row height, canvas units

    void AddItem(const ItemContainer& item);
    /// A copy of a built-in row, its button opening the store page of its AppId.
    void AddItem(const Template* row);
    void ClearList();
    int ItemCount() const { return _itemCount; }

    static void reflect(TypeBuilder<MoreAppsScrollController>& t);

private:
    Node* place(Node* row);
    int _itemCount = 0;
};

}  // namespace raduga
