#pragma once

#include <optional>
#include <string>

#include "frame/localization/localization_settings.h"

namespace trellis {

class World;

// The texts of data/Localization.csv in the languages of data/Settings.json, both read on first use.
// Main thread only.
class LocalizationManager {
public:
    static constexpr int kEnglish = 0;
    static constexpr int kPersian = 1;

    // Keeps the current language in this world's stored settings, for as long as the world lasts.
    static void Attach(World& world);

    // Empty for a key that the table lacks. A line break is still the two characters \n here.
    static std::string GetLocalizedValue(const std::string& key);
    static std::string GetLocalizedValue(const std::string& key, int languageIndex);

    // The stored "Language", or Persian when none is stored or it names no language.
    static int CurrentLanguageIndex();
    static void SetCurrentLanguageIndex(int languageIndex);
    // What is already shown keeps its language until it is localized again.
    static void ChangeLanguage(int languageIndex);
    static bool IsRightToLeft();

    static const LocalizationSettings& Settings();
    // Why the languages or their texts cannot be read, when they cannot: the game cannot speak to the
    // player then, and must not start.
    static const std::optional<std::string>& Damage();
    // Builds no tables: the languages keep the texts that they come with.
    static void SetSettings(LocalizationSettings settings);
    static const TextTable& GetDictionaryForEditor();
};

}  // namespace trellis
