/*
 * Reads the text of a score into a Score, line by line, with a line's first word deciding what it
 * means. Section lines are only collected; 'play' writes them out as notes, with the tempo, swing
 * and voices as they stand at that point, so the order of lines matters. Sweeps go straight into
 * the score. Number, Word and SectionNamed check their input and report the current line, so an
 * error ends parsing with a NotesError.
 */
#include <algorithm>
#include <bit>
#include <charconv>
#include <set>
#include <utility>

#include "bake/notation.h"
#include "bake/pitch.h"
#include "bake/score.h"

namespace trellis::bake {
namespace {

using Words = std::vector<std::string>;

constexpr double kLongest = 120;
constexpr double kHighestHertz = 16000;
constexpr char kKit[] = "kit";

// Which member an option sets, and the range it must lie in, both ends included.
template <class T>
struct Option {
    double T::*field;
    double least;
    double most;
};

const std::map<std::string, Option<Voice>> kVoiceOptions = {
    {"level", {&Voice::level, -60, 20}}, {"pan", {&Voice::pan, -1, 1}},
    {"reverb", {&Voice::reverb, 0, 1}},  {"gate", {&Voice::gate, 0.05, 8}},
    {"octave", {&Voice::octave, 1, 7}},
};

const std::map<std::string, Option<Sweep>> kSweepOptions = {
    {"at", {&Sweep::start, 0, kLongest}},
    {"for", {&Sweep::length, 0.001, kLongest}},
    {"level", {&Sweep::level, -60, 20}},
    {"attack", {&Sweep::attack, 0.0001, kLongest}},
    {"release", {&Sweep::release, 0.0001, kLongest}},
    {"fade", {&Sweep::fade, 0, 20}},
    {"q", {&Sweep::q, 0.1, 100}},
    {"cutoff", {&Sweep::cutoff, 20, kHighestHertz}},
    {"wobble", {&Sweep::wobble, 0, 1000}},
    {"tremolo", {&Sweep::tremolo, 0, 1}},
    {"vibrato", {&Sweep::vibrato, 0, 12}},
    {"times", {&Sweep::times, 1, 1000}},
    {"every", {&Sweep::every, 0, 10}},
    {"scatter", {&Sweep::scatter, 0, 3}},
    {"dying", {&Sweep::dying, -60, 60}},
};

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine}, {"tri", Wave::Triangle}, {"square", Wave::Square},
    {"saw", Wave::Saw},   {"noise", Wave::Noise},
};

// A comment starts at a word that starts with '#', which leaves sharps alone.
Words WordsOf(std::string line) {
    // Tabs and carriage returns become spaces, so files with Windows line ends read the same.
    std::ranges::replace_if(
        line, [](char c) { return c == '\t' || c == '\r'; }, ' ');
    Words words = Split(line, ' ');
    // Reading word[0] needs no check, as Split returns no empty words.
    words.erase(std::ranges::find_if(words, [](const auto& word) { return word[0] == '#'; }), words.end());
    return words;
}

