set(MODULE_DEPS engine_core engine_app engine_scene sdl cairo)
