/*
 * Answers with the catalogue's lists, the packages and the stamps by which a client notices
 * changes. List reads the catalogue anew at each call, so an edit shows without a restart. Stamps
 * are made by giving `revisions` the text of the lists and packages, so they follow what a client
 * would receive. Picture hashes are kept between calls without a lock, so callers must take turns.
 */
#include "content.h"

#include "engine/core/error.h"
#include "engine/net/url.h"
#include "engine/storage/crypto.h"

namespace pomari::local_server {
namespace {

constexpr size_t kHashDigitsInAddress = 8;

}  // namespace

Content::Content(std::string contentFolder, const std::string& dataFolder)
    : folder(std::move(contentFolder)), revisions(dataFolder) {}

Json Content::Levels(int categoryId) const {
    Json levels = Json::array();
    for (const Json& level : List("levels")) {
        if (level.at("category_id") != categoryId) continue;
        levels.push_back({{"game_id", level.at("game_id")}, {"category_id", categoryId}, {"name", level.at("name")}});
    }
    return levels;
}

Json Content::LevelPackages(const std::string& base) {
    Json packages = Json::array();
    for (const Json& level : List("levels")) {
        // A level without a file is still listed by Levels, but has nothing to download.
        if (!level.contains("file")) continue;
        const int id = level.at("game_id");
        packages.push_back({{"package_id", std::to_string(id)}, {"game_id", id}});
        // Adds the version, address and size to the record just pushed.
        packages.back().update(Package(Format("level {}", id), level, base));
    }
    return packages;
}

Json Content::ModulePackages(const std::string& base) {
    Json packages = Json::array();
    for (const Json& module : List("modules")) {
        const int id = module.at("res_id");
        packages.push_back({{"res_id", id}, {"item_id", id}});
        packages.back().update(Package(Format("module {}", id), module, base));
    }
    return packages;
}

Json Content::Records(const char* list, const std::string& base) {
    Json records = List(list);
    ReplaceFilesByAddresses(records, base);
    return records;
}

// A stamp covers the addresses too, so that a client also learns of a change of port.

Json Content::LevelStamps(const std::string& base) {
    Json levels = List("levels");
    // Without this, a new package would also move the "game" stamp, though the list of levels had
    // not changed.
    for (Json& level : levels) level.erase("file");
    const int game = revisions.Of("levels", ToText(levels));
    const int package = revisions.Of("level packages", ToText(LevelPackages(base)));
    return {{"game", game}, {"package", package}};
}

Json Content::CommonStamps(const std::string& base) {
    const int modules = revisions.Of("module packages", ToText(ModulePackages(base)));
    const int apps = revisions.Of("apps", ToText(Records("apps", base)));
    return {{"res", modules}, {"res_package", modules}, {"app", apps}};
}

std::string Content::PathOf(const std::string& file) const {
    // An empty result means that the name is not a served file. ReplaceFilesByAddresses relies on
    // it to leave ordinary strings, such as titles, as they are.
    return file.starts_with(kFilesPrefix) && files::IsPlainPath(file) ? folder + "/" + file : "";
}

Json Content::List(const char* name) const {
    const std::string path = folder + "/catalogue.json";
    // A missing catalogue counts as an empty one and gives empty lists. Text that is not a JSON
    // object is an error instead, so a slip in editing does not pass for an empty catalogue.
    const Json catalogue = ParseJsonOrNull(files::Read(path).value_or("{}"));
    if (!catalogue.is_object()) throw Error("{} is not a JSON object", path);
    return catalogue.value(name, Json::array());
}

Json Content::Package(const std::string& name, const Json& entry, const std::string& base) {
    // A package is named by the hash of its content, so its name changes whenever it does.
    const std::string file = entry.at("file");
    // `name`, such as "level 7", keeps the revisions of one package apart from those of the
    // others.
    const std::string version = std::to_string(revisions.Of(name, file));
    // A package on another host is listed at its own address; its size is not known here.
    if (url::IsWeb(file)) return {{"ver", version}, {"file", file}, {"size_byte", 0}};
    // A file that cannot be measured is listed with size 0 and does not fail the whole list.
    return {{"ver", version}, {"file", base + file}, {"size_byte", files::Size(PathOf(file)).value_or(0)}};
}

// Walks arrays and objects to any depth and rewrites string values in place; the keys of objects
// stay.
void Content::ReplaceFilesByAddresses(Json& node, const std::string& base) {
    if (node.is_structured()) {
        for (Json& child : node) ReplaceFilesByAddresses(child, base);
    } else if (node.is_string()) {
        const std::string file = node;
        // The app keeps a picture for ever under its address, so a changed picture needs a new one.
        if (const std::string path = PathOf(file); !path.empty()) node = Format("{}{}?v={}", base, file, HashOf(path));
    }
}

std::string Content::HashOf(const std::string& path) {
    // A picture that is missing gets an empty hash, so its address ends in "?v=".
    if (!files::IsFile(path)) return {};
    const auto changed = std::filesystem::last_write_time(path);
    FileHash& known = hashes[path];
    // The file is read again only when its time of change differs from the remembered one, which
    // saves hashing every picture at each call.
    if (known.changed != changed) known = {changed, crypto::Md5HexOfFile(path).substr(0, kHashDigitsInAddress)};
    return known.hash;
}

}  // namespace pomari::local_server
