#pragma once
// The program's part of the start of a run, after the engine and the preferences exist and
// before the first scene: the game's load-time hooks. The outside services are started by the
// kit's start-up component in the first scene.
namespace app {

void BootServices();
// Once the first scene has loaded, before its first frame: the kit's main-thread dispatcher.
void AfterFirstScene();

}  // namespace app
