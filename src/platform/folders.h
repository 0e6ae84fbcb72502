#pragma once

#include <string>

// Folders, by UTF-8 path. std::filesystem takes a narrow string in the
// system's code page on Windows; these take it as UTF-8 everywhere, so that a
// Czech folder name given on the command line reaches the right folder.

bool is_folder(const std::string& path);

// Makes the folder and those above it that are missing; true when the folder
// exists afterwards.
bool make_folders(const std::string& path);

// Removes the folder and everything in it; true when it is gone (or never was).
bool remove_folder_tree(const std::string& path);

// Removes a file, never a folder; true when no file is left at the path
// (removed, or none was there).
bool remove_file_if_present(const std::string& path);

// The process's current folder as UTF-8 text; "." when it cannot be told.
std::string current_folder();

// Makes the folder the process's current folder; false when it cannot.
bool enter_folder(const std::string& path);
