#include "engine/shared.h"

#include "engine/game.h"
#include "engine/platform.h"
#include "engine/text_utf.h"

#include <filesystem>

namespace {

bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

} // namespace

Sprite createSprite(Game& game, const std::string& path, int originMode)
{
    Sprite result;
    result.sprite.reset(sfSprite_create());
    if (fileExists(path)) {
        result.texture.reset(sfTexture_createFromFile(path.c_str(), nullptr));
    }
    if (!result.texture) {
        // An empty stand-in: the sprite exists and draws nothing.
        reportLoadFailure(game, path);
        return result;
    }
    sfSprite_setTexture(result.sprite.get(), result.texture.get(), sfTrue);
    const sfVector2u size = sfTexture_getSize(result.texture.get());
    const auto w = static_cast<float>(size.x);
    const auto h = static_cast<float>(size.y);
    if (originMode == ORIGIN_CENTRE) {
        sfSprite_setOrigin(result.sprite.get(), sfVector2f{w / 2.0f, h / 2.0f});
    } else if (originMode == ORIGIN_FEET) {
        sfSprite_setOrigin(result.sprite.get(), sfVector2f{w / 2.0f, h * 3.0f / 4.0f});
    }
    return result;
}

FontHandle createFont(Game& game, const std::string& path)
{
    FontHandle font;
    if (fileExists(path)) {
        font.reset(sfFont_createFromFile(path.c_str()));
    }
    if (!font) {
        reportLoadFailure(game, path);
    }
    return font;
}

Text createText(Game& game, const std::string& string, unsigned characterSize,
                const std::string& fontPath)
{
    Text result;
    result.font = createFont(game, fontPath);
    result.text.reset(sfText_create());
    if (result.font) {
        sfText_setFont(result.text.get(), result.font.get());
    }
    sfText_setCharacterSize(result.text.get(), characterSize);
    sfText_setFillColor(result.text.get(), sfWhite);
    setTextString(result, string);
    return result;
}

Sound createSound(Game& game, const std::string& path)
{
    Sound result;
    if (!audioAvailable(game)) {
        return result;
    }
    if (fileExists(path)) {
        result.buffer.reset(sfSoundBuffer_createFromFile(path.c_str()));
    }
    if (!result.buffer) {
        reportLoadFailure(game, path);
        return result;
    }
    result.sound.reset(sfSound_create());
    sfSound_setBuffer(result.sound.get(), result.buffer.get());
    return result;
}

Music createMusic(Game& game, const std::string& path)
{
    Music result;
    if (!audioAvailable(game)) {
        return result;
    }
    if (fileExists(path)) {
        result.music.reset(sfMusic_createFromFile(path.c_str()));
    }
    if (!result.music) {
        reportLoadFailure(game, path);
    }
    return result;
}

void setTextString(Text& text, const std::string& utf8)
{
    if (!text) {
        return;
    }
    std::u32string wide = utf8ToUtf32(utf8);
    // French spacing uses no-break spaces, which our cartoon font draws as a dot.
    for (char32_t& c : wide) {
        if (c == U'\u00A0' || c == U'\u202F') {
            c = U' ';
        }
    }
    static_assert(sizeof(sfUint32) == sizeof(char32_t));
    sfText_setUnicodeString(text.get(), reinterpret_cast<const sfUint32*>(wide.c_str()));
}

void drawSprite(const Sprite& sprite, float x, float y, float angle, sfRenderWindow* window)
{
    if (!sprite || window == nullptr) {
        return;
    }
    sfSprite_setPosition(sprite.get(), sfVector2f{x, y});
    sfSprite_setRotation(sprite.get(), angle);
    sfRenderWindow_drawSprite(window, sprite.get(), nullptr);
}

void drawText(const Text& text, float x, float y, float angle, sfRenderWindow* window)
{
    if (!text || window == nullptr) {
        return;
    }
    sfText_setPosition(text.get(), sfVector2f{x, y});
    sfText_setRotation(text.get(), angle);
    sfRenderWindow_drawText(window, text.get(), nullptr);
}

sfVector2u spriteTextureSize(const Sprite& sprite)
{
    if (!sprite.texture) {
        return sfVector2u{0, 0};
    }
    return sfTexture_getSize(sprite.texture.get());
}

float spreadPosition(float centre, float spacing, int index, int count)
{
    if (count == 1) {
        return centre;
    }
    if (count < 2 || count > 4 || index < 0 || index >= count) {
        return 0.0f;
    }
    // Items sit symmetrically round the centre, `spacing` apart.
    const float first = centre - static_cast<float>(count - 1) * 0.5f * spacing;
    return first + static_cast<float>(index) * spacing;
}

