#pragma once
// The sound of a scene: the run-long audio controller with its eight sources (the first scene loaded
// keeps it; later copies remove themselves), and the sound components of buttons that other builders
// made.
namespace tt {

class GameObject;
class World;

// The audio controller with one source per sound, music first.
GameObject& AddAudioControl(World& world);

// Makes `button` (a Button with an Image) the sound switch: it shows and flips the sound setting.
void MakeSoundSwitch(GameObject& button);

// Menu buttons that play their menu sound when pressed.
void PlayMenuButtonSound(GameObject& button);
void PlayMenuBackSound(GameObject& button);
void PlayStartGameSound(GameObject& button);

}  // namespace tt
