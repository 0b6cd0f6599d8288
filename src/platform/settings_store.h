#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace trellis::platform {

// Integer, float and string values by key. Reads come from memory; once a file is open, every write
// has reached it when the call returns, so it survives the process being killed.
// A key that holds another type reads as the fallback.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    SettingsStore();
    ~SettingsStore();

    // A damaged file is set aside under another name. One that cannot be written is reported once, and
    // the values then last for this run only.
    void Open(const std::filesystem::path& file);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool HasKey(const std::string& key) const { return values_.contains(key); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteKey(const std::string& key);

private:
    class Database;

    void Set(const std::string& key, const Value& value);
    void ReportUnwritable();

    std::map<std::string, Value> values_;
    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    bool reported_ = false;
};

}  // namespace trellis::platform
