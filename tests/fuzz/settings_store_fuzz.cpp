// Opens whatever bytes it is given as a settings file, uses the store and opens it again: nothing may crash,
// and a value raised in a store that was kept must come back.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "support/temp_folder.h"

namespace {

using trellis::platform::SettingsStore;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const trellis::TempFolder folder;
    // What is set aside is said in warnings, which would bury the fuzzer's own lines.
    trellis::platform::SetLogFilter(trellis::platform::LogLevel::Error);
    const std::filesystem::path file = folder / "settings.db";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        std::filesystem::remove(entry);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const trellis::platform::ErrorCapture quiet;
    bool kept = false;
    {
        SettingsStore store;
        store.Open(file);
        for (const char* key : {"HighScore", "PlayTimetennis", "username", "Language"}) {
            static_cast<void>(store.GetInt(key));
            static_cast<void>(store.GetFloat(key));
            static_cast<void>(store.GetString(key));
        }
        store.AddInt("PlayTimetennis", 120);
        store.RaiseInt("HighScore", 253);
        store.SetString("username", "Sara");
        kept = store.TakeNotice() != SettingsStore::kNotKept;
    }
    SettingsStore again;
    again.Open(file);
    if (kept && again.GetInt("HighScore") < 253) std::abort();
    return 0;
}
