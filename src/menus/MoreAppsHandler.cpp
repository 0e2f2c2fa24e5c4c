#include "menus/MoreAppsHandler.h"

#include <cmath>
#include <map>

#include "frame/Fading.h"
#include "frame/Nastroiki.h"
#include "menus/MoreAppsScrollController.h"

#ifndef RADUGA_MORE_APPS_URL
#define RADUGA_MORE_APPS_URL ""
#endif

namespace raduga {

namespace {

// Plain ASCII ranges, so the answer does not depend on the locale. It is narrower than what
// urlEncode lets through: a '-' or '~' stays unencoded there but is refused here.
bool packageChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' || ch == '_';
}

// Percent-encodes everything but the unreserved characters, so a package can never add a query
// part or a fragment to the link.
std::string urlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned because isalnum needs a non-negative value and ch >> 4 must
    // stay within 0 to 15. For example '&' is 0x26 and becomes "%26".
    for (unsigned char ch : s) {
        if (std::isalnum(ch) || ch == '.' || ch == '_' || ch == '-' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

std::optional<MoreAppsDescriptor> parseDescriptor(const std::string& text) {
    std::string error;
    std::optional<MoreAppsDescriptor> d = MoreAppsDescriptor::Parse(text, error);
    if (!d) Log::error("MoreAppsPage: Json parse error " + error);
    return d;
}

Sequence waitFor(std::shared_ptr<HttpRequest> r) {
    while (!r->done()) co_await nextFrame();
}

// Which address each saved icon came from, so an icon is shown only in the row of the game it was
// fetched for. Unreadable: no icon is trusted and each is fetched again.
std::map<int, std::string> readSources() {
    std::map<int, std::string> out;
    std::string text, why;
    nlohmann::json j;
    if (!DataFiles::read(MoreAppsHandler::kIconSourcesFile, text) || !parseJson(text, j, why) || !j.is_object())
        return out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        int i = -1;
        for (int k = 0; k < MoreAppsDescriptor::kMaxApps; ++k)
            if (it.key() == std::to_string(k)) i = k;
        if (i >= 0 && it.value().is_string()) out[i] = it.value().get<std::string>();
    }
    return out;
}

bool writeSources(const std::map<int, std::string>& sources) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [i, url] : sources) j[std::to_string(i)] = url;
    if (DataFiles::write(MoreAppsHandler::kIconSourcesFile, j.dump(1))) return true;
    Log::error("MoreAppsPage: cannot save " + DataFiles::path(MoreAppsHandler::kIconSourcesFile));
    return false;
}

}  // namespace

// The check runs on the encoded text: "com.a&b" becomes "com.a%26b", and the '%' is not a package
// character, so the result is empty.
std::string MoreAppsHandler::SsylkaMagazina(const std::string& id) {
    std::string own = Nastroiki::packageId(TipPlatformiAndroid::Google);
    std::string pkg = id.empty() ? own : id;
    std::string encoded = urlEncode(pkg);
    // Encoded, a package of allowed characters reads as itself; anything else shows as %XX.
    for (char ch : encoded)
        if (!packageChar(ch)) return {};
    // Still empty here means that both the id and this game's own package were empty.
    if (encoded.empty() || encoded.size() > 255) return {};
    // The '=' after utm_source is written as %3D so that the whole pair travels as the single
    // value of referrer.
    return Nastroiki::googleLink(encoded) + "&referrer=utm_source%3D" + urlEncode(own);
}

void MoreAppsHandler::OpenStore(const std::string& id) {
    std::string link = SsylkaMagazina(id);
    if (link.empty()) {
        Log::error("MoreAppsPage: refused store link for package \"" + id + "\"");
        return;
    }
    Platform::device().openUrl(link);
}

std::string MoreAppsHandler::adres() const { return configFileUrl.empty() ? RADUGA_MORE_APPS_URL : configFileUrl; }

// Turns the scene's seconds into milliseconds: 2.5 gives 2500. NaN, infinity, zero, negatives and
// values from 600 up take the default instead; the test comes before the cast because converting a
// float that does not fit into long is undefined.
HttpLimits MoreAppsHandler::limits(std::size_t maxBytes) const {
    auto ms = [](float s, long def) {
        return std::isfinite(s) && s > 0 && s < 600 ? static_cast<long>(s * 1000) : def;
    };
    HttpLimits l;
    l.connectTimeoutMs = ms(connectTimeout, 5000);
    l.totalTimeoutMs = ms(requestTimeout, 20000);
    l.maxBytes = maxBytes;
    return l;
}

