#include "platform/terminal.h"

#include <windows.h>
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/windows/wide_text.h"

std::vector<std::string> program_arguments(int, char**) {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(utf8_from_wide(wide[i]));
    LocalFree(wide);
    return arguments;
}

void use_binary_standard_streams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The Microsoft C library buffers a standard error that goes to a file
    // until the program ends; glibc, as C asks, never buffers it. Unbuffered,
    // a warning lands among the standard output in a file that takes both
    // streams where it does on Linux.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
}

namespace {

bool is_console(DWORD standard_handle, DWORD& mode) {
    // GetConsoleMode tells a console from a file, a pipe and NUL, which the C
    // library's _isatty takes for a terminal too.
    return GetConsoleMode(GetStdHandle(standard_handle), &mode) != 0;
}

}  // namespace

bool standard_input_is_console() {
    DWORD mode = 0;
    return is_console(STD_INPUT_HANDLE, mode);
}

bool standard_error_rewrites_lines() {
    DWORD mode = 0;
    if (!is_console(STD_ERROR_HANDLE, mode)) return false;
    // Consoles older than Windows 10 print the escapes as they are: there the
    // progress goes as plain lines.
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

void wait_for_key() {
    // _getch takes one key without echo and without Enter; a function or
    // arrow key comes as two codes, the second of which is read as well.
    const int key = _getch();
    if (key == 0 || key == 0xE0) _getch();
}
