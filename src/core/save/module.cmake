set(MODULE_DEPS engine_core engine_json engine_prefs core_helpers json)
