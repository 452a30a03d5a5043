#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Replaces a file's whole content so that a failed or interrupted write leaves the old file: the text goes to a
// temporary file of a unique name in the same folder, which is then renamed over it. A symbolic link is written
// through to its target, and the file keeps its permissions. Throws std::runtime_error naming the file and the
// reason; no temporary file is left behind.
void ReplaceFile(const std::filesystem::path& file, const std::string& text);

} // namespace platform
