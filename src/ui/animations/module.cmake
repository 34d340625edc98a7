set(MODULE_DEPS engine_core engine_scene engine_tween engine_ui ui_panels)
