set(MODULE_DEPS engine_app engine_core engine_di engine_reactive engine_render engine_scene engine_task engine_tween
    engine_ui core_art core_helpers core_injection core_objecthelpers core_save gameplay_contracts)
