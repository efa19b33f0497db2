#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace pomari::local_server {

/// A JSON object that the server keeps on disk. A missing or damaged file reads as an empty object.
class JsonFile {
public:
    explicit JsonFile(std::string file) : path(std::move(file)) {
        if (Json stored = ParseJsonOrNull(files::Read(path).value_or("")); stored.is_object())
            values = std::move(stored);
    }

    void Save() const { files::WriteByRename(path, ToText(values) + "\n"); }

    Json values = Json::object();

private:
    std::string path;
};

}  // namespace pomari::local_server
