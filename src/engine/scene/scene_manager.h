#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace trellis {

enum class LoadMode { Single, Additive };

// The scenes of the build and those that are loaded. A scene is a root object, named as the scene, with
// all that its builder put below it.
//
// Requests take effect between two frames, in the order in which they were made. One that names no
// scene of the build is a logged error.
class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}

    // Returns the scene's build index: they count from 0.
    int Register(std::string name, Template build);
    void AddAlias(std::string alias, std::string_view name);

    // Single replaces every loaded scene.
    void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    void Load(int buildIndex, LoadMode mode = LoadMode::Single);
    // Does nothing to a scene that is not loaded.
    void Unload(std::string_view name);
    void Unload(int buildIndex);

    bool IsLoaded(std::string_view name) const;
    bool IsLoadPending(std::string_view name) const;
    // The build index of the scene loaded last among those still loaded, or -1.
    int ActiveIndex() const { return loaded_.empty() ? -1 : loaded_.back().index; }
    // In the order of loading.
    std::vector<Object*> LoadedRoots() const;

private:
    friend class World;

    enum class Action { Replace, Add, Unload };
    struct Definition {
        std::vector<std::string> names;
        Template build;
    };
    struct Request {
        Action action;
        int index;
    };
    struct Loaded {
        int index;
        std::unique_ptr<Object> root;
    };

    int IndexOf(std::string_view name) const;
    void Ask(Action action, int index, std::string_view askedAs);
    void ServeRequests();
    void LoadNow(int index);
    // Every scene when `index` is negative.
    void UnloadNow(int index);

    World& world_;
    std::vector<Definition> definitions_;
    std::vector<Request> requests_;
    std::vector<Loaded> loaded_;
};

}  // namespace trellis
