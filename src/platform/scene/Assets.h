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
        loaders()[std::type_index(typeid(T))] = [l = std::move(l)](Assets& a, const std::string& name,
                                                                   std::string& err) -> std::shared_ptr<const void> {
            return std::shared_ptr<const T>(l(a, name, err));
        };
    }

    template <class T>
    const T* get(const std::string& name, std::string& err) {
        return AssetLookup<T>::get(*this, name, err);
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

    /// The cached asset, or the one its kind's loader makes now.
    const void* find(std::type_index kind, const char* prefix, const std::string& name, std::string& err);

private:
    using AnyLoader = std::function<std::shared_ptr<const void>(Assets&, const std::string&, std::string&)>;
    static std::map<std::type_index, AnyLoader>& loaders() {
        static std::map<std::type_index, AnyLoader> l;
        return l;
    }
    std::string root_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
    std::vector<std::shared_ptr<const void>> made_;
};

/// Registers the loaders of the runtime's own asset kinds (sprites, clips, templates, controllers).
void registerAssetLoaders();

}  // namespace raduga
