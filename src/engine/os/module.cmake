set(MODULE_DEPS engine_core sdl)
