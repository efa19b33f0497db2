// usage: pomari-bindings SDK_FOLDER OUTPUT [COMPONENTS]    Writes the generated half of the script library, and with
// COMPONENTS the list of the components and fields that scene files can name, and the assets that they take.

#include <cstdio>

#include "bindings/binding_writer.h"
#include "bindings/component_fields.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace {

// An unchanged file keeps its date, so that what is made from it is not made again.
void WriteIfChanged(const std::string& path, const std::string& text) {
    if (pomari::files::Read(path) != text) pomari::files::WriteByRename(path, text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: pomari-bindings SDK_FOLDER OUTPUT [COMPONENTS]\n", stderr);
        return 2;
    }
    const bool done = pomari::Guard([&] {
        WriteIfChanged(argv[2], pomari::bindings::WriteBindings(argv[1]));
        if (argc == 4) WriteIfChanged(argv[3], pomari::bindings::WriteComponentFields());
    });
    return done ? 0 : 1;
}