class Parser {
public:
    Score Parse(const std::string& text) {
        for (size_t from = 0; from < text.size();) {
            // Without a final newline, find returns npos and the minimum is the end of the text,
            // so the last line is read as well.
            const size_t end = std::min(text.find('\n', from), text.size());
            // Counts blank and comment lines too, so that errors give the line as an editor shows
            // it.
            ++line_;
            words_ = WordsOf(text.substr(from, end - from));
            if (!words_.empty()) ReadLine();
            from = end + 1;
        }
        // A score without 'play' plays the unnamed section, which holds the track lines that come
        // before any 'section'.
        if (!played_) Play("");
        for (auto& [name, voice] : voices_) {
            // Voices without notes are left out, which Perform relies on. The rest come in order
            // of their names, not of their lines.
            if (!voice.notes.empty()) score_.voices.push_back(std::move(voice));
        }
        if (score_.voices.empty() && score_.sweeps.empty()) throw NotesError(0, "nothing is played");
        // Happens when a loop consists of sweeps alone: it then lasts one bar.
        if (score_.loop && score_.length == 0) score_.length = placement_.barSeconds;
        return score_;
    }

private:
    void ReadLine() {
        const std::string& word = words_[0];
        if (word == "loop") {
            score_.loop = true;
        } else if (word == "loudness") {
            score_.loudness = Number(Word(1), -60, -6);
        } else if (word == "tempo") {
            ReadTempo();
        } else if (word == "bar") {
            placement_.barSeconds = Number(Word(1), 0.01, kLongest);
        } else if (word == "swing") {
            placement_.swing = Number(Word(1), 0, 0.5);
        } else if (word == "voice") {
            ReadVoice();
        } else if (word == "section") {
            ReadSection();
        } else if (word == "play") {
            for (size_t i = 1; i < words_.size(); ++i) Play(words_[i]);
        } else if (kWaves.contains(word)) {
            ReadSweep();
        } else {
            ReadTrack();
        }
    }

    void ReadTempo() {
        const double beats = words_.size() > 2 ? Number(Word(2), 1, 12) : 4;
        // "tempo 120" gives bars of 4 * 60 / 120 = 2 seconds, as does "tempo 90 3".
        placement_.barSeconds = beats * 60 / Number(Word(1), 20, 400);
        // From now on Check refuses odd step counts; a later 'bar' changes the length but does not
        // lift this.
        metrical_ = true;
    }

    void ReadVoice() {
        // ReadLine and ReadTrack look for waves and drums first, so tracks of a voice with such a
        // name would never reach it.
        if (DrumKey(Word(1)) || kWaves.contains(Word(1))) {
            throw NotesError(line_, "'{}' names a drum or a wave, so it cannot name a voice", Word(1));
        }
        // Assigning a whole new Voice means that a second line for the same name resets its
        // options and drops notes already played into it.
        Voice& voice = voices_[Word(1)] = {.line = line_, .instrument = Word(2)};
        ReadOptions(3, kVoiceOptions, voice);
    }

    void ReadSweep() {
        Sweep sweep{.wave = kWaves.at(words_[0])};
        // "200>800" gives the two stops 200 and 800.
        for (const auto& stop : Split(Word(1), '>')) sweep.hertz.push_back(Number(stop, 10, kHighestHertz));
        if (sweep.hertz.empty()) throw NotesError(line_, "'{}' needs a frequency", words_[0]);
        ReadOptions(2, kSweepOptions, sweep);
        score_.sweeps.push_back(sweep);
    }

    void ReadSection() {
        section_ = Word(1);
        if (words_.size() > 2 && Word(2) != "from") throw NotesError(line_, "'from' was expected");
        // 'from' copies the section as it is now; later lines for either one do not touch the
        // other.
        sections_[section_] = words_.size() > 2 ? SectionNamed(Word(3)) : Section{};
        written_.clear();
    }

    // A section's first line for a track replaces what it inherited; further lines carry on.
    void ReadTrack() {
        const std::string& name = words_[0];
        const bool drum = DrumKey(name).has_value();
        // All drums share one voice, created by the first drum line. A voice already stored under
        // that name is kept, with its instrument and options.
        if (drum) voices_.try_emplace(kKit, Voice{.line = line_, .instrument = "standard"});
        // Voices have to be declared before their tracks.
        if (!drum && name != "chords" && !voices_.contains(name)) {
            throw NotesError(line_, "'{}' is no command, voice or drum", name);
        }
        Section& section = sections_[section_];
        Track& track = name == "chords" ? section.chords : section.tracks[name];
        // insert succeeds only for a name's first line since 'section', so that line clears the
        // inherited bars and the following ones append.
        if (written_.insert(name).second) track.clear();

        Bar bar{.line = line_};
        // Runs one past the last word so that the end of the line closes a bar just as '|' does. A
        // '|' at the very end therefore leaves an empty bar, which Check refuses.
        for (size_t i = 1; i <= words_.size(); ++i) {
            if (i == words_.size() || words_[i] == "|") {
                Check(bar);
                track.push_back(std::exchange(bar, {.line = line_}));
            } else if (drum) {
                // Drum steps are single characters and spaces merely group them: "x.o. x..." is
                // eight steps.
                for (char step : words_[i]) bar.steps.emplace_back(1, step);
            } else {
                bar.steps.push_back(words_[i]);
            }
        }
    }

