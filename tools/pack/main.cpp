// Turns a folder of level sources into a package named by its ETag. See docs/content.md.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/core/error.h"
#include "engine/storage/zip_writer.h"
#include "packages/q_etag.h"

namespace pomari {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

/// A folder for what is made on the way, inside the output folder so that the package can be renamed out of it.
class Scratch {
public:
    // The process id keeps two packers with the same output folder apart. Creating the path also
    // creates the output folder if it does not exist.
    explicit Scratch(const fs::path& output) : path(output / Format(".packing-{}", getpid())) {
        fs::create_directories(path);
    }
    ~Scratch() {
        // The form with an error code does not throw. An exception from a destructor would end the
        // program, and hide the error that may be unwinding the stack.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    /// A path with that file name that has not been given out before.
    fs::path New(const std::string& name) {
        // A numbered folder for each file lets the same name be used twice: two script folders
        // get, say, 1/ZuvProject.dll and 2/ZuvProject.dll.
        const fs::path folder = path / std::to_string(++count);
        fs::create_directory(folder);
        return folder / name;
    }

private:
    fs::path path;
    int count = 0;
};

// Maps each file's path relative to the folder, which becomes its name in the archive, to its path
// on disk. The map sorts the names, so their order does not depend on how the disk lists them.
Files FilesBelow(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = entry.path();
    }
    return files;
}

void Compile(const Files& sources, const fs::path& assembly) {
    // The library is looked for beside the running program, not in the working directory.
    const fs::path library = fs::read_symlink("/proc/self/exe").parent_path() / "Pomari.dll";
    // The package is named by its content, so "-deterministic" matters: the same scripts should
    // not give a new name at each run.
    std::vector<std::string> command{"mcs",
                                     "-target:library",
                                     "-optimize+",
                                     "-deterministic",
                                     "-codepage:utf8",
                                     "-r:" + library.string(),
                                     "-out:" + assembly.string()};
    for (const auto& [name, path] : sources) command.push_back(fs::absolute(path));
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These pointers lead into the strings of `command`, which must therefore not change until the
    // compiler has been started. The null after them ends the list.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // Standard output is kept for the package's name.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t compiler = 0;
    // Stays at -1 when the compiler cannot be started, so that this too is reported as a failure.
    int status = -1;
    if (posix_spawnp(&compiler, "mcs", &actions, nullptr, arguments.data(), environ) == 0)
        waitpid(compiler, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) throw Error("the scripts do not compile");
}

// Adds a folder to `package` under `prefix`, which is empty or ends in "/". The name of the
// containing folder decides: a folder directly inside "resource_android" becomes a single zip
// under its own name, scripts inside "dll" are compiled, and everything else is packed as it is.
void Collect(const fs::path& folder, const std::string& prefix, Scratch& scratch, Files& package) {
    Files scripts;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_directory() && folder.filename() == "resource_android") {
            WriteZip(package[prefix + name] = scratch.New(name), FilesBelow(entry));
        } else if (entry.is_directory()) {
            Collect(entry, prefix + name + "/", scratch, package);
        } else if (folder.filename() == "dll" && name.ends_with(".cs")) {
            scripts[name] = entry.path();
        } else {
            package[prefix + name] = entry.path();
        }
    }
    // Waits for the end of the loop because all scripts of one folder go into one assembly. It
    // replaces a ZuvProject.dll that the folder itself may hold.
    if (!scripts.empty()) Compile(scripts, package[prefix + "ZuvProject.dll"] = scratch.New("ZuvProject.dll"));
}

/// Recipes and drawings of the content build, which the app cannot load: packed as they are, the level would fail only
/// when it opens.
constexpr std::string_view kBuildSources[] = {".py", ".svg"};

void RefuseBuildSources(const fs::path& source) {
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (entry.is_regular_file() &&
            std::ranges::find(kBuildSources, entry.path().extension()) != std::end(kBuildSources)) {
            throw Error("{} is a source of the content build: pack the folder that the build stages instead",
                        entry.path().lexically_relative(source).string());
        }
    }
}

std::string Pack(const fs::path& source, const fs::path& output) {
    // Comes before Scratch, so that a refused source leaves nothing in the output folder.
    RefuseBuildSources(source);
    Scratch scratch(output);
    Files package;
    Collect(source, "", scratch, package);
    const fs::path zip = scratch.New("package.zip");
    WriteZip(zip, package);
    // The name depends on the finished bytes, so the zip is written under a passing name first.
    // The rename then makes it appear whole, in place of any earlier package with the same name.
    std::string name = packages::QETag::CalcHash(zip) + ".zip";
    fs::rename(zip, output / name);
    return name;
}

}  // namespace
}  // namespace pomari

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pomari-pack SOURCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        // Only the package's name goes to standard output, so a calling script can read it from
        // there.
        std::cout << pomari::Pack(argv[1], argv[2]) << '\n';
    } catch (const std::exception& error) {
        std::cerr << "pomari-pack: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
