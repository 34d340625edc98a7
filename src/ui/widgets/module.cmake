set(MODULE_DEPS engine_app engine_core engine_di engine_render engine_scene engine_task engine_tween engine_ui core_art
    core_common core_helpers core_injection framework_facade ui_animations ui_panels)
