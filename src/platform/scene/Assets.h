#pragma once
// Assets by name, loaded on first use and kept for the run: "art:red/parrot", "audio:voice/krasny",
// "anim:red/parrot", "template:Pechene". A missing or broken asset is an error naming it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/script/Codec.h"

namespace raduga {

class Assets {
public:
    explicit Assets(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }

    /// Loader of one asset kind: makes the asset from its name (err set on failure).
    template <class T>
    using Loader = std::function<std::unique_ptr<T>(Assets&, const std::string& name, std::string& err)>;
    template <class T>
    static void setLoader(Loader<T> l) {
        loaderSlot<T>() = std::move(l);
    }

    template <class T>
    const T* get(const std::string& name, std::string& err) {
        auto key = std::make_pair(std::type_index(typeid(T)), name);
        if (auto it = cache_.find(key); it != cache_.end()) return static_cast<const T*>(it->second.get());
        if (!safeAssetName(name)) {
            err = std::string("bad asset name \"") + T::kPrefix + ":" + name +
                  "\" (it must stay inside the asset folder)";
            return nullptr;
        }
        auto& l = loaderSlot<T>();
        if (!l) {
            err = std::string("no loader for ") + T::kPrefix + " assets";
            return nullptr;
        }
        std::unique_ptr<T> a = l(*this, name, err);
        if (!a) {
            if (err.empty()) err = std::string(T::kPrefix) + ":" + name + " not found";
            return nullptr;
        }
        const T* p = a.get();
        cache_.emplace(key, std::shared_ptr<const void>(std::move(a)));
        return p;
    }
    /// Convenience for scripts and tests: nullptr (and a logged error) when missing.
    template <class T>
    const T* get(const std::string& name);

    /// Keeps an asset made while the game runs (a picture from the data folder) until the run ends.
    template <class T>
    const T* keep(std::unique_ptr<T> a) {
        const T* p = a.get();
        made_.push_back(std::shared_ptr<const void>(std::move(a)));
        return p;
    }

    std::string pathFor(const std::string& folder, const std::string& name, const std::string& ext) const {
        return root_ + "/" + folder + "/" + name + ext;
    }

private:
    template <class T>
    static Loader<T>& loaderSlot() {
        static Loader<T> l;
        return l;
    }
    std::string root_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
    std::vector<std::shared_ptr<const void>> made_;
};

template <class T>
const T* AssetLookup<T>::get(Assets& a, const std::string& name, std::string& err) {
    return a.get<T>(name, err);
}

/// Registers the loaders of the runtime's own asset kinds (sprites, clips, templates, controllers).
void registerAssetLoaders();

}  // namespace raduga
