set(MODULE_DEPS engine_app engine_core engine_di engine_render engine_scene engine_tween engine_ui core_art core_common
    core_helpers core_injection ui_animations ui_panels)
