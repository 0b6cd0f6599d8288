#include "platform/settings_store.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include <sqlite3.h>

#include "platform/files.h"
#include "platform/log.h"

namespace trellis::platform {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 200;

// As the file keeps it, so that a store made otherwise is recognised as not this program's.
constexpr const char* kTable = "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// A write-ahead log makes each commit one append, with no wait for the disk in the middle of a game.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Values = std::map<std::string, SettingsStore::Value>;

constexpr std::int64_t kMaxInt = std::numeric_limits<int>::max();
constexpr std::int64_t kMinInt = std::numeric_limits<int>::min();

int Narrowed(std::int64_t value) {
    return static_cast<int>(std::clamp(value, kMinInt, kMaxInt));
}

void Bind(const Statement& statement, int index, int value) {
    sqlite3_bind_int(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, std::int64_t value) {
    sqlite3_bind_int64(statement.get(), index, value);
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
        case SQLITE_INTEGER: return Narrowed(sqlite3_column_int64(statement.get(), column));
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement.get(), column);
            constexpr double kMaxFloat = std::numeric_limits<float>::max();
            return static_cast<float>(std::isnan(value) ? value : std::clamp(value, -kMaxFloat, kMaxFloat));
        }
        default: return TextColumn(statement, column);
    }
}

// Where the file went, or nothing when it could not be moved (a folder that is only read, say).
std::optional<fs::path> SetAside(const fs::path& file) {
    std::error_code failed;
    fs::path aside = file.string() + ".damaged";
    for (int n = 2; fs::exists(aside, failed); ++n) aside = fmt::format("{}.damaged{}", file.string(), n);
    fs::rename(file, aside, failed);
    if (failed) return std::nullopt;
    std::error_code ignored;
    for (const char* suffix : {"-wal", "-shm"})
        fs::rename(file.string() + suffix, aside.string() + suffix, ignored);
    return aside;
}

std::string Aside(const std::optional<fs::path>& aside) {
    return aside ? "keeping it as " + aside->string() : "it could not be moved aside, so it stays as it is";
}

template <class T>
T Read(const Values& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// For SQLite's file names, which take a query after "?".
std::string FileUri(const fs::path& file, std::string_view query) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) ||
                           std::string_view("/-._~").find(c) != std::string_view::npos;
        uri += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return uri + "?" + std::string(query);
}

bool IsRegularOrAbsent(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    return status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular;
}

}  // namespace

class SettingsStore::Database {
public:
    enum class Access { Write, Read, ReadUnshared };
    enum class Loaded { Ours, Foreign, Damaged, Unreadable };

