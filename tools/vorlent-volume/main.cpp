// vorlent-volume: sets the master volume of the default audio output.
//
//   vorlent-volume setsysvolume N     N from 0 (silent) to 65535 (full)
//
// The first of wpctl (PipeWire), pactl (PulseAudio) and amixer (ALSA) on the PATH that succeeds
// does the work. The tools are run directly, never through a shell.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared here because POSIX leaves that to the program; run() passes it on, so the tools get
// this process's environment.
extern char **environ;

namespace {

constexpr long kFullVolume = 65535;
constexpr int kUsageError = 2;

// Accepts decimal digits only, so signs, spaces and an empty text fail. With at most five digits
// strtol cannot overflow: 99999 fits a long and is then refused by the range test, while 00042
// gives 42. On false, level may already have been changed.
bool parseLevel(const char *text, long &level)
{
    const size_t length = std::strlen(text);
    if (length == 0 || length > 5)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    level = std::strtol(text, nullptr, 10);
    return level <= kFullVolume;
}

// Returns the first executable match in PATH order, or an empty string if there is none. Empty
// entries, which a shell takes as the current folder, are skipped.
std::string findOnPath(const std::string &name)
{
    const char *path = std::getenv("PATH");
    if (!path)
        return {};
    std::string folders(path);
    size_t start = 0;
    // With /bin:/usr/bin, 13 characters long, end is 4 and then 13, and start goes 0, 5, 14, which
    // ends the loop.
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty()) {
            const std::string candidate = folder + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

bool run(const std::string &program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), program);
    std::vector<char *> argv;
    // argv points into these strings, so the program name is inserted before this loop and the
    // vector stays unchanged until the spawn.
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    // A wait interrupted by a signal is repeated; any other error counts as failure.
    while (waitpid(pid, &status, 0) == -1) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string format(const char *pattern, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

struct Tool
{
    const char *name;
    std::vector<std::string> arguments;
};

} // namespace

int main(int argc, char **argv)
{
    long level = 0;
    if (argc != 3 || std::strcmp(argv[1], "setsysvolume") != 0 || !parseLevel(argv[2], level)) {
        std::fprintf(stderr, "usage: vorlent-volume setsysvolume N   (N from 0 to 65535)\n");
        return kUsageError;
    }
    const double fraction = double(level) / double(kFullVolume);
    // Listed in order of preference, each with the level in its own form: 32768 becomes 0.5000,
    // 32768 and 50%.
    const Tool tools[] = {
        {"wpctl", {"set-volume", "@DEFAULT_AUDIO_SINK@", format("%.4f", fraction)}},
        {"pactl", {"set-sink-volume", "@DEFAULT_SINK@", std::to_string(level)}},
        {"amixer", {"-q", "-M", "sset", "Master", format("%.0f%%", fraction * 100.0)}},
    };
    for (const Tool &tool : tools) {
        const std::string program = findOnPath(tool.name);
        // A tool that is absent, cannot start, exits with a nonzero status or is killed by a
        // signal gives way to the next.
        if (!program.empty() && run(program, tool.arguments))
            return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "vorlent-volume: no volume control (wpctl, pactl, amixer) succeeded\n");
    return EXIT_FAILURE;
}
