/*
 * Runs the built program as a child process and judges it by the lines it writes to standard error
 * and by how it ends. Program starts it with a filtered environment; WaitForLine and ExitCode both
 * draw output through ReadMore into the same list of lines, which OwnLines filters. That list is
 * complete once ExitCode has read to the end, so tests that judge the whole output call it first.
 * Installation supplies a separate data folder in which a test can replace single files.
 */
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <tuple>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "support/temp_folder.h"

// POSIX leaves it to the program to declare this variable itself.
extern char** environ;

namespace trellis {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A wait that only a hung program reaches.
constexpr int kPatienceMs = 120'000;

// The real program, started as a player starts it, with its data in a folder of its own. What it
// writes to the terminal is read line by line.
class Program {
public:
    // `settings` become the environment's, after what the machine's own display, data and driver
    // settings are taken away.
    explicit Program(const fs::path& dataHome, const std::vector<std::string>& settings,
                     const fs::path& program = fs::read_symlink("/proc/self/exe").parent_path() /
                                               "trellisplay") {
        // XDG_DATA_HOME is among the names filtered out below, so the child gets this entry and no
        // second one from the machine.
        std::vector<std::string> environment{"XDG_DATA_HOME=" + dataHome.string()};
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view name =
                std::string_view(*entry).substr(0, std::string_view(*entry).find('='));
            if (!kTakenAway.contains(std::string(name))) environment.emplace_back(*entry);
        }
        environment.insert(environment.end(), settings.begin(), settings.end());
        // The pointers lead into the strings of `environment`, so they are collected after its
        // last insertion; a later one could move the strings. The null marks the end of the list.
        std::vector<char*> pointers;
        for (std::string& entry : environment) pointers.push_back(entry.data());
        pointers.push_back(nullptr);

