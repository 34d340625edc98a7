set(MODULE_DEPS engine_core engine_di engine_json engine_render engine_scene engine_ui core_save ui_panels ui_widgets
    gameplay_contracts gameplay_data gameplay_pieces gameplay_player)
