/*
 * Reads the host's settings from a JSON file and rejects top-level keys it does not know. `Read`
 * passes them one by one to `ReadKey`, which converts the value; the nested `At` calls carry path
 * and key along for the error message. Absent keys keep the defaults of `Configuration`, except
 * for three required settings.
 */
#include "host/configuration.h"

#include "engine/core/json_values.h"
#include "engine/storage/files.h"

namespace pomari::host {
namespace {

using namespace json_values;

Network ReadNetwork(const Json& json) {
    if (json == "lan") return Network::Lan;
    if (json == "carrier") return Network::Carrier;
    if (json == "none") return Network::None;
    // A value that is not a string ends here too, as it equals none of them.
    throw Error(R"(expected "lan", "carrier" or "none")");
}

std::string ReadSetting(const std::string& name, const Json& json) {
    std::string value = ReadText(json);
    const bool isAddress = (value.starts_with("http://") || value.starts_with("https://")) && value.ends_with('/');
    // Applies to names that end in "Host"; other settings may hold any text.
    if (name.ends_with("Host") && !isAddress) throw Error("expected an http or https address that ends in \"/\"");
    return value;
}

void ReadKey(Configuration& configuration, const std::string& key, const Json& value) {
    if (key == "settings") {
        for (const auto& [name, setting] : ExpectObject(value).items()) {
            configuration.settings[name] = At(name, [&] { return ReadSetting(name, setting); });
        }
    } else if (key == "startup") {
        // A string is taken as it is, while an object is turned back into text.
        configuration.startup = value.is_string() ? ReadText(value) : ToText(ExpectObject(value));
    } else if (key == "category_id") {
        configuration.categoryId = ReadInt(value);
    } else if (key == "network") {
        configuration.network = ReadNetwork(value);
    } else if (key == "installed") {
        for (const Json& package : ExpectList(value)) configuration.installed.push_back(ReadText(package));
    } else {
        throw Error("unknown key");
    }
}

}  // namespace

Configuration Configuration::Read(const std::string& path) {
    return At(path, [&] {
        const auto text = files::Read(path);
        if (!text) throw Error("cannot be read");
        const Json json = ParseJson(*text);
        Configuration configuration;
        for (const auto& [key, value] : ExpectObject(json).items())
            At(key, [&] { ReadKey(configuration, key, value); });
        // Checked after the loop, because the keys may come in any order.
        for (const char* name : {"ApiHost", "ApiEnglishHost", "CommonHost"}) {
            if (!configuration.settings.contains(name)) throw Error("settings: {} is missing", name);
        }
        return configuration;
    });
}

}  // namespace pomari::host
