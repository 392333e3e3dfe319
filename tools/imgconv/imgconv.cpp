// Converts a picture to another format by the output's extension (the art
// pipeline renders PNG; a few pictures the game opens are JPEG).
#include <SFML/Graphics.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kaleidra-imgconv IN OUT\n");
        return 2;
    }
    sfImage* image = sfImage_createFromFile(argv[1]);
    if (image == nullptr) {
        std::fprintf(stderr, "kaleidra-imgconv: cannot read %s\n", argv[1]);
        return 1;
    }
    const bool saved = sfImage_saveToFile(image, argv[2]) != 0;
    sfImage_destroy(image);
    if (!saved) {
        std::fprintf(stderr, "kaleidra-imgconv: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
