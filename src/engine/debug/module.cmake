set(MODULE_DEPS engine_core engine_render cairo)
