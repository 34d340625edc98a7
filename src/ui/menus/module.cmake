set(MODULE_DEPS engine_app engine_core engine_di engine_scene engine_tween engine_ui ui_panels)
