set(MODULE_DEPS engine_core engine_scene sdl cairo)
