set(MODULE_DEPS engine_core engine_app engine_scene engine_render engine_ui json)