    Database(const fs::path& file, Access access) : file_(file), access_(access) {
        if (access == Access::Write) EnsurePrivateFile(file);
        const std::string name = access == Access::Write  ? file.string()
                                 : access == Access::Read ? FileUri(file, "mode=ro")
                                                          : FileUri(file, "immutable=1");
        const int flags =
            access == Access::Write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        opened_ = sqlite3_open_v2(name.c_str(), &connection_, flags, nullptr);
        sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
    }
    ~Database() { sqlite3_close(connection_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The file is checked whole before anything is written to it, so a damaged one is never written into.
    Loaded Load(Values& values) {
        if (opened_ != SQLITE_OK) return Failed();
        // SQLite opens a file that cannot be written for reading only, and says so at the first write.
        if (access_ == Access::Write && sqlite3_db_readonly(connection_, "main") == 1) {
            return Complain(Loaded::Unreadable, "it cannot be written");
        }
        if (const std::optional<std::string> problem = Check()) {
            return problem->empty() ? Failed() : Complain(Loaded::Damaged, *problem);
        }
        const std::optional<bool> ours = IsOurs();
        if (!ours) return Failed();
        if (access_ == Access::Write && *ours && sqlite3_exec(connection_, kSetUp, nullptr, nullptr, nullptr))
            return Failed();
        const Statement rows = Prepare("SELECT key, value FROM settings");
        if (!rows) return *ours ? Failed() : Loaded::Foreign;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
            values[TextColumn(rows, 0)] = ValueColumn(rows, 1);
        }
        if (status != SQLITE_DONE) return Failed();
        return *ours ? Loaded::Ours : Loaded::Foreign;
    }

    bool Write(const std::string& key, const Value& value) {
        return std::visit([&](const auto& typed) { return Replace(key, typed); }, value);
    }

    bool WriteAll(const Values& values) {
        return InTransaction([&] {
            return std::all_of(values.begin(), values.end(),
                               [&](const auto& entry) { return Write(entry.first, entry.second); });
        });
    }

    bool Erase(const std::string& key) {
        const Statement erase = Prepare("DELETE FROM settings WHERE key = ?");
        if (!erase) return false;
        Bind(erase, 1, key);
        return sqlite3_step(erase.get()) == SQLITE_DONE;
    }

    // Replaces the integer that the file holds (0 for none or another type) with `change` of it.
    std::optional<std::int64_t> Update(const std::string& key,
                                       const std::function<std::int64_t(std::int64_t)>& change) {
        std::int64_t changed = 0;
        const bool done = InTransaction([&] {
            const Statement read = Prepare("SELECT value FROM settings WHERE key = ?");
            if (!read) return false;
            Bind(read, 1, key);
            const int status = sqlite3_step(read.get());
            if (status != SQLITE_ROW && status != SQLITE_DONE) return false;
            const bool held = status == SQLITE_ROW && sqlite3_column_type(read.get(), 0) == SQLITE_INTEGER;
            changed = change(held ? sqlite3_column_int64(read.get(), 0) : 0);
            return Replace(key, changed);
        });
        return done ? std::optional(changed) : std::nullopt;
    }

    // Why the last load failed.
    const std::string& Why() const { return why_; }
    Loaded Complain(Loaded loaded, std::string why) {
        why_ = std::move(why);
        return loaded;
    }

private:
    template <class T>
    bool Replace(const std::string& key, const T& value) {
        const Statement write = Prepare("REPLACE INTO settings VALUES (?, ?)");
        if (!write) return false;
        Bind(write, 1, key);
        Bind(write, 2, value);
        return sqlite3_step(write.get()) == SQLITE_DONE;
    }

    // What the checks of the whole file find wrong: nothing when it is sound, empty text when they could
    // not run.
    std::optional<std::string> Check() {
        const Statement check = Prepare("PRAGMA quick_check");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return "";
        std::string found = TextColumn(check, 0);
        if (found != "ok") return found.empty() ? "damaged" : found;
        return CutWithinAPage();
    }

    // SQLite writes whole pages only, and reads what is missing of a page at the file's end as zeros: a file
    // cut short within its last page can pass the check with its last values changed.
    std::optional<std::string> CutWithinAPage() {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file_, error);
        const Statement pageSize = Prepare("PRAGMA page_size");
        if (error || !pageSize || sqlite3_step(pageSize.get()) != SQLITE_ROW) return "";
        const sqlite3_int64 page = sqlite3_column_int64(pageSize.get(), 0);
        if (page > 0 && size % static_cast<std::uintmax_t>(page) != 0) return "cut short within a page";
        return std::nullopt;
    }

