#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/text_style.h"

namespace trellis {

enum class TextDirection { LTR, RTL };

using TextTable = std::unordered_map<std::string, std::string>;

struct Outline {
    std::string Name;
    trellis::Color Color;
    float Thickness = 0;  // Ems, up to TextStyle::kMaxOutline.
};

struct LanguageProperties {
    std::string Name;  // In lower case it names the table's column.
    std::string LocalizedName;
    TextDirection Direction = TextDirection::LTR;
    Font FontAsset = Font::Latin;
    TextTable LocalizedTexts;
    std::vector<TextStyle> OutlineMaterials;  // One for each of the settings' outlines.
};

struct LocalizationSettings {
    // From the text of Settings.json. What cannot be read is a logged error and gives no languages.
    static LocalizationSettings Parse(std::string_view json);

    std::vector<LanguageProperties> Languages;
    std::vector<Outline> Outlines;
};

}  // namespace trellis
