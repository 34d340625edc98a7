set(MODULE_DEPS engine_scene engine_tween engine_ui core_helpers)