    // Whether the file holds this program's table and nothing else; nothing when it cannot be read.
    std::optional<bool> IsOurs() {
        const Statement schema = Prepare("SELECT type, name, sql FROM sqlite_schema");
        if (!schema) return std::nullopt;
        int objects = 0;
        bool ours = true;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(schema.get())) == SQLITE_ROW) {
            ++objects;
            ours = ours && TextColumn(schema, 0) == "table" && TextColumn(schema, 1) == "settings" &&
                   TextColumn(schema, 2) == kTable;
        }
        if (status != SQLITE_DONE) return std::nullopt;
        return ours && objects <= 1;
    }

    // A transaction that takes the write lock at once, so nobody writes between its read and its write.
    bool InTransaction(const std::function<bool()>& work) {
        if (sqlite3_exec(connection_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        if (work() && sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
            return true;
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

    Loaded Failed() {
        const int code = connection_ ? sqlite3_errcode(connection_) & 0xff : SQLITE_NOMEM;
        const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
        return Complain(damaged ? Loaded::Damaged : Loaded::Unreadable,
                        connection_ ? sqlite3_errmsg(connection_) : "out of memory");
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
        return {statement, &sqlite3_finalize};
    }

    fs::path file_;
    Access access_;
    sqlite3* connection_ = nullptr;
    int opened_ = SQLITE_OK;
    std::string why_;
};

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

void SettingsStore::Open(const fs::path& file) {
    using Loaded = Database::Loaded;
    file_ = file;
    values_.clear();
    database_.reset();
    // A relative path would depend on the folder that the program was started in.
    if (!file.is_absolute() || !IsRegularOrAbsent(file)) {
        LogError("{} is no place for the settings file; progress will not be kept after this run",
                 file.string());
        reported_ = true;
        return Tell(kNotKept);
    }
    auto database = std::make_unique<Database>(file, Database::Access::Write);
    Loaded loaded = database->Load(values_);
    if (loaded == Loaded::Damaged) {
        const std::string why = database->Why();
        database.reset();
        values_.clear();
        const std::optional<fs::path> aside = SetAside(file);
        LogError("The settings file is damaged ({}); starting afresh, {}", why, Aside(aside));
        // Unmoved, it is damaged again below and nothing is kept, which is said there.
        if (aside) Tell(kSetAside);
        database = std::make_unique<Database>(file, Database::Access::Write);
        loaded = database->Load(values_);
    } else if (loaded == Loaded::Foreign) {
        // Laid out by something else, so writes could fail: its values move to a file of this program's own.
        database.reset();
        LogWarning("The settings file was not made by this program; its values move to a new one, {}",
                   Aside(SetAside(file)));
        database = std::make_unique<Database>(file, Database::Access::Write);
        Values fresh;
        loaded = database->Load(fresh);
        if (loaded == Loaded::Ours && !database->WriteAll(values_))
            loaded = database->Complain(Loaded::Unreadable, "its values could not be moved");
    }
    if (loaded != Loaded::Ours) {
        LogError("Cannot open {} ({}); progress will not be kept after this run", file.string(),
                 database->Why());
        reported_ = true;
        Tell(kNotKept);
        database.reset();
        return OpenReadOnly();
    }
    database_ = std::move(database);
}

// Shows what the file holds, when it can be read at all.
void SettingsStore::OpenReadOnly() {
    using Access = Database::Access;
    std::error_code ignored;
    if (!fs::exists(file_, ignored)) return;
    // Without the folder's leave to keep the shared lock file, the file is read as if nobody else used it.
    for (const Access access : {Access::Read, Access::ReadUnshared}) {
        Values read;
        const Database::Loaded loaded = Database(file_, access).Load(read);
        if (loaded == Database::Loaded::Damaged) return;
        if (loaded != Database::Loaded::Unreadable) {
            values_ = std::move(read);
            return;
        }
    }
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

bool SettingsStore::RaiseInt(const std::string& key, int value) {
    std::int64_t held = GetInt(key);
    std::int64_t kept = std::max(held, std::int64_t{value});
    if (database_) {
        const auto stored = database_->Update(key, [&](std::int64_t onDisk) {
            held = std::max(held, onDisk);
            return kept = std::max(held, std::int64_t{value});
        });
        if (!stored) ReportUnwritable();
    }
    values_[key] = Narrowed(kept);
    return value > held;
}

void SettingsStore::AddInt(const std::string& key, int amount) {
    const std::int64_t added = std::max(amount, 0);
    const auto sum = [&](std::int64_t held) { return std::max(held, std::min(held + added, kMaxInt)); };
    std::int64_t kept = sum(GetInt(key));
    if (database_) {
        const std::int64_t inMemory = GetInt(key);
        // The file may hold more, from another copy of the program; memory more, from writes that failed.
        const auto stored = database_->Update(key, [&](std::int64_t onDisk) {
            return kept = onDisk > kMaxInt ? onDisk : sum(std::max(onDisk, inMemory));
        });
        if (!stored) ReportUnwritable();
    }
    values_[key] = Narrowed(kept);
}

std::string SettingsStore::TakeNotice() {
    if (notices_.empty()) return {};
    std::string notice = std::move(notices_.front());
    notices_.erase(notices_.begin());
    return notice;
}

void SettingsStore::Tell(const char* notice) {
    if (told_.insert(notice).second) notices_.emplace_back(notice);
}

void SettingsStore::ReportUnwritable() {
    if (std::exchange(reported_, true)) return;
    LogError("Cannot write {}; progress will not be kept after this run", file_.string());
    Tell(kNotKept);
}

}  // namespace trellis::platform
