#pragma once

#include "json_file.h"

namespace pomari::local_server {

/// Numbers that rise whenever the thing they stand for changes: the lists' stamps and the packages' versions.
class Revisions {
public:
    explicit Revisions(const std::string& folder) : file(folder + "/revisions.json") {}

    int Of(const std::string& name, const std::string& content);

private:
    JsonFile file;
};

}  // namespace pomari::local_server
