#include "platform/settings_store.h"

#include <algorithm>
#include <bit>
#include <charconv>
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

// As the file keeps it, so that a store made otherwise is recognised as not this program's. Each row keeps
// a checksum of its key and value, so that a value whose bytes changed on the disk is set aside rather
// than read.
constexpr const char* kTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value, sum INTEGER NOT NULL) WITHOUT ROWID";
// The layout of the stores of earlier versions, which had no checksums.
constexpr const char* kEarlierTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// The row under the empty key, which no caller uses, keeps the sum of all other rows' checksums: a row
// that vanishes from the file shows there.
constexpr const char* kTally = "";
// A write-ahead log makes each commit one append, with no wait for the disk in the middle of a game.
constexpr const char* kJournal = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Values = std::map<std::string, SettingsStore::Value>;

constexpr std::int64_t kMaxInt = std::numeric_limits<int>::max();
constexpr std::int64_t kMinInt = std::numeric_limits<int>::min();

int Narrowed(std::int64_t value) {
    return static_cast<int>(std::clamp(value, kMinInt, kMaxInt));
}

void Bind(const Statement& statement, int index, std::int64_t value) {
    sqlite3_bind_int64(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, double value) {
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

// A column that turns every number into text, as a STRICT table's TEXT column does, held numbers that
// the program stored: text that is wholly a number is read as that number.
SettingsStore::Value Unquoted(SettingsStore::Value value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text || text->empty()) return value;
    const char* end = text->data() + text->size();
    std::int64_t integer = 0;
    if (const auto read = std::from_chars(text->data(), end, integer);
        read.ptr == end && read.ec == std::errc())
        return Narrowed(integer);
    double real = 0;
    if (const auto read = std::from_chars(text->data(), end, real); read.ptr == end && read.ec == std::errc())
        return static_cast<float>(real);
    return value;
}

// What a row's checksum covers: its key, and its value with the type that the file gives it.
class RowSum {
public:
    static std::int64_t Of(std::string_view key, std::int64_t value) {
        return RowSum(key, SQLITE_INTEGER).Add(static_cast<std::uint64_t>(value)).Done();
    }
    static std::int64_t Of(std::string_view key, double value) {
        return RowSum(key, SQLITE_FLOAT).Add(std::bit_cast<std::uint64_t>(value)).Done();
    }
    static std::int64_t Of(std::string_view key, std::string_view text, int type = SQLITE_TEXT) {
        return RowSum(key, type).Add(text).Done();
    }
    static std::int64_t OfColumn(std::string_view key, const Statement& statement, int column) {
        sqlite3_stmt* row = statement.get();
        switch (const int type = sqlite3_column_type(row, column)) {
            case SQLITE_INTEGER: return Of(key, static_cast<std::int64_t>(sqlite3_column_int64(row, column)));
            case SQLITE_FLOAT: return Of(key, sqlite3_column_double(row, column));
            case SQLITE_NULL: return Of(key, std::string_view(), type);
            default: {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
                return Of(key, std::string_view(bytes ? bytes : "", sqlite3_column_bytes(row, column)), type);
            }
        }
    }

private:
    RowSum(std::string_view key, int type) { Add(static_cast<std::uint64_t>(type)).Add(key); }

    RowSum& Add(std::uint64_t word) {
        for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<std::uint8_t>(word >> shift));
        return *this;
    }
    RowSum& Add(std::string_view bytes) {
        Add(static_cast<std::uint64_t>(bytes.size()));
        for (const char byte : bytes) Byte(static_cast<std::uint8_t>(byte));
        return *this;
    }
    void Byte(std::uint8_t byte) { hash_ = (hash_ ^ byte) * 0x100000001b3ULL; }
    // Spreads every bit of the hash over all of the sum.
    std::int64_t Done() const {
        std::uint64_t mixed = hash_;
        mixed = (mixed ^ (mixed >> 33)) * 0xff51afd7ed558ccdULL;
        mixed = (mixed ^ (mixed >> 33)) * 0xc4ceb9fe1a85ec53ULL;
        return static_cast<std::int64_t>(mixed ^ (mixed >> 33));
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Sums that wrap, so that adding and taking away a row's checksum cancel out.
std::int64_t Plus(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t Minus(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// A name beside the file that nothing holds yet.
fs::path FreeAsideName(const fs::path& file) {
    std::error_code failed;
    fs::path aside = file.string() + ".damaged";
    for (int n = 2; fs::exists(aside, failed) || fs::exists(aside.string() + "-wal", failed); ++n)
        aside = fmt::format("{}.damaged{}", file.string(), n);
    return aside;
}

// Where the file went, or nothing when it could not be moved (a folder that is only read, say).
std::optional<fs::path> SetAside(const fs::path& file) {
    std::error_code failed;
    const fs::path aside = FreeAsideName(file);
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

std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

class SettingsStore::Database {
public:
    enum class Access { Write, Read, ReadUnshared };
    enum class Loaded { Ours, Damaged, Unreadable };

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
    // One of an earlier or a foreign layout is moved to this program's in one transaction in place, so that
    // it never holds less than it did, whatever stops the move.
    Loaded Load(Values& values) {
        if (opened_ != SQLITE_OK) return Failed();
        // SQLite opens a file that cannot be written for reading only, and says so at the first write.
        if (access_ == Access::Write && sqlite3_db_readonly(connection_, "main") == 1) {
            return Complain(Loaded::Unreadable, "it cannot be written");
        }
        if (const std::optional<std::string> problem = Check()) {
            return problem->empty() ? Failed() : Complain(Loaded::Damaged, *problem);
        }
        const std::optional<Layout> layout = LayoutOf();
        if (!layout) return Failed();
        if (*layout == Layout::Unknown) return Complain(Loaded::Damaged, "it holds no settings");
        if (access_ != Access::Write) {
            return *layout == Layout::Ours ? ReadChecked(values, nullptr) : ReadUnchecked(values, *layout);
        }
        if (*layout != Layout::Ours && !Move(values, *layout))
            return moveRefused_.empty() ? Failed() : Complain(Loaded::Unreadable, moveRefused_);
        if (sqlite3_exec(connection_, kJournal, nullptr, nullptr, nullptr) != SQLITE_OK) return Failed();
        if (*layout != Layout::Ours) return Loaded::Ours;
        Rows rows;
        if (ReadChecked(values, &rows) != Loaded::Ours) return Failed();
        if (!rows.bad.empty() || !rows.whole) return Mend(values);
        return Loaded::Ours;
    }

    bool Write(const std::string& key, const Value& value) {
        return InTransaction([&] { return Replace(key, value); });
    }

    bool Erase(const std::string& key) {
        return InTransaction([&] {
            const std::optional<std::optional<std::int64_t>> old = SumHeld(key);
            if (!old) return false;
            if (!*old) return true;
            const Statement erase = Prepare("DELETE FROM settings WHERE key = ?");
            if (!erase) return false;
            Bind(erase, 1, key);
            return sqlite3_step(erase.get()) == SQLITE_DONE && AddToTally(Minus(0, **old));
        });
    }

    // Replaces the integer that the file holds (0 for none, another type or a changed one) with `change`
    // of it.
    std::optional<std::int64_t> Update(const std::string& key,
                                       const std::function<std::int64_t(std::int64_t)>& change) {
        std::int64_t changed = 0;
        const bool done = InTransaction([&] {
            const Statement read = Prepare("SELECT value, sum FROM settings WHERE key = ?");
            if (!read) return false;
            Bind(read, 1, key);
            const int status = sqlite3_step(read.get());
            if (status != SQLITE_ROW && status != SQLITE_DONE) return false;
            const bool held = status == SQLITE_ROW && sqlite3_column_type(read.get(), 0) == SQLITE_INTEGER &&
                              RowSum::OfColumn(key, read, 0) == sqlite3_column_int64(read.get(), 1);
            changed = change(held ? sqlite3_column_int64(read.get(), 0) : 0);
            return ReplaceRow(key, changed);
        });
        return done ? std::optional(changed) : std::nullopt;
    }

    // Why the last load failed.
    const std::string& Why() const { return why_; }
    Loaded Complain(Loaded loaded, std::string why) {
        why_ = std::move(why);
        return loaded;
    }
    // Whether the last load set values aside, and where.
    const std::optional<fs::path>& PartSetAside() const { return partAside_; }

private:
    enum class Layout { Fresh, Ours, Earlier, Foreign, Unknown };

    struct Rows {
        std::vector<std::pair<std::string, std::int64_t>> bad;  // Keys and the checksums that they held.
        bool whole = true;  // Whether the tally accounts for every row, and no more.
        std::int64_t goodSums = 0;
    };

    bool Replace(const std::string& key, const Value& value) {
        return std::visit(
            [&](const auto& typed) {
                using T = std::decay_t<decltype(typed)>;
                if constexpr (std::is_same_v<T, int>) return ReplaceRow(key, std::int64_t{typed});
                if constexpr (std::is_same_v<T, float>) return ReplaceRow(key, double{typed});
                if constexpr (std::is_same_v<T, std::string>) return ReplaceRow(key, typed);
            },
            value);
    }

    // With its checksum, and the tally changed to match.
    template <class Stored>
    bool ReplaceRow(const std::string& key, const Stored& stored) {
        const std::optional<std::optional<std::int64_t>> old = SumHeld(key);
        if (!old) return false;
        const std::int64_t sum = RowSum::Of(key, stored);
        const Statement write = Prepare("REPLACE INTO settings VALUES (?, ?, ?)");
        if (!write) return false;
        Bind(write, 1, key);
        Bind(write, 2, stored);
        Bind(write, 3, sum);
        return sqlite3_step(write.get()) == SQLITE_DONE && AddToTally(Minus(sum, old->value_or(0)));
    }

    // The checksum that the file holds for `key`: none when it has no row; nothing when it cannot be read.
    std::optional<std::optional<std::int64_t>> SumHeld(const std::string& key) {
        const Statement read = Prepare("SELECT sum FROM settings WHERE key = ?");
        if (!read) return std::nullopt;
        Bind(read, 1, key);
        const int status = sqlite3_step(read.get());
        if (status == SQLITE_DONE) return std::optional<std::int64_t>();
        if (status != SQLITE_ROW) return std::nullopt;
        return std::optional<std::int64_t>(sqlite3_column_int64(read.get(), 0));
    }

    bool AddToTally(std::int64_t change) {
        const std::optional<std::optional<std::int64_t>> held = TallyHeld();
        return held && WriteTally(Plus(held->value_or(0), change));
    }

    std::optional<std::optional<std::int64_t>> TallyHeld() {
        const Statement read = Prepare("SELECT value FROM settings WHERE key = ''");
        if (!read) return std::nullopt;
        const int status = sqlite3_step(read.get());
        if (status == SQLITE_DONE) return std::optional<std::int64_t>();
        if (status != SQLITE_ROW) return std::nullopt;
        return std::optional<std::int64_t>(sqlite3_column_int64(read.get(), 0));
    }

    bool WriteTally(std::int64_t tally) {
        const Statement write = Prepare("REPLACE INTO settings VALUES ('', ?, ?)");
        if (!write) return false;
        Bind(write, 1, tally);
        Bind(write, 2, RowSum::Of(kTally, tally));
        return sqlite3_step(write.get()) == SQLITE_DONE;
    }

    // Reads the values whose checksums hold; `rows`, when given, learns of the others.
    Loaded ReadChecked(Values& values, Rows* rows) {
        Rows found;
        std::optional<std::int64_t> tally;
        bool tallySound = true;
        std::int64_t sums = 0;
        const Statement read = Prepare("SELECT key, value, sum FROM settings");
        if (!read) return Failed();
        int status = SQLITE_OK;
        while ((status = sqlite3_step(read.get())) == SQLITE_ROW) {
            const std::string key = TextColumn(read, 0);
            const std::int64_t held = sqlite3_column_int64(read.get(), 2);
            const bool sound = sqlite3_column_type(read.get(), 0) == SQLITE_TEXT &&
                               sqlite3_column_type(read.get(), 2) == SQLITE_INTEGER &&
                               RowSum::OfColumn(key, read, 1) == held;
            if (key == kTally) {
                tally = sqlite3_column_int64(read.get(), 1);
                tallySound = sound;
                continue;
            }
            sums = Plus(sums, held);
            if (sound) {
                values[key] = ValueColumn(read, 1);
                found.goodSums = Plus(found.goodSums, held);
            } else {
                found.bad.emplace_back(key, held);
            }
        }
        if (status != SQLITE_DONE) return Failed();
        found.whole = tallySound && (tally ? *tally == sums : values.empty() && found.bad.empty());
        if (rows) *rows = std::move(found);
        return Loaded::Ours;
    }

    // Keeps a copy of the file as it is, then takes out the values whose checksums do not hold and sets
    // the tally right, in one transaction.
    Loaded Mend(Values& values) {
        const fs::path aside = FreeAsideName(file_);
        if (!CopyTo(aside)) return Complain(Loaded::Unreadable, "its damaged values could not be set aside");
        partAside_ = aside;
        const bool mended = InTransaction([&] {
            values.clear();
            Rows rows;
            if (ReadChecked(values, &rows) != Loaded::Ours) return false;
            for (const auto& [key, sum] : rows.bad) {
                const Statement erase = Prepare("DELETE FROM settings WHERE key = ? AND sum = ?");
                if (!erase) return false;
                Bind(erase, 1, key);
                Bind(erase, 2, sum);
                if (sqlite3_step(erase.get()) != SQLITE_DONE) return false;
            }
            return WriteTally(rows.goodSums);
        });
        if (!mended) return Failed();
        return Loaded::Ours;
    }

    // A whole copy, made by SQLite from what it reads, the log included.
    bool CopyTo(const fs::path& copy) {
        const Statement vacuum = Prepare("VACUUM INTO ?");
        if (!vacuum) return false;
        const std::string name = copy.string();
        Bind(vacuum, 1, name);
        if (sqlite3_step(vacuum.get()) == SQLITE_DONE) return true;
        std::error_code ignored;
        fs::remove(copy, ignored);
        return false;
    }

    // The values of an earlier or a foreign layout, as they move: a foreign file is first copied aside whole.
    bool Move(Values& values, Layout layout) {
        std::optional<fs::path> aside;
        if (layout == Layout::Foreign) {
            aside = FreeAsideName(file_);
            if (!CopyTo(*aside)) return false;
        }
        const bool moved = InTransaction([&] {
            values.clear();
            if (layout != Layout::Fresh && ReadUnchecked(values, layout) != Loaded::Ours) return false;
            const std::optional<std::vector<std::pair<std::string, std::string>>> objects = Objects();
            if (!objects) return false;
            // Views and triggers first, as they may name the tables.
            for (const char* type : {"view", "trigger", "table"}) {
                for (const auto& [kind, name] : *objects) {
                    const std::string drop = fmt::format("DROP {} IF EXISTS {}", kind, Quoted(name));
                    if (kind == type && sqlite3_exec(connection_, drop.c_str(), nullptr, nullptr, nullptr))
                        return false;
                }
            }
            if (sqlite3_exec(connection_, kTable, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
            if (!WriteTally(0)) return false;
            if (!std::all_of(values.begin(), values.end(),
                             [&](const auto& entry) { return Replace(entry.first, entry.second); }))
                return false;
            // What dropping its tables leaves of a layout that SQLite reads but would not make (an index
            // that names a table that is not there, say) would be found damaged at the next start: such a
            // file is left as it is.
            if (Leftovers() != 0) {
                moveRefused_ = "its layout cannot be made this program's";
                return false;
            }
            return true;
        });
        std::error_code ignored;
        // The file itself is as it was, so its copy is not needed.
        if (aside && !moved) fs::remove(*aside, ignored);
        if (aside && moved) {
            LogWarning(
                "The settings file was not made by this program; its values moved to this program's layout, "
                "keeping a copy of it as {}",
                aside->string());
        }
        return moved;
    }

    // Objects of the schema but this program's table and SQLite's own bookkeeping; -1 when it cannot be read.
    int Leftovers() {
        const Statement rest = Prepare(
            "SELECT count(*) FROM sqlite_schema WHERE name <> 'settings' AND name <> 'sqlite_sequence' AND "
            "name NOT LIKE 'sqlite!_stat%' ESCAPE '!'");
        if (!rest || sqlite3_step(rest.get()) != SQLITE_ROW) return -1;
        return sqlite3_column_int(rest.get(), 0);
    }

    // Without checksums, from a file of another layout that has the two columns that matter.
    Loaded ReadUnchecked(Values& values, Layout layout) {
        if (layout == Layout::Fresh) return Loaded::Ours;
        const std::optional<bool> textual = ValuesAreText();
        if (!textual) return Failed();
        const Statement read = Prepare("SELECT key, value FROM settings");
        if (!read) return Failed();
        int status = SQLITE_OK;
        while ((status = sqlite3_step(read.get())) == SQLITE_ROW) {
            const std::string key = TextColumn(read, 0);
            if (key == kTally) continue;
            values[key] = *textual ? Unquoted(ValueColumn(read, 1)) : ValueColumn(read, 1);
        }
        return status == SQLITE_DONE ? Loaded::Ours : Failed();
    }

    // Whether the file's value column turns what it is given into text.
    std::optional<bool> ValuesAreText() {
        const Statement columns =
            Prepare("SELECT type FROM pragma_table_info('settings') WHERE name = 'value'");
        if (!columns) return std::nullopt;
        const int status = sqlite3_step(columns.get());
        if (status == SQLITE_DONE) return false;
        if (status != SQLITE_ROW) return std::nullopt;
        std::string type = TextColumn(columns, 0);
        for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // SQLite's rules for a column's affinity, in their order.
        if (type.find("INT") != std::string::npos) return false;
        return type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos ||
               type.find("TEXT") != std::string::npos;
    }

    // What the checks of the whole file find wrong: nothing when it is sound, empty text when they could
    // not run.
    std::optional<std::string> Check() {
        // The whole check, unlike the quick one, also finds rows that a changed page no longer counts.
        const Statement check = Prepare("PRAGMA integrity_check");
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

    // The tables, views and triggers that the file holds, but SQLite's own; nothing when it cannot be read.
    std::optional<std::vector<std::pair<std::string, std::string>>> Objects() {
        const Statement schema = Prepare(
            "SELECT type, name FROM sqlite_schema WHERE type IN ('table', 'view', 'trigger') AND "
            "name NOT LIKE 'sqlite!_%' ESCAPE '!'");
        if (!schema) return std::nullopt;
        std::vector<std::pair<std::string, std::string>> objects;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(schema.get())) == SQLITE_ROW)
            objects.emplace_back(TextColumn(schema, 0), TextColumn(schema, 1));
        if (status != SQLITE_DONE) return std::nullopt;
        return objects;
    }

    // Nothing when the file cannot be read.
    std::optional<Layout> LayoutOf() {
        const Statement schema =
            Prepare("SELECT type, name, sql FROM sqlite_schema WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!'");
        if (!schema) return std::nullopt;
        int objects = 0;
        std::string sql;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(schema.get())) == SQLITE_ROW) {
            ++objects;
            if (TextColumn(schema, 0) == "table" && TextColumn(schema, 1) == "settings")
                sql = TextColumn(schema, 2);
        }
        if (status != SQLITE_DONE) return std::nullopt;
        if (objects == 0) return Layout::Fresh;
        if (objects == 1 && sql == kTable) return Layout::Ours;
        if (objects == 1 && sql == kEarlierTable) return Layout::Earlier;
        return static_cast<bool>(Prepare("SELECT key, value FROM settings")) ? Layout::Foreign
                                                                             : Layout::Unknown;
    }

    // A transaction that takes the write lock at once, so nobody writes between its read and its write.
    bool InTransaction(const std::function<bool()>& work) {
        if (sqlite3_exec(connection_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        if (work() && sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
            return true;
        // The rollback would leave no word of what failed.
        failedCode_ = sqlite3_errcode(connection_);
        failedWhy_ = sqlite3_errmsg(connection_);
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

    Loaded Failed() {
        int code = connection_ ? sqlite3_errcode(connection_) : SQLITE_NOMEM;
        std::string why = connection_ ? sqlite3_errmsg(connection_) : "out of memory";
        if (code == SQLITE_OK && failedCode_ != SQLITE_OK) {
            code = failedCode_;
            why = failedWhy_;
        }
        const bool damaged = (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
        return Complain(damaged ? Loaded::Damaged : Loaded::Unreadable, why);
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
    std::optional<fs::path> partAside_;
    std::string moveRefused_;
    int failedCode_ = SQLITE_OK;
    std::string failedWhy_;
};

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

void SettingsStore::Open(const fs::path& file) {
    using Loaded = Database::Loaded;
    file_ = file;
    values_.clear();
    database_.reset();
    opened_ = true;
    unkept_ = false;
    reopenable_ = true;
    // A relative path would depend on the folder that the program was started in.
    if (!file.is_absolute() || !IsRegularOrAbsent(file)) {
        return KeepNothing(fmt::format("{} is no place for the settings file", file.string()));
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
    } else if (loaded == Loaded::Ours && database->PartSetAside()) {
        LogError("Values in the settings file were damaged, so they are left out; keeping a copy of it as {}",
                 database->PartSetAside()->string());
        Tell(kPartSetAside);
    }
    if (loaded != Loaded::Ours) {
        LogError("Cannot open {} ({}); progress will not be kept after this run", file.string(),
                 database->Why());
        reported_ = unkept_ = true;
        Tell(kNotKept);
        database.reset();
        return OpenReadOnly();
    }
    database_ = std::move(database);
}

void SettingsStore::KeepNothing(std::string_view why) {
    opened_ = true;
    values_.clear();
    database_.reset();
    LogError("{}; progress will not be kept after this run", why);
    reported_ = unkept_ = true;
    reopenable_ = false;
    Tell(kNotKept);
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

// The empty key is the file's own, for its tally.
bool SettingsStore::Keeps(const std::string& key) const {
    return database_ && !key.empty();
}

void SettingsStore::Set(const std::string& key, const Value& value) {
    values_[key] = value;
    if (!opened_ || key.empty()) return;
    if (Keeps(key) && database_->Write(key, value)) {
        unwrittenSets_.erase(key);
        return;
    }
    unwrittenSets_[key] = value;
    ReportUnwritable();
}

void SettingsStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    if (!opened_ || key.empty()) return;
    if (Keeps(key) && database_->Erase(key)) {
        unwrittenSets_.erase(key);
        return;
    }
    unwrittenSets_[key] = std::nullopt;
    ReportUnwritable();
}

bool SettingsStore::RaiseInt(const std::string& key, int value) {
    std::int64_t held = GetInt(key);
    std::int64_t kept = std::max(held, std::int64_t{value});
    if (Keeps(key) && database_->Update(key, [&](std::int64_t onDisk) {
            held = std::max(held, onDisk);
            return kept = std::max(held, std::int64_t{value});
        })) {
        unwrittenRises_.erase(key);
    } else if (opened_ && !key.empty()) {
        std::int64_t& unwritten = unwrittenRises_.try_emplace(key, value).first->second;
        unwritten = std::max(unwritten, std::int64_t{value});
        ReportUnwritable();
    }
    values_[key] = Narrowed(kept);
    return value > held;
}

void SettingsStore::AddInt(const std::string& key, int amount) {
    const std::int64_t added = std::max(amount, 0);
    std::int64_t kept = Summed(GetInt(key), added);
    if (Keeps(key)) {
        const std::int64_t inMemory = GetInt(key);
        // The file may hold more, from another copy of the program; memory more, from writes that failed,
        // which this write then carries.
        if (database_->Update(key, [&](std::int64_t onDisk) {
                return kept = onDisk > kMaxInt ? onDisk : Summed(std::max(onDisk, inMemory), added);
            })) {
            unwrittenSums_.erase(key);
            values_[key] = Narrowed(kept);
            return;
        }
    }
    values_[key] = Narrowed(kept);
    if (!opened_ || key.empty()) return;
    // Without a file, or while it fails, what this run adds is counted apart, for when it can be kept.
    unwrittenSums_[key] = Summed(unwrittenSums_[key], added);
    ReportUnwritable();
}

std::int64_t SettingsStore::Summed(std::int64_t held, std::int64_t added) {
    return std::max(held, std::min(held + added, kMaxInt));
}

void SettingsStore::TryToKeepAgain() {
    if (!unkept_) return;
    // Told at every end while it lasts, since each play that ends then is lost.
    const auto stillNot = [this] {
        told_.erase(kNotKept);
        Tell(kNotKept);
    };
    if (!reopenable_) return stillNot();
    auto database = std::make_unique<Database>(file_, Database::Access::Write);
    Values fresh;
    if (database->Load(fresh) != Database::Loaded::Ours || database->PartSetAside()) return stillNot();
    for (const auto& [key, value] : unwrittenSets_) {
        if (!(value ? database->Write(key, *value) : database->Erase(key))) return stillNot();
        value ? void(fresh[key] = *value) : void(fresh.erase(key));
    }
    for (const auto& [key, rise] : unwrittenRises_) {
        const auto kept = database->Update(key, [&](std::int64_t onDisk) { return std::max(onDisk, rise); });
        if (!kept) return stillNot();
        fresh[key] = Narrowed(*kept);
    }
    for (const auto& [key, sum] : unwrittenSums_) {
        const auto kept = database->Update(
            key, [&](std::int64_t onDisk) { return onDisk > kMaxInt ? onDisk : Summed(onDisk, sum); });
        if (!kept) return stillNot();
        fresh[key] = Narrowed(*kept);
    }
    LogWarning("{} can be written again, and holds what this run kept meanwhile", file_.string());
    values_ = std::move(fresh);
    database_ = std::move(database);
    unwrittenSets_.clear();
    unwrittenRises_.clear();
    unwrittenSums_.clear();
    unkept_ = reported_ = false;
    told_.erase(kNotKept);
    told_.erase(kKeptAgain);
    Tell(kKeptAgain);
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
    unkept_ = true;
    if (std::exchange(reported_, true)) return;
    LogError("Cannot write {}; progress will not be kept after this run", file_.string());
    Tell(kNotKept);
}

}  // namespace trellis::platform
