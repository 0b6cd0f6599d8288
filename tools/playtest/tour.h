#pragma once

#include <string>
#include <vector>

namespace trellis::playtest {

struct TourOptions {
    bool persian = false;
    int width = 1280;
    int height = 720;
    std::string shotsFolder;
};

// Goes through every page and pop-up of the menu, and through a scored, a versus and a level-ladder game
// to their end screens, with a screenshot of each, all in "sheet.png"; the panels and the help pages of all
// games follow in "panels.png" and "helps.png".
// Returns what was logged as an error.
std::vector<std::string> Tour(const TourOptions& options);

}  // namespace trellis::playtest
