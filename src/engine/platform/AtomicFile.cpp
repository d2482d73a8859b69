/*
 * Replaces or reads a whole file. Write fills and flushes a temporary file beside the target,
 * renames it over the target, then syncs the folder; failures before the rename remove the
 * temporary file.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine::Platform {

// Appends to the name instead of adding a path part: "save.json" becomes "save.json.tmp-XXXXXX" in
// the same folder, which keeps the later rename on one filesystem.
std::filesystem::path AtomicFile::TemporaryPattern(const std::filesystem::path& file) {
    std::filesystem::path tmp = file;
    tmp += ".tmp-XXXXXX";
    return tmp;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view text, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            error = "cannot create folder " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    // A fresh name made exclusively: whatever sits in the folder (a link planted to make the save
    // write elsewhere, a leftover of a crash) is never opened or followed.
    std::string pattern = TemporaryPattern(file).string();
    // Replaces the six X characters inside pattern itself, so the real name is known only after
    // this call.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a temporary file beside " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    const fs::path tmp = pattern;
    ::fchmod(fd, 0644);  // mkostemp makes it 0600; the save is an ordinary file of the user's.
    // Takes the errno text before close and remove can overwrite it.
    auto fail = [&](const std::string& what) {
        error = what + " " + tmp.string() + ": " + std::strerror(errno);
        ::close(fd);
        fs::remove(tmp, ec);
        return false;
    };
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        // May write less than asked: with 10 bytes left and 4 written, the next pass sends the
        // remaining 6.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (::fsync(fd) != 0) return fail("cannot flush");
    if (::close(fd) != 0) {
        // Not routed through fail, which would close the descriptor a second time.
        error = "cannot close " + tmp.string() + ": " + std::strerror(errno);
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    // Make the rename itself durable.
    if (!folder.empty()) {
        const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets failbit on text, not on in, so it returns an empty string and not
    // nullopt.
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace Engine::Platform
