/*
 * Cuts the whole table into rows of cells once, then builds a key-to-text map for one language at
 * a time by finding its column in the first row.
 */
#include "frame/localization/csv_loader.h"

#include <algorithm>
#include <cctype>

#include "frame/util/strings.h"
#include "platform/log.h"

namespace trellis {
namespace {

constexpr std::string_view _lineSeparator = "\n";
constexpr std::string_view _fieldSeperator = "\",\"";

}  // namespace

CSVLoader::CSVLoader(std::string_view csvFile) {
    for (const std::string& line : Split(csvFile, _lineSeparator)) {
        // The outer quotes go first, so that splitting on `","` leaves bare cells: `"play","Play"`
        // becomes play and Play.
        _lineFields.push_back(Split(Trimmed(Trimmed(line), "\""), _fieldSeperator));
    }
}

TextTable CSVLoader::GetDictionary(std::string languageName) const {
    // The cast to unsigned char matters, as std::tolower is undefined for negative values, which
    // bytes of UTF-8 text can be.
    for (char& letter : languageName)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (_lineFields.empty()) return {};
    const std::vector<std::string>& header = _lineFields.front();
    const auto cell = std::find_if(header.begin(), header.end(), [&](const std::string& name) {
        return name.find(languageName) != std::string::npos;
    });
    if (cell == header.end()) {
        LogError("The table of texts has no column for the language \"{}\"", languageName);
        return {};
    }
    const std::size_t column = cell - header.begin();
    TextTable texts;
    for (const std::vector<std::string>& row : _lineFields) {
        // Rows too short to have the column are left out, and try_emplace keeps an earlier text
        // for a repeated key. The header row goes in as well, under its first cell.
        if (row.size() > column) texts.try_emplace(row.front(), row[column]);
    }
    return texts;
}

}  // namespace trellis
