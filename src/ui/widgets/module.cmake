set(MODULE_DEPS engine_core engine_render engine_scene engine_tween engine_ui core_art core_common core_helpers
    ui_animations ui_panels)
