/*
 * Turns the JSON text of the language settings into structs, outlines first and then languages,
 * each of which gets a text style for every outline. The readers throw on bad input, and Parse
 * alone catches it.
 */
#include "frame/localization/localization_settings.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace trellis {

// The library maps a string that is not listed to the first pair, so an unknown direction reads as
// LTR and an unknown font as Latin, without an error.
NLOHMANN_JSON_SERIALIZE_ENUM(TextDirection, {{TextDirection::LTR, "LTR"}, {TextDirection::RTL, "RTL"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Font, {{Font::Latin, "latin"}, {Font::Persian, "persian"}})

namespace {

Outline ReadOutline(const nlohmann::json& entry) {
    // The colour is a string of hex digits: "FF8000" becomes 0xFF8000. Text that does not start as
    // a hex number makes std::stoul throw.
    return {.Name = entry.at("Name"),
            .Color = Rgb(std::stoul(entry.at("Color").get<std::string>(), nullptr, 16)),
            .Thickness = Clamp(entry.at("Thickness"), 0, TextStyle::kMaxOutline)};
}

LanguageProperties ReadLanguage(const nlohmann::json& entry, const std::vector<Outline>& outlines) {
    LanguageProperties language{.Name = entry.at("Name"),
                                .LocalizedName = entry.at("LocalizedName"),
                                .Direction = entry.at("Direction"),
                                .FontAsset = entry.at("FontAsset")};
    // Keeps the order of the outlines, so an index into them also finds the matching style here.
    for (const Outline& outline : outlines) {
        language.OutlineMaterials.push_back({.outline = outline.Thickness, .outlineColor = outline.Color});
    }
    return language;
}

}  // namespace

LocalizationSettings LocalizationSettings::Parse(std::string_view json) {
    // Missing keys, wrong types and broken JSON all throw. `settings` is local to the block, so
    // one bad entry discards everything read so far and no half-filled result gets out.
    try {
        const auto document = nlohmann::json::parse(json);
        LocalizationSettings settings;
        // Must run before the languages, which build their styles from these outlines.
        for (const auto& entry : document.at("Outlines")) settings.Outlines.push_back(ReadOutline(entry));
        for (const auto& entry : document.at("Languages")) {
            settings.Languages.push_back(ReadLanguage(entry, settings.Outlines));
        }
        return settings;
    } catch (const std::exception& error) {
        LogError("The language settings cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace trellis
