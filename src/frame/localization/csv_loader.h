#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/localization/localization_settings.h"

namespace trellis {

// The table of texts: a header row of language names, then a row for each key. Every cell is in double
// quotes and there is no escaping, so a text may hold anything but `","`.
class CSVLoader {
public:
    explicit CSVLoader(std::string_view csvFile);

    // The column whose header contains the name in lower case; the first row of a key wins. Without such a
    // column it logs an error and is empty.
    TextTable GetDictionary(std::string languageName) const;

private:
    std::vector<std::vector<std::string>> _lineFields;
};

}  // namespace trellis
