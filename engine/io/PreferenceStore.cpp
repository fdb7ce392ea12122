#include "engine/io/PreferenceStore.h"

namespace engine {

// Defined here so that the interface's vtable lives in one unit of the engine library.
PreferenceStore::~PreferenceStore() = default;

}  // namespace engine
