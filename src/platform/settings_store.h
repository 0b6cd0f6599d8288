#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trellis::platform {

// Integer, float and string values by key. Reads come from memory; once a file is open, every write
// has reached it when the call returns, so it survives the process being killed.
// A key that holds another type reads as the fallback.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    // What the player is told about the stored progress, as localization keys.
    static constexpr const char* kNotKept = "store.notKept";
    static constexpr const char* kSetAside = "store.setAside";
    // Some values were damaged and left out; the others are kept.
    static constexpr const char* kPartSetAside = "store.partSetAside";
    // What could not be kept for a while is kept again, this run's values among it.
    static constexpr const char* kKeptAgain = "store.keptAgain";

    SettingsStore();
    ~SettingsStore();

    // A damaged file is set aside under another name, and the store starts afresh; a value whose bytes
    // changed is left out, with a copy of the file kept beside it. A file that cannot be
    // read or written now (a full disk, a read-only folder, a lock held by another program) is left as it
    // is: what can be read of it is shown, and nothing of this run is kept.
    void Open(const std::filesystem::path& file);
    // Keeps this run's values in memory only, and tells the player so; `why` goes to the log.
    void KeepNothing(std::string_view why);

    // Integers wider than an int read as the nearest int.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool HasKey(const std::string& key) const { return values_.contains(key); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteKey(const std::string& key);

    // For values that only ever rise. Each compares with what the file holds at that moment, in one
    // transaction, so neither another copy of the program nor a failed write can lower them.
    // RaiseInt keeps the larger value, and says whether `value` was larger than what was held.
    bool RaiseInt(const std::string& key, int value);
    // Adds a count that is not negative, up to the largest int.
    void AddInt(const std::string& key, int amount);

    // While nothing is kept (a full disk, a lock, a folder that cannot be written), tries the file again, and
    // writes what this run stored meanwhile: called at each end of a play. Says whether it is kept again,
    // or that it is still not.
    void TryToKeepAgain();

    // One of the keys above for each thing the player should hear of, once each; empty when there is none.
    std::string TakeNotice();
    // Adds one for the player, once in a run.
    void Tell(const char* notice);

private:
    class Database;

    void Set(const std::string& key, const Value& value);
    bool Keeps(const std::string& key) const;
    static std::int64_t Summed(std::int64_t held, std::int64_t added);
    void ReportUnwritable();
    void OpenReadOnly();

    std::map<std::string, Value> values_;
    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    bool reported_ = false;
    bool opened_ = false;      // Never opened, it is a store in memory that needs no file.
    bool unkept_ = false;      // Whether some of this run's values are not in the file.
    bool reopenable_ = false;  // Whether the file may be tried again.
    // This run's values that the file lacks: the last set of each key (none for a deletion), the highest
    // rise, and the sum of what was added.
    std::map<std::string, std::optional<Value>> unwrittenSets_;
    std::map<std::string, std::int64_t> unwrittenRises_;
    std::map<std::string, std::int64_t> unwrittenSums_;
    std::vector<std::string> notices_;
    std::set<std::string> told_;
};

}  // namespace trellis::platform
