/*
 * Starts programs through CreateProcessW and runs test bodies inside the test process, capturing
 * output in temporary files in both cases. A program gets inheritable file handles, a rebuilt
 * command line and its own environment block. A body runs with descriptors 0 and 1 and the current
 * folder switched, and these are restored afterwards. Handles on a capture file are closed before
 * the file is read and removed.
 */
#include "support/program_run.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "support/working_folder.h"

namespace fs = std::filesystem;

namespace {

// Text of the tests is UTF-8, Windows takes UTF-16.
std::wstring wide(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())).wstring(); }

// CREATE_NEW fails if the name exists, so creating the file also reserves it. Only that clash
// leads to another random name; any other error throws, which keeps the loop from running forever
// on an unwritable folder.
fs::path temporary_file() {
    static std::mt19937_64 generator(std::random_device{}() ^ GetCurrentProcessId());
    for (;;) {
        const fs::path name = fs::temp_directory_path() / ("program_run_" + std::to_string(generator()));
        const HANDLE file =
            CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return name;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) throw std::runtime_error("cannot make a temporary file");
    }
}

// An argument as the C library of the started program splits the command
// line again: quoted, with backslashes doubled before a quote.
std::wstring quoted(const std::wstring& argument) {
    // The quotes are added even around an empty argument, which would otherwise vanish from the
    // command line.
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character is known, since they are special only
        // before a quote. One backslash before a quote becomes 2 * 1 + 1 = 3, the last one
        // escaping the quote; before any other character it stays one.
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    // Trailing backslashes stand before the closing quote, so they are doubled: one at the end
    // becomes two and the quote still closes the argument.
    text.append(2 * backslashes, L'\\');
    return text + L"\"";
}

HANDLE inheritable_file(const fs::path& path, DWORD access, DWORD disposition) {
    // The TRUE marks the handle as inheritable; without it the child could not use it as a
    // standard stream.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The environment of this process with the entries set, as CreateProcessW
// takes it: NAME=value strings one after the other, each ending in a zero.
std::wstring environment_block(const std::vector<std::string>& entries) {
    std::wstring block;
    wchar_t* const current = GetEnvironmentStringsW();
    // Each step skips one string and its ending zero; an empty string marks the end of the block.
    for (const wchar_t* entry = current; *entry != L'\0'; entry += wcslen(entry) + 1) block.append(entry).push_back(L'\0');
    FreeEnvironmentStringsW(current);
    for (const std::string& entry : entries) block.append(wide(entry)).push_back(L'\0');
    // One more zero after the last entry's own ends the whole block.
    return block + L'\0';
}

}  // namespace

program_run run_program(const std::string& executable, const fs::path& folder, const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment) {
    const fs::path out_file = temporary_file();
    const fs::path err_file = temporary_file();
    // A program named without a folder is looked up on the PATH, as the
    // POSIX form does, by giving CreateProcessW no application name.
    const std::wstring application = wide(executable);
    const bool bare = fs::path(application).parent_path().empty();
    // With no application name, CreateProcessW takes the program from this first token. Otherwise
    // the token only serves as the program's argv[0], the file name without its folder.
    std::wstring command_line = quoted(bare ? application : fs::path(application).filename().wstring());
    for (const std::string& argument : arguments) command_line += L" " + quoted(wide(argument));
    std::wstring block = environment_block(environment);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inheritable_file("NUL", GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = inheritable_file(out_file, GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = inheritable_file(err_file, GENERIC_WRITE, CREATE_ALWAYS);

    PROCESS_INFORMATION process{};
    program_run run;
    // This value stays if CreateProcessW fails, which gives the same status as a failed exec in
    // the POSIX form.
    run.status = 127;
    // CreateProcessW may write into the command line, so it gets a modifiable buffer. The TRUE
    // passes on the inheritable handles, and the flag tells it that the environment block is
    // UTF-16.
    if (CreateProcessW(bare ? nullptr : application.c_str(), command_line.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT, block.data(), folder.c_str(), &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        run.status = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    // The handles do not share deletion, so `take_file` could not remove the files while they are
    // open.
    CloseHandle(startup.hStdInput);
    CloseHandle(startup.hStdOutput);
    CloseHandle(startup.hStdError);
    run.out = take_file(out_file);
    run.err = take_file(err_file);
    return run;
}

program_run run_function(const fs::path& folder, const std::function<int()>& body) {
    const fs::path out_file = temporary_file();
    // Text buffered earlier belongs to the real standard output and must leave before descriptor 1
    // is redirected.
    std::fflush(stdout);
    const int saved_in = _dup(0);
    const int saved_out = _dup(1);
    const int in = _wopen(L"NUL", _O_RDONLY | _O_BINARY);
    const int out = _wopen(out_file.c_str(), _O_WRONLY | _O_TRUNC | _O_BINARY);
    if (saved_in < 0 || saved_out < 0 || in < 0 || out < 0) throw std::runtime_error("cannot redirect the streams");
    _dup2(in, 0);
    _dup2(out, 1);
    const fs::path here = fs::current_path();
    fs::current_path(folder);
    program_run run;
    try {
        run.status = body();
    } catch (...) {
        // An exception from the body becomes status -1, so the restoring steps below still run.
        run.status = -1;
    }
    // The body's buffered output must be flushed while descriptor 1 still leads to the file; after
    // the restore it would reach the test's own output.
    std::fflush(stdout);
    fs::current_path(here);
    _dup2(saved_in, 0);
    _dup2(saved_out, 1);
    for (const int descriptor : {saved_in, saved_out, in, out}) _close(descriptor);
    run.out = take_file(out_file);
    return run;
}

// Here system returns the command's exit code directly, with no wait status to decode.
int run_command(const std::string& command) { return std::system(command.c_str()); }

fs::path make_temporary_folder(const std::string& prefix) {
    std::mt19937_64 generator(std::random_device{}() ^ GetCurrentProcessId());
    for (;;) {
        const fs::path folder = fs::temp_directory_path() / (prefix + std::to_string(generator() % 1000000000));
        // create_directory returns false for a folder that already exists, and then another number
        // is tried; other errors throw.
        if (fs::create_directory(folder)) return folder;
    }
}

bool make_named_pipe(const fs::path&) { return false; }
