#pragma once
// The program's part of the start of a run, after the engine and the preferences exist and
// before the first scene: the game's load-time hooks, then the outside services started as the
// service kit starts them (the kit's Firebase service with its first fetch, the ad network),
// so that the loader finds them ready.
namespace app {

void BootServices();
// Once the first scene has loaded, before its first frame: the kit's main-thread dispatcher.
void AfterFirstScene();

}  // namespace app
