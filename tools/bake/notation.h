#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/score.h"

namespace trellis::bake {

// The steps of a bar share its length evenly.
struct Bar {
    int line = 0;
    std::vector<std::string> steps;
};

using Track = std::vector<Bar>;

// Tracks that play together, by the name of their voice or drum. Short ones repeat.
struct Section {
    Track chords;
    std::map<std::string, Track> tracks;

    size_t Bars() const;
};

// Where and how a section is played.
struct Placement {
    double start = 0;
    double barSeconds = 2;
    double swing = 0;  // the share of a step by which every second short step comes late
    int transpose = 0;
};

std::vector<std::string> Split(const std::string& text, char separator);

// Adds the notes of the section's track `name` to `voice`.
void WriteOut(const Section& section, const std::string& name, const Placement& placement, Voice& voice);

}  // namespace trellis::bake
