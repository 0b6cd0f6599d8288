/*
 * Finds templates by name or path and makes named copies of them. Provided builders wait in one
 * map; Load wraps one with its name and keeps it in a second. A table, read on first use, turns
 * names into paths. Copies are built through Naming, and FindOrMakeUI makes one when its path
 * leads to no object yet.
 */
#include "frame/util/template_cache.h"

#include <stdexcept>

#include "engine/ui/rect_transform.h"
#include "frame/util/strings.h"
#include "platform/files.h"

namespace trellis::Util {
namespace {

std::string LastStep(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path comes back.
    return path.substr(path.rfind('/') + 1);
}

const NamedTemplate& Require(World& world, const std::string& path) {
    const NamedTemplate* original = world.Use<TemplateCache>().Load(path);
    if (!original) throw std::out_of_range(fmt::format("There is no template \"{}\"", path));
    return *original;
}

Template Naming(const NamedTemplate& original) {
    // This holds a reference, so the original must last until the copy is built. The name is set
    // after the build and so replaces one that the build gave.
    return [&original](Object& copy) {
        original.build(copy);
        copy.name = original.name;
    };
}

void PlaceInInterface(Object& object, std::optional<Vec3> localPosition) {
    object.SetLocalScale(1);
    auto* rect = object.Get<RectTransform>();
    if (!rect) {
        object.SetPosition({});
        return;
    }
    rect->SetSizeDelta({}).SetAnchoredPosition({});
    if (localPosition) object.SetLocalPosition(*localPosition);
}

}  // namespace

void TemplateCache::Provide(std::string path, Template build) {
    resources_[std::move(path)] = std::move(build);
}

void TemplateCache::SetTable(std::string_view text) {
    // The table exists from here on, even if no line is usable, so Table does not read the file
    // again.
    paths_.emplace();
    for (const std::string& line : Split(text, "\n")) {
        const std::vector<std::string> cells = Split(Trimmed(line), "?");
        // Lines without exactly two cells, such as blank ones, are skipped. Of two lines with the
        // same name the first wins.
        if (cells.size() == 2) paths_->try_emplace(cells[0], cells[1]);
    }
}

const std::map<std::string, std::string>& TemplateCache::Table() {
    if (!paths_) SetTable(platform::ReadDataFile("Templates.txt").value_or(""));
    return *paths_;
}

std::string TemplateCache::PathOf(const std::string& name) {
    const auto line = Table().find(name);
    return line == Table().end() ? name : line->second;
}

const NamedTemplate* TemplateCache::Load(const std::string& path) {
    const auto resource = resources_.find(path);
    if (resource == resources_.end()) return nullptr;
    // An entry made earlier is kept, so a path goes on giving the same template. Map nodes do not
    // move, which keeps the returned pointer valid as the map grows.
    return &loaded_.try_emplace(path, NamedTemplate{LastStep(path), resource->second}).first->second;
}

void TemplateCache::LoadAll() {
    for (const auto& [name, path] : Table()) Load(path);
}

void InitCache(World& world) {
    world.Use<TemplateCache>().LoadAll();
}

Object& Instantiate(const std::string& path, Object& parent) {
    return parent.Instantiate(Naming(Require(parent.GetWorld(), path)));
}

Object& Instantiate(const Object& model, Object& parent) {
    // Just the model's name counts here; changes made to the model itself do not reach the copy.
    return Instantiate(parent.GetWorld().Use<TemplateCache>().PathOf(model.name), parent);
}

Object& Instantiate(const Component& maker, const std::string& path, Vec3 position, Quat rotation) {
    return Instantiate(maker, Require(maker.GetWorld(), path), position, rotation);
}

Object& Instantiate(const Component& maker, const NamedTemplate& original, Vec3 position, Quat rotation) {
    return maker.Instantiate(Naming(original), position, rotation);
}

Object* FindOrMakeUI(World& world, const std::string& origianlPath, std::optional<Vec3> localPosition,
                     const Template& fallback) {
    const std::string name = LastStep(origianlPath);
    const std::size_t first = origianlPath.find('/');
    const std::size_t last = origianlPath.rfind('/');
    Object* root = first == std::string::npos ? nullptr : world.Find(origianlPath.substr(0, first));
    if (!root || name.empty()) {
        LogError("prefabName == null, origianlPath:{0}, prefabName:{1}", origianlPath, name);
        return nullptr;
    }
    if (Object* existing = root->Find(origianlPath.substr(first + 1))) return existing;

    // In "root/child/name" the slashes are at 4 and 10, so the holder is the 10 - 4 - 1 = 5
    // characters of "child". With a single slash, or when the holder is not found, the copy goes
    // directly under the root.
    Object* holder = first == last ? nullptr : root->Find(origianlPath.substr(first + 1, last - first - 1));
    auto& cache = world.Use<TemplateCache>();
    const NamedTemplate* original = cache.Load(cache.PathOf(name));
    // The copy is named after the path's last step, not after the template that the table leads
    // to, so that a later search by path can find it.
    const NamedTemplate named{name, original ? original->build : fallback};
    Object& copy = (holder ? holder : root)->Instantiate(Naming(named));
    PlaceInInterface(copy, localPosition);
    return &copy;
}

}  // namespace trellis::Util
