/*
 * Keeps one catalogue entry for each asset path and turns names into shared assets on demand.
 * Detail::Load finds the entry, lets the Catalogue read it unless a live copy exists, then picks
 * the part and checks the type. Entries hold their assets weakly, so it is the retained set that
 * keeps an asset loaded when nobody else holds it. LoadQueue advances the deferred loads once a
 * frame, and these go through the same Detail::Load. A name resolves only once Mount or AddFile
 * has added its file.
 */
#include "engine/assets/assets.h"

#include <malloc.h>

#include <set>

#include "engine/assets/label_table.h"
#include "engine/assets/type_registry.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/manifest.h"
#include "engine/scene/application.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string path;
    std::string fileName;
    fs::path file;      ///< Empty for a file in memory.
    std::string bytes;  ///< Of a file in memory.
    std::weak_ptr<Asset> loaded;
    bool isLoading = false;
    bool isBroken = false;
};

std::string_view BareName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

class Catalogue {
public:
    // The path drops the extension, so "Prefabs/Box.yaml" becomes "Prefabs/Box" and replaces any
    // other kind of file that had this path. The new entry starts with nothing loaded and not
    // marked broken.
    void Add(std::string fileName, fs::path file, std::string bytes) {
        std::string path = fileName.substr(0, fileName.rfind('.'));
        Remove(path);
        Entry& entry = entries[path] = {path, std::move(fileName), std::move(file), std::move(bytes)};
        // The key is a view into the entry's own path, not the local one, and the value points at
        // the entry. Map nodes do not move, so both hold until Remove.
        byBareName.emplace(BareName(entry.path), &entry);
    }

    void Remove(std::string_view path) {
        const auto found = entries.find(path);
        if (found == entries.end()) return;
        // The index has to go first, as its key views text inside the entry. Several entries can
        // share a bare name, so the right one is told by its address.
        const auto [first, last] = byBareName.equal_range(BareName(path));
        byBareName.erase(std::find_if(first, last, [&](const auto& named) { return named.second == &found->second; }));
        entries.erase(found);
    }

    // A full path wins over a bare name, and a bare name counts only when it is unique. With
    // "UI/Icon" and "Shop/Icon" present, "Icon" finds nothing. Whatever follows '#' is ignored
    // here.
    Entry* Find(std::string_view name) {
        name = name.substr(0, name.find('#'));
        if (const auto found = entries.find(name); found != entries.end()) return &found->second;
        return byBareName.count(name) == 1 ? byBareName.find(name)->second : nullptr;
    }

    AssetRef<Asset> Load(Entry& entry) {
        if (auto asset = entry.loaded.lock()) return asset;
        // A broken file is not tried again, which keeps its error to one line. An entry that is
        // still loading is being asked for by something it loads itself, and gets nothing instead
        // of endless recursion.
        if (entry.isBroken || entry.isLoading) return {};

        entry.isLoading = true;
        AssetRef<Asset> asset;
        try {
            asset = Read(entry);
            asset->SetName(std::string(BareName(entry.path)));
        } catch (const std::exception& error) {
            // Some messages already begin with the file name, which is then not put in front
            // again.
            const std::string_view message = error.what();
            LogError((message.starts_with(entry.fileName) ? "" : entry.fileName + ": ") + error.what());
        }
        entry.isLoading = false;
        // This stays set until Add puts a new entry in its place.
        entry.isBroken = !asset;
        entry.loaded = asset;
        return asset;
    }

    // Its order is what makes AllPaths and the paths of a label come out sorted. The transparent
    // comparison lets a string_view be looked up without making a string.
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::shared_ptr<Asset>> retained;
    // Only grows; LoadQueue works with the difference since its step began.
    std::size_t bytesRead = 0;

private:
    AssetRef<Asset> Read(const Entry& entry) {
        const auto* loader = RunWide<TypeRegistry>().FindFileLoader(fs::path(entry.fileName).extension().native());
        if (!loader) throw std::runtime_error("no loader reads this kind of file");
        // Bytes in memory are copied, not moved out, so the asset can be read again after it was
        // let go of.
        auto bytes = entry.file.empty() ? entry.bytes : ReadWholeFile(entry.file);
        if (!bytes) throw std::runtime_error("cannot be read");
        bytesRead += bytes->size();
        AssetFile file{entry.path, entry.fileName, std::move(*bytes)};
        return (*loader)(file);
    }

