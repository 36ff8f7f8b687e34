/*
 * Finds resources by path, reads them and keeps the results: parsed XML, object templates and
 * shared assets. Mount fills the file table that all lookups go through. Load prefers a file in
 * the kind's own format and otherwise reads XML data; templates are read in one go or a budget at
 * a time. Data assets and templates can be found while they are still being read, so that they may
 * refer to one another. Unloading goes by reference counts: an asset is unused when only the
 * library holds it, a template when its count is back to what it was just after reading.
 */
#include "engine/assets/asset_library.h"

#include "engine/assets/asset_source.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/platform/system_heap.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame_times.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/type_registry.h"

namespace {

constexpr std::string_view XML = ".xml";

// The last dot counts only if no slash follows it: "ui/pot.lid.png" gives "ui/pot.lid", while
// "v1.2/pot" stays whole.
std::string_view WithoutExtension(std::string_view file) {
    const size_t dot = file.find_last_of("./");
    return dot != std::string_view::npos && file[dot] == '.' ? file.substr(0, dot) : file;
}

/// The references to the objects of the tree and to their components, wherever they are.
long CountReferences(const SceneObject& object) {
    // Not counting the object's own, nor the one made to count them.
    const auto others = [](const Referable& target) { return target.GetLifeline().use_count() - 2; };
    // References from within the tree are counted too, so a total above zero does not by itself
    // mean that anything outside uses it. It has meaning only against the count taken right after
    // reading.
    long count = others(object);
    for (const Component* component : object.GetComponents<Component>()) {
        count += others(*component);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        count += CountReferences(object.Child(i));
    }
    return count;
}

} // namespace

AssetLibrary::AssetLibrary() = default;
AssetLibrary::~AssetLibrary() = default;

void AssetLibrary::Mount(const std::shared_ptr<const AssetSource>& source) {
    for (const std::string& file : source->ListFiles()) {
        // A later source takes over a file that an earlier one also has. What was made from the
        // earlier file is then dropped, so that the next load reads the new one.
        if (m_Files.insert_or_assign(file, AssetFile{file, source, this}).second) {
            continue;
        }
        const std::string path(WithoutExtension(file));
        m_Documents.erase(path);
        m_Templates.erase(path);
        m_TemplateReaders.erase(path);
        m_TemplateInnerReferences.erase(path);
        // Data assets are listed by path, decoded ones by file name with extension, so both keys
        // are erased. Whoever still shares the old asset keeps it.
        m_Assets.erase(path);
        m_Assets.erase(file);
    }
}

std::shared_ptr<Asset> AssetLibrary::Load(std::string_view path, const AssetKind& kind) {
    for (const std::string_view extension : kind.extensions) {
        // The first extension that has a file decides. If decoding it fails, the result is null;
        // neither the other extensions nor XML are tried.
        if (const AssetFile* file = FindFile(std::string(path).append(extension))) {
            return LoadDecoded(path, *file, kind);
        }
    }
    return LoadData(path);
}

/// A reader and the place it reads into; the place is an entry of the templates only once the reading is done.
class AssetLibrary::TemplateReader {
public:
    TemplateReader(AssetLibrary& library, std::string_view path) : m_Reader(library, path, m_Place) {}

    [[nodiscard]] bool ReadWithin(WorkBudget budget) {
        // The former value is put back rather than false, so that a nested call does not end the
        // reading state of the outer one.
        const bool wasReading = std::exchange(m_IsReading, true);
        const bool isDone = m_Reader.ReadWithin(budget);
        m_IsReading = wasReading;
        return isDone;
    }
    /// While its fields are read, a template that refers to itself finds the tree; before, it finds nothing.
    [[nodiscard]] bool IsReading() const { return m_IsReading; }
    [[nodiscard]] SceneObject* Placed() const { return m_Place.get(); }
    [[nodiscard]] std::unique_ptr<SceneObject> TakeTemplate() { return std::move(m_Place); }

private:
    // Declared before the reader, which is given a reference to it: members are constructed in
    // this order and destroyed in reverse.
    std::unique_ptr<SceneObject> m_Place;
    TreeBuilder::SceneReader m_Reader;
    bool m_IsReading = false;
};

