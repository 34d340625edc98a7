set(MODULE_DEPS engine_core engine_prefs engine_json json)
