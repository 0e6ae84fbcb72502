#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The tests' own calls to the operating system, in a POSIX and a Windows form
// (program_run_posix.cpp, program_run_windows.cpp): starting the built
// programs and the few other things a test sets up.

// One run of a built program: its status and the bytes it wrote to standard
// output and standard error.
struct program_run {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments in the given folder, standard input
// empty. `environment` holds NAME=value entries added to the program's
// environment; a program named without a folder is looked up on the PATH.
// Status 127: the program could not be started.
program_run run_program(const std::string& executable, const std::filesystem::path& folder,
                        const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

// Runs `body` as a program started in the folder would run, standard input
// empty, and returns its result as its status and standard output: on POSIX
// in a child process; on Windows, which has no fork, in this process, its
// current folder and standard streams redirected for the time.
program_run run_function(const std::filesystem::path& folder, const std::function<int()>& body);

// Runs a command of the system's shell; its exit status, or -1 when it did
// not exit (a signal killed it).
int run_command(const std::string& command);

// A new, empty folder under the system's temporary folder.
std::filesystem::path make_temporary_folder(const std::string& prefix);

// Makes a named pipe at the path; false where the system cannot (Windows has
// none in its file system).
bool make_named_pipe(const std::filesystem::path& path);
