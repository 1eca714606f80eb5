#pragma once
// The lobby's sound settings and music: the engine's settings store keeps them as floats
// ("key_musci_open" and "key_sound_open", default 1; "key_musci_vol" and "key_sound_vol",
// default 0.4); they are read into the table settings (GameViewBase::m_GlobalInfo) and the
// sound manager, which then plays "lobby_01.mp3" looped or stops the music. Engine thread
// only.

// Reads the four settings into the table settings and the sound manager.
void ReadLobbySoundSetting();
// ReadLobbySoundSetting, then the lobby music looped when the music is on, else no music.
void PlayLobbyMusic();
