set(MODULE_DEPS engine_app engine_core engine_di engine_scene engine_ui core_common core_helpers core_injection core_save
    framework_facade ui_buttons ui_menus ui_panels ui_widgets gameplay_analytics gameplay_board gameplay_contracts
    gameplay_flow gameplay_levels gameplay_player gameplay_scores features_daily)
