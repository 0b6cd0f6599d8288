/*
 * Keeps the list of scenes that can be built and turns requests into loaded or unloaded roots.
 * Load and Unload only check the index and queue a request; ServeRequests later works through the
 * queue in order. A scene is known everywhere by its index in `definitions_`, which stays valid
 * because entries are only appended.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/guarded.h"
#include "engine/scene/world.h"

namespace trellis {

int SceneManager::Register(std::string name, Template build) {
    definitions_.push_back({{std::move(name)}, std::move(build)});
    return static_cast<int>(definitions_.size()) - 1;
}

void SceneManager::AddAlias(std::string alias, std::string_view name) {
    // For an unknown name IndexOf gives -1, which at() rejects with an exception.
    definitions_.at(IndexOf(name)).names.push_back(std::move(alias));
}

void SceneManager::Load(std::string_view name, LoadMode mode) {
    Ask(mode == LoadMode::Single ? Action::Replace : Action::Add, IndexOf(name), name);
}

void SceneManager::Load(int buildIndex, LoadMode mode) {
    Ask(mode == LoadMode::Single ? Action::Replace : Action::Add, buildIndex, std::to_string(buildIndex));
}

void SceneManager::Unload(std::string_view name) {
    Ask(Action::Unload, IndexOf(name), name);
}

void SceneManager::Unload(int buildIndex) {
    Ask(Action::Unload, buildIndex, std::to_string(buildIndex));
}

bool SceneManager::IsLoaded(std::string_view name) const {
    // An unknown name gives -1, which no loaded scene has because Ask lets only valid indices
    // through; the answer is then false.
    const int index = IndexOf(name);
    return std::ranges::any_of(loaded_, [&](const Loaded& scene) { return scene.index == index; });
}

bool SceneManager::IsLoadPending(std::string_view name) const {
    const int index = IndexOf(name);
    return std::ranges::any_of(requests_, [&](const Request& request) {
        // A later Unload of the same scene in the queue does not change the answer.
        return request.index == index && request.action != Action::Unload;
    });
}

std::vector<Object*> SceneManager::LoadedRoots() const {
    std::vector<Object*> roots;
    for (const Loaded& scene : loaded_) roots.push_back(scene.root.get());
    return roots;
}

int SceneManager::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < definitions_.size(); ++i) {
        if (std::ranges::count(definitions_[i].names, name) > 0) return static_cast<int>(i);
    }
    return -1;
}

void SceneManager::Ask(Action action, int index, std::string_view askedAs) {
    if (index < 0 || index >= std::ssize(definitions_)) {
        LogError("The build has no scene \"{}\"", askedAs);
        return;
    }
    requests_.push_back({action, index});
}

void SceneManager::ServeRequests() {
    // Takes the whole queue first: a builder or callback may ask for more, and that would upset
    // the walk. Such requests wait for the next call.
    for (const Request& request : std::exchange(requests_, {})) {
        // Unloads everything, including scenes added earlier in the same queue: after an additive
        // load of A and a single load of B, A is built, then removed, and only B remains.
        if (request.action == Action::Replace) UnloadNow(-1);
        if (request.action == Action::Unload) {
            UnloadNow(request.index);
        } else {
            LoadNow(request.index);
        }
    }
}

void SceneManager::LoadNow(int index) {
    const Definition& definition = definitions_[index];
    // Listed before it is built, so the builder already sees its scene as loaded. The root is
    // named by the registered name, even when asked for by an alias.
    loaded_.push_back(
        {index, std::unique_ptr<Object>(new Object(world_, nullptr, definition.names.front()))});
    Object& root = *loaded_.back().root;
    // A builder that throws is logged, and the scene stays loaded with what it had built so far.
    Guarded(root, [&] { world_.Build(root, definition.build); });
}

void SceneManager::UnloadNow(int index) {
    const auto goes = [index](const Loaded& scene) { return index < 0 || scene.index == index; };
    // All scenes that go are retired before erase_if frees the first root. The same scene loaded
    // twice goes twice, since every entry with the index matches.
    for (const Loaded& scene : loaded_) {
        if (goes(scene)) World::Retire(*scene.root);
    }
    world_.ForgetRetired();
    std::erase_if(loaded_, goes);
}

}  // namespace trellis
