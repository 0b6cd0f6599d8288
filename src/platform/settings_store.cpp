#include "platform/settings_store.h"

#include <utility>

#include <sqlite3.h>

#include "platform/files.h"
#include "platform/log.h"

namespace trellis::platform {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 200;

// A write-ahead log makes each commit one append, with no wait for the disk in the middle of a game.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void Bind(const Statement& statement, int index, int value) {
    sqlite3_bind_int(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, float value) {
    sqlite3_bind_double(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, const std::string& value) {
    sqlite3_bind_text(statement.get(), index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

std::string TextColumn(const Statement& statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

SettingsStore::Value ValueColumn(const Statement& statement, int column) {
    switch (sqlite3_column_type(statement.get(), column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(statement.get(), column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement.get(), column));
        default: return TextColumn(statement, column);
    }
}

fs::path SetAside(const fs::path& file) {
    std::error_code ignored;
    fs::path aside = file.string() + ".damaged";
    for (int n = 2; fs::exists(aside, ignored); ++n) aside = fmt::format("{}.damaged{}", file.string(), n);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::rename(file.string() + suffix, aside.string() + suffix, ignored);
    }
    return aside;
}

template <class T>
T Read(const std::map<std::string, SettingsStore::Value>& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

class SettingsStore::Database {
public:
    explicit Database(const fs::path& file) {
        EnsurePrivateFile(file);
        sqlite3_open_v2(file.c_str(), &connection_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
    }
    ~Database() { sqlite3_close(connection_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Returns SQLite's result code.
    int Load(std::map<std::string, Value>& values) {
        const int setUp = sqlite3_exec(connection_, kSetUp, nullptr, nullptr, nullptr);
        const Statement rows = Prepare("SELECT key, value FROM settings");
        if (!rows) return setUp == SQLITE_OK ? SQLITE_CORRUPT : setUp;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
            values[TextColumn(rows, 0)] = ValueColumn(rows, 1);
        }
        return status == SQLITE_DONE ? setUp : status;
    }

    bool Write(const std::string& key, const Value& value) {
        const Statement write = Prepare("REPLACE INTO settings VALUES (?, ?)");
        if (!write) return false;
        Bind(write, 1, key);
        std::visit([&](const auto& typed) { Bind(write, 2, typed); }, value);
        return sqlite3_step(write.get()) == SQLITE_DONE;
    }

    bool Erase(const std::string& key) {
        const Statement erase = Prepare("DELETE FROM settings WHERE key = ?");
        if (!erase) return false;
        Bind(erase, 1, key);
        return sqlite3_step(erase.get()) == SQLITE_DONE;
    }

private:
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
        return {statement, &sqlite3_finalize};
    }

    sqlite3* connection_ = nullptr;
};

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

void SettingsStore::Open(const fs::path& file) {
    file_ = file;
    values_.clear();
    database_ = std::make_unique<Database>(file);
    int status = database_->Load(values_);
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {
        database_.reset();
        values_.clear();
        LogError("The settings file is damaged; starting afresh and keeping it as {}",
                 SetAside(file).string());
        database_ = std::make_unique<Database>(file);
        status = database_->Load(values_);
    }
    if (status != SQLITE_OK) ReportUnwritable();
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    return Read(values_, key, fallback);
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
    return Read(values_, key, fallback);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    return Read(values_, key, fallback);
}

void SettingsStore::Set(const std::string& key, const Value& value) {
    values_[key] = value;
    if (database_ && !database_->Write(key, value)) ReportUnwritable();
}

void SettingsStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    if (database_ && !database_->Erase(key)) ReportUnwritable();
}

void SettingsStore::ReportUnwritable() {
    if (std::exchange(reported_, true)) return;
    LogError("Cannot write {}; progress will not be kept after this run", file_.string());
}

}  // namespace trellis::platform
