set(MODULE_DEPS engine_core openal threads)
