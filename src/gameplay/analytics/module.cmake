set(MODULE_DEPS engine_core engine_di engine_sdk core_save gameplay_contracts gameplay_pieces gameplay_player
    gameplay_scores)