MoreAppsScrollController* MoreAppsHandler::scroll() const { return node()->get<MoreAppsScrollController>(); }

void MoreAppsHandler::showButton() {
    if (Node* b = _moreAppsBtn.get()) b->setLive(true);
}

void MoreAppsHandler::start() {
    if (Node* b = _moreAppsBtn.get()) b->setLive(false);
    if (m_loadStatistics) ZagruzitStatistiku();
    std::string text;
    if (DataFiles::exists(kDescriptorFile) && DataFiles::read(kDescriptorFile, text)) {
        _currentDesc = parseDescriptor(text);
        startSequence(UpdateList(false), "UpdateList");
    } else {
        startSequence(checkForUpdates(), "checkForUpdates");
    }
    if (logOn) Log::info("MoreAppsPage: data path: " + DataFiles::path(kDescriptorFile));
}

void MoreAppsHandler::ZagruzitStatistiku() {
    ItemLoader* loader = node()->get<ItemLoader>();
    MoreAppsScrollController* s = scroll();
    if (!loader || !s) return;
    for (const Template* row : loader->AndroidApps) s->AddItem(row);
    if (s->ItemCount() > 0) showButton();
    callLater("HideLoader", 0.1f);
}

void MoreAppsHandler::HideLoader() {
    // Its rows are placed; switched off, it is out of the page as if removed.
    if (ItemLoader* loader = node()->get<ItemLoader>()) loader->setEnabled(false);
}

Sequence MoreAppsHandler::checkForUpdates() {
    RunningScope z;
    _updatesChecked = true;
    std::string url = adres();
    if (url.empty()) co_return;  // no address in this build: the page keeps what it has
    auto r = Http::get(url, limits(kMaxDescriptorBytes));
    co_await waitFor(r);
    const HttpResult& res = r->result();
    if (!res.ok) {
        Log::error("MoreAppsPage: WWW error: " + res.error);
        co_return;
    }
    if (logOn) Log::info("MoreAppsPage: Descriptor downloaded");
    co_await ObrabotatDescriptor(res.body);
}

Sequence MoreAppsHandler::ObrabotatDescriptor(std::string text) {
    std::optional<MoreAppsDescriptor> d = parseDescriptor(text);
    if (!d) {
        Log::error("MoreAppsPage: Error parsing downloaded descriptor file");
        co_return;
    }
    if (DataFiles::exists(kDescriptorFile)) {
        // A saved file that could not be read is replaced by any good download.
        if (_currentDesc && d->Version <= _currentDesc->Version) {
            if (logOn) Log::info("MoreAppsPage: Downloaded version is not new.");
            co_return;
        }
        int oldCount = _currentDesc ? _currentDesc->AppsCount : MoreAppsDescriptor::kMaxApps;
        for (int i = d->AppsCount; i < oldCount; ++i)
            if (DataFiles::exists(IconFile(i))) DataFiles::remove(IconFile(i));
        // No saved icon belongs to the new list until it is fetched for it: forgotten before the
        // list is saved, so a run cut short in between fetches them again.
        if (!writeSources({})) co_return;
        if (!DataFiles::write(kDescriptorFile, text)) {
            Log::error("MoreAppsPage: cannot save " + DataFiles::path(kDescriptorFile));
            co_return;
        }
        _currentDesc = std::move(d);
        co_await UpdateList(true);
    } else {
        if (logOn) Log::info("MoreAppsPage: First time file load");
        if (!writeSources({})) co_return;
        if (!DataFiles::write(kDescriptorFile, text)) {
            Log::error("MoreAppsPage: cannot save " + DataFiles::path(kDescriptorFile));
            co_return;
        }
        _currentDesc = std::move(d);
        co_await UpdateList(false);
    }
}

