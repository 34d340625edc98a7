set(MODULE_DEPS engine_app engine_core engine_di engine_json engine_physics engine_ui core_art core_save framework_settings
    gameplay_contracts json)
