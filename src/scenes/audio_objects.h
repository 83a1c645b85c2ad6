#pragma once
// The sound of a scene: the run-long audio controller with its eight sources (the first scene loaded
// keeps it; later copies remove themselves), and the sound switch made of a button another builder made.
namespace tt {

class Button;
class GameObject;
class World;

// The audio controller with one source per sound, music first.
GameObject& AddAudioControl(World& world);

// Makes a round button the sound switch: a loudspeaker picture on its face that shows whether sound is
// on, and a press that flips, stores and applies the setting.
void MakeSoundSwitch(Button& button);

}  // namespace tt