    std::multimap<std::string_view, Entry*> byBareName;
};

/// The loads that are under way.
class LoadQueue {
public:
    /// Does a frame's share of a load and tells how the load stands.
    using Work = std::function<LoadStatus(LoadOperation&)>;

    LoadQueue() {
        Application::AddStep(Phase::LoadCompletions, [this] { Step(); });
    }

    ~LoadQueue() {
        // A callback that holds its own handle would keep the operation for ever.
        for (const Load& load : loads) load.operation->callbacks.clear();
    }

    std::shared_ptr<LoadOperation> Add(Work work) {
        loads.push_back({std::make_shared<LoadOperation>(), std::move(work)});
        return loads.back().operation;
    }

    /// Whether the label loads have read their fill for this frame. Counting bytes keeps every run the same.
    bool IsFrameFull() const { return RunWide<Catalogue>().bytesRead - bytesAtFrameStart >= LabelBytesPerFrame; }

private:
    // This is 131072 bytes, checked before each file and not during one. With files of 100000
    // bytes, a frame reads two: the count is 100000 before the second and 200000 before the third.
    static constexpr std::size_t LabelBytesPerFrame = 128 << 10;

    struct Load {
        std::shared_ptr<LoadOperation> operation;
        Work work;
    };

    void Step() {
        bytesAtFrameStart = RunWide<Catalogue>().bytesRead;
        // The list is taken out first, because work and callbacks may queue further loads. Those
        // land in the emptied list and wait for the next step, behind the unfinished ones put back
        // in front of them.
        std::vector<Load> due = std::exchange(loads, {});
        std::erase_if(due, [](const Load& load) { return Advance(load); });
        loads.insert(loads.begin(), due.begin(), due.end());
    }

    /// Whether the load is over.
    static bool Advance(const Load& load) {
        LoadOperation& operation = *load.operation;
        // A released operation is dropped without more work and without its callbacks.
        if (operation.isReleased) return true;
        // Work that throws never sets the status, and so counts as failed.
        LoadStatus status = LoadStatus::Failed;
        Guarded("load", [&] { status = load.work(operation); });
        // Set before the callbacks run, so that they see the final status.
        operation.status = status;
        if (status == LoadStatus::Pending) return false;
        // A load that fails halfway does not hand out the assets it had so far.
        if (status == LoadStatus::Failed) operation.assets.clear();
        // The callbacks are moved out before they run, so the operation no longer holds them or
        // any handle they captured.
        for (const auto& callback : std::exchange(operation.callbacks, {})) Guarded("load callback", callback);
        return true;
    }

    std::vector<Load> loads;
    std::size_t bytesAtFrameStart = 0;
};

// Gives an empty list when there is no label table or the label is not in it.
std::vector<std::string> PathsOfLabel(const std::string& label) {
    std::vector<std::string> paths;
    const auto table = Load<LabelTable>(LabelTable::Path);
    if (!table || !table->labels.contains(label)) return paths;
    const auto& patterns = table->labels[label];
    for (const auto& [path, entry] : RunWide<Catalogue>().entries)
        if (std::ranges::any_of(patterns, [&](const auto& pattern) { return LabelTable::Matches(pattern, path); }))
            paths.push_back(path);
    return paths;
}

}  // namespace

void Mount(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("no content folder at " + folder.string());
    // Checked before the first file is added, so a damaged folder leaves the catalogue as it was.
    if (const auto damaged = Manifest::FindDamaged(folder); !damaged.empty())
        throw std::runtime_error(damaged.front() + " is missing or damaged; scripts/build.sh bakes it again");
    // Joining with "" makes sure of a trailing separator, which is counted too. For "/data/assets"
    // the prefix is 13 long, and "/data/assets/UI/Icon.png" is added as "UI/Icon.png".
    const std::size_t prefix = (folder / "").native().size();
    // A folder whose name starts with a dot is skipped with all it contains. Files that no loader
    // reads are passed over without a message.
    for (auto file = fs::recursive_directory_iterator(folder); file != fs::end(file); ++file) {
        const fs::path& path = file->path();
        if (path.filename().native().starts_with('.'))
            file.disable_recursion_pending();
        else if (RunWide<TypeRegistry>().FindFileLoader(path.extension().native()))
            RunWide<Catalogue>().Add(path.native().substr(prefix), path, {});
    }
}