Sequence MoreAppsHandler::UpdateList(bool replace) {
    RunningScope z;
    if (!_currentDesc) {
        Log::error("MoreAppsPage: desciptor is NULL");
        // Without this the page would never refresh again after a bad saved file.
        if (!_updatesChecked) startSequence(checkForUpdates(), "checkForUpdates");
        co_return;
    }
    // A copy: a newer descriptor may replace the current one while icons download.
    MoreAppsDescriptor desc = *_currentDesc;
    std::map<int, std::string> sources;
    if (DataFiles::exists(kIconSourcesFile)) {
        sources = readSources();
    } else {
        // Saved by a game that kept no addresses: its icons came with its list.
        for (int i = 0; i < desc.AppsCount; ++i)
            if (DataFiles::exists(IconFile(i))) sources[i] = desc.Items[static_cast<std::size_t>(i)].IconUrl;
        writeSources(sources);
    }
    bool cleared = false;
    for (int i = 0; i < desc.AppsCount; ++i) {
        const AppItem& item = desc.Items[static_cast<std::size_t>(i)];
        std::string file = IconFile(i);
        auto source = sources.find(i);
        const bool own = source != sources.end() && source->second == item.IconUrl && DataFiles::exists(file);
        if (replace || !own) {
            auto r = Http::get(item.IconUrl, limits(kMaxIconBytes));
            co_await waitFor(r);
            const HttpResult& res = r->result();
            bool saved = false;
            std::optional<std::string> icon;
            if (!res.ok)
                Log::error("MoreAppsPage: WWW error: " + res.error);
            else if (!(icon = DataFiles::fitPicture(res.body, kIconSide)))
                Log::error("MoreAppsPage: WWW error: " + item.IconUrl + " is not a picture");
            else if (!(saved = DataFiles::write(file, *icon)))
                Log::error("MoreAppsPage: cannot save " + DataFiles::path(file));
            if (!saved) {
                Log::error("MoreAppsPage: Failded to load image");
                // What is saved for this row is no icon of this game: it never stands in, and the
                // next visit fetches the row's own again.
                if (DataFiles::exists(file)) DataFiles::remove(file);
                if (sources.erase(i) > 0) writeSources(sources);
                continue;
            }
            sources[i] = item.IconUrl;
            writeSources(sources);
        } else if (bool madeSmaller = false; !DataFiles::fitSavedPicture(file, kIconSide, madeSmaller)) {
            Log::error("MoreAppsPage: saved icon " + DataFiles::path(file) +
                       " is no picture or cannot be made smaller");
        } else if (madeSmaller) {
            // A tenth of a second each: the page draws between them.
            co_await nextFrame();
        }
        if (m_updateSroolView) {
            MoreAppsScrollController* s = scroll();
            if (!s) continue;
            if (!cleared) {
                s->ClearList();
                cleared = true;
            }
            std::string id = item.Id;
            s->AddItem(ItemContainer{DataFiles::loadSprite(file), item.AppTitle, item.AppDescription,
                                     [id] { OpenStore(id); }});
        }
    }
    if (MoreAppsScrollController* s = scroll(); s && s->ItemCount() > 0) showButton();
    if (!m_updateSroolView && DataFiles::exists(IconFile(0))) showButton();
    if (!replace && !_updatesChecked) startSequence(checkForUpdates(), "checkForUpdates");
}

void MoreAppsHandler::NajaliZakrit() {
    if (Node* b = _closeBtn.get()) Tween::scale(b, {0.9f, 0.9f, 0}, 0.2f).pingPong(1);
    Fading* f = Fading::Instance();
    f->OpenScene("Main", f->defaultColor);
}

void MoreAppsHandler::reflect(TypeBuilder<MoreAppsHandler>& t) {
    t.field("logOn", &MoreAppsHandler::logOn).field("_moreAppsBtn", &MoreAppsHandler::_moreAppsBtn);
    t.field("_closeBtn", &MoreAppsHandler::_closeBtn).field("configFileUrl", &MoreAppsHandler::configFileUrl);
    t.field("m_loadStatistics", &MoreAppsHandler::m_loadStatistics);
    t.field("m_updateSroolView", &MoreAppsHandler::m_updateSroolView);
    t.field("connectTimeout", &MoreAppsHandler::connectTimeout)
        .field("requestTimeout", &MoreAppsHandler::requestTimeout);
    t.method("NajaliZakrit", &MoreAppsHandler::NajaliZakrit).method("HideLoader", &MoreAppsHandler::HideLoader);
}

}  // namespace raduga
