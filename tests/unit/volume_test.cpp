/*
 * Checks the volumes applyVolumes leaves on SFML sounds and musics for a given master volume and
 * game state. The fixture puts silent audio into the slots listed by allSounds and allMusics; each
 * test then sets the state fields, calls applyVolumes and reads the result back from SFML. New
 * SFML audio starts at volume 100, so a slot that applyVolumes misses shows up as a wrong value.
 */
#include "engine/audio.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A short silent sound, made in memory so the test needs no data tree.
Sound makeSound()
{
    Sound sound;
    std::array<sfInt16, 441> samples{};
    // 441 mono samples at 44100 Hz last 10 ms. An sfSound only refers to its buffer, so the two
    // are kept in one Sound and must live together.
    sound.buffer.reset(sfSoundBuffer_createFromSamples(samples.data(), samples.size(), 1, 44100));
    sound.sound.reset(sfSound_create());
    sfSound_setBuffer(sound.sound.get(), sound.buffer.get());
    return sound;
}

// SFML streams a music from its file instead of loading it whole, so the WAV must exist before
// this call.
Music makeMusic(const std::string& path)
{
    Music music;
    music.music.reset(sfMusic_createFromFile(path.c_str()));
    return music;
}

struct VolumeTest : testing::Test {
    std::unique_ptr<Game> game = makeScriptedGame(false);
    // One file per process: ctest runs each of these tests in its own process,
    // side by side, and another build's tests may run at the same time.
    std::string wav = (std::filesystem::temp_directory_path() /
                       ("kaleidra-volume-test-" + std::to_string(getpid()) + ".wav"))
                          .string();

    void SetUp() override
    {
        // A skip or a failed ASSERT here keeps the test body from running, but TearDown still
        // runs; removing a file that was never written merely fails, and the result is ignored.
        if (!audioAvailable(*game)) {
            GTEST_SKIP() << "no audio device";
        }
        Sound sample = makeSound();
        ASSERT_TRUE(sfSoundBuffer_saveToFile(sample.buffer.get(), wav.c_str()));
        for (Sound* s : allSounds()) {
            *s = makeSound();
        }
        for (Music* m : allMusics()) {
            *m = makeMusic(wav);
        }
    }
    void TearDown() override { std::remove(wav.c_str()); }

    std::vector<Sound*> allSounds()
    {
        Audio& a = game->audio;
        return {&a.hitSound,
                &a.punchSound,
                &a.modeSounds[0],
                &a.modeSounds[1],
                &a.modeSounds[2],
                &a.modeSounds[3],
                &game->storySelect.errorSound,
                &game->storySelect.selectSound,
                &game->powerFx.shieldSound,
                &game->powerFx.shockwaveSound,
                &game->reward.rewardSound};
    }
    std::vector<Music*> worldMusics()
    {
        Audio& a = game->audio;
        return {&a.musicAdventure, &a.musicHorror, &a.musicRetro, &a.musicSciFi};
    }
    std::vector<Music*> allMusics()
    {
        std::vector<Music*> m = worldMusics();
        m.push_back(&game->audio.hubMusic);
        m.push_back(&game->audio.musicBreak);
        return m;
    }
};

} // namespace

TEST_F(VolumeTest, EffectsPlayAtNineTenthsOfTheWholeMasterVolume)
{
    struct Case {
        float master;
        float expected;
    };
    // 99.9 shows that the master loses its fraction before scaling: 99 x 0.9 = 89.1, where 99.9 x
    // 0.9 would give 89.91 and miss the tolerance.
    for (const Case c : {Case{50.0f, 45.0f}, Case{99.9f, 89.1f}, Case{100.0f, 90.0f}}) {
        game->state = STATE_TOURNAMENT_ROUND;
        applyVolumes(static_cast<int>(c.master), *game);
        for (Sound* s : allSounds()) {
            EXPECT_NEAR(sfSound_getVolume(s->get()), c.expected, 1e-3);
        }
        for (Music* m : worldMusics()) {
            EXPECT_NEAR(sfMusic_getVolume(m->get()), c.expected, 1e-3);
        }
    }
}

TEST_F(VolumeTest, VolumeZeroSilencesEveryScreen)
{
    // Rounds, story levels of every act, the hub and the break.
    struct Case {
        int state, storyWorld;
    };
    const Case cases[] = {
        {STATE_TOURNAMENT_ROUND, 0}, {STATE_STORY_LEVEL, 0}, {STATE_STORY_LEVEL, 1},
        {STATE_STORY_LEVEL, 2},      {STATE_MENU, 0},        {STATE_BREAK, 0}};
    for (const Case c : cases) {
        game->state = c.state;
        game->storySelect.storyWorld = c.storyWorld;
        applyVolumes(0, *game);
    }
    // Checked once after all the cases, because one state need not reach every music: each slot
    // has to be silenced by some case and stay silent through the rest.
    for (Sound* s : allSounds()) {
        EXPECT_EQ(sfSound_getVolume(s->get()), 0.0f);
    }
    for (Music* m : allMusics()) {
        EXPECT_EQ(sfMusic_getVolume(m->get()), 0.0f);
    }
}

TEST_F(VolumeTest, OptionsOverThePauseReachTheRoundsMusics)
{
    for (const int paused : {STATE_TOURNAMENT_ROUND, STATE_STORY_LEVEL}) {
        game->state = STATE_PAUSE;
        game->stateBeforePause = paused;
        game->optionsFromPause = 1;
        // Zero comes first so that each pass starts from a louder value (100 from SFML, then 36
        // from the pass before); 40 then gives 40 x 0.9 = 36.
        applyVolumes(0, *game);
        for (Music* m : worldMusics()) {
            EXPECT_EQ(sfMusic_getVolume(m->get()), 0.0f);
        }
        applyVolumes(40, *game);
        for (Music* m : worldMusics()) {
            EXPECT_NEAR(sfMusic_getVolume(m->get()), 36.0f, 1e-3);
        }
    }
}
