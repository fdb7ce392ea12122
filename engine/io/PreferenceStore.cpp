#include "engine/io/PreferenceStore.h"

// The interface has no code of its own; this unit anchors it in the engine library.
