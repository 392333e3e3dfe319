/*
 * Loads, plays and sets the volume of the game's sounds and musics through handles that may be
 * empty. createSound and createMusic return an empty handle when audio is unavailable or a file
 * does not load, and the play, pause, stop and volume calls test the handle before they reach the
 * library, so callers need no test of their own. World musics are loaded together and then chosen
 * by game.mapWorld. applyVolumes passes the master setting on according to the current game state.
 */
#include "engine/audio.h"

#include "engine/files.h"
#include "engine/game.h"
#include "engine/platform.h"

Sound createSound(Game& game, const std::string& path)
{
    Sound result;
    if (!audioAvailable(game)) {
        return result;
    }
    // A missing file and one that cannot be decoded both leave the buffer empty and end in the
    // same report below.
    if (fileExists(path)) {
        result.buffer.reset(sfSoundBuffer_createFromFile(path.c_str()));
    }
    if (!result.buffer) {
        reportLoadFailure(game, path);
        return result;
    }
    result.sound.reset(sfSound_create());
    // The sound only refers to the buffer and does not copy it, so both are kept in the one Sound
    // and the buffer must live as long as the sound uses it.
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
        // Music is streamed while it plays, not loaded whole, so the file must stay readable after
        // this call.
        result.music.reset(sfMusic_createFromFile(path.c_str()));
    }
    if (!result.music) {
        reportLoadFailure(game, path);
    }
    return result;
}

void playSound(const Sound& sound)
{
    // Counted before the test, so plays goes up even when there is no audio.
    ++sound.plays;
    if (sound) {
        sfSound_play(sound.get());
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
    // Replaces whatever volume was set before this call, and only stores it: the musics get it
    // through applyVolumes.
    game.options.masterVolume = 50.0f;
}

// Starts a music without stopping another, which is left to stopWorldMusics. A world outside 0 to
// 6 starts nothing.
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

// Leaves musicBreak alone, although loadWorldMusics loads it with the others.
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
    // The setting is scaled down: 50 gives 45 and 100 gives 90.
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
    // Only the musics of the state in force are changed; the others keep their last volume. After
    // a change of state this must run again for the new state's musics to follow the setting.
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
