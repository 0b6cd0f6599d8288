/*
 * Holds one set of languages and texts for the process, loaded by the first call that needs it,
 * and a current language index that is cached here and stored in the attached world's settings.
 * Lookups go from the index to a language and then to its table, and fall back to an empty text.
 * Load also records the first damage it finds, which Damage() reports.
 */
#include "frame/localization/localization_manager.h"

#include "engine/scene/world.h"
#include "engine/ui/numerals.h"
#include "frame/localization/csv_loader.h"
#include "platform/files.h"
#include "platform/services.h"

namespace trellis {
namespace {

constexpr const char* kLanguageKey = "Language";
// Marks the cached index as not yet read from the store; it can never be a real index, since those
// start at 0.
constexpr int kUnread = -1;

struct LanguageStore : System, Trackable {
    explicit LanguageStore(World& world) : settings(world.Platform().settings) {}

    platform::SettingsStore& settings;
};

// Empty until Attach, so each use tests it; without a store, the language lives only in the cached
// index.
Handle<LanguageStore> _store;
int _currentLanguageIndex = kUnread;

std::optional<std::string> _damage;

// Both languages of the build, each with a column of texts, or a damage that says why not.
LocalizationSettings Load() {
    const std::optional<std::string> json = platform::ReadDataFile("Settings.json");
    const std::optional<std::string> table = platform::ReadDataFile("Localization.csv");
    // A missing file is parsed as empty text, which logs an error and yields no languages, so the
    // loop below has nothing to fill.
    LocalizationSettings settings = LocalizationSettings::Parse(json.value_or(""));
    if (!json || !table) {
        _damage = fmt::format("{} cannot be read", json ? "Localization.csv" : "Settings.json");
    } else if (settings.Languages.size() <= LocalizationManager::kPersian) {
        // kPersian is 1, the highest index the build uses, so fewer than two languages counts as
        // damage.
        _damage = "Settings.json does not name both languages";
    }
    const CSVLoader _csvLoader(table.value_or(""));
    for (LanguageProperties& language : settings.Languages) {
        language.LocalizedTexts = _csvLoader.GetDictionary(language.Name);
        // Keeps the first reason found, so a later language does not overwrite it.
        if (language.LocalizedTexts.empty() && !_damage)
            _damage = fmt::format("Localization.csv has no texts in {}", language.Name);
    }
    return settings;
}

LocalizationSettings& LoadedSettings() {
    // A function-local static runs Load once, on the first call, and later calls return the same
    // object.
    static LocalizationSettings _settings = Load();
    return _settings;
}

const LanguageProperties* FindLanguage(int index) {
    const std::vector<LanguageProperties>& languages = LoadedSettings().Languages;
    // Null for an index outside the list; callers rely on this to turn a bad index into a
    // fallback.
    return index >= 0 && index < std::ssize(languages) ? &languages[index] : nullptr;
}

}  // namespace

void LocalizationManager::Attach(World& world) {
    _store = world.Use<LanguageStore>();
    // Makes the next query read this world's store instead of keeping the last world's language.
    _currentLanguageIndex = kUnread;
    // Persian is the only language that is written right to left, and the only one with digits of its own.
    SetDigitsSource([] { return IsRightToLeft() ? Digits::Persian : Digits::Latin; });
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) {
    return GetLocalizedValue(key, CurrentLanguageIndex());
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key, int languageIndex) {
    const LanguageProperties* language = FindLanguage(languageIndex);
    if (!language) return {};
    const auto entry = language->LocalizedTexts.find(key);
    return entry == language->LocalizedTexts.end() ? std::string() : entry->second;
}

int LocalizationManager::CurrentLanguageIndex() {
    if (_currentLanguageIndex == kUnread) {
        const int stored = _store ? _store->settings.GetInt(kLanguageKey, kPersian) : kPersian;
        // With two languages, a stored 7 gives Persian. Only the cached index takes the fallback;
        // the stored value is left as it is.
        _currentLanguageIndex = FindLanguage(stored) ? stored : kPersian;
    }
    return _currentLanguageIndex;
}

void LocalizationManager::SetCurrentLanguageIndex(int languageIndex) {
    // The index is stored and cached without a check. One that names no language gives empty texts
    // until the store is read again.
    if (_store) _store->settings.SetInt(kLanguageKey, languageIndex);
    _currentLanguageIndex = languageIndex;
}

void LocalizationManager::ChangeLanguage(int languageIndex) {
    // Writes only on a change: with nothing stored the current language is already Persian, so
    // choosing Persian stores nothing.
    if (languageIndex != CurrentLanguageIndex()) SetCurrentLanguageIndex(languageIndex);
}

bool LocalizationManager::IsRightToLeft() {
    const LanguageProperties* language = FindLanguage(CurrentLanguageIndex());
    return language && language->Direction == TextDirection::RTL;
}

const LocalizationSettings& LocalizationManager::Settings() {
    return LoadedSettings();
}

void LocalizationManager::SetSettings(LocalizationSettings settings) {
    // Replaces the contents in place, so references from Settings() now see the new languages. The
    // files are still read first if nothing has read them.
    LoadedSettings() = std::move(settings);
}

const std::optional<std::string>& LocalizationManager::Damage() {
    // Called for its effect: before the first load `_damage` is empty whatever state the files are
    // in.
    LoadedSettings();
    return _damage;
}

const TextTable& LocalizationManager::GetDictionaryForEditor() {
    // With no languages, `at` throws std::out_of_range.
    return Settings().Languages.at(0).LocalizedTexts;
}

}  // namespace trellis
