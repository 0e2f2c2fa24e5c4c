#pragma once
// The more-games page: shows the saved list of the maker's games at once and, once per run,
// downloads a newer descriptor and its icons in the background (HTTP on a worker thread, waited
// for a frame at a time in the page's sequences). Files live in the data folder:
// "MoreAppsLumirka.json" (the last accepted descriptor), "MoreAppIcon_<i>.png" and
// "MoreAppIconSources.json" (where each icon came from: a row shows only its own game's icon).
#include <optional>
#include <string>

#include "menus/MoreAppsDescriptor.h"
#include "platform/Api.h"

namespace raduga {

class MoreAppsScrollController;

class MoreAppsHandler : public Script {
public:
    bool logOn = false;
    ObjRef _moreAppsBtn;  ///< hidden at start, shown once the list has rows
    ObjRef _closeBtn;
    std::string configFileUrl;  ///< the descriptor's address; empty: the build setting (empty: no request)
    bool m_loadStatistics = true;
    bool m_updateSroolView = true;
    float connectTimeout = 5;   ///< seconds
    float requestTimeout = 20;  ///< seconds, per download

    std::optional<MoreAppsDescriptor> _currentDesc;
    static inline bool _updatesChecked = false;
    /// Update checks and list updates under way (on any page): tests and tools wait for 0.
    static int runningPages() { return runningPages_; }

    static constexpr const char* kDescriptorFile = "MoreAppsLumirka.json";
    /// The address each saved icon was fetched from, by its row: {"0": "https://...", ...}.
    static constexpr const char* kIconSourcesFile = "MoreAppIconSources.json";
    static constexpr std::size_t kMaxDescriptorBytes = std::size_t{256} * 1024;
    static constexpr std::size_t kMaxIconBytes = std::size_t{1024} * 1024;
    /// Longest side an icon is saved at: the row draws it 170 canvas units, 408 pixels on a screen
    /// 3840 wide. A larger one is made smaller once, as it is saved; kept whole, fifty of them at
    /// the decoder's limit would hold 800 MB of pixels while the page shows.
    static constexpr int kIconSide = 512;
    static std::string IconFile(int index) { return "MoreAppIcon_" + std::to_string(index) + ".png"; }

    /// The Google page of a game with this package (empty: this game's own), telling the store
    /// which game sent the parent; empty when the package has characters a package cannot have.
    static std::string SsylkaMagazina(const std::string& id);
    /// Opens that page; a refused package is logged and opens nothing.
    static void OpenStore(const std::string& id);

    void start() override;
    void NajaliZakrit();
    Sequence checkForUpdates();
    Sequence ObrabotatDescriptor(std::string text);
    Sequence UpdateList(bool replace);

    static void reflect(TypeBuilder<MoreAppsHandler>& t);

private:
    struct RunningScope {  // counts a running page sequence for as long as its frame lives
        RunningScope() { ++runningPages_; }
        ~RunningScope() { --runningPages_; }
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;
    };
    static inline int runningPages_ = 0;
    void ZagruzitStatistiku();
    void HideLoader();
    void showButton();
    HttpLimits limits(std::size_t maxBytes) const;
    MoreAppsScrollController* scroll() const;
    std::string adres() const;
};

}  // namespace raduga
