#pragma once
// The data folder of a run that keeps nothing (preferences in memory: a fresh install each
// time): a new temporary folder, so that the back-end account and the key store of an earlier
// run are not found in the application's data folder. Removed when the run ends.
namespace app {

void UseFreshDataFolder();
// Removes the folder made by UseFreshDataFolder, if any.
void RemoveFreshDataFolder();

}  // namespace app
