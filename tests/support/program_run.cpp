/*
 * Runs a program in a forked child with both output streams captured in temporary files, then
 * returns its exit status and the captured text. The descriptors are opened before the fork so
 * that the child inherits them. The files are read only after the child has ended.
 */
#include "support/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "support/working_folder.h"

namespace fs = std::filesystem;

program_run run_program(const std::string& executable, const fs::path& folder,
                        const std::vector<std::string>& arguments) {
    const std::string capture = (fs::temp_directory_path() / "program_run_XXXXXX").string();
    std::string out_file = capture;
    const int out_fd = mkstemp(out_file.data());
    std::string err_file = capture;
    const int err_fd = mkstemp(err_file.data());
    if (out_fd < 0 || err_fd < 0) throw std::runtime_error("mkstemp failed");

    // The argument pointers must be writable char pointers, so they point into local copies that
    // have to live until execv.
    std::vector<std::string> copies = arguments;
    std::string program = fs::path(executable).filename().string();
    std::vector<char*> argv{program.data()};
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // A relative executable path is resolved after this change of folder, so it counts from
        // `folder`. Status 126 marks a failed preparation, 127 a failed execv.
        if (chdir(folder.c_str()) != 0) _exit(126);
        if (std::freopen("/dev/null", "r", stdin) == nullptr) _exit(126);
        if (dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) _exit(126);
        execv(executable.c_str(), argv.data());
        _exit(127);
    }
    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    close(out_fd);
    close(err_fd);
    program_run run;
    // A child killed by a signal has no exit status and gives -1.
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    run.out = read_file(out_file);
    run.err = read_file(err_file);
    fs::remove(out_file);
    fs::remove(err_file);
    return run;
}