void playSound(const Sound& sound)
{
    if (sound) {
        sfSound_play(sound.get());
    }
}

void stopSound(const Sound& sound)
{
    if (sound) {
        sfSound_stop(sound.get());
    }
}

void setSoundVolume(const Sound& sound, float volume)
{
    if (sound) {
        sfSound_setVolume(sound.get(), volume);
    }
}

void playMusic(const Music& music)
{
    if (music) {
        sfMusic_play(music.get());
    }
}

void pauseMusic(const Music& music)
{
    if (music) {
        sfMusic_pause(music.get());
    }
}

void stopMusic(const Music& music)
{
    if (music) {
        sfMusic_stop(music.get());
    }
}

void setMusicVolume(const Music& music, float volume)
{
    if (music) {
        sfMusic_setVolume(music.get(), volume);
    }
}

void loadWorldMusics(Game& game)
{
    Audio& audio = game.audio;
    audio.musicAdventure = createMusic(game, "../Sounds/Worlds/SongAventureNormalisé.wav");
    audio.musicHorror =
        createMusic(game, "../Sounds/Worlds/Monde Horreur qui fait pas peur sa mere.wav");
    audio.musicRetro = createMusic(game, "../Sounds/Worlds/SongRetroNormalisé.wav");
    audio.musicSciFi = createMusic(game, "../Sounds/Worlds/Song Scifi .wav");
    audio.musicBreak = createMusic(game, "../Sounds/Worlds/Break/BreakNormalisé.wav");
    for (const Music* music : {&audio.musicAdventure, &audio.musicHorror, &audio.musicRetro,
                               &audio.musicSciFi, &audio.musicBreak}) {
        if (*music) {
            sfMusic_setLoop(music->get(), sfTrue);
        }
    }
    game.options.masterVolume = 50.0f;
}

void playWorldMusic(Game& game)
{
    Audio& audio = game.audio;
    switch (game.mapWorld) {
    case 0:
        playMusic(audio.musicHorror);
        break;
    case 1:
    case 5:
        playMusic(audio.musicAdventure);
        break;
    case 2:
        playMusic(audio.musicRetro);
        break;
    case 3:
    case 4:
    case 6:
        playMusic(audio.musicSciFi);
        break;
    default:
        break;
    }
}

void stopWorldMusics(Game& game)
{
    Audio& audio = game.audio;
    stopMusic(audio.musicHorror);
    stopMusic(audio.musicAdventure);
    stopMusic(audio.musicRetro);
    stopMusic(audio.musicSciFi);
}

void applyVolumes(int masterVolume, Game& game)
{
    const float v = 0.9f * static_cast<float>(masterVolume);
    Audio& audio = game.audio;

    // Every sound effect follows the setting, so volume 0 is silence.
    for (const Sound* sound : {&audio.hitSound, &audio.punchSound, &game.storySelect.errorSound,
                               &game.storySelect.selectSound, &game.powerFx.shieldSound,
                               &game.powerFx.shockwaveSound, &game.reward.rewardSound}) {
        setSoundVolume(*sound, v);
    }
    if (game.dialogue.dialogueActive == 1) {
        setSoundVolume(game.dialogue.typingSound, v);
    }

    // Over the pause (and the options opened from it) the paused round's
    // musics follow the setting too.
    switch (game.state == STATE_PAUSE ? game.stateBeforePause : game.state) {
    case STATE_MENU:
        setMusicVolume(audio.hubMusic, v);
        break;
    case STATE_TOURNAMENT_ROUND:
    case STATE_STORY_LEVEL:
        // Rounds and story levels of every act play the world musics.
        for (const Music* music :
             {&audio.musicAdventure, &audio.musicHorror, &audio.musicRetro, &audio.musicSciFi}) {
            setMusicVolume(*music, v);
        }
        for (const Sound& sound : audio.modeSounds) {
            setSoundVolume(sound, v);
        }
        break;
    case STATE_BREAK:
        setMusicVolume(audio.musicBreak, v);
        break;
    default:
        break;
    }
}

void resetPlayersForRound(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& player = game.players[static_cast<std::size_t>(i)];
        player.dead = 0;
        player.x = spreadPosition(960.0f, 150.0f, i, game.nbPlayers);
        player.y = 400.0f;
        player.vx = 0.0f;
        player.vy = 0.0f;
        player.knockX = 0.0f;
        player.knockY = 0.0f;
        player.powerReady = 1;
        // Negative: the next power step ends whatever power still runs.
        player.powerTimer = -1.0f;
    }
}