SceneObject* AssetLibrary::LoadTemplate(std::string_view path) {
    if (const auto reading = m_TemplateReaders.find(path); reading != m_TemplateReaders.end()) {
        if (!reading->second->IsReading()) {
            // A reading begun in portions and now at rest is finished at once. The result is
            // dereferenced unchecked, so an unlimited budget must not leave it unfinished.
            return *ReadTemplateWithin(path, WorkBudget::Unlimited());
        }
        // Referred to while it is being read, it cannot tell those references from its own: it stays.
        m_TemplateInnerReferences.insert_or_assign(std::string(path), std::nullopt);
        return reading->second->Placed();
    }
    if (const auto loaded = m_Templates.find(path); loaded != m_Templates.end()) {
        // The entry is made before reading and the count taken after it, so a template without a
        // count is being asked for during its own reading. The empty count marks it as one that
        // LetGoOfUnreferredTemplates leaves alone.
        if (!m_TemplateInnerReferences.contains(path)) {
            m_TemplateInnerReferences.emplace(std::string(path), std::nullopt);
        }
        return loaded->second.get();
    }
    const std::shared_ptr<const XmlElement> root = LoadXml(path);
    if (!root || root->tag != "object") {
        return nullptr;
    }
    std::unique_ptr<SceneObject>& place = m_Templates[std::string(path)];
    TreeBuilder::ReadTemplate(*this, path, place);
    // An empty count noted during the reading is left as it is by try_emplace. A template that
    // could not be read stays listed as null, so later calls return null without reading it again.
    m_TemplateInnerReferences.try_emplace(std::string(path), place ? CountReferences(*place) : 0);
    return place.get();
}

// Gives nullopt while there is more to read, and the caller has to call again with the same path;
// a null pointer means that there is no such template or that it could not be read. Between calls
// the reader waits in the table with its progress.
std::optional<SceneObject*> AssetLibrary::ReadTemplateWithin(std::string_view path, WorkBudget budget) {
    auto reading = m_TemplateReaders.find(path);
    if (reading == m_TemplateReaders.end()) {
        if (const auto loaded = m_Templates.find(path); loaded != m_Templates.end()) {
            return loaded->second.get();
        }
        const std::shared_ptr<const XmlElement> root = LoadXml(path);
        if (!root || root->tag != "object") {
            return nullptr;
        }
        reading = m_TemplateReaders.emplace(std::string(path), std::make_unique<TemplateReader>(*this, path)).first;
    }
    if (!reading->second->ReadWithin(budget)) {
        return std::nullopt;
    }
    std::unique_ptr<SceneObject>& place = m_Templates[std::string(path)];
    // Moving the pointer leaves the tree at its address, so references found through Placed during
    // the reading still hold.
    place = reading->second->TakeTemplate();
    m_TemplateReaders.erase(reading);
    m_TemplateInnerReferences.try_emplace(std::string(path), place ? CountReferences(*place) : 0);
    return place.get();
}

std::shared_ptr<const XmlElement> AssetLibrary::LoadXml(std::string_view path) {
    if (const auto parsed = m_Documents.find(path); parsed != m_Documents.end()) {
        return parsed->second;
    }
    const AssetFile* file = FindFile(std::string(path).append(XML));
    if (file == nullptr) {
        return nullptr;
    }
    // The entry exists before parsing and stays null when that fails, so the file is not parsed
    // again until the documents are cleared or the file is replaced. A missing file leaves no
    // entry.
    std::shared_ptr<const XmlElement>& document = m_Documents[std::string(path)];
    Guarded(fmt::format("Cannot read {}", file->path),
            [&] { document = std::make_shared<XmlElement>(XmlElement::Parse(file->Read(), file->path)); });
    return document;
}

bool AssetLibrary::Exists(std::string_view path) const {
    const std::string start = std::string(path) + ".";
    for (auto file = m_Files.lower_bound(start); file != m_Files.end() && file->first.starts_with(start); ++file) {
        // The prefix alone is not enough: "pot.lid.png" starts with "pot." too, but its path is
        // "pot.lid".
        if (WithoutExtension(file->first) == path) {
            return true;
        }
    }
    return false;
}

const AssetFile* AssetLibrary::FindFile(std::string_view file) const {
    const auto found = m_Files.find(file);
    return found != m_Files.end() ? &found->second : nullptr;
}

