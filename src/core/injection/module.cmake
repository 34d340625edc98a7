set(MODULE_DEPS engine_core engine_di engine_scene)
