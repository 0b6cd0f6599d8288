#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/system.h"
#include "engine/scene/world.h"

// Copying templates by name. Every copy takes its template's name and, unless it is given a parent, belongs
// to its maker's scene. A path with no template throws std::out_of_range.
namespace trellis::Util {

struct NamedTemplate {
    std::string name;
    Template build;
};

// A template whose object carries a T.
template <class T>
struct TypedTemplate : NamedTemplate {};

// The templates of a world by resource path, and the table of their names.
class TemplateCache : public System {
public:
    explicit TemplateCache(World&) {}

    // What the build offers at a path.
    void Provide(std::string path, Template build);
    // Replaces data/Templates.txt, which is read on first use: a line of "name?path" for each template.
    void SetTable(std::string_view text);

    // The name itself when the table has no line for it.
    std::string PathOf(const std::string& name);
    // Named as the last step of its path; none when nothing is there.
    const NamedTemplate* Load(const std::string& path);
    void LoadAll();

private:
    const std::map<std::string, std::string>& Table();

    std::optional<std::map<std::string, std::string>> paths_;
    std::map<std::string, Template> resources_;
    std::map<std::string, NamedTemplate> loaded_;
};

void InitCache(World& world);

Object& Instantiate(const std::string& path, Object& parent);
// A copy of the template that has the name of `model`.
Object& Instantiate(const Object& model, Object& parent);
Object& Instantiate(const Component& maker, const std::string& path, Vec3 position = {},
                    Quat rotation = kNoRotation);
Object& Instantiate(const Component& maker, const NamedTemplate& original, Vec3 position = {},
                    Quat rotation = kNoRotation);

template <class T>
T& Instantiate(const Component& maker, const TypedTemplate<T>& original, Vec3 position = {},
               Quat rotation = kNoRotation) {
    const NamedTemplate& untyped = original;
    return Instantiate(maker, untyped, position, rotation).Require<T>();
}

// The object of InstantiateUI; `fallback` builds it when there is no such template.
Object* FindOrMakeUI(World& world, const std::string& origianlPath, std::optional<Vec3> localPosition,
                     const Template& fallback);

// For "root/child/name": the T of the object at that path, which is made from the template of that name, or
// else as a bare T, if it is not there yet. None, and a logged error, when there is no such root.
template <class T>
T* InstantiateUI(World& world, const std::string& origianlPath, std::optional<Vec3> localPosition = {}) {
    const Object* object =
        FindOrMakeUI(world, origianlPath, localPosition, [](Object& bare) { bare.Add<T>(); });
    return object ? object->Get<T>() : nullptr;
}

}  // namespace trellis::Util