        int output[2];
        // Close-on-exec keeps the pipe's own descriptors out of spawned programs. With several
        // running at once, one that inherited another's write end would hold that pipe open and
        // hide its end. The copy that dup2 makes for standard error does not carry the flag.
        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        const std::string path = program.string();
        char* arguments[] = {const_cast<char*>(path.c_str()), const_cast<char*>("--camera=none"), nullptr};
        const int failure = posix_spawn(&id_, path.c_str(), &actions, nullptr, arguments, pointers.data());
        posix_spawn_file_actions_destroy(&actions);
        // While this process held a write end, reading would never come to the end of the output.
        close(output[1]);
        output_ = output[0];
        if (failure != 0) throw std::runtime_error("cannot start " + path);
    }
    ~Program() {
        // ExitCode resets id_ to 0, so a program whose end was already collected is not signalled
        // again.
        if (id_ > 0) ExitCode(SIGKILL);
        close(output_);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Reads on until a line holds `part`; false if the program ends first.
    bool WaitForLine(std::string_view part) {
        // checked_ stays on the line that matched, so a later call begins with that same line;
        // lines before it are not searched again.
        for (;;) {
            for (; checked_ < lines_.size(); ++checked_) {
                if (lines_[checked_].find(part) != std::string::npos) return true;
            }
            if (!ReadMore()) return false;
        }
    }

    // Sends `signal` (none: lets it end by itself) and returns how it ended.
    int ExitCode(int signal = 0) {
        if (signal != 0) kill(id_, signal);
        // Reading to the end first keeps the program from blocking on a full pipe while it closes
        // down, and completes the lines for OwnLines.
        while (ReadMore()) {
        }
        kill(id_, SIGKILL);  // Only one that hangs is still there to be stopped.
        int status = 0;
        // A child that has ended keeps its id until it is waited for here, so the signal above
        // cannot hit another process.
        waitpid(std::exchange(id_, 0), &status, 0);
        // A signal's number is put above 128, as shells do: a program stopped by SIGKILL gives 128
        // + 9 = 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // What the sound libraries say about a missing device is theirs, not the program's.
    std::vector<std::string> OwnLines() const {
        std::vector<std::string> own;
        for (const std::string& line : lines_) {
            if (!line.starts_with("ALSA lib") && !line.starts_with("AL lib")) own.push_back(line);
        }
        return own;
    }

private:
    // Without WAYLAND_DISPLAY the Wayland client library still tries a default socket in
    // XDG_RUNTIME_DIR, so that has to go too.
    static inline const std::set<std::string> kTakenAway = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                                                            "SDL_VIDEODRIVER", "XDG_DATA_HOME"};

    bool ReadMore() {
        // The limit holds for each wait for more output, not for the whole run. A timeout and an
        // error are reported like the end of the output.
        pollfd ready{.fd = output_, .events = POLLIN};
        if (poll(&ready, 1, kPatienceMs) <= 0) return false;
        char bytes[4096];
        const ssize_t count = read(output_, bytes, sizeof bytes);
        if (count <= 0) return false;
        // A read can stop in the middle of a line, so the remainder waits in partial_ for the next
        // one. Text joins lines_ once its newline has come.
        for (const char byte : std::string_view(bytes, count)) {
            if (byte == '\n') {
                lines_.push_back(std::exchange(partial_, {}));
            } else {
                partial_ += byte;
            }
        }
        return true;
    }

    pid_t id_ = 0;
    int output_ = -1;
    std::string partial_;
    std::size_t checked_ = 0;
    std::vector<std::string> lines_;
};

// A display number that no X server on this machine answers to.
std::string UnservedDisplay() {
    // An X server usually has a socket in this folder named after its display number, so the
    // search goes up from here until no such file exists.
    int number = 7919;
    while (fs::exists(fmt::format("/tmp/.X11-unix/X{}", number))) ++number;
    return fmt::format("DISPLAY=:{}", number);
}

class ProgramTest : public testing::Test {
protected:
    TempFolder folder;
    // The settings file's place when XDG_DATA_HOME is the test's folder.
    fs::path store = folder / "trellisplay/settings.db";
};

TEST_F(ProgramTest, WithoutADisplayItSaysSoInOneLineAndFails) {
    const std::string display = UnservedDisplay();
    // No display named, one named that nobody serves, and the same with the X11 driver forced.
    for (const std::vector<std::string>& settings :
         {std::vector<std::string>{}, {display}, {display, "SDL_VIDEODRIVER=x11"}}) {
        Program program(folder.Path(), settings);
        // ExitCode has to come before OwnLines, or lines still in the pipe would be missed.
        EXPECT_NE(program.ExitCode(), 0) << testing::PrintToString(settings);
        EXPECT_THAT(program.OwnLines(), testing::ElementsAre(HasSubstr("Cannot open the display")))
            << testing::PrintToString(settings);
    }
}

TEST_F(ProgramTest, ADamagedSettingsFileIsSetAsideAndPlayStartsAfresh) {
    const std::string garbage(3000, '?');
    fs::create_directories(store.parent_path());
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the program starts.
    std::ofstream(store) << garbage;
    Program program(folder.Path(), {"SDL_VIDEODRIVER=offscreen"});
    // Waiting for the message makes sure that the damage was noticed before the signal goes out.
    ASSERT_TRUE(program.WaitForLine("keeping it as"));
    // 0 means that the program caught the signal and closed in order; dying of it would give 128 +
    // 15 = 143.
    EXPECT_EQ(program.ExitCode(SIGTERM), 0);
    EXPECT_EQ(platform::ReadFile(store.string() + ".damaged"), garbage);
    EXPECT_NE(platform::ReadFile(store), garbage);
}

// The program as it was built, beside a data folder of its own whose files are the build's but for those that
// a test spoils.
class Installation {
public:
    Installation() {
        const fs::path built = fs::read_symlink("/proc/self/exe").parent_path();
        // A hard link, since /proc/self/exe of a program started through a symbolic link leads to
        // the link's target, back in the build's folder. It needs the temporary folder to be on
        // the same file system as the build.
        fs::create_hard_link(built / "trellisplay", folder_ / "trellisplay");
        fs::create_directory(folder_ / "data");
        for (const auto& entry : fs::directory_iterator(built / "data"))
            fs::create_symlink(entry.path(), folder_ / "data" / entry.path().filename());
    }
    fs::path Program() const { return folder_ / "trellisplay"; }
    // Takes the build's file away, for the test to put another in its place.
    fs::path Data(const fs::path& name) const {
        // This removes the link in the test's folder; the build's file that it points to stays.
        fs::remove(folder_ / "data" / name);
        return folder_ / "data" / name;
    }

private:
    TempFolder folder_;
};

TEST_F(ProgramTest, DamagedTextsOrLanguagesAreSaidInBothLanguagesAndTheProgramCloses) {
    const auto garbage = [](const fs::path& at) { std::ofstream(at) << std::string(3000, '\x9c'); };
    // Opening a pipe that has no writer blocks a plain reader, and /dev/zero never comes to an
    // end, so these two catch a program that reads without looking at the kind of file.
    const auto pipe = [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); };
    const auto device = [](const fs::path& at) { fs::create_symlink("/dev/zero", at); };
    const auto aFolder = [](const fs::path& at) { fs::create_directory(at); };
    const auto huge = [](const fs::path& at) {
        { std::ofstream{at}; }
        // The inner block has closed the new file before it is stretched. Where sparse files are
        // supported, the 2 GiB take up next to no disk space.
        fs::resize_file(at, std::uintmax_t{2} << 30);
    };
    // Well-formed, but with a single language's column.
    const auto english = [](const fs::path& at) {
        std::ofstream(at) << "\"key\",\"english\"\n\"score\",\"Score\"\n";
    };
    const std::vector<std::tuple<const char*, const char*, std::function<void(const fs::path&)>>> cases{
        {"Settings.json", "random bytes", garbage},    {"Settings.json", "a pipe", pipe},
        {"Settings.json", "a device", device},         {"Settings.json", "a folder", aFolder},
        {"Localization.csv", "random bytes", garbage}, {"Localization.csv", "a pipe", pipe},
        {"Localization.csv", "two gigabytes", huge},   {"Localization.csv", "English only", english},
    };
    // All at once, since each shows its message for a while before it closes.
    std::vector<std::unique_ptr<Installation>> installations;
    // Declared after the installations and so destroyed before them: a program still running is
    // killed before its installation goes.
    std::vector<std::unique_ptr<Program>> programs;
    for (const auto& [file, kind, spoil] : cases) {
        installations.push_back(std::make_unique<Installation>());
        spoil(installations.back()->Data(file));
        programs.push_back(std::make_unique<Program>(folder.Path(),
                                                     std::vector<std::string>{"SDL_VIDEODRIVER=offscreen"},
                                                     installations.back()->Program()));
    }
    // Output of the programs not yet looked at waits in their pipes, so reading them one after
    // another loses nothing.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string name = fmt::format("{} as {}", std::get<0>(cases[i]), std::get<1>(cases[i]));
        EXPECT_TRUE(programs[i]->WaitForLine("The game's files are damaged")) << name;
        EXPECT_EQ(programs[i]->ExitCode(), 1) << name << " closes by itself, and says that it failed";
        EXPECT_THAT(programs[i]->OwnLines(), testing::Not(testing::Contains(HasSubstr("Menu:")))) << name;
    }
}

TEST_F(ProgramTest, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    // A plain file in the folder's place makes creating the folder fail even for root, whom
    // permission bits would not stop.
    std::ofstream(store.parent_path()) << "a file where the folder should be";
    Program program(folder.Path(), {"SDL_VIDEODRIVER=offscreen"});
    ASSERT_TRUE(program.WaitForLine("progress will not be kept"));
    EXPECT_EQ(program.ExitCode(SIGTERM), 0);
    // Counted after the output has been read to its end, so that a repeat while closing would
    // show.
    EXPECT_THAT(program.OwnLines(), testing::Contains(HasSubstr("progress will not be kept")).Times(1));
}

}  // namespace
}  // namespace trellis
