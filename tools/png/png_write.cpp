/*
 * Builds a whole PNG in memory and writes it to disk in one go. Each row gets a filter byte in
 * front, the rows are deflated as one zlib stream, and putChunk wraps header, pixels and end mark
 * in that order after the signature. A failed compression or file write gives false.
 */
#include "tools/png/png_write.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void putBigEndian(Bytes& out, std::uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

// The length counts the data only, while the CRC covers the type and the data. `type` has five
// chars with its terminator, of which four are written.
void putChunk(Bytes& out, const char (&type)[5], const Bytes& data)
{
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

} // namespace

bool writePng(const std::string& path, const unsigned char* rgba, unsigned width, unsigned height,
              int zlibLevel)
{
    const std::size_t rowBytes = std::size_t{width} * 4;
    Bytes rows;
    rows.reserve((rowBytes + 1) * height);
    for (unsigned y = 0; y < height; ++y) {
        rows.push_back(0); // filter type: none
        rows.insert(rows.end(), rgba + y * rowBytes, rgba + (y + 1) * rowBytes);
    }
    // compressBound gives the worst-case size; compress2 then replaces packedSize with the real
    // one, and the buffer is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                  zlibLevel) != Z_OK)
        return false;
    packed.resize(packedSize);

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // depth 8, RGBA, deflate, filters, no interlace
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file || std::fwrite(png.data(), 1, png.size(), file.get()) != png.size())
        return false;
    // release() gives up ownership so that the file is closed once, here, where an error in
    // flushing the last buffered bytes can still be reported.
    return std::fclose(file.release()) == 0;
}
