// usage: pomari-bindings SDK_FOLDER OUTPUT    Writes the generated half of the script library.

#include <cstdio>

#include "bindings/binding_writer.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: pomari-bindings SDK_FOLDER OUTPUT\n", stderr);
        return 2;
    }
    const bool done = pomari::Guard([&] {
        const std::string source = pomari::bindings::WriteBindings(argv[1]);
        // An unchanged file keeps its date, so that the library and the levels are not compiled again.
        if (pomari::files::Read(argv[2]) != source) pomari::files::WriteByRename(argv[2], source);
    });
    return done ? 0 : 1;
}