    // In music, a bar of 7 or 15 steps is a slip of the finger.
    void Check(const Bar& bar) const {
        const size_t count = bar.steps.size();
        if (count == 0) throw NotesError(line_, "a bar is empty");
        // Accepts powers of two and three times those: 8, 12 and 16 pass, while 9 leaves 3 after
        // the division and fails.
        if (metrical_ && !std::has_single_bit(count % 3 == 0 ? count / 3 : count)) {
            throw NotesError(line_, "a bar has {} steps", count);
        }
    }

    void Play(const std::string& entry) {
        // The first sign splits "verse+5" into a name and a transposition, so a section with '+'
        // or '-' in its name cannot be played.
        const size_t sign = entry.find_first_of("+-");
        const Section& section = SectionNamed(entry.substr(0, sign));
        // Works on a copy, so a transposition ends with its own entry.
        Placement placement = placement_;
        placement.start = score_.length;
        if (sign != entry.npos) placement.transpose = static_cast<int>(Number(entry.substr(sign), -24, 24));
        for (const auto& [name, track] : section.tracks) {
            // The lookup finds a voice for every track, because ReadTrack adds none without one
            // and voices are not removed before the end.
            WriteOut(section, name, placement, voices_.at(DrumKey(name) ? kKit : name));
        }
        // Sections follow one another: the next one starts where this one's bars end, even if
        // notes still ring.
        score_.length += section.Bars() * placement.barSeconds;
        played_ = true;
    }

    template <class T>
    void ReadOptions(size_t first, const std::map<std::string, Option<T>>& options, T& target) const {
        // Options come in pairs of name and value; Word reports a value that is missing at the
        // end.
        for (size_t i = first; i < words_.size(); i += 2) {
            const auto option = options.find(words_[i]);
            if (option == options.end()) throw NotesError(line_, "there is no option '{}'", words_[i]);
            const auto [field, least, most] = option->second;
            target.*field = Number(Word(i + 1), least, most);
        }
    }

    const Section& SectionNamed(const std::string& name) const {
        const auto section = sections_.find(name);
        if (section == sections_.end()) throw NotesError(line_, "there is no section '{}'", name);
        return section->second;
    }

    const std::string& Word(size_t index) const {
        if (index >= words_.size()) throw NotesError(line_, "'{}' needs a value", words_.back());
        return words_[index];
    }

    double Number(const std::string& text, double least, double most) const {
        double value = 0;
        const char* last = text.data() + text.size();
        // from_chars takes a minus but no plus, so a leading '+' is skipped.
        const auto [end, error] = std::from_chars(text.data() + text.starts_with('+'), last, value);
        // Comparing end with last refuses "12x". Written as a negated range, the test also refuses
        // NaN, for which every comparison is false.
        if (error != std::errc() || end != last || !(value >= least && value <= most)) {
            throw NotesError(line_, "'{}' is not a number from {} to {}", text, least, most);
        }
        return value;
    }

    int line_ = 0;
    Words words_;
    Score score_;
    Placement placement_;
    bool metrical_ = false;
    bool played_ = false;
    std::map<std::string, Voice> voices_;
    // The unnamed section exists from the start, so Play("") finds it even when no track was
    // written.
    std::map<std::string, Section> sections_ = {{"", {}}};
    std::string section_;
    // The tracks written since the last 'section' line.
    std::set<std::string> written_;
};

}  // namespace

Score ParseNotes(const std::string& text) {
    return Parser().Parse(text);
}

}  // namespace trellis::bake
