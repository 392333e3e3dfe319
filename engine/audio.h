#pragma once
// Sounds and musics from files, the world musics and the volume setting.

#include "engine/handles.h"

#include <array>
#include <string>

struct Game;

Sound createSound(Game& game, const std::string& path);
Music createMusic(Game& game, const std::string& path);

// Audio helpers that do nothing on empty sounds and musics.
void playSound(const Sound& sound);
void setSoundVolume(const Sound& sound, float volume);
void playMusic(const Music& music);
void pauseMusic(const Music& music);
void stopMusic(const Music& music);
void setMusicVolume(const Music& music, float volume);

struct Audio {
    Music hubMusic;
    Music musicAdventure;
    Music musicHorror;
    Music musicSciFi;
    Music musicRetro;
    Music musicBreak;
    std::array<Sound, 4> modeSounds;
    Sound punchSound;
    Sound hitSound;
};

void loadWorldMusics(Game& game);
void playWorldMusic(Game& game);
void stopWorldMusics(Game& game);
void applyVolumes(int masterVolume, Game& game);
