/*
 * Reads the settings from a file, then lets the environment replace the address and the key.
 */
#include "platform/server/server_settings.h"

#include <cstdlib>

#include "platform/files.h"
#include "platform/server/wire.h"

namespace trellis::platform {

ServerSettings ServerSettings::Load() {
    const auto file = wire::Json::parse(ReadDataFile("Server.json").value_or(""), nullptr, false);
    if (!file.is_object()) throw std::runtime_error("Server.json cannot be read");
    ServerSettings settings{
        {file.at("Scheme"), file.at("Host"), file.at("Port")}, file.at("Key1"), file.at("Key2")};

    const char* url = std::getenv("TRELLIS_SERVER_URL");
    // An empty variable counts as unset. The file's address is parsed as well, so both pass the
    // same check.
    settings.address = Address::Parse(url && *url ? url : settings.address.Url());
    if (const char* key = std::getenv("TRELLIS_SERVER_KEY"); key && *key) {
        settings.key1 = key;
        // A leftover second half would corrupt the replaced key.
        settings.key2.clear();
    }
    return settings;
}

}  // namespace trellis::platform
