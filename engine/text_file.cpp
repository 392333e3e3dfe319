/*
 * Reads a whole file into memory with a status in place of exceptions for failed reads, then
 * normalises its text for the parsers. readTextFile keeps the bytes exactly as stored; decodeText
 * settles the encoding first and the line ends second, so that UTF-16 files get the same line ends
 * as the others. lineAt counts the line feeds that remain.
 */
#include "engine/text_file.h"

#include "engine/text_utf.h"
#include "engine/words.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns the descriptor, so each early return closes it; a copy would close the same number twice,
// hence none is allowed.
struct Descriptor {
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0) {
            close(fd);
        }
    }
    int fd;
};

} // namespace

TextFile readTextFile(const std::string& path)
{
    TextFile file;
    // Non-blocking: a named pipe in the file's place must not hang the game.
    Descriptor opened{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (opened.fd < 0) {
        file.status =
            errno == ENOENT || errno == ENOTDIR ? TextRead::Missing : TextRead::Unreadable;
        return file;
    }
    struct stat info {};
    // Asks about the descriptor already open, not the path, so the file checked is the one read
    // even if the path is replaced meanwhile.
    if (fstat(opened.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        file.status = TextRead::Unreadable;
        return file;
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxTextFileBytes) {
        file.status = TextRead::TooLarge;
        return file;
    }
    std::array<char, 65536> chunk{};
    while (true) {
        const ssize_t got = read(opened.fd, chunk.data(), chunk.size());
        // A signal interrupted the read before any byte came: try again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            file.status = TextRead::Unreadable;
            // A failed read hands back no partial text.
            file.bytes.clear();
            return file;
        }
        if (got == 0) {
            break;
        }
        // The file may grow while it is read.
        if (file.bytes.size() + static_cast<std::size_t>(got) > kMaxTextFileBytes) {
            file.status = TextRead::TooLarge;
            file.bytes.clear();
            return file;
        }
        file.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    file.status = TextRead::Read;
    return file;
}

std::string decodeText(std::string_view bytes)
{
    std::string text;
    if (bytes.starts_with("\xFF\xFE")) {
        text = utf16ToUtf8(bytes.substr(2), false);
    } else if (bytes.starts_with("\xFE\xFF")) {
        text = utf16ToUtf8(bytes.substr(2), true);
    } else {
        text = skipByteOrderMark(bytes);
    }
    // Files saved on Windows end their lines with CR-LF, old Mac ones with a
    // CR alone: both are one line end.
    std::size_t kept = 0;
    // Compacts in place: kept never passes i, so no unread character is overwritten. A CR before
    // an LF is dropped and a lone CR becomes an LF: "a\r\nb\rc" gives "a\nb\nc".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            text[kept++] = text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            text[kept++] = '\n';
        }
    }
    text.resize(kept);
    return text;
}

const char* textReadProblem(TextRead status)
{
    switch (status) {
    case TextRead::Read:
        return "lu";
    case TextRead::Missing:
        return "introuvable";
    case TextRead::Unreadable:
        return "illisible";
    case TextRead::TooLarge:
        return "trop grand";
    }
    return "illisible";
}

int lineAt(std::string_view text, std::size_t position)
{
    const std::size_t end = std::min(position, text.size());
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(end), '\n'));
}
