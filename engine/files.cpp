/*
 * Checks for a regular file; a directory or a failed lookup gives false.
 */
#include "engine/files.h"

#include <filesystem>

bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}
