set(MODULE_DEPS engine_core engine_di engine_scene engine_json core_save gameplay_board gameplay_data gameplay_flow
    gameplay_pieces gameplay_player ui_panels)
