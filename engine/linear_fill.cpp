#include "engine/linear_fill.h"

#include "engine/game.h"
#include "engine/pictures.h"

#include <GL/gl.h>

#include <cmath>

#ifndef GL_CURRENT_PROGRAM
#define GL_CURRENT_PROGRAM 0x8B8D
#endif

namespace {

// The vertex stage does what the fixed pipeline does. The colour travels as
// a uniform: a colour input first in line would fail the rasteriser's test,
// and one anywhere came out black on whole tiles in a trial.
constexpr const char* kVertex = "varying vec2 uv;\n"
                                "void main()\n"
                                "{\n"
                                "    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;\n"
                                "    uv = (gl_TextureMatrix[0] * gl_MultiTexCoord0).xy;\n"
                                "}\n";
constexpr const char* kCopy = "uniform sampler2D texture;\n"
                              "varying vec2 uv;\n"
                              "void main()\n"
                              "{\n"
                              "    gl_FragColor = texture2D(texture, uv);\n"
                              "}\n";
constexpr const char* kTinted = "uniform sampler2D texture;\n"
                                "uniform vec4 tint;\n"
                                "varying vec2 uv;\n"
                                "void main()\n"
                                "{\n"
                                "    gl_FragColor = tint * texture2D(texture, uv);\n"
                                "}\n";

ShaderHandle fillShader(const char* fragment)
{
    ShaderHandle shader(sfShader_createFromMemory(kVertex, nullptr, fragment));
    if (shader) {
        sfShader_setCurrentTextureUniform(shader.get(), "texture");
    }
    return shader;
}

GLint boundProgram()
{
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return program;
}

void setTint(FillShaders& shaders, sfColor colour)
{
    const auto unit = [](sfUint8 c) { return static_cast<float>(c) / 255.0f; };
    sfShader_setVec4Uniform(
        shaders.tinted.get(), "tint",
        sfGlslVec4{unit(colour.r), unit(colour.g), unit(colour.b), unit(colour.a)});
    shaders.tint = colour;
}

} // namespace

std::shared_ptr<FillShaders> createFillShaders()
{
    if (!sfShader_isAvailable()) {
        return nullptr;
    }
    auto shaders = std::make_shared<FillShaders>();
    shaders->copy = fillShader(kCopy);
    shaders->tinted = fillShader(kTinted);
    if (!shaders->copy || !shaders->tinted) {
        return nullptr;
    }
    setTint(*shaders, sfWhite);
    return shaders;
}

void storeAsBgra(sfTexture* texture)
{
    if (texture == nullptr) {
        return;
    }
    const sfVector2u size = sfTexture_getSize(texture);
    // SFML remembers which texture it bound last: that one is bound again.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, sfTexture_getNativeHandle(texture));
    // An unsized internal format lets Mesa pick the layout of the data given.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.x),
                 static_cast<GLsizei>(size.y), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

std::shared_ptr<FillShaders> fillShadersOf(Game& game)
{
    PictureCache& cache = game.pictures;
    if (!cache.fillTried && game.window) {
        cache.fillTried = true;
        sfRenderWindow_setActive(game.window.get(), sfTrue);
        cache.fill = createFillShaders();
    }
    return cache.fill;
}

void useFillShader(FillShaders* shaders, sfColor colour)
{
    if (shaders == nullptr) {
        useFixedPipeline();
        return;
    }
    const bool white = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
    const sfShader* shader = white ? shaders->copy.get() : shaders->tinted.get();
    if (boundProgram() != static_cast<GLint>(sfShader_getNativeHandle(shader))) {
        sfShader_bind(shader);
    }
    // Bound first, so that setting the uniform switches no program.
    if (!white && (colour.r != shaders->tint.r || colour.g != shaders->tint.g ||
                   colour.b != shaders->tint.b || colour.a != shaders->tint.a)) {
        setTint(*shaders, colour);
    }
}

std::optional<sfVector2f> pixelExactView(const sfRenderWindow* window)
{
    const sfView* view = sfRenderWindow_getView(window);
    const sfVector2u size = sfRenderWindow_getSize(window);
    const sfVector2f units = sfView_getSize(view);
    const sfFloatRect viewport = sfView_getViewport(view);
    if (units.x != static_cast<float>(size.x) || units.y != static_cast<float>(size.y) ||
        viewport.left != 0.0f || viewport.top != 0.0f || viewport.width != 1.0f ||
        viewport.height != 1.0f || sfView_getRotation(view) != 0.0f) {
        return std::nullopt;
    }
    const sfVector2f centre = sfView_getCenter(view);
    return sfVector2f{centre.x - units.x / 2.0f, centre.y - units.y / 2.0f};
}

namespace {

// Both paths agree to within a few thousandths of a texel (the fast path's
// fixed-point steps over a tile, floats over a 1920-pixel screen).
constexpr double kTexelEdgeMargin = 1.0 / 64.0;

bool clearOfEdge(double texel)
{
    const double fraction = texel - std::floor(texel);
    return fraction >= kTexelEdgeMargin && fraction <= 1.0 - kTexelEdgeMargin;
}

// The pixels of one axis whose centres lie in [lo, hi), within the window.
bool axisClear(double corner, double scale, double lo, double hi, unsigned pixels)
{
    const double first = std::max(0.0, std::ceil(lo - 0.5));
    const double last = std::min(static_cast<double>(pixels), std::ceil(hi - 0.5)) - 1.0;
    // At scale 1 every sample has the fraction of the first.
    const double end = std::fabs(scale) == 1.0 ? std::min(first, last) : last;
    for (double px = first; px <= end; px += 1.0) {
        if (!clearOfEdge((px + 0.5 - corner) / scale)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool clearOfTexelEdges(sfVector2f viewCorner, sfVector2f corner, sfVector2f scale,
                       sfFloatRect bounds, sfVector2u pixels)
{
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    const double left = static_cast<double>(bounds.left) - viewCorner.x;
    const double top = static_cast<double>(bounds.top) - viewCorner.y;
    return axisClear(static_cast<double>(corner.x) - viewCorner.x, scale.x, left,
                     left + bounds.width, pixels.x) &&
           axisClear(static_cast<double>(corner.y) - viewCorner.y, scale.y, top,
                     top + bounds.height, pixels.y);
}

bool clearOfTexelEdges(sfVector2f viewCorner, sfVector2f corner)
{
    // Any pixel centre's texel, less whole texels.
    return clearOfEdge(0.5 - (static_cast<double>(corner.x) - viewCorner.x)) &&
           clearOfEdge(0.5 - (static_cast<double>(corner.y) - viewCorner.y));
}

void useFixedPipeline()
{
    if (boundProgram() != 0) {
        sfShader_bind(nullptr);
    }
}
