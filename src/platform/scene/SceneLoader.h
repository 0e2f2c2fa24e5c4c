#pragma once
// Builds objects from scene data. Validates everything: an unknown type or field, a wrong value,
// a dangling reference gives one error naming file, object path and field, and nothing is left behind.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace raduga {

class Assets;
class Node;
class Trace;
class World;
struct Template;

struct LoadError {
    std::string file, object, field, message;
    std::string text() const;  ///< "file: /Obj/Path: field: message"
};

class SceneLoader {
public:
    /// `trace` (optional) is muted while a check builds its throwaway copy.
    SceneLoader(World& world, Assets& assets, Trace* trace = nullptr) : world_(world), assets_(assets), trace_(trace) {}
    /// Loads into a runtime's world with its assets and trace.
    template <class Game>
    explicit SceneLoader(Game& game) : SceneLoader(game.world(), game.assets(), &game.trace()) {}
    /// Creates the scene's objects at the root; on error creates nothing and fills `err`.
    bool loadScene(const std::string& file, const nlohmann::json& data, std::vector<Node*>& roots, LoadError& err);
    /// One object (and its children) from a template; nullptr and `err` on failure.
    Node* spawn(const Template& t, Node* parent, LoadError& err);
    /// Checks a file without keeping anything (lint).
    bool check(const std::string& file, const nlohmann::json& data, bool isTemplate, LoadError& err);
    /// Builds the scene like a check, shows its roots to `walk` (not woken, nothing ran), then
    /// removes them; false, without a call, when the scene does not build.
    bool preview(const std::string& file, const nlohmann::json& data,
                 const std::function<void(const std::vector<Node*>&)>& walk, LoadError& err);

    /// The same for one template's object, built at the root.
    bool previewTemplate(const Template& t, const std::function<void(const std::vector<Node*>&)>& walk, LoadError& err);

private:
    bool copy(const std::string& file, const nlohmann::json& data, bool isTemplate,
              const std::function<void(const std::vector<Node*>&)>* walk, LoadError& err);
    World& world_;
    Assets& assets_;
    Trace* trace_;
};

}  // namespace raduga
