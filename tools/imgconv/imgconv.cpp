// Writes a rendered picture the way the game reads it: a PNG again, or a
// JPEG for the few pictures the game opens as such (by the output's
// extension).
//
// rsvg-convert's PNGs filter every row (Paeth and the like). Our flat art
// deflates as well or better without filters, and the game's decoder spends
// most of its time undoing them: unfiltered rows at zlib's best level decode
// two to three times faster and are no bigger.
#include "tools/png/png_write.h"

#include <SFML/Graphics.h>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

bool hasPngExtension(std::string_view path)
{
    if (path.size() < 4)
        return false;
    std::string_view end = path.substr(path.size() - 4);
    return end == ".png" || end == ".PNG";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kaleidra-imgconv IN OUT\n");
        return 2;
    }
    std::unique_ptr<sfImage, void (*)(sfImage*)> image(sfImage_createFromFile(argv[1]),
                                                       &sfImage_destroy);
    if (!image) {
        std::fprintf(stderr, "kaleidra-imgconv: cannot read %s\n", argv[1]);
        return 1;
    }
    bool saved = false;
    if (hasPngExtension(argv[2])) {
        const sfVector2u size = sfImage_getSize(image.get());
        saved = writePng(argv[2], sfImage_getPixelsPtr(image.get()), size.x, size.y, 9);
    } else {
        saved = sfImage_saveToFile(image.get(), argv[2]) != 0;
    }
    if (!saved) {
        std::fprintf(stderr, "kaleidra-imgconv: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