std::vector<std::string> AssetLibrary::List(std::string_view folder) const {
    // The slash keeps "ui" from matching "uikit/pot.png". An empty folder lists everything, and
    // files in subfolders are included.
    const std::string start = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (auto file = m_Files.lower_bound(start); file != m_Files.end() && file->first.starts_with(start); ++file) {
        paths.emplace_back(WithoutExtension(file->first));
    }
    // Sorted again, because taking off extensions can part equal paths: "pot.jpg", "pot.lid.png"
    // and "pot.png" give pot, pot.lid, pot, and unique drops only neighbours.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

bool AssetLibrary::IsEverythingReady() const {
    return std::ranges::all_of(m_Assets, [](const auto& entry) { return entry.second->IsReady(); });
}

void AssetLibrary::UnloadUnused() {
    m_Documents.clear();
    // Unloading one asset may leave those that it held unused in turn.
    for (size_t before = 0; std::exchange(before, m_Assets.size()) != m_Assets.size();) {
        std::erase_if(m_Assets, [](const auto& entry) {
            // One still being read in the background stays until it is ready: a scene being read may have named
            // it, and would otherwise find it gone when it opens, and dropping it would wait for the reading.
            const bool isUnused = entry.second.use_count() == 1 && entry.second->IsReady();
            // A count of 1 is the library's own share. OnDisable runs while the asset is still
            // whole, before the entry is erased.
            if (isUnused) {
                Guarded(entry.first, [&] { entry.second->OnDisable(); });
            }
            return isUnused;
        });
    }
    for (const auto& [key, asset] : m_Assets) {
        // Comes after the sweeps, so only assets that stay are asked to trim.
        asset->OnTrim();
    }
}

void AssetLibrary::UnloadBetweenScenes() {
    {
        const FrameTimes::Counted counted(eFrameSpent::ASSETS_UNLOADED);
        // Templates go first: their objects may hold the last outside shares of assets, which
        // UnloadUnused can then drop.
        LetGoOfUnreferredTemplates();
        UnloadUnused();
        for (const auto& [key, asset] : m_Assets) {
            Guarded(key, [&] { asset->OnSceneLeft(); });
        }
    }
    // The block above has ended the first count, so the two kinds of work are measured apart.
    // Giving memory back comes last, once everything has been freed.
    const FrameTimes::Counted counted(eFrameSpent::MEMORY_GIVEN_BACK);
    SystemHeap::GiveBackFreed();
}

void AssetLibrary::LetGoOfUnreferredTemplates() {
    // Letting go of one template may leave those that it referred to unreferred in turn.
    for (bool isAnyLetGo = true; std::exchange(isAnyLetGo, false);) {
        for (auto entry = m_Templates.begin(); entry != m_Templates.end();) {
            const auto inner = m_TemplateInnerReferences.find(entry->first);
            // One read again stays, and so does one that could not be read, so that naming it again does not report
            // it again.
            const bool stays = m_TemplatesLetGo.contains(entry->first) || !entry->second ||
                               inner == m_TemplateInnerReferences.end() || !inner->second ||
                               CountReferences(*entry->second) != *inner->second;
            // With 5 references counted after reading and 7 now, two have been added since and the
            // template stays; at 5 it goes.
            if (stays) {
                ++entry;
                continue;
            }
            m_TemplateInnerReferences.erase(inner);
            // A template is let go once: if it is read again, this entry makes it stay. The key
            // belongs to the entry, so it is copied here before the entry is erased.
            m_TemplatesLetGo.insert(entry->first);
            entry = m_Templates.erase(entry);
            isAnyLetGo = true;
        }
    }
}

void AssetLibrary::DisableAll() {
    for (const auto& [key, asset] : m_Assets) {
        // Guarded one by one, so that a failing asset does not keep the others from being
        // disabled.
        Guarded(key, [&] { asset->OnDisable(); });
    }
}

// Makes an asset written inside another file. It is not listed in the library, so it lives only as
// long as its holders keep it.
std::shared_ptr<Asset> AssetLibrary::ReadInline(const FieldSource& source) {
    const XmlElement& element = *source.Element();
    if (const std::shared_ptr<Asset> asset = TypeRegistry::Current().Create<Asset>(element.tag)) {
        ReadData(*asset, source);
        return asset;
    }
    // A tag that names no class may be a plain wrapper: without attributes and with exactly one
    // child, the child is tried instead, through any number of levels. An element "icon" around a
    // single "Sprite" thus reads the sprite.
    if (element.children.size() != 1 || !element.attributes.empty()) {
        throw std::invalid_argument(fmt::format("there is no asset class <{}>", element.tag));
    }
    return ReadInline(FieldSource(element.children.front(), source.Context()));
}

// The hook is protected; the library, as a friend of Asset, calls it for code that cannot.
void AssetLibrary::Enable(Asset& asset) {
    asset.OnEnable();
}

std::shared_ptr<Asset> AssetLibrary::Copy(Asset& original) {
    const std::shared_ptr<Asset> copy = TypeRegistry::Current().Create<Asset>(TypeName(typeid(original)));
    if (!copy) {
        throw std::logic_error(original.ClassName() + " is not registered, and cannot be copied");
    }
    // Has to come before the fields are copied, as the original may bring them up to date here.
    original.OnBeforeStore();
    Fields::Of(*copy).CopyFrom(Fields::Of(original), {});
    // Set after CopyFrom, because the name is itself a field and would be overwritten. A copy of
    // "Pot" is called "Pot(Clone)"; it is not listed and gets no resource path here.
    copy->m_Name = original.m_Name + "(Clone)";
    copy->OnAfterLoad();
    copy->OnEnable();
    return copy;
}

std::shared_ptr<Asset> AssetLibrary::LoadDecoded(std::string_view path, const AssetFile& file, const AssetKind& kind) {
    if (const auto loaded = m_Assets.find(file.path); loaded != m_Assets.end()) {
        return loaded->second;
    }
    std::shared_ptr<Asset> asset;
    // A failed decode leaves null and is not listed, so the next load tries the file again.
    Guarded(file.path, [&] { asset = kind.decode(file); });
    if (asset) {
        Label(*asset, path);
        m_Assets.emplace(file.path, asset);
    }
    return asset;
}

std::shared_ptr<Asset> AssetLibrary::LoadData(std::string_view path) {
    if (const auto loaded = m_Assets.find(path); loaded != m_Assets.end()) {
        return loaded->second;
    }
    // This shared pointer keeps the document alive while `source` refers into it, even once its
    // table entry is erased.
    const std::shared_ptr<const XmlElement> root = LoadXml(path);
    // Templates and scenes are XML as well, but not data assets, so they give null without a
    // report.
    if (!root || root->tag == "object" || root->tag == "scene") {
        return nullptr;
    }
    const std::string file = std::string(path).append(XML);
    const ReadContext context{file, this};
    const FieldSource source(*root, &context);
    std::shared_ptr<Asset> asset = TypeRegistry::Current().Create<Asset>(root->tag);
    if (!asset) {
        source.Report(fmt::format("there is no asset class <{}>", root->tag));
        return nullptr;
    }
    // Done before reading, so that the file's name is only a default which a `name` in the content
    // replaces.
    Label(*asset, path);
    // Listed before it is read, so that assets may refer to one another.
    m_Assets.emplace(path, asset);
    ReadData(*asset, source);
    // The asset is kept, and is what a second load finds: its parsed document, several times the size of its file for
    // a sprite sheet's regions, would only wait for the next scene to change.
    if (const auto parsed = m_Documents.find(path); parsed != m_Documents.end()) {
        m_Documents.erase(parsed);
    }
    return asset;
}

// The order matters: OnAfterLoad may work on the fields just read, CheckFields sees its results,
// and OnEnable comes last. An exception from one of these skips the rest and is reported against
// the source; the asset stays listed and is still returned.
void AssetLibrary::ReadData(Asset& asset, const FieldSource& source) {
    const Fields fields = Fields::Of(asset);
    fields.Read(source);
    fields.CheckRequired(source);
    try {
        asset.OnAfterLoad();
        asset.CheckFields();
        asset.OnEnable();
    } catch (const std::exception& error) {
        source.Report(error.what());
    }
}

void AssetLibrary::Label(Asset& asset, std::string_view path) {
    asset.m_ResourcePath = path;
    // A decoder may already have given a name, which is kept.
    if (asset.m_Name.empty()) {
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes
        // the name.
        asset.m_Name = path.substr(path.rfind('/') + 1);
    }
}
