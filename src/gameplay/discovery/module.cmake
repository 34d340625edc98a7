set(MODULE_DEPS engine_core engine_di engine_json engine_scene core_save ui_panels gameplay_contracts gameplay_data
    gameplay_pieces gameplay_player)
