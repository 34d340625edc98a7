set(MODULE_DEPS engine_core engine_scene box2d)