void AddFile(const std::string& fileName, std::string bytes) {
    RunWide<Catalogue>().Add(fileName, {}, std::move(bytes));
}
void Remove(std::string_view path) {
    RunWide<Catalogue>().Remove(path);
}
bool Exists(std::string_view name) {
    return RunWide<Catalogue>().Find(name) != nullptr;
}

std::vector<std::string> AllPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : RunWide<Catalogue>().entries) paths.push_back(path);
    return paths;
}

AssetRef<Asset> Detail::Load(std::string_view name, TypeFilter filter) {
    Catalogue& catalogue = RunWide<Catalogue>();
    Entry* entry = catalogue.Find(name);
    AssetRef<Asset> asset = entry ? catalogue.Load(*entry) : nullptr;
    if (!asset) return {};
    if (const std::size_t mark = name.find('#'); mark != std::string_view::npos)
        asset = asset->Part(name.substr(mark + 1));
    else if (!filter.accepts(*asset))
        asset = asset->Part("");
    // This covers the part as well, which need not be of the type asked for.
    return asset && filter.accepts(*asset) ? asset : nullptr;
}

void Detail::Retain(const AssetRef<Asset>& asset) {
    if (asset) RunWide<Catalogue>().retained.insert(asset);
}

// The work never reports Pending, so it is over after its first step.
std::shared_ptr<LoadOperation> Detail::Defer(std::function<bool(LoadOperation&)> work) {
    return RunWide<LoadQueue>().Add([work = std::move(work)](LoadOperation& operation) {
        return work(operation) ? LoadStatus::Succeeded : LoadStatus::Failed;
    });
}

std::shared_ptr<LoadOperation> Detail::LoadAsync(std::string name, TypeFilter filter) {
    return Defer([name = std::move(name), filter](LoadOperation& operation) {
        operation.assets = {Load(name, filter)};
        return operation.assets.front() != nullptr;
    });
}

// The paths are settled at the time of the call, so files added later do not join. The number of
// assets loaded so far doubles as the position in the list, which lets the work resume in the next
// frame.
LabelHandle LoadLabelAsync(std::string label) {
    return LabelHandle(RunWide<LoadQueue>().Add([paths = PathsOfLabel(label)](LoadOperation& operation) {
        while (operation.assets.size() < paths.size()) {
            if (RunWide<LoadQueue>().IsFrameFull()) return LoadStatus::Pending;
            operation.assets.push_back(Detail::Load(paths[operation.assets.size()], TypeFilter::Of<Asset>()));
            if (!operation.assets.back()) return LoadStatus::Failed;
        }
        return paths.empty() ? LoadStatus::Failed : LoadStatus::Succeeded;
    }));
}

void Unload(const AssetRef<Asset>& asset) {
    RunWide<Catalogue>().retained.erase(asset);
}

void UnloadUnused() {
    // Letting go of one asset can leave those that it used unused.
    auto& retained = RunWide<Catalogue>().retained;
    // A count of 1 means that only this set holds the asset. If a template is the last user of a
    // picture, dropping the template brings the picture down to 1, and the loop runs until a pass
    // finds nothing.
    while (std::erase_if(retained, [](const auto& asset) { return asset.use_count() == 1; }) > 0) {
    }
    // What was let go of, and whatever else is free in the heap, goes back to the system now rather than staying with
    // the process until the heap is used again. It takes a few milliseconds, between fields.
    malloc_trim(0);
}

bool Detail::IsLoading(std::string_view name) {
    const Entry* entry = RunWide<Catalogue>().Find(name);
    return entry && entry->isLoading;
}

bool IsLoaded(std::string_view name) {
    const Entry* entry = RunWide<Catalogue>().Find(name);
    return entry && !entry->loaded.expired();
}

}  // namespace Engine::Assets
