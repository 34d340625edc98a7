set(MODULE_DEPS engine_core engine_di engine_scene engine_task core_appservices core_save ui_menus ui_panels gameplay_contracts
    gameplay_data gameplay_player gameplay_scores)
