/*
 * Runs programs and test bodies in forked children and collects what they write through temporary
 * files. The two run functions share `run_child`, which prepares folder and streams, calls the
 * given callback in the child and waits in the parent. Output is taken from the files only after
 * that wait, and taking it removes them.
 */
#include "support/program_run.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "support/working_folder.h"

namespace fs = std::filesystem;

namespace {

int exit_status(int wait_status) { return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1; }

// mkstemp creates the file, which reserves the name. The descriptor is closed at once because the
// child opens the file again by name.
std::string temporary_file() {
    std::string name = (fs::temp_directory_path() / "program_run_XXXXXX").string();
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) throw std::runtime_error("mkstemp failed");
    close(descriptor);
    return name;
}

// Starts a child in the folder with standard input from /dev/null and
// standard output and error to the files (no file: left as they are), runs
// `start` in it and waits for it; its exit status.
template <class Start>
int run_child(const fs::path& folder, const std::string& out_file, const std::string& err_file, Start start) {
    // fork copies unwritten stdio buffers, so both are emptied first; otherwise the child could
    // write the parent's pending text a second time.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        if (std::freopen("/dev/null", "r", stdin) == nullptr) _exit(126);
        if (std::freopen(out_file.c_str(), "w", stdout) == nullptr) _exit(126);
        if (!err_file.empty() && std::freopen(err_file.c_str(), "w", stderr) == nullptr) _exit(126);
        // `start` must not return: both callers end it with `_exit`. A child that came back would
        // run on as a second copy of the test.
        start();
    }
    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    return exit_status(wait_status);
}

}  // namespace

program_run run_program(const std::string& executable, const fs::path& folder, const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment) {
    const std::string out_file = temporary_file();
    const std::string err_file = temporary_file();
    std::vector<std::string> copies = arguments;
    std::string program = fs::path(executable).filename().string();
    std::vector<char*> argv{program.data()};
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    program_run run;
    run.status = run_child(folder, out_file, err_file, [&] {
        // putenv keeps the pointer itself, and the caller's strings stay in place until the exec.
        // Setting them in the child leaves the parent's environment unchanged, and a PATH entry
        // already counts for the lookup by execvp.
        for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
        execvp(executable.c_str(), argv.data());
        _exit(127);
    });
    run.out = take_file(out_file);
    run.err = take_file(err_file);
    return run;
}

program_run run_function(const fs::path& folder, const std::function<int()>& body) {
    const std::string out_file = temporary_file();
    program_run run;
    // `_exit` does not flush stdio, so without the fflush the body's last output would be lost.
    // Only the low eight bits of the status survive: 300 comes back as 44. Standard error is not
    // captured, so `run.err` stays empty.
    run.status = run_child(folder, out_file, "", [&] {
        const int status = body();
        std::fflush(stdout);
        _exit(status);
    });
    run.out = take_file(out_file);
    return run;
}

int run_command(const std::string& command) {
    const int status = std::system(command.c_str());
    // system gives -1 when it could not start a child; any other value is a wait status that still
    // has to be decoded.
    return status == -1 ? -1 : exit_status(status);
}

fs::path make_temporary_folder(const std::string& prefix) {
    // mkdtemp replaces the six X characters in place, so `pattern` then holds the real path.
    std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Only the owner may read and write the pipe. The result is also false when the path already
// exists.
bool make_named_pipe(const fs::path& path) { return mkfifo(path.c_str(), 0600) == 0; }
